/*
 * Turns the cue's frame settings into a rectangle and an optional corner radius in the screen's
 * points, so that callers need not know which unit the cue used.
 */
#include "Velkaro/scenes/media/images/photo_frame.h"

namespace velkaro {

PhotoFrame PhotoFrame::of(const ScreenMetrics& metrics, const SettingRead& usePercentage, const SettingRead& originX,
                          const SettingRead& originY, const SettingRead& width, const SettingRead& height,
                          const SettingRead& cornerRadius) {
    // A scale of zero or less counts as 1, so the divisions below stay defined.
    const double scale = metrics.scale > 0 ? metrics.scale : 1;
    const double x = originX.number(), y = originY.number(), w = width.number(), h = height.number();
    PhotoFrame placed;
    if (usePercentage.on()) {
        const ui::Size screen = metrics.screenSize;
        placed.frame = {{x / 100 * screen.width, y / 100 * screen.height}, {w / 100 * screen.width, h / 100 * screen.height}};
    } else {
        placed.frame = {{x / scale, y / scale}, {w / scale, h / scale}};
    }
    // Divided by the scale even when the frame is in percent; an unset radius stays empty, which
    // differs from a radius of 0.
    if (const auto radius = cornerRadius.numberIfSet()) placed.cornerRadius = *radius / scale;
    return placed;
}

}  // namespace velkaro
