#include "platform/ui/rendering/render_tree.h"

#include "platform/imaging/colour_levels.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/render_paint.h"
#include "platform/ui/rendering/waiting_transition_snapshots.h"
#include "platform/ui/layers/replicator_layer.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <typeinfo>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace ui {

namespace {

std::uint64_t freshLookStamp() {
    static std::atomic<std::uint64_t> stamps{0};
    return ++stamps;
}

// Finds where a drawing call paints, without pixels: views and layers that draw nothing get no
// kept image, and those that draw beyond their bounds (a bar's background under the status bar,
// a shape's path) keep all they draw.
class DrawingProbe : public QPaintDevice {
public:
    // The area painted, in the painter's starting coordinates; empty when nothing was painted.
    QRectF extent() const { return engine_.extent; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        constexpr int dpi = 96, side = 1 << 20;
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return side;
        case PdmWidthMM:
        case PdmHeightMM: return side * 254 / (10 * dpi);
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
            if (state.state() & QPaintEngine::DirtyPen)
                reach = state.pen().style() == Qt::NoPen ? 0 : std::max(1.0, state.pen().widthF()) * 2;
        }
        Type type() const override { return QPaintEngine::User; }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { add(r, 0); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { add(r, 0); }
        void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { add(r, 0); }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // Where the font says the glyphs' pixels lie, with room for rounding: a tall line's box and
            // its overhangs are mostly empty, and all of a drawing is filled, kept and painted over.
            // Only where the font measured here is the one the text was laid out in.
            const QFontMetricsF metrics(item.font());
            const double slack = std::max(1.0, item.ascent() / 10);
            const bool sameFont = std::abs(metrics.ascent() - item.ascent()) <= item.ascent() / 100;
            const QRectF glyphs = sameFont && !item.text().isEmpty() ? metrics.tightBoundingRect(item.text()) : QRectF();
            if (!glyphs.isEmpty()) {
                add(glyphs.translated(p).adjusted(-slack, -slack, slack, slack), reach);
                return;
            }
            // Glyphs may overhang their advance (italics, swashes) by a fraction of the ascent.
            double overhang = item.ascent() / 2;
            add(QRectF(p.x() - overhang, p.y() - item.ascent() - overhang, item.width() + 2 * overhang,
                       item.ascent() + item.descent() + 2 * overhang), reach);
        }
        void drawPath(const QPainterPath& path) override { add(path.controlPointRect(), reach); }
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i) add(rects[i], reach);
        }
        void drawRects(const QRect* rects, int count) override {
            for (int i = 0; i < count; ++i) add(QRectF(rects[i]), reach);
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i) add(QRectF(lines[i].p1(), lines[i].p2()).normalized(), reach);
        }
        void drawLines(const QLine* lines, int count) override {
            for (int i = 0; i < count; ++i) add(QRectF(QLineF(lines[i]).p1(), QLineF(lines[i]).p2()).normalized(), reach);
        }
        void drawEllipse(const QRectF& r) override { add(r, reach); }
        void drawEllipse(const QRect& r) override { add(QRectF(r), reach); }
        void drawPoints(const QPointF* points, int count) override { drawPolygon(points, count, PolylineMode); }
        void drawPoints(const QPoint* points, int count) override { drawPolygon(points, count, PolylineMode); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect(), reach);
        }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override {
            add(QPolygonF(QPolygon(QList<QPoint>(points, points + count))).boundingRect(), reach);
        }

        QTransform transform;
        double reach = 0;
        QRectF extent;

    private:
        void add(const QRectF& r, double margin) {
            extent |= transform.mapRect(r.adjusted(-margin, -margin, margin, margin));
        }
    };
    mutable Engine engine_;
};

// The layer's own drawing, in its bounds coordinates on a painter already set up.
void drawOwn(QPainter& painter, const Layer& model, const Layer& p) {
    if (p.masksToBounds()) clipToShape(painter, p);
    paintContentsImage(painter, p);
    p.drawInContext(painter);
    if (model.delegate()) model.delegate()->drawLayer(p, painter);
}

// Where the layer's own drawing lands in its bounds coordinates; empty when it draws nothing.
QRectF drawingExtent(const Layer& model, const Layer& p) {
    DrawingProbe probe;
    QPainter painter(&probe);
    drawOwn(painter, model, p);
    painter.end();
    QRectF extent = probe.extent();
    if (p.masksToBounds()) extent &= p.bounds().standardized().toQt();
    return extent;
}

// Equal to the bit, so what is made from them is made alike (0 and -0 differ, as NaN equals itself).
bool sameBits(const Transform3D& a, const Transform3D& b) { return std::memcmp(&a, &b, sizeof(Transform3D)) == 0; }

// Whether two positions lie alike within a pixel. Sums of points times scale miss whole pixels by
// rounding errors far finer than the raster's own steps, so those count as whole.
bool samePlaceInPixel(double a, double b) {
    const double moved = b - a;
    return std::abs(moved - std::round(moved)) <= 1e-6;
}

// Whether a kept drawing made under `kept` serves `now`: the same scale and the same position
// within a pixel, so the pixels match and only whole-pixel moves differ.
bool sameRasterPlacement(const QTransform& kept, const QTransform& now) {
    return kept.m11() == now.m11() && kept.m22() == now.m22() && kept.m12() == now.m12() && kept.m21() == now.m21() &&
           kept.type() <= QTransform::TxScale && samePlaceInPixel(kept.dx(), now.dx()) && samePlaceInPixel(kept.dy(), now.dy());
}

// A kept drawing or shadow is shown scaled by at most this much either way: text and soft shadows
// look the same, where a larger step would show the pixels blurred or thinned.
constexpr double mostStandInScale = 1.15;
// A kept group picture is shown at most this much smaller than it was painted: shrunk further, its fine lines
// would break up. Growing, it keeps to mostStandInScale.
constexpr double mostKeptPictureShrink = 2;
// Frames at most this far apart in clock time follow closely: a display frame, or two with one missed.
constexpr double mostFollowingGap = 0.05;

}  // namespace

bool standsInScaled(const QTransform& made, const QTransform& shown) {
    if (!isUpright(made) || !isUpright(shown)) return false;
    const auto near = [](double ratio) { return std::isfinite(ratio) && ratio <= mostStandInScale && ratio * mostStandInScale >= 1; };
    return near(shown.m11() / made.m11()) && near(shown.m22() / made.m22());
}

