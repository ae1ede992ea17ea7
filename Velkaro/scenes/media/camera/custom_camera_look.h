#pragma once

#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The custom camera draws nothing of its own beyond the scene's two overlay pictures: one look for all.
struct CustomCameraLook {
    static CustomCameraLook forLook(Appearance, const ScreenMetrics&, const CustomCameraCue::Settings&) { return {}; }
};

}  // namespace velkaro
