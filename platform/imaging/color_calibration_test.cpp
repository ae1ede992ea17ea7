/*
 * Checks the calibration of single colours and of whole pictures. The picture filter takes
 * different routes depending on pixel format and alpha factor, so its results are compared with a
 * slow reference that works on one pixel at a time in straight colour. Generated pictures feed
 * that comparison with a wide spread of channel and alpha values, and the two may differ by one
 * step per channel.
 */
#include "platform/imaging/color_calibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace imaging {
namespace {

TEST(ColorCalibrationTest, CalibratedColorBlendsByLevelAndKeepsAlpha) {
    const ColorCalibration calibration{true, {0.5f, 1.0f, 0.0f, 1.0f}};
    const QColor input = QColor::fromRgbF(1.0f, 0.5f, 1.0f, 0.25f);
    // At level 1 the original term vanishes: red is 1 * 0.5, green 0.5 * 1 and blue 1 * 0, while
    // alpha stays 0.25. The tolerance covers the rounding of QColor's integer channels.
    const QColor full = calibratedColor(input, calibration, 1.0);
    EXPECT_NEAR(full.redF(), 0.5, 1e-3);
    EXPECT_NEAR(full.greenF(), 0.5, 1e-3);
    EXPECT_NEAR(full.blueF(), 0.0, 1e-3);
    EXPECT_NEAR(full.alphaF(), 0.25, 1e-3);
    // Black at level 0.5 leaves only the original's share, 1 * (1 - 0.5) = 0.5.
    const QColor half = calibratedColor(input, {true, {0.0f, 0.0f, 0.0f, 1.0f}}, 0.5);
    EXPECT_NEAR(half.redF(), 0.5, 1e-3);
    // The calibration colour's alpha scales its effect.
    const QColor faint = calibratedColor(input, {true, {1.0f, 1.0f, 1.0f, 0.0f}}, 1.0);
    EXPECT_NEAR(faint.redF(), 0.0, 1e-3);
}

TEST(ColorCalibrationTest, OffCalibrationChangesNothing) {
    const ColorCalibration off{false, {0.1f, 0.2f, 0.3f, 1.0f}};
    const QColor input(10, 20, 30, 40);
    EXPECT_EQ(calibratedColor(input, off, 1.0), input);
    EXPECT_FALSE(makeCalibrationFilter(off).has_value());
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 255));
    EXPECT_EQ(calibratedImage(image, off), image);
    // The calibration is on here, so the null image goes through the filter itself.
    EXPECT_TRUE(calibratedImage(QImage(), {true, whiteColor}).isNull());
}

TEST(ColorCalibrationTest, MatrixFilterMultipliesEveryChannel) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 255));
    image.setDevicePixelRatio(2);
    const QImage halfGreen = ColorMatrixFilter({1.0f, 0.5f, 1.0f, 1.0f}).apply(image);
    ASSERT_EQ(halfGreen.size(), image.size());
    EXPECT_EQ(halfGreen.devicePixelRatio(), 2);
    // Can be compared exactly: the pixel is opaque, so premultiplying changes nothing, and 100 *
    // 0.5 is 50.
    EXPECT_EQ(halfGreen.pixel(1, 1), qRgba(200, 50, 50, 255));
    const QImage halfAlpha = calibratedImage(image, {true, {1.0f, 1.0f, 2.0f, 0.5f}});
    // Converted back to straight colour so the factors can be read off directly. Alpha is 255 *
    // 0.5, rounded to 128; storing colours premultiplied at that alpha loses some precision, hence
    // the tolerance of 2 below.
    const QRgb pixel = halfAlpha.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    EXPECT_NEAR(qAlpha(pixel), 128, 1);
    EXPECT_NEAR(qBlue(pixel), 100, 2);  // doubled, within 0...255
    EXPECT_NEAR(qRed(pixel), 200, 2);
}

