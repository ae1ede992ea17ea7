#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"

namespace velkaro {

// How a screen is held: turned with the device, or in one orientation.
enum class ForceOrientation { none, portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

// How the screen of a cue comes in ("Transition Type"). A cut also shows the status bar's change at once.
enum class ScreenTransition { fade, cut, none, slideLeft, slideRight, slideUp, slideDown };

// "StatusBar": the bar shown with dark or light content, or hidden.
enum class StatusBarChoice { black, white, none };

// "StatusBar Style": the phone's time or icon in colour, or one of the Dynamic Island's styles.
enum class StatusBarStyleChoice { phoneTime, phoneIcon, islandCall, islandBlue, islandLock, islandGreen, islandGray };

// "Fake Home Bar Color".
enum class HomeBarColorChoice { black, white, custom };

// The settings every scene screen applies the same way (orientation, status bar, home bar, transition),
// read by the screen base and the player for every cue that shows a screen. The authoring side offers
// each to the types that have the part it sets, so a type may lack some of them.
struct ScreenSettings {
    SettingRead autoRotation, forceOrientation, landscapeOnly, portraitOnly;
    SettingRead airplaneMode, cameraMicIndicator, statusBar, statusBarStyle;
    SettingRead fakeHomeBar, fakeHomeBarColor, fakeHomeBarCustomColor;
    SettingRead useProximity, transitionType;
};

const SettingsTable<ScreenSettings>& screenSettingsTable();

// The switch that leaves the time out of the status bar: the theme's for the whole scene, a picture
// cue's while it shows.
inline const QString hideTimeOnStatusBar = QStringLiteral("Hide Time on Status Bar");

// The settings with "Camera Mic Indicator" set to a choice that shows no dot, for a screen that shows
// its dot later than the cue starts.
SettingsByName withoutStatusBarDot(SettingsByName settings);

// The colour "Fake Home Bar Color" names: black, white, the custom colour for "Custom", gray otherwise
// (also for "Custom" without a colour).
ui::Color fakeHomeBarColorFor(const ScreenSettings& settings);

// The lock and notification screens of the newest looks: the Dynamic Island's charging moment.
struct ChargingSettings {
    SettingRead dynamicIslandCharging;
};

const SettingsTable<ChargingSettings>& chargingSettingsTable();

}  // namespace velkaro
