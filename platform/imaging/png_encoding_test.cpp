#include "platform/imaging/png_encoding.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace imaging {
namespace {

// Gradients, text-like edges and a translucent corner when asked: rows that differ from the row above.
QImage sample(QImage::Format format, bool translucent) {
    QImage image(37, 23, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    if (translucent) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(2, 3, 9, 5), QColor(250, 120, 30, 77));
        painter.fillRect(QRect(20, 10, 4, 4), Qt::transparent);
    }
    return image.convertToFormat(format);
}

struct RoundTrip {
    QImage::Format format;
    bool translucent;
    int level;
};

class PngEncodingTest : public ::testing::TestWithParam<RoundTrip> {};

// The file reads back to the pixels given, unpremultiplied, and only a picture with transparency keeps alpha.
TEST_P(PngEncodingTest, ReadsBackToTheSamePixels) {
    const auto [format, translucent, level] = GetParam();
    const QImage image = sample(format, translucent);
    const QByteArray file = encodePng(image, level);
    QImage back;
    ASSERT_TRUE(back.loadFromData(file, "PNG"));
    EXPECT_EQ(back.hasAlphaChannel(), translucent);
    ASSERT_EQ(back.size(), image.size());
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
    const QImage actual = back.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Formats, PngEncodingTest,
                         ::testing::Values(RoundTrip{QImage::Format_ARGB32_Premultiplied, false, 1},
                                           RoundTrip{QImage::Format_ARGB32_Premultiplied, true, 1},
                                           RoundTrip{QImage::Format_ARGB32, true, 9},
                                           RoundTrip{QImage::Format_RGB32, false, 6},
                                           RoundTrip{QImage::Format_RGB888, false, 1},
                                           RoundTrip{QImage::Format_Grayscale8, false, 1}));

// Noise deflates to about its own size, many times the output the encoder starts with: the file still holds
// every pixel.
TEST(PngEncodingTest, AnIncompressiblePictureReadsBackWhole) {
    QImage image(512, 384, QImage::Format_RGB32);
    std::mt19937 generator(11);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, generator() | 0xff000000u);
    const QByteArray file = encodePng(image, 1);
    EXPECT_GT(file.size(), image.width() * image.height() * 3 / 2);
    QImage back;
    ASSERT_TRUE(back.loadFromData(file, "PNG"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

TEST(PngEncodingTest, NullPictureGivesNoFile) { EXPECT_TRUE(encodePng(QImage(), 1).isEmpty()); }

// A flat screen is mostly repeats: the file is a small fraction of the raw pixels.
TEST(PngEncodingTest, FlatScreenCompressesWell) {
    QImage image(300, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter(&image).fillRect(QRect(20, 40, 260, 100), QColor(40, 140, 240));
    EXPECT_LT(encodePng(image, 1).size(), image.sizeInBytes() / 50);
}

}  // namespace
}  // namespace imaging
