#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

struct NodeWork;
struct RenderNode;
struct RenderTree;

// A picture of the layers at the bottom of the painting order, painted alone, kept while they stay
// as they were and layers above them change: a wallpaper and its veil under a springing keypad.
// Damaged rows are copied from it and only the layers above are painted again.
//
// It is made only for layers that stayed the same over the last two frames, or changed only in a small
// part of the frame (painted again there alone), and only where painting
// them costs more than the copy; it is made again to hold more once more stayed, where that saves more
// than a copy in each frame. A layer whose changes gave up two pictures lately is left out of the next, which
// lies beneath it. It holds one frame of pixels at most.
class KeptBeneath {
public:
    // Paints the nodes before `end` in painting order alone, afresh, over picture (the frame's size) within
    // the rows of region, grown out to whole tiles.
    using PaintAlone = std::function<void(QImage& picture, int end, const QRegion& region)>;

    // Brings the picture up to date with a frame's tree: keeps it while what it holds stayed, else
    // drops it and, where damaged is set and it pays, paints one again through paintAlone. A few layers it
    // holds that changed within a small part of the frame, as a clock sliding off the top, are painted
    // again there alone and the picture kept; mended gets those frame pixels, which the frame copies anew.
    // work: the frame's, with its hidden layers marked; fresh: the frame is painted afresh with nothing
    // from before. Returns where in painting order the nodes painted over the picture begin; 0 when no
    // picture serves this frame.
    int update(const RenderTree& tree, const NodeWork* work, bool fresh, bool damaged, const PaintAlone& paintAlone,
               QRegion* mended = nullptr);
    // Leaves out of work what the picture holds, by the order update returned: nodes painted there
    // whole are hidden; those whose sublayers go on above it keep only the sublayers.
    static void leaveOut(const RenderTree& tree, int end, NodeWork* work);
    // The frame pixels the nodes from `end` in painting order on may paint in a tree (root may be
    // null). Where neither this frame's nor the last frame's reach, a frame over the picture already
    // shows the picture's own pixels, as the layers beneath stayed.
    static QRegion reachAbove(const RenderNode* root, int end);
    // Copies the picture's pixels in rect (frame pixels) onto a frame's pixels, rows of stride bytes.
    void copyTo(uchar* bits, qsizetype stride, const QRect& rect) const;
    // The picture itself, the frame's pixels where it serves; null where none does.
    const QImage& picture() const { return picture_; }
    void clear();

    // How many times a picture was painted whole, and how many times one was mended.
    int paints() const { return paints_; }
    int mends() const { return mends_; }

private:
    // A step of painting order: a layer's own pixels, or a group or a running transition painted whole.
    struct Step {
        std::uint64_t key = 0;
        std::uint64_t stamp = 0;
        int end = 0;            // the painting order just past the step's nodes
        bool opensAbove = true; // the nodes before the step may be kept beneath it
        bool placed = false;    // painted away from where it shows: never kept
        qint64 cost = 0;        // what painting it over the frame costs, in copied pixels
        QRect reach;            // the frame pixels it paints, its sublayers' included where it has any
        bool readsBeneath = false;  // a backdrop, or a group holding one
    };
    // A step alike in two frames that changed, and the frame rows the change reaches.
    struct Change {
        std::size_t step = 0;
        QRegion rows;
    };
    // How many steps from the first are alike in both: the same, or changed only within a part of the frame
    // small enough to paint again there alone, with a step that stayed the same last. changes gets those
    // that changed.
    static std::size_t alikeLeadingSteps(const std::vector<Step>& now, const std::vector<Step>& was, const QRect& frame,
                                         std::vector<Change>& changes);
    static std::vector<Step> stepsOf(const RenderTree& tree, const NodeWork* work);
    // Where a picture of at most `most` steps may end, the most it may hold; 0 when none pays.
    static std::size_t keptStepsPaying(const std::vector<Step>& steps, std::size_t most, qint64 framePixels);
    // What painting the steps from begin to end costs.
    static qint64 costOf(const std::vector<Step>& steps, std::size_t begin, std::size_t end);

    // Where a picture may end: before the first of the most steps that a layer changing again and again gave up
    // lately, so one that changes every few frames, as the photo a dragged strip picks, is painted above a
    // picture that lasts rather than into pictures given up at its next change.
    std::size_t beforeRestless(const std::vector<Step>& steps, std::size_t most) const;

    // A step whose change gave up a picture: how often lately, and at which frame it changed last.
    struct GivenUp {
        std::uint64_t key = 0;
        int times = 0;
        std::int64_t frame = 0;
    };
    std::vector<GivenUp> givenUp_;
    std::int64_t frame_ = 0;
    QImage picture_;
    std::size_t keptSteps_ = 0;  // the steps the picture holds; 0 when there is none
    std::vector<Step> lastSteps_;
    std::size_t lastSame_ = 0;   // how many steps stayed from the frame before the last one
    int paints_ = 0;
    int mends_ = 0;
};

}  // namespace ui
