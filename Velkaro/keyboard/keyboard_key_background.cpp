#include "Velkaro/keyboard/keyboard_key_background.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {

namespace {

constexpr double floatPi = std::numbers::pi;
constexpr double floatPiDiv2 = std::numbers::pi / 2;
constexpr double floatPiDivNeg2 = -std::numbers::pi / 2;

int raw(Direction direction) { return static_cast<int>(direction); }

// An arc in the y-down sense of angles (clockwise grows the angle on screen); QPainterPath counts
// degrees the other way round.
void addArc(QPainterPath& path, ui::Point center, double radius, double start, double end) {
    const QRectF box(center.x - radius, center.y - radius, 2 * radius, 2 * radius);
    constexpr double degrees = 180 / std::numbers::pi;
    path.arcTo(box, -start * degrees, -(end - start) * degrees);
}

ui::Point lifted(ui::Point point, double by) { return {point.x, point.y - by}; }

}  // namespace

Direction clockwise(Direction direction) { return static_cast<Direction>((raw(direction) + 1) % 4); }
Direction counterclockwise(Direction direction) { return static_cast<Direction>((raw(direction) + 3) % 4); }
Direction opposite(Direction direction) { return static_cast<Direction>((raw(direction) + 2) % 4); }

KeyboardKeyBackground::KeyboardKeyBackground(double cornerRadius, double underOffset)
    : ui::View(ui::Rect{0, 0, 100, 100}), cornerRadius_(cornerRadius), underOffset_(underOffset) {
    setUserInteractionEnabled(false);
}

void KeyboardKeyBackground::attach(std::optional<Direction> direction) {
    attached_ = direction;
    markDirty();
}

void KeyboardKeyBackground::layoutSubviews() {
    ui::View::layoutSubviews();
    rebuildIfNeeded();
}

void KeyboardKeyBackground::rebuildIfNeeded() {
    const ui::Rect box = bounds();
    if (!dirty_ && (box.size.width == 0 || box.size.height == 0 || (oldBounds_ && *oldBounds_ == box))) return;
    oldBounds_ = box;
    rebuildPaths(box);
    dirty_ = false;
}

void KeyboardKeyBackground::replacePaths(std::optional<QPainterPath> fill, std::optional<std::vector<QPainterPath>> edges,
                                         std::optional<QPainterPath> under) {
    fillPath_ = std::move(fill);
    edgePaths_ = std::move(edges);
    underPath_ = std::move(under);
}

PointPair KeyboardKeyBackground::joinPoints(Direction direction) const {
    return {segmentPoints_[raw(clockwise(direction))].first, segmentPoints_[raw(counterclockwise(direction))].second};
}

void KeyboardKeyBackground::rebuildPaths(const ui::Rect& bounds) {
    const double width = bounds.size.width;
    const double r = cornerRadius_;
    const double u = underOffset_;
    const double height = bounds.size.height - u;

    startingPoints_ = {ui::Point{0, height}, ui::Point{0, 0}, ui::Point{width, 0}, ui::Point{width, height}};
    arcStartingAngles_ = {floatPiDiv2, floatPi, floatPiDivNeg2, 0};
    for (int i = 0; i < 4; ++i) {
        const ui::Point s = startingPoints_[i];
        const ui::Point n = startingPoints_[(i + 1) % 4];
        const double x = i == 1 ? r : (i == 3 ? -r : 0);
        const double y = i == 0 ? -r : (i == 2 ? r : 0);
        const ui::Point p0{s.x + x, s.y + u + y};
        const ui::Point p1{n.x - x, n.y + u - y};
        segmentPoints_[i] = {p0, p1};
        arcCenters_[i] = {p0.x - y, p0.y + x};
    }

    QPainterPath fill;
    std::vector<QPainterPath> edges;
    std::optional<ui::Point> current;
    // The side the key is attached on, or none (-1).
    const int attachedSide = attached_ ? raw(*attached_) : -1;
    for (int i = 0; i < 4; ++i) {
        std::optional<QPainterPath> edge;
        bool drawSide = true;
        if (attachedSide >= 0) {
            if (!hideDirectionIsOpposite_) {
                if (i == attachedSide) continue;
            } else {
                drawSide = i == attachedSide;
            }
        }
        if (drawSide) {
            const auto [p0, p1] = segmentPoints_[i];
            edge.emplace();
            if (!current) fill.moveTo(p0.toQt());
            fill.lineTo(p0.toQt());
            fill.lineTo(p1.toQt());
            edge->moveTo(p0.toQt());
            edge->lineTo(p1.toQt());
            current = p1;
        }
        const int c = (i + 1) % 4;
        const bool drawArc = attachedSide < 0 || (!hideDirectionIsOpposite_ && attachedSide != c) || (hideDirectionIsOpposite_ && (attachedSide == i || attachedSide == c));
        if (drawArc) {
            if (!edge) edge.emplace();
            if (!current) {
                current = segmentPoints_[i].second;
                fill.moveTo(current->toQt());
            }
            fill.lineTo(current->toQt());
            addArc(fill, arcCenters_[c], r, arcStartingAngles_[c], arcStartingAngles_[c] + floatPiDiv2);
            edge->moveTo(current->toQt());
            addArc(*edge, arcCenters_[c], r, arcStartingAngles_[c], arcStartingAngles_[c] + floatPiDiv2);
            current = segmentPoints_[c].first;
        }
        if (edge) edges.push_back(edge->translated(0, -u));
    }
    fill.closeSubpath();
    fill.translate(0, -u);

    QPainterPath under;
    under.moveTo(segmentPoints_[2].second.toQt());
    addArc(under, arcCenters_[3], r, arcStartingAngles_[3], arcStartingAngles_[3] + floatPiDiv2);
    under.lineTo(segmentPoints_[3].second.toQt());
    addArc(under, arcCenters_[0], r, arcStartingAngles_[0], arcStartingAngles_[0] + floatPiDiv2);
    under.lineTo(lifted(segmentPoints_[0].first, u).toQt());
    addArc(under, lifted(arcCenters_[0], u), r, arcStartingAngles_[1], arcStartingAngles_[1] - floatPiDiv2);
    under.lineTo(QPointF(segmentPoints_[2].second.x - r, segmentPoints_[2].second.y + r - u));
    addArc(under, lifted(arcCenters_[3], u), r, arcStartingAngles_[0], arcStartingAngles_[0] - floatPiDiv2);
    under.closeSubpath();

    replacePaths(std::move(fill), std::move(edges), std::move(under));
}

