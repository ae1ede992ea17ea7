/*
 * Draws the key symbols as vector paths that scale with their view. A shape owns an enlarged
 * canvas as a subview; when the canvas is painted it moves the origin to the shape's own corner
 * and calls back into drawShape. Each symbol then fits its fixed design into the bounds through
 * centreDesign and strokes or fills it. Changes of colour, state or size mark the canvas for
 * redrawing, not the shape.
 */
#include "Velkaro/keyboard/shapes.h"

#include <algorithm>

namespace velkaro {

namespace {

// Sets cap and join explicitly because Qt's defaults, square caps and bevelled joins, would change
// line ends and corners.
QPen strokePen(const ui::Color& color, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
    QPen pen(color.toQt(), width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void OverflowCanvas::draw(QPainter& painter, const ui::Rect&) {
    // The shape owns the canvas, so the canvas holds it weakly to avoid an ownership cycle; once
    // the shape is gone there is nothing to draw.
    const auto shape = shape_.lock();
    if (!shape) return;
    painter.save();
    const ui::Size mine = bounds().size;
    const ui::Size theirs = shape->bounds().size;
    // For a shape of 40 by 40 the canvas is 50 by 50, so the origin moves by 5 each way.
    painter.translate((mine.width - theirs.width) / 2, (mine.height - theirs.height) / 2);
    shape->drawShape(painter, shape->color().value_or(ui::Color::black()));
    painter.restore();
}

void Shape::setUp() {
    ui::View::setUp();
    setClipsToBounds(false);
    // Needs shared_from_this, which can't work in a constructor, hence this step once the shape is
    // owned by a shared pointer.
    overflowCanvas_ = ui::make<OverflowCanvas>(std::static_pointer_cast<Shape>(shared_from_this()));
    addSubview(overflowCanvas_);
}

void Shape::setColor(std::optional<ui::Color> color) {
    color_ = std::move(color);
    if (color_) overflowCanvas_->setNeedsDisplay();
}

void Shape::layoutSubviews() {
    const ui::Rect box = bounds();
    // Empty or unchanged bounds skip the work, the base class layout included.
    if (box.size.width == 0 || box.size.height == 0 || (oldBounds_ && *oldBounds_ == box)) return;
    oldBounds_ = box;
    ui::View::layoutSubviews();
    const double w = box.size.width;
    const double h = box.size.height;
    // A width of 40 gives a canvas 50 wide starting at -5.
    overflowCanvas_->setFrame({(w - 1.25 * w) / 2, (h - 1.25 * h) / 2, 1.25 * w, 1.25 * h});
    overflowCanvas_->setNeedsDisplay();
}

double Shape::centreDesign(QPainter& painter, double designWidth, double designHeight) const {
    const ui::Size size = bounds().size;
    // A 44 by 32 design in 40 by 40 bounds hits the cap of 0.5 and is drawn 22 by 16, offset by 9
    // and 12. The offset is applied before the scale, so it is in view units. Callers save and
    // restore the painter around this.
    const double f = std::min({0.5, size.width / designWidth, size.height / designHeight});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((size.width - designWidth * f) / 2, (size.height - designHeight * f) / 2);
    painter.scale(f, f);
    return f;
}

QPainterPath backspaceOutlineDesign() {
    QPainterPath path;
    path.moveTo(16, 32);
    path.lineTo(38, 32);
    path.cubicTo(38, 32, 44, 32, 44, 26);
    path.cubicTo(44, 22, 44, 6, 44, 6);
    path.cubicTo(44, 6, 44, 0, 36, 0);
    path.cubicTo(32, 0, 16, 0, 16, 0);
    path.lineTo(0, 18);
    path.lineTo(16, 32);
    path.closeSubpath();
    return path;
}

void BackspaceShape::drawShape(QPainter& painter, const ui::Color& color) const {
    painter.save();
    centreDesign(painter, 44, 32);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(strokePen(color, 2.5));
    painter.drawPath(backspaceOutlineDesign());
    // Pen widths are in design units and shrink with the scale: 2 becomes 1 at half size.
    painter.setPen(strokePen(color, 2));
    painter.drawLine(QPointF(20, 10), QPointF(34, 22));
    painter.drawLine(QPointF(20, 22), QPointF(34, 10));
    painter.restore();
}

QPainterPath shiftArrowDesign() {
    QPainterPath path;
    path.moveTo(28, 18);
    path.lineTo(38, 18);
    path.lineTo(38, 18);
    path.lineTo(19, 0);
    path.lineTo(0, 18);
    path.lineTo(0, 18);
    path.lineTo(10, 18);
    path.lineTo(10, 28);
    path.cubicTo(10, 28, 10, 32, 14, 32);
    path.cubicTo(16, 32, 24, 32, 24, 32);
    path.cubicTo(24, 32, 28, 32, 28, 28);
    path.cubicTo(28, 26, 28, 18, 28, 18);
    path.closeSubpath();
    return path;
}

void ShiftShape::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    overflowCanvas()->setNeedsDisplay();
}

void ShiftShape::setEnableIcon(bool enable) {
    enableIcon_ = enable;
    overflowCanvas()->setNeedsDisplay();
}

void ShiftShape::setWithLock(bool lock) {
    withLock_ = lock;
    overflowCanvas()->setNeedsDisplay();
}

void ShiftShape::drawShape(QPainter& painter, const ui::Color& color) const {
    // The arrow is 32 high; the lock bar lies below it from 34 to 38, so the taller design makes
    // room for it.
    const double designHeight = withLock_ ? 38 : 32;
    painter.save();
    const double f = centreDesign(painter, 38, designHeight);
    if (enableIcon_) {
        if (isHighlighted_) {
            painter.fillPath(shiftArrowDesign(), color.toQt());
        } else {
            // One device-independent point wide whatever the scale.
            painter.setPen(strokePen(color, 1 / f));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(shiftArrowDesign());
        }
    }
    // Independent of the icon flag, so the bar can appear alone.
    if (withLock_) painter.fillRect(QRectF(10, 34, 18, 4), color.toQt());
    painter.restore();
}

void GlobeShape::drawShape(QPainter& painter, const ui::Color& color) const {
    painter.save();
    centreDesign(painter, 41, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(strokePen(color, 1));
    painter.drawEllipse(QRectF(0, 0, 40, 40));
    painter.drawLine(QPointF(20, 0), QPointF(20, 40));
    painter.drawLine(QPointF(0.5, 19.5), QPointF(39.5, 19.5));
    painter.setPen(strokePen(color, 1, Qt::RoundCap));
    // The first control point equals the start in each call below, so the second one alone sets
    // the bulge.
    const auto curve = [&](QPointF from, QPointF c1, QPointF c2, QPointF to) {
        QPainterPath path(from);
        path.cubicTo(c1, c2, to);
        painter.drawPath(path);
    };
    curve({21.63, 0.42}, {21.63, 0.42}, {41, 19}, {21.63, 39.6});
    curve({17.76, 0.74}, {17.76, 0.74}, {-2.5, 19.04}, {18.72, 39.6});
    curve({6, 7}, {6, 7}, {19, 21}, {34, 7});
    curve({6, 33}, {6, 33}, {19, 22}, {34, 33});
    painter.restore();
}

}  // namespace velkaro
