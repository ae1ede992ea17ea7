#include "platform/imaging/image_ops.h"
#include "platform/imaging/laid_over_copy.h"

#include <QPainter>
#include <QPainterPath>

#include "testsupport/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace imaging {
namespace {

QImage filled(int w, int h, QRgb color, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(w, h, format);
    image.fill(color);
    image.setDevicePixelRatio(2);
    return image;
}

TEST(ImageOps, TintKeepsTheShapeAndReplacesTheColour) {
    QImage shape = filled(4, 4, qRgba(0, 0, 0, 0));
    shape.setPixel(1, 1, qRgba(10, 20, 30, 255));
    shape.setPixel(2, 1, qPremultiply(qRgba(200, 200, 200, 128)));
    const QImage tint = tinted(shape, QColor(255, 0, 0));
    EXPECT_EQ(tint.pixel(1, 1), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(tint.pixel(2, 1)), 128);
    EXPECT_EQ(qGreen(tint.pixel(2, 1)), 0);
    EXPECT_EQ(qAlpha(tint.pixel(0, 0)), 0);
    EXPECT_EQ(tint.devicePixelRatio(), 2);
}

TEST(ImageOps, DarkenScalesColourAndKeepsAlpha) {
    const QImage dark = darkened(filled(2, 2, qRgba(200, 100, 50, 255)), 0.25);
    EXPECT_EQ(dark.pixel(0, 0), qRgba(150, 75, 38, 255));
    EXPECT_EQ(darkened(filled(1, 1, qRgb(9, 9, 9)), 2.0).pixel(0, 0), qRgb(0, 0, 0));
}

TEST(ImageOps, SquareAndCircularCropsAreCentredInPixels) {
    QImage wide = filled(10, 4, qRgb(0, 0, 255));
    for (int y = 0; y < 4; ++y) wide.setPixel(3, y, qRgb(255, 0, 0));
    const QImage square = croppedToSquare(wide);
    EXPECT_EQ(square.size(), QSize(4, 4));
    EXPECT_EQ(square.pixel(0, 0), qRgb(255, 0, 0));  // columns 3...6 are kept
    EXPECT_EQ(square.devicePixelRatio(), 2);
    const QImage circle = croppedToCircle(filled(40, 60, qRgb(0, 255, 0)));
    EXPECT_EQ(circle.size(), QSize(40, 40));
    EXPECT_EQ(qAlpha(circle.pixel(0, 0)), 0);
    EXPECT_EQ(circle.pixel(20, 20), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(circle.pixel(20, 2)), 255);
}

struct SizeCase {
    const char* operation;
    QSize source, target, expected;
};

class ResizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ResizeTable, GivesTheExpectedPixelSize) {
    const SizeCase& c = GetParam();
    const QImage source = filled(c.source.width(), c.source.height(), qRgb(1, 2, 3));
    const std::string op = c.operation;
    QImage result;
    if (op == "resize") result = resized(source, c.target);
    else if (op == "fit") result = scaledToFit(source, c.target);
    else if (op == "fit-enlarge") result = scaledToFit(source, c.target, true);
    else if (op == "fill") result = scaledToFill(source, c.target);
    else result = paddedToSize(source, c.target);
    EXPECT_EQ(result.size(), c.expected);
    if (!c.expected.isEmpty()) {
        EXPECT_EQ(result.devicePixelRatio(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, ResizeTable,
                         ::testing::Values(SizeCase{"resize", {200, 100}, {30, 70}, {30, 70}},
                                           SizeCase{"resize", {200, 100}, {0, 70}, {0, 0}},
                                           SizeCase{"fit", {200, 100}, {50, 50}, {50, 25}},
                                           SizeCase{"fit", {200, 100}, {400, 400}, {200, 100}},
                                           SizeCase{"fit-enlarge", {200, 100}, {400, 400}, {400, 200}},
                                           SizeCase{"fill", {200, 100}, {100, 100}, {100, 100}},
                                           SizeCase{"pad", {200, 100}, {300, 300}, {300, 300}}));

TEST(ImageOps, FillCutsOverflowEquallyAndPadCentres) {
    QImage source = filled(200, 100, qRgb(0, 0, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) source.setPixel(x, y, qRgb(255, 0, 0));
    const QImage fill = scaledToFill(source, QSize(100, 100));
    EXPECT_EQ(fill.pixel(2, 50), qRgb(0, 0, 255));  // the red left quarter is cut off
    const QImage pad = paddedToSize(filled(20, 10, qRgb(0, 255, 0)), QSize(20, 20), Qt::white);
    EXPECT_EQ(pad.pixel(10, 2), qRgb(255, 255, 255));
    EXPECT_EQ(pad.pixel(10, 10), qRgb(0, 255, 0));
}

TEST(ImageOps, MirrorAlphaAndFrames) {
    QImage image = filled(3, 2, qRgb(0, 0, 0), QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    EXPECT_EQ(mirrored(image).pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(mirrored(image, MirrorAxis::vertical).pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_FALSE(hasAlpha(image));
    EXPECT_TRUE(hasAlpha(filled(1, 1, 0)));
    const auto frames = scaledDownFrames({filled(100, 50, 0), filled(10, 10, 0)}, QSize(20, 20));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].size(), QSize(20, 10));
    EXPECT_EQ(frames[1].size(), QSize(10, 10));
    EXPECT_TRUE(tinted(QImage(), Qt::red).isNull());
}

// Premultiplied pixels from a fixed linear congruential sequence: every channel varies.
// A rounded shape's cover of each pixel, as an antialiasing painter fills it, its (0, 0) at `at`.
QImage coverOf(const QPainterPath& shape, const QRect& area) {
    QImage levels(area.size(), QImage::Format_Alpha8);
    levels.fill(0);
    QPainter painter(&levels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.fillPath(shape, Qt::black);
    return levels;
}

// Laid through a rounded shape's cover, a colour or a picture (stretched, faded or not, in a band or not) comes
// out as the painter paints it clipped to the shape, to a level or two; a cover wholly over a picture lays it as
// without one, to the bit, and nothing is laid beyond the cover. Widths of no whole number of groups of eight
// take the rows' tails.
TEST(ImageOps, APictureOrColourThroughAShapesCoverIsWhatThePainterPaintsClippedToTheShape) {
    QImage under(203, 151, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) under.setPixel(x, y, qPremultiply(qRgba(250 - x, y, 90, 120 + x % 130)));
    QImage picture(37, 29, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qPremultiply(qRgba(x * 7 % 256, y * 9 % 256, 200 - x, (x + y) % 3 ? 255 : 150)));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(20.4, 10.7, 161.3, 120.5), 33, 33);
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    const QImage levels = coverOf(shape, area);
    const Cover cover{levels, area.topLeft()};
    const struct {
        const char* name;
        QRect clip;
        double opacity;
        QRectF placed;  // empty: the colour
    } cases[] = {
        {"a colour", under.rect(), 1, {}},
        {"a colour in a band through a corner", QRect(0, 16, 203, 21), 1, {}},
        {"a picture stretched over the shape", under.rect(), 1, QRectF(area)},
        {"a picture stretched, faded, in a band", QRect(0, 100, 203, 40), 0.6, QRectF(area)},
        {"a picture at its size on whole pixels", under.rect(), 1, QRectF(QPointF(60, 40), QSizeF(picture.size()))},
    };
    const QRgb colour = qPremultiply(qRgba(250, 240, 255, 90));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected = under.copy();
        {
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setClipRect(c.clip);
            painter.setClipPath(shape, Qt::IntersectClip);
            painter.setOpacity(c.opacity);
            if (c.placed.isEmpty()) painter.fillRect(under.rect(), QColor::fromRgba(qUnpremultiply(colour)));
            else painter.drawImage(c.placed.topLeft(), bilinearStretched(picture, c.placed.size().toSize()));
        }
        QImage laid = under.copy();
        const int opacity = (255 * int(c.opacity * 256)) >> 8;
        if (c.placed.isEmpty()) colourOver(laid, c.clip, colour, cover);
        else stretchedOver(laid, c.clip, picture, c.placed, opacity, cover);
        EXPECT_LE(testsupport::largestChannelDifference(laid, expected), 2);
        EXPECT_NE(laid, under);
        // Nothing beyond the cover, nor where it covers nothing.
        EXPECT_EQ(laid.pixel(area.left() - 1, 60), under.pixel(area.left() - 1, 60));
        EXPECT_EQ(laid.pixel(area.left() + 1, area.top() + 1), under.pixel(area.left() + 1, area.top() + 1));
    }
    QImage whole(area.size(), QImage::Format_Alpha8);
    whole.fill(255);
    for (const double opacity : {1.0, 0.5}) {
        QImage through = under.copy(), plain = under.copy();
        stretchedOver(through, under.rect(), picture, QRectF(area), int(opacity * 255), Cover{whole, area.topLeft()});
        stretchedOver(plain, area, picture, QRectF(area), int(opacity * 255));
        EXPECT_EQ(through, plain) << opacity;
    }
}

QImage noise(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    quint32 state = 12345;
    auto next = [&](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(below));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = next(256);
            image.setPixel(x, y, qRgba(next(a + 1), next(a + 1), next(a + 1), a));
        }
    return image;
}

// A backdrop stretched through a shape's cover with a tint over it in one pass gives the very pixels of the stretch
// and then the colour laid one after the other: tints opaque, translucent and clear, faded or not, through a rounded
// cover and a whole one, the cover reaching past the picture (where only the tint lies), in a band and at the
// picture's own size. Widths of no whole number of groups of eight take the rows' tails.
TEST(ImageOps, ABackdropAndItsTintInOnePassAreTheTwoPassesToTheBit) {
    const QImage under = noise(213, 141);
    QImage opaqueUnder = under.copy();
    for (int y = 0; y < opaqueUnder.height(); ++y)
        for (int x = 0; x < opaqueUnder.width(); ++x) opaqueUnder.setPixel(x, y, opaqueUnder.pixel(x, y) | 0xff000000u);
    const QImage backdrop = noise(41, 29);
    QImage opaqueBackdrop = backdrop.copy();
    for (int y = 0; y < opaqueBackdrop.height(); ++y)
        for (int x = 0; x < opaqueBackdrop.width(); ++x) opaqueBackdrop.setPixel(x, y, qRgb(x * 6, y * 8, 255 - x - y));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(12, 9, 181, 117), 31, 31);
    const QRect area(11, 8, 183, 119);
    const QImage roundLevels = coverOf(rounded, area);
    QImage wholeLevels(area.size(), QImage::Format_Alpha8);
    wholeLevels.fill(255);
    const struct {
        const char* name;
        QRgb tint;
    } tints[] = {
        {"opaque", qRgb(250, 250, 252)},
        {"translucent", qPremultiply(qRgba(255, 255, 255, 77))},
        {"dark translucent", qPremultiply(qRgba(20, 30, 60, 191))},
        {"clear", 0},
    };
    const struct {
        const char* name;
        const QImage& levels;
    } covers[] = {{"rounded", roundLevels}, {"whole", wholeLevels}};
    const struct {
        const char* name;
        QRect clip;
        QRectF placed;
    } places[] = {
        {"stretched over the shape", under.rect(), QRectF(area)},
        {"stretched within the cover, which reaches past it", under.rect(), QRectF(30, 20, 150, 90)},
        {"stretched, in a band through a corner", QRect(0, 12, 213, 19), QRectF(area)},
        {"at its size on whole pixels", under.rect(), QRectF(QPointF(60, 40), QSizeF(backdrop.size()))},
    };
    for (const auto& tint : tints)
        for (const auto& cover : covers)
            for (const auto& place : places)
                for (const int opacity : {255, 153, 0})
                    for (const bool opaque : {false, true}) {
                        SCOPED_TRACE(std::string(tint.name) + " tint, " + cover.name + " cover, " + place.name + ", opacity " +
                                     std::to_string(opacity) + (opaque ? ", all opaque" : ""));
                        const Cover through{cover.levels, area.topLeft()};
                        const QImage& beneath = opaque ? opaqueUnder : under;
                        const QImage& picture = opaque ? opaqueBackdrop : backdrop;
                        QImage apart = beneath.copy(), folded = beneath.copy();
                        stretchedOver(apart, place.clip, picture, place.placed, opacity, through);
                        colourOver(apart, place.clip, tint.tint, through);
                        stretchedAndColourOver(folded, place.clip, picture, place.placed, opacity, tint.tint, through);
                        EXPECT_EQ(testsupport::largestChannelDifference(folded, apart), 0);
                        EXPECT_TRUE(folded == apart);
                        if (tint.tint != 0 || opacity != 0) {
                            EXPECT_NE(folded, beneath);
                        }
                    }
}

// Each output channel the rounded mean of the block's pixels that lie inside the source.
QRgb referenceAverage(const QImage& source, int outX, int outY, int factor) {
    double sums[4] = {};
    int count = 0;
    for (int y = outY * factor; y < std::min(source.height(), (outY + 1) * factor); ++y)
        for (int x = outX * factor; x < std::min(source.width(), (outX + 1) * factor); ++x) {
            const QRgb p = source.pixel(x, y);
            sums[0] += qRed(p), sums[1] += qGreen(p), sums[2] += qBlue(p), sums[3] += qAlpha(p);
            ++count;
        }
    auto mean = [&](int c) { return int(std::lround(sums[c] / count)); };
    return qRgba(mean(0), mean(1), mean(2), mean(3));
}

struct BoxCase {
    int width, height, factor;
    QSize expected;
};

class BoxDownscaleTable : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxDownscaleTable, AveragesEveryBlockLikeTheReference) {
    const BoxCase c = GetParam();
    const QImage source = noise(c.width, c.height);
    const QImage result = boxDownscaled(source, c.factor);
    ASSERT_EQ(result.size(), c.expected);
    ASSERT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) ASSERT_EQ(result.pixel(x, y), referenceAverage(source, x, y, c.factor)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Blocks, BoxDownscaleTable,
                         ::testing::Values(BoxCase{12, 8, 2, {6, 4}},      // whole blocks
                                           BoxCase{13, 10, 4, {4, 3}},     // edge blocks cut on both axes
                                           BoxCase{5, 3, 7, {1, 1}},       // one block larger than the picture
                                           BoxCase{40, 30, 16, {3, 2}},    // wide blocks
                                           BoxCase{130, 70, 63, {3, 2}},   // the largest blocks averaged by a multiply
                                           BoxCase{130, 70, 64, {3, 2}})); // blocks past them, divided

TEST(ImageOps, BoxDownscaleHandlesViewsFormatsAndExtremes) {
    // A window into a larger picture, as a backdrop reads the screen in place.
    const QImage screen = noise(20, 10);
    const QImage window(screen.constScanLine(2) + 3 * 4, 8, 6, screen.bytesPerLine(), screen.format());
    EXPECT_EQ(boxDownscaled(window, 2), boxDownscaled(screen.copy(3, 2, 8, 6), 2));

    QImage straight = filled(4, 4, qRgba(200, 100, 0, 128), QImage::Format_ARGB32);
    const QImage reduced = boxDownscaled(straight, 2);
    EXPECT_EQ(reduced.size(), QSize(2, 2));
    EXPECT_EQ(reduced.devicePixelRatio(), 2);
    EXPECT_EQ(reduced.pixel(1, 1), straight.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0));

