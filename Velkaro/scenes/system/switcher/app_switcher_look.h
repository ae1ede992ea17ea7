#pragma once

#include "Velkaro/cues/app_switcher_settings.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"

namespace velkaro {

// The switcher's docks are the home screen's, shaped for the device and look.
struct AppSwitcherLook {
    using Metrics = HomeScreenMetrics;

    Appearance look = Appearance::os16;
    HomeDockShape dockShape;
    double dockItemSize = 80;
    // The home mode's blur of the current screen.
    static constexpr double homeBlurSigma = 25;

    static AppSwitcherLook forLook(Appearance look, const Metrics& metrics, const AppSwitcherSettings& settings);
};

}  // namespace velkaro
