#pragma once

#include "platform/ui/views/event_dispatcher.h"

#include <memory>
#include <vector>

namespace foundation {
class VirtualClock;
}

namespace ui {

// Synthetic fingers for tests and scripted input: taps with several fingers, holds, pans at a steady
// speed and pinches, played into a dispatcher while the virtual clock moves on.
class TouchInjector {
public:
    static constexpr double holdDuration = 0.05;  // how long a tap's fingers stay down
    static constexpr double tapGap = 0.1;         // between the taps of a multi-tap
    static constexpr double fingerSpacing = 20;   // between the fingers of a multi-finger gesture

    TouchInjector(std::shared_ptr<EventDispatcher> dispatcher, foundation::VirtualClock& clock);

    // Points are in the root view's space.
    void tap(Point point, int taps = 1, int touches = 1);
    void tap(const std::vector<Point>& fingers, int taps = 1);
    // Fingers down for duration, then up where they went down.
    void hold(const std::vector<Point>& fingers, double duration);
    // Fingers from `from` to `to` at a steady speed in `steps` moves; lifted at `to`. With
    // liftAfter > 0 the fingers rest there that long before lifting.
    void pan(Point from, Point to, double duration, int steps = 10, int touches = 1, double liftAfter = 0);
    // Two fingers on a horizontal line through center, their distance going from start to end.
    void pinch(Point center, double startDistance, double endDistance, double duration, int steps = 10);

    // One finger at a time; the identifier comes from down().
    int down(Point point);
    void move(int identifier, Point point);
    void up(int identifier, Point point);
    void cancel(int identifier, Point point);
    void wait(double seconds);

private:
    void send(int identifier, TouchPhase phase, Point point);
    std::vector<Point> spread(Point center, int touches) const;

    std::shared_ptr<EventDispatcher> dispatcher_;
    foundation::VirtualClock& clock_;
    int nextIdentifier_ = 1;
    int tapCount_ = 0;
    double lastUpTime_ = -1e9;
};

}  // namespace ui
