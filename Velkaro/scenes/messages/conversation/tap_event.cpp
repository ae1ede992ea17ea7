#include "Velkaro/scenes/messages/conversation/tap_event.h"

#include "platform/foundation/answering_guard.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/views/event.h"

#include <cmath>

namespace velkaro {

TapEvent::~TapEvent() {
    stop(tapTimer_);
    stop(longPressTimer_);
}

void TapEvent::stop(foundation::TimerPtr& timer) {
    if (timer) timer->invalidate();
    timer.reset();
}

foundation::TimerPtr TapEvent::start(double delay, void (TapEvent::*fired)()) {
    // The timer holds the event weakly: a gone event fires into nothing.
    std::weak_ptr<TapEvent> weak = weak_from_this();
    return foundation::Clock::shared().schedule(delay, foundation::guard(weak, [fired](TapEvent& event) { (event.*fired)(); }));
}

void TapEvent::touchDown(ui::Point point) {
    if (isDown_) {
        // A second finger: the run is dropped, and nothing fires for either finger.
        cancelSequence();
        return;
    }
    isDown_ = true;
    isSpent_ = false;
    firesOnLift_ = false;
    downLocation_ = point;
    if (running(tapTimer_)) {
        ++tapCount_;
    } else {
        tapCount_ = 1;
        runAcceptsMultipleTaps_ = acceptsMultipleTaps ? acceptsMultipleTaps() : true;
    }
    stop(tapTimer_);
    if (longPressTap) longPressTimer_ = start(longPressTime, &TapEvent::longPressTimerFired);
    const std::int64_t n = tapCount_;
    if (runAcceptsMultipleTaps_ && n < maxTaps()) {
        tapTimer_ = start(invalidTime, &TapEvent::tapTimerFired);
        return;
    }
    if (n == 1 && waitToTapReleased) {
        firesOnLift_ = true;
        return;
    }
    tapCount_ = 0;
    isSpent_ = true;
    stop(longPressTimer_);
    fireTaps(n);
}

void TapEvent::touchUp() {
    if (!isDown_) return;
    isDown_ = false;
    stop(longPressTimer_);
    if (isSpent_) return;
    if (firesOnLift_) {
        firesOnLift_ = false;
        tapCount_ = 0;
        if (singleTap) singleTap();
        return;
    }
    // The wait ran out while the finger was down: it starts again from the lift.
    if (tapCount_ > 0 && !running(tapTimer_)) tapTimer_ = start(invalidTime, &TapEvent::tapTimerFired);
}

void TapEvent::tapTimerFired() {
    tapTimer_.reset();
    if (isDown_ || tapCount_ <= 0) return;
    const std::int64_t n = std::exchange(tapCount_, 0);
    fireTaps(n);
}

void TapEvent::longPressTimerFired() {
    longPressTimer_.reset();
    if (!isDown_ || isSpent_) return;
    stop(tapTimer_);
    tapCount_ = 0;
    isSpent_ = true;
    firesOnLift_ = false;
    if (longPressTap) longPressTap();
}

void TapEvent::cancelSequence() {
    const std::int64_t n = tapCount_;
    stop(tapTimer_);
    stop(longPressTimer_);
    tapCount_ = 0;
    firesOnLift_ = false;
    if (isDown_) isSpent_ = true;
    if (n > 0 && invalidated) invalidated();
}

void TapEvent::fireTaps(std::int64_t count) {
    const auto& closure = count == 1 ? singleTap : count == 2 ? doubleTap : tripleTap;
    if (closure) closure();
}

TapEventGestureRecognizer::TapEventGestureRecognizer(std::shared_ptr<TapEvent> tapEvent) : tapEvent_(std::move(tapEvent)) {
    // The view sees every touch as it comes.
    setCancelsTouchesInView(false);
    setDelaysTouchesEnded(false);
}

void TapEventGestureRecognizer::touchesBegan(const ui::Touches& touches, const ui::Event&) {
    for (const auto& touch : touches) tapEvent_->touchDown(touch->location(nullptr));
}

void TapEventGestureRecognizer::touchesMoved(const ui::Touches& touches, const ui::Event&) {
    for (const auto& touch : touches) {
        if (!tapEvent_->isDown() || tapEvent_->isSpent()) continue;
        const ui::Point now = touch->location(nullptr);
        const ui::Point down = tapEvent_->downLocation();
        if (ui::distanceBetween(now, down) > tapEvent_->allowableMovement) tapEvent_->cancelSequence();
    }
}

void TapEventGestureRecognizer::touchesEnded(const ui::Touches& touches, const ui::Event&) {
    for (std::size_t i = 0; i < touches.size(); ++i) tapEvent_->touchUp();
}

void TapEventGestureRecognizer::touchesCancelled(const ui::Touches&, const ui::Event&) {
    tapEvent_->cancelSequence();
    // The dropped run is spent: the lift only marks the finger up.
    tapEvent_->touchUp();
}

namespace {
// A bound view waits less for a second tap than a bare TapEvent.
constexpr double boundInvalidTime = 0.3;

std::shared_ptr<TapEventGestureRecognizer> tapEventRecognizer(const ui::View& view) {
    for (const auto& recognizer : view.gestureRecognizers())
        if (auto found = std::dynamic_pointer_cast<TapEventGestureRecognizer>(recognizer)) return found;
    return nullptr;
}
}  // namespace

void bindTapEvent(const std::shared_ptr<ui::View>& view, std::function<void()> singleTap,
                  std::function<bool(ui::View&)> acceptsDoubleTap, std::function<void()> doubleTap) {
    if (!view) return;
    for (const auto& recognizer : view->gestureRecognizers())
        if (std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizer)) ui::GestureRecognizer::remove(view, recognizer);
    auto recognizer = tapEventRecognizer(*view);
    if (!recognizer) {
        auto tapEvent = std::make_shared<TapEvent>();
        tapEvent->invalidTime = boundInvalidTime;
        recognizer = std::make_shared<TapEventGestureRecognizer>(std::move(tapEvent));
        recognizer->setCancelsTouchesInView(false);
        recognizer->setDelaysTouchesEnded(false);
        ui::GestureRecognizer::add(view, recognizer);
    }
    TapEvent& tapEvent = *recognizer->tapEvent();
    tapEvent.waitToTapReleased = true;
    tapEvent.singleTap = std::move(singleTap);
    tapEvent.doubleTap = std::move(doubleTap);
    // The recogniser lives on the view: the question holds the view weakly.
    const std::weak_ptr<ui::View> weakView = view;
    tapEvent.acceptsMultipleTaps = foundation::guard(
        weakView, [accepts = std::move(acceptsDoubleTap)](ui::View& shown) { return !accepts || accepts(shown); }, [] { return false; });
}

bool hasTapEventRecognizer(const ui::View* view) { return view && tapEventRecognizer(*view); }

}  // namespace velkaro
