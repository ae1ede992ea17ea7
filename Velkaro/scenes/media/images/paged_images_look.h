#pragma once

#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The paged pictures look the same in every look and on every device.
struct PagedImagesLook {
    static PagedImagesLook forLook(Appearance, const ScreenMetrics&, const PagedImagesCue::Settings&) { return {}; }
};

}  // namespace velkaro
