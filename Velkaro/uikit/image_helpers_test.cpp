#include "Velkaro/uikit/image_helpers.h"

#include "platform/imaging/gaussian_blur.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Image;
using ui::Size;

// Columns in three colours, so a crop shows which part of the picture survived.
Image stripes(Size size, double scale = 1) {
    return Image::drawn(size, scale, true, [&](QPainter& painter) {
        const double third = size.width / 4;
        painter.fillRect(QRectF(0, 0, third, size.height), Qt::green);
        painter.fillRect(QRectF(third, 0, size.width - 2 * third, size.height), Qt::red);
        painter.fillRect(QRectF(size.width - third, 0, third, size.height), Qt::blue);
    });
}

QColor pixelAt(const Image& image, int x, int y) { return image.pixels().pixelColor(x, y); }

TEST(ImageHelpersTest, FitsAndFillsBySizeTable) {
    const Image wide = stripes({200, 100});
    struct Case {
        double width, height;
        bool enlarge;
        Size expected;
    };
    const Case fits[] = {
        {50, 50, false, {50, 25}}, {400, 400, false, {200, 100}}, {400, 400, true, {400, 200}},
        {0, 50, true, {0, 0}},     {-5, 50, false, {0, 0}},
    };
    for (const auto& c : fits) EXPECT_EQ(aspectFitSize(wide, c.width, c.height, c.enlarge), c.expected) << c.width;
    EXPECT_EQ(aspectFitSize(Image(), 50, 50, true), Size());

    const Image wider = stripes({400, 200});
    EXPECT_EQ(scaledDownToFill(wider, 100, 100).size(), Size(200, 100));
    EXPECT_EQ(scaledDownToFill(wider, 800, 100), wider);
    EXPECT_EQ(scaledDownToFill(wider, 0, 100), wider);
    EXPECT_EQ(scaledDownToFit(wider, 100, 100).size(), Size(100, 50));
    EXPECT_EQ(scaledDownToFit(wider, 0, 0), wider);
}

TEST(ImageHelpersTest, FillResizingCutsBothSidesEqually) {
    const Image filled = resized(stripes({200, 100}), false, true, 100, 100, 1);
    ASSERT_EQ(filled.size(), Size(100, 100));
    // Drawn 200 x 100 at (-50, 0): only the red middle is left.
    EXPECT_EQ(pixelAt(filled, 1, 50), QColor(Qt::red));
    EXPECT_EQ(pixelAt(filled, 98, 50), QColor(Qt::red));
    const Image stretched = resized(stripes({200, 100}), false, false, 100, 100, 2);
    EXPECT_EQ(stretched.scale(), 2);
    EXPECT_EQ(pixelAt(stretched, 2, 100), QColor(Qt::green));

    const Image animation = Image::animated({stripes({20, 10}), stripes({20, 10}), stripes({20, 10})}, 0.6);
    const Image small = resized(animation, false, true, 10, 10, 1);
    EXPECT_EQ(small.frames().size(), 3u);
    EXPECT_EQ(small.duration(), 0.6);
    EXPECT_EQ(small.frames()[0].size(), Size(10, 10));
}

TEST(ImageHelpersTest, PaddingPutsThePictureAtItsMargins) {
    const Image square = stripes({10, 10}, 2);
    const Image padded = paddedWithInsets(square, {2, 4, 6, 8});
    EXPECT_EQ(padded.size(), Size(22, 18));
    EXPECT_EQ(padded.scale(), 2);
    EXPECT_EQ(pixelAt(padded, 7, 3).alpha(), 0);
    EXPECT_EQ(pixelAt(padded, 8, 4), QColor(Qt::green));  // the picture's corner at (4, 2) points

    EXPECT_EQ(paddedToSquare(stripes({30, 20})).size(), Size(30, 30));
    EXPECT_EQ(pixelAt(paddedToSquare(stripes({30, 20})), 15, 4).alpha(), 0);
    EXPECT_EQ(paddedToSquare(stripes({20, 30})).size(), Size(30, 30));
    EXPECT_EQ(pixelAt(paddedToSquare(stripes({20, 30})), 4, 15).alpha(), 0);
    EXPECT_TRUE(paddedWithInsets(Image(), {}).isNull());

    EXPECT_EQ(filledBackground(square, std::nullopt), square);
    const Image clear = Image::drawn({4, 4}, 1, false, [](QPainter&) {});
    EXPECT_EQ(pixelAt(filledBackground(clear, ui::Color(0, 0, 1)), 1, 1), QColor(Qt::blue));
}

