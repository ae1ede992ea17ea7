#include "platform/ui/rendering/frame_renderer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/foundation/painting_stays_on_this_thread.h"
#include "platform/ui/rendering/render_paint.h"
#include "platform/ui/rendering/render_workers.h"
#include "platform/ui/rendering/scroll_shift.h"

#include <QPainter>
#include <QRegion>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <thread>

#include <sched.h>

namespace ui {

namespace {

constexpr int mostThreads = 14;
// Smaller repaints stay on one thread: starting bands costs more than they save.
constexpr qint64 smallestBandedPixels = 256 * 256;
constexpr int mostRowsPerBand = 64;
constexpr int tileRows = FrameRenderer::tileRows;
static_assert(mostRowsPerBand % tileRows == 0, "bands hold whole tiles");

// The rows of frame from top to bottom, grown out to whole tiles.
QRect tileRowsAround(const QRect& frame, int top, int bottom) {
    const auto down = [&](int y) { return frame.top() + (y - frame.top()) / tileRows * tileRows; };
    const int first = down(top);
    const int last = std::min(frame.bottom(), down(bottom) + tileRows - 1);
    return QRect(frame.left(), first, frame.width(), last - first + 1);
}
// A band with more damaged rectangles than this repaints their bounding rectangle.
constexpr int mostClipRects = 8;

// From the processors this process may run on, not those the machine has: pinned to one core, a frame
// is painted on the calling thread alone rather than by threads taking turns on that core.
int defaultThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                            : int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, mostThreads);
}

// A changed area, and where in painting order the change sits: a backdrop reads only what lies
// beneath it. Order -1 is beneath everything (a layer that went away).
struct Change {
    QRect rect;
    int order;
    // Set for a layer whose own look changed while it paints nothing beneath its sublayers (no fill,
    // drawing, backdrop or shadow, before or after): the backdrops among its sublayers still see
    // the same beneath, as when only a group's opacity moves.
    const RenderNode* bare = nullptr;
    // Off for pixels a scroll shift carries: backdrops over them read new pixels, yet nothing is painted.
    bool repaints = true;
    // Off for an area painted afresh only so that a placed picture's backdrops read it there: what it holds stays
    // as it was, so other backdrops over it read nothing new.
    bool newPixels = true;
};

// Whether a layer painted outside any group paints the very same pixels of its own in two frames
// though its look or place changed: a scroll view's fill, whose bounds move under the content while
// it stays where it is on screen.
bool paintsSameOwnPixels(const RenderNode& was, const RenderNode& now) {
    const Layer& a = *was.look;
    const Layer& b = *now.look;
    const auto plain = [](const RenderNode& node) {
        const Layer& p = *node.look;
        return !node.composited && node.transitionContent.isNull() && !p.backdropEffect() &&
               !(p.shadowOpacity() > 0 && !p.shadowColor().isClear());
    };
    const QTransform& da = was.deviceTransform;
    const QTransform& db = now.deviceTransform;
    const bool upright = da.type() <= QTransform::TxScale && db.type() <= QTransform::TxScale;
    if (!plain(was) || !plain(now) || !upright || da.m11() != db.m11() || da.m22() != db.m22() || was.clip != now.clip ||
        was.copyOpacity != now.copyOpacity || was.drawing.cacheKey() != now.drawing.cacheKey() ||
        (!now.drawing.isNull() && was.drawingTransform != now.drawingTransform)) {
        return false;
    }
    // Far below what shows in a pixel's coverage.
    constexpr double tolerance = 1.0 / 1024;
    const QRectF ra = da.mapRect(a.bounds().standardized().toQt());
    const QRectF rb = db.mapRect(b.bounds().standardized().toQt());
    const auto near = [](double x, double y) { return std::abs(x - y) <= tolerance; };
    return near(ra.left(), rb.left()) && near(ra.top(), rb.top()) && near(ra.right(), rb.right()) &&
           near(ra.bottom(), rb.bottom()) && a.hasSameValuesBesides(b, {u"bounds", u"position", u"anchorPoint"});
}

// Whether what lies beneath any backdrop a node holds changed.
bool beneathAnyBackdropChanged(const std::vector<bool>& beneathChanged, const RenderNode& node) {
    return std::any_of(beneathChanged.begin() + node.backdropsBegin, beneathChanged.begin() + node.backdropsEnd,
                       [](bool changed) { return changed; });
}

