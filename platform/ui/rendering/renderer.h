#pragma once

#include "platform/imaging/image_ops.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/rendering/render_paint.h"
#include "platform/ui/rendering/render_tree.h"
#include "platform/ui/rendering/still_backdrop.h"

#include <QHash>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

class Layer;

// A shadow cast by a group's picture: it serves any picture of the same alpha, with the same colour
// and blur (stamp).
struct CastShadow {
    QImage picture;
    QImage shadow;
    std::uint64_t stamp = 0;
};

// An offscreen result one node makes in a frame and the next frame may reuse: a group's buffer,
// a shadow, a filtered backdrop. stamp says what it was made from.
struct KeptResult {
    std::uint64_t stamp = 0;
    QRect rect;
    QImage image{};
    QImage shadow{};
    QPointF shadowAt{};
    std::uint64_t shadowStamp = 0;  // the shadow's colour and blur, where it is made from a group's alpha
    // A path shadow's shape and look whatever its scale, the device transform it was made under, and the
    // one of the last frame that showed it (scaled, while it moved).
    std::uint64_t shapeStamp = 0;
    QTransform madeUnder{}, shownUnder{};
    // A group's latest shadows, newest first: a drag stepping between a few sub-pixel placements
    // finds the shadow of each made already.
    std::vector<CastShadow> recentShadows{};
    // A masked group's mask as painted, and the mask's look it was painted from; which of its rows are opaque
    // all along, where the group's pixels are as they were painted.
    QImage mask{};
    std::uint64_t maskStamp = 0;
    std::vector<bool> opaqueMaskRows{};
    // The group as painted in strips: a later frame finds there what only scrolled within.
    std::shared_ptr<const RenderNode> painted{};
    // A group painted strip by strip, with nothing in it stood in for: what its own look and the layers within
    // were, so a picture made again repaints only the strips where something within changed.
    struct Within {
        std::uint64_t key = 0, signature = 0, subtreeStamp = 0;
        QRect subtreeRect;
        std::size_t sublayers = 0;
        std::size_t end = 0;  // the index after its subtree's entries
    };
    std::uint64_t ownStamp = 0;
    std::vector<Within> within{};  // the group's sublayers and theirs, in painting order; not those inside other groups
    bool inStrips = false;
};

// A node's work in one frame, shared by every band that paints it: made once, by the first band
// that needs it.
struct NodeWork {
    std::once_flag groupOnce, shadowOnce, backdropOnce;
    KeptResult group, shadow, backdrop;
    bool madeGroup = false, madeShadow = false, madeBackdrop = false;
    std::optional<KeptResult> keptGroup, keptShadow, keptBackdrop;  // from the previous frame
    // Backdrops, and groups holding them: nothing beneath changed since the kept result.
    bool beneathUnchanged = false;
    std::once_flag transitionOnce;
    QImage transitionMix;  // a fade's two looks mixed, once for every band
    // A backdrop's still picture's answer, looked for once for the area it reads (null: none serves it).
    std::once_flag stillOnce;
    QRect stillArea;
    const QImage* stillAnswer = nullptr;
    // Opaque pixels painted later hide all of the layer (hidden) or only its own pixels (ownHidden):
    // that much is not painted at all.
    bool hidden = false, ownHidden = false;
    bool shadowStandsIn = false;  // the kept shadow shown scaled: the next frame makes it afresh
    int rowsPainted = 0;          // rows of the group's picture painted this frame
    // The picture the frame's first layers are kept in, where this group is laid over it first: the frame leaves
    // its pixels in overBeneath (frame pixels) uncopied, and the group's blend reads them from the picture.
    const QImage* beneath = nullptr;
    QRect overBeneath;
};

// Which large drawings are opaque all over inside their outermost pixels, by picture: each picture is
// looked at once and remembered while frames show it.
class OpaqueDrawings {
public:
    // The drawing's own pixels that are all opaque (its picture less a pixel on each side), or none.
    // Antialiasing leaves a drawing's outermost pixels partly covered.
    QRect interior(const QImage& drawing);
    // All of a picture painted as it is, with no antialiased edge (a backdrop's answer), when it is opaque; or none.
    QRect whole(const QImage& picture);
    // Forgets the pictures no frame asked about since the last call.
    void endFrame();

private:
    QRect opaquePart(const QImage& picture, int edge);
    QHash<std::pair<qint64, int>, QRect> known_, asked_;
};

