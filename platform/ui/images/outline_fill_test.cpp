#include "platform/ui/images/outline_fill.h"

#include "testsupport/test_images.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QImage clearPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The segments between points, drawn as a finger draws them, each its own piece, in a round-capped pen.
QPainterPath strokeOutline(std::initializer_list<QPointF> points, double width) {
    QPainterPath path;
    for (auto point = points.begin(); point + 1 < points.end(); ++point) {
        path.moveTo(*point);
        path.lineTo(*(point + 1));
    }
    return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap)).createStroke(path);
}

QImage filled(const QPainterPath& outline, const QTransform& transform, QColor color, QSize size) {
    QImage picture = clearPicture(size.width(), size.height());
    ui::OutlineFill(picture, 0).fill(outline, transform, color.rgba());
    return picture;
}

QImage painted(const QPainterPath& outline, const QTransform& transform, QColor color, QSize size) {
    QImage picture = clearPicture(size.width(), size.height());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.fillPath(outline, color);
    return picture;
}

// The painter's own fill of the same outline is what a filled outline must look like: the same colour
// inside, wherever the painter covers a pixel and its neighbours wholly, and within a few levels on the rim.
TEST(OutlineFillTest, AnOutlineComesOutAsThePainterFillsIt) {
    const QColor ink(200, 30, 60), seeThrough(30, 90, 200, 120);
    const struct {
        const char* name;
        QPainterPath outline;
        QTransform transform;
        QColor color;
    } cases[] = {
        {"a segment across its rim, upright", strokeOutline({{10, 10}, {30, 10}}, 6), QTransform::fromScale(3, 3), ink},
        {"a slanted segment at a part of a pixel", strokeOutline({{8, 9}, {31, 22}}, 5), QTransform::fromScale(3, 3) * QTransform::fromTranslate(0.4, 0.7), ink},
        {"a see-through segment", strokeOutline({{12, 30}, {14, 8}}, 9), QTransform::fromScale(2, 2), seeThrough},
        {"a segment a hair long, a dot", strokeOutline({{20, 20}, {20.0001, 20}}, 8), QTransform::fromScale(3, 3), ink},
        {"a thin segment", strokeOutline({{5, 5}, {35, 5.5}}, 1.5), QTransform::fromScale(3, 3), ink},
        {"points far outside the picture", strokeOutline({{-5000, 20}, {5000, 22}}, 10), QTransform::fromScale(3, 3), seeThrough},
        {"a stroke off every edge", strokeOutline({{-10, -10}, {50, 45}}, 12), QTransform::fromScale(3, 3), ink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size(120, 110);
        const QImage ours = filled(c.outline, c.transform, c.color, size), theirs = painted(c.outline, c.transform, c.color, size);
        EXPECT_LE(testsupport::largestChannelDifference(ours, theirs), 4);
        const QRgb whole = qPremultiply(c.color.rgba());
        const auto inside = [&](int x, int y) {
            for (const QPoint& at : {QPoint(x, y), QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                if (!theirs.rect().contains(at) || theirs.pixel(at) != whole) return false;
            }
            return true;
        };
        int insidePixels = 0, wrong = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (!inside(x, y)) continue;
                ++insidePixels;
                if (ours.pixel(x, y) != whole) ++wrong;
            }
        }
        EXPECT_GT(insidePixels, 0);
        EXPECT_EQ(wrong, 0);
    }
}

// A band of rows filled on its own, moved up by its top, comes out as the same rows of the whole: the
// see-through ink where a stroke crosses the band's edge is composited once.
TEST(OutlineFillTest, AStrokeCrossingABandEdgeIsFilledOnce) {
    const QPainterPath outline = strokeOutline({{10, 5}, {25, 30}, {40, 12}}, 7);
    const QTransform transform = QTransform::fromScale(3, 3) * QTransform::fromTranslate(0.3, 0.6);
    const QColor color(30, 90, 200, 160);
    const QImage whole = filled(outline, transform, color, {140, 120});
    QImage banded = clearPicture(140, 120);
    for (const int top : {0, 37, 64}) {
        QImage band(banded.bits() + top * banded.bytesPerLine(), 140, (top == 0 ? 37 : top == 37 ? 27 : 56), banded.bytesPerLine(), banded.format());
        ui::OutlineFill(band, top).fill(outline, transform, color.rgba());
    }
    EXPECT_TRUE(banded == whole);
    EXPECT_NE(whole.pixel(43, 37), 0u) << "ink across the band's edge";
}

// Ink wholly around the picture covers all of it; ink that cannot be placed, or a segment of no length
// (the painter draws none), covers none.
TEST(OutlineFillTest, HugeAndDegenerateOutlinesFillAllOrNothing) {
    QPainterPath around;
    around.addEllipse(QPointF(50, 50), 1e7, 1e7);
    const QImage covered = filled(around, QTransform::fromScale(3, 3), Qt::red, {60, 40});
    EXPECT_EQ(covered, [] {
        QImage red(60, 40, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        return red;
    }());

    QPainterPath lost;
    lost.moveTo(10, 10);
    lost.lineTo(std::numeric_limits<double>::quiet_NaN(), 20);
    lost.lineTo(20, 30);
    EXPECT_EQ(filled(lost, QTransform::fromScale(3, 3), Qt::red, {60, 40}), clearPicture(60, 40));
    EXPECT_EQ(filled(strokeOutline({{10, 10}, {30, 10}}, 6), QTransform::fromScale(3, 3), Qt::transparent, {60, 40}), clearPicture(60, 40));
    EXPECT_EQ(filled(strokeOutline({{10, 10}, {10, 10}}, 6), QTransform::fromScale(3, 3), Qt::red, {60, 40}), clearPicture(60, 40));
}

}  // namespace
