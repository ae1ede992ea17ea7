#include "platform/ui/rendering/render_paint.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/imaging/image_ops.h"
#include "platform/ui/layers/layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace ui {

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

double deviceScaleOf(const QTransform& t) { return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21())); }

QRect alignedBounds(const QTransform& t, const QRectF& rect) { return t.mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1); }

QRect wholePixelsIn(const QRectF& rect) {
    return QRect(QPoint(int(std::ceil(rect.left())), int(std::ceil(rect.top()))),
                 QPoint(int(std::floor(rect.right())) - 1, int(std::floor(rect.bottom())) - 1));
}

Transform3D aboutAnchor(const Layer& presentation, const Transform3D& t) {
    Rect b = presentation.bounds();
    Point a = presentation.anchorPoint();
    double ox = b.x() + a.x * b.width(), oy = b.y() + a.y * b.height();
    return Transform3D::translation(-ox, -oy).concatenating(t).concatenating(Transform3D::translation(ox, oy));
}

Transform3D sublayerSpace(const Layer& presentation) {
    if (presentation.sublayerTransform().isIdentity()) return {};
    return aboutAnchor(presentation, presentation.sublayerTransform());
}

bool isRectangular(const Layer& presentation) {
    return !(presentation.cornerRadius() > 0) || (presentation.maskedCorners() & AllCorners) == 0;
}

namespace {

Rect gravityRect(ContentsGravity gravity, const Rect& b, Size natural) {
    auto placed = [&](double fx, double fy, Size s) {
        return Rect(b.x() + (b.width() - s.width) * fx, b.y() + (b.height() - s.height) * fy, s.width, s.height);
    };
    switch (gravity) {
    case ContentsGravity::Resize: return b;
    case ContentsGravity::ResizeAspect:
    case ContentsGravity::ResizeAspectFill: {
        if (natural.isEmpty()) return b;
        double sx = b.width() / natural.width, sy = b.height() / natural.height;
        double s = gravity == ContentsGravity::ResizeAspect ? std::min(sx, sy) : std::max(sx, sy);
        return placed(0.5, 0.5, natural * s);
    }
    case ContentsGravity::Center: return placed(0.5, 0.5, natural);
    case ContentsGravity::Top: return placed(0.5, 0, natural);
    case ContentsGravity::Bottom: return placed(0.5, 1, natural);
    case ContentsGravity::Left: return placed(0, 0.5, natural);
    case ContentsGravity::Right: return placed(1, 0.5, natural);
    case ContentsGravity::TopLeft: return placed(0, 0, natural);
    case ContentsGravity::TopRight: return placed(1, 0, natural);
    case ContentsGravity::BottomLeft: return placed(0, 1, natural);
    case ContentsGravity::BottomRight: return placed(1, 1, natural);
    }
    return b;
}

// Draws source into target keeping the edges outside the stretchable centre at their own size.
void drawStretched(QPainter& painter, const QImage& image, const QRectF& source, const QRectF& target,
                   const Rect& centre, double contentsScale) {
    double left = centre.x() * source.width(), right = (1 - centre.maxX()) * source.width();
    double top = centre.y() * source.height(), bottom = (1 - centre.maxY()) * source.height();
    double sx = 1 / contentsScale, sy = 1 / contentsScale;
    // Edges that would overlap shrink together.
    if ((left + right) * sx > target.width() && left + right > 0) sx = target.width() / (left + right);
    if ((top + bottom) * sy > target.height() && top + bottom > 0) sy = target.height() / (top + bottom);
    const double srcX[4] = {source.left(), source.left() + left, source.right() - right, source.right()};
    const double srcY[4] = {source.top(), source.top() + top, source.bottom() - bottom, source.bottom()};
    const double dstX[4] = {target.left(), target.left() + left * sx, target.right() - right * sx, target.right()};
    const double dstY[4] = {target.top(), target.top() + top * sy, target.bottom() - bottom * sy, target.bottom()};
    // A centre of no width or height stretches the pixel line where the edges meet, as the phone does.
    const auto middle = [](const double* edges, double lowest, double highest) {
        if (edges[2] - edges[1] > 0 || highest - lowest < 1) return std::pair(edges[1], edges[2]);
        const double start = std::clamp(edges[1] - 0.5, lowest, highest - 1);
        return std::pair(start, start + 1);
    };
    const auto [middleX0, middleX1] = middle(srcX, source.left(), source.right());
    const auto [middleY0, middleY1] = middle(srcY, source.top(), source.bottom());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            QRectF s(QPointF(col == 1 ? middleX0 : srcX[col], row == 1 ? middleY0 : srcY[row]),
                     QPointF(col == 1 ? middleX1 : srcX[col + 1], row == 1 ? middleY1 : srcY[row + 1]));
            QRectF d(QPointF(dstX[col], dstY[row]), QPointF(dstX[col + 1], dstY[row + 1]));
            if (s.width() > 0 && s.height() > 0 && d.width() > 0 && d.height() > 0) painter.drawImage(d, image, s);
        }
}

}  // namespace

