#pragma once

#include "platform/ui/values/geometry.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace ui {

class Layer;

// One layer, or one replicated copy of it, as it looks in one frame. Taken on the main thread and
// never changed after, so worker threads paint from it while the model moves on.
struct RenderNode {
    // The layer's identifier, mixed with the copy number for replicated copies.
    std::uint64_t key = 0;
    std::shared_ptr<const Layer> look;  // presentation values at the frame's time
    std::uint64_t modelStamp = 0;       // the model's change stamp when the look was taken
    std::uint64_t lookStamp = 0;        // stays while the look stays the same
    bool animated = false;              // the look came from running animations
    Transform3D space;                  // bounds coordinates to frame pixels
    // What space and the sublayers' space were made from, so an unchanged look in an unchanged
    // parent space takes both from the last frame's node.
    Transform3D parentSpace;
    Transform3D sublayersSpace;         // the sublayers' parent space (the first replicated copy's)
    bool capturedAsContent = false;     // the root of a content capture: space is parentSpace
    // Where the layer and its subtree are painted: space, or for a placed layer a steady geometry whose
    // picture is then placed on the frame. deviceTransform and every rectangle within the subtree (but
    // the layer's own ownRect and subtreeRect) lie in it.
    Transform3D pictureSpace;
    QTransform deviceTransform;         // pictureSpace, projected
    // While animations move, scale or fade a layer alone, its subtree is painted once as a group and
    // that picture is placed anew each frame: placement maps its pixels to frame pixels, an upright
    // scale and move (identity for layers not placed).
    bool placed = false;
    QTransform placement;
    double copyOpacity = 1;             // a replicated copy's own fade
    // The layer's own drawing (contents image, drawInContext, the delegate's drawing), kept at device
    // scale; drawingTransform maps its pixels to frame pixels.
    QImage drawing;
    QTransform drawingTransform;
    // The drawing is one kept from another scale, shown scaled while the layer moves: the next frame
    // draws it afresh.
    bool drawingStandsIn = false;
    // Within a group come to rest after frames that placed its kept picture: all of it is drawn afresh where
    // it lies, so the first still frame shows nothing scaled from another place.
    bool settling = false;
    std::vector<std::shared_ptr<const RenderNode>> children;  // in drawing order
    std::shared_ptr<const RenderNode> mask;
    QImage transitionContent;  // what a running transition brings in, at device scale in bounds space
    // What transitionContent was painted from, so a still incoming look is painted once: its root look and
    // the stamp of the layers below it (0 while any of them moves).
    std::shared_ptr<const Layer> transitionLook;
    std::uint64_t transitionStamp = 0;
    QRect clip;                // the tree's reach and the clips of clipping ancestors, in frame pixels
    QRect ownRect;             // frame pixels the layer paints itself, its shadow and backdrop included
    QRect subtreeRect;         // ownRect and every descendant's, clipped as painted
    QRect groupRect;           // for composited layers: the offscreen buffer's place in the frame
    QRect backdropArea;        // for backdrops: the pixels read beneath, also beyond the frame
    std::uint64_t signature = 0;     // everything the layer's own pixels depend on
    std::uint64_t subtreeStamp = 0;  // the signatures of the whole subtree, in order
    // For composited layers: what the offscreen buffer holds, the subtree less the layer's own opacity
    // (applied as the buffer is blended), so a fading group is painted once.
    std::uint64_t groupStamp = 0;
    std::uint64_t groupOwnStamp = 0;     // the part of groupStamp the layer's own look makes, its sublayers left out
    std::uint64_t contentLookStamp = 0;  // stays while the look stays the same but for its opacity
    bool composited = false;   // painted offscreen, then blended
    bool spreads = false;      // a change anywhere below changes the whole group (blur, shadow, mask)
    int order = 0;             // position in painting order
    int work = 0;              // index of this node's per-frame work
    // Backdrops outside offscreen groups, and the outermost groups holding backdrops, split painting
    // into phases: they read what every earlier phase painted. phaseBegin is the phase of the layer's
    // own painting, phaseEnd the phase after its subtree; barrier is this node's phase, or -1.
    int phaseBegin = 0;
    int phaseEnd = 0;
    int barrier = -1;
    // The layer's own backdrop and those of its subtree: a range of the tree's backdrops.
    int backdropsBegin = 0;
    int backdropsEnd = 0;
    bool holdsBackdrops() const { return backdropsEnd > backdropsBegin; }
};

