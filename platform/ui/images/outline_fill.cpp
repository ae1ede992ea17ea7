#include "platform/ui/images/outline_fill.h"

#include "platform/imaging/pixel_arithmetic.h"

#include <QColor>
#include <QRgba64>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The raster painter's tolerance for flattening a curve, in device pixels, and its deepest halving; and
// ours for the short pieces it flattens far more finely than any pixel shows.
constexpr double flatteningTolerance = 0.25;
constexpr double fineFlatteningTolerance = 0.02;
constexpr int deepestHalving = 9;

struct Cubic {
    QPointF p1, p2, p3, p4;
};

// Halves a cubic until each piece is flat enough, calling `lineTo` with each piece's end; the tolerances
// are in the outline's own units. A piece whose ends lie more than a unit apart is flat enough as the
// painter judges it, so that its corners come where the painter puts them. The painter halves a shorter
// one until it is a small fraction of a pixel long; this stops once it lies within `fineTolerance` of its
// chord, which moves a rim by a level at most and saves most of the pieces.
template <typename LineTo>
void flattenCubic(const Cubic& curve, double tolerance, double fineTolerance, int depth, const LineTo& lineTo) {
    const double chordX = curve.p4.x() - curve.p1.x(), chordY = curve.p4.y() - curve.p1.y();
    const double reach = std::abs(chordX) + std::abs(chordY);
    const double bulge = std::abs(chordX * (curve.p1.y() - curve.p2.y()) - chordY * (curve.p1.x() - curve.p2.x())) +
                         std::abs(chordX * (curve.p1.y() - curve.p3.y()) - chordY * (curve.p1.x() - curve.p3.x()));
    bool flat;
    if (reach > 1) {
        flat = bulge < tolerance * reach;
    } else {
        const double chordSquared = chordX * chordX + chordY * chordY;
        const double controls = std::abs(curve.p1.x() - curve.p2.x()) + std::abs(curve.p1.y() - curve.p2.y()) +
                                std::abs(curve.p1.x() - curve.p3.x()) + std::abs(curve.p1.y() - curve.p3.y());
        flat = controls < tolerance || (chordSquared > 0 && bulge * bulge < fineTolerance * fineTolerance * chordSquared);
    }
    if (flat || depth == 0) {
        lineTo(curve.p4);
        return;
    }
    const QPointF a = (curve.p1 + curve.p2) / 2, b = (curve.p2 + curve.p3) / 2, c = (curve.p3 + curve.p4) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
    flattenCubic({curve.p1, a, ab, middle}, tolerance, fineTolerance, depth - 1, lineTo);
    flattenCubic({middle, bc, c, curve.p4}, tolerance, fineTolerance, depth - 1, lineTo);
}

// The area under clamp(u, 0, 1) from minus infinity to u.
double rampArea(double u) {
    if (u <= 0) return 0;
    if (u <= 1) return u * u / 2;
    return u - 0.5;
}

// x times a plus y times b, levels out of 255, each channel rounded as the painter rounds it.
quint32 interpolate(quint32 x, quint32 a, quint32 y, quint32 b) {
    quint32 redBlue = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

// An edge's part within one column of a row, `height` of the row (signed by the edge's direction), whose
// pixel lies `share` right of it: that share of the height on the pixel, the rest on the next.
void addWithinColumn(float* cells, double height, double share) {
    cells[0] += static_cast<float>(height * share);
    cells[1] += static_cast<float>(height * (1 - share));
}

// A covered share of a pixel in 256ths, the whole pixel 255, as the painter counts it.
int coverageLevel(float area) { return std::min(255, static_cast<int>(std::abs(area) * 256.0f)); }

}  // namespace

OutlineFill::OutlineFill(QImage& pixels, int top) : pixels_(pixels), top_(top) {}

