#pragma once

#include "platform/ui/rendering/render_tree.h"
#include "platform/ui/rendering/renderer.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// A clipping layer whose content moved by whole device pixels over a plain ground: the previous
// frame's pixels inside its clip are carried along instead of painted again.
struct ScrollShift {
    QRect clip;    // frame pixels the content shows in
    QRect area;    // the part of clip that takes the pixels of area.translated(-offset)
    QPoint offset;
};

struct ScrollShiftFinding {
    ScrollShift shift;
    // What the move does not carry, in frame pixels: the rows it exposes, content that changed
    // besides moving, and whatever is painted over the content where it shows.
    std::vector<QRect> repaint;
    // Where the content moved, hidden rows included: backdrops over it read new pixels there.
    QRect moved;
};

// Whether `now`, the look of `was` in this frame, scrolled or moved its content by whole pixels
// and nothing else that the carried pixels would show changed. path holds now's ancestors from the
// root, each with the same sublayers as in the previous frame (previous: the last frame's nodes).
std::optional<ScrollShiftFinding> findScrollShift(const std::vector<const RenderNode*>& path, const RenderNode& was,
                                                  const RenderNode& now,
                                                  const QHash<std::uint64_t, std::shared_ptr<const RenderNode>>& previous,
                                                  const QRect& frame);

// The same within a group's picture, whose pixels lie in area (frame pixels): was is the group as its kept
// picture shows it, now as it is. One clipping layer within may have scrolled its content by whole pixels
// over a clear or plain ground; repaint then holds too where anything else within changed. None when
// nothing scrolled, or the group's sublayers came or went.
std::optional<ScrollShiftFinding> findScrollShiftWithin(const RenderNode& was, const RenderNode& now, const QRect& area);

// Moves the pixels of shift.area.translated(-shift.offset) to shift.area, in place, but for rows
// across the area that are to be painted anyway; a large area in chunks of rows through run, where given.
// aside holds the rows chunks borrow from each other; a caller that keeps it spares each frame a new one.
void applyScrollShift(QImage& frame, const ScrollShift& shift, const QRegion& painted, const ParallelRun& run = {},
                      std::vector<uchar>* aside = nullptr);

}  // namespace ui
