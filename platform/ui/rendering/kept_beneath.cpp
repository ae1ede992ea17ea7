#include "platform/ui/rendering/kept_beneath.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/renderer.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

qint64 pixelsOf(const QRect& rect, const QRect& frame) {
    const QRect shown = rect & frame;
    return qint64(shown.width()) * shown.height();
}

// The last painting order within a node's subtree, its mask's included.
int lastOrder(const RenderNode& node) {
    int last = node.order;
    for (const auto& child : node.children) last = std::max(last, lastOrder(*child));
    if (node.mask) last = std::max(last, lastOrder(*node.mask));
    return last;
}

// A layer that gave up a picture this many times, and changed last within this many frames, is painted above the next.
constexpr int restlessTimes = 2;
constexpr int restlessFrames = 30;

bool paintsWhole(const RenderNode& node) { return node.composited || !node.transitionContent.isNull(); }

// What painting a layer's own pixels costs, in copied pixels: an opaque fill about as much as a copy,
// blends and pictures more, filters and shadows more again.
qint64 ownCost(const RenderNode& node, const QRect& frame) {
    const Layer& p = *node.look;
    const qint64 area = pixelsOf(node.ownRect, frame);
    qint64 cost = 0;
    if (!p.backgroundColor().isClear()) cost += area * (p.backgroundColor().toQt().alpha() == 255 ? 1 : 2);
    if (!node.drawing.isNull()) cost += 3 * area;
    if (p.backdropEffect()) cost += 4 * area;
    if (p.shadowOpacity() > 0 && !p.shadowColor().isClear()) cost += 4 * area;
    return cost;
}

void hideAll(const RenderNode& node, NodeWork* work) {
    work[node.work].hidden = true;
    for (const auto& child : node.children) hideAll(*child, work);
    if (node.mask) hideAll(*node.mask, work);
}

}  // namespace

std::vector<KeptBeneath::Step> KeptBeneath::stepsOf(const RenderTree& tree, const NodeWork* work) {
    std::vector<Step> steps;
    if (!tree.root || tree.contentOnly) return steps;
    const auto collect = [&](auto& self, const RenderNode& node, bool opensAbove) -> void {
        // What the frame leaves unpainted under opaque pixels above costs nothing.
        const NodeWork& w = work[node.work];
        const Layer& p = *node.look;
        const bool readsBeneath = bool(p.backdropEffect()) || (node.composited && node.holdsBackdrops());
        if (paintsWhole(node)) {
            const qint64 cost = w.hidden || w.ownHidden ? 0 : 3 * pixelsOf(node.subtreeRect, tree.frame);
            steps.push_back({node.key, node.subtreeStamp, lastOrder(node) + 1, opensAbove, node.placed, cost, node.subtreeRect, readsBeneath});
            return;
        }
        const qint64 cost = w.hidden || w.ownHidden ? 0 : ownCost(node, tree.frame);
        // A layer's own look, as its shape, may change how its sublayers are clipped with no change of theirs.
        const QRect reach = node.children.empty() && !node.mask ? node.ownRect : node.subtreeRect;
        steps.push_back({node.key, node.signature, node.order + 1, opensAbove, false, cost, reach, readsBeneath});
        // A border is painted over the sublayers: nothing beneath it can be kept while some go on above.
        const bool bordered = p.borderWidth() > 0 && !p.borderColor().isClear();
        for (const auto& child : node.children) self(self, *child, opensAbove && !bordered);
    };
    collect(collect, *tree.root, true);
    return steps;
}

std::size_t KeptBeneath::alikeLeadingSteps(const std::vector<Step>& now, const std::vector<Step>& was, const QRect& frame,
                                           std::vector<Change>& changes) {
    const std::size_t most = std::min(now.size(), was.size());
    // Painting a changed part of the picture again costs about as many blends as the layers there: worth it
    // while it is a small part of a frame, far less than what the picture saves.
    const qint64 mostChangedPixels = qint64(frame.width()) * frame.height() / 8;
    QRegion reached;
    bool changedBeneath = false;
    std::size_t alike = 0;
    for (; alike < most; ++alike) {
        const Step& a = now[alike];
        const Step& b = was[alike];
        if (a.key != b.key || a.end != b.end) break;
        const bool same = a.stamp == b.stamp;
        // A backdrop reads all that changed beneath it, well beyond the change's own pixels.
        if (a.readsBeneath && (changedBeneath || !same)) break;
        if (same) continue;
        if (a.placed || b.placed || a.opensAbove != b.opensAbove) break;
        QRegion rows;
        for (const QRect& rect : {a.reach & frame, b.reach & frame})
            if (!rect.isEmpty()) rows |= QRect(frame.left(), rect.top(), frame.width(), rect.height());
        QRegion grown = reached | rows;
        qint64 pixels = 0;
        for (const QRect& rect : grown) pixels += qint64(rect.width()) * rect.height();
        if (pixels > mostChangedPixels) break;
        reached = std::move(grown);
        changedBeneath = true;
        changes.push_back({alike, std::move(rows)});
    }
    // Nothing is gained holding a changing layer with nothing steady above it: it would be painted twice.
    while (alike > 0 && now[alike - 1].stamp != was[alike - 1].stamp) --alike;
    return alike;
}

std::size_t KeptBeneath::keptStepsPaying(const std::vector<Step>& steps, std::size_t most, qint64 framePixels) {
    // Something must lie above the picture, and it ends where a step may begin above it.
    most = std::min(most, steps.empty() ? 0 : steps.size() - 1);
    const auto placed = std::find_if(steps.begin(), steps.end(), [](const Step& step) { return step.placed; });
    most = std::min(most, std::size_t(placed - steps.begin()));
    std::size_t end = most;
    while (end > 0 && !steps[end].opensAbove) --end;
    // The picture saves painting its layers at the price of a copy and of the frame's own ground.
    return costOf(steps, 0, end) > framePixels ? end : 0;
}

