#include "platform/imaging/color_calibration.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

TEST(ColorCalibrationTest, CalibratedColorBlendsByLevelAndKeepsAlpha) {
    const ColorCalibration calibration{true, {0.5f, 1.0f, 0.0f, 1.0f}};
    const QColor input = QColor::fromRgbF(1.0f, 0.5f, 1.0f, 0.25f);
    const QColor full = calibratedColor(input, calibration, 1.0);
    EXPECT_NEAR(full.redF(), 0.5, 1e-3);
    EXPECT_NEAR(full.greenF(), 0.5, 1e-3);
    EXPECT_NEAR(full.blueF(), 0.0, 1e-3);
    EXPECT_NEAR(full.alphaF(), 0.25, 1e-3);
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
    EXPECT_TRUE(calibratedImage(QImage(), {true, whiteColor}).isNull());
}

TEST(ColorCalibrationTest, MatrixFilterMultipliesEveryChannel) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 255));
    image.setDevicePixelRatio(2);
    const QImage halfGreen = ColorMatrixFilter({1.0f, 0.5f, 1.0f, 1.0f}).apply(image);
    ASSERT_EQ(halfGreen.size(), image.size());
    EXPECT_EQ(halfGreen.devicePixelRatio(), 2);
    EXPECT_EQ(halfGreen.pixel(1, 1), qRgba(200, 50, 50, 255));
    const QImage halfAlpha = calibratedImage(image, {true, {1.0f, 1.0f, 2.0f, 0.5f}});
    const QRgb pixel = halfAlpha.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    EXPECT_NEAR(qAlpha(pixel), 128, 1);
    EXPECT_NEAR(qBlue(pixel), 100, 2);  // doubled, within 0...255
    EXPECT_NEAR(qRed(pixel), 200, 2);
}

}  // namespace
}  // namespace imaging
