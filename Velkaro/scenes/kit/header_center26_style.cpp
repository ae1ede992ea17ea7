#include "Velkaro/scenes/kit/header_center26_style.h"

namespace velkaro {

std::optional<ui::GlassEffectStyle> headerCapsuleGlass(Appearance look, const ui::Device& device) {
    if (!device.isSystemVersionAtLeast(26)) return std::nullopt;
    const bool regular = lookAtLeast(look, Appearance::os27) && device.isSystemVersionAtLeast(27);
    return regular ? ui::GlassEffectStyle::Regular : ui::GlassEffectStyle::Clear;
}

}  // namespace velkaro
