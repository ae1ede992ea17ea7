#!/usr/bin/env python3
"""The test runner's lines: what ctest prints, as a terminal and as a log see it."""
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_tests  # noqa: E402

LONG = 'SceneRenderTest.AVeryLongTestNameThatWouldNeverFitBesideItsCounterAndItsTimeOnOneLine'
CTEST_OUTPUT = [
    'Test project /tmp/build',
    f'      Start  7: {LONG}',
    f'  1/3 Test  #7: {LONG} ..............   Passed    0.12 sec',
    '      Start  8: Image.Caps',
    '  2/3 Test  #8: Image.Caps ......................................***Failed    1.50 sec',
    'expected 3, got 4',
    '      Start  9: Media.Load',
    '  3/3 Test  #9: Media.Load ......................................***Timeout 600.01 sec',
    '',
    '67% tests passed, 2 tests failed out of 3',
]


def printed(on_terminal, width=60):
    out = io.StringIO()
    printer = run_tests.Printer(out, on_terminal, width)
    for line in CTEST_OUTPUT:
        printer.line(line + '\n')
    printer.finish()
    return out.getvalue()


class RunTestsLinesTest(unittest.TestCase):
    def test_a_log_gets_one_short_line_a_test_and_every_failure_whole(self):
        lines = printed(on_terminal=False).splitlines()
        self.assertEqual(lines, [
            'Test project /tmp/build',
            f'[1/3] 0.12 s {LONG}',
            '[2/3] 1.50 s ***Failed Image.Caps',
            'expected 3, got 4',
            '[3/3] 600.01 s ***Timeout Media.Load',
            '',
            '67% tests passed, 2 tests failed out of 3',
        ])

    def test_a_terminal_shows_passed_tests_on_one_line_cut_to_its_width(self):
        text = printed(on_terminal=True, width=60)
        status = text.split('\n')[1]
        shown, after = status.split('\r\x1b[K')
        self.assertEqual(after, '[2/3] 1.50 s ***Failed Image.Caps')
        self.assertEqual(len(shown), 59)
        self.assertTrue(shown.startswith('[1/3] 0.12 s SceneRenderTest.'))
        self.assertTrue(shown.endswith('OnOneLine'))
        self.assertIn('...', shown)
        self.assertIn('[2/3] 1.50 s ***Failed Image.Caps\nexpected 3, got 4\n', text)
        self.assertTrue(text.endswith('67% tests passed, 2 tests failed out of 3\n'))
        self.assertTrue(all(len(line) <= 60 for line in text.replace('\r\x1b[K', '\n').splitlines()))

    def test_elide_keeps_both_ends(self):
        self.assertEqual(run_tests.elide('abcdefghij', 20), 'abcdefghij')
        self.assertEqual(run_tests.elide('abcdefghij', 7), 'ab...ij')
        self.assertEqual(run_tests.elide('abcdefghij', 2), 'ab')


if __name__ == '__main__':
    unittest.main()
