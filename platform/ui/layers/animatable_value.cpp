/*
 * Gives animations the arithmetic they need on a value that may hold one of several types:
 * blending, adding, subtracting and comparing. Each operation first checks that both operands hold
 * the same type, then works on that type. Where no blend exists, interpolation jumps from the
 * first value to the second at the halfway point, while adding and subtracting return the first
 * operand unchanged.
 */
#include "platform/ui/layers/animatable_value.h"

#include <cmath>
#include <numbers>

namespace ui {
namespace {

// t is not clamped, so a value past 1 overshoots: from 10 to 20 at 1.5 gives 25.
double mix(double a, double b, double t) { return a + (b - a) * t; }
Point mix(Point a, Point b, double t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
Size mix(Size a, Size b, double t) { return {mix(a.width, b.width, t), mix(a.height, b.height, t)}; }

// Flat transforms are blended by their parts, others entry by entry. Perspective in m34 is set
// aside for the flatness test and blended on its own, so a flat transform with perspective still
// turns properly.
Transform3D mixTransforms(const Transform3D& a, const Transform3D& b, double t) {
    auto planar = [](const Transform3D& m) {
        Transform3D flat = m;
        flat.m34 = 0;
        return flat.isAffine();
    };
    if (planar(a) && planar(b)) {
        // Through scale, rotation and translation, so that rotations turn rather than shear.
        TransformComponents ca = decompose(a), cb = decompose(b), c;
        double turn = cb.rotationZ - ca.rotationZ;
        // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20,
        // so the turn passes through 180 instead of going back through 0.
        if (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
        if (turn < -std::numbers::pi) turn += 2 * std::numbers::pi;
        c.translationX = mix(ca.translationX, cb.translationX, t);
        c.translationY = mix(ca.translationY, cb.translationY, t);
        c.translationZ = mix(ca.translationZ, cb.translationZ, t);
        c.scaleX = mix(ca.scaleX, cb.scaleX, t);
        c.scaleY = mix(ca.scaleY, cb.scaleY, t);
        c.rotationZ = ca.rotationZ + turn * t;
        return compose(c, mix(a.m34, b.m34, t));
    }
    const double* pa = &a.m11;
    // The loop below walks both matrices as sixteen consecutive doubles from m11, so it depends on
    // the order and type of the struct's members.
    const double* pb = &b.m11;
    Transform3D r;
    double* pr = &r.m11;
    for (int i = 0; i < 16; ++i) pr[i] = mix(pa[i], pb[i], t);
    return r;
}

// Moves the points of one path towards the other's, which needs the same number and kinds of
// elements in the same order. On a mismatch a whole path is returned, never a half-blended one.
QPainterPath mixPaths(const QPainterPath& a, const QPainterPath& b, double t) {
    if (a.elementCount() != b.elementCount()) return t < 0.5 ? a : b;
    QPainterPath r = a;
    for (int i = 0; i < a.elementCount(); ++i) {
        if (a.elementAt(i).type != b.elementAt(i).type) return t < 0.5 ? a : b;
        r.setElementPositionAt(i, mix(a.elementAt(i).x, b.elementAt(i).x, t), mix(a.elementAt(i).y, b.elementAt(i).y, t));
    }
    return r;
}

// Requires b to be at least as long as a; the callers compare the sizes first.
template <typename T, typename F>
std::vector<T> zipLists(const std::vector<T>& a, const std::vector<T>& b, F f) {
    std::vector<T> r;
    r.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) r.push_back(f(a[i], b[i]));
    return r;
}

}  // namespace

AnimatableValue interpolate(const AnimatableValue& a, const AnimatableValue& b, double t) {
    if (a.index() != b.index()) return t < 0.5 ? a : b;
    if (auto* x = std::get_if<double>(&a)) return mix(*x, std::get<double>(b), t);
    if (auto* x = std::get_if<Point>(&a)) return mix(*x, std::get<Point>(b), t);
    if (auto* x = std::get_if<Size>(&a)) return mix(*x, std::get<Size>(b), t);
    if (auto* x = std::get_if<Rect>(&a)) {
        const Rect& y = std::get<Rect>(b);
        return Rect(mix(x->origin, y.origin, t), mix(x->size, y.size, t));
    }
    if (auto* x = std::get_if<Color>(&a)) return Color::interpolate(*x, std::get<Color>(b), t);
    if (auto* x = std::get_if<Transform3D>(&a)) return mixTransforms(*x, std::get<Transform3D>(b), t);
    if (auto* x = std::get_if<QPainterPath>(&a)) return mixPaths(*x, std::get<QPainterPath>(b), t);
    if (auto* x = std::get_if<std::vector<double>>(&a)) {
        const auto& y = std::get<std::vector<double>>(b);
        // Lists of different lengths fall through to the jump at the end.
        if (x->size() == y.size()) return zipLists(*x, y, [t](double u, double v) { return mix(u, v, t); });
    }
    if (auto* x = std::get_if<std::vector<Color>>(&a)) {
        const auto& y = std::get<std::vector<Color>>(b);
        if (x->size() == y.size())
            return zipLists(*x, y, [t](const Color& u, const Color& v) { return Color::interpolate(u, v, t); });
    }
    return t < 0.5 ? a : b;
}

// sign is 1 to add and -1 to subtract.
static AnimatableValue combine(const AnimatableValue& a, const AnimatableValue& b, double sign) {
    if (a.index() != b.index()) return a;
    if (auto* x = std::get_if<double>(&a)) return *x + sign * std::get<double>(b);
    if (auto* x = std::get_if<Point>(&a)) return *x + std::get<Point>(b) * sign;
    if (auto* x = std::get_if<Size>(&a)) return *x + std::get<Size>(b) * sign;
    if (auto* x = std::get_if<Rect>(&a)) {
        const Rect& y = std::get<Rect>(b);
        return Rect(x->origin + y.origin * sign, x->size + y.size * sign);
    }
    if (auto* x = std::get_if<Color>(&a)) {
        const Color& y = std::get<Color>(b);
        return Color(x->red() + sign * y.red(), x->green() + sign * y.green(), x->blue() + sign * y.blue(),
                     x->alpha() + sign * y.alpha());
    }
    if (auto* x = std::get_if<Transform3D>(&a)) {
        const Transform3D& y = std::get<Transform3D>(b);
        // Transforms combine by matrix product, not entry by entry. Subtracting puts the inverse
        // of b where adding puts b, so adding b to the difference gives a back when b can be
        // inverted.
        return sign > 0 ? y.concatenating(*x) : y.inverted().concatenating(*x);
    }
    return a;
}

AnimatableValue add(const AnimatableValue& a, const AnimatableValue& b) { return combine(a, b, 1); }
AnimatableValue subtract(const AnimatableValue& a, const AnimatableValue& b) { return combine(a, b, -1); }

// Images are compared by cache key, which avoids reading their pixels: copies sharing the same
// data are equal, while two images built separately differ even if they look alike.
bool valuesEqual(const AnimatableValue& a, const AnimatableValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<QImage>(&a)) return x->cacheKey() == std::get<QImage>(b).cacheKey();
    return a == b;
}

}  // namespace ui

