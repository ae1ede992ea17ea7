/*
 * Chooses a visual effect view's effect from the system version, the look and dark mode. Glass
 * needs both version and look, ignores darkMode and adds a capsule shape; the blur path leaves the
 * corner configuration untouched.
 */
#include "Velkaro/uikit/player_blur_style.h"

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/values/device.h"

namespace velkaro {

void applyPlayerBlurStyle(ui::VisualEffectView& view, Appearance look, bool darkMode) {
    if (ui::Device::current().isSystemVersionAtLeast(26) && lookAtLeast(look, Appearance::os26)) {
        view.setEffect(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular));
        view.setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        return;
    }
    view.setEffect(ui::BlurEffect::withStyle(darkMode ? ui::BlurEffectStyle::Dark : ui::BlurEffectStyle::Light));
}

}  // namespace velkaro
