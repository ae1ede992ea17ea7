/*
 * Turns a bar's style, tint and translucency into a fill colour, whose alpha then decides whether
 * the layer gets a backdrop blur. The two outputs are separate: applyBackdrop sets filters on the
 * layer, while draw paints only colours, so a blurred bar needs both. The methods keep no state
 * and read the fields afresh on each call.
 */
#include "platform/ui/bars/toolbar_appearance.h"

#include "platform/ui/effects/blur_effect.h"

#include <QPainter>

namespace ui {

namespace {

constexpr double hairlineWidth = 1.0 / 3;

}  // namespace

Color ToolbarAppearance::backgroundColor(const TraitCollection& traits) const {
    bool dark = style == BarStyle::Black || traits.isDark();
    Color base = barTintColor ? barTintColor->resolved(traits) : (dark ? Color::white(0.11) : Color::white(0.97));
    // The tint's own alpha is scaled, not replaced: a tint at 0.5 ends at 0.5 * 0.94 = 0.47.
    // Without translucency even a clear tint becomes opaque.
    return translucent ? base.withAlpha(base.alpha() * translucentAlpha) : base.withAlpha(1);
}

std::vector<BackdropFilter> ToolbarAppearance::backdropFilters(const TraitCollection& traits) const {
    const double alpha = backgroundColor(traits).alpha();
    // A style of the bar's own skips the clear-fill test below, so a fill of alpha 0 still gets
    // its blur.
    if (backgroundEffect) return alpha >= 1 ? std::vector<BackdropFilter>{} : BlurEffect(*backgroundEffect).backdropFilters(traits);
    if (!translucent || alpha <= 0 || alpha >= 1) return {};
    return BlurEffect(BlurEffectStyle::SystemChromeMaterial).backdropFilters(traits);
}

void ToolbarAppearance::applyBackdrop(Layer& layer, const TraitCollection& traits) const {
    std::vector<BackdropFilter> filters = backdropFilters(traits);
    if (filters.empty()) {
        if (FilterBackdrop::of(layer)) layer.setBackdropEffect(nullptr);
        return;
    }
    // An existing backdrop is kept and only its filters change, so repeated calls do not stack or
    // replace effects.
    std::shared_ptr<FilterBackdrop> backdrop = FilterBackdrop::of(layer);
    if (!backdrop) {
        backdrop = std::make_shared<FilterBackdrop>();
        layer.setBackdropEffect(backdrop);
    }
    backdrop->setFilters(std::move(filters));
}

void ToolbarAppearance::draw(QPainter& painter, const Rect& bounds, std::optional<BarHairlineEdge> edge,
                             const TraitCollection& traits) const {
    // A blur style brings its material colour, under the bar's own fill.
    if (backgroundEffect && translucent) painter.fillRect(bounds.toQt(), BlurEffect(*backgroundEffect).overlayColor(traits).toQt());
    painter.fillRect(bounds.toQt(), backgroundColor(traits).toQt());
    if (!edge) return;
    bool dark = style == BarStyle::Black || traits.isDark();
    QColor line = (dark ? Color::white(1, 0.15) : Color::white(0, 0.3)).toQt();
    switch (*edge) {
    case BarHairlineEdge::Top: painter.fillRect(QRectF(bounds.minX(), bounds.minY(), bounds.width(), hairlineWidth), line); break;
    case BarHairlineEdge::Bottom:
        // The line lies inside the bounds: for a bar ending at y = 44 it runs from about 43.67 to
        // 44.
        painter.fillRect(QRectF(bounds.minX(), bounds.maxY() - hairlineWidth, bounds.width(), hairlineWidth), line);
        break;
    case BarHairlineEdge::Right:
        painter.fillRect(QRectF(bounds.maxX() - hairlineWidth, bounds.minY(), hairlineWidth, bounds.height()), line);
        break;
    }
}

}  // namespace ui
