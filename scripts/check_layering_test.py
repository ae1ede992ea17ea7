#!/usr/bin/env python3
"""The layering check on a small generated tree: what it lets through and what it reports."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


class LayeringCheckTest(unittest.TestCase):
    def build(self, files, targets):
        """files: path -> text; targets: name -> (kind, sources, links)."""
        root = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__('shutil').rmtree(root))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as out:
                out.write(text)
        map_path = os.path.join(root, 'layering.tsv')
        with open(map_path, 'w') as out:
            for name, (kind, folder, sources, links) in targets.items():
                out.write(f'{name}\t{kind}\t{os.path.join(root, folder)}\t{";".join(sources)}\t{";".join(links)}\n')
        return check_layering.check(map_path, root)

    def three_layers(self, top_include, low_include='', links_of_top=('mid',)):
        files = {
            'low/a.h': f'#pragma once\n{low_include}\n',
            'mid/b.h': '#pragma once\n#include "low/a.h"\n#include <vector>\n',
            'mid/b.cpp': '#include "mid/b.h"\n#include "b.h"\n',
            'side/c.h': '#pragma once\n',
            'top/main.cpp': f'{top_include}\n',
        }
        targets = {
            'low': ('STATIC_LIBRARY', 'low', ['a.h'], ['Qt6::Core']),
            'mid': ('STATIC_LIBRARY', 'mid', ['b.h', 'b.cpp'], ['low']),
            'side': ('STATIC_LIBRARY', 'side', ['c.h'], []),
            'app': ('EXECUTABLE', 'top', ['main.cpp'], list(links_of_top)),
        }
        return self.build(files, targets)

    def test_downward_includes_pass_also_through_links_of_links(self):
        problems, checked, _, _ = self.three_layers('#include "mid/b.h"\n#include "low/a.h"')
        self.assertEqual(problems, [])
        self.assertEqual(checked, 5)

    def test_upward_and_sideways_includes_are_reported_with_their_line(self):
        cases = [
            ('upward', '', '#include "mid/b.h"', 'low/a.h:2: includes "mid/b.h" of mid, which low does not link'),
            ('sideways', '#include "side/c.h"', '', 'top/main.cpp:1: includes "side/c.h" of side, which app does not link'),
        ]
        for name, top, low, expected in cases:
            with self.subTest(name):
                problems, _, _, _ = self.three_layers(top, low_include=low)
                self.assertIn(expected, problems)

    def test_a_test_fixture_beside_a_library_may_use_what_its_tests_link(self):
        files = {
            'support/temp.h': '#pragma once\n',
            'lib/a.h': '#pragma once\n',
            'lib/test_fixture.h': '#pragma once\n#include "support/temp.h"\n',
            'lib/plain.h': '#pragma once\n#include "support/temp.h"\n',
            'lib/a_test.cpp': '#include "lib/test_fixture.h"\n',
        }
        targets = {
            'support': ('STATIC_LIBRARY', 'support', ['temp.h'], []),
            'lib': ('STATIC_LIBRARY', 'lib', ['a.h', 'test_fixture.h', 'plain.h'], []),
            'lib_tests': ('EXECUTABLE', 'lib', ['a_test.cpp'], ['lib', 'support']),
        }
        problems, _, _, _ = self.build(files, targets)
        self.assertEqual(problems, ['lib/plain.h:2: includes "support/temp.h" of support, which lib does not link'])

    def test_a_screen_family_links_the_scene_kit_but_never_another_family(self):
        files = {
            'Velkaro/scenes/kit/kit.h': '#pragma once\n',
            'Velkaro/scenes/calls/call.h': '#pragma once\n#include "Velkaro/scenes/kit/kit.h"\n',
            'Velkaro/scenes/chat/chat.h': '#pragma once\n#include "Velkaro/scenes/calls/call.h"\n',
            'Velkaro/scenes/mail/mail.h': '#pragma once\n',
            'Velkaro/scenes/mail/mail_test.cpp': '#include "Velkaro/scenes/mail/mail.h"\n',
            'Velkaro/widgets/w.h': '#pragma once\n#include "Velkaro/scenes/calls/call.h"\n',
            'Velkaro/app/app.cpp': '#include "Velkaro/scenes/calls/call.h"\n#include "Velkaro/scenes/mail/mail.h"\n',
        }
        targets = {
            'kit': ('STATIC_LIBRARY', 'Velkaro/scenes/kit', ['kit.h'], []),
            'calls': ('STATIC_LIBRARY', 'Velkaro/scenes/calls', ['call.h'], ['kit']),
            'chat': ('STATIC_LIBRARY', 'Velkaro/scenes/chat', ['chat.h'], ['calls']),
            # Mail reaches calls only through a library outside the families.
            'widgets': ('STATIC_LIBRARY', 'Velkaro/widgets', ['w.h'], ['calls']),
            'mail': ('STATIC_LIBRARY', 'Velkaro/scenes/mail', ['mail.h'], ['kit', 'widgets']),
            'mail_tests': ('EXECUTABLE', 'Velkaro/scenes/mail', ['mail_test.cpp'], ['mail']),
            'app': ('EXECUTABLE', 'Velkaro/app', ['app.cpp'], ['calls', 'mail', 'chat']),
        }
        problems, _, _, _ = self.build(files, targets)
        self.assertEqual(problems, [
            'family chat: chat links calls of family calls',
            'family mail: mail links calls of family calls',
            'family mail: mail_tests links calls of family calls',
        ])

    def test_the_kit_may_link_the_engine_but_never_include_its_player(self):
        files = {
            'Velkaro/engine/scene_player.h': '#pragma once\n',
            'Velkaro/engine/remote_key.h': '#pragma once\n',
            'Velkaro/uikit/button.cpp': '#include "Velkaro/engine/remote_key.h"\n#include "Velkaro/engine/scene_player.h"\n',
            'Velkaro/uikit/button_test.cpp': '#include "Velkaro/engine/scene_player.h"\n',
            'Velkaro/chrome/bar.cpp': '#include "Velkaro/engine/scene_player.h"\n',
        }
        targets = {
            'engine': ('STATIC_LIBRARY', 'Velkaro/engine', ['scene_player.h', 'remote_key.h'], []),
            'uikit': ('STATIC_LIBRARY', 'Velkaro/uikit', ['button.cpp'], ['engine']),
            'uikit_tests': ('EXECUTABLE', 'Velkaro/uikit', ['button_test.cpp'], ['uikit']),
            'chrome': ('STATIC_LIBRARY', 'Velkaro/chrome', ['bar.cpp'], ['engine']),
        }
        problems, _, _, _ = self.build(files, targets)
        self.assertEqual(problems, [
            'Velkaro/uikit/button.cpp:2: includes "Velkaro/engine/scene_player.h", which files of its folder may not',
            'Velkaro/uikit/button_test.cpp:1: includes "Velkaro/engine/scene_player.h", which files of its folder may not',
        ])

    def test_a_screen_includes_neither_the_player_its_root_nor_a_chrome_view(self):
        files = {
            'Velkaro/engine/scene_player.h': '#pragma once\n',
            'Velkaro/engine/scene_player_root_view_controller.h': '#pragma once\n',
            'Velkaro/engine/remote_key.h': '#pragma once\n',
            'Velkaro/chrome/status_bar_view.h': '#pragma once\n',
            'Velkaro/chrome/call_popup_style.h': '#pragma once\n',
            'Velkaro/scenes/kit/screen_look.cpp': '#include "Velkaro/engine/scene_player.h"\n',
            'Velkaro/scenes/phone/dial.cpp': '#include "Velkaro/engine/scene_player.h"\n'
                                             '#include "Velkaro/engine/scene_player_root_view_controller.h"\n'
                                             '#include "Velkaro/chrome/status_bar_view.h"\n'
                                             '#include "Velkaro/chrome/call_popup_style.h"\n'
                                             '#include "Velkaro/engine/remote_key.h"\n',
            'Velkaro/scenes/phone/dial_test.cpp': '#include "Velkaro/engine/scene_player_root_view_controller.h"\n',
            'Velkaro/scenes/chat/old.cpp': '#include "Velkaro/chrome/status_bar_view.h"\n',
        }
        targets = {
            'engine': ('STATIC_LIBRARY', 'Velkaro/engine', ['scene_player.h', 'scene_player_root_view_controller.h', 'remote_key.h'], []),
            'chrome': ('STATIC_LIBRARY', 'Velkaro/chrome', ['status_bar_view.h', 'call_popup_style.h'], ['engine']),
            'kit': ('STATIC_LIBRARY', 'Velkaro/scenes/kit', ['screen_look.cpp'], ['chrome']),
            'phone': ('STATIC_LIBRARY', 'Velkaro/scenes/phone', ['dial.cpp'], ['kit']),
            'phone_tests': ('EXECUTABLE', 'Velkaro/scenes/phone', ['dial_test.cpp'], ['phone']),
            'chat': ('STATIC_LIBRARY', 'Velkaro/scenes/chat', ['old.cpp'], ['kit']),
        }
        refused = [
            'Velkaro/scenes/chat/old.cpp:1: includes "Velkaro/chrome/status_bar_view.h", which files of its folder may not',
            'Velkaro/scenes/phone/dial.cpp:1: includes "Velkaro/engine/scene_player.h", which files of its folder may not',
            'Velkaro/scenes/phone/dial.cpp:2: includes "Velkaro/engine/scene_player_root_view_controller.h", which files of its '
            'folder may not',
            'Velkaro/scenes/phone/dial.cpp:3: includes "Velkaro/chrome/status_bar_view.h", which files of its folder may not',
        ]
        problems, _, _, _ = self.build(files, targets)
        self.assertEqual(problems, refused)

    def test_link_cycles_are_reported(self):
        files = {'x/x.h': '#pragma once\n', 'y/y.h': '#pragma once\n#include "x/x.h"\n'}
        targets = {
            'x': ('STATIC_LIBRARY', 'x', ['x.h'], ['y']),
            'y': ('STATIC_LIBRARY', 'y', ['y.h'], ['x']),
        }
        problems, _, _, _ = self.build(files, targets)
        self.assertEqual([p for p in problems if p.startswith('link cycle')], ['link cycle: x -> y -> x'])


if __name__ == '__main__':
    unittest.main()
