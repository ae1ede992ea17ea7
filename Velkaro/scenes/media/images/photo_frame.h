#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace velkaro {

// Where a photo frame or the last photo lies over a picture screen: the frame settings read as percent
// of the screen, or as pixels of the screen's scale.
struct PhotoFrame {
    ui::Rect frame;
    // Always pixels; none keeps the radius there was.
    std::optional<double> cornerRadius;

    static PhotoFrame of(const ScreenMetrics& metrics, const SettingRead& usePercentage, const SettingRead& originX,
                         const SettingRead& originY, const SettingRead& width, const SettingRead& height,
                         const SettingRead& cornerRadius);
};

}  // namespace velkaro
