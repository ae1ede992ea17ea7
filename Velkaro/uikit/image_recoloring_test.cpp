/*
 * Checks the recolourings on small bitmaps of one flat colour, where a single pixel speaks for the
 * whole picture. Expected colours are mostly compared as stored premultiplied bytes, because that
 * is where rounding and lost alpha show; a few are compared as straight colours. Later tests turn
 * from colours to sizes: which operations keep the source's pixels and scale, which redraw at one
 * pixel per point, and when the result is null. The last test ties pointRecolouringSize to the
 * picture the inverted mask really makes, so the two must change together.
 */
#include "Velkaro/uikit/image_recoloring.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Color;
using ui::Image;

// The size counts bitmap pixels, not points: 20 pixels at scale 2 make a picture 10 points wide.
Image filled(QSize pixels, QColor color, double scale = 1) {
    // Filling a premultiplied bitmap stores the colour already multiplied by its alpha, so white
    // at alpha 128 is held as four bytes of 128.
    QImage bitmap(pixels, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(color);
    return Image(bitmap, scale);
}

// pixelColor divides the alpha back out, so this reads the colour as it was before premultiplying;
// bytesAt is the one to use for stored values.
QColor straightAt(const Image& image, int x = 0, int y = 0) { return image.pixels().pixelColor(x, y); }
// The four stored bytes of a pixel, premultiplied, in R G B A order.
std::array<int, 4> bytesAt(const Image& image, int x = 0, int y = 0) {
    // For this format pixel() hands back the stored bytes without dividing by alpha, which is what
    // lets the tests see premultiplied values.
    const QRgb p = image.pixels().convertToFormat(QImage::Format_RGBA8888_Premultiplied).pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
}

TEST(ImageRecoloringTest, TintKeepsTheShapeAndTakesTheColourWithoutItsAlpha) {
    // The tint's alpha of 0.3 must leave no trace: an opaque source gives fully opaque red.
    EXPECT_EQ(straightAt(tintedImage(filled({4, 4}, Qt::white), Color(1, 0, 0, 0.3))), QColor(Qt::red));
    EXPECT_EQ(straightAt(tintedImage(filled({4, 4}, Qt::transparent), Color(1, 0, 0))).alpha(), 0);
    // Coverage comes from the source alone: blue at alpha 128 is stored as 0, 0, 128, 128.
    EXPECT_EQ(bytesAt(tintedImage(filled({4, 4}, QColor(255, 255, 255, 128)), Color(0, 0, 1))), (std::array{0, 0, 128, 128}));
}

TEST(ImageRecoloringTest, ColorizeBlendsByTheColoursAlpha) {
    const Image half = filled({3, 3}, QColor(200, 100, 50, 255));
    // A colour with alpha 0 leaves the picture as it was, and one with alpha 1 replaces its
    // colours entirely.
    EXPECT_EQ(bytesAt(colorizedImage(half, Color(0, 1, 0, 0))), (std::array{200, 100, 50, 255}));
    EXPECT_EQ(bytesAt(colorizedImage(half, Color(0, 1, 0, 1))), (std::array{0, 255, 0, 255}));
    // At half coverage the colour comes back premultiplied by it.
    const auto translucent = bytesAt(colorizedImage(filled({3, 3}, QColor(255, 0, 0, 102)), Color(0, 0, 1, 1)));
    // The source alpha 102 is 0.4 of 255, so full blue is stored as 102 and the alpha is untouched
    // by the blend.
    EXPECT_EQ(translucent, (std::array{0, 0, 102, 102}));
    // A fully transparent pixel has no colour to recover by dividing by its alpha; it has to stay
    // four zeros even under opaque white.
    EXPECT_EQ(bytesAt(colorizedImage(filled({3, 3}, Qt::transparent), Color(1, 1, 1, 1))), (std::array{0, 0, 0, 0}));
}

TEST(ImageRecoloringTest, DimFadesEveryByteAndClampsItsFactor) {
    const Image white = filled({2, 2}, Qt::white);
    struct Case {
        double factor;
        int expected;
    };
    // 0.7 × 255 is 178.5 and 178 is expected, so the fraction is dropped rather than rounded up.
    // The factors 2 and -1 behave as 1 and 0.
    for (const Case c : {Case{0.7, 178}, Case{2, 255}, Case{1, 255}, Case{0, 0}, Case{-1, 0}}) {
        EXPECT_EQ(bytesAt(dimmedImage(white, c.factor)), (std::array{c.expected, c.expected, c.expected, c.expected}))
            << c.factor;
    }
}

TEST(ImageRecoloringTest, SilhouetteAndInvertedMaskTurnAlphaIntoWhite) {
    const Image red = filled({2, 2}, QColor(255, 0, 0, 255));
    EXPECT_EQ(bytesAt(whiteSilhouetteImage(red)), (std::array{255, 255, 255, 255}));
    // The mask stores 255 minus the alpha in all four bytes: alpha 255 gives 0, alpha 0 gives 255.
    // The red of the source plays no part.
    EXPECT_EQ(bytesAt(invertedWhiteMaskImage(red)), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(invertedWhiteMaskImage(filled({2, 2}, Qt::transparent))), (std::array{255, 255, 255, 255}));
    // Black at alpha 51 becomes white at alpha 51, which premultiplied is 51 in each byte.
    EXPECT_EQ(bytesAt(whiteSilhouetteImage(filled({2, 2}, QColor(0, 0, 0, 51)))), (std::array{51, 51, 51, 51}));
}

TEST(ImageRecoloringTest, TintWithAlphaMovesColoursTowardsTheTint) {
    const Image black = filled({2, 2}, Qt::black);
    // Halfway from 0 to 255 is 127.5, cut to 127. The alpha stays 255 because the factor moves the
    // colour channels alone.
    EXPECT_EQ(bytesAt(tintedImageWithAlpha(black, Color(1, 1, 1), 0.5)), (std::array{127, 127, 127, 255}));
    EXPECT_EQ(bytesAt(tintedImageWithAlpha(black, Color(1, 0, 0), 1)), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(bytesAt(tintedImageWithAlpha(black, Color(1, 0, 0), 0)), (std::array{0, 0, 0, 255}));
}

TEST(ImageRecoloringTest, BitmapsAreCountedInPixelsOrInPointsByOperation) {
    const Image doubled = filled({20, 20}, Qt::white, 2);  // 10 x 10 points
    struct Case {
        const char* name;
        Image result;
        QSize pixels;
        double scale;
    };
    // Tint, colorize and dim keep the 20 x 20 pixels and scale 2. The other three redraw in
    // points, 20 / 2 = 10 a side, and come back at scale 1.
    const Case cases[] = {
        {"tint", tintedImage(doubled, Color(1, 0, 0)), {20, 20}, 2},
        {"colorize", colorizedImage(doubled, Color(1, 0, 0)), {20, 20}, 2},
        {"dim", dimmedImage(doubled, 0.5), {20, 20}, 2},
        {"silhouette", whiteSilhouetteImage(doubled), {10, 10}, 1},
        {"tint with alpha", tintedImageWithAlpha(doubled, Color(1, 0, 0), 0.5), {10, 10}, 1},
        {"inverted mask", invertedWhiteMaskImage(doubled), {10, 10}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.pixels().size(), c.pixels) << c.name;
        EXPECT_EQ(c.result.scale(), c.scale) << c.name;
    }
}

TEST(ImageRecoloringTest, NoPixelsOrAnUnaddressableBitmapGiveNone) {
    // Two pixels at a minute scale claim millions of points a side: the point-sized bitmap cannot exist.
    const Image vast = filled({2, 2}, Qt::white, 1e-6);
    // 2 / 1e-6 is 2,000,000 points a side, or 4 million million pixels of four bytes each.
    EXPECT_TRUE(whiteSilhouetteImage(vast).isNull());
    EXPECT_TRUE(tintedImageWithAlpha(vast, Color(1, 0, 0), 1).isNull());
    EXPECT_TRUE(invertedWhiteMaskImage(vast).isNull());
    EXPECT_FALSE(dimmedImage(vast, 0.5).isNull());  // counted in its own two pixels
    for (const Image& none : {dimmedImage(Image(), 1), tintedImage(Image(), Color(1, 0, 0)),
                              colorizedImage(Image(), Color(1, 0, 0)), whiteSilhouetteImage(Image())})
        EXPECT_TRUE(none.isNull());
}

// The size the point-counted recolourings give is known without making them, and agrees with them.
TEST(ImageRecoloringTest, PointRecolouringSizeIsTheInvertedMasksSize) {
    const Image cases[] = {filled({20, 20}, Qt::black), filled({300, 150}, Qt::black, 2), filled({351, 351}, Qt::transparent, 3),
                           filled({7, 5}, Qt::black, 2)};
    for (const Image& image : cases) {
        const auto size = pointRecolouringSize(image);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, invertedWhiteMaskImage(image).size());
        EXPECT_EQ(*size, dimmedImage(invertedWhiteMaskImage(image), 0.7).size());
    }
    // 7 / 2 and 5 / 2 are 3.5 and 2.5 points; both are cut down to whole pixels, giving 3 x 2.
    EXPECT_EQ(pointRecolouringSize(filled({7, 5}, Qt::black, 2)), (ui::Size{3, 2}));
    EXPECT_FALSE(pointRecolouringSize(filled({2, 2}, Qt::white, 1e-6)));
    // Half a point is cut to zero pixels, so there is no picture and hence no size.
    EXPECT_FALSE(pointRecolouringSize(filled({1, 1}, Qt::white, 2)));  // half a point
    EXPECT_FALSE(pointRecolouringSize(Image()));
}

}  // namespace
}  // namespace velkaro