qint64 KeptBeneath::costOf(const std::vector<Step>& steps, std::size_t begin, std::size_t end) {
    qint64 cost = 0;
    for (std::size_t i = begin; i < end; ++i) cost += steps[i].cost;
    return cost;
}

std::size_t KeptBeneath::beforeRestless(const std::vector<Step>& steps, std::size_t most) const {
    for (std::size_t i = 0; i < most; ++i)
        if (std::any_of(givenUp_.begin(), givenUp_.end(), [&](const GivenUp& g) { return g.key == steps[i].key && g.times >= restlessTimes; }))
            return i;
    return most;
}

int KeptBeneath::update(const RenderTree& tree, const NodeWork* work, bool fresh, bool damaged, const PaintAlone& paintAlone,
                        QRegion* mended) {
    if (fresh) clear();
    if (mended) *mended = QRegion();
    ++frame_;
    std::erase_if(givenUp_, [&](const GivenUp& g) { return frame_ - g.frame > restlessFrames; });
    std::vector<Step> steps = stepsOf(tree, work);
    std::vector<Change> changes;
    const std::size_t same = alikeLeadingSteps(steps, lastSteps_, tree.frame, changes);
    // The first step that changed: counted when it gives up the picture, and followed while it keeps changing.
    if (same < lastSteps_.size()) {
        const std::uint64_t key = lastSteps_[same].key;
        const bool givesUp = keptSteps_ > same;
        const auto found = std::find_if(givenUp_.begin(), givenUp_.end(), [&](const GivenUp& g) { return g.key == key; });
        if (found != givenUp_.end()) *found = {key, found->times + int(givesUp), frame_};
        else if (givesUp) givenUp_.push_back({key, 1, frame_});
    }
    if (keptSteps_ > same || picture_.size() != tree.frame.size()) {
        keptSteps_ = 0;
        // A picture of the frame's size stays, to be painted over whole when one is painted again: fresh
        // pages would fault at their first touch, twice where a blend reads them first.
        if (picture_.size() != tree.frame.size()) picture_ = QImage();
    }
    bool painted = false;
    if (damaged) {
        const qint64 framePixels = pixelsOf(tree.frame, tree.frame);
        const std::size_t kept = keptStepsPaying(steps, beforeRestless(steps, std::min(same, lastSame_)), framePixels);
        // More of the bottom stayed than the picture holds: it is painted again to hold that too, once
        // what it would save in every frame costs more than a copy of the frame.
        const bool grows = keptSteps_ > 0 && kept > keptSteps_ && costOf(steps, keptSteps_, kept) > framePixels;
        if (kept > 0 && (keptSteps_ == 0 || grows)) {
            if (picture_.isNull() || !picture_.isDetached()) picture_ = QImage(tree.frame.size(), QImage::Format_ARGB32_Premultiplied);
            paintAlone(picture_, steps[kept - 1].end, QRegion(tree.frame));
            keptSteps_ = kept;
            painted = true;
            ++paints_;
        }
    }
    QRegion changed;
    for (const Change& change : changes)
        if (change.step < keptSteps_) changed |= change.rows;
    if (!changed.isEmpty()) {
        if (!painted) {
            paintAlone(picture_, steps[keptSteps_ - 1].end, changed);
            ++mends_;
        }
        // The frame still shows what changed there, under the picture's own pixels or not.
        if (mended) *mended = changed;
    }
    lastSame_ = same;
    lastSteps_ = std::move(steps);
    return keptSteps_ > 0 ? lastSteps_[keptSteps_ - 1].end : 0;
}

void KeptBeneath::leaveOut(const RenderTree& tree, int end, NodeWork* work) {
    if (end <= 0 || !tree.root) return;
    const auto visit = [&](auto& self, const RenderNode& node) -> void {
        if (node.order >= end) return;
        if (lastOrder(node) < end) {
            hideAll(node, work);
            return;
        }
        work[node.work].ownHidden = true;
        for (const auto& child : node.children) self(self, *child);
    };
    visit(visit, *tree.root);
}

QRegion KeptBeneath::reachAbove(const RenderNode* root, int end) {
    QRegion reach;
    const auto visit = [&](auto& self, const RenderNode& node) -> void {
        if (node.order >= end && paintsWhole(node)) {
            reach |= node.subtreeRect;
            return;
        }
        if (lastOrder(node) < end) return;
        // A layer above that paints nothing of its own reaches only as far as its sublayers.
        const Layer& p = *node.look;
        if (node.order >= end && (paintsBeneathSublayers(node) || (p.borderWidth() > 0 && !p.borderColor().isClear())))
            reach |= node.ownRect;
        for (const auto& child : node.children) self(self, *child);
    };
    if (root) visit(visit, *root);
    return reach;
}

void KeptBeneath::copyTo(uchar* bits, qsizetype stride, const QRect& rect) const {
    const QRect shown = rect & picture_.rect();
    if (shown.isEmpty()) return;
    const std::size_t bytes = std::size_t(shown.width()) * 4;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        std::memcpy(bits + y * stride + shown.x() * 4, picture_.constScanLine(y) + shown.x() * 4, bytes);
}

void KeptBeneath::clear() {
    givenUp_.clear();
    picture_ = QImage();
    keptSteps_ = 0;
    lastSteps_.clear();
    lastSame_ = 0;
}

}  // namespace ui
