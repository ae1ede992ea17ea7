#include "platform/imaging/round_pen_fill.h"

#include "platform/imaging/colour_levels.h"

#include "testsupport/test_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

QImage clearPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The segments between points, as a finger draws them: each its own piece.
std::vector<QLineF> segmentsThrough(std::initializer_list<QPointF> points) {
    std::vector<QLineF> segments;
    for (auto point = points.begin(); point + 1 < points.end(); ++point) segments.emplace_back(*point, *(point + 1));
    return segments;
}

// A picture of the colour's levels, clear.
QImage clearLevels(QSize size, QColor color) {
    QImage levels(size, imaging::levelsFormat);
    imaging::setLevelsColour(levels, color.rgba());
    levels.fill(0u);
    return levels;
}

using Rows = imaging::RoundPenFill::Rows;

QImage filled(const std::vector<QLineF>& segments, double width, QColor color, QSize size, Rows rows = Rows::widest) {
    QImage levels = clearLevels(size, color);
    imaging::RoundPenFill(levels, 0, rows).fill(segments, width, color.alpha());
    return levels;
}

QImage premultiplied(const QImage& levels) { return levels.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The painter's round-capped pen drawing the same segments.
QImage painted(const std::vector<QLineF>& segments, double width, QColor color, QSize size) {
    QImage picture = clearPicture(size.width(), size.height());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    for (const QLineF& segment : segments) {
        path.moveTo(segment.p1());
        path.lineTo(segment.p2());
    }
    painter.drawPath(path);
    return picture;
}

// The painter's pen is what a stroke must look like: the same colour inside, wherever the painter covers a
// pixel and its neighbours wholly, nothing where it leaves a pixel and its neighbours clear, and close on the
// rim, where segments overlap too (the painter's round ends are polygons, ours round, so a rim pixel may lie a
// fifth of a pixel off; most lie within a few levels).
TEST(RoundPenFillTest, AStrokeComesOutAsThePaintersPen) {
    const QColor ink(200, 30, 60), seeThrough(30, 90, 200, 120);
    const struct {
        const char* name;
        std::vector<QLineF> segments;
        double width;
        QColor color;
    } cases[] = {
        {"a segment along the rows", segmentsThrough({{30, 30}, {90, 30}}), 18, ink},
        {"a slanted segment at a part of a pixel", segmentsThrough({{24.4, 27.7}, {93.4, 66.7}}), 15, ink},
        {"a see-through stroke that bends back over itself", segmentsThrough({{20, 90}, {60, 20}, {70, 80}, {25, 50}}), 11, seeThrough},
        {"a segment a hair long, a dot", segmentsThrough({{60, 60}, {60.0001, 60}}), 24, ink},
        {"a thin segment", segmentsThrough({{15, 15}, {105, 16.5}}), 3.2, ink},
        {"short segments of a wavy stroke", segmentsThrough({{10, 50}, {13.5, 52}, {17, 55.5}, {20.5, 56}, {24, 54}, {27.5, 50.5}}), 12, ink},
        {"points far outside the picture", segmentsThrough({{-15000, 60}, {15000, 66}}), 30, seeThrough},
        {"a stroke off every edge", segmentsThrough({{-30, -30}, {150, 135}}), 36, ink},
    };
    for (const auto& c : cases) {
        for (const Rows rows : {Rows::widest, Rows::portable}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(rows == Rows::widest ? "widest rows" : "portable rows");
            const QSize size(120, 110);
            const QImage ours = premultiplied(filled(c.segments, c.width, c.color, size, rows));
            const QImage theirs = painted(c.segments, c.width, c.color, size);
            EXPECT_LE(testsupport::largestChannelDifference(ours, theirs), 64);
            EXPECT_LE(testsupport::meanDifferenceWhereDifferent(ours, theirs), 12);
            const QRgb whole = qPremultiply(c.color.rgba());
            const auto all = [&](int x, int y, const auto& is) {
                for (const QPoint& at : {QPoint(x, y), QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                    if (theirs.rect().contains(at) && !is(theirs.pixel(at))) return false;
                }
                return true;
            };
            int inside = 0, outside = 0, wrong = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    if (all(x, y, [&](QRgb pixel) { return pixel == whole; })) {
                        ++inside;
                        wrong += ours.pixel(x, y) != whole;
                    } else if (all(x, y, [](QRgb pixel) { return pixel == 0; })) {
                        ++outside;
                        wrong += ours.pixel(x, y) != 0;
                    }
                }
            }
            EXPECT_GT(inside, 0);
            EXPECT_GT(outside, 0);
            EXPECT_EQ(wrong, 0);
        }
    }
}

