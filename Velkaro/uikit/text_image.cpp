/*
 * Measures one line of text, then draws that same layout into a pixel buffer of the measured size.
 */
#include "Velkaro/uikit/text_image.h"

#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/device.h"

#include <QPainter>

#include <cmath>

namespace velkaro {

std::optional<ui::Image> makeTextImage(const ui::Font& font, const ui::Color& colour, const QString& text) {
    const ui::AttributedString attributed(text, {.font = font, .foregroundColor = colour});
    const ui::TextMeasurement layout(attributed, {.numberOfLines = 1, .defaultFont = font, .defaultColor = colour});
    const ui::Size size = layout.size();
    const double scale = ui::Device::current().scale();
    // Rounded up so a partial pixel isn't cut off: 10.2 points at scale 3 are 30.6, hence 31
    // pixels.
    const int width = static_cast<int>(std::ceil(size.width * scale)), height = static_cast<int>(std::ceil(size.height * scale));
    if (width <= 0 || height <= 0) return std::nullopt;
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before drawing.
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Lets the layout draw in points onto the pixel buffer.
    painter.scale(scale, scale);
    layout.draw(painter, {0, 0});
    painter.end();
    return ui::Image(pixels, scale);
}

}  // namespace velkaro
