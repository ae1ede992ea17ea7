#pragma once

#include "platform/ui/effects/blur_effect.h"

namespace ui {

enum class VibrancyEffectStyle { Label, SecondaryLabel, TertiaryLabel, QuaternaryLabel, Fill, SecondaryFill, TertiaryFill, Separator };

// Content that takes its colour from the blur beneath it: put a view with this effect inside a
// blur view's content view. The content blends with the backdrop (dodge over dark materials,
// burn over light ones) at the style's strength.
class VibrancyEffect : public VisualEffect {
public:
    VibrancyEffect(std::shared_ptr<BlurEffect> blur, VibrancyEffectStyle style = VibrancyEffectStyle::Label)
        : blur_(std::move(blur)), style_(style) {}

    const std::shared_ptr<BlurEffect>& blurEffect() const { return blur_; }
    VibrancyEffectStyle style() const { return style_; }
    // "colorDodgeBlendMode" or "colorBurnBlendMode".
    QString blendMode(const TraitCollection& traits) const;
    // How strongly the content shows, 0...1.
    double strength() const;

    std::vector<BackdropFilter> backdropFilters(const TraitCollection&) const override { return {}; }
    Color overlayColor(const TraitCollection&) const override { return Color::clear(); }

private:
    std::shared_ptr<BlurEffect> blur_;
    VibrancyEffectStyle style_;
};

}  // namespace ui
