/*
 * Draws a popover's backdrop as one filled shape: a rounded panel with a triangular arrow on one
 * edge. The arrow tip and direction come from the setters, while sizes, radius and colour are read
 * from the shared configuration at each draw. arrowPath and panelRect split the same size between
 * them, so the arrow's base meets the panel's edge.
 */
#include "Velkaro/uikit/popover_background_view.h"

#include "Velkaro/uikit/popover_configuration.h"

#include <QPainter>

namespace velkaro {

PopoverBackgroundView::PopoverBackgroundView(const ui::Rect& frame) : View(frame) {
    // Nothing is painted outside the arrow and the panel, so the strip beside the arrow stays
    // see-through.
    setBackgroundColor(ui::Color::clear());
}

void PopoverBackgroundView::setArrawPoint(ui::Point point) {
    arrawPoint_ = point;
    setNeedsDisplay();
}

void PopoverBackgroundView::setArrowDirection(PopoverArrowDirection direction) {
    arrowDirection_ = direction;
    setNeedsDisplay();
}

// Up and Down use only the tip's x, Left and Right only its y; the other coordinate comes from the
// edge. With the 12 by 7 arrow, Up and a tip at x 60 give (60, 0), (66, 7) and (54, 7).
QPainterPath PopoverBackgroundView::arrowPath(ui::Size size) const {
    const ui::Size arrow = PopoverConfiguration::shared()->arrowSize;
    const double w = arrow.width, h = arrow.height, x = arrawPoint_.x, y = arrawPoint_.y;
    QPolygonF triangle;
    switch (arrowDirection_) {
    case PopoverArrowDirection::Up: triangle << QPointF(x, 0) << QPointF(x + w / 2, h) << QPointF(x - w / 2, h); break;
    case PopoverArrowDirection::Left: triangle << QPointF(0, y) << QPointF(h, y - w / 2) << QPointF(h, y + w / 2); break;
    case PopoverArrowDirection::Right:
        triangle << QPointF(size.width, y) << QPointF(size.width - h, y - w / 2) << QPointF(size.width - h, y + w / 2);
        break;
    case PopoverArrowDirection::Down:
        triangle << QPointF(x, size.height) << QPointF(x + w / 2, size.height - h) << QPointF(x - w / 2, size.height - h);
        break;
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(triangle);
    path.closeSubpath();
    return path;
}

// Takes the arrow's length off the arrow's edge: 120 by 87 with Up and length 7 leaves {0, 7, 120,
// 80}.
ui::Rect PopoverBackgroundView::panelRect(ui::Size size) const {
    const double h = PopoverConfiguration::shared()->arrowSize.height, W = size.width, H = size.height;
    switch (arrowDirection_) {
    case PopoverArrowDirection::Up: return {0, h, W, H - h};
    case PopoverArrowDirection::Left: return {h, 0, W - h, H};
    case PopoverArrowDirection::Right: return {0, 0, W - h, H};
    case PopoverArrowDirection::Down: return {0, 0, W, H - h};
    }
    return {};
}

void PopoverBackgroundView::draw(QPainter& painter, const ui::Rect&) {
    const auto& configuration = *PopoverConfiguration::shared();
    const ui::Size size = bounds().size;
    const QColor fill = configuration.backgroundColor.resolved(traitCollection()).toQt();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // One path, so the arrow's seam with the panel is not blended twice when the colour is translucent.
    QPainterPath shape = arrowPath(size);
    QPainterPath panel;
    panel.addRoundedRect(panelRect(size).toQt(), configuration.cornerRadius, configuration.cornerRadius);
    painter.drawPath(shape.united(panel));
    painter.restore();
}

}  // namespace velkaro