namespace {

// Pixels beyond this many per kept drawing are not kept whole: the drawing keeps the frame's part.
constexpr qint64 largestDrawingPixels = qint64(16) << 20;
// Drawings kept at earlier sub-pixel placements besides the latest, and up to what size.
constexpr std::size_t mostEarlierPlacements = 2;
constexpr qint64 largestPlacedPixels = qint64(1) << 20;

// Where an upright drawing lands in frame pixels.
QRect uprightDrawingRect(const QRectF& extent, const QTransform& device, const QRect& frame) {
    QRect rect = alignedBounds(device, extent);
    if (qint64(rect.width()) * rect.height() > largestDrawingPixels) rect &= frame;
    return rect;
}

// Drawings of other pictures a layer keeps besides the one it shows, and up to what size: two photos of a
// phone's screen.
constexpr std::size_t mostOtherPictures = 2;
constexpr qint64 largestOtherPicturePixels = qint64(4) << 20;

using OtherPicture = RenderMemory::KeptDrawing::OtherPicture;

// The drawing of a picture the layer showed lately, where it was drawn for a look of the same values under the
// same device transform and lands where it landed.
const OtherPicture* drawnBefore(const RenderMemory::KeptDrawing& kept, std::uint64_t picture, const Layer& p, const QTransform& device,
                                const QRect& frame) {
    if (picture == 0) return nullptr;
    for (const OtherPicture& other : kept.otherPictures)
        if (other.picture == picture && other.drawing.deviceTransform == device && other.look->hasSameValues(p, InvalidatesContents) &&
            other.drawing.rect == uprightDrawingRect(other.extent, device, frame))
            return &other;
    return nullptr;
}

// Before the kept drawing gives way to one of the picture `next`: it joins the other pictures, when its own is
// named, upright and small enough.
void keepAsOtherPicture(RenderMemory::KeptDrawing& kept, std::uint64_t next) {
    std::vector<OtherPicture>& others = kept.otherPictures;
    std::erase_if(others, [&](const OtherPicture& other) { return other.picture == next || other.picture == kept.picture; });
    const QTransform& device = kept.deviceTransform;
    if (kept.picture == 0 || kept.picture == next || kept.image.isNull() || !kept.look || !isUpright(device) ||
        qint64(kept.image.width()) * kept.image.height() > largestOtherPicturePixels)
        return;
    others.insert(others.begin(), {kept.picture, kept.look, {device, kept.rect, kept.image}, kept.extent});
    if (others.size() > mostOtherPictures) others.pop_back();
}

// The layers below a content capture's root as their models stand, with its frame; 0 when any of them
// moves, as the same models then paint differently at another time.
std::uint64_t stillContentStamp(const RenderTree& content) {
    std::uint64_t stamp = mixStamp(std::uint64_t(content.frame.width()) << 32 ^ std::uint32_t(content.frame.height()),
                                   std::bit_cast<std::uint64_t>(content.scale));
    for (const RenderNode* node : content.nodes) {
        if (node == content.root.get()) {
            stamp = mixStamp(stamp, node->modelStamp);
            continue;
        }
        if (node->animated) return 0;
        stamp = mixStamp(mixStamp(stamp, node->key), node->modelStamp);
    }
    return stamp == 0 ? 1 : stamp;
}

// What an animation may change while the layer's picture stays: where it lies and how opaque it is.
constexpr std::initializer_list<QStringView> placementKeys = {u"position", u"anchorPoint", u"zPosition", u"transform", u"opacity"};
// A placed picture is shown at most this much larger than it was painted. Magnified, it blurs as the system's
// own layers do, whose pictures a zoom never draws again: the home screen's icons come in from five times
// their size.
constexpr double largestPlacedGrowth = 8;

// A layer's sublayers in drawing order. They mostly lie in that order already, and are then not copied to
// be sorted.
class SublayersInOrder {
public:
    explicit SublayersInOrder(const Layer& layer) : sublayers_(layer.sublayers()) {
        const bool inOrder = std::adjacent_find(sublayers_.begin(), sublayers_.end(), [](const auto& a, const auto& b) {
                                 return !(a->zPosition() <= b->zPosition());
                             }) == sublayers_.end();
        if (!inOrder) sorted_ = layer.sublayersInDrawingOrder();
    }
    const std::vector<std::shared_ptr<Layer>>& layers() const { return sorted_.empty() ? sublayers_ : sorted_; }
    auto begin() const { return layers().begin(); }
    auto end() const { return layers().end(); }
    std::size_t size() const { return layers().size(); }

private:
    const std::vector<std::shared_ptr<Layer>>& sublayers_;
    std::vector<std::shared_ptr<Layer>> sorted_;
};

class Builder {
public:
    Builder(RenderTree& tree, RenderMemory* memory, QHash<std::uint64_t, std::shared_ptr<const RenderNode>>& seen)
        : tree_(tree), memory_(memory), seen_(seen) {}

    std::shared_ptr<const RenderNode> capture(const Layer& model, double time, const Transform3D& parentSpace, const QRect& clip,
                                              double copyOpacity, std::uint64_t salt, bool contentOnly);
    int barriers() const { return phase_; }

private:
    // A backdrop reading only pixels nothing painted since the last phase began, inside the frame,
    // is made with that phase's others: it sees what a phase of its own would show it.
    bool joinsPhase(const QRect& area) const {
        return phase_ > 0 && tree_.frame.contains(area) &&
               std::none_of(paintedThisPhase_.begin(), paintedThisPhase_.end(), [&](const QRect& painted) { return painted.intersects(area); });
    }
    // A group whose backdrops all read such pixels is made with that phase's others too.
    bool groupJoinsPhase(const RenderNode& group) const {
        return std::all_of(tree_.backdrops.begin() + group.backdropsBegin, tree_.backdrops.begin() + group.backdropsEnd,
                           [&](const RenderNode* backdrop) { return joinsPhase(backdrop->backdropArea); });
    }
    int newPhase() {
        paintedThisPhase_.clear();
        return ++phase_;
    }
    // Notes the frame pixels a layer outside groups paints before its sublayers: own, its bounds and
    // drawing; a shadow may fall anywhere.
    void notePaintedBeforeSublayers(const RenderNode& node, const QRect& own) {
        if (offscreenDepth_ > 0 || node.composited) return;
        const Layer& p = *node.look;
        if (p.shadowOpacity() > 0 && !p.shadowColor().isClear()) paintedThisPhase_.push_back(tree_.reach);
        else if (!p.backgroundColor().isClear() || p.backdropEffect() || !node.drawing.isNull() || !node.transitionContent.isNull())
            paintedThisPhase_.push_back(own & node.clip);
    }

