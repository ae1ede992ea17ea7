#include "platform/ui/rendering/scroll_shift.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/render_paint.h"

#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

using Nodes = QHash<std::uint64_t, std::shared_ptr<const RenderNode>>;

// Device coordinates this close to whole pixels count as whole: far finer than the raster's own steps.
constexpr double tolerance = 1e-6;

bool whole(double value) { return std::abs(value - std::round(value)) <= tolerance; }
// Smaller moves stay on one thread; larger ones go in chunks of this many rows.
constexpr qint64 smallestParallelShift = 256 * 256;
constexpr int rowsPerShiftChunk = 128;

bool sameLinearPart(const QTransform& a, const QTransform& b) {
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22() && a.m13() == b.m13() &&
           a.m23() == b.m23() && a.m33() == b.m33();
}

// How far an upright transform moved in whole pixels; none when it changed otherwise or moved by a fraction.
std::optional<QPoint> wholeMove(const QTransform& was, const QTransform& now) {
    if (!isUpright(was) || !sameLinearPart(was, now)) return std::nullopt;
    const double dx = now.dx() - was.dx(), dy = now.dy() - was.dy();
    if (!whole(dx) || !whole(dy)) return std::nullopt;
    return QPoint(int(std::lround(dx)), int(std::lround(dy)));
}

bool shadowed(const Layer& p) { return p.shadowOpacity() > 0 && !p.shadowColor().isClear(); }

bool bordered(const Layer& p) { return p.borderWidth() > 0 && !p.borderColor().isClear(); }

bool paintsNothingItself(const RenderNode& node) {
    return !node.composited && !node.mask && !paintsBeneathSublayers(node) && !bordered(*node.look);
}

QRectF deviceBounds(const RenderNode& node) { return node.deviceTransform.mapRect(node.look->bounds().standardized().toQt()); }

// Whether outer holds all of pixels, but for rounding far below a pixel's coverage.
bool holds(const QRectF& outer, const QRect& pixels) {
    const QRectF inner(pixels);
    return outer.left() <= inner.left() + tolerance && outer.top() <= inner.top() + tolerance &&
           outer.right() >= inner.right() - tolerance && outer.bottom() >= inner.bottom() - tolerance;
}

// Whether a layer's fill is opaque and upright, hiding whatever was painted before it.
bool opaqueFill(const RenderNode& node) {
    const Layer& p = *node.look;
    return !node.composited && !node.mask && node.transitionContent.isNull() && node.copyOpacity == 1 &&
           p.backgroundColor().toQt().alpha() == 255 && isUpright(node.deviceTransform);
}

// Whether a layer paints one opaque colour all over pixels by itself, hiding whatever lies beneath.
bool opaqueFillOver(const RenderNode& node, const QRect& pixels) {
    return opaqueFill(node) && isRectangular(*node.look) && node.drawing.isNull() && !node.look->backdropEffect() &&
           holds(deviceBounds(node), pixels);
}

// The whole pixels an opaque fill painted over the content hides in both frames, within the clips
// of the containers it lies in below the scrolled layer's ancestors (those contain the content's clip).
QRect hiddenUnder(const RenderNode& was, const RenderNode& now, const QRectF& clip) {
    if (!opaqueFill(was) || !opaqueFill(now) || deviceBounds(was) != deviceBounds(now)) return {};
    QRectF b = deviceBounds(now);
    // Rounded corners, of either curve, stay within twice the radius of the top and bottom edges:
    // the rows between are covered from side to side.
    if (!isRectangular(*now.look)) {
        const double corner = 2 * now.look->cornerRadius() * now.deviceTransform.m22();
        const unsigned corners = now.look->maskedCorners();
        // Upright, the corners at the least y are the top ones.
        const bool top = corners & (MinXMinYCorner | MaxXMinYCorner), bottom = corners & (MinXMaxYCorner | MaxXMaxYCorner);
        b.adjust(0, top ? corner : 0, 0, bottom ? -corner : 0);
    }
    b &= clip;
    return wholePixelsIn(b);
}

