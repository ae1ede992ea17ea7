#include "Velkaro/uikit/adjustable_blur_view.h"

#include <cmath>

namespace velkaro {

void VisualEffectView::resetBlurBase() {
    auto blur = ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light);
    blur->setCustomRadius(blurRadius_);
    blur->setCustomSaturation(backdropSaturation_);
    // Without a tint nothing is laid over the blurred backdrop.
    blur->setCustomTintColor(colorTint_.value_or(ui::Color::clear()));
    setEffect(blur);
}

void VisualEffectView::setColorTint(std::optional<ui::Color> tint) {
    colorTint_ = std::move(tint);
    resetBlurBase();
}

void VisualEffectView::setColorTintAlpha(double alpha) {
    setColorTint(colorTint_ ? std::optional(colorTint_->withAlpha(alpha)) : std::nullopt);
}

void VisualEffectView::setBackdropSaturation(std::optional<double> amount) {
    backdropSaturation_ = amount && std::isfinite(*amount) ? amount : std::nullopt;
    resetBlurBase();
}

void VisualEffectView::setBlurRadius(double radius) {
    blurRadius_ = radius;
    resetBlurBase();
}

std::optional<ui::BackdropFilter> filterWithType(const std::vector<ui::BackdropFilter>& filters, const QString& type) {
    for (const auto& filter : filters)
        if (filter.type == type) return filter;
    return std::nullopt;
}

std::optional<ui::BackdropFilter> gaussianBlurFilter(const ui::VisualEffectView& view) {
    return filterWithType(view.backdropFilters(), ui::backdrop_filter::gaussianBlur);
}

void VisualEffect::applyTo(VisualEffectView& view) const {
    if (colorTint) view.setColorTint(colorTint);
    view.setColorTintAlpha(colorTintAlpha);
    view.setBlurRadius(blurRadius);
    view.setSaturation(saturation);
    view.setScale(scale);
}

}  // namespace velkaro