namespace {

// What a layer's shape is made of.
struct ShapeKey {
    Rect bounds;
    double radius = 0;
    CornerCurve curve = CornerCurve::Circular;
    unsigned corners = 0;

    static ShapeKey of(const Layer& presentation) {
        return {presentation.bounds(), presentation.cornerRadius(), presentation.cornerCurve(), presentation.maskedCorners()};
    }
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

// A group painted in strips fills and clips to the same few shapes in every strip: each thread keeps the
// paths it made last, which also keep the form the painter converts them to. Kept per thread, as the
// painter fills in that form unguarded.
const QPainterPath& shapePath(const Layer& presentation) {
    struct Shape {
        ShapeKey key;
        QPainterPath path;
    };
    constexpr std::size_t keptShapes = 4;
    thread_local std::array<Shape, keptShapes> kept;
    thread_local std::size_t next = 0;
    const ShapeKey key = ShapeKey::of(presentation);
    for (const Shape& shape : kept)
        if (!shape.path.isEmpty() && shape.key == key) return shape.path;
    Shape& slot = kept[next];
    next = (next + 1) % keptShapes;
    slot = Shape{key, layerShapePath(presentation)};
    return slot.path;
}

}  // namespace

void fillShape(QPainter& painter, const Layer& presentation, const QColor& color) {
    if (isRectangular(presentation)) painter.fillRect(presentation.bounds().standardized().toQt(), color);
    else painter.fillPath(shapePath(presentation), color);
}

void clipToShape(QPainter& painter, const Layer& presentation) {
    if (isRectangular(presentation)) painter.setClipRect(presentation.bounds().standardized().toQt(), Qt::IntersectClip);
    else painter.setClipPath(shapePath(presentation), Qt::IntersectClip);
}

namespace {

// The layer's shape as far as the rows of pixels (device pixels under device) see it, running a pixel past
// them either way: the corners those rows reach, met by its straight sides, or the sides alone between the
// corners. Within the rows it fills and clips alike to the pixel, as the same corners are the same curves
// and only the sides cross the rows elsewhere. The raster engine walks a path's whole outline for every
// fill and clip, which for a tall shape cut in many bands is most of their cost. None where the whole
// shape is as cheap or its corners would change.
std::optional<QPainterPath> shapeOverRows(const Layer& presentation, const QTransform& device, const QRect& pixels) {
    if (isRectangular(presentation) || device.type() > QTransform::TxScale) return std::nullopt;
    const Rect bounds = presentation.bounds().standardized();
    const QRectF rows = device.inverted().mapRect(QRectF(device.mapRect(bounds.toQt()).left(), pixels.top() - 1, 1, pixels.height() + 2));
    const double radius = presentation.cornerRadius();
    const double reach = cornerReach * radius;
    const bool topCorners = rows.top() < bounds.minY() + reach, bottomCorners = rows.bottom() > bounds.maxY() - reach;
    // Square, drawn as lines: a path made as a rectangle is filled and clipped to by whole pixels.
    const auto square = [](double left, double top, double right, double bottom) {
        QPainterPath sides;
        sides.moveTo(left, top);
        sides.lineTo(left, bottom);
        sides.lineTo(right, bottom);
        sides.lineTo(right, top);
        sides.closeSubpath();
        return sides;
    };
    if (!topCorners && !bottomCorners) return square(bounds.minX(), rows.top(), bounds.maxX(), rows.bottom());
    if (topCorners == bottomCorners) return std::nullopt;
    // Tall enough, as the shape is wide enough, that the corners' radius and curve stay as they are.
    const double shortest = 2 * reach;
    const double height = std::max(topCorners ? rows.bottom() - bounds.minY() : bounds.maxY() - rows.top(), shortest);
    if (bounds.width() < shortest || height >= bounds.height()) return std::nullopt;
    const Rect cut = topCorners ? Rect(bounds.minX(), bounds.minY(), bounds.width(), height)
                                : Rect(bounds.minX(), bounds.maxY() - height, bounds.width(), height);
    // The kept corners must stand where the whole shape has them, to the last bit.
    if (cut.minX() != bounds.minX() || cut.maxX() != bounds.maxX() || (topCorners ? cut.minY() != bounds.minY() : cut.maxY() != bounds.maxY()))
        return std::nullopt;
    const unsigned kept = presentation.maskedCorners() & (topCorners ? MinXMinYCorner | MaxXMinYCorner : MinXMaxYCorner | MaxXMaxYCorner);
    if (kept == 0) return square(cut.minX(), cut.minY(), cut.maxX(), cut.maxY());
    return roundedRectPath(cut, radius, presentation.cornerCurve(), kept);
}

}  // namespace

void fillShapeOver(QPainter& painter, const Layer& presentation, const QColor& color, const QTransform& device, const QRect& pixels) {
    if (const auto part = shapeOverRows(presentation, device, pixels)) painter.fillPath(*part, color);
    else fillShape(painter, presentation, color);
}

void clipToShapeOver(QPainter& painter, const Layer& presentation, const QTransform& device, const QRect& pixels) {
    if (const auto part = shapeOverRows(presentation, device, pixels)) painter.setClipPath(*part, Qt::IntersectClip);
    else clipToShape(painter, presentation);
}

bool sameShape(const Layer& a, const Layer& b) { return ShapeKey::of(a) == ShapeKey::of(b); }

namespace {

// Shapes whose covers are kept, up to what size each and all together, in pixels of a byte.
constexpr std::size_t keptCovers = 24;
constexpr qint64 largestCoverPixels = qint64(4) << 20;
constexpr qint64 keptCoverPixels = qint64(16) << 20;

// Where a shape's pixels come out alike, along one axis of area: past the corners' reach and a margin, its straight
// sides alone cross them. Pixels [begin, end) match pixel begin - 1; none when begin >= end.
struct AlikeSpan {
    int begin = 0, end = 0;
};
AlikeSpan alikeBetween(double from, double to, double reach, int size) {
    const int begin = int(std::ceil(from + reach)) + 3;
    return {begin, std::min(int(std::floor(to - reach)) - 2, size)};
}

// The shape's alpha over area (device pixels under within). Filled onto whole pixels, which the raster engine
// blends fastest. Between the corners a row or a column meets only straight sides, so all such rows come out
// alike, and all such columns: only the corners are filled, the fill clipped to them, and the rest copied.
std::shared_ptr<const QImage> coverLevels(const Layer& presentation, const QTransform& within, const QRect& area) {
    QImage shape(area.size(), QImage::Format_ARGB32_Premultiplied);
    auto levels = std::make_shared<QImage>(area.size(), QImage::Format_Alpha8);
    if (shape.isNull() || levels->isNull()) return nullptr;
    const QRectF placed = within.mapRect(presentation.bounds().standardized().toQt()).translated(-area.topLeft());
    const double radius = cornerReach * presentation.cornerRadius();
    const AlikeSpan rows = alikeBetween(placed.top(), placed.bottom(), radius * std::abs(within.m22()), area.height());
    const AlikeSpan columns = alikeBetween(placed.left(), placed.right(), radius * std::abs(within.m11()), area.width());
    QRegion filled(QRect(QPoint(0, 0), area.size()));
    if (rows.end > rows.begin) filled -= QRect(0, rows.begin, area.width(), rows.end - rows.begin);
    if (columns.end > columns.begin) filled -= QRect(columns.begin, 0, columns.end - columns.begin, area.height());
    for (const QRect& part : filled)
        for (int y = part.top(); y <= part.bottom(); ++y) std::memset(shape.scanLine(y) + 4 * part.left(), 0, std::size_t(part.width()) * 4);
    {
        QPainter painter(&shape);
        painter.setRenderHints(renderHints);
        painter.setClipRegion(filled);
        painter.setTransform(within * QTransform::fromTranslate(-area.x(), -area.y()));
        fillShape(painter, presentation, Qt::black);
    }
    for (const QRect& part : filled)
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
            uchar* to = levels->scanLine(y);
            for (int x = part.left(); x <= part.right(); ++x) to[x] = uchar(qAlpha(from[x]));
        }
    const auto outside = [](const AlikeSpan& span, int at) { return span.end <= span.begin || at < span.begin || at >= span.end; };
    if (columns.end > columns.begin)
        for (int y = 0; y < area.height(); ++y)
            if (outside(rows, y)) {
                uchar* line = levels->scanLine(y);
                std::memset(line + columns.begin, line[columns.begin - 1], std::size_t(columns.end - columns.begin));
            }
    for (int y = rows.begin; y < rows.end; ++y) std::memcpy(levels->scanLine(y), levels->constScanLine(rows.begin - 1), std::size_t(area.width()));
    return levels;
}

}  // namespace

