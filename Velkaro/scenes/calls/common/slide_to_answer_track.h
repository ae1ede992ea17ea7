#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/views/gesture_recognizer.h"

namespace velkaro {

// The slide to answer as numbers and flags: the dial's travel along the track during a pan, what a
// release does, and on the glass-dial looks whether the dial is grown and whether a pan owns the end
// of a touch. The screen moves the views; this decides.
class SlideToAnswerTrack {
public:
    enum class Release { answer, snapBack };

    // The dial's constraint constant where the last pan began, and the largest it may reach.
    double start() const { return start_; }
    double limit() const { return limit_; }
    // Before any pan the start is the layout's resting constant.
    void setStart(double constant) { start_ = constant; }

    // A pan begins with the dial at constant on a track of this size: the dial may run until its far
    // edge meets the track's end.
    void beginPan(double constant, ui::Size track);
    // The limit for a slide finished without a pan, from where the dial is now.
    void measureLimit(double constant, ui::Size track);
    // Where a horizontal translation since the pan began puts the dial: never left of the start, never
    // beyond the limit.
    double positionFor(double translation) const;
    // A release answers when it moves right or stands still, whatever the distance; a leftward one
    // snaps back, and so does a pan that is cancelled or fails, so the dial never stays half way.
    static Release releaseFor(ui::GestureRecognizerState state, double horizontalVelocity);
    static bool endsPan(ui::GestureRecognizerState state);

    // Touch-down on the glass track: from now on the touch-up decides unless a pan begins.
    void touchDown() { panBegan_ = false; }
    // The touch-up shrinks the grown dial only when no pan took the gesture over.
    bool touchUpShrinks() const { return !panBegan_; }
    bool panBegan() const { return panBegan_; }

    // Grown or resting glass dial; true when this changed it.
    bool setDragging(bool dragging);
    bool isDragging() const { return dragging_; }
    // At every set-up: resting dial, no pan.
    void reset();

private:
    double start_ = 0;
    double limit_ = 0;
    bool panBegan_ = false;
    bool dragging_ = false;
};

}  // namespace velkaro