    // The previous frame's node of a key (null when none), kept alive by memory until this capture ends.
    const std::shared_ptr<const RenderNode>& previousNode(std::uint64_t key) const {
        static const std::shared_ptr<const RenderNode> none;
        if (!memory_) return none;
        const auto it = memory_->previousNodes.constFind(key);
        return it == memory_->previousNodes.cend() ? none : it.value();
    }
    bool keepsSubtree(const Layer& model, const std::shared_ptr<const RenderNode>& previous, const Transform3D& parentSpace,
                      const QRect& clip, double copyOpacity, std::uint64_t salt, bool contentOnly);
    bool unchangedSince(const Layer& model, const RenderNode& previous, std::uint64_t salt);
    void takeKept(const std::shared_ptr<const RenderNode>& node);
    // Notes what a layer outside groups paints over its sublayers: a group whole, or a border.
    void notePaintedAfterSublayers(const RenderNode& node) {
        if (offscreenDepth_ > 0) return;
        const Layer& p = *node.look;
        if (node.composited && node.phaseBegin == phase_) paintedThisPhase_.push_back(node.subtreeRect);
        else if (!node.composited && p.borderWidth() > 0 && !p.borderColor().isClear()) paintedThisPhase_.push_back(node.ownRect);
    }
    void takeLook(RenderNode& node, const Layer& model, double time, bool contentOnly, const RenderNode* previous);
    std::optional<Transform3D> steadySpace(const RenderNode& node, const Layer& model, const Transform3D& parentSpace) const;
    std::optional<Transform3D> keptPictureSpace(const RenderNode& node, const Layer& model, const RenderNode* previous) const;
    // What a kept group picture holds, in its own pixels: the frame and half of it around each side, so it
    // still covers the frame moved or shrunk a good way from where it was painted.
    QRect keptPictureReach() const {
        const QRect& f = tree_.frame;
        return f.adjusted(-f.width() / 2, -f.height() / 2, f.width() / 2, f.height() / 2);
    }
    void takeDrawing(RenderNode& node, const Layer& model);
    QRect boundsRect(const RenderNode& node) const;
    QRect shadowRect(const RenderNode& node, const QRect& shape) const;

