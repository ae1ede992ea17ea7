/*
 * Turns fingers held in place into a long press. The touch that completes the required count
 * starts a timer, and its expiry asks for Began through pressHeld(). Until then each finger is
 * checked for drift from its own start; afterwards moves are reported as Changed without a
 * distance check. A finger lifting while the state is still Possible fails the gesture, but later
 * it ends only when no finger is left down.
 */
#include "platform/ui/gestures/long_press_gesture_recognizer.h"

#include <cmath>

namespace ui {

void LongPressGestureRecognizer::setMinimumPressDuration(double seconds) {
    minimumPressDuration_ = std::isnan(seconds) ? 0 : std::max(0.0, seconds);
}

void LongPressGestureRecognizer::touchesBegan(const Touches& touches, const Event&) {
    // Stored ahead of the early returns, because value() in touchesMoved gives a default Point for
    // an unknown finger and would measure its drift from there.
    for (const auto& touch : touches) startLocations_.insert(touch->identifier(), touch->location(nullptr));
    if (state() != GestureRecognizerState::Possible) return;
    int down = int(touchesDown().size());
    if (down > touchesRequired_) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // With two fingers required, the first stops here and the second starts the timer, so the
    // duration counts from the last finger.
    if (down < touchesRequired_) return;
    if (minimumPressDuration_ == 0) {
        pressHeld();
        return;
    }
    // The timer holds only a weak pointer, so it does not keep the recognizer alive and does
    // nothing once it is gone.
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    scheduleTimer(minimumPressDuration_, [weak] {
        if (auto self = std::static_pointer_cast<LongPressGestureRecognizer>(weak.lock())) self->pressHeld();
    });
}

void LongPressGestureRecognizer::pressHeld() { setState(GestureRecognizerState::Began); }

void LongPressGestureRecognizer::touchesMoved(const Touches& touches, const Event&) {
    if (state() != GestureRecognizerState::Possible) {
        setState(GestureRecognizerState::Changed);
        return;
    }
    for (const auto& touch : touches) {
        if (distanceBetween(touch->location(nullptr), startLocations_.value(touch->identifier())) > allowableMovement_) {
            setState(GestureRecognizerState::Failed);
            return;
        }
    }
}

void LongPressGestureRecognizer::touchesEnded(const Touches&, const Event&) {
    if (state() == GestureRecognizerState::Possible) setState(GestureRecognizerState::Failed);
    else if (touchesDown().empty()) setState(GestureRecognizerState::Ended);
}

}  // namespace ui
