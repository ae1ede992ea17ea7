#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace velkaro {

// The full-screen picture looks the same in every look; what it draws a step with follows the device
// and the settings: the photo frame's place in points.
struct FullscreenImageLook {
    // The photo frame's rectangle: percentages of the screen, or pixels of the screen's scale.
    ui::Rect overlayFrame;
    // The photo frame's corner radius in points; none keeps the one before.
    std::optional<double> overlayCornerRadius;

    static FullscreenImageLook forLook(Appearance look, const ScreenMetrics& metrics, const FullscreenImageCue::Settings& settings);
};

}  // namespace velkaro
