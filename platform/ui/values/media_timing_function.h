#pragma once

#include <QString>

namespace ui {

// A cubic Bézier easing curve from (0, 0) to (1, 1) with two control points.
class MediaTimingFunction {
public:
    MediaTimingFunction() = default;  // linear
    MediaTimingFunction(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

    static MediaTimingFunction linear() { return {}; }
    static MediaTimingFunction easeIn() { return {0.42, 0, 1, 1}; }
    static MediaTimingFunction easeOut() { return {0, 0, 0.58, 1}; }
    static MediaTimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }
    // The curve implicit animations use.
    static MediaTimingFunction defaultCurve() { return {0.25, 0.1, 0.25, 1}; }
    // By name: "linear", "easeIn", "easeOut", "easeInEaseOut", "default"; linear for anything else.
    static MediaTimingFunction named(const QString& name);

    // The curve's y for an x in 0...1 (clamped).
    double evaluate(double x) const;

    friend bool operator==(const MediaTimingFunction&, const MediaTimingFunction&) = default;

private:
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace ui