    // Blocks taller than 257 rows of white would carry between packed channels.
    const QImage tallWhite = boxDownscaled(filled(3, 600, qRgba(255, 255, 255, 255)), 300);
    EXPECT_EQ(tallWhite.size(), QSize(1, 2));
    EXPECT_EQ(tallWhite.pixel(0, 1), qRgba(255, 255, 255, 255));
    // The largest sums a multiplied average takes: white over whole blocks just under its limit.
    for (int factor : {63, 64})
        EXPECT_EQ(boxDownscaled(filled(2 * factor, factor, qRgba(255, 255, 255, 255)), factor), filled(2, 1, qRgba(255, 255, 255, 255)))
            << factor;

    EXPECT_EQ(boxDownscaled(straight, 1), straight);
    EXPECT_EQ(boxDownscaled(straight, std::numeric_limits<int>::max()).size(), QSize(1, 1));
    EXPECT_TRUE(boxDownscaled(QImage(), 3).isNull());
}

TEST(ImageOps, WorkerThreadsGiveTheSameBoxesAndStretches) {
    QImage source(700, 530, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 255));
    EXPECT_EQ(boxDownscaled(source, 7, Threads::Workers), boxDownscaled(source, 7));
    const QImage small = boxDownscaled(source, 7);
    EXPECT_EQ(bilinearStretched(small, QSize(1170, 900), Threads::Workers), bilinearStretched(small, QSize(1170, 900)));
}

