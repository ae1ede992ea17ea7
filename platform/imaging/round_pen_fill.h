#pragma once

#include <QImage>
#include <QLineF>

#include <span>
#include <utility>
#include <vector>

namespace imaging {

// Fills strokes of a round pen into a picture of levels of one colour's alpha: a stroke is straight
// segments, each swept by a disc as wide as the pen (so round at both ends), and its ink is their union,
// composited once. A pixel's
// share of ink follows from its centre's distance to the nearest segment: a thousand short overlapping
// strokes cost one pass over the pixels each touches, where outlining and filling them costs many times
// that. The rims come within a few levels of a painter's round-capped pen, whose round ends are polygons.
// One filler serves one thread.
class RoundPenFill {
public:
    // How rows of pixels are worked: eight columns at a time with fused multiply-adds where the processor
    // has them, or a column at a time as the compiler makes vectors of it, the way of other processors; the
    // two come within a few levels of each other.
    enum class Rows { widest, portable };

    // The picture filled into: a byte a pixel, the colour's alpha there (as in a picture of
    // `imaging::levelsFormat`), its rows those of a device from row `top` down.
    RoundPenFill(QImage& pixels, int top, Rows rows = Rows::widest);

    // Composites the stroke of `segments`, in the device's pixels, drawn `width` pixels wide in the colour
    // at `inkAlpha` out of 255, over the picture: SourceOver, no clip but the picture's edges. A segment of
    // no length draws nothing, as the painter's pen draws none; nor does one with a point that is not finite
    // or lies beyond the painter's reach (2^23 pixels), nor a pen that is not finite, nor any into a picture
    // of another depth than a byte.
    void fill(std::span<const QLineF> segments, double width, int inkAlpha);

private:
    // Adds to the box's pixels within `reach` of the segment, given in the device's pixels, their share of
    // its ink in a pen `radius` wide: row by row, each row's pixels by `addRow`.
    void addSegment(QPointF from, QPointF to, double reach, float radius);
    void addSegmentAvx2(QPointF from, QPointF to, double reach, float radius);
    template <class AddRow>
    void addSegmentRows(QPointF from, QPointF to, double reach, float radius, const AddRow& addRow);
    // Turns the shares into levels of ink and composites them.
    void composite(quint32 inkAlpha);

    QImage& pixels_;
    int top_;
    bool widest_;  // the processor has the widest rows, and they are wanted
    // Each pixel's share of ink in the box, summed over the segments as the painter sums its outlines'
    // (more than whole where they overlap), rows padded to whole lanes.
    std::vector<float> ink_;
    std::vector<std::pair<int, int>> spans_;  // each row's columns that a segment came near
    std::vector<QLineF> near_;                // the stroke's segments that come near the picture, cut to it
    int boxLeft_ = 0, boxTop_ = 0, boxWidth_ = 0, boxHeight_ = 0, stride_ = 0;
};

}  // namespace imaging
