#include "platform/imaging/round_pen_fill.h"

#include "platform/imaging/pixel_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imaging {

namespace {

// The painter leaves out shapes whose points lie further than this from the device's origin.
constexpr double farthestPoint = 1 << 23;
// No picture the painter draws on is wider or taller than this.
constexpr double largestPicture = 1 << 15;

bool usable(const QLineF& segment) {
    const auto near = [](double value) { return std::isfinite(value) && std::abs(value) <= farthestPoint; };
    return near(segment.x1()) && near(segment.y1()) && near(segment.x2()) && near(segment.y2()) && segment.p1() != segment.p2();
}

// The share of a pixel covered by a straight edge whose centre lies `inside` pixels within it, averaged over
// the edge's direction: within two levels of a pixel's exact share under an edge along the rows or columns,
// and within eight under one at 45 degrees, where a share straight in the distance is eleven out.
float shareInside(float inside) {
    // Beyond two thirds of a pixel either way the share is whole or none, where the curve turns back.
    inside = inside < -0.66f ? -0.66f : inside;
    inside = inside > 0.66f ? 0.66f : inside;
    float share = 0.5f + inside * (1.15f - 0.87f * inside * inside);
    share = share < 0 ? 0 : share;
    return share > 1 ? 1 : share;
}

// The segment's part within `box`, by clipping its line to each side in turn; false when none is.
bool clipped(QPointF& from, QPointF& to, const QRectF& box) {
    double enter = 0, leave = 1;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const auto side = [&](double toward, double room) {
        if (toward == 0) return room >= 0;
        const double at = room / toward;
        if (toward < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        return enter <= leave;
    };
    if (!side(-dx, from.x() - box.left()) || !side(dx, box.right() - from.x()) || !side(-dy, from.y() - box.top()) ||
        !side(dy, box.bottom() - from.y()))
        return false;
    const QPointF start = from;
    from = start + QPointF(dx, dy) * enter;
    to = start + QPointF(dx, dy) * leave;
    return true;
}

}  // namespace

RoundPenFill::RoundPenFill(QImage& pixels, int top) : pixels_(pixels), top_(top) {}

void RoundPenFill::fill(std::span<const QLineF> segments, double width, QRgb color) {
    if (!(width > 0) || !std::isfinite(width) || qAlpha(color) == 0 || pixels_.isNull()) return;
    // A pixel whose centre lies this far from every segment gets no ink: half its diagonal beyond the rim.
    const double reach = width / 2 + std::numbers::sqrt2 / 2;
    QRectF points;
    bool any = false;
    for (const QLineF& segment : segments) {
        if (!usable(segment)) continue;
        const QRectF span = QRectF(segment.p1(), segment.p2()).normalized();
        points = any ? points.united(span) : span;
        any = true;
    }
    if (!any) return;
    // The box of pixels whose centres the ink can reach, within the picture.
    const double top = points.top() - top_, bottom = points.bottom() - top_;
    const int left = static_cast<int>(std::max(0.0, std::ceil(points.left() - reach - 0.5)));
    const int right = static_cast<int>(std::min<double>(pixels_.width(), std::floor(points.right() + reach - 0.5) + 1));
    const int firstRow = static_cast<int>(std::max(0.0, std::ceil(top - reach - 0.5)));
    const int endRow = static_cast<int>(std::min<double>(pixels_.height(), std::floor(bottom + reach - 0.5) + 1));
    if (left >= right || firstRow >= endRow) return;
    boxLeft_ = left;
    boxTop_ = firstRow;
    boxWidth_ = right - left;
    boxHeight_ = endRow - firstRow;
    // Room past the box's right edge for a last group of lanes begun at any column.
    stride_ = boxWidth_ + lanes;
    ink_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(boxHeight_), 0.0f);
    spans_.assign(static_cast<std::size_t>(boxHeight_), {stride_, 0});
    // Only what lies within reach of a picture's pixels matters: cut to it, a segment's points stay where a
    // float places them to a small part of a pixel. The window is the device's, not the band's, so that a
    // pixel's ink comes out the same in whichever band it is filled.
    const double side = largestPicture + reach + 1;
    const QRectF near(-reach - 1, -reach - 1, side + reach + 1, side + reach + 1);
    for (const QLineF& segment : segments) {
        if (!usable(segment)) continue;
        QPointF from = segment.p1(), to = segment.p2();
        if (clipped(from, to, near)) addSegment(from, to, reach, static_cast<float>(width / 2));
    }
    composite(qPremultiply(color));
}

