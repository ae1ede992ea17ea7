#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// "WriteOnImage": a picture to write on with a finger, a tap to erase and a tap to end the step.
struct WriteOnImageCue {
    struct Settings {
        SettingRead backgroundImage, overlayImage, brushColor, brushSize, numberOfTapsToAdvance, numberOfFingersToAdvance,
            numberOfTapsToErase, numberOfFingersToErase;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();
};

}  // namespace velkaro
