#pragma once

// Painting steps shared by capture (which draws the layers' own content on the main thread) and the
// frame painter (which composites on worker threads).

#include "platform/imaging/image_ops.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <memory>
#include <optional>

namespace ui {

class Layer;
class RenderMemory;
struct RenderTree;

inline constexpr QPainter::RenderHints renderHints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

QImage transparentImage(QSize size);
// Device pixels per unit of a transform's space.
double deviceScaleOf(const QTransform& t);
// The whole pixels a rectangle covers under a transform, with a pixel of antialiasing around.
QRect alignedBounds(const QTransform& t, const QRectF& rect);
// The pixels a rectangle of device pixels covers wholly.
QRect wholePixelsIn(const QRectF& rect);

// Maps the sublayers' space of a layer into its bounds space, and a transform about its anchor.
Transform3D sublayerSpace(const Layer& presentation);
Transform3D aboutAnchor(const Layer& presentation, const Transform3D& t);

// Square corners: the shape is the bounds, which fill and clip faster as a rect than as a path.
bool isRectangular(const Layer& presentation);
// How far along each edge a rounded corner's curve may reach, in radii: a continuous corner's reaches about 1.53.
inline constexpr double cornerReach = 1.6;
// Fills or clips to the layer's shape, in its bounds coordinates.
void fillShape(QPainter& painter, const Layer& presentation, const QColor& color);
void clipToShape(QPainter& painter, const Layer& presentation);
// The same fill and clip for painting within `pixels` (device pixels under `device`): a rounded shape is cut to
// those rows, its straight sides alone between the corners and only the corners the rows reach near them, alike
// to the pixel there. The raster engine walks the whole outline for every fill and clip, which for a tall shape
// cut in many bands is most of their cost.
void fillShapeOver(QPainter& painter, const Layer& presentation, const QColor& color, const QTransform& device, const QRect& pixels);
void clipToShapeOver(QPainter& painter, const Layer& presentation, const QTransform& device, const QRect& pixels);
// Whether two layers have the same shape in their own bounds: bounds, corners and their curve.
bool sameShape(const Layer& a, const Layer& b);
// A rounded shape's cover of device pixels under an upright `device`, as an antialiasing fill of it covers them:
// a level a pixel (Format_Alpha8) from device pixel `at` on. Bands then fill and clip to it with no outline to
// walk, all alike. Shapes of the same size at the same place within a pixel (a list's cards, a scroll by whole
// pixels) share one, kept from frame to frame.
struct ShapeCover {
    std::shared_ptr<const QImage> levels;
    QPoint at;
    // Whether the shape covers every pixel of rect (device pixels) whole.
    bool holds(const QRect& rect) const;
};
// None for square corners, a turned or skewed device, or a shape too large to keep.
std::optional<ShapeCover> shapeCover(const Layer& presentation, const QTransform& device);
// Whether the layer's shape, through device, holds all of pixels (device pixels): a clip to it
// there changes nothing.
bool shapeHolds(const QTransform& device, const Layer& presentation, const QRect& pixels);
// The contents image through gravity, contentsRect and contentsCenter.
void paintContentsImage(QPainter& painter, const Layer& presentation);

// A shadow's blur and reach in device pixels under a layer's device transform.
struct ShadowGeometry {
    double sigma = 0;
    int pad = 0;
    QPointF offset;
};
ShadowGeometry shadowGeometry(const Layer& presentation, const QTransform& device);
// The shadow of a shape's alpha: padded by the blur's reach, coloured, blurred. split, where given,
// hands out the rows of its last, full-size step to other threads.
QImage shadowImage(const QImage& shape, const Layer& presentation, const ShadowGeometry& geometry,
                   const imaging::RowSplitter& split = {});
// The same for a path's shape under device, filled within box (device pixels); a wide one is filled reduced.
QImage pathShadowImage(const QPainterPath& path, const QTransform& device, const QRect& box, const Layer& presentation,
                       const ShadowGeometry& geometry, const imaging::RowSplitter& split = {});

// The layer's look in its own bounds (position, transform and opacity left out), at a scale; memory, when
// given, keeps its drawings from one capture to the next.
RenderTree captureLayerContent(const Layer& layer, double time, double scale, RenderMemory* memory = nullptr);
QImage paintLayerContent(const RenderTree& tree);

}  // namespace ui