TEST(ImageOps, BilinearStretchKeepsFlatColoursAndBlendsBetweenCentres) {
    QImage flat(3, 2, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgba(40, 80, 120, 200));
    const QImage stretched = bilinearStretched(flat, QSize(31, 17));
    ASSERT_EQ(stretched.size(), QSize(31, 17));
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 31; ++x) ASSERT_EQ(stretched.pixel(x, y), flat.pixel(0, 0)) << x << "," << y;

    QImage pair(2, 1, QImage::Format_ARGB32_Premultiplied);
    pair.setPixel(0, 0, qRgba(0, 0, 0, 255));
    pair.setPixel(1, 0, qRgba(200, 100, 40, 255));
    const QImage wide = bilinearStretched(pair, QSize(8, 1));
    EXPECT_EQ(wide.pixel(0, 0), pair.pixel(0, 0)) << "edges clamp";
    EXPECT_EQ(wide.pixel(7, 0), pair.pixel(1, 0));
    for (int x = 1; x < 8; ++x) EXPECT_GE(qRed(wide.pixel(x, 0)), qRed(wide.pixel(x - 1, 0))) << "rises between the centres";
    EXPECT_NEAR(qRed(wide.pixel(4, 0)), 125, 2);  // 5/8 of the way from the first centre to the second
    EXPECT_TRUE(bilinearStretched(QImage(), QSize(4, 4)).isNull());
    EXPECT_TRUE(bilinearStretched(pair, QSize(0, 4)).isNull());
}