TEST(ImageHelpersTest, RotationCanvasIsTheRoundedOutBoundingBox) {
    const Image image = stripes({10, 20});
    EXPECT_EQ(rotated(image, 0).size(), Size(10, 20));
    EXPECT_EQ(rotated(image, M_PI / 2).size(), Size(20, 10));
    EXPECT_EQ(rotated(stripes({10, 10}), M_PI / 4).size(), Size(15, 15));
    EXPECT_TRUE(rotated(Image(), 1).isNull());
}

TEST(ImageHelpersTest, ComponentsAndBlur) {
    const ColorComponents grey = rgbaComponents(ui::Color::white(0.4, 0.5));
    EXPECT_EQ(grey.red, grey.green);
    EXPECT_EQ(grey.green, grey.blue);
    EXPECT_EQ(grey.alpha, 0.5);
    EXPECT_EQ(componentArray(ui::Color(0.1, 0.2, 0.3, 0.4)), (std::array<double, 4>{0.1, 0.2, 0.3, 0.4}));

    const Image sharp = stripes({80, 20}, 2);
    const Image soft = gaussianBlurred(sharp, 4);
    EXPECT_EQ(soft.scale(), 2);
    EXPECT_EQ(soft.size(), sharp.size());
    // Across the green-red edge at 40 pixels both colours mix.
    const QColor edge = pixelAt(soft, 40, 20);
    EXPECT_GT(edge.green(), 40);
    EXPECT_GT(edge.red(), 40);
    EXPECT_TRUE(gaussianBlurred(Image(), 64).isNull());
}

TEST(ImageHelpersTest, AWideBlurMatchesTheExactBlur) {
    // Sharp stripes and dots, the hardest case for a blur worked out at reduced size, at a scale
    // of 2 as wallpapers are.
    const Image busy = Image::drawn({300, 300}, 2, true, [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 300, 300), Qt::black);
        for (int x = 0; x < 300; x += 12) painter.fillRect(QRectF(x, 0, 3.5, 300), QColor(255, 200, 40));
        for (int i = 0; i < 60; ++i) painter.fillRect(QRectF(i * 53 % 300, i * 97 % 300, 2.5, 2.5), Qt::cyan);
    });
    const QImage exact = imaging::gaussianBlur(busy.pixels(), 64);
    const QImage quick = gaussianBlurred(busy, 64).pixels();
    ASSERT_EQ(quick.size(), exact.size());
    // Inside, and within reach of the edges, where both clamp the picture outward.
    int worstInside = 0, worstNearEdges = 0;
    for (int y = 0; y < exact.height(); y += 3)
        for (int x = 0; x < exact.width(); x += 3) {
            const QRgb a = exact.pixel(x, y), b = quick.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            const bool inside = std::min({x, y, exact.width() - x, exact.height() - y}) > 192;
            int& worst = inside ? worstInside : worstNearEdges;
            worst = std::max(worst, difference);
        }
    EXPECT_LE(worstInside, 3);
    EXPECT_LE(worstNearEdges, 3);
}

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

TEST(ImageHelpersTest, SquareCroppedCutsTheCentredSquareInACircle) {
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

TEST(ImageHelpersTest, SquareCroppedOfNothingAndOfOnePixel) {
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

TEST(ImageHelpersTest, SquareCroppedKeepsTheOrientationForDrawing) {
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

}  // namespace
}  // namespace velkaro
