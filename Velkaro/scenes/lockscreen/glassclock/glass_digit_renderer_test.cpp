/*
 * Tests the glass digit renderer on two levels: single steps against values worked out
 * independently, and whole images against properties and stored pictures. The step tests build a
 * small mask or field, call one function and compare. Most image tests go through renderBar, which
 * feeds one fixed rectangle, canvas and scale to renderGlassDigits, so expected pixel positions
 * follow from the bar's own coordinates. With VELKARO_WRITE_REFERENCES set, the last test writes
 * its pictures instead of comparing them.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_renderer.h"

#include "testsupport/temp_folder.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace velkaro {
namespace {

// Searches the whole mask for each inside pixel: slow, but with no shortcut that could share a
// mistake with the function under test. Outside pixels keep their initial 0.
std::vector<float> bruteForceDistance(const std::vector<std::uint8_t>& mask, int width, int height) {
    std::vector<float> result(mask.size(), 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (mask[y * width + x] < 128) continue;
            // This start value survives only in a mask without outside pixels, so the caller
            // forces one in.
            double best = 1e30;
            for (int v = 0; v < height; ++v)
                for (int u = 0; u < width; ++u)
                    if (mask[v * width + u] < 128) best = std::min(best, std::hypot(double(u - x), double(v - y)));
            result[y * width + x] = static_cast<float>(best);
        }
    return result;
}

struct MaskCase {
    const char* name;
    int width;
    int height;
    // Chance of a pixel being inside; at 0.0 no draw falls below it and the whole mask is outside.
    double insideShare;
    // Fixes the random mask and also picks the pixel forced outside; the modulo there keeps the 1
    // x 1 case in range (1 % 1 = 0).
    unsigned seed;
};

TEST(GlassDigitRendererTest, DistanceFieldIsTheExactDistanceToTheNearestOutsidePixel) {
    const MaskCase cases[] = {
        {"one pixel outside", 1, 1, 0.0, 1}, {"a single column", 1, 13, 0.8, 2}, {"a single row", 17, 1, 0.7, 3},
        {"sparse", 9, 7, 0.3, 4},            {"dense", 16, 16, 0.93, 5},      {"wide", 31, 6, 0.85, 6},
    };
    for (const auto& c : cases) {
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<double> share(0, 1);
        std::uniform_int_distribution<int> byte(0, 255);
        std::vector<std::uint8_t> mask(c.width * c.height);
        // Inside bytes span 128 to 255 and outside bytes 0 to 127, so the threshold itself is
        // tested, not just 0 against 255.
        for (auto& b : mask) b = share(random) < c.insideShare ? std::uint8_t(128 + byte(random) / 2) : std::uint8_t(byte(random) / 2);
        mask[c.seed % mask.size()] = 0;  // at least one pixel outside
        const auto expected = bruteForceDistance(mask, c.width, c.height);
        const auto actual = glyphDistanceField(mask, c.width, c.height);
        ASSERT_EQ(actual.size(), expected.size()) << c.name;
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << c.name << " pixel " << i;
    }
}

// The upper bound is exclusive: from 4 to 20 gives a 16 x 16 square over pixels 4 to 19.
std::vector<std::uint8_t> squareMask(int side, int from, int to) {
    std::vector<std::uint8_t> mask(side * side, 0);
    for (int y = from; y < to; ++y)
        for (int x = from; x < to; ++x) mask[y * side + x] = 255;
    return mask;
}

TEST(GlassDigitRendererTest, RoundedCornersNeverGrowTheShapeAndCutItsCorners) {
    constexpr int side = 24;
    const auto mask = squareMask(side, 4, 20);
    EXPECT_EQ(roundMaskCorners(mask, side, side, 0.4), mask);
    for (double radius : {1.0, 3.0, 5.5}) {
        const auto rounded = roundMaskCorners(mask, side, side, radius);
        ASSERT_EQ(rounded.size(), mask.size());
        for (std::size_t i = 0; i < mask.size(); ++i) EXPECT_LE(rounded[i], mask[i]) << "radius " << radius << " pixel " << i;
        // Pixel (4, 4) is the square's outermost corner, while (12, 12) is 8 pixels or more from
        // the outside, beyond the largest radius of 5.5.
        EXPECT_LT(rounded[4 * side + 4], 200) << "corner, radius " << radius;
        EXPECT_EQ(rounded[12 * side + 12], 255) << "centre, radius " << radius;
    }
}

TEST(GlassDigitRendererTest, BoxBlurSpreadsAnImpulseSymmetricallyAndKeepsItsSum) {
    constexpr int side = 41;
    std::vector<float> field(side * side, 0.0f);
    field[20 * side + 20] = 1000.0f;
    boxBlurGray(field, side, side, 0);
    EXPECT_EQ(field[20 * side + 20], 1000.0f);
    boxBlurGray(field, side, side, 3);
    // The impulse lies 20 pixels from each border and spreads only 6, so edge clamping adds
    // nothing and the sum must hold.
    double sum = 0;
    for (float v : field) sum += v;
    EXPECT_NEAR(sum, 1000.0, 0.01);
    // Left against right, then vertical against horizontal: an off-centre window or unequal
    // treatment of the axes shows up here.
    EXPECT_NEAR(field[20 * side + 17], field[20 * side + 23], 1e-3);
    EXPECT_NEAR(field[17 * side + 20], field[20 * side + 17], 1e-3);
    EXPECT_GT(field[20 * side + 26], 0.0f);  // two passes reach 2r out
    // The comparison is exact, so the running sums may leave no rounding residue past their reach.
    EXPECT_EQ(field[20 * side + 27], 0.0f);
}

TEST(GlassDigitRendererTest, SamplesInterpolateBetweenPixelsAndClampAtTheBorder) {
    // 2 x 2: red rises to the right, green downwards.
    const std::vector<float> rgb = {0, 0, 7, 100, 0, 7, 0, 50, 7, 100, 50, 7};
    // Blue is 7 in all four pixels, so it stays 7 only if the weights sum to one. At (0.25, 1) red
    // is a quarter of 100 and green the full 50; (-3, 9) clamps to (0, 1), the lower left pixel.
    struct Case {
        double x, y;
        std::array<float, 3> expected;
    } cases[] = {{0, 0, {0, 0, 7}}, {0.5, 0.5, {50, 25, 7}}, {0.25, 1, {25, 50, 7}}, {-3, 9, {0, 50, 7}}, {8, -2, {100, 0, 7}}};
    for (const auto& c : cases) {
        const auto got = sampleRGB(rgb, 2, 2, c.x, c.y);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(got[k], c.expected[k]) << c.x << "," << c.y << " channel " << k;
    }
}

// A plain bar: its edges are easy to measure from.
const QRectF bar(20, 20, 30, 12);
// Leaves 16 points around the bar for what is drawn outside it. The canvas runs from (4, 4) to
// (66, 48), so at scale 2 the image is 124 x 88 pixels and the bar covers x 32 to 92 and y 32 to
// 56.
const QRectF canvas = bar.adjusted(-16, -16, 16, 16);
constexpr double scale = 2;

QImage gradientWallpaper() {
    QImage wallpaper(60, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&wallpaper);
    QLinearGradient gradient(0, 0, 60, 40);
    gradient.setColorAt(0, QColor(40, 90, 200));
    gradient.setColorAt(1, QColor(230, 140, 60));
    painter.fillRect(wallpaper.rect(), gradient);
    return wallpaper;
}

// The wallpaper's rectangle contains the whole canvas, so samples taken somewhat beyond the bar
// still land on the picture.
QImage renderBar(const GlassDigitStyle& style, const QImage& wallpaper = gradientWallpaper()) {
    QPainterPath outline;
    outline.addRect(bar);
    return renderGlassDigits(outline, wallpaper, QRectF(0, 0, 90, 60), canvas, scale, style);
}

// Pixels of the rendered canvas whose centre lies farther than `from` and no farther than `to` pixels outside the bar;
// beside its sides only, away from its rounded corners, when asked.
enum class Around { everywhere, sidesOnly };
// Distances run from pixel centres to the bar's rectangle. dx and dy are 0 within its span, so
// beside a side they go 0.5, 1.5, 2.5, and past a corner the two combine. As `from` is exclusive,
// passing 0 skips the pixels inside.
template <class Visit>
void forPixelsOutsideBar(const QImage& image, double from, double to, Visit visit, Around around = Around::everywhere) {
    const QRectF inPixels((bar.left() - canvas.left()) * scale, (bar.top() - canvas.top()) * scale, bar.width() * scale, bar.height() * scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            const double dx = std::max({inPixels.left() - cx, 0.0, cx - inPixels.right()});
            const double dy = std::max({inPixels.top() - cy, 0.0, cy - inPixels.bottom()});
            const QRectF sides = inPixels.adjusted(3, 3, -3, -3);  // clear of the corners the rounding cuts back
            // Lining up with the bar on one axis is enough; only the regions around the corners
            // fail both tests.
            const bool besideSide = (cx >= sides.left() && cx <= sides.right()) || (cy >= sides.top() && cy <= sides.bottom());
            if (around == Around::sidesOnly && !besideSide) continue;
            const double distance = std::hypot(dx, dy);
            if (distance > from && distance <= to) visit(qAlpha(image.pixel(x, y)), x, y);
        }
}

TEST(GlassDigitRendererTest, ColourBytesNeverExceedTheAlphaByte) {
    for (const auto* style : {&GlassDigitStyle::os26, &GlassDigitStyle::os27}) {
        const QImage image = renderBar(*style);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
        int edgePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            const std::uint8_t* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                const std::uint8_t* p = line + x * 4;
                // Premultiplied colour is colour times alpha, so a byte above alpha would stand
                // for a channel beyond full intensity.
                for (int c = 0; c < 3; ++c) ASSERT_LE(p[c], p[3]) << x << "," << y;
                // Counted to prove that partly transparent pixels were checked, since opaque ones
                // satisfy the rule with any colour.
                if (p[3] > 0 && p[3] < 255) ++edgePixels;
            }
        }
        EXPECT_GT(edgePixels, 0);
    }
}

TEST(GlassDigitRendererTest, OnlyTheLaterLookHasAFaintHaloCloseAroundTheDigits) {
    const QImage plain = renderBar(GlassDigitStyle::os26);
    // os26 grows the shape by 0.67 points, rounding keeps it within; beyond that nothing is drawn.
    forPixelsOutsideBar(plain, 0.67 * scale + 1.5, 1e9, [](int alpha, int x, int y) { EXPECT_EQ(alpha, 0) << x << "," << y; });

    const QImage haloed = renderBar(GlassDigitStyle::os27);
    int halo = 0;
    // 102 of 255 is 40 percent, the most allowed within 2.4 pixels of the bar.
    forPixelsOutsideBar(haloed, 0.0, 1.2 * scale, [&](int alpha, int x, int y) { EXPECT_LE(alpha, 102) << x << "," << y; });
    // Up to 1 pixel out, only the ring of centres at 0.5 beside the sides qualifies.
    forPixelsOutsideBar(
        haloed, 0.0, 1.0,
        [&](int alpha, int x, int y) {
            EXPECT_GT(alpha, 0) << x << "," << y;
            ++halo;
        },
        Around::sidesOnly);
    // Without this, a filter that matched no pixel would let the check above pass unrun.
    EXPECT_GT(halo, 0);
    // The limit is 3.9 pixels, so beside a side the first centres checked are those at 4.5.
    forPixelsOutsideBar(haloed, 1.2 * scale + 1.5, 1e9, [](int alpha, int x, int y) { EXPECT_EQ(alpha, 0) << x << "," << y; });
}

TEST(GlassDigitRendererTest, ACanvasBelowOnePixelGivesNoImage) {
    QPainterPath outline;
    outline.addRect(bar);
    // The last canvas is 0.2 points wide, 0.4 pixels at scale 2: not empty, yet below one pixel.
    for (const QRectF& empty : {QRectF(10, 10, 0, 40), QRectF(10, 10, 40, 0), QRectF(10, 10, 0.2, 40)})
        EXPECT_TRUE(renderGlassDigits(outline, gradientWallpaper(), QRectF(0, 0, 90, 60), empty, scale, GlassDigitStyle::os26).isNull());
}

TEST(GlassDigitRendererTest, TheImageHasTheCanvasSizeInPointsAndShowsTheWallpaperThroughTheGlass) {
    // With wallpapers of a single colour, the result does not depend on where the glass bends its
    // samples from.
    QImage red(8, 8, QImage::Format_ARGB32_Premultiplied);
    red.fill(QColor(220, 20, 20));
    QImage blue(8, 8, QImage::Format_ARGB32_Premultiplied);
    blue.fill(QColor(20, 20, 220));
    const QImage overRed = renderBar(GlassDigitStyle::os27, red);
    const QImage overBlue = renderBar(GlassDigitStyle::os27, blue);
    // Holds only if the image carries the scale as its device pixel ratio: 124 x 88 pixels over 2
    // gives 62 x 44 points.
    EXPECT_EQ(overRed.deviceIndependentSize(), canvas.size());
    // The bar is centred in the canvas, so the middle pixel is glass.
    const QPoint middle(overRed.width() / 2, overRed.height() / 2);
    const QColor r = overRed.pixelColor(middle), b = overBlue.pixelColor(middle);
    EXPECT_GT(r.red(), r.blue());
    EXPECT_GT(b.blue(), b.red());
}

// A digit-like outline with a hole, rendered small, against a reference picture of each look.
TEST(GlassDigitRendererTest, AZeroStaysCloseToItsReferencePicture) {
    QPainterPath outline, hole;
    outline.addRoundedRect(QRectF(10, 8, 22, 32), 10, 10);
    hole.addRoundedRect(QRectF(16, 14, 10, 20), 5, 5);
    outline.addPath(hole.toReversed());  // a counter runs the other way, as in a font's glyph
    const QRectF zeroCanvas(0, 0, 42, 48);
    for (const auto& [name, style] : {std::pair{"os26", &GlassDigitStyle::os26}, std::pair{"os27", &GlassDigitStyle::os27}}) {
        const QImage image = renderGlassDigits(outline, gradientWallpaper(), QRectF(-10, -6, 66, 60), zeroCanvas, scale, *style)
                                 .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        const QString path = testsupport::testdataPath(QStringLiteral("glass-digits/zero-%1.png").arg(QLatin1String(name)));
        // Writing mode compares nothing, so a run meant to check the look must leave the variable
        // unset.
        if (qEnvironmentVariableIsSet("VELKARO_WRITE_REFERENCES")) {
            image.save(path);
            continue;
        }
        QImage reference(path);
        ASSERT_FALSE(reference.isNull()) << qPrintable(path);
        // PNG stores colour without premultiplication, so both pictures need the same byte layout
        // before they are compared.
        reference = reference.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        ASSERT_EQ(reference.size(), image.size()) << name;
        double total = 0;
        int worst = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() * 4; ++x) {
                const int d = std::abs(int(image.constScanLine(y)[x]) - int(reference.constScanLine(y)[x]));
                total += d;
                worst = std::max(worst, d);
            }
        // The mean catches a slight change all over, the worst byte a local one that the mean
        // would hide: one byte off by 100 among 84 x 96 x 4 = 32256 adds only about 0.003.
        EXPECT_LE(total / (image.width() * image.height() * 4.0), 1.0) << name;
        EXPECT_LE(worst, 24) << name;
    }
}

}  // namespace
}  // namespace velkaro
