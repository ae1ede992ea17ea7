#include "platform/ui/rendering/scroll_shift.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

// Every pixel of its own: a row or column taken from the wrong place shows.
QImage numberedPixels(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x % 256, y % 256, (y / 256) * 16 + x / 256, 255));
    return image;
}

TEST(ApplyScrollShiftTest, ChunksOfRowsOnWorkersMoveThePixelsOneThreadMoves) {
    struct Case {
        const char* name;
        QRect area;
        QPoint offset;
    };
    const Case cases[] = {
        {"down by a few rows", QRect(10, 50, 280, 600), QPoint(0, 15)},
        {"up by a few rows", QRect(10, 50, 280, 600), QPoint(0, -11)},
        {"down by a single row", QRect(10, 50, 280, 600), QPoint(0, 1)},
        {"down by more rows than a chunk holds", QRect(10, 320, 280, 330), QPoint(0, 300)},
        {"up by more rows than a chunk holds", QRect(10, 20, 280, 330), QPoint(0, -300)},
        {"sideways", QRect(20, 50, 270, 600), QPoint(-7, 0)},
    };
    // Chunks run one after another, first to last or last to first: a chunk then always finds its
    // neighbour's rows already moved, as a worker running ahead would leave them.
    const auto inOrder = [](bool backwards) -> ParallelRun {
        return [backwards](int count, const std::function<void(int)>& body) {
            EXPECT_GT(count, 1);
            for (int i = 0; i < count; ++i) body(backwards ? count - 1 - i : i);
        };
    };
    // Rows painted again anyway are left alone, also where they are a chunk's neighbour's sources.
    const QRegion painted = QRegion(0, 0, 300, 30) | QRegion(0, 300, 300, 9) | QRegion(0, 690, 300, 10);
    for (const Case& c : cases) {
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (backwards ? ", last chunk first" : ", first chunk first"));
            const ScrollShift shift{c.area, c.area, c.offset};
            QImage oneThread = numberedPixels(300, 700);
            applyScrollShift(oneThread, shift, painted);
            QImage inChunks = numberedPixels(300, 700);
            applyScrollShift(inChunks, shift, painted, inOrder(backwards));
            EXPECT_EQ(inChunks, oneThread);
            // What one thread moves is the pixels from where they were, but for the rows left alone.
            const QImage before = numberedPixels(300, 700);
            const int y = c.area.top() + c.area.height() / 2;
            if (!painted.intersects(QRect(0, y, 300, 1))) {
                EXPECT_EQ(oneThread.pixel(c.area.left(), y), before.pixel(c.area.left() - c.offset.x(), y - c.offset.y()));
            }
            EXPECT_EQ(oneThread.pixel(c.area.left(), 305), before.pixel(c.area.left(), 305));
        }
    }
}

}  // namespace
}  // namespace ui