// Cuts off the rows at the content clip's top or bottom that an unchanged opaque fill over the
// content hides: they take no pixels and need no painting. Containers that paint nothing are looked
// into while their clips are upright rectangles that stay.
void cutHiddenRows(const RenderNode& now, const Nodes& previous, QRectF within, QRect& clip) {
    const auto was = previous.value(now.key);
    if (!was) return;
    if (!paintsNothingItself(now)) {
        const QRect hidden = hiddenUnder(*was, now, within);
        if (hidden.isEmpty() || hidden.left() > clip.left() || hidden.right() < clip.right()) return;
        if (hidden.top() <= clip.top() && hidden.bottom() >= clip.top()) clip.setTop(hidden.bottom() + 1);
        else if (hidden.top() <= clip.bottom() && hidden.bottom() >= clip.bottom()) clip.setBottom(hidden.top() - 1);
        return;
    }
    const Layer& p = *now.look;
    if (p.masksToBounds()) {
        if (!isRectangular(p) || !isUpright(now.deviceTransform) || !was->look->masksToBounds() ||
            deviceBounds(*was) != deviceBounds(now))
            return;
        within &= deviceBounds(now);
    }
    for (const auto& child : now.children) cutHiddenRows(*child, previous, within, clip);
}

// Whether a layer on the way from the root to the scrolled layer lets the carried pixels stand: not a
// group blended over them, no border over them, and a clip that cuts nothing inside them.
bool passesOver(const RenderNode& node, const QRect& clip) {
    const Layer& p = *node.look;
    if (node.composited || node.spreads || node.mask || (bordered(p) && node.ownRect.intersects(clip))) return false;
    return !p.masksToBounds() || (isRectangular(p) && isUpright(node.deviceTransform) && holds(deviceBounds(node), clip));
}

int indexAmongSiblings(const RenderNode& parent, const RenderNode& child) {
    for (std::size_t i = 0; i < parent.children.size(); ++i)
        if (parent.children[i]->key == child.key) return int(i);
    return -1;
}

// Whether what is painted beneath the content in clip is one colour, the same in both frames: the
// frame's background or the nearest opaque fill, with nothing painted between it and the content.
// chains run from the root to the scrolled layer, in the previous frame and in this one.
bool plainBeneath(const std::vector<const RenderNode*>& was, const std::vector<const RenderNode*>& now, const QRect& clip) {
    for (std::size_t i = now.size(); i-- > 0;) {
        const RenderNode& a = *was[i];
        const RenderNode& b = *now[i];
        const bool groundWas = opaqueFillOver(a, clip), groundNow = opaqueFillOver(b, clip);
        if (groundWas || groundNow) return groundWas && groundNow && a.look->backgroundColor().toQt() == b.look->backgroundColor().toQt();
        if (paintsBeneathSublayers(a) || paintsBeneathSublayers(b)) return false;
        if (i == 0) break;
        // Earlier siblings paint beneath too.
        for (const auto& [parent, child] : {std::pair{was[i - 1], &a}, std::pair{now[i - 1], &b}}) {
            const int index = indexAmongSiblings(*parent, *child);
            if (index < 0) return false;
            for (int s = 0; s < index; ++s)
                if (parent->children[std::size_t(s)]->subtreeRect.intersects(clip)) return false;
        }
    }
    return true;
}

class ContentComparison {
public:
    ContentComparison(const ScrollShift& shift, std::vector<QRect>& repaint) : shift_(shift), repaint_(repaint) {}

    // Follows a layer of the content: one that only moved along needs nothing, any other is painted
    // again where its old pixels were carried to and where it is now.
    void compare(const RenderNode& was, const RenderNode& now) {
        if (!movedAlong(was, now) || !sameChildren(was, now)) {
            changed(was, now);
            return;
        }
        for (std::size_t i = 0; i < now.children.size(); ++i) compare(*was.children[i], *now.children[i]);
    }
    void changed(const RenderNode& was, const RenderNode& now) {
        gone(was);
        appeared(now);
    }
    void gone(const RenderNode& was) { repaint(was.subtreeRect.translated(shift_.offset) & shift_.area); }
    void appeared(const RenderNode& now) { repaint(now.subtreeRect & shift_.clip); }
    // A layer over the content, painted again where it showed and where it shows. One that paints
    // nothing itself, as a screen-sized container, leaves the rest of its area to the content.
    void coveredBefore(const RenderNode& was) {
        if (!paintsNothingItself(was)) return gone(was);
        for (const auto& child : was.children) coveredBefore(*child);
    }
    void coversNow(const RenderNode& now) {
        if (!paintsNothingItself(now)) return appeared(now);
        for (const auto& child : now.children) coversNow(*child);
    }

private:
    void repaint(const QRect& rect) {
        if (!rect.isEmpty()) repaint_.push_back(rect);
    }
    // Whether the layer's own pixels are the previous frame's moved by the shift: the same look but
    // for its position, moved by the shift, the same drawing moved along, clipped alike where the
    // carried pixels lie. Groups that spread, shadows, backdrops and transitions are not followed.
    bool movedAlong(const RenderNode& was, const RenderNode& now) const {
        const Layer& a = *was.look;
        const Layer& b = *now.look;
        if (was.spreads || now.spreads || was.composited != now.composited || was.mask || now.mask ||
            !was.transitionContent.isNull() || !now.transitionContent.isNull() || a.backdropEffect() || b.backdropEffect() ||
            shadowed(a) || shadowed(b) || was.copyOpacity != now.copyOpacity || was.drawing.cacheKey() != now.drawing.cacheKey())
            return false;
        if (wholeMove(was.deviceTransform, now.deviceTransform) != shift_.offset) return false;
        if (!now.drawing.isNull() && wholeMove(was.drawingTransform, now.drawingTransform) != shift_.offset) return false;
        if ((was.clip.translated(shift_.offset) & shift_.area) != (now.clip & shift_.area)) return false;
        return was.lookStamp == now.lookStamp || a.hasSameValuesBesides(b, {u"position"});
    }

