#include "platform/ui/images/square_crop.h"

#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

// Each pixel says where it sits: red and green the column and row (mod 256), blue their hundreds, so a
// crop shows exactly which pixels it kept.
QImage coordinatePixels(int width, int height) {
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return pixels;
}

bool nearly(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

TEST(SquareCrop, CutsTheCentredSquareInACircle) {
    struct Case {
        const char* name;
        int pixelWidth, pixelHeight;
        double scale;
        double side;       // the result's side in points
        QPoint cropOrigin;  // where the kept square starts in the source's bitmap
        int tolerance;     // 0 where pixels land one to one; a stretched crop blends neighbours
    };
    const Case cases[] = {
        {"square", 120, 120, 1, 120, {0, 0}, 0},
        {"wide", 300, 200, 1, 200, {50, 0}, 0},
        {"tall", 200, 301, 1, 200, {0, 50}, 0},
        {"wide by an odd unit", 201, 100, 1, 100, {50, 0}, 0},
        // 300 x 200 points: the rectangle (50, 0, 200, 200) is taken in the bitmap's pixels, the upper left
        // of a 600 x 400 or 900 x 600 bitmap, and stretched to 200 points at the picture's scale.
        {"scale 2", 600, 400, 2, 200, {50, 0}, 2},
        {"scale 3", 900, 600, 3, 200, {50, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage source = coordinatePixels(c.pixelWidth, c.pixelHeight);
        const Image cropped = squareCropped(Image(source, c.scale));
        ASSERT_FALSE(cropped.isNull());
        EXPECT_EQ(cropped.size(), Size(c.side, c.side));
        EXPECT_EQ(cropped.scale(), c.scale);
        const QImage pixels = cropped.pixels();
        const int last = pixels.width() - 1;
        ASSERT_EQ(pixels.size(), QSize(last + 1, last + 1));
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(pixels.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
        // The kept square's own pixels: its centre, and a point just inside each end of the cut axis.
        const int kept = static_cast<int>(c.side);  // the square's side in source pixels
        const auto sourceAt = [&](int x, int y) { return source.pixelColor(c.cropOrigin + QPoint(x, y)); };
        const auto resultAt = [&](int x, int y) {
            return pixels.pixelColor(static_cast<int>(x * c.scale), static_cast<int>(y * c.scale));
        };
        EXPECT_TRUE(nearly(resultAt(kept / 2, kept / 2), sourceAt(kept / 2, kept / 2), c.tolerance))
            << resultAt(kept / 2, kept / 2).name().toStdString() << " against "
            << sourceAt(kept / 2, kept / 2).name().toStdString();
        EXPECT_TRUE(nearly(resultAt(3, kept / 2), sourceAt(3, kept / 2), c.tolerance));
        EXPECT_TRUE(nearly(resultAt(kept - 4, kept / 2), sourceAt(kept - 4, kept / 2), c.tolerance));
        EXPECT_TRUE(nearly(resultAt(kept / 2, 3), sourceAt(kept / 2, 3), c.tolerance));
        EXPECT_TRUE(nearly(resultAt(kept / 2, kept - 4), sourceAt(kept / 2, kept - 4), c.tolerance));
        // Just outside the circle, halfway along its square's diagonal to a corner.
        EXPECT_EQ(resultAt(kept / 8, kept / 8).alpha(), 0);
        // The circle's edge is smooth: a row a quarter down meets it in partly covered pixels.
        int partly = 0;
        for (int x = 0; x <= last; ++x) {
            const int alpha = pixels.pixelColor(x, (last + 1) / 4).alpha();
            partly += alpha > 0 && alpha < 255;
        }
        EXPECT_GE(partly, 2);
    }
}

TEST(SquareCrop, OfNothingAndOfOnePixel) {
    EXPECT_TRUE(squareCropped(Image()).isNull());
    EXPECT_TRUE(squareCropped(Image(QImage())).isNull());
    // At scale 0.1 a 10 x 2 bitmap is 100 x 20 points: the rectangle (40, 0, 20, 20) misses the bitmap.
    EXPECT_TRUE(squareCropped(Image(coordinatePixels(10, 2), 0.1)).isNull());

    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(QColor(200, 40, 10));
    const Image one = squareCropped(Image(dot));
    ASSERT_FALSE(one.isNull());
    EXPECT_EQ(one.size(), Size(1, 1));
    // A circle of diameter 1 covers most of its one pixel, in the source's colour.
    const QColor covered = one.pixels().pixelColor(0, 0);
    EXPECT_GT(covered.alpha(), 0);
    EXPECT_TRUE(nearly(QColor(covered.red(), covered.green(), covered.blue()), QColor(200, 40, 10), 2))
        << covered.name().toStdString();
}

TEST(SquareCrop, KeepsTheOrientationForDrawing) {
    // Stored 200 x 300 turned right: 300 x 200 points, so the rectangle (50, 0, 200, 200) is taken in the stored
    // bitmap, where only 150 columns of it lie, and the cut is drawn turned into 200 x 200 points.
    const Image turned(coordinatePixels(200, 300), 1, ui::ImageOrientation::Right);
    ASSERT_EQ(turned.size(), Size(300, 200));
    const Image cropped = squareCropped(turned);
    ASSERT_FALSE(cropped.isNull());
    EXPECT_EQ(cropped.size(), Size(200, 200));
    EXPECT_EQ(cropped.orientation(), ui::ImageOrientation::Up);
    EXPECT_EQ(cropped.pixels().pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(cropped.pixels().pixelColor(100, 100).alpha(), 255);
}

// Large crops are painted in bands of rows on several threads: every row, the circle's edge included,
// comes out as the picture painted in one piece does, at every scale.
TEST(SquareCrop, PaintedInBandsMatchesThePictureInOnePiece) {
    struct Case {
        int pixelWidth, pixelHeight;
        double scale;
    };
    for (const Case& c : {Case{900, 700, 1}, Case{1201, 1000, 2}, Case{900, 1500, 3}, Case{640, 480, 1.5}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 at %3").arg(c.pixelWidth).arg(c.pixelHeight).arg(c.scale).toStdString());
        const Image picture(coordinatePixels(c.pixelWidth, c.pixelHeight), c.scale);
        const Image cropped = squareCropped(picture);
        ASSERT_FALSE(cropped.isNull());
        const double side = cropped.size().width;
        const Size size = picture.size();
        const QRect kept(static_cast<int>(std::floor((size.width - side) / 2)), static_cast<int>(std::floor((size.height - side) / 2)),
                         static_cast<int>(side), static_cast<int>(side));
        const Image square(picture.pixels().copy(kept), c.scale);
        const Image whole = Image::drawn({side, side}, c.scale, false, [&](QPainter& painter) {
            QPainterPath circle;
            circle.addEllipse(QRectF(0, 0, side, side));
            painter.setClipPath(circle);
            square.draw(painter, {0, 0, side, side});
        });
        ASSERT_EQ(cropped.pixels().size(), whole.pixels().size());
        EXPECT_EQ(cropped.pixels().format(), whole.pixels().format());
        int differing = 0;
        for (int y = 0; y < whole.pixels().height(); ++y)
            differing += std::memcmp(cropped.pixels().constScanLine(y), whole.pixels().constScanLine(y), whole.pixels().width() * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows differ";
    }
}

// The bands are painted on several threads at once: whatever they share must be safe to read together.
// A race shows only now and then, so the same crop is made many times and each must equal the first.
TEST(SquareCrop, BandsPaintedTogetherComeOutTheSameEveryTime) {
    const Image picture(coordinatePixels(1200, 800), 1);
    const QImage first = squareCropped(picture).pixels();
    ASSERT_FALSE(first.isNull());
    int differing = 0;
    for (int attempt = 0; attempt < 300; ++attempt) differing += squareCropped(picture).pixels() != first;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace ui
