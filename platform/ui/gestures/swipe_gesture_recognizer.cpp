/*
 * Judges a swipe by the straight displacement of the fingers' centroid since the last of them came
 * down. With the required fingers down, a move either leaves the gesture waiting, fails it for its
 * slope, direction or duration, or recognizes it. Lifting a finger while the state is still
 * Possible fails it.
 */
#include "platform/ui/gestures/swipe_gesture_recognizer.h"

#include <cmath>

namespace ui {

void SwipeGestureRecognizer::touchesBegan(const Touches&, const Event& event) {
    Touches down = touchesDown();
    if (int(down.size()) > touchesRequired_) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // The swipe counts from the moment all its fingers are down.
    start_ = centroid(down, nullptr);
    startTime_ = event.timestamp();
}

void SwipeGestureRecognizer::touchesMoved(const Touches&, const Event& event) {
    Touches down = touchesDown();
    if (!start_ || int(down.size()) != touchesRequired_) return;
    Point moved = centroid(down, nullptr) - *start_;
    double along = std::max(std::abs(moved.x), std::abs(moved.y));
    double across = std::min(std::abs(moved.x), std::abs(moved.y));
    // The slope counts only past 25 points, as the ratio says little for tiny moves: (20, 20)
    // still waits, while (30, 20) fails because 20 exceeds 0.6 * 30 = 18.
    if (across > maximumSlope * along && along > minimumDistance / 2) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    if (along < minimumDistance) {
        // The time is checked only when a move arrives, so a resting finger does not fail by
        // itself.
        if (event.timestamp() - startTime_ > maximumDuration) setState(GestureRecognizerState::Failed);
        return;
    }
    // Positive y means down. A displacement of (60, 10) yields the right bit, which fails below if
    // only left is accepted.
    unsigned seen = std::abs(moved.x) >= std::abs(moved.y) ? (moved.x > 0 ? SwipeDirectionRight : SwipeDirectionLeft)
                                                           : (moved.y > 0 ? SwipeDirectionDown : SwipeDirectionUp);
    if (!(direction_ & seen) || event.timestamp() - startTime_ > maximumDuration) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // Set before the state change so that code reacting to Recognized can read it; reset() leaves
    // it in place.
    recognizedDirection_ = seen;
    setState(GestureRecognizerState::Recognized);
}

void SwipeGestureRecognizer::touchesEnded(const Touches&, const Event&) {
    if (state() == GestureRecognizerState::Possible) setState(GestureRecognizerState::Failed);
}

void SwipeGestureRecognizer::reset() { start_.reset(); }

}  // namespace ui
