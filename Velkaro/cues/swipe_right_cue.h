#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/cues/tap_type_choice.h"

#include <optional>

namespace velkaro {

// "SwipeRight": a dating app's stack of photo cards, thrown left or right.
class SwipeRightCue : public ScreenCue {
public:
    struct Settings {
        SettingRead stackOfImages, backgroundImage, leftSwipeImage, rightSwipeImage, overlayImage;
        SettingRead loop, advanceOnPhotoIndex, useSwipeOverlay, tapType;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    // The gesture "Tap Type" asks for: none when it is missing or "None", one tap of one finger for a
    // choice the table does not know.
    static std::optional<TapKind> tapRequirement(const Settings& settings);

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