// Whether a layer puts no pixel anywhere: no fill, drawing, border, backdrop or shadow, and no sublayers or mask whose
// clip or place it could change. Such a layer moving or resizing changes nothing beneath any backdrop.
bool paintsNothing(const RenderNode& node) {
    const Layer& p = *node.look;
    return !node.composited && node.children.empty() && !node.mask && !paintsBeneathSublayers(node) &&
           !(p.borderWidth() > 0 && !p.borderColor().isClear());
}

// Where a layer that paints nothing itself changed its pixels, when it only moved or resized: nowhere of its own, as
// its sublayers, compared one by one, carry every pixel that changed, but where a clip of its own moved across them.
// A screen-sized page sliding sideways then repaints only the rows its pictures lie in. None when it changed otherwise.
std::optional<QRegion> movedContainerChange(const RenderNode& was, const RenderNode& now) {
    const auto bare = [](const RenderNode& node) {
        return !node.composited && !node.mask && !paintsBeneathSublayers(node) &&
               !(node.look->borderWidth() > 0 && !node.look->borderColor().isClear());
    };
    if (!bare(was) || !bare(now) || was.copyOpacity != now.copyOpacity ||
        !now.look->hasSameValuesBesides(*was.look, {u"bounds", u"position", u"anchorPoint"}))
        return std::nullopt;
    QRegion changed;
    if (!now.look->masksToBounds()) return changed;
    const QRectF clipWas = was.deviceTransform.mapRect(was.look->bounds().standardized().toQt());
    const QRectF clipNow = now.deviceTransform.mapRect(now.look->bounds().standardized().toQt());
    if (was.deviceTransform.type() <= QTransform::TxScale && now.deviceTransform.type() <= QTransform::TxScale && clipWas == clipNow &&
        was.clip == now.clip)
        return changed;
    for (const auto& child : was.children) changed += child->subtreeRect;
    for (const auto& child : now.children) changed += child->subtreeRect;
    return changed;
}

// What a backdrop within a group reads of the frame beneath the group through the group's own fill, which is
// painted before the sublayers: all it reads, unless the fill is opaque; then only where the fill may leave a pixel
// partly covered: past its whole pixels, and in its rounded corners.
QRegion readThroughOwnFill(const RenderNode& group, const RenderNode& backdrop) {
    const Layer& p = *group.look;
    const QTransform& t = group.deviceTransform;
    const QRect read = backdrop.backdropArea & group.groupRect;
    if (&group == &backdrop || !group.transitionContent.isNull() || p.backgroundColor().toQt().alpha() != 255 ||
        t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return read;
    const QRectF mapped = t.mapRect(p.bounds().standardized().toQt());
    const QRect whole = wholePixelsIn(mapped);
    QRegion covered(whole);
    if (!isRectangular(p)) {
        const double radius = std::min(p.cornerRadius(), std::min(p.bounds().width(), p.bounds().height()) / 2) * cornerReach;
        const QSize corner(int(std::ceil(radius * t.m11())) + 1, int(std::ceil(radius * t.m22())) + 1);
        const unsigned rounded = p.maskedCorners();
        if (rounded & MinXMinYCorner) covered -= QRect(whole.topLeft(), corner);
        if (rounded & MaxXMinYCorner) covered -= QRect(QPoint(whole.right() + 1 - corner.width(), whole.top()), corner);
        if (rounded & MinXMaxYCorner) covered -= QRect(QPoint(whole.left(), whole.bottom() + 1 - corner.height()), corner);
        if (rounded & MaxXMaxYCorner) covered -= QRect(QPoint(whole.right() + 1 - corner.width(), whole.bottom() + 1 - corner.height()), corner);
    }
    return QRegion(read) - covered;
}

// Whether one of the rectangles holds all of rect.
bool coversAll(const std::vector<QRect>& covers, const QRect& rect) {
    return std::any_of(covers.begin(), covers.end(), [&](const QRect& cover) { return cover.contains(rect); });
}

// Whether the sublayers and the mask of two looks of a layer are the same all through.
bool sameSublayerLooks(const RenderNode& a, const RenderNode& b) {
    const bool sameMask = a.mask && b.mask ? a.mask->subtreeStamp == b.mask->subtreeStamp : !a.mask && !b.mask;
    return sameMask && std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(), [](const auto& x, const auto& y) {
               return x->key == y->key && x->subtreeStamp == y->subtreeStamp;
           });
}

