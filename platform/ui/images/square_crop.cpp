#include "platform/ui/images/square_crop.h"

#include <QColorSpace>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The rectangle of the bitmap, read where it lies: a copy of a 12-megapixel picture's square costs more than
// the drawing that reads it. Formats of less than a byte a pixel, or with a colour table, are copied.
QImage region(const QImage& bitmap, const QRect& rect) {
    if (bitmap.depth() < 8 || !bitmap.colorTable().isEmpty()) return bitmap.copy(rect);
    const uchar* first = bitmap.constBits() + qsizetype(rect.y()) * bitmap.bytesPerLine() + qsizetype(rect.x()) * (bitmap.depth() / 8);
    QImage view(first, rect.width(), rect.height(), bitmap.bytesPerLine(), bitmap.format());
    view.setDevicePixelRatio(bitmap.devicePixelRatio());
    view.setColorSpace(bitmap.colorSpace());
    return view;
}

}  // namespace

Image squareCropped(const Image& image) {
    if (image.isNull()) return {};
    const Size size = image.size();
    const double w = size.width, h = size.height;
    const double x = w > h ? std::floor((w - h) * 0.5) : 0;
    const double y = h > w ? std::floor((h - w) * 0.5) : 0;
    const double side = std::min(w, h);
    // The rectangle in the stored bitmap's own coordinates, widened to whole pixels and kept to the bitmap.
    const QImage bitmap = image.pixels();
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const QRect crop = QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(x + side)) - 1,
                                                        static_cast<int>(std::ceil(y + side)) - 1))
                           .intersected(bitmap.rect());
    if (crop.isEmpty()) return {};
    const Image square(region(bitmap, crop), image.scale(), image.orientation());
    return Image::drawn({side, side}, image.scale(), false, [&](QPainter& painter) {
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, side, side));
        painter.setClipPath(circle);
        square.draw(painter, {0, 0, side, side});
    });
}

}  // namespace ui
