#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The full-screen video looks the same in every look and on every device.
struct FullscreenVideoLook {
    static FullscreenVideoLook forLook(Appearance, const ScreenMetrics&, const FullscreenVideoCue::Settings&) { return {}; }
};

}  // namespace velkaro
