#include "platform/imaging/round_pen_fill.h"

#include "platform/imaging/pixel_arithmetic.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

namespace imaging {

namespace {

// Columns worked on at once, where the machine can.
constexpr int lanes = 8;

// The painter leaves out shapes whose points lie further than this from the device's origin.
constexpr double farthestPoint = 1 << 23;
// No picture the painter draws on is wider or taller than this.
constexpr double largestPicture = 1 << 15;

bool usable(const QLineF& segment) {
    const auto near = [](double value) { return std::isfinite(value) && std::abs(value) <= farthestPoint; };
    return near(segment.x1()) && near(segment.y1()) && near(segment.x2()) && near(segment.y2()) && segment.p1() != segment.p2();
}

// The share of a pixel covered by a straight edge whose centre lies `inside` pixels within it, averaged over
// the edge's direction, is 0.5 + inside * (linearShare - cubicShare * inside^2): within two levels of a
// pixel's exact share under an edge along the rows or columns, and within eight under one at 45 degrees,
// where a share straight in the distance is eleven out. Beyond `rimReach` either way the share is whole or
// none, where the curve turns back.
constexpr float rimReach = 0.66f, linearShare = 1.15f, cubicShare = 0.87f;

// A pixel's share of a straight edge; a share a little over whole needs no cut: ink of a whole share or more
// is full ink.
[[gnu::always_inline]] inline float shareInside(float inside) {
    inside = std::min(rimReach, std::max(-rimReach, inside));
    return std::max(0.0f, 0.5f + inside * (linearShare - cubicShare * inside * inside));
}

// Levels of ink a share is worth, cut at full ink.
constexpr float levelsPerShare = 256, fullInk = 255;

// The segment's part within `box`, by clipping its line to each side in turn; false when none is.
bool clipped(QPointF& from, QPointF& to, const QRectF& box) {
    const auto inside = [&](QPointF point) { return point.x() >= box.left() && point.x() <= box.right() && point.y() >= box.top() && point.y() <= box.bottom(); };
    if (inside(from) && inside(to)) return true;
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

// A row of a segment's pixels: the first one's place from the segment's start, and its place along the
// segment, which each column moves by the segment's `alongPerColumn`.
struct RowStart {
    float x, y, along;
};

struct SegmentShape {
    float alongPerColumn, dx, dy, radius;
};

// Adds the segment's share of ink to `count` pixels of a row, in whole groups of lanes, a column at a time;
// the compiler makes vectors of it where it can.
struct PortableRow {
    [[gnu::always_inline]] void operator()(float* ink, int count, const RowStart& row, const SegmentShape& shape) const {
        for (int column = 0; column < count; ++column) {
            const auto x = static_cast<float>(column);
            // The nearest point's place along the segment, clamped to its ends.
            const float along = std::min(1.0f, std::max(0.0f, row.along + x * shape.alongPerColumn));
            const float ex = row.x + x - along * shape.dx, ey = row.y - along * shape.dy;
            ink[column] += shareInside(shape.radius - std::sqrt(ex * ex + ey * ey));
        }
    }
};

// The same, eight columns at a time with fused multiply-adds.
struct Avx2Row {
    [[gnu::target("avx2,fma")]] void operator()(float* ink, int count, const RowStart& row, const SegmentShape& shape) const {
        const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1), rim = _mm256_set1_ps(rimReach), outside = _mm256_set1_ps(-rimReach);
        const __m256 half = _mm256_set1_ps(0.5f), linear = _mm256_set1_ps(linearShare), cubic = _mm256_set1_ps(cubicShare);
        const __m256 radius = _mm256_set1_ps(shape.radius), alongPerColumn = _mm256_set1_ps(shape.alongPerColumn);
        const __m256 dx = _mm256_set1_ps(shape.dx), dy = _mm256_set1_ps(shape.dy);
        const __m256 alongAtFirst = _mm256_set1_ps(row.along), rowX = _mm256_set1_ps(row.x), ey0 = _mm256_set1_ps(row.y);
        __m256 x = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
        for (int column = 0; column < count; column += lanes, x = _mm256_add_ps(x, _mm256_set1_ps(lanes))) {
            const __m256 along = _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_fmadd_ps(x, alongPerColumn, alongAtFirst)));
            const __m256 ex = _mm256_fnmadd_ps(along, dx, _mm256_add_ps(rowX, x)), ey = _mm256_fnmadd_ps(along, dy, ey0);
            const __m256 distance = _mm256_sqrt_ps(_mm256_fmadd_ps(ex, ex, _mm256_mul_ps(ey, ey)));
            const __m256 inside = _mm256_min_ps(rim, _mm256_max_ps(outside, _mm256_sub_ps(radius, distance)));
            const __m256 share = _mm256_fmadd_ps(inside, _mm256_fnmadd_ps(cubic, _mm256_mul_ps(inside, inside), linear), half);
            _mm256_storeu_ps(ink + column, _mm256_add_ps(_mm256_loadu_ps(ink + column), _mm256_max_ps(zero, share)));
        }
    }
};