void OutlineFill::fill(const QPainterPath& outline, const QTransform& transform, QRgb color) {
    if (pixels_.isNull() || pixels_.format() != QImage::Format_ARGB32_Premultiplied || qAlpha(color) == 0) return;
    flatten(outline, transform);
    if (edges_.empty()) return;
    double left = edges_.front().x0, right = left, top = edges_.front().y0, bottom = top;
    for (const Edge& edge : edges_) {
        if (!std::isfinite(edge.x0) || !std::isfinite(edge.y0) || !std::isfinite(edge.x1) || !std::isfinite(edge.y1)) return;
        left = std::min({left, edge.x0, edge.x1});
        right = std::max({right, edge.x0, edge.x1});
        top = std::min({top, edge.y0, edge.y1});
        bottom = std::max({bottom, edge.y0, edge.y1});
    }
    const double width = pixels_.width(), height = pixels_.height();
    boxLeft_ = static_cast<int>(std::clamp(std::floor(left), 0.0, width));
    boxWidth_ = static_cast<int>(std::clamp(std::ceil(right), 0.0, width)) - boxLeft_;
    boxTop_ = static_cast<int>(std::clamp(std::floor(top), 0.0, height));
    boxHeight_ = static_cast<int>(std::clamp(std::ceil(bottom), 0.0, height)) - boxTop_;
    // Ink wholly left of the picture still covers nothing; wholly right or above or below, likewise.
    if (boxHeight_ <= 0 || right <= 0 || left >= width) return;
    cells_.assign(static_cast<std::size_t>(boxWidth_ + 2) * static_cast<std::size_t>(boxHeight_), 0.0f);
    for (const Edge& edge : edges_) accumulate(edge);
    composite(qPremultiply(QColor::fromRgba(color).rgba64()).toArgb32());
}