// Marks in work (one entry per node) what opaque pixels painted later hide entirely, from the frame's
// last layer back to its first: upright rectangles of colour, and large drawings opaque inside (with
// drawings given). A backdrop seen, or a group holding one, reads what lies beneath it: nothing
// before it counts as hidden, but for an upright backdrop whose kept answer serves this frame, which
// hides what its opaque answer covers. Layers inside offscreen groups and under rounded clips are
// neither hidden nor hide anything, and those work marks hidden already hide nothing. Returns the
// rectangles that hide the frame's background.
std::vector<QRect> markHiddenLayers(const RenderTree& tree, NodeWork* work, OpaqueDrawings* drawings = nullptr);

// Where the first group painted over a picture of the nodes before `end` in painting order (the frame's size, frame
// pixel (0, 0) at its (0, 0)) can blend over the picture's pixels straight into the frame: a plain group with nothing
// painted before it. Marks it in work and returns the frame pixels it lays so, which the frame need not copy first;
// none where no group serves.
QRect layFirstGroupOverBeneath(const RenderTree& tree, NodeWork* work, int end, const QImage& picture);

// Runs body(0) ... body(count - 1), some at the same time on other threads; returns when all are done.
using ParallelRun = std::function<void(int count, const std::function<void(int index)>& body)>;

// Paints a captured tree. Thread-safe for bands of one frame: each band paints with its own painter.
class RenderPass {
public:
    // run, where given, paints large groups in strips at once (prepare, below). still keeps the answers of
    // still pictures beneath backdrops between frames (none: they last this pass).
    RenderPass(const RenderTree& tree, NodeWork* work, ParallelRun run = {}, StillBackdrops* still = nullptr)
        : tree_(tree), work_(work), run_(std::move(run)), still_(still ? still : &ownStill_) {}