KeyboardConnector::KeyboardConnector(double cornerRadius, double underOffset, const std::shared_ptr<ui::View>& start,
                                     const std::shared_ptr<ui::View>& end,
                                     const std::shared_ptr<KeyboardKeyBackground>& startConnectable,
                                     const std::shared_ptr<KeyboardKeyBackground>& endConnectable, Direction startDir,
                                     Direction endDir)
    : KeyboardKeyBackground(cornerRadius, underOffset), start_(start), end_(end), startDir_(startDir), endDir_(endDir),
      startConnectable_(startConnectable), endConnectable_(endConnectable) {}

void KeyboardConnector::layoutSubviews() {
    fitFrame();
    ui::View::layoutSubviews();
    rebuildIfNeeded();
}

void KeyboardConnector::convertJoinPoints() {
    const auto start = start_.lock();
    const auto end = end_.lock();
    const auto startJoint = startConnectable_.lock();
    const auto endJoint = endConnectable_.lock();
    const auto parent = superview();
    if (!start || !end || !startJoint || !endJoint || !parent) return;
    const auto convert = [&](const PointPair& points, const ui::View& from) {
        return PointPair{parent->convertPointFrom(points.first, &from), parent->convertPointFrom(points.second, &from)};
    };
    convertedStartPoints_ = convert(startJoint->joinPoints(startDir_), *start);
    convertedEndPoints_ = convert(endJoint->joinPoints(endDir_), *end);
}

void KeyboardConnector::fitFrame() {
    convertJoinPoints();
    offset_ = {16, 16};
    // Without converted points (a linked view was never there) the frame stays as it is.
    if (!convertedStartPoints_ || !convertedEndPoints_) return;
    const std::array<ui::Point, 4> points{convertedStartPoints_->first, convertedStartPoints_->second,
                                          convertedEndPoints_->first, convertedEndPoints_->second};
    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const ui::Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    setFrame({minX - 16, minY - 16, maxX - minX + 32, maxY - minY + 32});
}

void KeyboardConnector::rebuildPaths(const ui::Rect&) {
    const auto start = start_.lock();
    const auto end = end_.lock();
    const auto startJoint = startConnectable_.lock();
    const auto endJoint = endConnectable_.lock();
    if (!start || !end || !startJoint || !endJoint) return;
    PointPair startPoints = startJoint->joinPoints(startDir_);
    const PointPair endPoints = endJoint->joinPoints(endDir_);
    ui::Point a = convertPointFrom(startPoints.first, start.get());
    ui::Point b = convertPointFrom(startPoints.second, start.get());
    if (startDir_ == endDir_) std::swap(a, b);
    const ui::Point c = convertPointFrom(endPoints.first, end.get());
    const ui::Point d = convertPointFrom(endPoints.second, end.get());
    const auto isVertical = [](Direction dir) { return dir == Direction::up || dir == Direction::down; };
    const bool vertical = isVertical(startDir_) && isVertical(endDir_);
    const double m = vertical ? a.y + (d.y - a.y) * 0.5 : a.x + (d.x - a.x) * 0.5;
    const auto control = [&](ui::Point p) { return vertical ? QPointF(p.x, m) : QPointF(m, p.y); };

    QPainterPath fill;
    fill.moveTo(a.toQt());
    fill.cubicTo(control(a), control(d), d.toQt());
    fill.lineTo(c.toQt());
    fill.cubicTo(control(c), control(b), b.toQt());
    fill.lineTo(a.toQt());
    fill.closeSubpath();
    QPainterPath first;
    first.moveTo(a.toQt());
    first.cubicTo(control(a), control(d), d.toQt());
    QPainterPath second;
    second.moveTo(c.toQt());
    second.cubicTo(control(c), control(b), b.toQt());
    const double u = underOffset();
    replacePaths(fill.translated(0, -u), std::vector<QPainterPath>{first.translated(0, -u), second.translated(0, -u)},
                 std::nullopt);
}

}  // namespace velkaro
