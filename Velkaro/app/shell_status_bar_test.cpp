/*
 * Checks the shell's status bar against a real window and screens, then its version and time rules
 * as plain static calls. The window test presents a screen, pumps the loop for a second of virtual
 * time and calls refresh() before looking, because the bar follows the top screen only when
 * refreshed.
 */
#include "Velkaro/app/shell_status_bar.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

#include <QVersionNumber>

namespace velkaro {
namespace {

class ScreenPreferring : public ui::ViewController {
public:
    ScreenPreferring(ui::StatusBarStyle style, bool hidden) : style_(style), hidden_(hidden) {}
    ui::StatusBarStyle preferredStatusBarStyle() const override { return style_; }
    bool prefersStatusBarHidden() const override { return hidden_; }

private:
    ui::StatusBarStyle style_;
    bool hidden_;
};

std::shared_ptr<ScreenPreferring> screen(ui::StatusBarStyle style, bool hidden = false) {
    auto made = ui::make<ScreenPreferring>(style, hidden);
    // The bar follows a presented screen only if it is full screen; with another style the library
    // beneath would go on deciding.
    made->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    return made;
}

TEST(ShellStatusBarTest, LiesOverEveryScreenOfTheAppInItsStyleAndGoesWhileAScreenPrefersNone) {
    foundation::ScopedVirtualClock clock;
    const ui::ScopedDevice device(*ui::Device::preset("iPhone15,2"));
    // Set before the shell is made, since its constructor reads the system version to pick the
    // look.
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    const auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
    const auto library = screen(ui::StatusBarStyle::LightContent);
    library->showAsRoot(window);
    ShellStatusBar shell(window, library, [] { return QStringLiteral("9:41"); });
    const auto& bar = *shell.bar();
    EXPECT_FALSE(shell.view()->isHidden());
    EXPECT_EQ(bar.timeLabel->text(), "9:41");
    EXPECT_EQ(bar.statusBarStyle, StatusBarStyle::lightContent);

    struct Step {
        std::shared_ptr<ScreenPreferring> presented;
        bool shown;
        StatusBarStyle style;
    };
    // Default resolves to dark content over a light interface, the opposite of the library's light
    // style, so a bar that failed to follow would be noticed.
    const Step steps[] = {
        {screen(ui::StatusBarStyle::Default), true, StatusBarStyle::darkContent},
        {screen(ui::StatusBarStyle::Default, true), false, StatusBarStyle::darkContent},
    };
    for (const Step& step : steps) {
        library->present(step.presented, false);
        foundation::pumpMainLoop(clock.clock(), 1, 0.05);
        shell.refresh();
        SCOPED_TRACE(step.shown ? "a screen with the bar" : "a screen without it");
        // refresh() brings the bar to the front before it decides on hiding, so this holds for the
        // hidden step too.
        EXPECT_EQ(window->subviews().back(), shell.view());
        EXPECT_EQ(!shell.view()->isHidden(), step.shown);
        // While hidden, refresh() returns before writing a style, so the bar keeps its last one
        // and there is nothing to compare.
        if (step.shown) { EXPECT_EQ(bar.statusBarStyle, step.style); }
        library->dismiss(false);
        foundation::pumpMainLoop(clock.clock(), 1, 0.05);
        shell.refresh();
        EXPECT_FALSE(shell.view()->isHidden());
        EXPECT_EQ(bar.statusBarStyle, StatusBarStyle::lightContent);
    }
}

TEST(ShellStatusBarTest, TakesTheLookOfTheSystemItRunsOn) {
    using enum Appearance;
    // Versions outside the numbered looks are clamped: 5 becomes 9 and 22 becomes 18, while 30
    // takes the newest look.
    const std::pair<int, Appearance> cases[] = {{5, os9},    {9, os9},    {16, os16}, {18, os18},
                                                {22, os18},  {26, os26},  {27, os27}, {30, os27}};
    for (const auto& [version, look] : cases) EXPECT_EQ(ShellStatusBar::lookOfSystem(version), look) << version;
}

TEST(ShellStatusBarTest, WritesTheTimeInTheLanguagesShortFormWithoutADayHalf) {
    // For 16:05, US English gives "4:05 PM" and loses the half and the space before it; the
    // 24-hour languages have nothing to remove.
    const std::pair<const char*, const char*> cases[] = {{"en_US", "4:05"}, {"de_DE", "16:05"}, {"fr_FR", "16:05"}};
    for (const auto& [language, text] : cases)
        EXPECT_EQ(ShellStatusBar::timeText(QTime(16, 5), QLocale(QString::fromLatin1(language))), text) << language;
}

}  // namespace
}  // namespace velkaro
