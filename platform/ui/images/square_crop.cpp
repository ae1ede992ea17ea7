#include "platform/ui/images/square_crop.h"

#include "platform/ui/images/row_bands.h"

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

// Rows a thread paints at a time: a 12-megapixel picture's square spreads over every core, a thumbnail's
// stays on the caller's thread.
constexpr int rowsPerBand = 192;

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
    const double scale = image.scale() > 0 ? image.scale() : 1;
    const QSize pixelSize(static_cast<int>(std::ceil(side * scale)), static_cast<int>(std::ceil(side * scale)));
    if (pixelSize.isEmpty()) return {};
    QImage pixels(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return {};
    // Bands of rows painted side by side, each as the whole picture would be, moved up by whole pixels:
    // the circle's edge and the picture's pixels fall on every row as they would in one piece. A picture
    // stretched to another scale is painted in one piece, as its filtering would round a moved row anew.
    paintInRowBands(pixels, scale == 1 ? rowsPerBand : pixelSize.height(), [&](QImage& band, int top) {
        band.fill(Qt::transparent);
        QPainter painter(&band);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(0, -top);
        painter.scale(scale, scale);
        // A path of each band's own: a shared one fills its cached bounds from whichever thread reads first.
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, side, side));
        painter.setClipPath(circle);
        square.draw(painter, {0, 0, side, side});
    });
    pixels.setDevicePixelRatio(scale);
    return Image(pixels, scale);
}

}  // namespace ui
