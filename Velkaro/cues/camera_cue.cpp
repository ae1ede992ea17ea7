#include "Velkaro/cues/camera_cue.h"

#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<CameraCue::Settings>& CameraCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::defaultSelfieCamera, {"Default Selfie Camera", settingKind<SwitchSetting>(), true}},
        {&S::stayInCue, {"Stay in cue", settingKind<SwitchSetting>(), true}},
        {&S::useLastPhoto, {"Use Last Photo", settingKind<SwitchSetting>(), false}},
        {&S::zoomMode, {"Zoom Mode", settingKind<EnumSetting>(), QStringLiteral("Default"), true, {"Default", "Pro", "Pro Max", "Air"}}},
        {&S::saveToDevice, {"Save to Device", settingKind<SwitchSetting>(), true}},
        {&S::flashOn, {"Flash On", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow CameraCue::typeRow() {
    return {"Photo", "CameraCue", "Camera", makerOf<CameraCue>(), settingsTable().fields(), {.alwaysNeedsCamera = true}, {}};
}

}  // namespace velkaro