// A band of rows filled on its own, its rows those of the whole from its top, comes out as the same rows
// of the whole: see-through ink where a stroke crosses a band's edge is composited once.
TEST(RoundPenFillTest, AStrokeCrossingABandEdgeIsFilledOnce) {
    const std::vector<QLineF> stroke = segmentsThrough({{30.3, 15.6}, {75.3, 90.6}, {120.3, 36.6}});
    const QColor color(30, 90, 200, 160);
    for (const Rows rows : {Rows::widest, Rows::portable}) {
        const QImage whole = filled(stroke, 21, color, {140, 120}, rows);
        QImage banded = clearLevels({140, 120}, color);
        for (const auto& [top, height] : {std::pair{0, 37}, std::pair{37, 27}, std::pair{64, 56}}) {
            QImage band(banded.bits() + top * banded.bytesPerLine(), 140, height, banded.bytesPerLine(), banded.format());
            imaging::RoundPenFill(band, top, rows).fill(stroke, 21, color.alpha());
        }
        EXPECT_TRUE(banded == whole);
        EXPECT_NE(whole.pixel(43, 37), 0u) << "ink across the band's edge";
    }
}

// The widest rows, where the processor has them, and the portable ones fill the same strokes within a few
// levels: a page of short strokes over each other in opaque and see-through ink, in thin and wide pens, up
// to the picture's right edge.
TEST(RoundPenFillTest, WidestAndPortableRowsFillAlike) {
    const QColor ink(200, 30, 60);
    QImage widest = clearLevels({203, 150}, ink), portable = clearLevels({203, 150}, ink);
    imaging::RoundPenFill wide(widest, 0, Rows::widest), plain(portable, 0, Rows::portable);
    for (int stroke = 0; stroke < 60; ++stroke) {
        std::vector<QLineF> segments;
        QPointF last(stroke % 10 * 21.3, stroke / 10 * 24.7);
        for (int line = 1; line <= 8; ++line) {
            const QPointF next = last + QPointF(4.1, 9 * std::sin(line + stroke));
            segments.emplace_back(last, next);
            last = next;
        }
        const double width = 2.5 + stroke % 4 * 5.5;
        const int alpha = stroke % 3 == 0 ? 140 : 255;
        wide.fill(segments, width, alpha);
        plain.fill(segments, width, alpha);
    }
    EXPECT_LE(testsupport::largestChannelDifference(premultiplied(widest), premultiplied(portable)), 4);
    EXPECT_NE(widest, clearLevels({203, 150}, ink));
}

// A pen wider than the picture covers all of it; a segment that cannot be placed, of no length (the
// painter draws none), or a pen that is clear or not finite covers none, and leaves the stroke's other
// segments drawn; so does a picture of whole pixels, whose depth is not the levels'.
TEST(RoundPenFillTest, HugeAndDegenerateStrokesFillAllOrNothing) {
    QImage red = clearLevels({60, 40}, Qt::red);
    red.fill(255u);
    EXPECT_EQ(filled(segmentsThrough({{30, 20}, {31, 20}}), 3e7, Qt::red, {60, 40}), red);

    const QImage clear = clearLevels({60, 40}, Qt::red);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::vector<QLineF> lost = {{{10, 10}, {nan, 20}}, {{inf, 10}, {20, 30}}, {{1e30, 5}, {20, 5}}, {{15, 15}, {15, 15}}};
    EXPECT_EQ(filled(lost, 6, Qt::red, {60, 40}), clear);
    const std::vector<QLineF> drawn = segmentsThrough({{10, 30}, {50, 30}});
    EXPECT_EQ(filled(drawn, 6, QColor(255, 0, 0, 0), {60, 40}), clear);
    EXPECT_EQ(filled(drawn, inf, Qt::red, {60, 40}), clear);
    EXPECT_EQ(filled(drawn, nan, Qt::red, {60, 40}), clear);
    QImage whole = clearPicture(60, 40);
    imaging::RoundPenFill(whole, 0).fill(drawn, 6, 255);
    EXPECT_EQ(whole, clearPicture(60, 40));
    std::vector<QLineF> withLost = drawn;
    withLost.insert(withLost.end(), lost.begin(), lost.end());
    EXPECT_EQ(filled(withLost, 6, Qt::red, {60, 40}), filled(drawn, 6, Qt::red, {60, 40}));
}

}  // namespace
