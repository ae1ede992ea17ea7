#pragma once

#include "platform/foundation/clock.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/views/gesture_recognizer.h"
#include "platform/ui/views/view.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace velkaro {

// Tells single, double and triple taps and a long press apart on one view. Unlike the platform's tap
// recognisers, a single tap may fire on release, whether a second tap is waited for is asked afresh for
// every run of taps, and the touches are never claimed, so scrolling keeps working. Main thread only.
class TapEvent : public std::enable_shared_from_this<TapEvent> {
public:
    TapEvent() = default;
    ~TapEvent();
    TapEvent(const TapEvent&) = delete;
    TapEvent& operator=(const TapEvent&) = delete;

    std::function<void()> singleTap;
    std::function<void()> doubleTap;
    // Also for runs of more than three taps.
    std::function<void()> tripleTap;
    std::function<void()> longPressTap;
    // A started run was dropped.
    std::function<void()> invalidated;
    double invalidTime = 0.4;
    double longPressTime = 0.5;
    double allowableMovement = 10.0;
    bool waitToTapReleased = false;
    // Asked as each run begins: whether more taps are waited for; none counts as yes.
    std::function<bool()> acceptsMultipleTaps;

    // The taps a run can reach, by the closures set.
    int maxTaps() const { return tripleTap ? 3 : doubleTap ? 2 : 1; }

    // A touch went down at a point in window coordinates.
    void touchDown(ui::Point point);
    void touchUp();
    void cancelSequence();
    void fireTaps(std::int64_t count);

    std::int64_t tapCount() const { return tapCount_; }
    bool isDown() const { return isDown_; }
    bool isSpent() const { return isSpent_; }
    ui::Point downLocation() const { return downLocation_; }
    bool isWaitingForNextTap() const { return running(tapTimer_); }

private:
    static bool running(const foundation::TimerPtr& timer) { return timer && timer->isValid(); }
    static void stop(foundation::TimerPtr& timer);
    foundation::TimerPtr start(double delay, void (TapEvent::*fired)());
    void tapTimerFired();
    void longPressTimerFired();

    std::int64_t tapCount_ = 0;
    foundation::TimerPtr tapTimer_;
    foundation::TimerPtr longPressTimer_;
    bool isDown_ = false;
    bool isSpent_ = false;
    bool firesOnLift_ = false;
    ui::Point downLocation_{0, 0};
    bool runAcceptsMultipleTaps_ = true;
};

// Feeds a view's raw touches to its TapEvent. It never changes its own state and prevents no other
// recogniser, so the view and its other recognisers see every touch.
class TapEventGestureRecognizer : public ui::GestureRecognizer {
public:
    explicit TapEventGestureRecognizer(std::shared_ptr<TapEvent> tapEvent);

    const std::shared_ptr<TapEvent>& tapEvent() const { return tapEvent_; }

    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;
    bool canPrevent(const ui::GestureRecognizer&) const override { return false; }
    bool canBePrevented(const ui::GestureRecognizer&) const override { return false; }

private:
    const std::shared_ptr<TapEvent> tapEvent_;
};

// Puts the view's taps on one TapEventGestureRecognizer in place of its plain tap recognisers; a single
// tap fires on release, and acceptsDoubleTap is asked with the view at each run whether a second tap is
// waited for. Binding the view again keeps its recogniser and replaces the closures.
void bindTapEvent(const std::shared_ptr<ui::View>& view, std::function<void()> singleTap,
                  std::function<bool(ui::View&)> acceptsDoubleTap, std::function<void()> doubleTap);
// Whether the view carries a TapEventGestureRecognizer; false for no view.
bool hasTapEventRecognizer(const ui::View* view);

}  // namespace velkaro