// Whether the sublayers two looks of a layer share lie in the same order in both.
bool sublayersKeepTheirOrder(const RenderNode& was, const RenderNode& now) {
    QHash<std::uint64_t, int> place;
    for (int i = 0; i < int(now.children.size()); ++i) place.insert(now.children[std::size_t(i)]->key, i);
    int last = -1;
    for (const auto& child : was.children) {
        const auto found = place.constFind(child->key);
        if (found == place.constEnd()) continue;
        if (*found < last) return false;
        last = *found;
    }
    return true;
}

}  // namespace

struct FrameRenderer::Damage {
    QRegion region;
    std::vector<bool> beneathChanged;  // by position in the tree's backdrops
    std::vector<ScrollShift> shifts;   // with disjoint clips
};

FrameRenderer::FrameRenderer(int threads) { setThreads(threads); }

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::setThreads(int threads) {
    threads = threads < 0 ? defaultThreads() : std::min(threads, mostThreads);
    if (threads == threads_) return;
    threads_ = threads;
    workers_.reset();
}

RenderWorkers& FrameRenderer::workers() {
    // Started on the first large repaint: hosts that only ever repaint a little never start threads.
    if (!workers_) {
        workers_ = std::make_unique<RenderWorkers>(threads_);
        workers_->setStartHook(workerStartHook_);
    }
    return *workers_;
}

ParallelRun FrameRenderer::parallelRun() {
    if (threads_ <= 0) return {};
    return [this](int count, const std::function<void(int)>& body) { workers().run(count, body); };
}

void FrameRenderer::render(const Layer& root, Size size, double scale, const Color& background) {
    render(root, size, scale, background, foundation::Clock::shared().now());
}

void FrameRenderer::render(const Layer& root, Size size, double scale, const Color& background, double time) {
    const foundation::PaintingStaysOnThisThread ownPainting;
    scale = std::isfinite(scale) && scale > 0 ? scale : 1;
    QSize pixels(int(std::ceil(std::max(0.0, size.width) * scale)), int(std::ceil(std::max(0.0, size.height) * scale)));
    bool everything = invalid_ || pixels != frame_.size() || scale != scale_ || background != background_;
    if (everything) {
        frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        frame_.setDevicePixelRatio(scale);
        memory_ = {};
        kept_.clear();
        previousRoot_.reset();
        scale_ = scale;
        background_ = background;
        invalid_ = false;
    }
    damage_.clear();
    repainted_.clear();
    passes_ = 0;
    if (frame_.isNull()) return;
    auto before = memory_.previousNodes;
    RenderTree tree = captureRenderTree(root, time, Transform3D::scale(scale, scale), QRect(QPoint(0, 0), pixels), &memory_);
    Damage damage = findDamage(tree, before, everything);
    for (const ScrollShift& shift : damage.shifts) applyScrollShift(frame_, shift, damage.region, parallelRun(), &shiftAside_);
    paint(tree, damage.region, damage.beneathChanged, everything, !damage.shifts.empty());
    damage_ = repainted_;
    for (const ScrollShift& shift : damage.shifts) damage_.push_back(shift.area);
    previousRoot_ = tree.root;
}

