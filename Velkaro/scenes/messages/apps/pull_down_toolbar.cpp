/*
 * Moves a header's y between 0 and the top inset by the list's travel since beginDrag, until ended
 * snaps it to one of the two.
 */
#include "Velkaro/scenes/messages/apps/pull_down_toolbar.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void PullDownToolbar::place(double topInset) {
    toolbarOffset_ = startSize_ = maximumSize_ = topInset;
    y_ = topInset;
}

void PullDownToolbar::beginDrag(double offset) {
    isDragging_ = true;
    startSize_ = y_;
    startOffset_ = offset;
}

std::optional<double> PullDownToolbar::scrolled(double offset, bool decelerating, double remainingBelow) {
    if (!isDragging_) return std::nullopt;
    const bool moves = decelerating ? lastOffset_ != offset && remainingBelow - remainingContentMargin > 0 : offset > 0;
    lastOffset_ = offset;
    if (!moves) return std::nullopt;
    // With an inset of 59 and a drag begun at offset 0, offset 30 gives 0 - 30 + 59 = 29; offset
    // 200 gives -141, which is held at 0.
    const double y = startOffset_ - offset + startSize_;
    y_ = y < 0 ? 0 : std::min(y, maximumSize_);
    return y_;
}

std::optional<double> PullDownToolbar::ended(double velocityY, double offset) {
    isDragging_ = false;
    if (std::isnan(velocityY)) return std::nullopt;
    const bool opens = velocityY > 0 || (velocityY == 0 && y_ > toolbarOffset_ / 2);
    startSize_ = opens ? toolbarOffset_ : 0;
    startOffset_ = offset;
    y_ = startSize_;
    return y_;
}

}  // namespace velkaro
