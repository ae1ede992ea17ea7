#pragma once

#include <optional>

namespace velkaro {

// The OnlyFans header that follows the list's drags between open (its y at the top inset) and shut
// (y 0, under the status-bar cover), and snaps to one of them when the drag ends. Offsets are the
// list's content offset plus its top inset.
class PullDownToolbar {
public:
    static constexpr double snapDuration = 0.2;
    // Content left below the visible area under which a decelerating list no longer moves the header.
    static constexpr double remainingContentMargin = 5;

    // Opens the header at the top inset of the screen.
    void place(double topInset);
    void beginDrag(double offset);
    // The header's new y while a drag moves it; none when it stays. remainingBelow is the content
    // height below the visible area.
    std::optional<double> scrolled(double offset, bool decelerating, double remainingBelow);
    // The y the header snaps to when the drag ends with this vertical velocity (positive while the
    // finger moves down); none for a velocity that is no number.
    std::optional<double> ended(double velocityY, double offset);

    double y() const { return y_; }
    double openY() const { return toolbarOffset_; }
    bool isDragging() const { return isDragging_; }

private:
    double toolbarOffset_ = 64;
    double startSize_ = 64, maximumSize_ = 64;
    double startOffset_ = 0, lastOffset_ = 0;
    double y_ = 64;
    bool isDragging_ = false;
};

}  // namespace velkaro
