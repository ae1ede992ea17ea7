/*
 * Packs pictures that runs suit and pictures they do not, and checks that each comes back the same
 * and takes the expected share of memory. The helpers draw the inputs, and one table-driven test
 * sends them through PackedPicture; a second test covers null pictures.
 */
#include "platform/imaging/packed_picture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace imaging {
namespace {

// A screen of flat areas and text, at a phone's scale.
QImage flatScreen(QImage::Format format) {
    // The size is in pixels but the painter works in units of three, so the header bar covers the
    // top 180 rows and the blue area is cut off at the right edge.
    QImage screen(390, 844, format);
    screen.setDevicePixelRatio(3);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.fillRect(QRectF(0, 0, 390, 60), QColor(240, 240, 245));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(20, 100, 350, 40), QStringLiteral("Messages 9:41"));
    painter.fillRect(QRectF(20, 200, 200, 80), QColor(10, 132, 255, 200));
    return screen;
}

QImage noise(QImage::Format format) {
    QImage picture(64, 48, format);
    // A fixed seed gives the same noise on every run.
    std::mt19937 generator(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) row[x] = generator() | 0xff000000u;
    }
    return picture;
}

// A palette frame of a plain shape on clear, wider than a byte's longest run, with soft edges.
QImage paletteFrame() {
    QImage frame(700, 90, QImage::Format_Indexed8);
    frame.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 128)});
    frame.setDevicePixelRatio(3);
    frame.fill(0);
    // These rows take 6 runs, as the 500 pixels split into 255 and 245; the 40 clear rows take 3.
    // That makes 840 bytes of runs, 360 of row ends and 12 of palette, against 63000 bytes of
    // pixels.
    for (int y = 20; y < 70; ++y) {
        std::fill_n(frame.scanLine(y) + 100, 500, std::uint8_t(1));
        frame.scanLine(y)[99] = frame.scanLine(y)[600] = 2;
    }
    return frame;
}

QImage byteNoise() {
    QImage picture(64, 48, QImage::Format_Grayscale8);
    std::mt19937 generator(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.scanLine(y)[x] = std::uint8_t(generator());
    return picture;
}

// shrinks says whether the packed form must take less than a tenth of the picture's bytes; when
// false, it must not.
struct Case {
    const char* name;
    std::function<QImage()> make;
    bool shrinks;
};

TEST(PackedPicture, GivesBackTheSamePixelsFormatAndRatio) {
    const Case cases[] = {
        {"a flat premultiplied screen", [] { return flatScreen(QImage::Format_ARGB32_Premultiplied); }, true},
        {"a flat opaque screen", [] { return flatScreen(QImage::Format_RGB32); }, true},
        {"one pixel", [] { QImage one(1, 1, QImage::Format_ARGB32); one.fill(qRgba(1, 2, 3, 4)); return one; }, false},
        {"noise", [] { return noise(QImage::Format_RGB32); }, false},
        {"a picture of another depth", [] { return flatScreen(QImage::Format_RGB888); }, false},
        {"a palette frame", paletteFrame, true},
        {"a flat grey screen", [] { return flatScreen(QImage::Format_Grayscale8); }, true},
        {"byte noise", byteNoise, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = c.make();
        const PackedPicture packed(picture);
        ASSERT_FALSE(packed.isNull());
        const QImage back = packed.unpacked();
        EXPECT_EQ(back, picture);
        EXPECT_EQ(back.format(), picture.format());
        EXPECT_EQ(back.devicePixelRatio(), picture.devicePixelRatio());
        EXPECT_EQ(packed.byteCount() * 10 < picture.sizeInBytes(), c.shrinks) << packed.byteCount();
        // Holds for the cases kept plain too, where the two sizes are equal.
        EXPECT_LE(packed.byteCount(), picture.sizeInBytes());
    }
}

TEST(PackedPicture, ANullPictureStaysNull) {
    // Braces, because parentheses here would declare a function.
    const PackedPicture packed{QImage()};
    EXPECT_TRUE(packed.isNull());
    EXPECT_TRUE(packed.unpacked().isNull());
    EXPECT_TRUE(PackedPicture().unpacked().isNull());
}

}  // namespace
}  // namespace imaging
