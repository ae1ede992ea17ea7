#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// A sleeping phone looks the same in every look: black, no status bar, no home bar.
struct SleepLook {
    // A tap ends the step only below this share of the screen's height.
    static constexpr double tapRegionTop = 0.75;

    static SleepLook forLook(Appearance, const ScreenMetrics&, const SleepCue::Settings&) { return {}; }
};

}  // namespace velkaro