// A pixel's level of ink out of 255 from its summed share: a share of one or more is full ink.
inline quint32 inkLevel(float share) {
    const float level = share * levelsPerShare;
    return static_cast<quint32>(level < fullInk ? level : fullInk);
}

// Lays `count` pixels' ink, from their shares and the ink's alpha, over their levels: ink over ink of the
// same colour leaves it, more opaque. A level of ink of 0 keeps a pixel exactly and one of 255 replaces it.
void compositePixels(uchar* line, const float* ink, int count, quint32 alpha) {
    for (int column = 0; column < count; ++column) {
        const quint32 level = divideBy255(inkLevel(ink[column]) * alpha);
        line[column] = static_cast<uchar>(level + divideBy255(line[column] * (255 - level)));
    }
}

// Eight levels times eight others, as `divideBy255` rounds them.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256i levelsMultiplied(__m256i x, __m256i level) {
    const __m256i product = _mm256_mullo_epi32(x, level);
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(product, _mm256_srli_epi32(product, 8)), _mm256_set1_epi32(0x80)), 8);
}

// The same for `count` pixels, a whole number of groups of lanes, eight at a time.
[[gnu::target("avx2,fma")]] void compositeGroupsAvx2(uchar* line, const float* ink, int count, quint32 alpha) {
    const __m256i full = _mm256_set1_epi32(255), inkAlpha = _mm256_set1_epi32(static_cast<int>(alpha));
    // Each 32-bit level's low byte, the four of each half of the row gathered at its start, the two halves side by side.
    const __m256i lowBytes = _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1);
    const __m256i halvesSideBySide = _mm256_setr_epi32(0, 4, 0, 0, 0, 0, 0, 0);
    for (int column = 0; column < count; column += lanes) {
        __m256i level = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_mul_ps(_mm256_loadu_ps(ink + column), _mm256_set1_ps(levelsPerShare)), _mm256_set1_ps(fullInk)));
        if (alpha != 255) level = levelsMultiplied(level, inkAlpha);
        std::uint64_t eight;
        std::memcpy(&eight, line + column, sizeof eight);
        const __m256i beneath = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
        const __m256i levels = _mm256_add_epi32(level, levelsMultiplied(beneath, _mm256_sub_epi32(full, level)));
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(levels, lowBytes), halvesSideBySide);
        eight = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm256_castsi256_si128(packed)));
        std::memcpy(line + column, &eight, sizeof eight);
    }
}

}  // namespace

RoundPenFill::RoundPenFill(QImage& pixels, int top, Rows rows) : pixels_(pixels), top_(top), widest_(rows == Rows::widest && hasAvx2AndFma()) {}

void RoundPenFill::fill(std::span<const QLineF> segments, double width, int inkAlpha) {
    if (!(width > 0) || !std::isfinite(width) || inkAlpha <= 0 || pixels_.isNull() || pixels_.depth() != 8) return;
    // A pixel whose centre lies this far from every segment gets no ink: half its diagonal beyond the rim.
    const double reach = width / 2 + std::numbers::sqrt2 / 2;
    // Only what lies within reach of a picture's pixels matters: cut to it, a segment's points stay where a
    // float places them to a small part of a pixel. The window is the device's, not the band's, so that a
    // pixel's ink comes out the same in whichever band it is filled.
    const double side = largestPicture + reach + 1;
    const QRectF near(-reach - 1, -reach - 1, side + reach + 1, side + reach + 1);
    // The segments that come within reach of the picture's rows, so cut, and the box of their points.
    const double rowsTop = top_ - reach - 1, rowsBottom = top_ + pixels_.height() + reach + 1;
    double leftmost = std::numeric_limits<double>::infinity(), rightmost = -leftmost, highest = leftmost, lowest = -leftmost;
    near_.clear();
    for (const QLineF& segment : segments) {
        if (!usable(segment)) continue;
        QPointF from = segment.p1(), to = segment.p2();
        if (std::max(from.y(), to.y()) < rowsTop || std::min(from.y(), to.y()) > rowsBottom || !clipped(from, to, near)) continue;
        near_.emplace_back(from, to);
        leftmost = std::min({leftmost, from.x(), to.x()});
        rightmost = std::max({rightmost, from.x(), to.x()});
        highest = std::min({highest, from.y(), to.y()});
        lowest = std::max({lowest, from.y(), to.y()});
    }
    if (near_.empty()) return;
    // The box of pixels whose centres the ink can reach, within the picture.
    const double top = highest - top_, bottom = lowest - top_;
    const int left = static_cast<int>(std::max(0.0, std::ceil(leftmost - reach - 0.5)));
    const int right = static_cast<int>(std::min<double>(pixels_.width(), std::floor(rightmost + reach - 0.5) + 1));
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
    for (const QLineF& segment : near_) addSegment(segment.p1(), segment.p2(), reach, static_cast<float>(width / 2));
    composite(static_cast<quint32>(std::min(inkAlpha, 255)));
}

