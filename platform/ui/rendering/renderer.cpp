#include "platform/ui/rendering/renderer.h"

#include "platform/foundation/clock.h"
#include "platform/imaging/colour_levels.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/imaging/image_ops.h"
#include "platform/imaging/laid_over_copy.h"
#include "platform/ui/values/device.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/render_paint.h"
#include "platform/ui/rendering/scroll_shift.h"
#include "platform/ui/rendering/strip_canvas.h"
#include "platform/ui/rendering/waiting_transition_snapshots.h"

#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// A transition's start: the layer's look as this renderer would paint it now, captured now and
// painted once a capture needs it.
QImage waitingSnapshot(const Layer& layer) {
    const double device = Device::current().scale();
    const double scale = std::isfinite(device) && device > 0 ? device : 1;
    WaitingTransitionSnapshots::wait(layer, captureLayerContent(layer, foundation::Clock::shared().now(), scale), scale);
    return {};
}

[[maybe_unused]] const bool transitionSnapshotsInstalled = (Layer::setTransitionSnapshotter(waitingSnapshot), true);

QPainter::CompositionMode compositionMode(const QString& filter) {
    static const std::pair<const char*, QPainter::CompositionMode> modes[] = {
        {"multiplyBlendMode", QPainter::CompositionMode_Multiply},
        {"screenBlendMode", QPainter::CompositionMode_Screen},
        {"overlayBlendMode", QPainter::CompositionMode_Overlay},
        {"darkenBlendMode", QPainter::CompositionMode_Darken},
        {"lightenBlendMode", QPainter::CompositionMode_Lighten},
        {"colorDodgeBlendMode", QPainter::CompositionMode_ColorDodge},
        {"colorBurnBlendMode", QPainter::CompositionMode_ColorBurn},
        {"softLightBlendMode", QPainter::CompositionMode_SoftLight},
        {"hardLightBlendMode", QPainter::CompositionMode_HardLight},
        {"differenceBlendMode", QPainter::CompositionMode_Difference},
        {"exclusionBlendMode", QPainter::CompositionMode_Exclusion},
    };
    for (const auto& [name, mode] : modes)
        if (filter == QLatin1String(name)) return mode;
    return QPainter::CompositionMode_SourceOver;
}

bool hasShadow(const Layer& p) { return p.shadowOpacity() > 0 && !p.shadowColor().isClear(); }

// The painter's opacity in whole 1/256ths, seen through a whole span's cover, as the painter blends it.
int opacityLevel(const QPainter& painter) { return (255 * int(painter.opacity() * 256)) >> 8; }

// Whether the node casts its path shadow where phase `phase` (-1: every phase) is painted: its own pixels are
// painted then, and nothing over them hides them.
bool castsPathShadow(const RenderNode& node, const NodeWork& w, int phase) {
    const Layer& p = *node.look;
    return (phase < 0 || node.phaseBegin == phase) && !w.ownHidden && hasShadow(p) && p.shadowPath();
}

std::uint64_t doubleStamp(std::uint64_t seed, double value) { return mixStamp(seed, std::bit_cast<std::uint64_t>(value)); }

// What a path shadow's pixels depend on but the device transform.
std::uint64_t pathShadowShapeStamp(const Layer& p) {
    const QPainterPath& path = *p.shadowPath();
    std::uint64_t h = std::uint64_t(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        h = doubleStamp(doubleStamp(mixStamp(h, std::uint64_t(e.type)), e.x), e.y);
    }
    for (double v : {p.shadowRadius(), p.shadowOpacity(), p.shadowOffset().width, p.shadowOffset().height}) h = doubleStamp(h, v);
    return mixStamp(h, std::uint64_t(p.shadowColor().toQt().rgba64()));
}

// All a path shadow's pixels depend on, leaving out whole-pixel moves.
std::uint64_t pathShadowStamp(std::uint64_t shape, const QTransform& device) {
    for (double v : {device.m11(), device.m12(), device.m21(), device.m22(), device.dx() - std::floor(device.dx()),
                     device.dy() - std::floor(device.dy())})
        shape = doubleStamp(shape, v);
    return shape;
}

std::uint64_t groupShadowStamp(const Layer& p, const ShadowGeometry& g) {
    std::uint64_t h = mixStamp(std::uint64_t(g.pad), std::uint64_t(p.shadowColor().toQt().rgba64()));
    for (double v : {g.sigma, p.shadowOpacity()}) h = doubleStamp(h, v);
    return h;
}

// Whether two premultiplied ARGB32 pictures have the same alpha everywhere: a shadow made from
// one's alpha then serves the other.
bool sameAlpha(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.depth() != 32 || b.depth() != 32) return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* x = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (!std::equal(x, x + a.width(), z, [](QRgb l, QRgb r) { return qAlpha(l) == qAlpha(r); })) return false;
    }
    return true;
}

// Whether what a group kept from the last frame is its picture in this one.
bool keptGroupServes(const NodeWork& w, const RenderNode& node) {
    return w.keptGroup && w.keptGroup->stamp == node.groupStamp && w.keptGroup->rect == node.groupRect &&
           (!node.holdsBackdrops() || w.beneathUnchanged);
}

// What a backdrop reads, of a canvas whose (0, 0) is frame pixel origin: only what the canvas holds shows.
QRect backdropRead(const RenderNode& node, QPoint origin, const QImage& canvas) { return node.backdropArea & QRect(origin, canvas.size()); }

// Whether a backdrop's answer kept from the last frame serves this one, for the area it reads.
bool keptBackdropServes(const NodeWork& w, const RenderNode& node, const QRect& area) {
    return w.keptBackdrop && w.beneathUnchanged && w.keptBackdrop->stamp == rectStamp(node.signature, area);
}

}  // namespace

struct RenderPass::Target {
    QPainter& painter;
    QPoint origin;        // the frame pixel at the painter's device (0, 0)
    QRect clipBounds;     // frame pixels that may change
    const QImage& canvas; // the pixels being painted, readable by backdrops
    QPoint canvasOrigin;  // the frame pixel at the canvas's (0, 0)
    int phase;            // -1: all
    // The frame's own pixels beneath every group: backdrops inside a group see them under it.
    const QImage& frame;
    QPoint frameOrigin;
    bool canvasEmpty = false;  // nothing is painted on the canvas yet: backdrops see the frame alone
    bool onWorkers = false;    // made ahead of the bands: a backdrop's filter may hand its rows to the workers
    bool shapedClip = false;   // within a clip to a rounded or turned shape: the painter's clip is no rectangle

    bool insideGroup() const { return &frame != &canvas; }
    // Draws a picture as drawPicture does; under a shaped clip, whose region costs more to ask for than the
    // raster engine's blend, as the painter draws it.
    void draw(QPointF at, const QImage& picture, const Beneath* beneath = nullptr) const {
        if (shapedClip) painter.drawImage(at, picture);
        else drawPicture(painter, at, picture, beneath);
    }

    QTransform toDevice(const QTransform& t) const { return t * QTransform::fromTranslate(-origin.x(), -origin.y()); }
    bool paintsOwn(const RenderNode& node) const { return phase < 0 || node.phaseBegin == phase; }
    bool reaches(const RenderNode& node) const {
        return (phase < 0 || (node.phaseBegin <= phase && phase <= node.phaseEnd)) && node.subtreeRect.intersects(clipBounds);
    }
};

void RenderPass::paint(QPainter& painter, QPoint origin, const QRect& clipBounds, const QImage& canvas, int phase) const {
    if (!tree_.root) return;
    painter.save();
    painter.setRenderHints(renderHints);
    Target target{painter, origin, clipBounds, canvas, tree_.frame.topLeft(), phase, canvas, tree_.frame.topLeft()};
    if (tree_.contentOnly) paintContent(target, *tree_.root);
    else paintNode(target, *tree_.root);
    painter.restore();
}

void RenderPass::paintNode(const Target& t, const RenderNode& node) const {
    if (!t.reaches(node) || work_[node.work].hidden) return;
    QPainter& painter = t.painter;
    const bool pathShadow = castsPathShadow(node, work_[node.work], t.phase);
    // A layer's own content changes only the opacity and the transform, which each layer sets for
    // itself: the whole state is kept only around groups and shadows.
    const bool keepsState = node.composited || pathShadow;
    const double opacity = painter.opacity();
    if (keepsState) painter.save();
    if (node.copyOpacity != 1) painter.setOpacity(opacity * node.copyOpacity);
    if (pathShadow) paintPathShadow(t, node);
    if (node.composited) {
        if (t.paintsOwn(node)) paintGroup(t, node);
    } else {
        paintContent(t, node);
    }
    if (keepsState) painter.restore();
    else if (node.copyOpacity != 1) painter.setOpacity(opacity);
}

