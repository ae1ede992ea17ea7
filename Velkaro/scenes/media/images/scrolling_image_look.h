#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/scrolling_image_cue.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/media/images/photo_frame.h"

namespace velkaro {

// The scrolling picture looks the same in every look; what it draws a step with follows the device and
// the settings: where the last photo lies.
struct ScrollingImageLook {
    PhotoFrame lastPhoto;

    static ScrollingImageLook forLook(Appearance look, const ScreenMetrics& metrics, const ScrollingImageCue::Settings& settings);
};

}  // namespace velkaro