void RoundPenFill::addSegment(QPointF from, QPointF to, double reach, float radius) {
    if (widest_)
        addSegmentAvx2(from, to, reach, radius);
    else
        addSegmentRows(from, to, reach, radius, PortableRow());
}

// Flattened, so that the rows' walk and each row's vectors are one loop, their constants held in registers.
[[gnu::target("avx2,fma"), gnu::flatten]] void RoundPenFill::addSegmentAvx2(QPointF from, QPointF to, double reach, float radius) {
    addSegmentRows(from, to, reach, radius, Avx2Row());
}

template <class AddRow>
void RoundPenFill::addSegmentRows(QPointF from, QPointF to, double reach, float radius, const AddRow& addRow) {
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
    // Each row's pixels' places are worked out in full precision from the device's own, from the segment's
    // first column, so that the floats along it are the same whichever band holds it.
    const double firstX = boxLeft_ + first + 0.5 - from.x();
    const SegmentShape shape{static_cast<float>(dx * perLength), static_cast<float>(dx), static_cast<float>(dy), radius};
    // Only pixels within reach of the segment's line get ink: in each row, the columns within the strip
    // that runs along the line that far either side of it, where the line is not flat.
    const double slope = dy != 0 ? dx / dy : 0;
    const double halfStrip = dy != 0 ? reach * std::sqrt(lengthSquared) / std::abs(dy) : std::numeric_limits<double>::infinity();
    for (int row = firstRow; row < endRow; ++row) {
        const double wy = top_ + boxTop_ + row + 0.5 - from.y();
        // A column to spare either side, so that rounding never leaves one out.
        const double centre = from.x() + wy * slope - boxLeft_;
        const int rowFirst = std::max(first, static_cast<int>(std::clamp(centre - halfStrip - 1.5, -1.0, double(boxWidth_))));
        const int rowEnd = std::min(end, static_cast<int>(std::clamp(centre + halfStrip + 1.5, -1.0, double(boxWidth_))));
        if (rowFirst >= rowEnd) continue;
        const double wx = firstX + (rowFirst - first);
        const RowStart start{static_cast<float>(wx), static_cast<float>(wy), static_cast<float>((wx * dx + wy * dy) * perLength)};
        // Whole groups of lanes, so that each row runs as vectors alone: the columns past the box's edge
        // lie in the rows' padding.
        addRow(ink_.data() + static_cast<std::ptrdiff_t>(row) * stride_ + rowFirst, (rowEnd - rowFirst + lanes - 1) / lanes * lanes, start, shape);
        auto& [spanFirst, spanEnd] = spans_[static_cast<std::size_t>(row)];
        spanFirst = std::min(spanFirst, rowFirst);
        spanEnd = std::max(spanEnd, rowEnd);
    }
}

void RoundPenFill::composite(quint32 inkAlpha) {
    const int room = pixels_.width() - boxLeft_;
    for (int row = 0; row < boxHeight_; ++row) {
        const auto [first, end] = spans_[static_cast<std::size_t>(row)];
        if (first >= end) continue;
        const float* ink = ink_.data() + static_cast<std::ptrdiff_t>(row) * stride_ + first;
        uchar* line = pixels_.scanLine(boxTop_ + row) + boxLeft_ + first;
        // Whole groups of lanes where the picture's row has room for them: a column past the segments'
        // reach has no ink, and compositing none keeps its pixel exactly.
        const int groups = (end - first + lanes - 1) / lanes * lanes;
        const int count = first + groups <= room ? groups : std::min(end, boxWidth_) - first;
        const int grouped = widest_ ? count / lanes * lanes : 0;
        if (grouped > 0) compositeGroupsAvx2(line, ink, grouped, inkAlpha);
        compositePixels(line + grouped, ink + grouped, count - grouped, inkAlpha);
    }
}

}  // namespace imaging
