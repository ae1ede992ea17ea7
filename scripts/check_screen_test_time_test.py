#!/usr/bin/env python3
"""The screen-test time check on small generated trees: what it refuses and what it lets through."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_screen_test_time  # noqa: E402


class ScreenTestTimeCheckTest(unittest.TestCase):
    def problems(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(lambda: shutil.rmtree(root))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as out:
                out.write(text)
        return check_screen_test_time.check(root)

    def test_each_real_time_wait_is_refused_in_tests_stages_and_the_engine_support(self):
        cases = [
            ('Velkaro/scenes/web/page_test.cpp', 'std::this_thread::sleep_for(std::chrono::milliseconds(1));'),
            ('Velkaro/scenes/web/page_test.cpp', 'testsupport::runMainLoopUntil([&] { return done; });'),
            ('Velkaro/scenes/calls/common/video_call_test_stage.h', 'QThread::msleep(5);'),
            ('Velkaro/scenes/news/news_test_fixture.h', 'QDeadlineTimer deadline(200);'),
            ('Velkaro/scenes/news/news_test.cpp', 'changed.wait_for(lock, 10ms);'),
            ('Velkaro/engine/engine_test_support.h', 'QElapsedTimer waited;'),
        ]
        for path, line in cases:
            with self.subTest(line=line):
                problems = self.problems({path: f'void f() {{\n    {line}\n}}\n'})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(f'{path}:2:', problems[0])

    def test_virtual_waits_comments_screens_and_listed_files_pass(self):
        self.assertEqual(self.problems({
            'Velkaro/scenes/web/page_test.cpp': '// no sleep_for here\nASSERT_TRUE(stage.turnUntil([&] { return done; }));\n',
            'Velkaro/scenes/web/page.cpp': 'QElapsedTimer measured;\n',
            'Velkaro/app/render_test.cpp': 'std::this_thread::sleep_for(1ms);\n',
            'Velkaro/scenes/lockscreen/nowplaying/now_playing_playback_test.cpp': 'runMainLoopUntil(ended);\n',
        }), [])


if __name__ == '__main__':
    unittest.main()