    const ScrollShift& shift_;
    std::vector<QRect>& repaint_;
};

// The whole-pixel move of the content: that of the first sublayer that moved.
std::optional<QPoint> contentMove(const RenderNode& was, const RenderNode& now) {
    for (const auto& child : now.children) {
        const auto before = std::find_if(was.children.begin(), was.children.end(), [&](const auto& c) { return c->key == child->key; });
        if (before == was.children.end()) continue;
        const QTransform& a = (*before)->deviceTransform;
        const QTransform& b = child->deviceTransform;
        if (!sameLinearPart(a, b)) continue;
        if (std::abs(b.dx() - a.dx()) <= tolerance && std::abs(b.dy() - a.dy()) <= tolerance) continue;
        return wholeMove(a, b);
    }
    return std::nullopt;
}

// The scrolled layer's clip in whole frame pixels, when its bounds lie on whole pixels.
std::optional<QRect> wholePixelClip(const RenderNode& node, const QRect& frame) {
    if (!isUpright(node.deviceTransform)) return std::nullopt;
    const QRectF r = deviceBounds(node);
    if (!whole(r.left()) || !whole(r.top()) || !whole(r.right()) || !whole(r.bottom())) return std::nullopt;
    const QRect pixels(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                       QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
    return pixels & node.clip & frame;
}

// Whether the scrolled layer itself paints the same in both frames beneath its content, and nothing over it.
bool steadyScroller(const RenderNode& was, const RenderNode& now) {
    const Layer& a = *was.look;
    const Layer& b = *now.look;
    if (!b.masksToBounds() || was.composited || now.composited || was.mask || now.mask || now.holdsBackdrops() ||
        was.holdsBackdrops() || was.clip != now.clip ||
        was.copyOpacity != now.copyOpacity || !sameLinearPart(was.deviceTransform, now.deviceTransform) ||
        !isRectangular(b) || bordered(b) || bordered(a))
        return false;
    const QRectF ra = deviceBounds(was), rb = deviceBounds(now);
    const auto near = [](double x, double y) { return std::abs(x - y) <= tolerance; };
    if (!near(ra.left(), rb.left()) || !near(ra.top(), rb.top()) || !near(ra.right(), rb.right()) || !near(ra.bottom(), rb.bottom()))
        return false;
    return was.lookStamp == now.lookStamp || a.hasSameValuesBesides(b, {u"bounds", u"position", u"anchorPoint"});
}

}  // namespace

