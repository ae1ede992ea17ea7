/*
 * Works out the device facts and look-dependent values the alarm screens lay themselves out with,
 * and the fade that follows the knob.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_look.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/effects/glass_effect.h"

#include <algorithm>

namespace velkaro {

AlarmMetrics AlarmMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.homeButton = family.isIphoneLegacy(), .homeIndicator = family.isIphoneX() || family.isNewIPad(),
            .glassSystem = ui::GlassEffect::isSupported()};
}

AlarmLook AlarmLook::forLook(Appearance look, const Metrics& metrics, const AlarmCue::Settings&) {
    using enum Appearance;
    return {.stopBackground = byLook<ui::Color>(look, {{os9, ui::Color::white(0.25, 0.25)}, {os15, ui::Color::white(0.67, 1)}}),
            .stopBottomInset = metrics.homeButton ? 40.0 : 20.0};
}

double AlarmOS26Look::dimmedAlpha(double progress) {
    // Progress is held to 0 to 1: 0.5 gives 1 - 0.75 * 0.5 = 0.625, and 1 or more gives 0.25.
    if (progress <= 0) return 1;
    return 1 - dimmingDepth * std::min(progress, 1.0);
}

}  // namespace velkaro
