/*
 * Derives a scale from the distance between exactly two fingers: a base scale times the current
 * distance over a base distance. setScale() moves that base, while the start distance stays as
 * measured at touch-down and serves the begin threshold and the velocity. With one finger left
 * there is no distance to measure, so a running pinch keeps its scale and reports Changed.
 */
#include "platform/ui/gestures/pinch_gesture_recognizer.h"

#include <cmath>

namespace ui {

namespace {

constexpr std::size_t pinchTouches = 2;

}  // namespace

std::optional<double> PinchGestureRecognizer::fingerDistance() const {
    Touches down = touchesDown();
    if (down.size() != pinchTouches) return std::nullopt;
    return distanceBetween(down[0]->location(nullptr), down[1]->location(nullptr));
}

void PinchGestureRecognizer::setScale(double scale) {
    scale_ = scale;
    baseScale_ = scale;
    // If the fingers went from 100 to 150 apart, the scale is 1.5; setting it to 1 makes 150 the
    // base, so 180 then reads as 1.2. Without two fingers down the old base distance stays until
    // touchesBegan measures a new one.
    if (auto distance = fingerDistance()) baseDistance_ = *distance;
}

void PinchGestureRecognizer::touchesBegan(const Touches&, const Event& event) {
    if (touchesDown().size() > pinchTouches) {
        if (state() == GestureRecognizerState::Possible) setState(GestureRecognizerState::Failed);
        return;
    }
    if (auto distance = fingerDistance()) {
        baseDistance_ = startDistance_ = *distance;
        // A finger that returns during a pinch continues from the scale already reached instead of
        // starting again at 1.
        baseScale_ = scale_;
        velocity_.reset(1, event.timestamp());
    }
}

void PinchGestureRecognizer::touchesMoved(const Touches&, const Event& event) {
    auto distance = fingerDistance();
    // Two fingers that landed on the same spot give a base distance of 0, which must not reach the
    // division below.
    if (!distance || baseDistance_ <= 0) {
        if (state() != GestureRecognizerState::Possible) setState(GestureRecognizerState::Changed);
        return;
    }
    scale_ = baseScale_ * *distance / baseDistance_;
    // The rate follows the fingers, not the owner's rebased scale.
    if (startDistance_ > 0) velocity_.report(*distance / startDistance_, event.timestamp());
    if (state() == GestureRecognizerState::Possible) {
        // Works in both directions: from 100 apart, 104 is not enough, while 105 or 95 begins the
        // pinch. The scale is already updated, so it reads 1.05 or 0.95 at Began.
        if (std::abs(*distance - startDistance_) > hysteresis) setState(GestureRecognizerState::Began);
        return;
    }
    setState(GestureRecognizerState::Changed);
}

void PinchGestureRecognizer::touchesEnded(const Touches&, const Event&) {
    bool active = state() == GestureRecognizerState::Began || state() == GestureRecognizerState::Changed;
    if (!active) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    if (touchesDown().empty()) setState(GestureRecognizerState::Ended);
    else setState(GestureRecognizerState::Changed);
}

void PinchGestureRecognizer::reset() {
    scale_ = baseScale_ = 1;
    velocity_ = {};
    baseDistance_ = startDistance_ = 0;
}

}  // namespace ui