    RenderTree& tree_;
    RenderMemory* memory_;
    QHash<std::uint64_t, std::shared_ptr<const RenderNode>>& seen_;
    int order_ = 0;
    int phase_ = 0;
    int offscreenDepth_ = 0;
    int settlingDepth_ = 0;  // groups being captured that come to rest after frames of their kept picture
    std::vector<QRect> paintedThisPhase_;
    // Last frame's nodes whose layers' subtrees were found as they were (true) or changed (false) this capture.
    std::unordered_map<const RenderNode*, bool> checked_;
};

// A layer whose subtree is as it was in the last frame, in the same place, clip, painting order and phase, is
// painted from the last frame's node whole. Subtrees with backdrops, masks or replicated copies are made anew:
// what backdrops read and where copies lie are not followed that far.
bool Builder::keepsSubtree(const Layer& model, const std::shared_ptr<const RenderNode>& previous, const Transform3D& parentSpace,
                           const QRect& clip, double copyOpacity, std::uint64_t salt, bool contentOnly) {
    if (!previous || contentOnly || memory_->frame != tree_.frame || memory_->reach != tree_.reach) return false;
    const RenderNode& last = *previous;
    return !last.capturedAsContent && !last.holdsBackdrops() && last.order == order_ && last.work == tree_.workCount &&
           last.backdropsBegin == int(tree_.backdrops.size()) && last.phaseBegin == phase_ && last.phaseEnd == phase_ &&
           last.clip == clip && last.copyOpacity == copyOpacity && sameBits(last.parentSpace, parentSpace) &&
           unchangedSince(model, last, salt);
}

// Whether a layer and its subtree hold what they held when the last frame's node was taken: the same models,
// still, with the same sublayers showing. The layer's delegate was told it will display.
bool Builder::unchangedSince(const Layer& model, const RenderNode& previous, std::uint64_t salt) {
    if (const auto it = checked_.find(&previous); it != checked_.end()) return it->second;
    // A placed picture lies elsewhere than where it was painted: once still, it is painted where it lies.
    if (model.changeStamp() != previous.modelStamp || model.hasAnimations() || previous.animated || previous.placed ||
        previous.drawingStandsIn || previous.mask ||
        model.mask() || dynamic_cast<const ReplicatorLayer*>(&model))
        return false;
    const auto& children = previous.children;
    std::size_t next = 0;
    // Capture goes on below this layer: the sublayers found as they were need not be checked again.
    const auto changed = [&] {
        for (std::size_t i = 0; i < next; ++i) checked_[children[i].get()] = true;
        checked_[&previous] = false;
        return false;
    };
    for (const auto& sublayer : SublayersInOrder(model)) {
        if (sublayer->delegate()) sublayer->delegate()->layerWillDisplay(*sublayer);
        const std::uint64_t key = salt ? mixStamp(sublayer->identifier(), salt) : sublayer->identifier();
        if (next < children.size() && children[next]->key == key) {
            if (!unchangedSince(*sublayer, *children[next], salt)) return changed();
            ++next;
        } else if (sublayer->hasAnimations() || !(sublayer->isHidden() || !(std::clamp(sublayer->opacity(), 0.0, 1.0) > 0))) {
            // A layer shown now that showed nothing then, or one that may show now.
            return changed();
        }
    }
    return next == children.size() || changed();
}

// Takes a kept node and its subtree into this frame, noting what it paints as capture would.
void Builder::takeKept(const std::shared_ptr<const RenderNode>& node) {
    ++order_;
    ++tree_.workCount;
    ++tree_.keptSpaces;
    ++tree_.keptNodes;
    tree_.nodes.push_back(node.get());
    // Without a shadow or group, the layer's own pixels are those it paints before its sublayers.
    notePaintedBeforeSublayers(*node, node->ownRect);
    if (node->composited) ++offscreenDepth_;
    for (const auto& child : node->children) takeKept(child);
    if (node->composited) --offscreenDepth_;
    notePaintedAfterSublayers(*node);
    seen_.insert(node->key, node);
}

void Builder::takeLook(RenderNode& node, const Layer& model, double time, bool contentOnly, const RenderNode* previous) {
    node.modelStamp = model.changeStamp();
    node.animated = model.hasAnimations();
    bool sameModel = previous && previous->modelStamp == node.modelStamp && !contentOnly;
    // A look taken while animations ran is compared afresh: the end of an animation changes the
    // look without changing the model.
    if (sameModel && !node.animated && !previous->animated) {
        node.look = previous->look;
        node.lookStamp = previous->lookStamp;
        return;
    }
    auto look = model.presentationLayer(time);
    // A transition's last look stays its own: reused, it would show the transition after its end.
    if (sameModel && !look->transitionFrame() && !previous->look->transitionFrame() &&
        look->hasSameValues(*previous->look)) {
        node.look = previous->look;
        node.lookStamp = previous->lookStamp;
        return;
    }
    node.look = std::move(look);
    node.lookStamp = freshLookStamp();
}

// Where an animated layer's subtree is painted when its animations only place it: where it comes to
// rest, so its picture stays sharp however it is scaled on the way, and its backdrops read what lies
// beneath its resting place. None when the layer is not to be placed.
std::optional<Transform3D> Builder::steadySpace(const RenderNode& node, const Layer& model, const Transform3D& parentSpace) const {
    const Layer& p = *node.look;
    // A bare fill gains nothing from a picture: only a subtree or a drawing is worth keeping.
    const bool draws = !p.contents().isNull() || model.delegate() || typeid(model) != typeid(Layer);
    if (!node.animated || p.transitionFrame() || (model.sublayers().empty() && !draws) ||
        dynamic_cast<const ReplicatorLayer*>(&model) || !p.hasSameValuesBesides(model, placementKeys)) {
        return std::nullopt;
    }
    const Transform3D rest = model.localTransform().concatenating(parentSpace);
    const QTransform picture = rest.toQt();
    // Within the frame at rest, but for the pixel of antialiasing around.
    const QRect frame = tree_.frame.adjusted(-1, -1, 1, 1);
    if (!picture.isInvertible() || !frame.contains(alignedBounds(picture, p.bounds().standardized().toQt()))) return std::nullopt;
    const QTransform placement = picture.inverted() * node.space.toQt();
    if (!isUpright(placement) || placement.m11() > largestPlacedGrowth || placement.m22() > largestPlacedGrowth) return std::nullopt;
    return rest;
}

// Where a group that only moved, scaled or faded since the last frame, which followed closely, is painted:
// where the last frame painted it, its picture then placed anew, so it is not painted again each frame of a
// scroll or a zoom. Resampled, the picture rounds a level apart from a fresh paint here and there; a group
// at rest is painted where it lies, so a still frame is what a fresh paint gives. None when the group is to
// be painted where it lies.
std::optional<Transform3D> Builder::keptPictureSpace(const RenderNode& node, const Layer& model, const RenderNode* previous) const {
    if (!tree_.followsClosely || !previous || !previous->composited || previous->capturedAsContent || previous->holdsBackdrops() ||
        previous->mask || sameBits(previous->space, node.space))
        return std::nullopt;
    const Layer& p = *node.look;
    // Groups for their fade alone: a shadow cast from the picture's alpha, a mask, blur, filter or backdrop
    // reads or spreads pixels around where the picture is painted, which placing it elsewhere would not follow.
    const bool groupShadow = p.shadowOpacity() > 0 && !p.shadowColor().isClear() && !p.shadowPath();
    if (!(p.opacity() < 1) || groupShadow || p.mask() || p.gaussianBlurRadius() > 0 || !p.compositingFilter().isEmpty() ||
        p.backdropEffect() || p.transitionFrame() || dynamic_cast<const ReplicatorLayer*>(&model))
        return std::nullopt;
    if (previous->look != node.look && !previous->look->hasSameValuesBesides(p, placementKeys)) return std::nullopt;
    const QTransform picture = previous->pictureSpace.toQt(), shown = node.space.toQt();
    if (!picture.isInvertible()) return std::nullopt;
    const QTransform placement = picture.inverted() * shown;
    const auto near = [](double scale) { return std::isfinite(scale) && scale <= mostStandInScale && scale * mostKeptPictureShrink >= 1; };
    if (placement.type() > QTransform::TxScale || !near(placement.m11()) || !near(placement.m22())) return std::nullopt;
    // Placed, the picture covers the frame.
    if (!keptPictureReach().contains(alignedBounds(placement.inverted(), QRectF(tree_.frame)))) return std::nullopt;
    return previous->pictureSpace;
}

// A plain layer that shows only its picture stretched over its square-cornered bounds (a live camera or
// video frame): the picture is its drawing as it stands, placed by a transform, so a new picture every
// frame costs neither a copy nor a canvas as large as the layer.
bool drawsOnlyStretchedContents(const Layer& model, const Layer& p) {
    const Rect whole(0, 0, 1, 1);
    // Placed pictures are measured in their own pixels, so only those of one pixel per unit qualify.
    return !p.contents().isNull() && p.contents().devicePixelRatio() == 1 && typeid(model) == typeid(Layer) &&
           (!model.delegate() || !model.delegate()->drawsLayer()) &&
           p.contentsGravity() == ContentsGravity::Resize && p.contentsRect() == whole && p.contentsCenter() == whole &&
           p.cornerRadius() == 0 && !p.bounds().isEmpty();
}

// More than twice the frame's pixels.
bool largerThanFrame(const QTransform& device, const QRectF& bounds, const QRect& frame) {
    const QRect placed = alignedBounds(device, bounds);
    return qint64(placed.width()) * placed.height() > 2 * qint64(frame.width()) * frame.height();
}

// Whether the frame's clips around an upright picture leave less than a quarter of it showing (a wallpaper
// scaled inside a card): stretched where it shows rather than onto a canvas of its whole size, which a scale
// changing every frame would make anew each time.
bool mostlyClippedAway(const RenderNode& node, const QTransform& device, const QRectF& bounds) {
    if (node.placed || !isUpright(device)) return false;
    const QRect placed = alignedBounds(device, bounds);
    const QRect shown = placed & node.clip;
    return 4 * qint64(shown.width()) * shown.height() < qint64(placed.width()) * placed.height();
}

// Where a picture maps pixel for pixel onto whole frame pixels, the frame pixel its (0, 0) lands on: drawn
// there, it would be copied as it is.
std::optional<QPoint> pixelForPixel(const QTransform& toFrame) {
    // Far below a pixel's 1/256 steps of placement and sampling.
    constexpr double tolerance = 1e-6;
    const auto whole = [](double v) { return std::abs(v - std::round(v)) <= tolerance; };
    if (toFrame.type() > QTransform::TxScale || std::abs(toFrame.m11() - 1) > tolerance || std::abs(toFrame.m22() - 1) > tolerance ||
        !whole(toFrame.dx()) || !whole(toFrame.dy()))
        return std::nullopt;
    return QPoint(int(std::lround(toFrame.dx())), int(std::lround(toFrame.dy())));
}

// The pixels of `image` outside `kept` made transparent.
void clearAround(QImage& image, const QRect& kept) {
    const auto clearRow = [&](int y, int from, int to) {
        if (to > from) std::memset(image.scanLine(y) + from * 4, 0, std::size_t(to - from) * 4);
    };
    for (int y = 0; y < image.height(); ++y) {
        if (y < kept.top() || y > kept.bottom()) {
            clearRow(y, 0, image.width());
        } else {
            clearRow(y, 0, kept.left());
            clearRow(y, kept.right() + 1, image.width());
        }
    }
}

// Where in its bounds the delegate's drawing leaves opaque pixels wholly, as far as the layer's clip lets it.
QRectF opaquelyDrawn(const Layer& model, const Layer& p) {
    if (!model.delegate() || !model.delegate()->drawsLayer()) return {};
    QRectF rect = model.delegate()->opaqueDrawingRect(p).standardized().toQt();
    if (p.masksToBounds()) {
        // A rounded clip cuts into the corners; only a square one is known to leave the rect whole.
        if (p.cornerRadius() > 0) return {};
        rect &= p.bounds().standardized().toQt();
    }
    return rect;
}

// A new canvas of `size` with the layer's own drawing, placed by `place`. A picture that is all the layer
// draws replaces the pixels it covers wholly, whatever its alpha, and a drawing known to be opaque somewhere
// covers those, so only the pixels around are cleared first: a camera frame drawn anew each frame, or a
// photo, costs no full clear.
template <class Place>
QImage drawnCanvas(QSize size, const Layer& model, const Layer& p, const Place& place) {
    const bool onlyPicture = drawsOnlyStretchedContents(model, p);
    const QRectF covered = onlyPicture ? p.bounds().standardized().toQt() : opaquelyDrawn(model, p);
    QImage image = covered.isEmpty() ? transparentImage(size) : QImage(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHints(renderHints);
    place(painter);
    if (!covered.isEmpty()) {
        const QRect wholly = wholePixelsIn(painter.transform().mapRect(covered));
        // A pixel further in, where the rasterizer's coverage might fall short of whole at the edge.
        clearAround(image, wholly.adjusted(1, 1, -1, -1) & image.rect());
        if (onlyPicture) painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    drawOwn(painter, model, p);
    return image;
}

// The canvas of `size` that the layer's delegate keeps already, where its drawing is all the layer draws;
// a null image when it keeps none.
QImage keptDelegateDrawing(const Layer& model, const Layer& p, const QTransform& device, const QRect& rect) {
    if (!model.delegate() || !model.delegate()->drawsLayer() || !p.contents().isNull() || p.masksToBounds() || typeid(model) != typeid(Layer))
        return {};
    QImage kept = model.delegate()->keptDrawing(p, device, rect);
    const bool drawable = kept.format() == QImage::Format_ARGB32_Premultiplied || imaging::levelsColour(kept);
    return kept.size() == rect.size() && drawable ? kept : QImage();
}

void Builder::takeDrawing(RenderNode& node, const Layer& model) {
    const Layer& p = *node.look;
    const QTransform& device = node.deviceTransform;
    // Only where a canvas would be far larger than the frame: others keep their canvas, which tells what is
    // opaque on whole pixels.
    if (drawsOnlyStretchedContents(model, p)) {
        const QImage& contents = p.contents();
        const Rect bounds = p.bounds().standardized();
        const QTransform toFrame = QTransform::fromScale(bounds.width() / contents.width(), bounds.height() / contents.height()) *
                                   QTransform::fromTranslate(bounds.x(), bounds.y()) * device;
        // A picture laid on pixel for pixel needs no canvas of its own: a wallpaper mirrored under moving cards is
        // neither drawn again nor held twice.
        const std::optional<QPoint> at = contents.format() == QImage::Format_ARGB32_Premultiplied ? pixelForPixel(toFrame) : std::nullopt;
        if (at || largerThanFrame(device, bounds.toQt(), tree_.frame) || mostlyClippedAway(node, device, bounds.toQt())) {
            node.drawing = contents;
            node.drawingTransform = at ? QTransform::fromTranslate(at->x(), at->y()) : toFrame;
            if (memory_) memory_->drawings.remove(node.key);
            return;
        }
    }
    const bool upright = isUpright(device);
    RenderMemory::KeptDrawing* kept = memory_ ? &memory_->drawings[node.key] : nullptr;
    std::optional<QRectF> extent;
    // A look is taken once and never changed: the one that made the kept drawing has its own values.
    const bool sameContents = kept && kept->look && kept->contentsStamp == model.contentsStamp() &&
                              (kept->look.get() == &p || kept->look->hasSameValues(p, InvalidatesContents));
    if (sameContents) {
        extent = kept->extent;
        if (kept->image.isNull() && extent->isEmpty()) return;
        if (upright) {
            // Moved by whole pixels from a placement drawn lately: the same pixels, placed anew.
            const auto reuse = [&](const RenderMemory::PlacedDrawing& placed) {
                if (placed.image.isNull() || !sameRasterPlacement(placed.deviceTransform, device)) return false;
                QPoint moved(int(std::lround(device.dx() - placed.deviceTransform.dx())),
                             int(std::lround(device.dy() - placed.deviceTransform.dy())));
                // Where the drawing lands had it moved by exactly those pixels.
                const QTransform exactly(device.m11(), device.m12(), device.m21(), device.m22(),
                                         placed.deviceTransform.dx() + moved.x(), placed.deviceTransform.dy() + moved.y());
                const QRect wanted = placed.rect.translated(moved);
                if (wanted != uprightDrawingRect(*extent, exactly, tree_.frame)) return false;
                node.drawing = placed.image;
                node.drawingTransform = QTransform::fromTranslate(wanted.x(), wanted.y());
                return true;
            };
            const QTransform shownBefore = std::exchange(kept->shownUnder, device);
            if (reuse({kept->deviceTransform, kept->rect, kept->image})) return;
            if (std::any_of(kept->earlier.begin(), kept->earlier.end(), reuse)) return;
            // Scaling on from the last frame: the kept pixels, scaled, until it holds still.
            if (tree_.followsClosely && !node.settling && !kept->image.isNull() && shownBefore != device &&
                standsInScaled(kept->deviceTransform, device) &&
                kept->rect == alignedBounds(kept->deviceTransform, *extent)) {
                node.drawing = kept->image;
                node.drawingTransform = QTransform::fromTranslate(kept->rect.x(), kept->rect.y()) * kept->deviceTransform.inverted() * device;
                node.drawingStandsIn = true;
                return;
            }
        } else if (kept->deviceTransform == device) {
            node.drawing = kept->image;
            node.drawingTransform = kept->drawingTransform;
            return;
        }
    }
    // Another picture than the kept drawing's: one drawn for it lately serves as it was.
    const std::uint64_t picture = !kept ? 0 : sameContents ? kept->picture : model.delegate() ? model.delegate()->drawnPicture(p) : 0;
    if (kept && !sameContents && upright) {
        if (const OtherPicture* other = drawnBefore(*kept, picture, p, device, tree_.frame)) {
            const OtherPicture shown = *other;
            keepAsOtherPicture(*kept, picture);
            node.drawing = shown.drawing.image;
            node.drawingTransform = QTransform::fromTranslate(shown.drawing.rect.x(), shown.drawing.rect.y());
            *kept = {model.contentsStamp(), node.look, device, shown.drawing.rect, shown.drawing.image, node.drawingTransform, shown.extent,
                     device, {}, picture, std::move(kept->otherPictures)};
            return;
        }
    }
    if (!extent) extent = drawingExtent(model, p);
    QImage image;
    QTransform toFrame;
    QRect rect;
    const QRectF area = *extent;
    if (!area.isEmpty() && upright) {
        rect = uprightDrawingRect(area, device, tree_.frame);
        if (!rect.isEmpty()) {
            image = keptDelegateDrawing(model, p, device, rect);
            if (image.isNull()) {
                image = drawnCanvas(rect.size(), model, p, [&](QPainter& painter) {
                    painter.setTransform(device * QTransform::fromTranslate(-rect.x(), -rect.y()));
                });
            }
            toFrame = QTransform::fromTranslate(rect.x(), rect.y());
        }
    } else if (!area.isEmpty()) {
        // Turned or in perspective: kept in bounds space at the device's scale, mapped when painted.
        double scale = std::max(deviceScaleOf(device), 1e-3);
        double pixels = area.width() * area.height() * scale * scale;
        if (pixels > double(largestDrawingPixels)) scale *= std::sqrt(double(largestDrawingPixels) / pixels);
        QSize size(int(std::ceil(area.width() * scale)) + 2, int(std::ceil(area.height() * scale)) + 2);
        image = drawnCanvas(size, model, p, [&](QPainter& painter) {
            painter.scale(scale, scale);
            painter.translate(-area.x() + 1 / scale, -area.y() + 1 / scale);
        });
        toFrame = QTransform::fromScale(1 / scale, 1 / scale) *
                  QTransform::fromTranslate(area.x() - 1 / scale, area.y() - 1 / scale) * device;
    }
    node.drawing = image;
    node.drawingTransform = toFrame;
    if (!kept) return;
    // The same contents drawn at another placement: the one drawn before stays at hand.
    std::vector<RenderMemory::PlacedDrawing> earlier;
    if (sameContents && upright && !kept->image.isNull() && qint64(image.width()) * image.height() <= largestPlacedPixels) {
        earlier = std::move(kept->earlier);
        if (earlier.size() >= mostEarlierPlacements) earlier.pop_back();
        earlier.insert(earlier.begin(), {kept->deviceTransform, kept->rect, kept->image});
    }
    if (!sameContents) keepAsOtherPicture(*kept, picture);
    *kept = {model.contentsStamp(), node.look, device, rect, image, toFrame, area, device, std::move(earlier), picture, std::move(kept->otherPictures)};
}

QRect Builder::boundsRect(const RenderNode& node) const {
    return alignedBounds(node.deviceTransform, node.look->bounds().standardized().toQt());
}

QRect Builder::shadowRect(const RenderNode& node, const QRect& shape) const {
    const Layer& p = *node.look;
    ShadowGeometry g = shadowGeometry(p, node.deviceTransform);
    return shape.adjusted(-g.pad, -g.pad, g.pad, g.pad)
        .translated(int(std::floor(g.offset.x())), int(std::floor(g.offset.y())))
        .adjusted(-1, -1, 1, 1);
}

std::shared_ptr<const RenderNode> Builder::capture(const Layer& model, double time, const Transform3D& parentSpace,
                                                   const QRect& clip, double copyOpacity, std::uint64_t salt, bool contentOnly) {
    if (model.delegate()) model.delegate()->layerWillDisplay(model);
    const std::uint64_t key = salt ? mixStamp(model.identifier(), salt) : model.identifier();
    const std::shared_ptr<const RenderNode>& last = previousNode(key);
    if (keepsSubtree(model, last, parentSpace, clip, copyOpacity, salt, contentOnly)) {
        takeKept(last);
        return last;
    }
    const RenderNode* previous = last.get();
    auto node = std::make_shared<RenderNode>();
    node->key = key;
    takeLook(*node, model, time, contentOnly, previous);
    const Layer& p = *node->look;
    node->parentSpace = parentSpace;
    node->capturedAsContent = contentOnly;
    // The same look in the same parent space lies where it lay.
    const bool keptSpaces = previous && previous->look == node->look && !contentOnly && !previous->capturedAsContent &&
                            sameBits(previous->parentSpace, parentSpace);
    if (!contentOnly) {
        double opacity = std::clamp(p.opacity(), 0.0, 1.0);
        if (p.isHidden() || !(opacity > 0)) return nullptr;
        node->space = keptSpaces ? previous->space : p.localTransform().concatenating(parentSpace);
        // Turned past a right angle: the layer shows its back, which is not drawn.
        if (node->space.m33 < 0) return nullptr;
        if (keptSpaces) ++tree_.keptSpaces;
    } else {
        node->space = parentSpace;
    }
    node->pictureSpace = node->space;
    bool keptPicture = false;
    if (!contentOnly) {
        if (const auto steady = steadySpace(*node, model, parentSpace)) {
            node->placed = true;
            node->pictureSpace = *steady;
        } else if (const auto kept = keptPictureSpace(*node, model, previous)) {
            node->placed = keptPicture = true;
            node->pictureSpace = *kept;
        }
    }
    node->deviceTransform = node->pictureSpace.toQt();
    if (node->placed) node->placement = node->deviceTransform.inverted() * node->space.toQt();
    const bool settles = previous && previous->placed && !node->placed && !sameBits(previous->pictureSpace, node->pictureSpace);
    settlingDepth_ += int(settles);
    node->settling = settlingDepth_ > 0;
    node->copyOpacity = copyOpacity;
    node->clip = clip;
    node->order = order_++;
    node->work = tree_.workCount++;
    tree_.nodes.push_back(node.get());

    const bool shadowed = !contentOnly && p.shadowOpacity() > 0 && !p.shadowColor().isClear();
    node->composited = !contentOnly && (node->placed || p.opacity() < 1 || p.mask() || !p.compositingFilter().isEmpty() ||
                                        p.shouldRasterize() || (shadowed && !p.shadowPath()) || p.gaussianBlurRadius() > 0);
    const bool transition = !contentOnly && p.transitionFrame().has_value();
    node->spreads = transition || node->placed || (node->composited && (p.mask() || p.gaussianBlurRadius() > 0 || (shadowed && !p.shadowPath())));

    // Clips of the layers around a placed picture apply where it is placed.
    const QRect pictureReach = keptPicture ? keptPictureReach() : tree_.reach;
    const QRect innerClip = node->placed ? pictureReach : clip;
    node->backdropsBegin = int(tree_.backdrops.size());
    if (p.backdropEffect()) {
        // Only pixels inside the inherited clip are read: others may be painted at the same time.
        // Beyond the frame's edges the backdrop sees the edges repeated, as a blur does.
        node->backdropArea = boundsRect(*node) & innerClip;
        if (offscreenDepth_ == 0 && !transition && !node->composited) node->barrier = joinsPhase(node->backdropArea) ? phase_ : newPhase();
        tree_.backdrops.push_back(node.get());
    }
    node->phaseBegin = phase_;

    QRect own = boundsRect(*node);
    if (transition) {
        // The incoming look keeps its drawings between the transition's frames.
        RenderMemory* kept = nullptr;
        if (memory_) {
            auto& slot = memory_->transitions[node->key];
            if (!slot) slot = std::make_shared<RenderMemory>();
            kept = slot.get();
        }
        RenderTree fresh = captureLayerContent(model, time, deviceScaleOf(node->deviceTransform), kept);
        node->transitionLook = fresh.root ? fresh.root->look : nullptr;
        node->transitionStamp = stillContentStamp(fresh);
        const bool same = node->transitionStamp != 0 && previous && previous->transitionStamp == node->transitionStamp &&
                          node->transitionLook && previous->transitionLook &&
                          node->transitionLook->hasSameValues(*previous->transitionLook);
        node->transitionContent = same ? previous->transitionContent : paintLayerContent(fresh);
        notePaintedBeforeSublayers(*node, own);
    } else {
        takeDrawing(*node, model);
        if (!node->drawing.isNull()) own |= alignedBounds(node->drawingTransform, QRectF(node->drawing.rect()));
        notePaintedBeforeSublayers(*node, own);

        QRect childClip = p.masksToBounds() ? innerClip & own : innerClip;
        const Transform3D& inner = node->sublayersSpace =
            keptSpaces && sameBits(previous->pictureSpace, node->pictureSpace) ? previous->sublayersSpace
                                                                             : sublayerSpace(p).concatenating(node->pictureSpace);
        auto* replicator = dynamic_cast<const ReplicatorLayer*>(&model);
        int copies = replicator ? replicator->instanceCount() : 1;
        Transform3D step = replicator ? replicator->instanceTransform() : Transform3D{}, accumulated;
        if (node->composited) ++offscreenDepth_;
        const SublayersInOrder ordered(model);
        node->children.reserve(ordered.size() * std::size_t(copies));
        for (int i = 0; i < copies; ++i) {
            Transform3D copySpace = replicator ? aboutAnchor(p, accumulated).concatenating(inner) : inner;
            double fade = replicator ? std::clamp(1 + i * replicator->instanceAlphaOffset(), 0.0, 1.0) : 1;
            double copyTime = replicator ? time - i * replicator->instanceDelay() : time;
            std::uint64_t copySalt = i == 0 ? salt : mixStamp(salt, std::uint64_t(i));
            for (const auto& sublayer : ordered)
                if (auto child = capture(*sublayer, copyTime, copySpace, childClip, fade, copySalt, false))
                    node->children.push_back(std::move(child));
            if (replicator) accumulated = accumulated.concatenating(step);
        }
        if (p.mask()) {
            ++offscreenDepth_;
            node->mask = capture(*p.mask(), time, node->pictureSpace, tree_.reach, 1, mixStamp(salt, 0x6d61736bULL), false);
            --offscreenDepth_;
        }
        if (node->composited) --offscreenDepth_;
    }
    settlingDepth_ -= int(settles);
    node->backdropsEnd = int(tree_.backdrops.size());
    if (node->composited && node->holdsBackdrops()) {
        // Backdrops inside a group read the frame beneath it: the group waits until all of that is
        // painted, and anything that changes within it may change what they show all over.
        node->spreads = true;
        if (offscreenDepth_ == 0) node->phaseBegin = node->barrier = groupJoinsPhase(*node) ? phase_ : newPhase();
    }
    node->phaseEnd = phase_;

    QRect covered = own;
    for (const auto& child : node->children) covered |= child->subtreeRect;
    if (node->composited) {
        double spread = std::ceil(3 * std::max(0.0, p.gaussianBlurRadius()) * deviceScaleOf(node->deviceTransform));
        int s = int(spread);
        // A group's shadow falls on the frame from as far beyond its edges as the shadow reaches:
        // cut at the frame, a group sliding off would lose the shadow along the edge.
        // A kept picture is placed away from where it was painted: it holds all that may show there.
        QRect seen = keptPicture ? pictureReach : tree_.frame;
        if (shadowed && !p.shadowPath()) {
            const ShadowGeometry g = shadowGeometry(p, node->deviceTransform);
            const int m = g.pad + int(std::ceil(std::max(std::abs(g.offset.x()), std::abs(g.offset.y())))) + 1;
            seen = tree_.frame.adjusted(-m, -m, m, m) & tree_.reach;
        }
        node->groupRect = covered.adjusted(-s, -s, s, s) & seen;
        covered = node->groupRect;
        if (shadowed && !p.shadowPath()) own |= shadowRect(*node, node->groupRect);
    }
    if (shadowed && p.shadowPath())
        own |= shadowRect(*node, alignedBounds(node->deviceTransform, p.shadowPath()->boundingRect()));
    if (node->placed) {
        const auto place = [&](const QRect& rect) { return rect.isEmpty() ? rect : alignedBounds(node->placement, QRectF(rect)); };
        own = place(own);
        covered = place(covered);
    }
    node->ownRect = own & clip;
    node->subtreeRect = (covered | own) & clip;
    // A group is painted whole in its phase; a border over the sublayers in the phase they end in.
    notePaintedAfterSublayers(*node);

    const auto stampOf = [&](std::uint64_t lookStamp, const QRect& within) {
        std::uint64_t signature = mixStamp(lookStamp, transformStamp(node->deviceTransform));
        signature = mixStamp(signature, std::bit_cast<std::uint64_t>(copyOpacity));
        signature = mixStamp(signature, std::uint64_t(within.x()) << 32 ^ std::uint32_t(within.y()));
        signature = mixStamp(signature, std::uint64_t(within.width()) << 32 ^ std::uint32_t(within.height()));
        signature = mixStamp(signature, std::uint64_t(node->drawing.cacheKey()));
        signature = mixStamp(signature, std::uint64_t(node->transitionContent.cacheKey()));
        if (p.backdropEffect()) signature = mixStamp(signature, p.backdropEffect()->revision());
        return signature;
    };
    const auto withSubtree = [&](std::uint64_t signature) {
        for (const auto& child : node->children) signature = mixStamp(signature, child->subtreeStamp);
        if (node->mask) signature = mixStamp(signature, ~node->mask->subtreeStamp);
        return signature;
    };
    node->signature = stampOf(node->lookStamp, clip);
    if (node->placed) node->signature = mixStamp(node->signature, transformStamp(node->placement));
    node->subtreeStamp = withSubtree(node->signature);
    if (node->composited) {
        const bool sameContent = previous && previous->composited &&
                                 (previous->lookStamp == node->lookStamp || previous->look->hasSameValuesBesides(p, placementKeys));
        node->contentLookStamp = sameContent ? previous->contentLookStamp : freshLookStamp();
        // A placed picture is painted apart from the clips around it, which apply where it is placed.
        node->groupOwnStamp = stampOf(node->contentLookStamp, node->placed ? pictureReach : clip);
        node->groupStamp = withSubtree(node->groupOwnStamp);
    }
    seen_.insert(node->key, node);
    return node;
}

RenderTree capture(const Layer& root, double time, const Transform3D& rootSpace, const QRect& frame, double scale,
                   RenderMemory* memory, bool contentOnly) {
    WaitingTransitionSnapshots::paintWaiting(root);
    RenderTree tree;
    tree.frame = frame;
    tree.reach = frame.adjusted(-frame.width() / 4, -frame.height() / 4, frame.width() / 4, frame.height() / 4);
    tree.scale = scale;
    tree.contentOnly = contentOnly;
    QHash<std::uint64_t, std::shared_ptr<const RenderNode>> seen;
    if (memory) {
        // Frames mostly hold the last frame's layers.
        seen.reserve(memory->previousNodes.size());
        tree.nodes.reserve(std::size_t(memory->previousNodes.size()));
    }
    if (memory) {
        const double gap = time - memory->time;
        tree.followsClosely = gap > 0 && gap <= mostFollowingGap;
    }
    Builder builder(tree, memory, seen);
    tree.root = builder.capture(root, time, rootSpace, tree.reach, 1, 0, contentOnly);
    tree.phaseCount = 1 + builder.barriers();
    if (memory) {
        memory->frame = tree.frame;
        memory->reach = tree.reach;
        memory->time = time;
        memory->previousNodes = std::move(seen);
        for (auto it = memory->drawings.begin(); it != memory->drawings.end();)
            it = memory->previousNodes.contains(it.key()) ? std::next(it) : memory->drawings.erase(it);
        for (auto it = memory->transitions.begin(); it != memory->transitions.end();) {
            const auto node = memory->previousNodes.value(it.key());
            it = node && node->look->transitionFrame() ? std::next(it) : memory->transitions.erase(it);
        }
    }
    return tree;
}

}  // namespace

bool paintsBeneathSublayers(const RenderNode& node) {
    const Layer& p = *node.look;
    return !p.backgroundColor().isClear() || !node.drawing.isNull() || !node.transitionContent.isNull() || p.backdropEffect() ||
           (p.shadowOpacity() > 0 && !p.shadowColor().isClear());
}

bool sameChildren(const RenderNode& a, const RenderNode& b) {
    return std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                      [](const auto& x, const auto& y) { return x->key == y->key; });
}

std::uint64_t mixStamp(std::uint64_t seed, std::uint64_t value) {
    // splitmix64 of the pair: order matters, and near values spread.
    std::uint64_t z = seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rectStamp(std::uint64_t seed, const QRect& r) {
    seed = mixStamp(seed, std::uint64_t(std::uint32_t(r.x())) << 32 | std::uint32_t(r.y()));
    return mixStamp(seed, std::uint64_t(std::uint32_t(r.width())) << 32 | std::uint32_t(r.height()));
}

std::uint64_t transformStamp(const QTransform& t) {
    std::uint64_t h = 0;
    for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        h = mixStamp(h, std::bit_cast<std::uint64_t>(v));
    return h;
}

RenderTree captureRenderTree(const Layer& root, double time, const Transform3D& rootSpace, const QRect& frame,
                             RenderMemory* memory) {
    double scale = deviceScaleOf(rootSpace.toQt());
    return capture(root, time, rootSpace, frame, scale, memory, false);
}

RenderTree captureLayerContent(const Layer& layer, double time, double scale, RenderMemory* memory) {
    auto presentation = layer.presentationLayer(time);
    Rect b = presentation->bounds();
    QRect frame(0, 0, int(std::ceil(std::max(0.0, b.width()) * scale)), int(std::ceil(std::max(0.0, b.height()) * scale)));
    Transform3D space = Transform3D::translation(-b.x(), -b.y()).concatenating(Transform3D::scale(scale, scale));
    return capture(layer, time, space, frame, scale, memory, true);
}

}  // namespace ui
