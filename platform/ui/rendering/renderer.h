#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/rendering/render_tree.h"

#include <QImage>

#include <cstdint>
#include <mutex>
#include <optional>

class QPainter;

namespace ui {

class Layer;

// An offscreen result one node makes in a frame and the next frame may reuse: a group's buffer,
// a shadow, a filtered backdrop. stamp says what it was made from.
struct KeptResult {
    std::uint64_t stamp = 0;
    QRect rect;
    QImage image{};
    QImage shadow{};
    QPointF shadowAt{};
    std::uint64_t shadowStamp = 0;  // the shadow's colour and blur, where it is made from a group's alpha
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
};

// Paints a captured tree. Thread-safe for bands of one frame: each band paints with its own painter.
class RenderPass {
public:
    RenderPass(const RenderTree& tree, NodeWork* work) : tree_(tree), work_(work) {}

    // Paints phase `phase` (-1: every phase) of the tree on painter, whose device pixel (0, 0) is
    // frame pixel `origin`; clipBounds bounds the painter's clip in frame pixels; canvas holds the
    // frame's pixels (backdrops read it).
    void paint(QPainter& painter, QPoint origin, const QRect& clipBounds, const QImage& canvas, int phase) const;

private:
    struct Target;
    void paintNode(const Target& target, const RenderNode& node) const;
    void paintContent(const Target& target, const RenderNode& node) const;
    void paintGroup(const Target& target, const RenderNode& node) const;
    void paintPathShadow(const Target& target, const RenderNode& node) const;
    void paintBackdrop(const Target& target, const RenderNode& node) const;
    void paintTransition(const Target& target, const RenderNode& node) const;
    const KeptResult& makeGroup(const Target& outer, const RenderNode& node) const;

    const RenderTree& tree_;
    NodeWork* work_;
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

private:
    double scale_;
    double time_;
};

}  // namespace ui
