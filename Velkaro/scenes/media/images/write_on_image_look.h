#pragma once

#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The picture to write on looks the same in every look and on every device.
struct WriteOnImageLook {
    static WriteOnImageLook forLook(Appearance, const ScreenMetrics&, const WriteOnImageCue::Settings&) { return {}; }
};

}  // namespace velkaro
