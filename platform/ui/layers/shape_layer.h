/*
 * Declares the shape layer, whose setters take one of two routes. Animatable values go through
 * setValue() under a key that must match a row of ownProperties(); the others go through assign(),
 * which is handed the key, the member and the new value. Drawing reads the members directly.
 */
#pragma once

#include "platform/ui/layers/layer.h"

namespace ui {

// NonZero is drawn with Qt's winding fill, EvenOdd with its odd-even fill.
enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

// Fills and strokes a path; "path", "fillColor", "strokeColor", "lineWidth", "strokeStart" and
// "strokeEnd" animate.
class ShapeLayer : public Layer {
public:

    const QPainterPath& path() const { return path_; }
    void setPath(const QPainterPath& path) { setValue(QStringLiteral("path"), path); }
    Color fillColor() const { return fillColor_; }
    void setFillColor(const Color& color) { setValue(QStringLiteral("fillColor"), color); }
    Color strokeColor() const { return strokeColor_; }
    void setStrokeColor(const Color& color) { setValue(QStringLiteral("strokeColor"), color); }
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { setValue(QStringLiteral("lineWidth"), width); }
    double strokeStart() const { return strokeStart_; }
    // Stored without clamping; trimmedPath() limits it to 0...1 at drawing time.
    void setStrokeStart(double start) { setValue(QStringLiteral("strokeStart"), start); }
    double strokeEnd() const { return strokeEnd_; }
    // Nothing keeps the end above the start: at or below it, no stroke is drawn.
    void setStrokeEnd(double end) { setValue(QStringLiteral("strokeEnd"), end); }
    FillRule fillRule() const { return fillRule_; }
    void setFillRule(FillRule rule) { assign(u"fillRule", fillRule_, rule); }
    LineCap lineCap() const { return lineCap_; }
    void setLineCap(LineCap cap) { assign(u"lineCap", lineCap_, cap); }
    LineJoin lineJoin() const { return lineJoin_; }
    void setLineJoin(LineJoin join) { assign(u"lineJoin", lineJoin_, join); }
    double miterLimit() const { return miterLimit_; }
    void setMiterLimit(double limit) { assign(u"miterLimit", miterLimit_, limit); }
    const std::vector<double>& lineDashPattern() const { return lineDashPattern_; }
    // Alternating dash and gap lengths in the same units as lineWidth, not in multiples of it. An
    // empty pattern draws a solid line.
    void setLineDashPattern(std::vector<double> pattern) { assign(u"lineDashPattern", lineDashPattern_, std::move(pattern)); }

    void drawInContext(QPainter& painter) const override;
    const LayerPropertyTable* ownProperties() const override;

protected:
    // Has to carry over each field below.
    std::shared_ptr<Layer> makeCopy() const override;

private:
    QPainterPath path_;
    Color fillColor_ = Color::black();
    // Clear means no stroke at all, so a new layer shows only its black fill until a stroke colour
    // is set.
    Color strokeColor_ = Color::clear();
    double lineWidth_ = 1;
    double strokeStart_ = 0;
    // With strokeStart at 0 this default lets the path be stroked whole, without flattening.
    double strokeEnd_ = 1;
    FillRule fillRule_ = FillRule::NonZero;
    LineCap lineCap_ = LineCap::Butt;
    LineJoin lineJoin_ = LineJoin::Miter;
    double miterLimit_ = 10;
    std::vector<double> lineDashPattern_;
};

// The part of a path between two fractions of its length (both clamped to 0...1).
QPainterPath trimmedPath(const QPainterPath& path, double start, double end);

}  // namespace ui
