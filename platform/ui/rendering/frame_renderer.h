#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/rendering/kept_beneath.h"
#include "platform/ui/rendering/renderer.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

class Layer;
class RenderWorkers;

// Renders frames of a layer tree into a backing store it keeps, as a compositor does: the tree's
// presentation is captured on the calling (main) thread, compared with the last frame's, and only
// the changed region is painted again, in bands on a few worker threads when it is large. A frame
// in which nothing changed costs only the comparison. Content a clipping layer scrolled by whole pixels
// over a plain ground is carried along from the last frame (scroll_shift.h), in the frame or in a group's
// picture kept from the frame before. Hosts copy the damaged
// rectangles out.
class FrameRenderer {
public:
    // threads: painting threads beside the caller's; -1 takes up to 7 (8 cores in all).
    explicit FrameRenderer(int threads = -1);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Brings the backing store up to date with the presentation of root's superlayer space at a
    // clock time: size in points, scale in pixels per point.
    void render(const Layer& root, Size size, double scale, const Color& background, double time);
    // At the shared clock's present time.
    void render(const Layer& root, Size size, double scale, const Color& background);

    // The backing store (device pixel ratio = scale). Painting the next frame writes into it.
    const QImage& frame() const { return frame_; }
    // What the last render changed, in frame pixels: painted again, or carried along with a scrolled
    // layer's content; empty when nothing changed.
    const std::vector<QRect>& damage() const { return damage_; }
    // The part of damage() painted again.
    const std::vector<QRect>& repainted() const { return repainted_; }
    // The next render paints everything afresh and keeps nothing from before.
    void invalidate() { invalid_ = true; }
    int threads() const { return threads_; }
    // Damage and bands are cut into tiles of this many rows from the frame's top: the raster engine's
    // antialiased edges can come out a shade apart with where a clip starts, so each row is clipped as a
    // fresh paint clips it. Smaller tiles cost a walk of the tree each.
    static constexpr int tileRows = 64;
    // How many times the last render handed out its bands: once a phase, but for phases whose makers read
    // nothing of the frame, which go with the phase before.
    int passes() const { return passes_; }
    // How many times a picture of unchanged layers beneath the changing ones was painted.
    int picturesBeneathPainted() const { return beneath_.paints(); }
    // How many times such a picture was painted again only where a few of its layers changed.
    int picturesBeneathMended() const { return beneath_.mends(); }
    // How many pixels all renders copied from that picture; not those a group above read from it as it was laid over them.
    qint64 picturePixelsCopied() const { return picturePixelsCopied_; }
    // How many rows of group pictures all renders painted; rows a scroll within carried are not painted.
    qint64 groupRowsPainted() const { return groupRowsPainted_; }
    // How many still pictures beneath backdrops were filtered whole.
    int stillPicturesFiltered() const { return still_.filtered(); }
    void setThreads(int threads);
    // Runs on each painting thread as it wakes for a frame's work, before it takes any: tests hold
    // workers there. Set before the first render.
    void setWorkerStartHook(std::function<void()> hook) { workerStartHook_ = std::move(hook); }

private:
    struct Kept {
        std::optional<KeptResult> group, shadow, backdrop;
    };
    struct Damage;
    Damage findDamage(const RenderTree& tree, const QHash<std::uint64_t, std::shared_ptr<const RenderNode>>& before,
                      bool everything) const;
    // shifted: pixels were carried along with a scrolled layer's content before painting.
    void paint(const RenderTree& tree, const QRegion& region, const std::vector<bool>& beneathChanged, bool everything, bool shifted);
    // Starts each damaged rectangle's pixels in the first phase, before any layer: clip in frame
    // pixels, local on painter.
    using Ground = std::function<void(QPainter& painter, const QRect& clip, const QRect& local)>;
    // Paints the tree's damaged rows of canvas in bands, on the workers where it pays; returns the
    // rectangles painted.
    std::vector<QRect> paintBands(const RenderTree& tree, NodeWork* work, const QRegion& region, QImage& canvas, const Ground& ground,
                                  int* passes = nullptr);
    RenderWorkers& workers();
    // Hands work out to the workers; none without threads.
    ParallelRun parallelRun();

    int threads_ = -1;
    std::unique_ptr<RenderWorkers> workers_;
    std::function<void()> workerStartHook_;
    RenderMemory memory_;
    OpaqueDrawings opaqueDrawings_;
    KeptBeneath beneath_;
    StillBackdrops still_;
    QHash<std::uint64_t, Kept> kept_;
    // Layers whose shadow the last frame showed scaled from another size: painted afresh in the next.
    QSet<std::uint64_t> shadowsStoodIn_;
    std::shared_ptr<const RenderNode> previousRoot_;
    QImage frame_;
    // Rows a scroll's chunks borrow from each other, kept between frames.
    std::vector<uchar> shiftAside_;
    double scale_ = 0;
    Color background_;
    bool invalid_ = true;
    qint64 picturePixelsCopied_ = 0;
    qint64 groupRowsPainted_ = 0;
    std::vector<QRect> damage_;
    std::vector<QRect> repainted_;
    int passes_ = 0;
};

}  // namespace ui