namespace {

// path[0] is a group whose own picture the content is painted into, when heldInGroup: its fade, mask and
// filter are laid on after the content, so they never lie over the carried pixels, while a border of its own does.
std::optional<ScrollShiftFinding> findShift(const std::vector<const RenderNode*>& path, const RenderNode& was, const RenderNode& now,
                                            const Nodes& previous, const QRect& frame, bool heldInGroup) {
    if (now.children.empty() || !now.look->masksToBounds() || !steadyScroller(was, now)) return std::nullopt;
    const auto clip = wholePixelClip(now, frame);
    const auto offset = clip && !clip->isEmpty() ? contentMove(was, now) : std::nullopt;
    // Frames are painted again in whole rows, and a sideways move exposes a column of every row.
    if (!offset || offset->x() != 0) return std::nullopt;
    std::vector<const RenderNode*> chainWas, chainNow = path;
    chainNow.push_back(&now);
    // What lies over the list is compared sibling by sibling, so every ancestor must keep its sublayers.
    for (const RenderNode* node : path) {
        const auto before = previous.value(node->key);
        if (!before || !sameChildren(*before, *node)) return std::nullopt;
        chainWas.push_back(before.get());
    }
    chainWas.push_back(&was);
    // Layers painted after the scrolled layer, by level: the siblings that follow each on the way.
    const auto forEachOver = [&](const auto& body) {
        for (std::size_t level = chainNow.size() - 1; level > 0; --level) {
            const RenderNode& parentWas = *chainWas[level - 1];
            const RenderNode& parentNow = *chainNow[level - 1];
            const int index = indexAmongSiblings(parentNow, *chainNow[level]);
            for (std::size_t s = std::size_t(index) + 1; s < parentNow.children.size(); ++s)
                body(*parentWas.children[s], *parentNow.children[s]);
        }
    };

    ScrollShiftFinding found;
    found.moved = *clip;
    ScrollShift& shift = found.shift;
    shift.clip = *clip;
    forEachOver([&](const RenderNode&, const RenderNode& over) { cutHiddenRows(over, previous, QRectF(frame), shift.clip); });
    shift.offset = *offset;
    shift.area = shift.clip & shift.clip.translated(shift.offset);
    if (shift.area.isEmpty()) return std::nullopt;
    const auto passes = [&](const RenderNode& node, std::size_t level) {
        if (level > 0 || !heldInGroup) return passesOver(node, shift.clip);
        return !(bordered(*node.look) && node.ownRect.intersects(shift.clip));
    };
    for (std::size_t i = 0; i + 1 < chainNow.size(); ++i)
        if (!passes(*chainWas[i], i) || !passes(*chainNow[i], i)) return std::nullopt;
    if (!plainBeneath(chainWas, chainNow, shift.clip)) return std::nullopt;

    for (const QRect& exposed : QRegion(shift.clip) - QRegion(shift.area)) found.repaint.push_back(exposed);

    // The content, matched by key; sublayers that came or went are painted where they are or were.
    ContentComparison content(shift, found.repaint);
    QHash<std::uint64_t, int> before;
    for (int i = 0; i < int(was.children.size()); ++i) before.insert(was.children[std::size_t(i)]->key, i);
    int last = -1;
    for (const auto& child : now.children) {
        const int i = before.value(child->key, -1);
        if (i < 0) {
            content.appeared(*child);
            continue;
        }
        // Reordered sublayers overlap differently.
        if (i < last) return std::nullopt;
        for (int gone = last + 1; gone < i; ++gone) content.gone(*was.children[std::size_t(gone)]);
        last = i;
        content.compare(*was.children[std::size_t(i)], *child);
    }
    for (int gone = last + 1; gone < int(was.children.size()); ++gone) content.gone(*was.children[std::size_t(gone)]);

    // What is painted after the scrolled layer stays where it is while the content moves under it.
    forEachOver([&](const RenderNode& before, const RenderNode& over) {
        content.coveredBefore(before);
        content.coversNow(over);
    });
    return found;
}

// Looks through a group's layers, as they were and are, for the one clipping layer whose content scrolled, and
// notes every other change within: painted again where it lay and lies.
class ShiftWithinGroup {
public:
    ShiftWithinGroup(const RenderNode& was, const QRect& area) : area_(area) { note(was); }

    std::optional<ScrollShiftFinding> find(const RenderNode& was, const RenderNode& now) {
        if (!sameChildren(was, now)) return std::nullopt;
        path_.push_back(&now);
        for (std::size_t i = 0; i < now.children.size(); ++i) visit(*was.children[i], *now.children[i]);
        if (!found_) return std::nullopt;
        found_->repaint.insert(found_->repaint.end(), repaint_.begin(), repaint_.end());
        return std::move(found_);
    }

private:
    void note(const RenderNode& node) {
        previous_.insert(node.key, std::shared_ptr<const RenderNode>(std::shared_ptr<const RenderNode>(), &node));
        for (const auto& child : node.children) note(*child);
    }
    void visit(const RenderNode& was, const RenderNode& now) {
        if (was.subtreeStamp == now.subtreeStamp) return;
        if (!found_) {
            found_ = findShift(path_, was, now, previous_, area_, true);
            if (found_) return;
        }
        // A layer whose own look stayed is looked into; any other is painted again all over.
        if (!was.composited && !now.composited && !was.mask && !now.mask && was.signature == now.signature && sameChildren(was, now)) {
            path_.push_back(&now);
            for (std::size_t i = 0; i < now.children.size(); ++i) visit(*was.children[i], *now.children[i]);
            path_.pop_back();
            return;
        }
        for (const QRect& rect : {was.subtreeRect, now.subtreeRect})
            if (!rect.isEmpty()) repaint_.push_back(rect);
    }