std::optional<ShapeCover> shapeCover(const Layer& presentation, const QTransform& device) {
    if (isRectangular(presentation) || device.type() > QTransform::TxScale || !std::isfinite(device.dx()) || !std::isfinite(device.dy()))
        return std::nullopt;
    const QPoint whole(int(std::floor(device.dx())), int(std::floor(device.dy())));
    const QTransform within(device.m11(), 0, 0, device.m22(), device.dx() - whole.x(), device.dy() - whole.y());
    const Rect bounds = presentation.bounds();
    const QRect area = alignedBounds(within, bounds.standardized().toQt());
    if (area.isEmpty() || qint64(area.width()) * area.height() > largestCoverPixels) return std::nullopt;
    struct Kept {
        ShapeKey key;
        QTransform within;
        qint64 pixels = 0;
        std::once_flag made;
        std::shared_ptr<const QImage> levels;
    };
    // Shared by the bands of every thread: a cover is made once, by the first band to need it, while the
    // others that need it wait.
    static std::mutex guard;
    static std::vector<std::shared_ptr<Kept>> kept;
    const ShapeKey key = ShapeKey::of(presentation);
    std::shared_ptr<Kept> entry;
    {
        const std::lock_guard lock(guard);
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const std::shared_ptr<Kept>& k) {
            return k->key == key && k->within.m11() == within.m11() && k->within.m22() == within.m22() && k->within.dx() == within.dx() &&
                   k->within.dy() == within.dy();
        });
        if (found != kept.end()) {
            std::rotate(kept.begin(), found, found + 1);
        } else {
            auto made = std::make_shared<Kept>();
            made->key = key;
            made->within = within;
            made->pixels = qint64(area.width()) * area.height();
            kept.insert(kept.begin(), std::move(made));
            qint64 total = 0;
            for (const auto& k : kept) total += k->pixels;
            while (kept.size() > keptCovers || total > keptCoverPixels) {
                total -= kept.back()->pixels;
                kept.pop_back();
            }
        }
        entry = kept.front();
    }
    std::call_once(entry->made, [&] {
        entry->levels = coverLevels(presentation, within, area);
    });
    if (!entry->levels) return std::nullopt;
    return ShapeCover{entry->levels, whole + area.topLeft()};
}