void RenderPass::paintContent(const Target& t, const RenderNode& node) const {
    QPainter& painter = t.painter;
    const Layer& p = *node.look;
    const QTransform device = t.toDevice(node.deviceTransform);
    if (!node.transitionContent.isNull()) {
        if (t.paintsOwn(node)) paintTransition(t, node);
        return;
    }
    painter.setTransform(device);
    if (t.paintsOwn(node) && !work_[node.work].ownHidden) {
        const bool tinted = p.backdropEffect() && paintBackdrop(t, node);
        if (!tinted && !p.backgroundColor().isClear()) fillBackground(t, node, device);
        if (!node.drawing.isNull() && !paintLevelsInPlace(t, node)) {
            painter.setTransform(t.toDevice(node.drawingTransform));
            t.draw({0, 0}, node.drawing);
            painter.setTransform(device);
        }
    }
    if (std::any_of(node.children.begin(), node.children.end(), [&](const auto& child) { return t.reaches(*child); })) {
        const QRect pixels = t.clipBounds.translated(-t.origin);
        const bool clips = p.masksToBounds() && !shapeHolds(device, p, pixels);
        std::optional<Target> shaped;
        if (clips && !t.shapedClip && (!isRectangular(p) || device.type() > QTransform::TxScale)) {
            shaped.emplace(t);
            shaped->shapedClip = true;
        }
        // Under a rounded clip, which costs its outline in every band, only the sublayers that would reach past it.
        const std::optional<ShapeCover> cover = shaped ? shapeCover(p, device) : std::nullopt;
        bool clipped = false;
        for (const auto& child : node.children) {
            if (!t.reaches(*child)) continue;
            const bool needsClip = clips && !(shaped && staysWithinShape(t, *child, node, cover));
            if (needsClip != clipped) {
                if (needsClip) {
                    painter.save();
                    painter.setTransform(device);
                    clipToShapeOver(painter, p, device, pixels);
                } else {
                    painter.restore();
                }
                clipped = needsClip;
            }
            paintNode(clipped && shaped ? *shaped : t, *child);
        }
        if (clipped) painter.restore();
        painter.setTransform(device);
    }
    if ((t.phase < 0 || node.phaseEnd == t.phase) && p.borderWidth() > 0 && !p.borderColor().isClear()) {
        double w = p.borderWidth();
        QPainterPath border = roundedRectPath(p.bounds().insetBy(w / 2, w / 2), std::max(0.0, p.cornerRadius() - w / 2),
                                              p.cornerCurve(), p.maskedCorners());
        painter.strokePath(border, QPen(p.borderColor().toQt(), w));
    }
}

