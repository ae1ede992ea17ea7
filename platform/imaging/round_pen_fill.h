#pragma once

#include <QImage>
#include <QLineF>
#include <QRgb>

#include <span>
#include <utility>
#include <vector>

namespace imaging {

// Fills strokes of a round pen into a premultiplied picture: a stroke is straight segments, each swept by
// a disc as wide as the pen (so round at both ends), and its ink is their union, composited once. A pixel's
// share of ink follows from its centre's distance to the nearest segment: a thousand short overlapping
// strokes cost one pass over the pixels each touches, where outlining and filling them costs many times
// that. The rims come within a few levels of a painter's round-capped pen, whose round ends are polygons.
// One filler serves one thread.
class RoundPenFill {
public:
    // The picture filled into: ARGB32 premultiplied, its rows those of a device from row `top` down.
    RoundPenFill(QImage& pixels, int top);

    // Composites the stroke of `segments`, in the device's pixels, drawn `width` pixels wide in `color`
    // (not premultiplied) over the picture: SourceOver, no clip but the picture's edges. A segment of no
    // length draws nothing, as the painter's pen draws none; nor does one with a point that is not finite or
    // lies beyond the painter's reach (2^23 pixels), nor a pen that is not finite.
    void fill(std::span<const QLineF> segments, double width, QRgb color);

private:
    // Columns worked on at once, where the machine can.
    static constexpr int lanes = 8;

    // Adds to the box's pixels within `reach` of the segment, given in the device's pixels, their share of
    // its ink in a pen `radius` wide.
    void addSegment(QPointF from, QPointF to, double reach, float radius);
    // Turns the shares into levels of ink and composites them.
    void composite(QRgb premultiplied);

    QImage& pixels_;
    int top_;
    // Each pixel's share of ink in the box, summed over the segments as the painter sums its outlines'
    // (more than whole where they overlap), rows padded to whole lanes.
    std::vector<float> ink_;
    std::vector<std::pair<int, int>> spans_;  // each row's columns that a segment came near
    std::vector<quint8> levels_;              // a row of the box's levels of ink
    int boxLeft_ = 0, boxTop_ = 0, boxWidth_ = 0, boxHeight_ = 0, stride_ = 0;
};

}  // namespace imaging
