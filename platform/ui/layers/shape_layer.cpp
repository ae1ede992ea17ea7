/*
 * Draws a shape layer and describes its properties. drawInContext() fills the whole path first and
 * then strokes the part that trimmedPath() cuts out between strokeStart and strokeEnd, so the
 * stroke lies over the fill and trimming never affects the fill. Values are stored as given and
 * limited only when drawn.
 */
#include "platform/ui/layers/shape_layer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<Layer> ShapeLayer::makeCopy() const {
    auto copy = ui::make<ShapeLayer>();
    copyValuesTo(*copy);
    // Written straight to the members, past the setters; a new member has to join this list or
    // copies keep its default.
    copy->path_ = path_, copy->fillColor_ = fillColor_, copy->strokeColor_ = strokeColor_;
    copy->lineWidth_ = lineWidth_, copy->strokeStart_ = strokeStart_, copy->strokeEnd_ = strokeEnd_;
    copy->fillRule_ = fillRule_, copy->lineCap_ = lineCap_, copy->lineJoin_ = lineJoin_;
    copy->miterLimit_ = miterLimit_, copy->lineDashPattern_ = lineDashPattern_;
    return copy;
}

const LayerPropertyTable* ShapeLayer::ownProperties() const {
    using L = ShapeLayer;
    // Built once, on the first call, and shared by all shape layers. The member pointers name
    // private fields, which is why the table is made inside a member function.
    static const LayerPropertyTable table({
        memberProperty<L, QPainterPath, &L::path_>("path", InvalidatesContents),
        memberProperty<L, Color, &L::fillColor_>("fillColor", InvalidatesContents),
        memberProperty<L, Color, &L::strokeColor_>("strokeColor", InvalidatesContents),
        memberProperty<L, double, &L::lineWidth_>("lineWidth", InvalidatesContents),
        memberProperty<L, double, &L::strokeStart_>("strokeStart", InvalidatesContents),
        memberProperty<L, double, &L::strokeEnd_>("strokeEnd", InvalidatesContents),
        fixedProperty("fillRule", InvalidatesContents),
        fixedProperty("lineCap", InvalidatesContents),
        fixedProperty("lineJoin", InvalidatesContents),
        fixedProperty("miterLimit", InvalidatesContents),
        fixedProperty("lineDashPattern", InvalidatesContents),
    });
    return &table;
}

QPainterPath trimmedPath(const QPainterPath& path, double start, double end) {
    // NaN and infinities count as not set: 0 for the start, 1 for the end.
    start = std::isfinite(start) ? std::clamp(start, 0.0, 1.0) : 0;
    end = std::isfinite(end) ? std::clamp(end, 0.0, 1.0) : 1;
    // The untrimmed path keeps its true curves and skips the flattening below.
    if (start == 0 && end == 1) return path;
    QPainterPath result;
    if (end <= start) return result;
    // Flattened at a fine scale so that trimmed curves stay smooth when drawn large.
    constexpr double fineness = 16;
    QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform::fromScale(fineness, fineness));
    for (auto& polygon : polygons)
        for (auto& point : polygon) point /= fineness;
    double total = 0;
    for (const auto& polygon : polygons)
        for (qsizetype i = 1; i < polygon.size(); ++i) total += QLineF(polygon[i - 1], polygon[i]).length();
    // Lengths run on across subpaths. With two subpaths 10 long, 0.25 to 0.75 gives from 5 and to
    // 15: the second half of the first and the first half of the second.
    double from = start * total, to = end * total, walked = 0;
    for (const auto& polygon : polygons) {
        // Reset for each subpath, so its first visible piece starts with moveTo and no line
        // bridges the gap from the one before.
        bool drawing = false;
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            QLineF segment(polygon[i - 1], polygon[i]);
            double length = segment.length(), segmentEnd = walked + length;
            // The length check keeps repeated points from dividing by zero.
            if (segmentEnd > from && walked < to && length > 0) {
                QPointF a = segment.pointAt(std::max(0.0, (from - walked) / length));
                QPointF b = segment.pointAt(std::min(1.0, (to - walked) / length));
                if (!drawing) result.moveTo(a), drawing = true;
                result.lineTo(b);
            }
            walked = segmentEnd;
        }
    }
    return result;
}

void ShapeLayer::drawInContext(QPainter& painter) const {
    if (path_.isEmpty()) return;
    painter.save();
    QPainterPath fill = path_;
    // Set on a copy, since the layer's fillRule overrides whatever rule the path carries.
    fill.setFillRule(fillRule_ == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    if (!fillColor_.isClear()) painter.fillPath(fill, fillColor_.toQt());
    // The width check also protects the dash division below.
    if (!strokeColor_.isClear() && lineWidth_ > 0) {
        QPen pen(strokeColor_.toQt(), lineWidth_);
        pen.setCapStyle(lineCap_ == LineCap::Round ? Qt::RoundCap : lineCap_ == LineCap::Square ? Qt::SquareCap : Qt::FlatCap);
        pen.setJoinStyle(lineJoin_ == LineJoin::Round ? Qt::RoundJoin : lineJoin_ == LineJoin::Bevel ? Qt::BevelJoin : Qt::MiterJoin);
        pen.setMiterLimit(miterLimit_);
        if (!lineDashPattern_.empty()) {
            // Qt measures dashes in pen widths.
            QList<qreal> dashes;
            // A pattern of 4, 2 at line width 2 becomes 2, 1. Zero and negative lengths are raised
            // to 0.001 first.
            for (double d : lineDashPattern_) dashes.append(std::max(d, 0.001) / lineWidth_);
            // Qt expects dash and gap in pairs, so an odd pattern is repeated: 1, 2, 3 becomes 1,
            // 2, 3, 1, 2, 3.
            if (dashes.size() % 2) dashes.append(dashes);
            pen.setDashPattern(dashes);
        }
        painter.strokePath(trimmedPath(path_, strokeStart_, strokeEnd_), pen);
    }
    painter.restore();
}

}  // namespace ui
