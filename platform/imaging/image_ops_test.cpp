#include "platform/imaging/image_ops.h"

#include <gtest/gtest.h>

#include <atomic>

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

TEST(ImageOps, ParallelForVisitsEveryRowOnce) {
    for (int count : {0, 1, 31, 1000}) {
        std::vector<std::atomic<int>> visits(count);
        parallelForRows(count, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) ++visits[i];
        });
        for (const auto& v : visits) EXPECT_EQ(v.load(), 1) << count;
    }
}

}  // namespace
}  // namespace imaging
