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

// "End action" of the image stack: what advancing past the last picture does.
enum class StackEnd { loop, nextCue, none };

// "ImageStack": the pictures of a folder one at a time, a tap or the down arrow showing the next, over a
// background video.
struct ImageStackCue {
    struct Settings {
        SettingRead imageAssets, imageScaling, endAction, numberOfFingersToAdvance, numberOfTapsToAdvance, backgroundVideoFile;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();
};

}  // namespace velkaro
