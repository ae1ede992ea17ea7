#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/swipe_right_cue.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// How a side tap's stamp comes and goes: it fades in, the card is thrown, it stays a moment and
// fades out. The left stamp is slower than the right one.
struct StampTiming {
    double fadeIn = 0.3;
    double hold = 0.3;
    double fadeOut = 0.3;
};

// The swipe cards look alike in every system look: the scene's own pictures carry the app.
struct SwipeRightLook {
    StampTiming leftStamp{.fadeIn = 0.3, .hold = 0.3, .fadeOut = 0.3};
    StampTiming rightStamp{.fadeIn = 0.2, .hold = 0.3, .fadeOut = 0.2};
    // The share of the width at each side whose taps throw the top card.
    double sideZone = 0.2;

    static SwipeRightLook forLook(Appearance look, const ScreenMetrics& metrics, const SwipeRightCue::Settings& settings);
};

}  // namespace velkaro
