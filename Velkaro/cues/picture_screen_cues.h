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

// "Scroll Direction" of the paged pictures.
enum class PageAxis { horizontal, vertical };

// "PagedImages": the pictures of a folder full screen, one a page, turned by swipes.
struct PagedImagesCue {
    struct Settings {
        SettingRead imageAssets, imageScaling, scrollDirection, loop, backgroundColor, overlayImage, tapTypeToContinue,
            reverseDirection, staticBackgroundImage, spacingBetweenPages;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();
};

}  // namespace velkaro
