/*
 * Eases a progress value by finding the curve parameter t whose x matches the input and returning
 * the y at that t.
 */
#include "platform/ui/values/media_timing_function.h"

#include <algorithm>
#include <cmath>

namespace ui {

MediaTimingFunction MediaTimingFunction::named(const QString& name) {
    if (name == QLatin1String("easeIn")) return easeIn();
    if (name == QLatin1String("easeOut")) return easeOut();
    if (name == QLatin1String("easeInEaseOut")) return easeInEaseOut();
    if (name == QLatin1String("default")) return defaultCurve();
    return linear();
}

// One coordinate of the curve: with its ends fixed at 0 and 1, only p1 and p2 vary.
static double bezier(double t, double p1, double p2) {
    double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

static double bezierSlope(double t, double p1, double p2) {
    double u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

double MediaTimingFunction::evaluate(double x) const {
    // std::clamp would let NaN through.
    if (std::isnan(x)) return 0;
    x = std::clamp(x, 0.0, 1.0);
    // Control points on the diagonal make y equal x, so there is nothing to solve.
    if (x1_ == y1_ && x2_ == y2_) return x;
    // Newton steps for t with x(t) = x, bisection when the slope is flat.
    double t = x;
    for (int i = 0; i < 8; ++i) {
        double error = bezier(t, x1_, x2_) - x;
        if (std::abs(error) < 1e-9) return bezier(t, y1_, y2_);
        double slope = bezierSlope(t, x1_, x2_);
        // Dividing by a slope near zero would throw t far off.
        if (std::abs(slope) < 1e-6) break;
        t = std::clamp(t - error / slope, 0.0, 1.0);
    }
    double lo = 0, hi = 1;
    t = x;
    // With x1_ and x2_ in 0...1, x never falls as t grows, so each halving keeps the solution
    // between lo and hi.
    for (int i = 0; i < 60; ++i) {
        double value = bezier(t, x1_, x2_);
        if (std::abs(value - x) < 1e-9) break;
        (value < x ? lo : hi) = t;
        t = (lo + hi) / 2;
    }
    return bezier(t, y1_, y2_);
}

}  // namespace ui
