#pragma once

#include "Velkaro/cues/cue_settings.h"

namespace velkaro {

// What the incoming-call screen reads of its cue's merged call settings beside the common call ones.
struct IncomingCallSettings {
    SettingRead buttonFontSize, customRingtone, blinkFlashlight, showMessageIcon;
    static const SettingsTable<IncomingCallSettings>& table();
};

}  // namespace velkaro