    // Makes the groups that open phase `phase` and show in `damage` ahead of the phase's bands: a
    // group whose backdrops lie beneath all its other content is painted in strips of rows at
    // once, and so are the large groups without backdrops painted in that phase. Call from the
    // thread that runs the bands, before them.
    void prepare(int phase, const QRegion& damage, const QImage& canvas) const;
    // Whether making what opens phase `phase` and shows in `damage` reads the canvas: false when all of it
    // is hidden or served by what the last frame kept, so nothing in it waits for the phases before.
    bool readsCanvas(int phase, const QRegion& damage, const QImage& canvas) const;
    // Paints phase `phase` (-1: every phase) of the tree on painter, whose device pixel (0, 0) is
    // frame pixel `origin`; clipBounds bounds the painter's clip in frame pixels; canvas holds the
    // frame's pixels (backdrops read it).
    void paint(QPainter& painter, QPoint origin, const QRect& clipBounds, const QImage& canvas, int phase) const;

private:
    struct Target;
    // A picture whose pixels in rect (device pixels) lie under what is drawn there.
    struct Beneath {
        const QImage& picture;
        QRect rect;
    };
    void paintNode(const Target& target, const RenderNode& node) const;
    void paintContent(const Target& target, const RenderNode& node) const;
    void paintGroup(const Target& target, const RenderNode& node) const;
    // A group the frame marked to lay over the picture beneath, within beneath's rect of this band.
    void paintGroupOverBeneath(const Target& target, const RenderNode& node, const Beneath& beneath) const;
    // Lays the pixels beneath as they are, where nothing is laid over them.
    static void layUnder(QPainter& painter, const Beneath& beneath);
    static std::optional<QRect> wholePixelBounds(const Target& target, const RenderNode& node);
    static std::optional<QRect> plainClip(QPainter& painter);
    // The same for painting to a target: none within a clip to a rounded or turned shape.
    static std::optional<QRect> plainClip(const Target& target);
    // The premultiplied pixels the painter lays source over straight into, or none.
    static QImage* plainTarget(QPainter& painter);
    // The layer's background over its shape; a rounded one through its cover where the pixels are plain.
    static void fillBackground(const Target& target, const RenderNode& node, const QTransform& device);
    static QRgb rasterFill(const QPainter& painter, const QColor& colour);
    // Whether a sublayer paints nothing past its superlayer's rounded shape, whose cover is given where it has
    // one: it lies within the shape whole, or it is that shape and paints only within it.
    static bool staysWithinShape(const Target& target, const RenderNode& child, const RenderNode& shape, const std::optional<ShapeCover>& cover);
    // Draws a picture at `at` as the painter would; a premultiplied one scaled and moved onto premultiplied
    // pixels within a plain clip is stretched straight into them: the raster engine would hand its spans
    // to threads of its own. beneath, where given, is laid under it first.
    static void drawPicture(QPainter& painter, QPointF at, const QImage& picture, const Beneath* beneath = nullptr);
    // Lays a drawing of one colour's levels on whole pixels straight into the painter's premultiplied
    // pixels, within a plain clip; false, having painted nothing, where it cannot.
    static bool paintLevelsInPlace(const Target& target, const RenderNode& node);
    bool paintMultipliedColor(const Target& target, const RenderNode& node) const;
    void paintPathShadow(const Target& target, const RenderNode& node) const;
    // Makes the node's path shadow once for the frame; split, where given, hands its rows out to the workers.
    void makePathShadow(const RenderNode& node, const imaging::RowSplitter& split) const;
    // Makes ahead, on the workers, the path shadows painted with `top` in phase `phase` (-1: every phase) within
    // area: top's subtree but the groups inside it, and top's own shadow unless top is a group.
    void makePathShadowsAhead(const RenderNode& top, int phase, const QRegion& area) const;
    // True where it laid the layer's background colour too.
    bool paintBackdrop(const Target& target, const RenderNode& node) const;
    void paintTransition(const Target& target, const RenderNode& node) const;
    const KeptResult& makeBackdrop(const Target& target, const RenderNode& node) const;
    // The answer of the still picture beneath a backdrop reading area, where one serves it; onWorkers: its
    // picture and filter may be handed to the workers.
    const QImage* stillAnswer(const RenderNode& node, const QRect& area, bool onWorkers) const;
    // Paints the layers beneath alone over picture, the frame's size.
    void paintAlone(QImage& picture, const StillBackdrops::Beneath& beneath, bool onWorkers) const;
    // frame: the frame's pixels beneath the group, frame pixel frameOrigin at its (0, 0); inParallel:
    // strips may be painted at once.
    const KeptResult& makeGroup(const RenderNode& node, const QImage& frame, QPoint frameOrigin, bool inParallel) const;
    // Whether every backdrop the group holds sees only the frame beneath it: nothing in the group paints before
    // it. withinGroups: for one inside a group within, only what that group paints before it counts.
    bool backdropsBeneathAll(const RenderNode& group, bool withinGroups) const;
    // Whether the node or any below it showed a shadow stood in for in this frame.
    bool holdsStandIns(const RenderNode& node) const;
    // Makes ahead, on the workers, the covers of the rounded shapes that fill or clip within damage: made by the
    // first band to need them, they would keep the others waiting.
    void makeCoversAhead(const QRegion& damage) const;
    // Makes the large outermost groups without backdrops that paint in phase `phase`, in strips on the workers.
    void makeLargeGroupsAhead(int phase, const QRegion& damage, const QImage& canvas) const;
    // Makes the large groups painted into `group`, the outermost within it, in strips on the workers; those that hold
    // backdrops only when backdropsMade, every backdrop within having been made.
    void makeLargeGroupsWithin(const RenderNode& group, const QImage& frame, QPoint frameOrigin, bool backdropsMade) const;
    // Keeps of the group's pixels on painter, whose device holds the frame pixels rows, only what its
    // mask covers; mask holds those rows of the mask, painted first when paintMask.
    void applyMask(QPainter& painter, const QRect& rows, QImage& mask, bool paintMask, const QImage& frame, QPoint frameOrigin,
                   const RenderNode& node) const;
    // Rows handed out to run_ in strips.
    imaging::RowSplitter rowSplitter() const;

    const RenderTree& tree_;
    NodeWork* work_;
    ParallelRun run_;
    mutable StillBackdrops ownStill_;
    StillBackdrops* still_;
};

// Paints the presentation of a layer tree with QPainter at a pixel scale, all at once, keeping
// nothing. Nothing here needs a window.
class Renderer {
public:
    // scale: pixels per point; time: the clock time whose presentation values are painted.
    Renderer(double scale, double time);
    // With the shared clock's present time.
    explicit Renderer(double scale);

    // An image of size × scale pixels (device pixel ratio = scale) of the root's superlayer space.
    QImage render(const Layer& root, Size size, const Color& background = Color::clear()) const;

    // The layer's look in its own bounds (its position, transform and opacity left out);
    // scale 0 = the current device's scale.
    static QImage snapshot(const Layer& layer, double scale = 0);
    // The same look drawn from the layers' model values: where running animations are taking them.
    static QImage modelSnapshot(const Layer& layer, double scale = 0);

private:
    double scale_;
    double time_;
};

}  // namespace ui
