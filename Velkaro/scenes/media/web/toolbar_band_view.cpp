/*
 * Keeps a copy of a toolbar's appearance and paints it over the whole strip. The backdrop goes
 * onto the layer and the rest into draw; a new appearance or a trait change redoes both.
 */
#include "Velkaro/scenes/media/web/toolbar_band_view.h"

namespace velkaro {

void ToolbarBandView::setAppearance(const ui::ToolbarAppearance& appearance) {
    appearance_ = appearance;
    appearance_.applyBackdrop(*layer(), traitCollection());
    setNeedsDisplay();
}

void ToolbarBandView::draw(QPainter& painter, const ui::Rect&) { appearance_.draw(painter, bounds(), std::nullopt, traitCollection()); }

void ToolbarBandView::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::View::traitCollectionDidChange(previous);
    appearance_.applyBackdrop(*layer(), traitCollection());
    setNeedsDisplay();
}

}  // namespace velkaro
