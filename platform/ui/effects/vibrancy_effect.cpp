/*
 * Chooses how vibrant content blends and how strongly it shows. The effect view applies the two as
 * its content view's compositing filter and alpha, so SecondaryLabel content is drawn at 0.7.
 */
#include "platform/ui/effects/vibrancy_effect.h"

namespace ui {

QString VibrancyEffect::blendMode(const TraitCollection& traits) const {
    // Without a blur to ask, the material counts as light and the content burns.
    bool dark = blur_ && blur_->isDark(traits);
    return dark ? QStringLiteral("colorDodgeBlendMode") : QStringLiteral("colorBurnBlendMode");
}

double VibrancyEffect::strength() const {
    switch (style_) {
    case VibrancyEffectStyle::Label: return 1;
    case VibrancyEffectStyle::SecondaryLabel: return 0.7;
    case VibrancyEffectStyle::TertiaryLabel: return 0.5;
    case VibrancyEffectStyle::QuaternaryLabel: return 0.35;
    case VibrancyEffectStyle::Fill: return 0.4;
    case VibrancyEffectStyle::SecondaryFill: return 0.3;
    case VibrancyEffectStyle::TertiaryFill: return 0.2;
    case VibrancyEffectStyle::Separator: return 0.3;
    }
    return 1;
}

}  // namespace ui
