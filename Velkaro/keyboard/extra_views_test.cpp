/*
 * Drives the keyboard's extra views through their own controls and checks what reaches the screen,
 * the preference store and the disk. Each test first takes a ScopedPreferences, then builds the
 * view, acts on it and reads back the view or the standard store. The banner and settings tests
 * work with one stored key at a time; the legacy keyboard test ties the banner, the device
 * orientation and the screenshot files together on a virtual clock.
 */
#include "Velkaro/keyboard/catboard.h"
#include "Velkaro/keyboard/default_settings.h"
#include "Velkaro/keyboard/keyboard_microphone_view.h"
#include "Velkaro/keyboard/keyboard_test_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace velkaro {
namespace {

TEST(KeyboardExtraViews, BannerSwitchWritesThePreferenceAtOnce) {
    testing::ScopedPreferences preferences;
    auto& stored = foundation::Preferences::standard();
    // Starting from a stored false gives both the initial switch state and the later write
    // something to differ from.
    stored.setValue(CatboardBanner::catTypeEnabledKey, false);
    auto banner = ui::make<CatboardBanner>(std::make_shared<GlobalColors>(), false, false);
    EXPECT_FALSE(banner->catSwitch()->isOn());
    EXPECT_EQ(banner->catLabel()->alpha(), 0.5);
    banner->catSwitch()->setOn(true);
    // The event is sent by hand after setOn, so whatever listens for a value change has run before
    // the store is read.
    banner->catSwitch()->sendActions(ui::ControlEventValueChanged);
    EXPECT_TRUE(stored.boolValue(CatboardBanner::catTypeEnabledKey));
    EXPECT_EQ(banner->catLabel()->alpha(), 1);
    EXPECT_NE(banner->catLabel()->text(), QStringLiteral("🐱"));
    // A second banner shares nothing with the first but the store, so its switch being on shows
    // that the saved value is read when a banner is built.
    EXPECT_TRUE(ui::make<CatboardBanner>(std::make_shared<GlobalColors>(), false, false)->catSwitch()->isOn());
}

TEST(KeyboardExtraViews, SettingsPanelListsFourSwitchesAndWritesOnlyTheirKey) {
    testing::ScopedPreferences preferences;
    auto& stored = foundation::Preferences::standard();
    auto panel = ui::make<DefaultSettings>(std::make_shared<GlobalColors>(), false, false);
    panel->setFrame({0, 0, 390, 600});
    panel->layoutIfNeeded();
    const auto& table = panel->tableView();
    table->reloadData();
    table->layoutIfNeeded();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    EXPECT_EQ(table->rectForFooterInSection(1).size.height, 50);
    EXPECT_EQ(table->rectForFooterInSection(0).size.height, 0);
    EXPECT_EQ(table->rectForHeaderInSection(0).size.height, 35);
    // Row 2 is the last of the section's three. The cast gives null for a missing cell or one of
    // another type, hence the ASSERT before the cell is used.
    const auto clicks = std::dynamic_pointer_cast<DefaultSettingsTableViewCell>(table->cellForRow(ui::IndexPath::forRow(2, 0)));
    ASSERT_TRUE(clicks);
    EXPECT_EQ(clicks->label()->text(), QStringLiteral("Keyboard Clicks"));
    EXPECT_FALSE(clicks->longLabel()->text().isEmpty());
    // Writing false and then true catches a handler that stores a constant: it would fail one of
    // the two passes.
    for (const bool on : {false, true}) {
        clicks->sw()->setOn(on);
        clicks->sw()->sendActions(ui::ControlEventValueChanged);
        EXPECT_EQ(stored.boolValue(QStringLiteral("kKeyboardClicks")), on);
    }
    // contains tells a key that was never written from one stored as false, which boolValue could
    // not do.
    EXPECT_FALSE(stored.contains(QStringLiteral("kAutoCapitalization")));
    EXPECT_EQ(clicks->sw()->allTargets().size(), 1u);
    panel->setDarkMode(true);
    // The same cell object is read again without a reload, so the dark colours must reach cells
    // that already exist.
    EXPECT_EQ(clicks->backgroundColor(), ui::Color::white(1, 0.25));
    EXPECT_EQ(clicks->label()->textColor(), ui::Color::whiteColor());
}

TEST(KeyboardExtraViews, DictationPageWithoutFramesAndItsButton) {
    testing::ScopedPreferences preferences;
    auto page = ui::make<KeyboardMicrophoneView>(ui::Rect{0, 0, 100, 100}, KeyboardEnvironment());
    EXPECT_TRUE(page->imageView()->image().isNull());
    EXPECT_EQ(page->imageView()->animationDuration(), 0);
    page->tapKeyboardButton();  // no callback: nothing
    int taps = 0;
    page->callback = [&] { ++taps; };
    page->tapKeyboardButton();
    EXPECT_EQ(taps, 1);
    const ui::Image frame = ui::Image::drawn({10, 10}, 1, false, [](QPainter&) {});
    auto animated = ui::make<KeyboardMicrophoneView>(ui::Rect{0, 0, 100, 100}, KeyboardEnvironment(),
                                                     [&] { return std::vector<ui::Image>(30, frame); });
    // 30 frames in 0.5 s is 60 frames a second.
    EXPECT_DOUBLE_EQ(animated->imageView()->animationDuration(), 0.5);
}

TEST(KeyboardExtraViews, LegacyKeyboardHasTheBannerAndNamesItsScreenshotByOrientation) {
    testing::ScopedPreferences preferences;
    testsupport::TempFolder folder;
    foundation::ScopedVirtualClock clock;
    ui::ScopedDevice device(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    auto player = std::make_shared<ScenePlayer>();
    auto keyboard = ui::make<Catboard>(player, folder.path());
    EXPECT_TRUE(foundation::Preferences::standard().boolValue(CatboardBanner::catTypeEnabledKey));
    ASSERT_TRUE(std::dynamic_pointer_cast<CatboardBanner>(keyboard->bannerView));
    EXPECT_TRUE(keyboard->bannerView->isHidden());
    keyboard->view()->setFrame({0, 0, 390, 300});
    keyboard->viewWillAppear(false);
    EXPECT_FALSE(keyboard->bannerView->isHidden());
    keyboard->takeScreenshot();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Screenshot-Portrait.png")));
    ui::Device::current().setOrientation(ui::DeviceOrientation::LandscapeLeft);
    // The orientation is set before the delayed call, and the virtual clock has to be moved on for
    // the delay to run out; 0.2 s must be enough for the file to exist.
    keyboard->takeScreenshotDelay();
    clock.advance(0.2);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Screenshot-Landscape.png")));
}

}  // namespace
}  // namespace velkaro
