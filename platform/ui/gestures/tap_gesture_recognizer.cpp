/*
 * Counts taps, where a tap is a group of fingers that go down and have all lifted again.
 * touchesBegan gathers the group, and touchesEnded closes it and either recognizes the gesture or
 * starts a timed wait for the next tap. The next touch-down stops that wait; if it runs out, the
 * gesture fails. The closed group is kept so that reportedTouches() can still name its fingers.
 */
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int maximumCount = 5;

}  // namespace

void TapGestureRecognizer::setNumberOfTapsRequired(int taps) { tapsRequired_ = std::clamp(taps, 1, maximumCount); }
void TapGestureRecognizer::setNumberOfTouchesRequired(int touches) {
    touchesRequired_ = std::clamp(touches, 1, maximumCount);
}

void TapGestureRecognizer::touchesBegan(const Touches& touches, const Event&) {
    // Without this the wait started by the previous tap could run out and fail the gesture during
    // the new one.
    cancelTimer();
    for (const auto& touch : touches) {
        currentTap_.push_back(touch);
        startLocations_.insert(touch->identifier(), touch->location(nullptr));
    }
    if (int(currentTap_.size()) > touchesRequired_) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // Later taps are measured from the first one, so a series cannot creep: with steps of 30
    // points the second tap passes and the third, 60 away, fails.
    if (firstTapLocation_ && distanceBetween(*firstTapLocation_, centroid(currentTap_, nullptr)) > multiTapDistance)
        setState(GestureRecognizerState::Failed);
}

void TapGestureRecognizer::touchesMoved(const Touches& touches, const Event&) {
    for (const auto& touch : touches) {
        if (distanceBetween(touch->location(nullptr), startLocations_.value(touch->identifier())) > allowableMovement) {
            setState(GestureRecognizerState::Failed);
            return;
        }
    }
}

void TapGestureRecognizer::touchesEnded(const Touches&, const Event&) {
    // Fingers may lift in separate events, so nothing is decided until the last one has ended.
    if (!std::ranges::all_of(currentTap_, [](const auto& touch) { return touch->hasEnded(); })) return;
    // Extra fingers already failed at touch-down, so this catches too few, such as one finger
    // where two are required.
    if (int(currentTap_.size()) != touchesRequired_) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    if (!firstTapLocation_) firstTapLocation_ = centroid(currentTap_, nullptr);
    lastTap_ = std::move(currentTap_);
    // A moved-from container is not guaranteed to be empty, and the next tap has to start from an
    // empty one.
    currentTap_.clear();
    if (++tapsDone_ >= tapsRequired_) {
        setState(GestureRecognizerState::Recognized);
        return;
    }
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    scheduleTimer(maximumTapInterval, [weak] {
        if (auto self = weak.lock()) self->setState(GestureRecognizerState::Failed);
    });
}

void TapGestureRecognizer::reset() {
    tapsDone_ = 0;
    currentTap_.clear();
    lastTap_.clear();
    firstTapLocation_.reset();
    startLocations_.clear();
}

Touches TapGestureRecognizer::reportedTouches() const {
    if (!currentTap_.empty()) return currentTap_;
    if (!lastTap_.empty()) return lastTap_;
    return GestureRecognizer::reportedTouches();
}

}  // namespace ui
