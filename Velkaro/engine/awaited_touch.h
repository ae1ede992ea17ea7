#pragma once

#include "platform/ui/values/geometry.h"

#include <optional>

namespace ui {
class TouchInjector;
class View;
}  // namespace ui

namespace velkaro {

// The touch a performer gives to move a screen on within its step: a tap, a press held for a while, or a
// swipe, at a point in the window's space (where the screen shows the control the step waits for).
struct AwaitedTouch {
    enum class Kind { tap, hold, swipe };
    Kind kind = Kind::tap;
    ui::Point location;
    // Where a swipe's finger lifts.
    ui::Point end{};
    // How long a hold's finger stays down.
    double holdDuration = 0;
    // How long after the finger lifts its result (a menu springing open, a screen sliding up) has come.
    double resultTime = defaultResultTime;
    static constexpr double defaultResultTime = 0.8;

    // On the middle of a view as it lies in its window now.
    static AwaitedTouch tapOn(const ui::View& view);
    static AwaitedTouch holdOn(const ui::View& view, double seconds);
    static AwaitedTouch tapAt(ui::Point inWindow) { return {.location = inWindow}; }
    // A quick straight stroke, as a swipe recogniser takes it.
    static AwaitedTouch swipe(ui::Point from, ui::Point to) { return {.kind = Kind::swipe, .location = from, .end = to}; }
    static constexpr double swipeDuration = 0.15;
    // A tap where a finger reaches receiver (where itself, or a view under it that takes the touch)
    // through where: on its middle, or with that covered (by a bar over a list's row), on the middle of
    // a quarter of it that shows. None when where is not in a window or wholly covered.
    static std::optional<AwaitedTouch> tapReaching(ui::View& where, const ui::View& receiver);
    static std::optional<AwaitedTouch> tapReaching(ui::View& where) { return tapReaching(where, where); }
    AwaitedTouch resultingAfter(double seconds) const {
        AwaitedTouch later = *this;
        later.resultTime = seconds;
        return later;
    }

    // Given as a finger does: down, held on the clock the fingers move (a tap's short moment or the
    // hold's duration), up where it went down; a swipe's finger moves on to its end and lifts there.
    void give(ui::TouchInjector& fingers) const;

    friend bool operator==(const AwaitedTouch&, const AwaitedTouch&) = default;
};

}  // namespace velkaro