TEST(ImageOps, AStretchLaidOverAClipPaintsWhatAPainterPaintsOfTheWholeStretch) {
    // A reduced picture with translucent and transparent pixels, over a picture of other colours.
    QImage small(9, 7, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const int alpha = (x + y) % 3 == 0 ? 255 : (x + y) % 3 == 1 ? 120 : 0;
            small.setPixel(x, y, qPremultiply(qRgba(30 * x, 35 * y, 200 - 20 * x, alpha)));
        }
    QImage under(120, 90, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) under.setPixel(x, y, qPremultiply(qRgba(x * 2, 250 - y * 2, 90, 160 + x % 96)));
    const QRect placed(13, 8, 95, 70);
    const struct {
        const char* name;
        QRect clip;
    } cases[] = {
        {"all of it", under.rect()},
        {"a band across the middle", QRect(0, 30, 120, 16)},
        {"a corner cut by the clip", QRect(80, 60, 40, 30)},
        {"a clip past the picture", QRect(-20, -20, 60, 50)},
        {"a clip beside the placement", QRect(0, 0, 10, 90)},
    };
    for (const auto& c : cases) {
        QImage expected = under.copy();
        {
            QPainter painter(&expected);
            painter.setClipRect(c.clip);
            painter.drawImage(placed.topLeft(), bilinearStretched(small, placed.size()));
        }
        QImage laid = under.copy();
        stretchedOver(laid, c.clip, small, placed);
        EXPECT_EQ(laid, expected) << c.name;
    }
}