bool ShapeCover::holds(const QRect& rect) const {
    const QRect local = rect.translated(-at);
    if (rect.isEmpty() || !levels || !levels->rect().contains(local)) return false;
    // The shape is convex: covering the corner pixels whole, it covers all between them.
    const auto whole = [&](int x, int y) { return levels->constScanLine(y)[x] == 255; };
    return whole(local.left(), local.top()) && whole(local.right(), local.top()) && whole(local.left(), local.bottom()) &&
           whole(local.right(), local.bottom());
}

bool shapeHolds(const QTransform& device, const Layer& presentation, const QRect& pixels) {
    if (device.type() > QTransform::TxScale) return false;
    const QRectF shape = device.mapRect(presentation.bounds().standardized().toQt());
    const QRectF area(pixels);
    if (isRectangular(presentation)) return shape.contains(area);
    const double across = cornerReach * presentation.cornerRadius() * std::abs(device.m11());
    const double down = cornerReach * presentation.cornerRadius() * std::abs(device.m22());
    const auto holds = [&](const QRectF& part) { return part.isValid() && part.contains(area); };
    return holds(shape.adjusted(across, 0, -across, 0)) || holds(shape.adjusted(0, down, 0, -down));
}

void paintContentsImage(QPainter& painter, const Layer& p) {
    const QImage& image = p.contents();
    if (image.isNull()) return;
    Rect cr = p.contentsRect();
    QRectF source(cr.x() * image.width(), cr.y() * image.height(), cr.width() * image.width(), cr.height() * image.height());
    Size natural{source.width() / p.contentsScale(), source.height() / p.contentsScale()};
    Rect target = gravityRect(p.contentsGravity(), p.bounds(), natural);
    bool stretchable = p.contentsCenter() != Rect(0, 0, 1, 1);
    if (stretchable) drawStretched(painter, image, source, target.toQt(), p.contentsCenter(), p.contentsScale());
    else painter.drawImage(target.toQt(), image, source);
}

