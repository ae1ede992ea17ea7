#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRgb>
#include <QTransform>

#include <vector>

namespace ui {

// Fills outlines (closed shapes, wound as a painter's winding fill) in one colour into a premultiplied
// picture, each outline composited once with the share of every pixel it covers. The shape's curves are
// flattened to the same tolerance as the raster painter's, so an outline comes out as a painter fills it,
// within a level or two on its rim, at a fraction of the cost: a picture of many small overlapping
// outlines, such as a thousand written strokes, is what this is for. One filler serves one thread.
class OutlineFill {
public:
    // The picture filled into: ARGB32 premultiplied, its rows those of a device from row `top` down.
    OutlineFill(QImage& pixels, int top);

    // Composites `outline`, placed by `transform` (an upright scale and a move), in `color` (not
    // premultiplied) over the picture: SourceOver, no clip but the picture's edges. An outline whose
    // points are not finite fills nothing.
    void fill(const QPainterPath& outline, const QTransform& transform, QRgb color);

private:
    struct Edge {
        double x0, y0, x1, y1;
    };
    // The outline's edges in the picture's pixels, each subpath closed.
    void flatten(const QPainterPath& outline, const QTransform& transform);
    // Adds an edge's signed area to the cells of the rows it crosses within the picture.
    void accumulate(const Edge& edge);
    void accumulateInColumns(double x0, double y0, double x1, double y1);
    // The cells of a row of the picture within the box.
    float* cellsOfRow(int row);
    // Turns the cells' areas into coverage row by row and composites it.
    void composite(QRgb premultiplied);

    QImage& pixels_;
    int top_;
    std::vector<Edge> edges_;
    std::vector<float> cells_;  // the areas of the box being filled, one cell a pixel and one past the right edge
    int boxLeft_ = 0, boxTop_ = 0, boxWidth_ = 0, boxHeight_ = 0;
};

}  // namespace ui
