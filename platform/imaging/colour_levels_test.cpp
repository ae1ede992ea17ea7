#include "platform/imaging/colour_levels.h"

#include "testsupport/test_images.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor ink(200, 30, 60);

// Levels of every kind, clear and whole among them, over a width no multiple of eight.
QImage someLevels(QSize size) {
    QImage levels(size, imaging::levelsFormat);
    imaging::setLevelsColour(levels, ink.rgba());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) levels.scanLine(y)[x] = static_cast<uchar>(x < 9 ? 0 : (x * 37 + y * 91) % 4 == 0 ? 255 : (x * 53 + y * 17) % 256);
    }
    return levels;
}

// Opaque and see-through ground, premultiplied.
QImage ground(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x + y) % 3 == 0 ? 255 : (x * 11 + y * 7) % 256;
            picture.setPixel(x, y, qPremultiply(qRgba(x * 5 % 256, y * 13 % 256, 90, alpha)));
        }
    }
    return picture;
}

// Laid over, the levels are the indexed picture the painter draws, to a level; outside the area, beyond the
// picture and under clear levels every pixel stays exactly as it was.
TEST(ColourLevelsTest, LevelsLieOverPixelsAsThePainterDrawsThem) {
    const QImage levels = someLevels({45, 13});
    const QImage before = ground({60, 30});
    const QPoint at(-4, 9);
    const QRect area(2, 3, 50, 17);
    QImage ours = before, theirs = before;
    ASSERT_TRUE(imaging::levelsOver(ours, area, levels, at));
    QPainter painter(&theirs);
    painter.setClipRect(area);
    painter.drawImage(at, levels);
    painter.end();
    EXPECT_LE(testsupport::largestChannelDifference(ours, theirs), 1);
    EXPECT_NE(ours, before);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QPoint inPicture = QPoint(x, y) - at;
            if (!area.contains(x, y) || !levels.rect().contains(inPicture) || levels.pixelIndex(inPicture) == 0) {
                EXPECT_EQ(ours.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
            }
        }
    }
}

// Only a picture whose table is one colour's levels is one, and it is laid over premultiplied pixels only:
// anything else is left for the painter, unchanged.
TEST(ColourLevelsTest, OnlyPicturesOfLevelsOverPremultipliedPixelsAreLaid) {
    const QImage levels = someLevels({20, 10});
    EXPECT_EQ(imaging::levelsColour(levels), ink.rgba());
    QImage recoloured = levels;
    imaging::setLevelsColour(recoloured, qRgba(10, 20, 30, 99));
    EXPECT_EQ(imaging::levelsColour(recoloured), qRgb(10, 20, 30));
    QImage broken = levels;
    broken.setColor(17, qRgba(200, 30, 61, 17));
    QImage grey = levels;
    for (int level = 0; level < 256; ++level) grey.setColor(level, qRgb(level, level, level));
    const QImage whole = levels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QImage* other : std::initializer_list<const QImage*>{&broken, &grey, &whole}) {
        EXPECT_EQ(imaging::levelsColour(*other), std::nullopt);
        QImage target = ground({20, 10});
        EXPECT_FALSE(imaging::levelsOver(target, target.rect(), *other, {}));
        EXPECT_EQ(target, ground({20, 10}));
    }
    QImage opaque = ground({20, 10}).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(imaging::levelsOver(opaque, opaque.rect(), levels, {}));
    EXPECT_EQ(opaque, ground({20, 10}).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
