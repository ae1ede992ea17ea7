#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// "Photo": the imitated camera app for one shot, kept as the player's last photo.
class CameraCue : public ScreenCue {
public:
    struct Settings {
        SettingRead defaultSelfieCamera, stayInCue, useLastPhoto, zoomMode, saveToDevice, flashOn;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
