/*
 * Follows the centroid of the fingers that are down and reports how far and how fast it has
 * travelled. Everything is kept in root space and converted to the caller's view when translation
 * or velocity is read. The translation is a carried offset plus the centroid's distance from a
 * baseline, and both are renewed when the set of fingers changes. A move updates the centroid,
 * then the velocity, then the state, so the values are current by the time the state changes.
 */
#include "platform/ui/gestures/pan_gesture_recognizer.h"

#include "platform/ui/views/view.h"

namespace ui {

std::shared_ptr<View> PanGestureRecognizer::rootView() const { return root_.lock(); }

Point PanGestureRecognizer::translation(const View* view) const {
    auto root = rootView();
    return convertVector(rootTranslation(), root.get(), view);
}

void PanGestureRecognizer::setTranslation(Point translation, const View* view) {
    auto root = rootView();
    // Setting zero after the centroid went from x 100 to 130 gives offset 0 and baseline 130, so a
    // later centroid of 135 reads as 5.
    offset_ = convertVector(translation, view, root.get());
    baseline_ = lastCentroid_;
}

Point PanGestureRecognizer::velocity(const View* view) const {
    auto root = rootView();
    return convertVector(velocity_.rate(), root.get(), view);
}

void PanGestureRecognizer::rebase() {
    // The offset has to be taken before the two centroids below are overwritten. If one finger
    // went from x 100 to 120 and a second lands at 220, the offset becomes 20 and the baseline
    // 170, so the translation stays 20.
    offset_ = touchesDown().empty() ? Point{} : rootTranslation();
    baseline_ = centroid(touchesDown(), nullptr);
    lastCentroid_ = baseline_;
}

bool PanGestureRecognizer::shouldBeginWithTranslation(Point translation) const {
    // Straight-line distance, strictly greater: a move of (6, 8) is exactly 10 and does not begin
    // the pan.
    return distanceBetween(translation, {}) > hysteresis;
}

void PanGestureRecognizer::touchesBegan(const Touches& touches, const Event& event) {
    if (root_.expired() && !touches.empty()) root_ = touches.front()->rootView();
    std::size_t down = touchesDown().size();
    // Too many fingers fail the gesture only before it begins; a running pan takes them in through
    // rebase().
    if (int(down) > maximumTouches_ && state() == GestureRecognizerState::Possible) {
        setState(GestureRecognizerState::Failed);
        return;
    }
    // The first fingers start from nothing; a joining finger must not count as movement.
    bool first = down == touches.size();
    // Zeroed first so that rebase() carries over a translation of zero.
    if (first) offset_ = baseline_ = lastCentroid_ = {};
    rebase();
    if (first) velocity_.reset({}, event.timestamp());
}

void PanGestureRecognizer::touchesMoved(const Touches&, const Event& event) {
    Touches down = touchesDown();
    lastCentroid_ = centroid(down, nullptr);
    // Reporting the translation instead of the centroid keeps a joining finger's jump out of the
    // speed.
    velocity_.report(rootTranslation(), event.timestamp());
    if (state() == GestureRecognizerState::Possible) {
        int count = int(down.size());
        if (count >= minimumTouches_ && count <= maximumTouches_ && shouldBeginWithTranslation(rootTranslation()))
            setState(GestureRecognizerState::Began);
        return;
    }
    setState(GestureRecognizerState::Changed);
}

void PanGestureRecognizer::touchesEnded(const Touches&, const Event&) {
    Touches down = touchesDown();
    bool active = state() == GestureRecognizerState::Began || state() == GestureRecognizerState::Changed;
    if (int(down.size()) < minimumTouches_) {
        setState(active ? GestureRecognizerState::Ended : GestureRecognizerState::Failed);
        return;
    }
    // A finger left but the pan goes on: keep the translation where it is.
    rebase();
}

void PanGestureRecognizer::reset() {
    baseline_ = {};
    offset_ = {};
    velocity_ = {};
    lastCentroid_ = {};
}

}  // namespace ui
