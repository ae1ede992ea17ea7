#!/usr/bin/env python3
"""The screen shape check on small generated trees: what it refuses and what it lets through."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_screen_shape  # noqa: E402


class ScreenShapeCheckTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(lambda: shutil.rmtree(root))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as out:
                out.write(text)
        return root

    def problems(self, files):
        return check_screen_shape.check(self.tree(files))

    def test_each_rule_refuses_its_finding_in_a_screen(self):
        screen = 'Velkaro/scenes/phone/dialer/dialer_scene_view_controller.cpp'
        cases = [
            ('look', 'if (LookTests{look_}.os26AndLater()) x();'),
            ('look', 'const bool glass = look == Appearance::os26;'),
            ('device', 'if (ui::Device::current().hasDynamicIsland()) y();'),
            ('device', 'const double top = DeviceFamily().isIphoneX() ? 60 : 20;'),
            ('device', 'const DeviceFamily device;'),
            ('device', 'if (isFaceIDDevice()) buildFaceIDBranch();'),
            ('device', 'label->setHidden(!family.isNotchedPhone());'),
            ('device', 'if (device.isIphoneSE1()) return 180;'),
            ('device', 'const bool tablet = profile.isPad();'),
            ('device', 'if (LockScreenDevice::current().faceID) x();'),
            ('context', 'host = rootViewController();'),
            ('context', 'auto p = ScenePlayer::sharedPlayer();'),
            ('include', '#include "Velkaro/engine/scene_player.h"'),
            ('shared state', 'owner->lastAudioInputIndex = 2;'),
            ('cue player', 'const auto camera = ui::make<MessagesCameraViewController>(step.host.cuePlayer());'),
            ('cue downcast', 'const auto rows = std::dynamic_pointer_cast<RecentsCue>(cue);'),
            ('cue downcast', 'applyIcons(style_, dynamic_cast<const CallInProgressCue*>(cue.get()));'),
            ('picture', 'icon->setImage(ui::AssetCatalog::shared().image(QStringLiteral("icon_post_like")));'),
            ('picture', 'strip->deleteImage = PlayerAssets::asset(name);'),
            ('picture', 'const QImage receiver = PlayerAssets::image(endButtonImageOs26);'),
            ('context', 'const auto source = lookSourceOf(*this);'),
            ('shared state', 'state->globalCallStartTimer = now;'),
            ('shared state', 'if (!(owner && owner->isPreparing)) camera->start(true);'),
            ('include', '#include "Velkaro/chrome/scene_player_notification_overlay_view.h"'),
            ('weak lock', 'auto self = weak.lock(); if (!self) return;'),
            ('weak lock', 'if (const auto screen = weakScreen.lock()) screen->go();'),
            ('weak lock', 'if (const auto shown = weakPage.lock(); shown && shown == page) next();'),
            ('weak lock', 'const auto list = list_.lock();\nif (!list || --list->holds > 0) return;'),
            ('weak lock', 'button->onTap = [weak] { const auto menu = weak.lock(); menu->tap(); };'),
            ('weak lock', 'later([weak](bool done) mutable -> bool { return done && weak.lock() != nullptr; });'),
            ('typeid', 'if (typeid(*this) == typeid(Other)) return;'),
            ('setup', 'void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;'),
            ('setup', 'void setupScene(const SettingsByName&, const std::shared_ptr<Cue>&) final {}'),
            ('setup completion', 'void setupSceneWithCompletion(const SettingsByName& settings, const std::shared_ptr<Cue>& cue,\n'
                                 '                              std::function<void()> completion) override;'),
            ('setup completion', 'void setupSceneWithCompletion(const SettingsByName& s, const std::shared_ptr<Cue>& c, Done d) final {}'),
        ]
        for rule, line in cases:
            with self.subTest(line):
                problems = self.problems({screen: line + '\n'})
                self.assertEqual(len(problems), 1, problems)
                self.assertRegex(problems[0], f'^{screen}: [12] {rule} finding\\(s\\): ')

    def test_look_files_the_kit_tests_comments_and_strings_may_say_what_screens_may_not(self):
        files = {
            'Velkaro/scenes/calls/progress/call_style.cpp': 'style.glass = byLook<bool>(look, {{os26, true}});\n',
            'Velkaro/scenes/phone/dialer/dialer_os26_look.cpp': 'if (lookAtLeast(look, Appearance::os27)) a();\n',
            'Velkaro/scenes/kit/scene_screen.h': 'ScreenLook screenLook() const { return ScreenLook::of(player()); }\n'
                                                 '#include "Velkaro/engine/scene_player.h"\n',
            'Velkaro/scenes/phone/dialer/dialer_test.cpp': 'ScreenStage stage(cues, Appearance::os26); player();\n',
            'Velkaro/scenes/phone/dialer/dialer.cpp': '// player() and looks().os26AndLater() are not read here\n'
                                                      'const QString s = "typeid(x) player()";\n'
                                                      'const char* r = R"(lookAtLeast(a, b))";\n',
            'Velkaro/engine/scene_player_view_controller.cpp': 'if (player()->looks().os26AndLater()) x();\n',
            'Velkaro/scenes/media/camera/video_record.cpp': 'if (!host()->isPreparing() && host()->sharedState().savesVideo()) go();\n',
            # The kit casts the cue once for the step and finds the pictures for ScreenLook.
            'Velkaro/scenes/kit/screen_look.cpp': 'if (catalog.contains(name)) return picture(AssetCatalog::shared().image(name));\n'
                                                  'const auto typed = std::dynamic_pointer_cast<CueType>(setupCue);\n',
            'Velkaro/scenes/phone/recents.cpp': 'list->setDataList(step.cue->preparedData); icon->setImage(step.screenLook.rawPicture(name));\n'
                                               'ui::AssetCatalog::shared().addFolder(folder);\n',
        }
        self.assertEqual(self.problems(files), [])

    def test_owners_through_guard_or_after_and_plain_member_reads_pass(self):
        screen = 'Velkaro/scenes/social/tiktok/tiktok_scene_view_controller.cpp'
        passing = ('popup->done = foundation::guard(weakSelf<Screen>(), [](Screen& screen) { screen.next(); });\n'
                   'after<Screen>(0.5, [](Screen& screen) { screen.play(); });\n'
                   'std::shared_ptr<Delegate> Screen::delegate() const { return delegate_.lock(); }\n'
                   'void Screen::show() { const auto page = page_.lock(); page->show(); }\n'
                   'const auto rows = [&] { return std::array<int, 2>{}; };\n')
        self.assertEqual(self.problems({screen: passing}), [])

    def test_the_lower_layers_hold_their_own_rules_only(self):
        refused = [
            ('Velkaro/chrome/banner_view.cpp', 'weak lock', 'auto self = weak.lock(); if (!self) return;'),
            ('Velkaro/scenescreen/scene_menu.cpp', 'weak lock', 'if (const auto menu = weakMenu.lock()) menu->go();'),
            # As strict as under the screens: a lock in a closure, and one tested with a second condition.
            ('Velkaro/chrome/banner_view.cpp', 'weak lock', 'onTap = [weak] { const auto banner = weak.lock(); banner->hide(); };'),
            ('Velkaro/uikit/zoom.cpp', 'weak lock', 'void Zoom::go() { if (const auto z = weak_.lock(); z && z->on) z->go(); }'),
            ('Velkaro/uikit/round_button.cpp', 'context', 'const auto look = ScenePlayer::sharedPlayer();'),
            ('Velkaro/uikit/round_button.cpp', 'include', '#include "Velkaro/engine/scene_player.h"'),
            ('Velkaro/uikit/round_button.cpp', 'typeid', 'if (typeid(*view) == typeid(Button)) return;'),
            ('Velkaro/camera/screen/camera_view.cpp', 'cue player', 'return host->cuePlayer();'),
            ('Velkaro/camera/screen/camera_view.cpp', 'context', 'return ScenePlayer::sharedPlayer()->rootViewController;'),
            ('Velkaro/camera/screen/camera_view.cpp', 'include', '#include "Velkaro/engine/scene_player_root_view_controller.h"'),
            ('Velkaro/camera/messages_camera_controller.cpp', 'shared state', 'if (owner && owner->isPreparing) return;'),
        ]
        for path, rule, line in refused:
            with self.subTest(line):
                problems = self.problems({path: line + '\n'})
                self.assertEqual(len(problems), 1, problems)
                self.assertRegex(problems[0], f'^{path}: [12] {rule} finding\\(s\\): ')
        let_through = {
            'Velkaro/chrome/banner_view.cpp': 'if (player()->looks().os26AndLater()) x();\n#include "Velkaro/engine/scene_player.h"\n',
            'Velkaro/scenescreen/scene_menu.cpp': 'SceneMenu::SceneMenu() : player(ScenePlayer::sharedPlayer()) {}\n',
            'Velkaro/uikit/zoom.cpp': 'out << typeid(recognizer).name();\nif (lookAtLeast(look, Appearance::os26)) a();\n'
                                      'tap = foundation::guard(weak, [](Zoom& z) { z.go(); });\n',
            'Velkaro/uikit/zoom_test.cpp': 'auto p = ScenePlayer::sharedPlayer(); auto s = w.lock(); if (!s) return;\n',
            # The camera app keeps the device tests of its own look input, and its tests may hand it a player.
            'Velkaro/camera/screen/camera_view.cpp': 'in.notched = DeviceFamily().isIphoneX(); if (lookAtLeast(look, os26)) a();\n',
            'Velkaro/camera/screen/camera_view_test.cpp': 'screen = make<Camera>(CameraScreenContext::following(rig.player)); player();\n',
        }
        self.assertEqual(self.problems(let_through), [])

    def test_a_metrics_file_reads_the_device_but_tests_no_look(self):
        metrics = 'Velkaro/scenes/phone/dialer/dialer_metrics.cpp'
        reads = 'm.island = device.hasDynamicIsland(); m.idiom = device.idiom();\n'
        self.assertEqual(self.problems({metrics: reads}), [])
        self.assertEqual(len(self.problems({metrics: reads + 'if (lookAtLeast(look, Appearance::os26)) a();\n'})), 1)
        self.assertEqual(len(self.problems({'Velkaro/scenes/phone/dialer/dialer.cpp': reads})), 1)

    def test_a_screen_that_plays_its_step_passes(self):
        screen = 'Velkaro/scenes/lockscreen/alarm/alarm_scene_os16_view_controller.cpp'
        plays = ('void play(const Step& step) override;\n'
                 'void Alarm::play(const Step& step) { LockScreenOS16SceneViewController::play(step); }\n'
                 'void endSetUpWhenReady(std::function<void()> completion) override;\n'
                 'void Alarm::endSetUpWhenReady(std::function<void()> done) { LockScreenOS16SceneViewController::endSetUpWhenReady(done); }\n'
                 'SettingsByName valuesForStep(const SettingsByName& given) override;\n'
                 'screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++completions; });\n')
        kit = {'Velkaro/scenes/kit/scene_screen.h': 'void setupScene(const SettingsByName& values, const std::shared_ptr<Cue>& cue) final {}\n'
                                                    'void setupSceneWithCompletion(const SettingsByName& values, const std::shared_ptr<Cue>& cue,\n'
                                                    '                              std::function<void()> completion) final {}\n'}
        self.assertEqual(self.problems({screen: plays, **kit}), [])

    def test_a_metric_read_from_the_step_is_no_device_test(self):
        screen = 'Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.cpp'
        reads = ('if (step.metrics.hasDynamicIsland) a();\n'
                 'const auto held = ui::Device::current().orientation();\n'
                 'topRightSlideView->setHidden(!metrics_.isIphoneX);\n'
                 'const auto shown = currentMetrics<AlarmMetrics>();\n')
        self.assertEqual(self.problems({screen: reads}), [])

    def test_the_command_fails_on_a_finding_and_passes_a_clean_tree(self):
        screen = 'Velkaro/scenes/typeon/type_on.cpp'
        self.assertEqual(check_screen_shape.main([self.tree({screen: 'after<TypeOn>(1, [](TypeOn& t) { t.go(); });\n'})]), 0)
        self.assertEqual(check_screen_shape.main([self.tree({screen: 'if (isOS9()) a(); typeid(b);\n'})]), 1)
        self.assertEqual(check_screen_shape.main([]), 2)


if __name__ == '__main__':
    unittest.main()
