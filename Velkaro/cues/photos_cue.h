#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_settings.h"

namespace velkaro {

// "Photos": the photo library's viewer over the photos of an asset folder, in the order of a data table.
struct PhotosCue {
    struct Settings {
        SettingRead imageAssets, imageData, startIndex, loop, hideThumbnails, reverseDirection, tapTypeToContinue;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();
};

}  // namespace velkaro
