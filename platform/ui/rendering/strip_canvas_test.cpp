#include "platform/ui/rendering/strip_canvas.h"

#include <QSet>

#include <vector>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(StripCanvasTest, CanvasesHeldAtOnceAreApartAndEachOfItsSize) {
    // A group painted within a strip of another holds a second canvas while the first is painted on:
    // more at once than the thread keeps, of one size and of others.
    const std::vector<QSize> sizes{{40, 16}, {40, 16}, {40, 16}, {12, 3}, {40, 16}, {40, 16}, {7, 16}};
    std::vector<std::unique_ptr<StripCanvas>> held;
    QSet<const uchar*> pixels;
    for (const QSize& size : sizes) {
        held.push_back(std::make_unique<StripCanvas>(size));
        QImage& image = held.back()->image();
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        pixels.insert(image.constBits());
    }
    EXPECT_EQ(pixels.size(), qsizetype(sizes.size()));
    // Each holds what was painted on it while the others were painted too.
    for (std::size_t i = 0; i < held.size(); ++i) held[i]->image().fill(QColor(int(i) * 30, 0, 0));
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i]->image().pixelColor(0, 0), QColor(int(i) * 30, 0, 0)) << i;
}

TEST(StripCanvasTest, ACanvasLetGoIsTakenAgainForItsSize) {
    const uchar* first = nullptr;
    {
        StripCanvas canvas(QSize(30, 16));
        first = canvas.image().constBits();
    }
    StripCanvas again(QSize(30, 16));
    EXPECT_EQ(again.image().constBits(), first);
    StripCanvas other(QSize(30, 16));
    EXPECT_NE(other.image().constBits(), first);
}

TEST(StripCanvasTest, RowsAreCopiedIntoTheirPlaceInAWiderPicture) {
    StripCanvas canvas(QSize(3, 2));
    canvas.image().fill(QColor(10, 20, 30));
    canvas.image().setPixelColor(2, 1, QColor(1, 2, 3));
    QImage target(5, 4, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    canvas.copyRowsTo(target.bits() + target.bytesPerLine() + 4, target.bytesPerLine());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool inside = y >= 1 && y <= 2 && x >= 1 && x <= 3;
            const QColor want = !inside ? QColor(Qt::white) : x == 3 && y == 2 ? QColor(1, 2, 3) : QColor(10, 20, 30);
            EXPECT_EQ(target.pixelColor(x, y), want) << x << "," << y;
        }
}

}  // namespace
}  // namespace ui