namespace {

// Groups painted in strips take this many rows a strip: a banner's few hundred rows then keep
// every thread busy. The strips lie the same way in the group in every frame.
constexpr int rowsPerStrip = 16;
// Shadows a group keeps for the sub-pixel placements it had lately.
constexpr std::size_t mostRecentShadows = 3;
// Groups painted in strips up to about a key's size, whose strips cost more in setting up a painter, its
// clips and a backdrop's stretch than in painting: their strips are painted on pictures their thread keeps,
// and a reduced backdrop answer in them is stretched whole. Larger ones are painted in place.
constexpr qint64 mostSmallGroupPixels = 256 * 256;

// Notes a group's layers within, below the group itself, as KeptResult::within holds them.
void noteWithin(const RenderNode& node, std::vector<KeptResult::Within>& within) {
    for (const auto& child : node.children) {
        const std::size_t at = within.size();
        within.push_back({child->key, child->signature, child->subtreeStamp, child->subtreeRect, child->children.size()});
        if (!child->composited) noteWithin(*child, within);
        within[at].end = within.size();
    }
}

// Adds to changed where the sublayers of a layer whose own pixels stayed differ from those noted from
// within[at] on, and moves at past them; false when they came or went.
bool addChanged(const RenderNode& node, const std::vector<KeptResult::Within>& within, std::size_t& at, QRegion& changed) {
    for (const auto& child : node.children) {
        if (at >= within.size() || within[at].key != child->key) return false;
        const KeptResult::Within& was = within[at];
        if (was.subtreeStamp != child->subtreeStamp) {
            // A group within, or a layer whose own look changed or whose sublayers came or went, changed all over.
            std::size_t below = at + 1;
            if (child->composited || was.signature != child->signature || was.sublayers != child->children.size() ||
                !addChanged(*child, within, below, changed) || below != was.end) {
                changed += was.subtreeRect;
                changed += child->subtreeRect;
            }
        }
        at = was.end;
    }
    return true;
}

// Where a group made again differs from its picture kept from the last frame: the pixels of the layers within that
// changed, where they lay and lie. None when all of it is to be painted: its own look changed, its sublayers came
// or went, or the kept picture was not painted strip by strip as this one is. A mask or blur spreads a change.
std::optional<QRegion> changedSinceKept(const KeptResult& kept, const RenderNode& node) {
    if (!kept.inStrips || kept.ownStamp != node.groupOwnStamp || node.mask || node.look->gaussianBlurRadius() > 0) return std::nullopt;
    QRegion changed;
    std::size_t at = 0;
    if (!addChanged(node, kept.within, at, changed) || at != kept.within.size()) return std::nullopt;
    return changed;
}

// The pointer by which a tree holds one of its nodes, found from `from` down: nodes are numbered in painting
// order, each subtree's after its root.
std::shared_ptr<const RenderNode> heldNode(const std::shared_ptr<const RenderNode>& from, const RenderNode& node) {
    if (!from || from.get() == &node) return from;
    if (auto found = heldNode(from->mask, node)) return found;
    for (auto child = from->children.rbegin(); child != from->children.rend(); ++child)
        if ((*child)->work <= node.work) return heldNode(*child, node);
    return nullptr;
}

// Which rows of a mask are opaque all along: there a group's pixels are as they were painted.
std::vector<bool> opaqueRows(const QImage& mask) {
    std::vector<bool> rows(std::size_t(std::max(0, mask.height())), false);
    if (mask.format() != QImage::Format_ARGB32_Premultiplied) return rows;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        rows[std::size_t(y)] = std::all_of(row, row + mask.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    return rows;
}

// The rows of a masked group's picture (rect, frame pixels) whose carried pixels come from under another level of
// its mask than the one they go to: painted again.
QRegion rowsLeavingOpaqueMask(const std::vector<bool>& opaque, const QRect& rect, const ScrollShift& shift) {
    QRegion rows;
    const auto opaqueAt = [&](int y) { return y >= rect.top() && y <= rect.bottom() && opaque[std::size_t(y - rect.top())]; };
    for (int y = shift.area.top(); y <= shift.area.bottom(); ++y) {
        if (opaqueAt(y) && opaqueAt(y - shift.offset.y())) continue;
        int end = y;
        while (end < shift.area.bottom() && !(opaqueAt(end + 1) && opaqueAt(end + 1 - shift.offset.y()))) ++end;
        rows += QRect(rect.left(), y, rect.width(), end - y + 1);
        y = end;
    }
    return rows;
}

// Whether a node puts pixels of its own into the group it is painted in.
bool paintsOwnPixels(const RenderNode& node, const RenderNode& group) {
    const Layer& p = *node.look;
    if (&node == &group) return !p.backgroundColor().isClear() || !node.drawing.isNull() || p.borderWidth() > 0;
    return !p.backgroundColor().isClear() || !node.drawing.isNull() || !node.transitionContent.isNull() || p.backdropEffect() ||
           node.composited || hasShadow(p) || p.borderWidth() > 0;
}

}  // namespace

imaging::RowSplitter RenderPass::rowSplitter() const {
    return [this](int count, const std::function<void(int, int)>& body) {
        run_((count + rowsPerStrip - 1) / rowsPerStrip,
             [&](int index) { body(index * rowsPerStrip, std::min(count, (index + 1) * rowsPerStrip)); });
    };
}

bool RenderPass::backdropsBeneathAll(const RenderNode& group, bool withinGroups) const {
    // Nodes are numbered in painting order, a subtree's after its root.
    for (int i = group.backdropsBegin; i < group.backdropsEnd; ++i) {
        const RenderNode& backdrop = *tree_.backdrops[std::size_t(i)];
        // A backdrop inside a group within reads the frame under that group's buffer alone: only what the
        // buffer holds before it counts, where that group reads the same pixels of the frame as this one.
        const RenderNode* holder = &group;
        for (int n = group.work + 1; withinGroups && n < backdrop.work; ++n) {
            const RenderNode& node = *tree_.nodes[std::size_t(n)];
            if (node.composited && node.backdropsBegin <= i && i < node.backdropsEnd) holder = &node;
        }
        if ((backdrop.backdropArea & holder->groupRect) != (backdrop.backdropArea & group.groupRect)) return false;
        for (int n = holder->work; n < backdrop.work; ++n)
            if (paintsOwnPixels(*tree_.nodes[std::size_t(n)], *holder)) return false;
    }
    return true;
}

void RenderPass::prepare(int phase, const QRegion& damage, const QImage& canvas) const {
    const QPoint origin = tree_.frame.topLeft();
    std::vector<const RenderNode*> backdrops;
    for (const RenderNode* node : tree_.nodes) {
        const NodeWork& w = work_[node->work];
        if (node->barrier != phase || w.hidden || w.ownHidden) continue;
        if (node->composited) {
            if (damage.intersects(node->placed ? node->subtreeRect : node->groupRect)) makeGroup(*node, canvas, origin, bool(run_));
        } else if (node->look->backdropEffect() && damage.intersects(node->backdropArea)) {
            backdrops.push_back(node);
        }
    }
    // Everything beneath is painted by now, and each backdrop reads only that: rather than one band working
    // a filter out while the others wait, the filters are made here. One that reads a large share of all the
    // pixels read hands its rows to the workers; the others (a list's cards) are made at once, a thread each,
    // which spares each filter's steps a wait for the slowest thread.
    const auto pixels = [](const RenderNode& node) { return qint64(node.backdropArea.width()) * node.backdropArea.height(); };
    qint64 allPixels = 0;
    for (const RenderNode* node : backdrops) allPixels += pixels(*node);
    const auto large = [&](const RenderNode* node) { return 4 * pixels(*node) > allPixels; };
    // A still picture beneath many of them is filtered once, on every thread, before they cut their answers from it.
    for (const RenderNode* node : backdrops) {
        const QRect area = backdropRead(*node, origin, canvas);
        if (!keptBackdropServes(work_[node->work], *node, area)) stillAnswer(*node, area, true);
    }
    const auto make = [&](const RenderNode& node, bool splitRows) {
        QPainter none;
        makeBackdrop(Target{none, origin, tree_.frame, canvas, origin, phase, canvas, origin, false, splitRows}, node);
    };
    std::vector<const RenderNode*> small;
    for (const RenderNode* node : backdrops) {
        if (large(node) || !run_) make(*node, bool(run_));
        else small.push_back(node);
    }
    if (small.size() == 1) make(*small.front(), true);
    else if (small.size() > 1) run_(int(small.size()), [&](int i) { make(*small[std::size_t(i)], false); });
    if (run_ && tree_.root && !tree_.contentOnly) {
        if (phase == 0) makeCoversAhead(damage);
        makeLargeGroupsAhead(phase, damage, canvas);
        // A shadow made by the band that first reaches it would keep the others waiting for it.
        makePathShadowsAhead(*tree_.root, phase, damage);
    }
}

void RenderPass::makeCoversAhead(const QRegion& damage) const {
    std::vector<const RenderNode*> shaped;
    for (const RenderNode* node : tree_.nodes) {
        const Layer& p = *node->look;
        const bool fillsOrClips = p.backdropEffect() || !p.backgroundColor().isClear() || (p.masksToBounds() && !node->children.empty());
        if (fillsOrClips && !work_[node->work].hidden && !isRectangular(p) && node->deviceTransform.type() <= QTransform::TxScale &&
            damage.intersects(node->subtreeRect))
            shaped.push_back(node);
    }
    // Covers are kept by size and place within the pixel: a band's origin, whole pixels away, finds these.
    if (!shaped.empty()) run_(int(shaped.size()), [&](int i) { shapeCover(*shaped[std::size_t(i)]->look, shaped[std::size_t(i)]->deviceTransform); });
}

bool RenderPass::readsCanvas(int phase, const QRegion& damage, const QImage& canvas) const {
    const QPoint origin = tree_.frame.topLeft();
    return std::any_of(tree_.nodes.begin(), tree_.nodes.end(), [&](const RenderNode* node) {
        const NodeWork& w = work_[node->work];
        if (node->barrier != phase || w.hidden || w.ownHidden) return false;
        if (node->composited) return damage.intersects(node->placed ? node->subtreeRect : node->groupRect) && !keptGroupServes(w, *node);
        return damage.intersects(node->backdropArea) && !keptBackdropServes(w, *node, backdropRead(*node, origin, canvas));
    });
}

void RenderPass::applyMask(QPainter& painter, const QRect& rows, QImage& mask, bool paintMask, const QImage& frame, QPoint frameOrigin,
                           const RenderNode& node) const {
    if (mask.isNull()) return;
    if (paintMask) {
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHints(renderHints);
        paintNode(Target{maskPainter, rows.topLeft(), rows, mask, rows.topLeft(), -1, frame, frameOrigin}, *node.mask);
    }
    // The painter paints straight into its picture: the mask's alpha is laid on in place, which costs a
    // fraction of the raster engine's destination-in draw.
    if (painter.device()->devType() == QInternal::Image && imaging::multiplyByAlphaOf(*static_cast<QImage*>(painter.device()), mask))
        return;
    painter.resetTransform();
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

const KeptResult& RenderPass::makeGroup(const RenderNode& node, const QImage& frame, QPoint frameOrigin, bool inParallel) const {
    NodeWork& w = work_[node.work];
    std::call_once(w.groupOnce, [&] {
        w.madeGroup = true;
        if (keptGroupServes(w, node)) {
            w.group = *w.keptGroup;
            return;
        }
        const Layer& p = *node.look;
        KeptResult made{node.groupStamp, node.groupRect};
        const QRect& rect = node.groupRect;
        if (!rect.isEmpty()) {
            // Groups whose backdrops see only the frame, and those with none, are painted in strips: a full-screen
            // masked list then takes every thread, and what it kept from the last frame serves strip by strip.
            const bool backdropsFirst = node.holdsBackdrops() && backdropsBeneathAll(node, false);
            // Backdrops that lie within groups inside, each of which sees only the frame beneath: made first too, each
            // filter on every thread rather than on the one painting the group.
            const bool backdropsWithinFirst = !backdropsFirst && inParallel && node.holdsBackdrops() && backdropsBeneathAll(node, true);
            const bool small = qint64(rect.width()) * rect.height() <= mostSmallGroupPixels;
            // A small group holding backdrops within is painted whole all the same: on pictures of a strip's size its
            // rims would round a shade apart. On one thread a small one costs less whole than in strips.
            const bool inStrips = backdropsFirst || (backdropsWithinFirst && !small) || (!node.holdsBackdrops() && (inParallel || !small));
            // A group made again at its size paints into the buffer it had, which nothing else holds:
            // a fresh one each frame costs more in page faults than the clearing.
            QImage buffer;
            // Painted in strips over the kept picture, only the strips where something changed are painted again.
            std::optional<QRegion> changed;
            // Content scrolled within by whole pixels: its kept pixels are moved along first.
            std::optional<ScrollShift> shift;
            // A mask that looks as it did is laid on again as it was painted: a fade's gradient costs more than the list under it.
            const bool keptMask = node.mask && w.keptGroup && w.keptGroup->maskStamp == node.mask->subtreeStamp && w.keptGroup->rect == rect &&
                                  !w.keptGroup->mask.isNull();
            if (w.keptGroup && w.keptGroup->image.size() == rect.size() && w.keptGroup->image.isDetached()) {
                KeptResult& kept = *w.keptGroup;
                if (kept.rect == rect && inStrips && !node.holdsBackdrops()) {
                    const bool maskStays = !node.mask || (keptMask && int(kept.opaqueMaskRows.size()) == rect.height());
                    if (maskStays && kept.inStrips && kept.painted && kept.ownStamp == node.groupOwnStamp && !(p.gaussianBlurRadius() > 0)) {
                        if (auto found = findScrollShiftWithin(*kept.painted, node, rect)) {
                            shift = found->shift;
                            changed.emplace();
                            for (const QRect& r : found->repaint) *changed += r;
                            // Carried pixels keep their mask only from an opaque row of it to another.
                            if (node.mask) *changed += rowsLeavingOpaqueMask(kept.opaqueMaskRows, rect, *shift);
                        }
                    }
                    if (!shift) changed = changedSinceKept(kept, node);
                }
                buffer = std::exchange(kept.image, QImage());
            }
            QImage mask = !node.mask ? QImage() : keptMask ? w.keptGroup->mask : QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
            // The mask's rows, each strip's own, reached from pointers taken here: bits() would touch the picture from every thread.
            uchar* const paintedMask = keptMask || mask.isNull() ? nullptr : mask.bits();
            const uchar* const maskPixels = mask.constBits();
            const auto maskRows = [&](int top, int height) {
                const qsizetype at = qsizetype(top) * mask.bytesPerLine();
                if (mask.isNull()) return QImage();
                return paintedMask ? QImage(paintedMask + at, rect.width(), height, mask.bytesPerLine(), mask.format())
                                   : QImage(maskPixels + at, rect.width(), height, mask.bytesPerLine(), mask.format());
            };
            // The backdrops see only the frame: made first, they leave the strips nothing to wait for.
            const auto makeBackdropsFirst = [&] {
                QPainter none;
                const Target group{none, rect.topLeft(), rect, buffer, rect.topLeft(), -1, frame, frameOrigin, true, inParallel};
                for (int i = node.backdropsBegin; i < node.backdropsEnd; ++i) {
                    const RenderNode& backdrop = *tree_.backdrops[std::size_t(i)];
                    makeBackdrop(group, backdrop);
                    // A small reduced answer is stretched once for all the strips, each of which would work out the
                    // columns again and the rows where strips meet twice; the next frame keeps it stretched as it is.
                    // A large one is stretched strip by strip, into rows still in the cache when they are drawn.
                    KeptResult& made = work_[backdrop.work].backdrop;
                    if (!made.image.isNull() && made.image.size() != made.rect.size() &&
                        qint64(made.rect.width()) * made.rect.height() <= mostSmallGroupPixels)
                        made.image = inParallel ? imaging::bilinearStretched(made.image, QRectF(QPointF(0, 0), QSizeF(made.image.size())),
                                                                             made.rect.size(), rowSplitter())
                                                : imaging::bilinearStretched(made.image, made.rect.size());
                }
            };
            if (inStrips) {
                if (buffer.isNull()) buffer = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
                if (backdropsFirst || backdropsWithinFirst) makeBackdropsFirst();
                // Too large to allocate: nothing is painted, as for any group.
                const int strips = buffer.isNull() ? 0 : (rect.height() + rowsPerStrip - 1) / rowsPerStrip;
                const auto stripRect = [&](int index) {
                    const int top = index * rowsPerStrip;
                    return QRect(rect.left(), rect.top() + top, rect.width(), std::min(rowsPerStrip, rect.height() - top));
                };
                std::vector<bool> repaints(std::size_t(strips), true);
                QRegion repainted;
                for (int i = 0; i < strips; ++i) {
                    repaints[std::size_t(i)] = !changed || changed->intersects(stripRect(i));
                    if (repaints[std::size_t(i)]) {
                        repainted += stripRect(i).translated(-rect.topLeft());
                        w.rowsPainted += stripRect(i).height();
                    }
                }
                if (shift && strips > 0) {
                    const ScrollShift inGroup{shift->clip.translated(-rect.topLeft()), shift->area.translated(-rect.topLeft()), shift->offset};
                    applyScrollShift(buffer, inGroup, repainted, inParallel ? run_ : ParallelRun{});
                }
                uchar* bits = buffer.bits();
                const auto paintStrip = [&](int index) {
                    const int top = index * rowsPerStrip, height = std::min(rowsPerStrip, rect.height() - top);
                    if (!repaints[std::size_t(index)]) return;
                    uchar* const rows = bits + qsizetype(top) * buffer.bytesPerLine();
                    std::optional<StripCanvas> canvas;
                    if (small) canvas.emplace(QSize(rect.width(), height));
                    QImage inPlace = small ? QImage() : QImage(rows, rect.width(), height, buffer.bytesPerLine(), buffer.format());
                    QImage& strip = canvas ? canvas->image() : inPlace;
                    strip.fill(Qt::transparent);
                    {
                        QPainter painter(&strip);
                        painter.setRenderHints(renderHints);
                        const QRect area(rect.left(), rect.top() + top, rect.width(), height);
                        paintContent(Target{painter, area.topLeft(), area, buffer, rect.topLeft(), -1, frame, frameOrigin}, node);
                        if (node.mask) {
                            QImage stripMask = maskRows(top, height);
                            applyMask(painter, area, stripMask, !keptMask, frame, frameOrigin, node);
                        }
                    }
                    if (canvas) canvas->copyRowsTo(rows, buffer.bytesPerLine());
                };
                if (inParallel && strips > 1) {
                    // A strip that reached a large group or a shadow within would make it alone while the others wait for it.
                    makeLargeGroupsWithin(node, frame, frameOrigin, backdropsFirst || backdropsWithinFirst);
                    makePathShadowsAhead(node, -1, changed ? *changed : QRegion(rect));
                    run_(strips, paintStrip);
                } else {
                    for (int i = 0; i < strips; ++i) paintStrip(i);
                }
                made.inStrips = strips > 0;
                made.ownStamp = node.groupOwnStamp;
                noteWithin(node, made.within);
                // What the next frame finds moved within.
                made.painted = heldNode(tree_.root, node);
            } else {
                if (buffer.isNull()) buffer = transparentImage(rect.size());
                else buffer.fill(Qt::transparent);
                if (backdropsWithinFirst) makeBackdropsFirst();
                w.rowsPainted += rect.height();
                QPainter painter(&buffer);
                painter.setRenderHints(renderHints);
                paintContent(Target{painter, rect.topLeft(), rect, buffer, rect.topLeft(), -1, frame, frameOrigin}, node);
                if (node.mask) {
                    QImage wholeMask = maskRows(0, rect.height());
                    applyMask(painter, rect, wholeMask, !keptMask, frame, frameOrigin, node);
                }
            }
            double sigma = std::max(0.0, p.gaussianBlurRadius()) * deviceScaleOf(node.deviceTransform);
            if (sigma > 0) buffer = imaging::fastBlur(buffer, sigma);
            if (hasShadow(p) && !p.shadowPath()) {
                ShadowGeometry g = shadowGeometry(p, node.deviceTransform);
                made.shadowStamp = groupShadowStamp(p, g);
                // A moved group whose colours alone changed (a backdrop inside it) casts the same
                // shadow, and so does one back at a sub-pixel placement it had lately: the shadow's
                // blur is the costly part of a dragged banner's frame.
                std::vector<CastShadow> recent = w.keptGroup ? w.keptGroup->recentShadows : std::vector<CastShadow>{};
                const auto same = std::find_if(recent.begin(), recent.end(), [&](const CastShadow& c) {
                    return c.stamp == made.shadowStamp && sameAlpha(c.picture, buffer);
                });
                if (same != recent.end()) {
                    made.shadow = same->shadow;
                    recent.erase(same);
                } else {
                    made.shadow = shadowImage(buffer, p, g, inParallel ? rowSplitter() : imaging::RowSplitter{});
                    if (recent.size() >= mostRecentShadows) recent.pop_back();
                }
                recent.insert(recent.begin(), CastShadow{buffer, made.shadow, made.shadowStamp});
                made.recentShadows = std::move(recent);
                made.shadowAt = QPointF(rect.topLeft() - QPoint(g.pad, g.pad)) + g.offset;
            }
            made.image = std::move(buffer);
            if (node.mask) {
                made.opaqueMaskRows = keptMask ? w.keptGroup->opaqueMaskRows : opaqueRows(mask);
                made.mask = std::move(mask);
                made.maskStamp = node.mask->subtreeStamp;
            }
        }
        // A picture holding a shadow stood in for is not served again: once still, the shadow is made afresh.
        if (holdsStandIns(node)) {
            made.stamp = 0;
            made.inStrips = false;
        }
        w.group = std::move(made);
    });
    return w.group;
}

bool RenderPass::holdsStandIns(const RenderNode& node) const {
    if (work_[node.work].shadowStandsIn) return true;
    if (node.mask && holdsStandIns(*node.mask)) return true;
    return std::any_of(node.children.begin(), node.children.end(), [&](const auto& child) { return holdsStandIns(*child); });
}

namespace {

bool descendantsPaintNothing(const RenderNode& node, const RenderNode& group) {
    return std::none_of(node.children.begin(), node.children.end(), [&](const auto& child) {
        return paintsOwnPixels(*child, group) || !descendantsPaintNothing(*child, group);
    });
}

}  // namespace

// The device pixels a layer's bounds cover when they map onto whole pixels of a premultiplied
// ARGB32 picture the painter paints straight into: there the layer's pixels can be written in place.
std::optional<QRect> RenderPass::wholePixelBounds(const Target& t, const RenderNode& node) {
    QPainter& painter = t.painter;
    if (painter.device()->devType() != QInternal::Image) return std::nullopt;
    const auto& target = *static_cast<const QImage*>(painter.device());
    const QTransform device = t.toDevice(node.deviceTransform);
    if (target.format() != QImage::Format_ARGB32_Premultiplied || device.type() > QTransform::TxScale) return std::nullopt;
    const QRectF mapped = device.mapRect(node.look->bounds().standardized().toQt());
    const QRect pixels = mapped.toAlignedRect();
    constexpr double wholePixel = 1e-6;
    if (std::abs(mapped.left() - pixels.left()) > wholePixel || std::abs(mapped.top() - pixels.top()) > wholePixel ||
        std::abs(mapped.right() - (pixels.right() + 1)) > wholePixel ||
        std::abs(mapped.bottom() - (pixels.bottom() + 1)) > wholePixel) {
        return std::nullopt;
    }
    return pixels;
}

QImage* RenderPass::plainTarget(QPainter& painter) {
    if (!painter.device() || painter.device()->devType() != QInternal::Image || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto* target = static_cast<QImage*>(painter.device());
    return target->format() == QImage::Format_ARGB32_Premultiplied ? target : nullptr;
}

// The colour the raster engine fills with: faded in 1/256ths and premultiplied at 16 bits a channel.
QRgb RenderPass::rasterFill(const QPainter& painter, const QColor& colour) {
    const QRgba64 c = colour.rgba64();
    const int fade = qRound(std::clamp(painter.opacity(), 0.0, 1.0) * 256);
    return QRgba64::fromRgba64(c.red(), c.green(), c.blue(), quint16((c.alpha() * fade) >> 8)).premultiplied().toArgb32();
}

void RenderPass::fillBackground(const Target& t, const RenderNode& node, const QTransform& device) {
    QPainter& painter = t.painter;
    const Layer& p = *node.look;
    const QColor colour = p.backgroundColor().toQt();
    if (QImage* target = isRectangular(p) ? nullptr : plainTarget(painter)) {
        const std::optional<ShapeCover> cover = shapeCover(p, device);
        const std::optional<QRect> reach = cover ? plainClip(t) : std::nullopt;
        if (reach) {
            imaging::colourOver(*target, *reach, rasterFill(painter, colour), imaging::Cover{*cover->levels, cover->at});
            return;
        }
    }
    fillShapeOver(painter, p, colour, device, t.clipBounds.translated(-t.origin));
}

bool RenderPass::staysWithinShape(const Target& t, const RenderNode& child, const RenderNode& shape, const std::optional<ShapeCover>& cover) {
    if (cover && cover->holds(child.subtreeRect.translated(-t.origin))) return true;
    // A layer that paints nothing, as one that only places others, reaches nowhere.
    if (!paintsOwnPixels(child, shape) && descendantsPaintNothing(child, shape)) return true;
    const Layer& c = *child.look;
    if (child.deviceTransform != shape.deviceTransform || child.placed || !sameShape(c, *shape.look)) return false;
    // Its backdrop and background are laid within its shape, and so is its drawing where it clips to it.
    if (hasShadow(c) || c.borderWidth() > 0 || child.mask || !child.transitionContent.isNull() || c.gaussianBlurRadius() > 0 ||
        (!child.drawing.isNull() && !c.masksToBounds()))
        return false;
    return std::all_of(child.children.begin(), child.children.end(),
                       [&](const auto& below) { return staysWithinShape(t, *below, c.masksToBounds() ? child : shape, cover); });
}

std::optional<QRect> RenderPass::plainClip(const Target& t) {
    // A clip to a rounded or turned shape around is no plain rectangle, though its region may be one.
    if (t.shapedClip) return std::nullopt;
    return plainClip(t.painter);
}

// The device pixels the painter may change, when its clip is one plain rectangle (or none).
std::optional<QRect> RenderPass::plainClip(QPainter& painter) {
    QRect reach = painter.device() ? QRect(0, 0, painter.device()->width(), painter.device()->height()) : QRect();
    if (!painter.hasClipping()) return reach;
    painter.save();
    painter.resetTransform();
    const QRegion clip = painter.clipRegion();
    const QRectF bounds = painter.clipBoundingRect();
    painter.restore();
    if (clip.rectCount() > 1) return std::nullopt;
    // The raster engine rounds a rectangle's edges to the nearest pixel boundary; the region rounds them apart.
    const auto edge = [](double at) { return int(std::floor(at + 0.5)); };
    return reach & QRect(QPoint(edge(bounds.left()), edge(bounds.top())), QPoint(edge(bounds.right()) - 1, edge(bounds.bottom()) - 1));
}

void RenderPass::drawPicture(QPainter& painter, QPointF at, const QImage& picture, const Beneath* beneath) {
    const QTransform& placed = painter.transform();
    QRectF placedRect = placed.mapRect(QRectF(at, QSizeF(picture.size())));
    // Only moved, a picture is laid on the nearest whole pixels, as the painter lays it.
    if (placed.type() <= QTransform::TxTranslate)
        placedRect.moveTopLeft(QPointF(std::floor(placedRect.x() + 0.5), std::floor(placedRect.y() + 0.5)));
    const auto whole = [](double v) { return v == std::floor(v); };
    const bool onWholePixels = whole(placedRect.left()) && whole(placedRect.top()) && whole(placedRect.right()) && whole(placedRect.bottom());
    const QPainter::RenderHints hints = painter.renderHints();
    auto* target = painter.device()->devType() == QInternal::Image ? static_cast<QImage*>(painter.device()) : nullptr;
    const bool stretchable = target && target->format() == QImage::Format_ARGB32_Premultiplied && placed.type() <= QTransform::TxScale &&
                             placed.m11() > 0 && placed.m22() > 0 && picture.format() == QImage::Format_ARGB32_Premultiplied &&
                             hints.testFlag(QPainter::SmoothPixmapTransform) && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    const std::optional<QRect> reach = stretchable ? plainClip(painter) : std::nullopt;
    if (beneath) {
        // At its own size on whole pixels over all of the pixels beneath, each is laid over the picture's straight into
        // the frame: what the stretch below gives over a copy of them, in one pass.
        const QRect ownSize(placedRect.topLeft().toPoint(), picture.size());
        if (reach && onWholePixels && QRectF(ownSize) == placedRect && reach->contains(beneath->rect) &&
            imaging::laidOverCopyOf(*target, beneath->rect, beneath->picture, picture, ownSize.topLeft(), opacityLevel(painter))) {
            for (const QRect& rest : QRegion(*reach) - beneath->rect)
                imaging::stretchedOver(*target, rest, picture, placedRect, opacityLevel(painter), false);
            return;
        }
        layUnder(painter, *beneath);
    }
    if (!reach) {
        painter.drawImage(at, picture);
        return;
    }
    imaging::stretchedOver(*target, *reach, picture, placedRect, opacityLevel(painter), hints.testFlag(QPainter::Antialiasing) && !onWholePixels);
}

bool RenderPass::paintLevelsInPlace(const Target& t, const RenderNode& node) {
    // Only levels are laid on here; the clip's region, which a rounded clip costs dearly, is not asked for others.
    if (node.drawing.format() != imaging::levelsFormat) return false;
    QPainter& painter = t.painter;
    const QTransform placed = t.toDevice(node.drawingTransform);
    if (painter.device()->devType() != QInternal::Image || placed.type() > QTransform::TxTranslate || placed.dx() != std::floor(placed.dx()) ||
        placed.dy() != std::floor(placed.dy()) || painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const std::optional<QRect> reach = plainClip(t);
    return reach && imaging::levelsOver(*static_cast<QImage*>(painter.device()), *reach, node.drawing, QPoint(int(placed.dx()), int(placed.dy())));
}

// A multiplied group that is one opaque upright rectangle of colour scales each channel beneath by the
// colour's: done in place, with no buffer painted and no blend, and nothing at all for white. False, having
// painted nothing, for any other group.
namespace {

// A multiplied group that is one opaque upright rectangle of colour.
bool isMultipliedColor(const RenderNode& node) {
    const Layer& p = *node.look;
    return !node.placed && compositionMode(p.compositingFilter()) == QPainter::CompositionMode_Multiply && p.backgroundColor().toQt().alpha() == 255 &&
           node.drawing.isNull() && node.transitionContent.isNull() && !node.mask && !(p.borderWidth() > 0) && isRectangular(p) &&
           !(p.gaussianBlurRadius() > 0) && !hasShadow(p) && !p.backdropEffect() && descendantsPaintNothing(node, node);
}

// Groups smaller than this are made by the band that first paints them: strips would cost more than they save.
constexpr qint64 smallestGroupMadeAhead = 256 * 256;

}  // namespace

void RenderPass::makeLargeGroupsAhead(int phase, const QRegion& damage, const QImage& canvas) const {
    const QPoint origin = tree_.frame.topLeft();
    // Outermost groups only: those inside are painted into them.
    const auto visit = [&](auto& self, const RenderNode& node) -> void {
        const NodeWork& w = work_[node.work];
        if (w.hidden) return;
        if (!node.composited) {
            for (const auto& child : node.children) self(self, *child);
            return;
        }
        const QRect& rect = node.groupRect;
        if (node.holdsBackdrops() || w.ownHidden || node.phaseBegin != phase || qint64(rect.width()) * rect.height() < smallestGroupMadeAhead ||
            !damage.intersects(node.placed ? node.subtreeRect : rect) || isMultipliedColor(node))
            return;
        makeGroup(node, canvas, origin, true);
    };
    visit(visit, *tree_.root);
}

bool RenderPass::paintMultipliedColor(const Target& t, const RenderNode& node) const {
    if (!isMultipliedColor(node)) return false;
    const Layer& p = *node.look;
    const QColor color = p.backgroundColor().toQt();
    QPainter& painter = t.painter;
    const std::optional<QRect> pixels = wholePixelBounds(t, node);
    if (!pixels) return false;
    const std::optional<QRect> reach = plainClip(t);
    if (!reach) return false;
    auto& target = *static_cast<QImage*>(painter.device());
    const double opacity = std::clamp(painter.opacity() * std::clamp(p.opacity(), 0.0, 1.0), 0.0, 1.0);
    imaging::multiplyByOpaqueColor(target, *pixels & *reach, color.rgba(), int(std::lround(opacity * 255)));
    return true;
}

namespace {

// How many times a node paints over its own pixels: its fill, drawing, border and the like; a running
// transition counts as two, its looks before and after.
int ownPaintCount(const RenderNode& node) {
    const Layer& p = *node.look;
    return int(!p.backgroundColor().isClear()) + int(!node.drawing.isNull()) + int(p.borderWidth() > 0 && !p.borderColor().isClear()) +
           2 * int(!node.transitionContent.isNull()) + int(hasShadow(p)) + int(bool(p.backdropEffect()));
}

// Whether a group is composited only to fade and one paint alone puts pixels into it: that paint made with the
// group's opacity gives the group's pixels. A composited layer within counts as one paint, its buffer.
bool fadesOnePaint(const RenderNode& group) {
    const Layer& p = *group.look;
    if (group.placed || group.mask || group.holdsBackdrops() || p.mask() || !p.compositingFilter().isEmpty() ||
        p.shouldRasterize() || p.gaussianBlurRadius() > 0 || hasShadow(p))
        return false;
    int paints = 0;
    const std::function<bool(const RenderNode&)> fewEnough = [&](const RenderNode& node) {
        paints += &node != &group && node.composited ? 1 : ownPaintCount(node);
        if (paints > 1) return false;
        return (&node != &group && node.composited) ||
               std::all_of(node.children.begin(), node.children.end(), [&](const auto& child) { return fewEnough(*child); });
    };
    return fewEnough(group) && paints == 1;
}

}  // namespace

void RenderPass::makeLargeGroupsWithin(const RenderNode& group, const QImage& frame, QPoint frameOrigin, bool backdropsMade) const {
    const auto visit = [&](auto& self, const RenderNode& node) -> void {
        for (const auto& child : node.children) {
            const NodeWork& w = work_[child->work];
            if (w.hidden) continue;
            if (!child->composited) {
                self(self, *child);
                continue;
            }
            const QRect& rect = child->groupRect;
            if (w.ownHidden || (child->holdsBackdrops() && !backdropsMade) || qint64(rect.width()) * rect.height() < smallestGroupMadeAhead ||
                isMultipliedColor(*child) || fadesOnePaint(*child))
                continue;
            makeGroup(*child, frame, frameOrigin, true);
        }
    };
    visit(visit, group);
}

void RenderPass::paintGroup(const Target& t, const RenderNode& node) const {
    // This band's pixels of the picture beneath that the frame left for the group to lay over. The frame's bands paint
    // with its pixel (0, 0) at their device's.
    const NodeWork& w = work_[node.work];
    const QRect beneath = w.beneath && !t.insideGroup() ? w.overBeneath & t.clipBounds : QRect();
    if (!beneath.isEmpty()) return paintGroupOverBeneath(t, node, Beneath{*w.beneath, beneath});
    if (paintMultipliedColor(t, node)) return;
    // Painted straight, such a group keeps no frame-sized buffer between frames, and a fade costs the same.
    if (fadesOnePaint(node)) {
        t.painter.setOpacity(t.painter.opacity() * std::clamp(node.look->opacity(), 0.0, 1.0));
        paintContent(t, node);
        return;
    }
    const KeptResult& group = makeGroup(node, t.frame, t.frameOrigin, false);
    if (group.image.isNull()) return;
    const Layer& p = *node.look;
    QPainter& painter = t.painter;
    painter.save();
    painter.setTransform(t.toDevice(node.placement));
    // A placed picture's edges are its own clear margin: unsmoothed, each row is one span, which the
    // raster engine blends on this thread instead of handing out to threads of its own.
    if (node.placed) painter.setRenderHint(QPainter::Antialiasing, false);
    if (!group.shadow.isNull()) t.draw(group.shadowAt, group.shadow);
    painter.setOpacity(painter.opacity() * std::clamp(p.opacity(), 0.0, 1.0));
    painter.setCompositionMode(compositionMode(p.compositingFilter()));
    t.draw(group.rect.topLeft(), group.image);
    painter.restore();
}

QRect layFirstGroupOverBeneath(const RenderTree& tree, NodeWork* work, int end, const QImage& picture) {
    if (end <= 0 || !tree.root || tree.contentOnly || tree.frame.topLeft() != QPoint(0, 0) || picture.size() != tree.frame.size() ||
        picture.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    // In painting order, as the frame paints: every layer before the group paints nothing of its own, so the frame's
    // pixels under the group are still the picture's. False once that fails or a group is found.
    NodeWork* found = nullptr;
    QRect rect;
    const auto visit = [&](auto& self, const RenderNode& node) -> bool {
        NodeWork& w = work[node.work];
        if (w.hidden) return true;
        const Layer& p = *node.look;
        if (node.composited) {
            // A group painted whole within the picture, or one blended in any other way than laid over, serves not.
            const bool plain = node.order >= end && !w.ownHidden && node.placement.type() <= QTransform::TxTranslate && !node.holdsBackdrops() &&
                               !hasShadow(p) && !(p.gaussianBlurRadius() > 0) &&
                               compositionMode(p.compositingFilter()) == QPainter::CompositionMode_SourceOver && !isMultipliedColor(node) &&
                               !fadesOnePaint(node);
            // A placed picture only moved lies on the nearest whole pixels, as it is drawn.
            const QPoint moved(int(std::floor(node.placement.dx() + 0.5)), int(std::floor(node.placement.dy() + 0.5)));
            rect = node.groupRect.translated(moved) & node.subtreeRect & node.clip & tree.frame;
            if (plain && !rect.isEmpty()) found = &w;
            return false;
        }
        const bool paintsOwn = !w.ownHidden && (!p.backgroundColor().isClear() || !node.drawing.isNull() || p.backdropEffect());
        if (paintsOwn || !node.transitionContent.isNull() || hasShadow(p)) return false;
        for (const auto& child : node.children)
            if (!self(self, *child)) return false;
        // A border is painted after the sublayers, over the group where one was found within.
        return !(p.borderWidth() > 0 && !p.borderColor().isClear());
    };
    visit(visit, *tree.root);
    if (!found) return {};
    found->beneath = &picture;
    found->overBeneath = rect;
    return rect;
}

void RenderPass::paintGroupOverBeneath(const Target& t, const RenderNode& node, const Beneath& beneath) const {
    const KeptResult& group = makeGroup(node, t.frame, t.frameOrigin, false);
    QPainter& painter = t.painter;
    painter.save();
    painter.setTransform(t.toDevice(node.placement));
    if (node.placed) painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(painter.opacity() * std::clamp(node.look->opacity(), 0.0, 1.0));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (group.image.isNull() || t.shapedClip) layUnder(painter, beneath);
    if (!group.image.isNull()) t.draw(group.rect.topLeft(), group.image, t.shapedClip ? nullptr : &beneath);
    painter.restore();
}

void RenderPass::layUnder(QPainter& painter, const Beneath& beneath) {
    QImage* target = plainTarget(painter);
    if (target && imaging::laidOverCopyOf(*target, beneath.rect, beneath.picture, QImage(), QPoint(), 0)) return;
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(beneath.rect.topLeft(), beneath.picture, beneath.rect);
    painter.restore();
}

void RenderPass::makePathShadow(const RenderNode& node, const imaging::RowSplitter& split) const {
    NodeWork& w = work_[node.work];
    const Layer& p = *node.look;
    std::call_once(w.shadowOnce, [&] {
        w.madeShadow = true;
        const QPainterPath& path = *p.shadowPath();
        const QTransform& device = node.deviceTransform;
        QRect box = alignedBounds(device, path.boundingRect());
        const std::uint64_t shapeStamp = pathShadowShapeStamp(p);
        const std::uint64_t stamp = pathShadowStamp(shapeStamp, device);
        const std::optional<KeptResult>& kept = w.keptShadow;
        if (kept && kept->stamp == stamp && kept->rect.size() == box.size()) {
            // The same shadow moved by whole pixels.
            const QPoint moved = box.topLeft() - kept->rect.topLeft();
            w.shadow = *kept;
            w.shadow.shadowAt += QPointF(moved);
            w.shadow.rect = box;
            w.shadow.madeUnder = kept->madeUnder * QTransform::fromTranslate(moved.x(), moved.y());
            w.shadow.shownUnder = device;
            return;
        }
        // Scaling on from the last frame: the kept shadow, scaled, until it holds still.
        if (tree_.followsClosely && !node.settling && kept && kept->shapeStamp == shapeStamp && !kept->shadow.isNull() && kept->shownUnder != device &&
            standsInScaled(kept->madeUnder, device)) {
            w.shadow = *kept;
            w.shadow.shownUnder = device;
            w.shadowStandsIn = true;
            return;
        }
        KeptResult made{stamp, box};
        made.shapeStamp = shapeStamp;
        made.madeUnder = made.shownUnder = device;
        if (!box.isEmpty()) {
            const ShadowGeometry g = shadowGeometry(p, device);
            made.shadow = pathShadowImage(path, device, box, p, g, split);
            made.shadowAt = QPointF(box.topLeft() - QPoint(g.pad, g.pad)) + g.offset;
        }
        w.shadow = std::move(made);
    });
}

void RenderPass::makePathShadowsAhead(const RenderNode& top, int phase, const QRegion& area) const {
    const auto visit = [&](auto& self, const RenderNode& node) -> void {
        const NodeWork& w = work_[node.work];
        if (w.hidden) return;
        // A group's own shadow is cast where the group is painted, not inside its picture.
        const bool ownShadow = &node != &top || !top.composited;
        if (ownShadow && castsPathShadow(node, w, phase) && area.intersects(node.ownRect)) makePathShadow(node, rowSplitter());
        // What a group within holds is made with its picture.
        if (node.composited && &node != &top) return;
        for (const auto& child : node.children) self(self, *child);
    };
    visit(visit, top);
}

void RenderPass::paintPathShadow(const Target& t, const RenderNode& node) const {
    NodeWork& w = work_[node.work];
    makePathShadow(node, {});
    if (w.shadow.shadow.isNull()) return;
    t.painter.save();
    if (w.shadowStandsIn) {
        // Scaled from where it was made to where the layer is now, and kept inside what the frame
        // repaints for it, where a rounded edge of the scaled picture might reach a pixel further.
        t.painter.resetTransform();
        t.painter.setClipRect(node.ownRect.translated(-t.origin), Qt::IntersectClip);
        t.painter.setTransform(t.toDevice(w.shadow.madeUnder.inverted() * node.deviceTransform * node.placement));
    } else {
        t.painter.setTransform(t.toDevice(node.placement));
    }
    if (node.placed) t.painter.setRenderHint(QPainter::Antialiasing, false);
    t.draw(w.shadow.shadowAt, w.shadow.shadow);
    t.painter.restore();
}

const KeptResult& RenderPass::makeBackdrop(const Target& t, const RenderNode& node) const {
    NodeWork& w = work_[node.work];
    const Layer& p = *node.look;
    std::call_once(w.backdropOnce, [&] {
        w.madeBackdrop = true;
        // The frame, or a group's buffer, which may reach past it.
        const QRect area = backdropRead(node, t.canvasOrigin, t.canvas);
        if (keptBackdropServes(w, node, area)) {
            w.backdrop = *w.keptBackdrop;
            // Kept a second frame: a reduced answer is stretched once, and the frames after only copy its rows.
            if (!w.backdrop.image.isNull() && w.backdrop.image.size() != area.size())
                w.backdrop.image = t.onWorkers && run_ ? imaging::bilinearStretched(w.backdrop.image, QRectF(QPointF(0, 0), QSizeF(w.backdrop.image.size())),
                                                                                     area.size(), rowSplitter())
                                                       : imaging::bilinearStretched(w.backdrop.image, area.size());
            return;
        }
        KeptResult made{rectStamp(node.signature, area), area};
        if (const QImage* whole = stillAnswer(node, area, t.onWorkers)) {
            const QRect bounds = node.deviceTransform.mapRect(p.bounds().standardized().toQt()).toAlignedRect();
            made.image = p.backdropEffect()->cutFromWhole(*whole, tree_.frame, area, bounds, tree_.scale);
            w.backdrop = std::move(made);
            return;
        }
        const QRect local = area.translated(-t.frameOrigin);
        if (local.intersects(t.frame.rect()) && t.frame.depth() == 32 && t.canvas.depth() == 32) {
            // The filter reads what lies beneath in place; only an answer sharing those pixels is
            // copied before they are painted over.
            const bool inPlace = t.frame.rect().contains(local);
            QImage beneath = inPlace ? QImage(t.frame.constScanLine(local.y()) + std::size_t(local.x()) * 4, area.width(),
                                              area.height(), t.frame.bytesPerLine(), t.frame.format())
                                     : imaging::clampExtended(t.frame, local);
            beneath.setDevicePixelRatio(1);
            if (t.insideGroup() && !t.canvasEmpty) {
                // What the group painted so far lies over the frame beneath it.
                if (inPlace) beneath = beneath.copy();
                QPainter under(&beneath);
                under.drawImage(t.canvasOrigin - area.topLeft(), t.canvas);
            }
            // The layer's own bounds, so an effect laid out over them keeps its place where only part shows
            // (the area read reaches a pixel past them, for their soft edges).
            const QRect whole = node.deviceTransform.mapRect(p.bounds().standardized().toQt()).toAlignedRect().translated(-area.topLeft());
            QImage filtered =
                p.backdropEffect()->filterPart(beneath, whole, tree_.scale, t.onWorkers && run_ ? rowSplitter() : imaging::RowSplitter{});
            if (!filtered.isNull() && filtered.constBits() == beneath.constBits()) filtered = beneath.copy();
            // A reduced answer is kept as it is: each band stretches its own rows of it as it paints them.
            made.image = std::move(filtered);
        }
        w.backdrop = std::move(made);
    });
    return w.backdrop;
}

const QImage* RenderPass::stillAnswer(const RenderNode& node, const QRect& area, bool onWorkers) const {
    const auto find = [&]() -> const QImage* {
        const BackdropEffect& effect = *node.look->backdropEffect();
        if (effect.wholeStamp(tree_.scale) == 0) return nullptr;
        const std::optional<StillBackdrops::Beneath> beneath = StillBackdrops::beneath(tree_, node, area);
        if (!beneath) return nullptr;
        const bool split = onWorkers && run_;
        return still_->answer(tree_, *beneath, effect, tree_.scale, split ? rowSplitter() : imaging::RowSplitter{},
                              [&](QImage& picture, const StillBackdrops::Beneath& layers) { paintAlone(picture, layers, split); });
    };
    // Made ahead and asked again as the backdrop is made: the layers beneath are looked through once.
    NodeWork& w = work_[node.work];
    std::call_once(w.stillOnce, [&] {
        w.stillArea = area;
        w.stillAnswer = find();
    });
    return w.stillArea == area ? w.stillAnswer : find();
}

void RenderPass::paintAlone(QImage& picture, const StillBackdrops::Beneath& beneath, bool onWorkers) const {
    std::vector<NodeWork> alone(std::size_t(tree_.workCount));
    for (NodeWork& a : alone) a.hidden = true;
    const auto show = [&](auto& self, const RenderNode& node) -> void {
        alone[std::size_t(node.work)].hidden = false;
        for (const auto& child : node.children) self(self, *child);
        if (node.mask) self(self, *node.mask);
    };
    for (const RenderNode* holder : beneath.holders) alone[std::size_t(holder->work)].hidden = false, alone[std::size_t(holder->work)].ownHidden = true;
    for (const RenderNode* layer : beneath.layers) {
        NodeWork& a = alone[std::size_t(layer->work)];
        a.hidden = a.ownHidden = false;
        if (layer->composited) show(show, *layer);
    }
    // Made ahead on the workers where they are at hand; the strips themselves hand nothing out.
    const RenderPass pass(tree_, alone.data(), onWorkers ? run_ : ParallelRun{}, still_);
    // Strips of rows from the frame's top, however they are shared out: a fresh frame and a later one paint alike.
    constexpr int stripRows = 64;
    uchar* const bits = picture.bits();
    const int strips = (picture.height() + stripRows - 1) / stripRows;
    // Phase by phase, as a frame is painted: a backdrop among the layers reads what the phases before painted.
    for (int phase = 0; phase < tree_.phaseCount; ++phase) {
        pass.prepare(phase, QRegion(tree_.frame), picture);
        const auto paintStrip = [&](int index) {
            QImage rows(bits, picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
            QPainter painter(&rows);
            const QRect clip = QRect(0, index * stripRows, picture.width(), stripRows) & rows.rect();
            painter.setClipRect(clip);
            pass.paint(painter, tree_.frame.topLeft(), clip.translated(tree_.frame.topLeft()), rows, phase);
        };
        if (onWorkers && run_) run_(strips, paintStrip);
        else
            for (int i = 0; i < strips; ++i) paintStrip(i);
    }
}

bool RenderPass::paintBackdrop(const Target& t, const RenderNode& node) const {
    const KeptResult& backdrop = makeBackdrop(t, node);
    if (backdrop.image.isNull()) return false;
    QPainter& painter = t.painter;
    const QRect placed = backdrop.rect.translated(-t.origin);
    if (backdrop.image.size() != backdrop.rect.size() && painter.opacity() == 1 &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver && isRectangular(*node.look)) {
        // A plain rectangle on whole pixels: the band's rows of the stretch go straight into the frame.
        const std::optional<QRect> pixels = wholePixelBounds(t, node);
        const std::optional<QRect> reach = pixels ? plainClip(t) : std::nullopt;
        if (reach) {
            imaging::stretchedOver(*static_cast<QImage*>(painter.device()), *pixels & *reach & placed, backdrop.image, placed);
            return false;
        }
    }
    if (QImage* target = isRectangular(*node.look) ? nullptr : plainTarget(painter)) {
        // A rounded shape through its cover, rows straight into the frame.
        const std::optional<ShapeCover> cover = shapeCover(*node.look, t.toDevice(node.deviceTransform));
        const std::optional<QRect> reach = cover ? plainClip(t) : std::nullopt;
        if (reach) {
            const imaging::Cover through{*cover->levels, cover->at};
            // A tint through the same cover is laid in the same pass, each pixel of the frame touched once.
            const bool tinted = !node.look->backgroundColor().isClear();
            if (tinted)
                imaging::stretchedAndColourOver(*target, *reach, backdrop.image, QRectF(placed), opacityLevel(painter),
                                                rasterFill(painter, node.look->backgroundColor().toQt()), through);
            else
                imaging::stretchedOver(*target, *reach, backdrop.image, QRectF(placed), opacityLevel(painter), through);
            return tinted;
        }
    }
    painter.save();
    clipToShape(painter, *node.look);
    painter.resetTransform();
    if (backdrop.image.size() == backdrop.rect.size()) {
        painter.drawImage(placed.topLeft(), backdrop.image);
    } else {
        // Only the rows and columns this band shows are stretched.
        const QRect part = placed & t.clipBounds.translated(-t.origin);
        StripCanvas canvas(part.size());
        QImage& stretched = canvas.image();
        stretched.fill(Qt::transparent);
        imaging::stretchedOver(stretched, stretched.rect(), backdrop.image, placed.translated(-part.topLeft()));
        painter.drawImage(part.topLeft(), stretched);
    }
    painter.restore();
    return false;
}

namespace {

// The two looks mixed in one pass, both weights out of 256 so that opaque stays opaque; a full-screen
// fade frame then costs one image instead of three. Looks of another size or format are first scaled
// into the frame's.
QImage crossFade(const QImage& outgoing, const QImage& incoming, double progress) {
    const QSize size = incoming.size();
    const auto fitted = [&](const QImage& image) {
        if (image.size() == size && image.format() == QImage::Format_ARGB32_Premultiplied) return image;
        QImage out = transparentImage(size);
        if (image.isNull()) return out;
        QPainter p(&out);
        p.setRenderHints(renderHints);
        p.drawImage(QRectF(out.rect()), image);
        return out;
    };
    const QImage from = fitted(outgoing);
    const QImage to = fitted(incoming);
    QImage mix(size, QImage::Format_ARGB32_Premultiplied);
    if (mix.isNull()) return mix;
    // Two channels at a time: red and blue, then alpha and green, each in its own 16 bits.
    const auto b = quint32(std::lround(std::clamp(progress, 0.0, 1.0) * 256));
    const quint32 a = 256 - b;
    // In rows on threads of its own: the frame's bands wait for the mix meanwhile. The rows are
    // reached from one pointer taken here, as scanLine() would touch the image from every thread.
    uchar* const mixBits = mix.bits();
    const qsizetype mixStride = mix.bytesPerLine();
    imaging::parallelForRows(size.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto* x = reinterpret_cast<const quint32*>(from.constScanLine(y));
            const auto* z = reinterpret_cast<const quint32*>(to.constScanLine(y));
            auto* out = reinterpret_cast<quint32*>(mixBits + y * mixStride);
            for (int i = 0; i < size.width(); ++i) {
                const quint32 redBlue = (((x[i] & 0xff00ff) * a + (z[i] & 0xff00ff) * b) >> 8) & 0xff00ff;
                const quint32 alphaGreen = (((x[i] >> 8) & 0xff00ff) * a + ((z[i] >> 8) & 0xff00ff) * b) & 0xff00ff00;
                out[i] = alphaGreen | redBlue;
            }
        }
    });
    return mix;
}

}  // namespace

void RenderPass::paintTransition(const Target& t, const RenderNode& node) const {
    QPainter& painter = t.painter;
    const Layer& p = *node.look;
    const Layer::TransitionFrame& frame = *p.transitionFrame();
    const QImage& fresh = node.transitionContent;
    painter.setTransform(t.toDevice(node.deviceTransform));
    QRectF target = p.bounds().toQt();
    double progress = std::clamp(frame.progress, 0.0, 1.0);
    auto draw = [&](const QImage& image, QPointF offset, double opacity) {
        if (image.isNull() || !(opacity > 0)) return;
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.drawImage(target.translated(offset), image);
        painter.restore();
    };
    // The direction the incoming content travels from, in bounds units.
    QPointF from;
    switch (frame.subtype) {
    case TransitionSubtype::FromRight: from = {target.width(), 0}; break;
    case TransitionSubtype::FromLeft: from = {-target.width(), 0}; break;
    case TransitionSubtype::FromTop: from = {0, -target.height()}; break;
    case TransitionSubtype::FromBottom: from = {0, target.height()}; break;
    }
    painter.save();
    switch (frame.type) {
    case TransitionType::Fade: {
        // A true cross-fade: the two looks' weights add up to one, so opaque stays opaque.
        const auto weight = quint32(std::lround(progress * 256));
        // On whole pixels at the looks' own size, each band mixes its own rows straight into the frame.
        const std::optional<QRect> pixels = painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                                                ? wholePixelBounds(t, node)
                                                : std::nullopt;
        const std::optional<QRect> reach = pixels ? plainClip(t) : std::nullopt;
        if (reach && frame.snapshot.size() == pixels->size() &&
            imaging::mixedOver(*static_cast<QImage*>(painter.device()), *reach, frame.snapshot, fresh, pixels->topLeft(), weight))
            break;
        // Otherwise mixed once per frame: every band would otherwise mix the whole screen again.
        NodeWork& w = work_[node.work];
        std::call_once(w.transitionOnce, [&] { w.transitionMix = crossFade(frame.snapshot, fresh, progress); });
        draw(w.transitionMix, {}, 1);
        break;
    }
    case TransitionType::Push:
        painter.setClipRect(target, Qt::IntersectClip);
        draw(frame.snapshot, -from * progress, 1);
        draw(fresh, from * (1 - progress), 1);
        break;
    case TransitionType::MoveIn:
        painter.setClipRect(target, Qt::IntersectClip);
        draw(frame.snapshot, {}, 1);
        draw(fresh, from * (1 - progress), 1);
        break;
    case TransitionType::Reveal:
        painter.setClipRect(target, Qt::IntersectClip);
        draw(fresh, {}, 1);
        draw(frame.snapshot, -from * progress, 1);
        break;
    case TransitionType::FlipFromLeft:
    case TransitionType::FlipFromRight:
    case TransitionType::FlipFromTop:
    case TransitionType::FlipFromBottom: {
        bool vertical = frame.type == TransitionType::FlipFromTop || frame.type == TransitionType::FlipFromBottom;
        double sign = frame.type == TransitionType::FlipFromLeft || frame.type == TransitionType::FlipFromTop ? 1 : -1;
        bool firstHalf = progress < 0.5;
        double angle = sign * (firstHalf ? progress : progress - 1) * 180;
        QTransform turn;
        turn.translate(target.center().x(), target.center().y());
        turn.rotate(angle, vertical ? Qt::XAxis : Qt::YAxis);
        turn.translate(-target.center().x(), -target.center().y());
        painter.setTransform(turn, true);
        draw(firstHalf ? frame.snapshot : fresh, {}, 1);
        break;
    }
    }
    painter.restore();
}

QRect OpaqueDrawings::interior(const QImage& drawing) { return opaquePart(drawing, 1); }

QRect OpaqueDrawings::whole(const QImage& picture) { return opaquePart(picture, 0); }

QRect OpaqueDrawings::opaquePart(const QImage& picture, int edge) {
    const std::pair<qint64, int> key{picture.cacheKey(), edge};
    if (const auto seen = asked_.constFind(key); seen != asked_.constEnd()) return *seen;
    QRect inside;
    if (const auto kept = known_.constFind(key); kept != known_.constEnd()) {
        inside = *kept;
    } else if (picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_RGB32) {
        const QRect candidate = picture.rect().adjusted(edge, edge, -edge, -edge);
        bool opaque = !candidate.isEmpty();
        const bool alpha = picture.format() == QImage::Format_ARGB32_Premultiplied;
        for (int y = candidate.top(); opaque && alpha && y <= candidate.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            opaque = std::all_of(row + candidate.left(), row + candidate.right() + 1, [](QRgb pixel) { return qAlpha(pixel) == 255; });
        }
        if (opaque) inside = candidate;
    }
    asked_.insert(key, inside);
    return inside;
}

void OpaqueDrawings::endFrame() {
    known_ = std::move(asked_);
    asked_.clear();
}

namespace {

// Drawings smaller than this are not looked at: they hide too little to pay for the look.
constexpr qint64 smallestHidingDrawing = 256 * 256;

class HiddenLayers {
public:
    HiddenLayers(NodeWork* work, const QRect& frame, OpaqueDrawings* drawings) : work_(work), frame_(frame), drawings_(drawings) {}

    // In reverse painting order: the sublayers, last first, then the layer's own pixels.
    void visit(const RenderNode& node, bool plainClips) {
        NodeWork& w = work_[node.work];
        // Left out already: it paints nothing, so it hides nothing.
        if (w.hidden) return;
        if (covered(node.subtreeRect)) {
            hide(node);
            return;
        }
        const Layer& p = *node.look;
        if (node.composited || !node.transitionContent.isNull()) {
            if (node.holdsBackdrops()) forgetCovers();
            return;
        }
        const bool clipsStayPlain = plainClips && !(p.masksToBounds() && !isRectangular(p));
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) visit(**child, clipsStayPlain);
        if (covered(node.ownRect)) {
            w.ownHidden = true;
            return;
        }
        if (p.backdropEffect()) {
            forgetCovers();
            if (plainClips && node.copyOpacity == 1) addCover(keptBackdropPixels(node));
        }
        if (!plainClips || node.copyOpacity != 1) return;
        // Painted in this order: the fill, then the drawing over it.
        addDrawing(node);
        addCover(fillPixels(node));
    }

    // The drawings that may hide the ground are looked at now, but for those the covers hide already.
    std::vector<QRect> covers() && {
        for (const MaybeCover& maybe : std::exchange(maybeCovers_, {}))
            if (!coveredAlready(maybe.pixels)) addCover(opaquePixels(maybe));
        return std::move(covers_);
    }

private:
    static constexpr std::size_t mostCovers = 4;

    // The whole frame pixels inside the layer's bounds when they are an upright rectangle.
    static QRect boundsPixels(const RenderNode& node) {
        const Layer& p = *node.look;
        const QTransform& t = node.deviceTransform;
        if (!isRectangular(p) || !isUpright(t)) return {};
        const QRectF mapped = t.mapRect(p.bounds().standardized().toQt());
        return wholePixelsIn(mapped) & innerClip(node);
    }

    // The frame pixels the layer's fill covers with opaque colour, as an upright rectangle.
    static QRect fillPixels(const RenderNode& node) {
        return node.look->backgroundColor().toQt().alpha() == 255 ? boundsPixels(node) : QRect();
    }

    // A backdrop whose answer of the last frame is kept reads nothing beneath it in this frame: where
    // that answer is opaque, it hides what lies there, as a fill does. Whenever it is read again, its
    // whole area is damaged and painted afresh beneath it first.
    QRect keptBackdropPixels(const RenderNode& node) const {
        const NodeWork& w = work_[node.work];
        const QRect area = node.backdropArea & frame_;
        if (!drawings_ || !w.beneathUnchanged || !w.keptBackdrop || w.keptBackdrop->rect != area ||
            w.keptBackdrop->stamp != rectStamp(node.signature, area) || w.keptBackdrop->image.size() != area.size() ||
            compositionMode(node.look->compositingFilter()) != QPainter::CompositionMode_SourceOver) {
            return {};
        }
        return drawings_->whole(w.keptBackdrop->image).translated(area.topLeft()) & boundsPixels(node);
    }

    // A clip's edge pixels may be partly covered: only the pixels inside them count.
    static QRect innerClip(const RenderNode& node) { return node.clip.adjusted(1, 1, -1, -1); }

    // A large drawing placed on whole pixels, and the frame pixels it covers should it be opaque inside.
    // Whether it is takes a look at every pixel, which waits until the answer decides what is hidden: a
    // photo over a screen's opaque ground hides nothing the ground does not.
    struct MaybeCover {
        const QImage* drawing;
        QPoint at;
        QRect pixels;
        bool ownPicture;  // the layer's contents laid on pixel for pixel, with no antialiased edge
    };

    void addDrawing(const RenderNode& node) {
        const QImage& drawing = node.drawing;
        const QTransform& t = node.drawingTransform;
        if (!drawings_ || drawing.isNull() || qint64(drawing.width()) * drawing.height() < smallestHidingDrawing ||
            t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) {
            return;
        }
        const QPoint at(int(t.dx()), int(t.dy()));
        const bool ownPicture = drawing.cacheKey() == node.look->contents().cacheKey();
        const int edge = ownPicture ? 0 : 1;
        const QRect pixels = drawing.rect().adjusted(edge, edge, -edge, -edge).translated(at) & innerClip(node);
        if (pixels.isEmpty()) return;
        maybeCovers_.push_back({&drawing, at, pixels, ownPicture});
        // The largest few are enough, as for the covers.
        if (maybeCovers_.size() > mostCovers)
            maybeCovers_.erase(std::min_element(maybeCovers_.begin(), maybeCovers_.end(), [](const MaybeCover& a, const MaybeCover& b) {
                return qint64(a.pixels.width()) * a.pixels.height() < qint64(b.pixels.width()) * b.pixels.height();
            }));
    }

    // The frame pixels the drawing covers with opaque pixels.
    QRect opaquePixels(const MaybeCover& maybe) const {
        const QRect opaque = maybe.ownPicture ? drawings_->whole(*maybe.drawing) : drawings_->interior(*maybe.drawing);
        return opaque.translated(maybe.at) & maybe.pixels;
    }

    void forgetCovers() {
        covers_.clear();
        maybeCovers_.clear();
    }

    void addCover(const QRect& opaque) {
        if (opaque.isEmpty()) return;
        // The largest few are enough: a screen's ground hides what the screens behind it painted.
        covers_.push_back(opaque);
        std::sort(covers_.begin(), covers_.end(), [](const QRect& a, const QRect& b) {
            return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
        });
        if (covers_.size() > mostCovers) covers_.pop_back();
    }

    bool coveredAlready(const QRect& shown) const {
        return std::any_of(covers_.begin(), covers_.end(), [&](const QRect& c) { return c.contains(shown); });
    }
    // Only the frame's pixels count: nothing is painted beyond it. The drawings that would cover all of
    // it are looked at now.
    bool covered(const QRect& rect) {
        const QRect shown = rect & frame_;
        if (shown.isEmpty()) return false;
        if (coveredAlready(shown)) return true;
        for (auto maybe = maybeCovers_.begin(); maybe != maybeCovers_.end();) {
            if (!maybe->pixels.contains(shown)) {
                ++maybe;
                continue;
            }
            const QRect opaque = opaquePixels(*maybe);
            maybe = maybeCovers_.erase(maybe);
            addCover(opaque);
            if (opaque.contains(shown)) return true;
        }
        return false;
    }
    void hide(const RenderNode& node) {
        work_[node.work].hidden = true;
        for (const auto& child : node.children) hide(*child);
    }

    NodeWork* work_;
    QRect frame_;
    OpaqueDrawings* drawings_;
    std::vector<QRect> covers_;
    std::vector<MaybeCover> maybeCovers_;
};

}  // namespace

std::vector<QRect> markHiddenLayers(const RenderTree& tree, NodeWork* work, OpaqueDrawings* drawings) {
    if (!tree.root || tree.contentOnly) return {};
    HiddenLayers hidden(work, tree.frame, drawings);
    hidden.visit(*tree.root, true);
    return std::move(hidden).covers();
}

QImage paintLayerContent(const RenderTree& tree) {
    QImage image = transparentImage(tree.frame.size());
    if (image.isNull()) return image;
    std::vector<NodeWork> work(std::size_t(tree.workCount));
    QPainter painter(&image);
    RenderPass(tree, work.data()).paint(painter, tree.frame.topLeft(), tree.frame, image, -1);
    return image;
}

Renderer::Renderer(double scale, double time) : scale_(std::isfinite(scale) && scale > 0 ? scale : 1), time_(time) {}
Renderer::Renderer(double scale) : Renderer(scale, foundation::Clock::shared().now()) {}

QImage Renderer::render(const Layer& root, Size size, const Color& background) const {
    FrameRenderer renderer(0);
    renderer.render(root, size, scale_, background, time_);
    return renderer.frame();
}

namespace {

QImage paintedLook(const Layer& layer, double scale, double time) {
    QImage image = paintLayerContent(captureLayerContent(layer, time, scale));
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace

QImage Renderer::snapshot(const Layer& layer, double scale) {
    Renderer renderer(scale > 0 ? scale : Device::current().scale());
    return paintedLook(layer, renderer.scale_, renderer.time_);
}

QImage Renderer::modelSnapshot(const Layer& layer, double scale) {
    return paintedLook(layer, scale > 0 ? scale : Device::current().scale(), Layer::modelTime);
}

}  // namespace ui