ShadowGeometry shadowGeometry(const Layer& p, const QTransform& device) {
    ShadowGeometry g;
    g.sigma = std::max(0.0, p.shadowRadius()) * deviceScaleOf(device) / 2;
    g.pad = int(std::ceil(3 * g.sigma)) + 1;
    g.offset = device.map(QPointF(p.shadowOffset().width, p.shadowOffset().height)) - device.map(QPointF(0, 0));
    return g;
}

namespace {

// The shape's alpha in the shadow's colour, with `margin` pixels of nothing around it.
QImage colouredWithMargin(const QImage& shape, const QColor& color, int margin) {
    QImage out = transparentImage(shape.size() + QSize(2 * margin, 2 * margin));
    QPainter painter(&out);
    painter.drawImage(margin, margin, shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), color);
    return out;
}

}  // namespace

namespace {

QColor shadowColor(const Layer& p) {
    QColor color = p.shadowColor().toQt();
    color.setAlphaF(float(color.alphaF() * std::clamp(p.shadowOpacity(), 0.0, 1.0)));
    return color;
}

// Wide shadows are blurred reduced by whole blocks to about two pixels of sigma: the shape is
// reduced, padded and coloured small, and only the blurred result is brought up to full size.
int shadowReduction(const ShadowGeometry& g, QSize shape) {
    constexpr double workingSigma = 2;
    return int(std::min(g.sigma / workingSigma, double(std::max(shape.width(), shape.height()))));
}

// The shadow of a shape of `size` reduced by `reduction` to `reduced` (block (i, j) of it at pixel (i, j)).
QImage shadowOfReduced(const QImage& reduced, QSize size, int reduction, const QColor& color, const ShadowGeometry& g,
                       const imaging::RowSplitter& split) {
    const int margin = int(std::ceil(double(g.pad) / reduction)) + 1;
    const QImage blurred = imaging::gaussianBlur(colouredWithMargin(reduced, color, margin), g.sigma / reduction);
    // Full-size pixel x lies at margin + (x - pad) / reduction in the blurred copy.
    const QSize padded = size + QSize(2 * g.pad, 2 * g.pad);
    const double start = margin - double(g.pad) / reduction;
    const QRectF region(start, start, double(padded.width()) / reduction, double(padded.height()) / reduction);
    return split ? imaging::bilinearStretched(blurred, region, padded, split) : imaging::bilinearStretched(blurred, region, padded);
}

}  // namespace

QImage shadowImage(const QImage& shape, const Layer& p, const ShadowGeometry& g, const imaging::RowSplitter& split) {
    const QColor color = shadowColor(p);
    const int reduction = shadowReduction(g, shape.size());
    if (reduction < 2) return imaging::gaussianBlur(colouredWithMargin(shape, color, g.pad), g.sigma);
    // Whole blocks only: a block cut by the shape's edge would count as covered all over.
    QImage blocks = shape;
    if (shape.width() % reduction || shape.height() % reduction) {
        blocks = transparentImage(QSize((shape.width() + reduction - 1) / reduction, (shape.height() + reduction - 1) / reduction) *
                                  reduction);
        QPainter painter(&blocks);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, shape);
    }
    return shadowOfReduced(imaging::boxDownscaled(blocks, reduction), shape.size(), reduction, color, g, split);
}

QImage pathShadowImage(const QPainterPath& path, const QTransform& device, const QRect& box, const Layer& p, const ShadowGeometry& g,
                       const imaging::RowSplitter& split) {
    if (box.isEmpty()) return {};
    const auto fill = [&](QSize size, const QTransform& toPixels) {
        QImage shape = transparentImage(size);
        if (shape.isNull()) return shape;
        QPainter painter(&shape);
        painter.setRenderHints(renderHints);
        painter.setTransform(toPixels);
        painter.fillPath(path, Qt::black);
        return shape;
    };
    const QTransform toBox = device * QTransform::fromTranslate(-box.x(), -box.y());
    const int reduction = shadowReduction(g, box.size());
    if (reduction < 2) return shadowImage(fill(box.size(), toBox), p, g, split);
    // Filled reduced: a pixel's coverage there is the share of its block the shape covers, as the
    // block's mean would be, without a full-size picture to fill and reduce.
    const QSize reduced((box.width() + reduction - 1) / reduction, (box.height() + reduction - 1) / reduction);
    const QImage shape = fill(reduced, toBox * QTransform::fromScale(1.0 / reduction, 1.0 / reduction));
    if (shape.isNull()) return {};
    return shadowOfReduced(shape, box.size(), reduction, shadowColor(p), g, split);
}

}  // namespace ui
