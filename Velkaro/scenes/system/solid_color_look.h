#pragma once

#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/kit/tracking_marks.h"
#include "platform/ui/values/color.h"

#include <optional>

namespace velkaro {

// A flat colour looks the same in every look; what changes from cue to cue is the colour, the marks and
// how many taps and fingers end the step. Colours here are as the cue gives them, before calibration.
struct SolidColorLook {
    ui::Color background = ui::Color::black();
    TrackingMarkValues marks;
    // None when the cue says nothing, so the screen keeps what the cue before set.
    std::optional<bool> tapToContinue;
    // The tap that ends the step; 1 each step unless the cue says otherwise.
    int numberOfTaps = 1, numberOfFingers = 1;

    static SolidColorLook forLook(Appearance look, const ScreenMetrics& metrics, const SolidColorCue::Settings& settings);
};

}  // namespace velkaro
