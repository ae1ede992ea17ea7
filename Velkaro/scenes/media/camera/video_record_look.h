#pragma once

#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The video record screen is the scene's overlay pictures over the live camera: one look for all.
struct VideoRecordLook {
    static VideoRecordLook forLook(Appearance, const ScreenMetrics&, const VideoRecordCue::Settings&) { return {}; }
};

}  // namespace velkaro
