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
    stored.setValue(CatboardBanner::catTypeEnabledKey, false);
    auto banner = ui::make<CatboardBanner>(std::make_shared<GlobalColors>(), false, false);
    EXPECT_FALSE(banner->catSwitch()->isOn());
    EXPECT_EQ(banner->catLabel()->alpha(), 0.5);
    banner->catSwitch()->setOn(true);
    banner->catSwitch()->sendActions(ui::ControlEventValueChanged);
    EXPECT_TRUE(stored.boolValue(CatboardBanner::catTypeEnabledKey));
    EXPECT_EQ(banner->catLabel()->alpha(), 1);
    EXPECT_NE(banner->catLabel()->text(), QStringLiteral("🐱"));
    EXPECT_TRUE(ui::make<CatboardBanner>(std::make_shared<GlobalColors>(), false, false)->catSwitch()->isOn());
}

TEST(KeyboardExtraViews, SettingsPanelListsFourSwitchesAndWritesOnlyTheirKey) {
    testing::ScopedPreferences preferences;
    auto& stored = foundation::Preferences::standard();
    auto panel = ui::make<DefaultSettings>(std::make_shared<GlobalColors>(), false, false);
    ASSERT_EQ(panel->cells().size(), 4u);
    ASSERT_EQ(DefaultSettings::sections().size(), 2u);
    EXPECT_EQ(DefaultSettings::sections()[0].settings.size(), 3u);
    EXPECT_EQ(DefaultSettings::footerHeight(1), 50);
    EXPECT_EQ(DefaultSettings::footerHeight(0), 0);
    const auto& clicks = panel->cells()[2];
    EXPECT_EQ(clicks->label()->text(), QStringLiteral("Keyboard Clicks"));
    for (const bool on : {false, true}) {
        clicks->sw()->setOn(on);
        clicks->sw()->sendActions(ui::ControlEventValueChanged);
        EXPECT_EQ(stored.boolValue(QStringLiteral("kKeyboardClicks")), on);
    }
    EXPECT_FALSE(stored.contains(QStringLiteral("kAutoCapitalization")));
    panel->setDarkMode(true);
    EXPECT_EQ(clicks->backgroundColor(), ui::Color::white(1, 0.25));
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
    keyboard->takeScreenshotDelay();
    clock.advance(0.2);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Screenshot-Landscape.png")));
}

}  // namespace
}  // namespace velkaro
