#pragma once

#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The image stack looks the same in every look and on every device.
struct ImageStackLook {
    static ImageStackLook forLook(Appearance, const ScreenMetrics&, const ImageStackCue::Settings&) { return {}; }
};

}  // namespace velkaro
