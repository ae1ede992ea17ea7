/*
 * Draws a share as an arc; the setters only store and ask for a redraw, and draw does the rest.
 */
#include "Velkaro/scenes/system/smart_home_ring_view.h"

#include "Velkaro/scenes/system/smart_home_look.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace velkaro {

void SmartHomeRingView::setValue(double value) {
    value_ = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    setNeedsDisplay();
}

void SmartHomeRingView::setColor(const ui::Color& color) {
    color_ = color;
    setNeedsDisplay();
}

void SmartHomeRingView::draw(QPainter& painter, const ui::Rect&) {
    const ui::Size size = bounds().size;
    // One line width inside the bounds, so the stroke is not cut off: 22 for a height of 50.
    const double radius = size.height / 2 - SmartHomeLook::ringLineWidth;
    if (radius <= 0 || value_ <= 0) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_.toQt(), SmartHomeLook::ringLineWidth));
    painter.setBrush(Qt::NoBrush);
    // At 0.48 the arc in this square spans -2765 sixteenths of a degree, about 173 degrees; the
    // minus makes it clockwise.
    const QRectF circle(size.width / 2 - radius, size.height / 2 - radius, 2 * radius, 2 * radius);
    // From the top, clockwise on the screen: Qt counts angles anticlockwise in sixteenths of a degree.
    painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(value_ * 360 * 16)));
}

}  // namespace velkaro