// What the painter lays of `picture` over `under`, placed, faded and clipped, with smooth scaling.
QImage paintedOver(const QImage& under, const QImage& picture, const QTransform& placement, double opacity, const QRect& clip, bool antialiased) {
    QImage out = under.copy();
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setClipRect(clip);
    painter.setTransform(placement);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, picture);
    painter.end();
    return out;
}

// A picture placed at a fraction of a pixel and a little larger or smaller, faded or not, comes out as the
// painter draws it smoothed but unsmoothed at its edges, to a level or two: a pixel covered by one and not
// the other would stand out by far more. Widths of one pixel and of no whole number of groups of four
// take the stretch's edges and tails.
TEST(ImageOps, APictureStretchedAtAFractionIsThePaintersScaledPicture) {
    const auto pattern = [](int width, int height) {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int alpha = (x / 7 + y / 5) % 3 == 0 ? 255 : (x / 7 + y / 5) % 3 == 1 ? 140 : 0;
                picture.setPixel(x, y, qPremultiply(qRgba(x * 3 % 256, y * 5 % 256, 255 - x % 200, alpha)));
            }
        return picture;
    };
    QImage under(200, 150, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) under.setPixel(x, y, qPremultiply(qRgba(250 - x, y, 90, 120 + x % 130)));
    const struct {
        const char* name;
        QSize size;
        QTransform placement;
        double opacity;
        QRect clip;
        bool smoothEdges = false;
    } cases[] = {
        {"a little larger, moved by parts of a pixel", {141, 96}, QTransform(1.07, 0, 0, 1.04, 20.3, 11.6), 1, under.rect()},
        {"a little smaller, faded", {140, 97}, QTransform(0.93, 0, 0, 0.9, 17.8, 9.25), 0.8, under.rect()},
        {"half as large, in a band", {143, 96}, QTransform(0.5, 0, 0, 0.55, 40.5, 30.5), 1, QRect(0, 40, 200, 19)},
        {"twice as large, past the edges", {140, 96}, QTransform(2, 0, 0, 1.8, -60.2, -20.7), 0.5, under.rect()},
        {"a picture one pixel wide", {1, 40}, QTransform(30.5, 0, 0, 1.3, 50.25, 20.5), 1, under.rect()},
        {"smoothed edges, moved by parts of a pixel", {141, 96}, QTransform(1.02, 0, 0, 1.02, 20.3, 11.6), 1, under.rect(), true},
        {"smoothed edges, faded, in a band", {140, 97}, QTransform(0.93, 0, 0, 0.9, 17.8, 9.25), 0.6, QRect(0, 8, 200, 40), true},
        {"smoothed edges, less than a pixel wide", {1, 40}, QTransform(0.6, 0, 0, 1.3, 50.25, 20.5), 1, under.rect(), true},
        {"smoothed edges on whole pixels", {140, 96}, QTransform::fromTranslate(30, 12), 0.8, under.rect(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = pattern(c.size.width(), c.size.height());
        const QImage expected = paintedOver(under, picture, c.placement, c.opacity, c.clip, c.smoothEdges);
        QImage laid = under.copy();
        stretchedOver(laid, c.clip, picture, c.placement.mapRect(QRectF(picture.rect())), (255 * int(c.opacity * 256)) >> 8, c.smoothEdges);
        EXPECT_LE(testsupport::largestChannelDifference(laid, expected), 2);
        EXPECT_NE(laid, under);
    }
}

// Translucent pixels of every shade for pictures to be laid over.
QImage translucentGround() {
    QImage under(90, 70, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) under.setPixel(x, y, qPremultiply(qRgba(250 - x, y * 3, 90, 60 + x)));
    return under;
}

// Only moved by whole pixels, a picture's rows are laid straight over: to the bit what the painter lays,
// cut by the clip and by the target's edges, faded or not.
TEST(ImageOps, APictureAtItsOwnSizeOnWholePixelsIsLaidAsThePainterLaysIt) {
    QImage picture(61, 43, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qPremultiply(qRgba(x * 4, 255 - y * 5, (x * y) % 256, (x + 3 * y) % 256)));
    const QImage under = translucentGround();
    const struct {
        const char* name;
        QPoint at;
        double opacity;
        QRect clip;
        bool smoothEdges;
    } cases[] = {
        {"within", {10, 7}, 1, under.rect(), false},
        {"faded, in a band", {10, 7}, 0.7, QRect(0, 20, 90, 9), false},
        {"past the top left, antialiased", {-13, -9}, 1, under.rect(), true},
        {"past the bottom right, faded", {50, 40}, 0.45, QRect(5, 5, 80, 60), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = paintedOver(under, picture, QTransform::fromTranslate(c.at.x(), c.at.y()), c.opacity, c.clip, c.smoothEdges);
        QImage laid = under.copy();
        stretchedOver(laid, c.clip, picture, QRectF(c.at, QSizeF(picture.size())), (255 * int(c.opacity * 256)) >> 8, c.smoothEdges);
        EXPECT_EQ(laid, expected) << testsupport::largestChannelDifference(laid, expected);
    }
}

// Laid over another picture's pixels into a target in one pass: to the bit those pixels copied and the picture laid
// over them, within the clip alone, whatever the target held there before.
TEST(ImageOps, APictureLaidOverACopyInOnePassIsTheCopyAndTheBlendToTheBit) {
    QImage picture(61, 43, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Clear runs, opaque runs and translucent pixels, as a list's rows and gaps.
            const int alpha = y % 7 == 0 ? 0 : x < 20 ? 255 : (x + 3 * y) % 256;
            picture.setPixel(x, y, qPremultiply(qRgba(x * 4, 255 - y * 5, (x * y) % 256, alpha)));
        }
    const QImage under = translucentGround();
    const struct {
        const char* name;
        QPoint at;
        int opacity;
        QRect clip;
        bool pictureLaid;
    } cases[] = {
        {"within", {10, 7}, 255, under.rect(), true},
        {"faded, in a band", {10, 7}, 178, QRect(0, 20, 90, 9), true},
        {"past the top left", {-13, -9}, 255, under.rect(), true},
        {"past the bottom right, faded, clipped", {50, 40}, 115, QRect(5, 5, 80, 60), true},
        {"a clip past the target", {3, 2}, 255, QRect(-10, 30, 200, 100), true},
        {"a clip beside the picture", {3, 2}, 255, QRect(70, 0, 20, 70), true},
        {"at no opacity", {10, 7}, 0, under.rect(), true},
        {"no picture", {10, 7}, 255, QRect(4, 4, 50, 50), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage source = c.pictureLaid ? picture : QImage();
        QImage expected(under.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(qRgba(1, 2, 3, 4));
        QImage laid = expected.copy();
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                if (c.clip.contains(x, y)) expected.setPixel(x, y, under.pixel(x, y));
        if (!source.isNull()) stretchedOver(expected, c.clip, source, QRectF(c.at, QSizeF(source.size())), c.opacity);
        ASSERT_TRUE(laidOverCopyOf(laid, c.clip, under, source, c.at, c.opacity));
        EXPECT_EQ(laid, expected) << testsupport::largestChannelDifference(laid, expected);
    }
    // Pictures it cannot lay leave the target alone.
    QImage target = under.copy();
    EXPECT_FALSE(laidOverCopyOf(target, under.rect(), under.copy(0, 0, 80, 70), picture, {0, 0}));
    EXPECT_FALSE(laidOverCopyOf(target, under.rect(), under, picture.convertToFormat(QImage::Format_ARGB32), {0, 0}));
    EXPECT_EQ(target, under);
}

// An opaque photo with a translucent patch, laid over translucent pixels: where it is opaque it shows alone, to
// the bit what the painter lays at its own size and what the stretch itself gives stretched, through a cover
// whole over it as without one; the patch and a fade still let what lies beneath through.
TEST(ImageOps, AnOpaquePictureLaidOverHidesWhatLiesBeneathAndItsTranslucentPartsDoNot) {
    QImage picture(61, 43, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool patch = x >= 20 && x < 33 && y >= 10 && y < 25;
            picture.setPixel(x, y, qPremultiply(qRgba(x * 4, 255 - y * 5, (x * y) % 256, patch ? 90 + x : 255)));
        }
    const QImage under = translucentGround();
    QImage whole(under.size(), QImage::Format_Alpha8);
    whole.fill(255);
    for (const double opacity : {1.0, 0.7}) {
        SCOPED_TRACE(opacity);
        const int level = (255 * int(opacity * 256)) >> 8;
        const QRectF placed(QPointF(9, 6), QSizeF(picture.size()));
        QImage laid = under.copy(), through = under.copy();
        stretchedOver(laid, under.rect(), picture, placed, level);
        stretchedOver(through, under.rect(), picture, placed, level, Cover{whole, {0, 0}});
        EXPECT_EQ(laid, paintedOver(under, picture, QTransform::fromTranslate(9, 6), opacity, under.rect(), false));
        EXPECT_EQ(through, laid);
        // The patch shows what lies beneath.
        EXPECT_NE(laid.pixel(9 + 25, 6 + 15), picture.pixel(25, 15));
        EXPECT_EQ(laid.pixel(9 + 5, 6 + 5) == picture.pixel(5, 5), opacity == 1);
    }
    // Stretched to half as large again on whole pixels: the opaque rows are the stretch's own pixels.
    const QSize larger(90, 63);
    const QImage stretched = bilinearStretched(picture, larger);
    QImage laid = under.copy();
    stretchedOver(laid, under.rect(), picture, QRectF(QPointF(0, 3), QSizeF(larger)));
    for (int y = 0; y < larger.height(); ++y) {
        SCOPED_TRACE(y);
        // Rows well clear of the patch, the stretch's two source rows both opaque.
        if (y >= 12 && y < 40) continue;
        for (int x = 0; x < larger.width(); ++x) ASSERT_EQ(laid.pixel(x, y + 3), stretched.pixel(x, y)) << x;
    }
    EXPECT_LE(testsupport::largestChannelDifference(laid, paintedOver(under, picture, QTransform(90.0 / 61, 0, 0, 63.0 / 43, 0, 3), 1,
                                                                      under.rect(), false)),
              2);
}

TEST(ImageOps, MultiplyingByAMasksAlphaGivesWhatADestinationInDrawGives) {
    // Every alpha from 0 to 255 in the mask, over a picture of translucent and opaque pixels; 150 columns
    // leave a tail past the runs of eight and of 64. Every fourth row of the mask is opaque all along, and
    // every fourth but one pixel: the last, one in the tail, in a later run or the first.
    QImage image(150, 19, QImage::Format_ARGB32_Premultiplied);
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    const int notOpaque[] = {149, 140, 70, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qPremultiply(qRgba(x % 37 * 7, 255 - 13 * y, (x * y) % 256, y % 2 ? 255 : 40 + x % 37 * 5)));
            const int alpha = y % 4 == 1 || (y % 4 == 3 && x != notOpaque[y / 4 % 4]) ? 255 : (y * image.width() + x) % 256;
            mask.setPixel(x, y, qPremultiply(qRgba(250, 10, 90, alpha)));
        }
    QImage expected = image.copy();
    {
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    QImage multiplied = image.copy();
    ASSERT_TRUE(multiplyByAlphaOf(multiplied, mask));
    EXPECT_EQ(multiplied, expected);
}

TEST(ImageOps, MultiplyingByAMaskOfAnotherSizeOrFormatLeavesThePictureAlone) {
    const QImage before = filled(6, 4, qRgba(40, 50, 60, 200));
    for (const QImage& mask : {filled(6, 5, qRgba(0, 0, 0, 100)), filled(6, 4, qRgba(0, 0, 0, 100), QImage::Format_ARGB32),
                               QImage()}) {
        QImage image = before.copy();
        EXPECT_FALSE(multiplyByAlphaOf(image, mask));
        EXPECT_EQ(image, before);
    }
    QImage straight = filled(6, 4, qRgba(40, 50, 60, 200), QImage::Format_ARGB32);
    EXPECT_FALSE(multiplyByAlphaOf(straight, filled(6, 4, qRgba(0, 0, 0, 100))));
}

TEST(ImageOps, ARegionStretchSamplesBetweenTheRegionsPixelCentres) {
    QImage ramp(3, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 3; ++x) ramp.setPixel(x, 0, qRgba(100 * x, 0, 0, 255));
    EXPECT_EQ(qRed(bilinearStretched(ramp, QRectF(1, 0, 1, 1), QSize(1, 1)).pixel(0, 0)), 100);
    const QImage half = bilinearStretched(ramp, QRectF(0.5, 0, 2, 1), QSize(2, 1));
    EXPECT_NEAR(qRed(half.pixel(0, 0)), 50, 1);
    EXPECT_NEAR(qRed(half.pixel(1, 0)), 150, 1);
    EXPECT_TRUE(bilinearStretched(ramp, QRectF(0, 0, 0, 1), QSize(2, 1)).isNull());
}

TEST(ImageOps, ClampExtensionRepeatsTheNearestBorderPixel) {
    QImage source(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) source.setPixel(x, y, qRgba(10 * x, 100 * y, 0, 255));
    const auto nearest = [&](int x, int y) { return source.pixel(std::clamp(x, 0, 2), std::clamp(y, 0, 1)); };
    // Inside, across every edge, and wholly beyond the picture on each side.
    for (const QRect area : {QRect(1, 0, 2, 2), QRect(-2, -3, 8, 7), QRect(-5, 0, 2, 1), QRect(4, 3, 2, 2), QRect(1, -4, 1, 2)}) {
        const QImage extended = clampExtended(source, area);
        ASSERT_EQ(extended.size(), area.size());
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                ASSERT_EQ(extended.pixel(x, y), nearest(area.x() + x, area.y() + y)) << area.x() << "," << area.y() << " " << x << "," << y;
    }
    EXPECT_TRUE(clampExtended(source, QRect()).isNull());
    EXPECT_TRUE(clampExtended(QImage(), QRect(0, 0, 2, 2)).isNull());
}

TEST(ImageOps, ParallelForVisitsEveryRowOnce) {
    for (int count : {0, 1, 31, 1000}) {
        std::vector<std::atomic<int>> visits(count);
        parallelForRows(count, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) ++visits[i];
        });
        for (const auto& v : visits) EXPECT_EQ(v.load(), 1) << count;
    }
}

struct OpaqueMultiply {
    QRgb color;
    double opacity;
};

class MultiplyByOpaqueColorTest : public ::testing::TestWithParam<OpaqueMultiply> {};

// The same bytes as the raster engine's multiply blend of the colour, opaque and translucent pixels alike, and
// only inside the rectangle.
TEST_P(MultiplyByOpaqueColorTest, MatchesAMultiplyBlendOfTheColour) {
    const auto [color, opacity] = GetParam();
    QImage beneath(64, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < beneath.height(); ++y)
        for (int x = 0; x < beneath.width(); ++x)
            beneath.setPixelColor(x, y, QColor(x * 4, 255 - x * 3, (x * 37 + y * 11) % 256, y < 5 ? 255 : 40 * y));
    const QRect area(3, 1, 50, 6);
    QImage expected = beneath.copy();
    QPainter painter(&expected);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setOpacity(opacity);
    painter.fillRect(area, QColor::fromRgb(color));
    painter.end();
    QImage actual = beneath.copy();
    multiplyByOpaqueColor(actual, area, color, int(std::lround(opacity * 255)));
    // Qt keeps opacity in 1/256 steps: partly opaque blends may round a step apart.
    const int tolerance = opacity < 1 ? 1 : 0;
    for (int y = 0; y < beneath.height(); ++y) {
        for (int x = 0; x < beneath.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            for (const int shift : {0, 8, 16, 24}) {
                ASSERT_LE(std::abs(int((a >> shift) & 0xff) - int((e >> shift) & 0xff)), tolerance) << "at " << x << ", " << y;
            }
            if (!area.contains(x, y)) {
                ASSERT_EQ(a, beneath.pixel(x, y));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, MultiplyByOpaqueColorTest,
                         ::testing::Values(OpaqueMultiply{qRgb(255, 255, 255), 1}, OpaqueMultiply{qRgb(230, 200, 170), 1},
                                           OpaqueMultiply{qRgb(0, 128, 255), 1}, OpaqueMultiply{qRgb(90, 250, 10), 0.6}));

TEST(MultiplyByOpaqueColorTest, WhiteLeavesOpaquePixelsAlone) {
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(12, 140, 250));
    const QImage before = image.copy();
    multiplyByOpaqueColor(image, image.rect(), qRgb(255, 255, 255), 255);
    EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace imaging
