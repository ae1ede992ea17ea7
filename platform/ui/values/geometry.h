#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <cmath>
#include <cstddef>
#include <functional>

namespace ui {

// A scale without flips, and a move: pixels drawn under it are the same pixels moved and stretched.
inline bool isUpright(const QTransform& t) { return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0; }

// Snaps a length in points to the pixel grid of a scale, rounding half away from zero.
inline double snappedToPixels(double points, double scale) { return std::round(points * scale) / scale; }

// Equal values hash equal: -0 and +0 both hash as 0.
inline std::size_t hashDouble(double value) { return std::hash<double>{}(value == 0 ? 0.0 : value); }
inline std::size_t hashCombine(std::size_t seed, double value) {
    return seed ^ (hashDouble(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double f) { return {a.x * f, a.y * f}; }
    QPointF toQt() const { return {x, y}; }
    static Point fromQt(QPointF p) { return {p.x(), p.y()}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
    friend Size operator+(Size a, Size b) { return {a.width + b.width, a.height + b.height}; }
    friend Size operator-(Size a, Size b) { return {a.width - b.width, a.height - b.height}; }
    friend Size operator*(Size a, double f) { return {a.width * f, a.height * f}; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    QSizeF toQt() const { return {width, height}; }
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point origin, Size size) : origin(origin), size(size) {}
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    friend bool operator==(const Rect&, const Rect&) = default;

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const { return std::fmin(origin.x, origin.x + size.width); }
    double minY() const { return std::fmin(origin.y, origin.y + size.height); }
    double maxX() const { return std::fmax(origin.x, origin.x + size.width); }
    double maxY() const { return std::fmax(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.isEmpty(); }

    // Edges belong to the rect at the min sides only, as on the phone.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    Rect standardized() const { return {minX(), minY(), maxX() - minX(), maxY() - minY()}; }
    Rect insetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy}; }
    Rect insetBy(const EdgeInsets& i) const {
        return {origin.x + i.left, origin.y + i.top, size.width - i.left - i.right, size.height - i.top - i.bottom};
    }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;  // empty rect at origin 0 when they do not meet
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }

    QRectF toQt() const { return {origin.x, origin.y, size.width, size.height}; }
    static Rect fromQt(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
};

// Row-vector convention: a point p maps to p * M, so t1.concatenating(t2) applies t1 first.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform rotation(double radians);

    bool isIdentity() const { return *this == AffineTransform{}; }
    AffineTransform concatenating(const AffineTransform& then) const;
    AffineTransform translatedBy(double x, double y) const { return translation(x, y).concatenating(*this); }
    AffineTransform scaledBy(double sx, double sy) const { return scale(sx, sy).concatenating(*this); }
    AffineTransform rotatedBy(double radians) const { return rotation(radians).concatenating(*this); }
    AffineTransform inverted() const;  // the transform itself when it is not invertible
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Size apply(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    Rect apply(const Rect& r) const;  // bounding box of the mapped corners

    QTransform toQt() const { return QTransform(a, b, c, d, tx, ty); }
};

// 4x4 homogeneous transform in the same row-vector convention; m34 gives perspective.
struct Transform3D {
    double m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    double m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    double m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    double m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    friend bool operator==(const Transform3D&, const Transform3D&) = default;

    static Transform3D identity() { return {}; }
    static Transform3D translation(double x, double y, double z = 0);
    static Transform3D scale(double sx, double sy, double sz = 1);
    // Rotation by angle (radians) about the axis (x, y, z).
    static Transform3D rotation(double angle, double x, double y, double z);
    static Transform3D fromAffine(const AffineTransform& t);

    bool isIdentity() const { return *this == Transform3D{}; }
    // True when the transform is a plain 2-D affine one (no z, no perspective).
    bool isAffine() const;
    AffineTransform affine() const { return {m11, m12, m21, m22, m41, m42}; }

    Transform3D concatenating(const Transform3D& then) const;
    Transform3D translatedBy(double x, double y, double z = 0) const { return translation(x, y, z).concatenating(*this); }
    Transform3D scaledBy(double sx, double sy, double sz = 1) const { return scale(sx, sy, sz).concatenating(*this); }
    Transform3D rotatedBy(double angle, double x, double y, double z) const { return rotation(angle, x, y, z).concatenating(*this); }
    Transform3D inverted() const;  // the transform itself when it is not invertible

    // Maps a point of the z = 0 plane, dividing by w.
    Point apply(Point p) const;
    Rect apply(const Rect& r) const;  // bounding box of the mapped corners
    // The projection of the z = 0 plane, for painting.
    QTransform toQt() const { return QTransform(m11, m12, m14, m21, m22, m24, m41, m42, m44); }
};

// Components used by key paths such as "transform.scale" and for interpolating transforms.
struct TransformComponents {
    double translationX = 0, translationY = 0, translationZ = 0;
    double scaleX = 1, scaleY = 1;
    double rotationZ = 0;
};
TransformComponents decompose(const Transform3D& t);
Transform3D compose(const TransformComponents& c, double m34 = 0);

std::size_t qHash(const Point& p, std::size_t seed = 0);
std::size_t qHash(const Size& s, std::size_t seed = 0);
std::size_t qHash(const Rect& r, std::size_t seed = 0);

}  // namespace ui
