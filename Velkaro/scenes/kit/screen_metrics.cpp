/*
 * Copies the device's geometry into a plain value, so metrics already taken stay put when the
 * device changes.
 */
#include "Velkaro/scenes/kit/screen_metrics.h"

namespace velkaro {

ScreenMetrics ScreenMetrics::forDevice(const ui::Device& device) {
    return {.screenSize = device.screenSize(),
            .scale = device.scale(),
            .safeAreaInsets = device.safeAreaInsets(),
            .hasDynamicIsland = device.hasDynamicIsland(),
            .idiom = device.idiom()};
}

}  // namespace velkaro
