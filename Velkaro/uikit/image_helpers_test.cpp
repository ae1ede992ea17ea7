/*
 * Checks the helpers on small synthetic pictures, by result size and by single pixels. A
 * three-colour striped picture shows where parts of the source ended up after a resize, padding or
 * blur. Pixel positions are in stored pixels, so at scale 2 they are twice the point positions.
 * The last test compares the quick blur with the exact one.
 */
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
        // The outer columns take a quarter of the width each and red the half between: at 200
        // wide, green ends at 50 and blue starts at 150.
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
    // The third row differs from the second only in allowing enlargement; the last two have a side
    // that is zero or negative.
    const Case fits[] = {
        {50, 50, false, {50, 25}}, {400, 400, false, {200, 100}}, {400, 400, true, {400, 200}},
        {0, 50, true, {0, 0}},     {-5, 50, false, {0, 0}},
    };
    for (const auto& c : fits) EXPECT_EQ(aspectFitSize(wide, c.width, c.height, c.enlarge), c.expected) << c.width;
    EXPECT_EQ(aspectFitSize(Image(), 50, 50, true), Size());

    const Image wider = stripes({400, 200});
    // Filling keeps the overhang: the height comes down to 100 and the width stays at 200, beyond
    // the target.
    EXPECT_EQ(scaledDownToFill(wider, 100, 100).size(), Size(200, 100));
    // The target's shape is wider than the picture's, so width decides, and 400 is not above 800.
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
    // Blue would start at x 100 after the shift, just past the right edge.
    EXPECT_EQ(pixelAt(filled, 98, 50), QColor(Qt::red));
    const Image stretched = resized(stripes({200, 100}), false, false, 100, 100, 2);
    EXPECT_EQ(stretched.scale(), 2);
    // At scale 2 the result is 200 pixels wide, with green in the first 50.
    EXPECT_EQ(pixelAt(stretched, 2, 100), QColor(Qt::green));

    const Image animation = Image::animated({stripes({20, 10}), stripes({20, 10}), stripes({20, 10})}, 0.6);
    // Fill is asked for, yet each frame is stretched to exactly 10 x 10 and the duration is kept.
    const Image small = resized(animation, false, true, 10, 10, 1);
    EXPECT_EQ(small.frames().size(), 3u);
    EXPECT_EQ(small.duration(), 0.6);
    EXPECT_EQ(small.frames()[0].size(), Size(10, 10));
}

TEST(ImageHelpersTest, PaddingPutsThePictureAtItsMargins) {
    const Image square = stripes({10, 10}, 2);
    const Image padded = paddedWithInsets(square, {2, 4, 6, 8});
    // Left 4 and right 8 widen 10 to 22; top 2 and bottom 6 raise it to 18.
    EXPECT_EQ(padded.size(), Size(22, 18));
    EXPECT_EQ(padded.scale(), 2);
    // One pixel up and left of the picture's corner, still in the transparent margin.
    EXPECT_EQ(pixelAt(padded, 7, 3).alpha(), 0);
    EXPECT_EQ(pixelAt(padded, 8, 4), QColor(Qt::green));  // the picture's corner at (4, 2) points

    EXPECT_EQ(paddedToSquare(stripes({30, 20})).size(), Size(30, 30));
    // The margin is 5 on each side at scale 1, so row 4 is the last empty one.
    EXPECT_EQ(pixelAt(paddedToSquare(stripes({30, 20})), 15, 4).alpha(), 0);
    EXPECT_EQ(paddedToSquare(stripes({20, 30})).size(), Size(30, 30));
    EXPECT_EQ(pixelAt(paddedToSquare(stripes({20, 30})), 4, 15).alpha(), 0);
    EXPECT_TRUE(paddedWithInsets(Image(), {}).isNull());

    EXPECT_EQ(filledBackground(square, std::nullopt), square);
    // A fully transparent picture lets the background show through unmixed.
    const Image clear = Image::drawn({4, 4}, 1, false, [](QPainter&) {});
    EXPECT_EQ(pixelAt(filledBackground(clear, ui::Color(0, 0, 1)), 1, 1), QColor(Qt::blue));
}

TEST(ImageHelpersTest, RotationCanvasIsTheRoundedOutBoundingBox) {
    const Image image = stripes({10, 20});
    EXPECT_EQ(rotated(image, 0).size(), Size(10, 20));
    // The computed cosine of a quarter turn is not exactly 0, so without the tolerance a side
    // could round up by one point.
    EXPECT_EQ(rotated(image, M_PI / 2).size(), Size(20, 10));
    // The diagonal of 10 x 10 is about 14.14, rounded out to 15.
    EXPECT_EQ(rotated(stripes({10, 10}), M_PI / 4).size(), Size(15, 15));
    EXPECT_TRUE(rotated(Image(), 1).isNull());
}

TEST(ImageHelpersTest, ComponentsAndBlur) {
    const ColorComponents grey = rgbaComponents(ui::Color::white(0.4, 0.5));
    EXPECT_EQ(grey.red, grey.green);
    EXPECT_EQ(grey.green, grey.blue);
    EXPECT_EQ(grey.alpha, 0.5);
    EXPECT_EQ(componentArray(ui::Color(0.1, 0.2, 0.3, 0.4)), (std::array<double, 4>{0.1, 0.2, 0.3, 0.4}));

    // 80 points at scale 2 are 160 pixels, so the green quarter ends at pixel 40.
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
        // Stripes 3.5 points wide at a spacing of 12 give 7 pixels of colour in every 24, far
        // finer than the sigma of 64.
        for (int x = 0; x < 300; x += 12) painter.fillRect(QRectF(x, 0, 3.5, 300), QColor(255, 200, 40));
        // The remainders scatter the dots over the picture in the same places on every run.
        for (int i = 0; i < 60; ++i) painter.fillRect(QRectF(i * 53 % 300, i * 97 % 300, 2.5, 2.5), Qt::cyan);
    });
    const QImage exact = imaging::gaussianBlur(busy.pixels(), 64);
    const QImage quick = gaussianBlurred(busy, 64).pixels();
    ASSERT_EQ(quick.size(), exact.size());
    // Inside, and within reach of the edges, where both clamp the picture outward.
    int worstInside = 0, worstNearEdges = 0;
    // Every third pixel both ways gives 200 x 200 samples of the 600 x 600 bitmap.
    for (int y = 0; y < exact.height(); y += 3)
        for (int x = 0; x < exact.width(); x += 3) {
            const QRgb a = exact.pixel(x, y), b = quick.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            // 192 is three times the sigma. Pixels farther than that from all edges count as
            // inside, so a failure shows whether the edge handling or the blur itself is off.
            const bool inside = std::min({x, y, exact.width() - x, exact.height() - y}) > 192;
            int& worst = inside ? worstInside : worstNearEdges;
            worst = std::max(worst, difference);
        }
    EXPECT_LE(worstInside, 3);
    EXPECT_LE(worstNearEdges, 3);
}

}  // namespace
}  // namespace velkaro
