#pragma once

#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The photo screen's look: the camera app it embeds draws every look itself, so the screen adds none.
struct CameraLook {
    static CameraLook forLook(Appearance, const ScreenMetrics&, const CameraCue::Settings&) { return {}; }
};

}  // namespace velkaro