// Whether the layer paints pixels of its own before its sublayers.
bool paintsBeneathSublayers(const RenderNode& node);
// Whether two looks of a layer have the same sublayers in the same order.
bool sameChildren(const RenderNode& a, const RenderNode& b);

// A captured frame: the root nodes (one, or none when nothing shows) and counts for the painter.
struct RenderTree {
    std::shared_ptr<const RenderNode> root;
    QRect frame;        // the frame's pixels
    // The frame and a quarter of it around each side: layers are followed this far past its edges,
    // so a shadowed group sliding off keeps what casts its shadow onto the frame, and no group
    // grows unbounded.
    QRect reach;
    double scale = 1;   // device pixels per point at the root
    int workCount = 0;  // nodes with per-frame work slots
    int keptSpaces = 0; // nodes whose spaces came from the previous frame's nodes
    int keptNodes = 0;  // nodes taken whole, with their subtrees, from the previous frame
    int phaseCount = 1;
    bool contentOnly = false;  // the root's own look only: no position, transform, opacity or shadow
    // Drawn a display frame or two after the last: a layer moving on may show a drawing or shadow kept
    // from another scale, scaled, as long as it moves. Never for frames taken apart (a render's pictures).
    bool followsClosely = false;
    std::vector<const RenderNode*> backdrops;  // in painting order, also those inside offscreen groups
    std::vector<const RenderNode*> nodes;      // by work index
};

// What capture keeps between frames: the layers' own drawings, and the previous frame's nodes
// so unchanged looks are reused instead of copied again.
class RenderMemory {
public:
    // An upright drawing at one sub-pixel placement.
    struct PlacedDrawing {
        QTransform deviceTransform;
        QRect rect;
        QImage image;
    };
    struct KeptDrawing {
        std::uint64_t contentsStamp = 0;
        std::shared_ptr<const Layer> look;
        QTransform deviceTransform;
        QRect rect;
        QImage image;  // null when the layer drew nothing
        QTransform drawingTransform;
        QRectF extent;  // where the drawing lands in bounds coordinates
        QTransform shownUnder;  // the device transform of the last frame that showed it, maybe scaled
        // The same contents upright at other sub-pixel placements lately, newest first: a drag
        // stepping between a few of them draws each once.
        std::vector<PlacedDrawing> earlier;
        // What the delegate named the picture drawn (0: unnamed), and the upright drawings of other pictures
        // it named lately, newest first: a view stepping back and forth between a few photos draws each once.
        std::uint64_t picture = 0;
        struct OtherPicture {
            std::uint64_t picture = 0;
            std::shared_ptr<const Layer> look;
            PlacedDrawing drawing;
            QRectF extent;
        };
        std::vector<OtherPicture> otherPictures;
    };
    QHash<std::uint64_t, KeptDrawing> drawings;
    QHash<std::uint64_t, std::shared_ptr<const RenderNode>> previousNodes;
    QRect frame, reach;  // the previous frame's
    double time = std::numeric_limits<double>::quiet_NaN();  // the previous frame's clock time
    // What the capture of each running transition's incoming look keeps, by the layer's key.
    QHash<std::uint64_t, std::shared_ptr<RenderMemory>> transitions;
};

// Takes the presentation tree of root at a clock time. rootSpace maps the root's superlayer space
// (points) to frame pixels; frame is the canvas. memory may be null (nothing kept).
// Stamps of values: order matters, and near values spread.
std::uint64_t mixStamp(std::uint64_t seed, std::uint64_t value);
std::uint64_t rectStamp(std::uint64_t seed, const QRect& r);
std::uint64_t transformStamp(const QTransform& t);
// Whether pixels drawn under `made` may stand in, scaled, for those drawn under `shown` while a layer
// moves: both upright, differing only in place and by a modest scale, so the scaled pixels look the same.
bool standsInScaled(const QTransform& made, const QTransform& shown);

RenderTree captureRenderTree(const Layer& root, double time, const Transform3D& rootSpace, const QRect& frame,
                             RenderMemory* memory);

}  // namespace ui