FrameRenderer::Damage FrameRenderer::findDamage(const RenderTree& tree,
                                                const QHash<std::uint64_t, std::shared_ptr<const RenderNode>>& before,
                                                bool everything) const {
    Damage damage;
    damage.beneathChanged.assign(tree.backdrops.size(), true);
    if (everything) {
        damage.region = tree.frame;
        return damage;
    }
    if (tree.root && previousRoot_ && tree.root->subtreeStamp == previousRoot_->subtreeStamp && shadowsStoodIn_.isEmpty()) {
        damage.beneathChanged.assign(tree.backdrops.size(), false);
        return damage;
    }
    std::vector<Change> changes;
    std::vector<const RenderNode*> path;  // now's ancestors
    const auto shifted = [&](const RenderNode& was, const RenderNode& now) {
        auto found = findScrollShift(path, was, now, before, tree.frame);
        if (!found || std::any_of(damage.shifts.begin(), damage.shifts.end(),
                                  [&](const ScrollShift& s) { return s.clip.intersects(found->moved); }))
            return false;
        for (const QRect& rect : found->repaint) changes.push_back({rect, now.order});
        changes.push_back({found->moved, now.order, nullptr, false});
        damage.shifts.push_back(found->shift);
        return true;
    };
    auto compare = [&](auto& self, const RenderNode& now) -> void {
        std::shared_ptr<const RenderNode> was = before.value(now.key);
        if (!was) {
            changes.push_back({now.subtreeRect, now.order});
            return;
        }
        if (was->subtreeStamp == now.subtreeStamp || shifted(*was, now)) return;
        const RenderNode* bare = paintsBeneathSublayers(*was) || paintsBeneathSublayers(now) ? nullptr : &now;
        // A placed picture moved alone: what its backdrops read beneath them within it stays.
        if (was->placed && now.placed && was->groupStamp == now.groupStamp) bare = &now;
        const bool sameSublayers = sameChildren(*was, now);
        // The rectangles below a placed picture lie where it was painted, which may be elsewhere now.
        const bool repainted = was->placed && was->pictureSpace != now.pictureSpace;
        if (now.spreads || repainted || (!sameSublayers && (was->spreads || !sublayersKeepTheirOrder(*was, now)))) {
            // Only a change of the layer's own look leaves its backdrops' beneath as it was.
            if (!sameSublayerLooks(*was, now)) bare = nullptr;
            changes.push_back({was->subtreeRect, now.order, bare});
            changes.push_back({now.subtreeRect, now.order, bare});
            return;
        }
        if (was->signature != now.signature && !paintsSameOwnPixels(*was, now) && !(paintsNothing(*was) && paintsNothing(now))) {
            if (const auto moved = movedContainerChange(*was, now)) {
                for (const QRect& rect : *moved) changes.push_back({rect, now.order, bare});
            } else {
                changes.push_back({was->ownRect, now.order, bare});
                changes.push_back({now.ownRect, now.order, bare});
            }
        }
        // Sublayers that came or went change only where they lie; those that stayed are compared as ever.
        if (!sameSublayers) {
            QSet<std::uint64_t> nowKeys, wasKeys;
            for (const auto& child : now.children) nowKeys.insert(child->key);
            for (const auto& child : was->children) wasKeys.insert(child->key);
            for (const auto& child : was->children)
                if (!nowKeys.contains(child->key)) changes.push_back({child->subtreeRect, now.order});
            for (const auto& child : now.children)
                if (!wasKeys.contains(child->key)) changes.push_back({child->subtreeRect, child->order});
        }
        path.push_back(&now);
        for (const auto& child : now.children) self(self, *child);
        path.pop_back();
    };
    if (tree.root) compare(compare, *tree.root);
    for (const RenderNode* node : tree.nodes)
        if (shadowsStoodIn_.contains(node->key)) changes.push_back({node->ownRect, node->order});
    // Under a root that stayed, a layer that went away changed its nearest remaining ancestor's children,
    // which repaints where it was at that ancestor's place in painting order: backdrops painted before
    // that place never read it. A root replaced or gone leaves no such ancestor.
    if (!tree.root || !previousRoot_ || tree.root->key != previousRoot_->key)
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!memory_.previousNodes.contains(it.key())) changes.push_back({(*it)->ownRect, -1});

    // A backdrop over a change beneath it shows that change all over: its whole area is painted again.
    // A group holding such a backdrop is made again, and all of it shows the change.
    std::vector<bool>& beneath = damage.beneathChanged;
    beneath.assign(tree.backdrops.size(), false);
    std::vector<const RenderNode*> groups;
    for (const RenderNode* node : tree.nodes)
        if (node->composited && node->holdsBackdrops()) groups.push_back(node);
    std::vector<bool> groupChanged(groups.size(), false);
    // A placed group holding backdrops is painted where it comes to rest, maybe away from where it shows:
    // its backdrops read the frame there, so whenever it is made again that area is painted afresh beneath
    // it first. Its own backdrops see no change in that.
    const auto remakesPlacedPicture = [&](std::size_t i) {
        const RenderNode& group = *groups[i];
        if (!group.placed) return;
        const auto kept = kept_.constFind(group.key);
        const bool keeps = kept != kept_.constEnd() && kept->group && kept->group->stamp == group.groupStamp &&
                           kept->group->rect == group.groupRect;
        if (!keeps || groupChanged[i]) changes.push_back({group.groupRect, group.order, &group, true, false});
    };
    for (std::size_t i = 0; i < groups.size(); ++i) remakesPlacedPicture(i);
    // A backdrop within a group reads the frame beneath it under what the innermost group painted so far (the
    // groups come in painting order, inner after outer): changes beneath that group reach it only through the
    // group's own fill.
    std::vector<int> groupOrder(tree.backdrops.size(), -1);
    std::vector<QRegion> readBeneathGroup(tree.backdrops.size());
    for (const RenderNode* group : groups)
        for (int i = group->backdropsBegin; i < group->backdropsEnd; ++i) {
            groupOrder[std::size_t(i)] = group->order;
            readBeneathGroup[std::size_t(i)] = readThroughOwnFill(*group, *tree.backdrops[std::size_t(i)]);
        }
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < tree.backdrops.size(); ++i) {
            const RenderNode& backdrop = *tree.backdrops[i];
            if (beneath[i]) continue;
            const int index = int(i);
            bool touched = std::any_of(changes.begin(), changes.end(), [&](const Change& c) {
                const bool holder = c.bare && c.bare->backdropsBegin <= index && index < c.bare->backdropsEnd;
                if (c.order >= backdrop.order || holder || !c.newPixels) return false;
                return c.order < groupOrder[i] ? readBeneathGroup[i].intersects(c.rect) : c.rect.intersects(backdrop.backdropArea);
            });
            if (!touched) continue;
            beneath[i] = grew = true;
            changes.push_back({backdrop.ownRect, backdrop.order});
        }
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const RenderNode& group = *groups[i];
            if (groupChanged[i] || !beneathAnyBackdropChanged(beneath, group)) continue;
            groupChanged[i] = grew = true;
            changes.push_back({group.subtreeRect, group.order});
            remakesPlacedPicture(i);
        }
    }
    // Whole rows, in whole tiles: the raster engine's blends can differ by a shade with where a span
    // or a clip starts, so both start where a full repaint starts them.
    for (const Change& c : changes) {
        if (!c.repaints) continue;
        QRect rect = c.rect & tree.frame;
        if (!rect.isEmpty()) damage.region |= tileRowsAround(tree.frame, rect.top(), rect.bottom());
    }
    return damage;
}