    QRect area_;
    Nodes previous_;
    std::vector<const RenderNode*> path_;
    std::optional<ScrollShiftFinding> found_;
    std::vector<QRect> repaint_;
};

}  // namespace

std::optional<ScrollShiftFinding> findScrollShift(const std::vector<const RenderNode*>& path, const RenderNode& was,
                                                  const RenderNode& now, const Nodes& previous, const QRect& frame) {
    return findShift(path, was, now, previous, frame, false);
}

std::optional<ScrollShiftFinding> findScrollShiftWithin(const RenderNode& was, const RenderNode& now, const QRect& area) {
    return ShiftWithinGroup(was, area).find(was, now);
}

void applyScrollShift(QImage& frame, const ScrollShift& shift, const QRegion& painted, const ParallelRun& run,
                      std::vector<uchar>* aside) {
    const QRect& area = shift.area;
    if (area.isEmpty()) return;
    // Rows painted again anyway are left as they are: each row read is still unwritten when it is read.
    std::vector<bool> skipped(std::size_t(frame.height()), false);
    for (const QRect& rect : painted)
        if (rect.left() <= area.left() && rect.right() >= area.right())
            for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), frame.height() - 1); ++y) skipped[std::size_t(y)] = true;
    const qsizetype stride = frame.bytesPerLine();
    const int depth = frame.depth() / 8;
    uchar* bits = frame.bits();
    const std::size_t span = std::size_t(area.width() * depth);
    const int dy = shift.offset.y();
    const auto source = [&](int y) { return bits + (y - dy) * stride + (area.left() - shift.offset.x()) * depth; };
    const auto target = [&](int y) { return bits + y * stride + area.left() * depth; };
    // In chunks of rows at once: the source rows a chunk takes from its neighbour's rows are copied aside
    // first, as the neighbour may overwrite them before the chunk reads them.
    const int rows = area.height();
    const int chunks = run && qint64(rows) * area.width() >= smallestParallelShift ? std::max(1, rows / rowsPerShiftChunk) : 1;
    // A chunk borrows at most as many rows as it has.
    const int reach = std::min(std::abs(dy), (rows + chunks - 1) / chunks);
    std::vector<uchar> ownAside;
    std::vector<uchar>& borrowedRows = aside ? *aside : ownAside;
    const std::size_t asideBytes = chunks > 1 ? std::size_t(chunks) * std::size_t(reach) * span : 0;
    // Only grown: every byte used is written before it is read.
    if (borrowedRows.size() < asideBytes) borrowedRows.resize(asideBytes);
    const auto bounds = [&](int chunk) {
        return std::pair{area.top() + int(qint64(rows) * chunk / chunks), area.top() + int(qint64(rows) * (chunk + 1) / chunks)};
    };
    // The rows of chunk k read from chunk k - 1 (moving down) or k + 1 (moving up): the first or last `reach` it reads.
    const auto borrowed = [&](int chunk, int y) {
        const auto [begin, end] = bounds(chunk);
        const int from = y - dy;
        return chunks > 1 && from >= area.top() && from <= area.bottom() && (from < begin || from >= end);
    };
    const auto asideRow = [&](int chunk, int y) {
        const auto [begin, end] = bounds(chunk);
        const int index = dy > 0 ? y - begin : y - (end - reach);
        return borrowedRows.data() + (std::size_t(chunk) * std::size_t(reach) + std::size_t(index)) * span;
    };
    for (int chunk = 0; chunk < chunks && asideBytes > 0; ++chunk) {
        const auto [begin, end] = bounds(chunk);
        for (int y = begin; y < end; ++y)
            if (borrowed(chunk, y)) std::memcpy(asideRow(chunk, y), source(y), span);
    }
    const auto moveChunk = [&](int chunk) {
        const auto [begin, end] = bounds(chunk);
        const auto move = [&](int y) {
            if (skipped[std::size_t(y)]) return;
            std::memmove(target(y), borrowed(chunk, y) ? asideRow(chunk, y) : source(y), span);
        };
        // Rows moving down are taken from the bottom up, so none is overwritten before it is read.
        if (dy > 0)
            for (int y = end - 1; y >= begin; --y) move(y);
        else
            for (int y = begin; y < end; ++y) move(y);
    };
    if (chunks > 1) run(chunks, moveChunk);
    else moveChunk(0);
}

}  // namespace ui