// The filter worked out pixel by pixel, unpremultiplied, then premultiplied the way Qt converts.
QImage straightforwardMatrix(const QImage& image, const RgbaColor& f) {
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    // Adding 0.5 before the cast rounds to nearest, and the clamp holds brightened channels at
    // 255.
    auto scaled = [](int value, float factor) { return std::clamp(static_cast<int>(value * factor + 0.5f), 0, 255); };
    for (int y = 0; y < work.height(); ++y) {
        for (int x = 0; x < work.width(); ++x) {
            const QRgb p = work.pixel(x, y);
            work.setPixel(x, y, qRgba(scaled(qRed(p), f.red), scaled(qGreen(p), f.green), scaled(qBlue(p), f.blue),
                                      scaled(qAlpha(p), f.alpha)));
        }
    }
    // Premultiplying comes last, so a channel is clamped at white before alpha reduces it, the
    // same order the filter's straight path keeps.
    return work.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every value of every channel, with partial alpha, in a picture tall enough to be split over threads.
QImage everyChannelValue() {
    // At 256 pixels wide, each row runs red through 0 to 255 and blue back down, while green and
    // alpha shift from row to row to vary the combinations.
    QImage image(256, 300, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x, (x + y) % 256, 255 - x, (7 * y + x) % 256));
    return image;
}

QImage palettePicture(int height = 10) {
    QImage image(40, height, QImage::Format_Indexed8);
    // Opaque, half transparent, fully transparent and nearly transparent entries; the diagonal
    // pattern below uses all four.
    image.setColorTable({qRgba(255, 0, 0, 255), qRgba(10, 200, 30, 128), qRgba(0, 0, 0, 0), qRgba(90, 60, 250, 7)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, uint((x + y) % 4));
    return image;
}

TEST(ColorCalibrationTest, MatrixFilterMatchesPixelByPixelWork) {
    // The format and the alpha factor together choose the route. RGB32 with alpha 1 takes the
    // byte-wise loop, and with 0.5 the straight one; premultiplied input keeps its own loop only
    // because its alpha factor is 1. A new route in the filter needs a case here.
    const struct {
        const char* name;
        QImage image;
        RgbaColor factors;
    } cases[] = {
        {"darkening", everyChannelValue(), {1.0f, 0.9f, 0.8f, 1.0f}},
        {"brightening past white, fading", everyChannelValue(), {1.7f, 0.0f, 2.5f, 0.6f}},
        {"premultiplied source", everyChannelValue().convertToFormat(QImage::Format_ARGB32_Premultiplied), {0.8f, 0.8f, 0.8f, 1.0f}},
        {"palette", palettePicture(), {0.5f, 1.3f, 1.0f, 0.9f}},
        {"palette, many rows", palettePicture(300), {1.0f, 0.9f, 0.8f, 1.0f}},
        {"opaque RGB", everyChannelValue().convertToFormat(QImage::Format_RGB32), {0.3f, 1.0f, 0.7f, 1.0f}},
        // Past white, and a width that leaves pixels over after whole groups of four.
        {"opaque RGB brightening, odd width", everyChannelValue().copy(0, 0, 255, 300).convertToFormat(QImage::Format_RGB32),
         {1.7f, 0.0f, 2.5f, 1.0f}},
        {"opaque RGB fading", everyChannelValue().convertToFormat(QImage::Format_RGB32), {0.9f, 0.8f, 1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage fast = ColorMatrixFilter(c.factors).apply(c.image);
        const QImage expected = straightforwardMatrix(c.image, c.factors);
        ASSERT_EQ(fast.format(), QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(fast.size(), expected.size());
        // Largest difference in any channel of any pixel, so one bad pixel fails the case.
        int worst = 0;
        for (int y = 0; y < fast.height(); ++y) {
            for (int x = 0; x < fast.width(); ++x) {
                const QRgb a = fast.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        // One step is allowed because the fast paths round their factors. In the opaque loop 0.3
        // becomes 77/256, so 218 gives 66 where the reference gives 65.
        EXPECT_LE(worst, 1);
    }
}

}  // namespace
}  // namespace imaging
