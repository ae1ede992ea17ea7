#pragma once

#include "Velkaro/cues/cue_settings.h"

namespace velkaro {

// "AppSwitcher": the cards and the dock from two data files over an asset folder, and whether the cards
// come in over the current screen.
struct AppSwitcherSettings {
    SettingRead assetFiles, appData, dockData, useHomeAnimation;
};
const SettingsTable<AppSwitcherSettings>& appSwitcherSettingsTable();

}  // namespace velkaro