std::vector<QRect> FrameRenderer::paintBands(const RenderTree& tree, NodeWork* work, const QRegion& region, QImage& canvas,
                                             const Ground& ground, int* passes) {
    // Bands of whole tiles over the damaged rows, each painted by its own painter.
    const QRect rows = region.boundingRect();
    qint64 area = 0;
    for (const QRect& r : region) area += qint64(r.width()) * r.height();
    // Large repaints go in bands of at most this many rows, also on one thread: the raster
    // engine hands taller fills to threads of its own, which only adds switching here.
    int bands = 1;
    if (area >= smallestBandedPixels) bands = (rows.height() + mostRowsPerBand - 1) / mostRowsPerBand;
    // Each band paints its damaged rows tile by tile, each clipped to a plain rectangle.
    struct Band {
        QRect rect;
        std::vector<QRect> clips;
    };
    std::vector<Band> slices;
    std::vector<QRect> painted;
    for (int i = 0; i < bands; ++i) {
        const int top = bands == 1 ? rows.top() : rows.top() + i * mostRowsPerBand;
        const int bottom = bands == 1 ? rows.bottom() + 1 : std::min(top + mostRowsPerBand, rows.bottom() + 1);
        QRect rect(0, top, canvas.width(), bottom - top);
        QRegion clip = region & rect;
        if (clip.isEmpty()) continue;
        Band band{rect, {}};
        std::vector<QRect> rects;
        if (clip.rectCount() > mostClipRects) rects.push_back(clip.boundingRect());
        else rects.assign(clip.begin(), clip.end());
        for (const QRect& r : rects) {
            for (int y = r.top(); y <= r.bottom();) {
                const int end = std::min(r.bottom() + 1, tileRowsAround(tree.frame, y, y).bottom() + 1);
                band.clips.emplace_back(r.left(), y, r.width(), end - y);
                y = end;
            }
        }
        painted.insert(painted.end(), rects.begin(), rects.end());
        slices.push_back(std::move(band));
    }
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    RenderPass pass(tree, work, parallelRun(), &still_);
    // Past the first phase (the background's), a band paints only where some layer paints in that phase.
    std::vector<QRegion> phaseReach(std::size_t(tree.phaseCount));
    for (const RenderNode* node : tree.nodes) {
        if (node->composited) phaseReach[std::size_t(node->phaseBegin)] |= node->subtreeRect;
        else if (paintsBeneathSublayers(*node)) phaseReach[std::size_t(node->phaseBegin)] |= node->ownRect;
        // The border goes over the sublayers, in the phase they end in.
        if (!node->composited && node->look->borderWidth() > 0) phaseReach[std::size_t(node->phaseEnd)] |= node->ownRect;
    }
    const auto reaches = [&](int phase, const Band& band) { return phase == 0 || phaseReach[std::size_t(phase)].intersects(band.rect); };
    for (int first = 0; first < tree.phaseCount;) {
        // Phases that read nothing of the canvas this frame are painted with the one before, band by band:
        // they wait for no other band.
        int end = first + 1;
        while (end < tree.phaseCount && !pass.readsCanvas(end, region, canvas)) ++end;
        for (int phase = first; phase < end; ++phase) pass.prepare(phase, region, canvas);
        std::vector<int> reached;
        for (int i = 0; i < int(slices.size()); ++i)
            for (int phase = first; phase < end; ++phase)
                if (reaches(phase, slices[std::size_t(i)])) {
                    reached.push_back(i);
                    break;
                }
        auto paintBand = [&](int index) {
            const Band& band = slices[std::size_t(reached[std::size_t(index)])];
            // Each band paints on the whole canvas, clipped: shifted to a band's top, a layer's edges
            // would round a shade apart from where another band or a fresh paint puts them.
            QImage whole(bits, canvas.width(), canvas.height(), stride, canvas.format());
            QPainter painter(&whole);
            for (const QRect& clip : band.clips) {
                painter.setClipRect(clip);
                for (int phase = first; phase < end; ++phase) {
                    if (!reaches(phase, band)) continue;
                    if (phase == 0) ground(painter, clip, clip);
                    pass.paint(painter, QPoint(0, 0), clip, canvas, phase);
                }
            }
        };
        if (reached.size() > 1 && threads_ > 0) workers().run(int(reached.size()), paintBand);
        else
            for (int i = 0; i < int(reached.size()); ++i) paintBand(i);
        if (passes) ++*passes;
        first = end;
    }
    return painted;
}

