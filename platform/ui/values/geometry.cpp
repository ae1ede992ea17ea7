/*
 * Combines rectangles, builds, multiplies, inverts and applies 2-D and 4x4 transforms, splits
 * transforms into components and back, and hashes the plain value types. Points are row vectors,
 * so a product reads left to right and translation sits in the last row; the rotation signs, the
 * inverses and decompose all depend on that layout. Singular matrices come back unchanged and a
 * zero rotation axis gives the identity, so callers get no error signal.
 */
#include "platform/ui/values/geometry.h"

#include <algorithm>
#include <array>

namespace ui {

// An empty rect adds nothing, not even its origin. A negative width or height counts as empty
// here, so standardize such a rect first if its area matters.
Rect Rect::united(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    double x0 = std::min(minX(), other.minX()), y0 = std::min(minY(), other.minY());
    double x1 = std::max(maxX(), other.maxX()), y1 = std::max(maxY(), other.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::intersected(const Rect& other) const {
    double x0 = std::max(minX(), other.minX()), y0 = std::max(minY(), other.minY());
    double x1 = std::min(maxX(), other.maxX()), y1 = std::min(maxY(), other.maxY());
    // Rects that only share an edge do not meet: x ranges 0 to 10 and 10 to 15 give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::rotation(double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

// Computes this * t. The old translation goes through t's linear part before t's own is added:
// moving by 10 and then scaling by 2 gives tx = 20, the reverse order gives 10.
AffineTransform AffineTransform::concatenating(const AffineTransform& t) const {
    return {a * t.a + b * t.c,       a * t.b + b * t.d,       c * t.a + d * t.c,
            c * t.b + d * t.d,       tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::inverted() const {
    double det = a * d - b * c;
    // Only an exact zero or a non-finite determinant is refused; a tiny one is still divided by.
    if (det == 0 || !std::isfinite(det)) return *this;
    // The last two terms undo the move in the unscaled space: with scale 2 and tx = 20, det is 4
    // and the new tx is -40 / 4 = -10.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// Every corner is mapped before taking extremes, because a rotation or mirror can make any of them
// the smallest or largest.
template <typename Map>
static Rect boundingBoxOfCorners(const Rect& r, Map map) {
    std::array<Point, 4> corners{map(Point{r.minX(), r.minY()}), map(Point{r.maxX(), r.minY()}),
                                 map(Point{r.minX(), r.maxY()}), map(Point{r.maxX(), r.maxY()})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect AffineTransform::apply(const Rect& r) const {
    return boundingBoxOfCorners(r, [this](Point p) { return apply(p); });
}

using Matrix = std::array<double, 16>;

// Row-major: entry (row, col), counted from 0, is at row * 4 + col. fromArray must keep the same
// order.
static Matrix toArray(const Transform3D& t) {
    return {t.m11, t.m12, t.m13, t.m14, t.m21, t.m22, t.m23, t.m24,
            t.m31, t.m32, t.m33, t.m34, t.m41, t.m42, t.m43, t.m44};
}

static Transform3D fromArray(const Matrix& m) {
    return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14], m[15]};
}

Transform3D Transform3D::translation(double x, double y, double z) {
    Transform3D t;
    t.m41 = x, t.m42 = y, t.m43 = z;
    return t;
}

Transform3D Transform3D::scale(double sx, double sy, double sz) {
    Transform3D t;
    t.m11 = sx, t.m22 = sy, t.m33 = sz;
    return t;
}

// Axis-angle rotation. About (0, 0, 1) it reduces to m11 = c, m12 = s, m21 = -s, m22 = c, the same
// as AffineTransform::rotation.
Transform3D Transform3D::rotation(double angle, double x, double y, double z) {
    double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0) return {};
    x /= length, y /= length, z /= length;
    double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    Transform3D t;
    t.m11 = x * x * k + c, t.m12 = x * y * k + z * s, t.m13 = x * z * k - y * s;
    t.m21 = y * x * k - z * s, t.m22 = y * y * k + c, t.m23 = y * z * k + x * s;
    t.m31 = z * x * k + y * s, t.m32 = z * y * k - x * s, t.m33 = z * z * k + c;
    return t;
}

Transform3D Transform3D::fromAffine(const AffineTransform& a) {
    Transform3D t;
    t.m11 = a.a, t.m12 = a.b, t.m21 = a.c, t.m22 = a.d, t.m41 = a.tx, t.m42 = a.ty;
    return t;
}

// The comparisons are exact, so a rounding residue in any of these entries makes the result false.
bool Transform3D::isAffine() const {
    return m13 == 0 && m14 == 0 && m23 == 0 && m24 == 0 && m31 == 0 && m32 == 0 && m33 == 1 && m34 == 0 &&
           m43 == 0 && m44 == 1;
}

Transform3D Transform3D::concatenating(const Transform3D& then) const {
    // r must start at zero, since the loops add into it.
    Matrix a = toArray(*this), b = toArray(then), r{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < 4; ++k) r[row * 4 + col] += a[row * 4 + k] * b[k * 4 + col];
    return fromArray(r);
}

Transform3D Transform3D::inverted() const {
    // Gauss-Jordan elimination with partial pivoting.
    Matrix m = toArray(*this), inv = toArray(Transform3D{});
    // Each pass turns one column of m into the identity's and repeats the row steps on inv, which
    // ends up as the inverse.
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(m[row * 4 + col]) > std::abs(m[pivot * 4 + col])) pivot = row;
        // The largest remaining entry is nearly zero, so the matrix counts as singular. The limit
        // is absolute: a scale of 1e-13 is refused too.
        if (std::abs(m[pivot * 4 + col]) < 1e-12) return *this;
        for (int k = 0; k < 4; ++k) {
            std::swap(m[col * 4 + k], m[pivot * 4 + k]);
            std::swap(inv[col * 4 + k], inv[pivot * 4 + k]);
        }
        // Copied first, because the loop overwrites this entry while still dividing by it; f below
        // is copied for the same reason.
        double d = m[col * 4 + col];
        for (int k = 0; k < 4; ++k) m[col * 4 + k] /= d, inv[col * 4 + k] /= d;
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            double f = m[row * 4 + col];
            for (int k = 0; k < 4; ++k) m[row * 4 + k] -= f * m[col * 4 + k], inv[row * 4 + k] -= f * inv[col * 4 + k];
        }
    }
    return fromArray(inv);
}

Point Transform3D::apply(Point p) const {
    double x = p.x * m11 + p.y * m21 + m41;
    double y = p.x * m12 + p.y * m22 + m42;
    double w = p.x * m14 + p.y * m24 + m44;
    // Such a point projects to infinity, so it is returned undivided.
    if (w == 0) return {x, y};
    return {x / w, y / w};
}

Rect Transform3D::apply(const Rect& r) const {
    return boundingBoxOfCorners(r, [this](Point p) { return apply(p); });
}

TransformComponents decompose(const Transform3D& t) {
    TransformComponents c;
    c.translationX = t.m41, c.translationY = t.m42, c.translationZ = t.m43;
    // Never negative, so a horizontal mirror comes out as a half turn with scaleY = -1. Skew, z
    // scale and perspective are not captured.
    c.scaleX = std::hypot(t.m11, t.m12);
    c.rotationZ = std::atan2(t.m12, t.m11);
    // The y scale is signed so that a mirror survives a round trip.
    double cosR = std::cos(c.rotationZ), sinR = std::sin(c.rotationZ);
    // Projects the second row onto the rotated y axis (-sinR, cosR).
    c.scaleY = -sinR * t.m21 + cosR * t.m22;
    return c;
}

// Rebuilds in the order decompose assumes: translation comes last so that it is neither scaled nor
// turned.
Transform3D compose(const TransformComponents& c, double m34) {
    Transform3D t = Transform3D::scale(c.scaleX, c.scaleY)
                        .concatenating(Transform3D::rotation(c.rotationZ, 0, 0, 1))
                        .concatenating(Transform3D::translation(c.translationX, c.translationY, c.translationZ));
    // Set directly, since multiplying by a perspective matrix would also change m44 whenever
    // translationZ is not zero.
    t.m34 = m34;
    return t;
}

std::size_t qHash(const Point& p, std::size_t seed) { return hashCombine(hashCombine(seed, p.x), p.y); }
std::size_t qHash(const Size& s, std::size_t seed) { return hashCombine(hashCombine(seed, s.width), s.height); }
// The origin's hash seeds the size's, so all four numbers count.
std::size_t qHash(const Rect& r, std::size_t seed) { return qHash(r.size, qHash(r.origin, seed)); }

}  // namespace ui
