#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/media/images/photo_frame.h"

namespace velkaro {

// The full-screen picture looks the same in every look; what it draws a step with follows the device
// and the settings: the photo frame's place in points.
struct FullscreenImageLook {
    PhotoFrame overlay;

    static FullscreenImageLook forLook(Appearance look, const ScreenMetrics& metrics, const FullscreenImageCue::Settings& settings);
};

}  // namespace velkaro