void FrameRenderer::paint(const RenderTree& tree, const QRegion& region, const std::vector<bool>& beneathChanged,
                          bool everything, bool shifted) {
    std::vector<NodeWork> work(std::size_t(tree.workCount));
    shadowsStoodIn_.clear();
    for (const RenderNode* node : tree.nodes) {
        auto it = kept_.constFind(node->key);
        if (it == kept_.constEnd()) continue;
        NodeWork& w = work[std::size_t(node->work)];
        w.keptGroup = it->group, w.keptShadow = it->shadow, w.keptBackdrop = it->backdrop;
    }
    // The frame's work alone holds what was kept, so a group made again can paint into its old buffer.
    kept_.clear();
    for (std::size_t i = 0; i < tree.backdrops.size(); ++i)
        work[std::size_t(tree.backdrops[i]->work)].beneathUnchanged = !everything && !beneathChanged[i];
    for (const RenderNode* node : tree.nodes) {
        if (!node->composited || !node->holdsBackdrops()) continue;
        work[std::size_t(node->work)].beneathUnchanged = !everything && !beneathAnyBackdropChanged(beneathChanged, *node);
    }
    const std::vector<QRect> groundCovers = markHiddenLayers(tree, work.data(), &opaqueDrawings_);
    const QColor background = background_.toQt();
    if (everything) still_.clear();
    still_.setGround(background);
    const auto fillGround = [&background](QPainter& painter, const QRect& local) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(local, background);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    QRegion mended;
    const int beneathEnd = beneath_.update(tree, work.data(), everything, !region.isEmpty(), [&](QImage& picture, int end, const QRegion& rows) {
        // What the frame kept serves the layers painted alone too: they see the same beneath. What they
        // make is kept for the frames after.
        std::vector<NodeWork> alone(std::size_t(tree.workCount));
        for (const RenderNode* node : tree.nodes) {
            NodeWork& a = alone[std::size_t(node->work)];
            const NodeWork& w = work[std::size_t(node->work)];
            if (node->order >= end) a.hidden = true;
            else a.keptGroup = w.keptGroup, a.keptShadow = w.keptShadow, a.keptBackdrop = w.keptBackdrop, a.beneathUnchanged = w.beneathUnchanged;
        }
        // Only what the layers beneath hide themselves stays unpainted: what lies above may move away.
        const std::vector<QRect> aloneCovers = markHiddenLayers(tree, alone.data(), &opaqueDrawings_);
        QRegion tiles;
        for (const QRect& rect : rows) tiles |= tileRowsAround(tree.frame, rect.top(), rect.bottom());
        paintBands(tree, alone.data(), tiles & tree.frame, picture, [&](QPainter& painter, const QRect& clip, const QRect& local) {
            if (!coversAll(aloneCovers, clip)) fillGround(painter, local);
        });
        for (const RenderNode* node : tree.nodes) {
            if (node->order >= end) continue;
            NodeWork& a = alone[std::size_t(node->work)];
            NodeWork& w = work[std::size_t(node->work)];
            if (a.madeGroup) w.keptGroup = std::move(a.group);
            if (a.madeShadow) w.keptShadow = std::move(a.shadow);
            if (a.shadowStandsIn) shadowsStoodIn_.insert(node->key);
            if (a.madeBackdrop) w.keptBackdrop = std::move(a.backdrop);
        }
    }, &mended);
    opaqueDrawings_.endFrame();
    KeptBeneath::leaveOut(tree, beneathEnd, work.data());
    // Where the first group above lays itself over the picture, it reads the picture's pixels as it blends: not copied first.
    const QRegion laidOver = beneathEnd > 0 ? layFirstGroupOverBeneath(tree, work.data(), beneathEnd, beneath_.picture()) : QRect();
    uchar* const bits = region.isEmpty() ? nullptr : frame_.bits();
    // The picture is copied only where the layers above it paint, now or in the last frame: elsewhere
    // the frame holds its pixels already. Pixels a scroll carried along may hold anything.
    // Where the picture was mended, it holds pixels the frame does not.
    const QRegion overPicture = beneathEnd > 0 && !shifted && previousRoot_
                                    ? KeptBeneath::reachAbove(tree.root.get(), beneathEnd) |
                                          KeptBeneath::reachAbove(previousRoot_.get(), beneathEnd) | mended
                                    : QRegion(tree.frame);
    if (beneathEnd > 0)
        for (const QRect& rect : (region & overPicture) - laidOver) picturePixelsCopied_ += qint64(rect.width()) * rect.height();
    const auto ground = [&](QPainter& painter, const QRect& clip, const QRect& local) {
        if (beneathEnd > 0)
            for (const QRect& rect : (overPicture & clip) - laidOver) beneath_.copyTo(bits, frame_.bytesPerLine(), rect);
        else if (!coversAll(groundCovers, clip)) fillGround(painter, local);
    };
    if (!region.isEmpty()) repainted_ = paintBands(tree, work.data(), region, frame_, ground, &passes_);
    still_.endFrame();

    // What was not made this frame stays as it was for the next; layers that went away take theirs along.
    QHash<std::uint64_t, Kept> kept;
    for (const RenderNode* node : tree.nodes) {
        NodeWork& w = work[std::size_t(node->work)];
        groupRowsPainted_ += w.rowsPainted;
        if (w.shadowStandsIn) shadowsStoodIn_.insert(node->key);
        // What lay hidden missed the changes beneath it: it is made afresh once it shows. What the picture
        // beneath holds saw no change beneath it.
        const bool beneath = node->order < beneathEnd;
        if (w.hidden && !beneath) continue;
        Kept entry{w.madeGroup ? std::optional(w.group) : w.keptGroup, w.madeShadow ? std::optional(w.shadow) : w.keptShadow,
                   w.madeBackdrop ? std::optional(w.backdrop) : w.keptBackdrop};
        if (w.ownHidden && !beneath) entry.backdrop.reset();
        if (entry.group || entry.shadow || entry.backdrop) kept.insert(node->key, std::move(entry));
    }
    kept_ = std::move(kept);
}

}  // namespace ui