void OutlineFill::flatten(const QPainterPath& outline, const QTransform& transform) {
    edges_.clear();
    const double scale = std::max(std::abs(transform.m11()), std::abs(transform.m22()));
    const double tolerance = scale > 0 ? flatteningTolerance / scale : flatteningTolerance;
    const double fineTolerance = scale > 0 ? fineFlatteningTolerance / scale : fineFlatteningTolerance;
    // Upright: a scale and a move, mapped without the general matrix, onto the painter's grid of 64ths of
    // a pixel.
    const double scaleX = transform.m11(), scaleY = transform.m22(), moveX = transform.dx(), moveY = transform.dy() - top_;
    const auto onGrid = [](double at) { return std::floor(at * 64 + 0.5) / 64; };
    const auto place = [&](const QPointF& point) { return QPointF(onGrid(point.x() * scaleX + moveX), onGrid(point.y() * scaleY + moveY)); };
    QPointF start, last, lastPlaced;  // in points, as drawn, and the last in pixels
    bool open = false;
    const auto lineTo = [&](const QPointF& to) {
        const QPointF placed = place(to);
        edges_.push_back({lastPlaced.x(), lastPlaced.y(), placed.x(), placed.y()});
        last = to;
        lastPlaced = placed;
    };
    const auto close = [&] {
        if (open && last != start) lineTo(start);
        open = false;
    };
    for (int index = 0; index < outline.elementCount(); ++index) {
        const QPainterPath::Element element = outline.elementAt(index);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            close();
            start = last = element;
            lastPlaced = place(last);
            open = true;
            break;
        case QPainterPath::LineToElement:
            lineTo(element);
            break;
        case QPainterPath::CurveToElement:
            if (index + 2 < outline.elementCount()) {
                const Cubic curve{last, element, outline.elementAt(index + 1), outline.elementAt(index + 2)};
                // A curve lies within its control points. Wholly above or below the picture it changes no
                // pixel, and wholly beside it only its ends count: its chord serves for it.
                const QPointF corners[] = {lastPlaced, place(curve.p2), place(curve.p3), place(curve.p4)};
                const auto [lowX, highX] = std::minmax({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
                const auto [lowY, highY] = std::minmax({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
                if (highY < 0 || lowY > pixels_.height() || highX < 0 || lowX > pixels_.width())
                    lineTo(curve.p4);
                else
                    flattenCubic(curve, tolerance, fineTolerance, deepestHalving, lineTo);
                index += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    close();
}

void OutlineFill::accumulate(const Edge& edge) {
    if (edge.y0 == edge.y1) return;
    const double left = boxLeft_, right = boxLeft_ + boxWidth_;
    if (edge.x0 >= left && edge.x0 <= right && edge.x1 >= left && edge.x1 <= right) {
        accumulateInColumns(edge.x0, edge.y0, edge.x1, edge.y1);
        return;
    }
    // Where an edge passes left of the box, its winding still counts for every pixel right of it: that
    // part is moved onto the box's left side. Right of the box it counts for none, and goes onto the right.
    double cuts[4] = {0, 1, 1, 1};
    int cutCount = 1;
    for (const double side : {left, right}) {
        if ((edge.x0 < side) != (edge.x1 < side)) cuts[cutCount++] = (side - edge.x0) / (edge.x1 - edge.x0);
    }
    if (cutCount == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    cuts[cutCount] = 1;
    const auto xAt = [&](double t) { return edge.x0 + (edge.x1 - edge.x0) * t; };
    const auto yAt = [&](double t) { return edge.y0 + (edge.y1 - edge.y0) * t; };
    for (int piece = 0; piece < cutCount; ++piece) {
        const double from = cuts[piece], to = cuts[piece + 1];
        const double middle = xAt((from + to) / 2);
        if (middle < left || middle > right) {
            const double side = middle < left ? left : right;
            accumulateInColumns(side, yAt(from), side, yAt(to));
        } else {
            accumulateInColumns(std::clamp(xAt(from), left, right), yAt(from), std::clamp(xAt(to), left, right), yAt(to));
        }
    }
}

void OutlineFill::accumulateInColumns(double x0, double y0, double x1, double y1) {
    if (y0 == y1) return;
    const double row = std::floor(y0), column = std::floor(x0);
    if (row == std::floor(y1) && column == std::floor(x1) && row >= boxTop_ && row < boxTop_ + boxHeight_) {
        // Most of a curve's pieces start and end within one pixel.
        addWithinColumn(cellsOfRow(static_cast<int>(row)) + static_cast<std::ptrdiff_t>(column - boxLeft_), y1 - y0, column + 1 - (x0 + x1) / 2);
        return;
    }
    const double direction = y0 < y1 ? 1 : -1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const double slope = (x1 - x0) / (y1 - y0);
    const int firstRow = std::max(boxTop_, static_cast<int>(std::floor(y0)));
    const int endRow = std::min(boxTop_ + boxHeight_, static_cast<int>(std::ceil(y1)));
    for (int row = firstRow; row < endRow; ++row) {
        const double top = std::max<double>(row, y0), bottom = std::min<double>(row + 1, y1);
        if (bottom <= top) continue;
        const double xa = x0 + (top - y0) * slope, xb = x0 + (bottom - y0) * slope;
        const double height = (bottom - top) * direction;
        const double low = std::min(xa, xb) - boxLeft_, high = std::max(xa, xb) - boxLeft_;
        float* cells = cellsOfRow(row);
        const int first = static_cast<int>(std::floor(low));
        if (static_cast<int>(std::ceil(high)) <= first + 1 || high - low < 1e-9) {
            addWithinColumn(cells + first, height, first + 1 - (low + high) / 2);
            continue;
        }
        // Across columns: each pixel's share right of the edge, averaged along it, less the share left of
        // the pixel before it.
        const double perWidth = 1 / (high - low);
        const int last = static_cast<int>(std::ceil(high));
        double before = 0;
        for (int column = first; column <= last; ++column) {
            const double share = column == last ? 1.0 : perWidth * (rampArea(column + 1 - low) - rampArea(column + 1 - high));
            cells[column] += static_cast<float>(height * (share - before));
            before = share;
        }
    }
}

float* OutlineFill::cellsOfRow(int row) {
    return cells_.data() + static_cast<std::size_t>(row - boxTop_) * static_cast<std::size_t>(boxWidth_ + 2);
}

void OutlineFill::composite(QRgb premultiplied) {
    const bool opaque = qAlpha(premultiplied) == 255;
    for (int row = 0; row < boxHeight_; ++row) {
        const float* cells = cellsOfRow(boxTop_ + row);
        auto* line = reinterpret_cast<QRgb*>(pixels_.scanLine(boxTop_ + row)) + boxLeft_;
        float area = 0;
        for (int column = 0; column < boxWidth_; ++column) {
            area += cells[column];
            const int level = coverageLevel(area);
            if (level == 0) continue;
            QRgb& pixel = line[column];
            // Opaque ink replaces what it covers in proportion; see-through ink goes over it.
            if (opaque) {
                pixel = level == 255 ? premultiplied : interpolate(premultiplied, level, pixel, 255 - level);
            } else {
                pixel = imaging::pixelOver(level == 255 ? premultiplied : imaging::byteMultiplied(premultiplied, level), pixel);
            }
        }
    }
}

}  // namespace ui