[[gnu::target_clones("avx2", "default")]] void RoundPenFill::addSegment(QPointF from, QPointF to, double reach, float radius) {
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    // A segment far shorter than a pixel is a dot at its start.
    const double lengthSquared = dx * dx + dy * dy;
    const double perLength = lengthSquared > 1e-12 ? 1 / lengthSquared : 0;
    // The box's rows and columns whose pixels' centres lie within reach of the segment's box.
    const double top = std::min(from.y(), to.y()) - top_ - boxTop_, bottom = std::max(from.y(), to.y()) - top_ - boxTop_;
    const double left = std::min(from.x(), to.x()) - boxLeft_, right = std::max(from.x(), to.x()) - boxLeft_;
    const auto firstIn = [](double low, int limit) { return static_cast<int>(std::clamp(std::ceil(low - 0.5), 0.0, double(limit))); };
    const auto endIn = [](double high, int limit) { return static_cast<int>(std::clamp(std::floor(high - 0.5) + 1, 0.0, double(limit))); };
    const int firstRow = firstIn(top - reach, boxHeight_), endRow = endIn(bottom + reach, boxHeight_);
    const int first = firstIn(left - reach, boxWidth_), end = endIn(right + reach, boxWidth_);
    if (first >= end) return;
    // Whole groups of lanes, so that each row runs as vectors alone: the columns past the box's edge lie in
    // the rows' padding.
    const int count = (end - first + lanes - 1) / lanes * lanes;
    // Each row begins from its pixels' places worked out in full precision from the device's own, so that
    // the floats along it are the same whichever band holds it.
    const double firstX = boxLeft_ + first + 0.5 - from.x();
    const auto alongPerColumn = static_cast<float>(dx * perLength), stepX = static_cast<float>(dx), stepY = static_cast<float>(dy);
    for (int row = firstRow; row < endRow; ++row) {
        float* ink = ink_.data() + static_cast<std::ptrdiff_t>(row) * stride_ + first;
        const double wy = top_ + boxTop_ + row + 0.5 - from.y();
        const auto alongAtFirst = static_cast<float>((firstX * dx + wy * dy) * perLength);
        const auto rowX = static_cast<float>(firstX), rowY = static_cast<float>(wy);
        for (int column = 0; column < count; ++column) {
            const auto x = static_cast<float>(column);
            // The nearest point's place along the segment, clamped to its ends.
            float along = alongAtFirst + x * alongPerColumn;
            along = along < 0 ? 0 : along;
            along = along > 1 ? 1 : along;
            const float ex = rowX + x - along * stepX, ey = rowY - along * stepY;
            ink[column] += shareInside(radius - std::sqrt(ex * ex + ey * ey));
        }
        auto& [spanFirst, spanEnd] = spans_[static_cast<std::size_t>(row)];
        spanFirst = std::min(spanFirst, first);
        spanEnd = std::max(spanEnd, end);
    }
}

[[gnu::target_clones("avx2", "default")]] void RoundPenFill::composite(QRgb premultiplied) {
    const bool opaque = qAlpha(premultiplied) == 255;
    levels_.resize(static_cast<std::size_t>(stride_));
    quint8* const levels = levels_.data();
    for (int row = 0; row < boxHeight_; ++row) {
        const auto [first, end] = spans_[static_cast<std::size_t>(row)];
        if (first >= end) continue;
        const float* ink = ink_.data() + static_cast<std::ptrdiff_t>(row) * stride_ + first;
        quint8* rowLevels = levels + first;
        const int count = (end - first + lanes - 1) / lanes * lanes;
        for (int column = 0; column < count; ++column) {
            const float level = ink[column] * 256;
            rowLevels[column] = static_cast<quint8>(level < 255 ? level : 255);
        }
        auto* line = reinterpret_cast<QRgb*>(pixels_.scanLine(boxTop_ + row)) + boxLeft_;
        const int last = std::min(end, boxWidth_);
        // Without branches, whose outcome changes from pixel to pixel along a rim: a level of 0 keeps a
        // pixel exactly and one of 255 replaces it.
        if (opaque) {
            // Opaque ink replaces what it covers in proportion.
            for (int column = first; column < last; ++column)
                line[column] = interpolated(premultiplied, levels[column], line[column], 255u - levels[column]);
        } else {
            // See-through ink goes over it.
            for (int column = first; column < last; ++column) line[column] = pixelOver(byteMultiplied(premultiplied, levels[column]), line[column]);
        }
    }
}

}  // namespace imaging
