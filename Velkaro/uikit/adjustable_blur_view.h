#pragma once

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <optional>

namespace velkaro {

// A light blur whose radius and tint are chosen freely. Each write of the radius or the tint puts a
// fresh light blur in place and applies both stored values to it, so the order the screens write
// them in (radius, tint, tint alpha) never loses one. Saturation and scale are recorded and read
// back, but do not change the drawing; what the backdrop's saturation filter draws is the separate
// backdropSaturation, kept across those writes too.
class VisualEffectView : public ui::VisualEffectView {
public:
    explicit VisualEffectView(std::shared_ptr<ui::VisualEffect> effect = nullptr, const ui::Rect& frame = {})
        : ui::VisualEffectView(std::move(effect), frame) {}

    const std::optional<ui::Color>& colorTint() const { return colorTint_; }
    void setColorTint(std::optional<ui::Color> tint);
    // The tint colour's alpha; writing it without a tint leaves the tint absent.
    double colorTintAlpha() const { return colorTint_ ? colorTint_->alpha() : 0; }
    void setColorTintAlpha(double alpha);
    // 0 before a radius was written.
    double blurRadius() const { return blurRadius_.value_or(0); }
    void setBlurRadius(double radius);
    double saturation() const { return saturation_; }
    void setSaturation(double saturation) { saturation_ = saturation; }
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    // The amount the backdrop's saturation filter draws; absent (or not finite) leaves the light
    // blur's own amount.
    std::optional<double> backdropSaturation() const { return backdropSaturation_; }
    void setBackdropSaturation(std::optional<double> amount);

private:
    void resetBlurBase();

    std::optional<ui::Color> colorTint_;
    std::optional<double> blurRadius_;
    std::optional<double> backdropSaturation_;
    double saturation_ = 1;
    double scale_ = 1;
};

// The five values of a VisualEffectView as one value, applied in the order the view expects.
struct VisualEffect {
    std::optional<ui::Color> colorTint;
    double colorTintAlpha = 0;
    double blurRadius = 0;
    double saturation = 1;
    double scale = 1;
    void applyTo(VisualEffectView& view) const;
};

// The first filter of a chain with the type ("gaussianBlur", "colorSaturate"), or none.
std::optional<ui::BackdropFilter> filterWithType(const std::vector<ui::BackdropFilter>& filters, const QString& type);
// The Gaussian blur an effect view applies now, with its "inputRadius", or none.
std::optional<ui::BackdropFilter> gaussianBlurFilter(const ui::VisualEffectView& view);

}  // namespace velkaro
