/*
 * Picks the glass behind the header's name from the look and the running system's version.
 */
#include "Velkaro/scenes/kit/header_center26_style.h"

namespace velkaro {

HeaderCapsuleMetrics HeaderCapsuleMetrics::forDevice(const ui::Device& device) {
    return {.systemDrawsGlass = device.isSystemVersionAtLeast(26), .systemDrawsRegularGlass = device.isSystemVersionAtLeast(27)};
}

std::optional<ui::GlassEffectStyle> headerCapsuleGlass(Appearance look, const HeaderCapsuleMetrics& metrics) {
    if (!metrics.systemDrawsGlass) return std::nullopt;
    // Both conditions must hold: look os27 on system 26 gets the clear glass, as does look os26 on
    // system 27.
    const bool regular = lookAtLeast(look, Appearance::os27) && metrics.systemDrawsRegularGlass;
    return regular ? ui::GlassEffectStyle::Regular : ui::GlassEffectStyle::Clear;
}

}  // namespace velkaro
