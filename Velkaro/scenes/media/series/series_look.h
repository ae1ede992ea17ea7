#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/series_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

// The series and the editable list look the same in every look and on every device.
struct SeriesLook {
    static SeriesLook forLook(Appearance, const ScreenMetrics&, const SeriesCue::Settings&) { return {}; }
};

}  // namespace velkaro
