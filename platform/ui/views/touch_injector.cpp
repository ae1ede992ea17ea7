/*
 * Plays scripted finger gestures into an EventDispatcher and advances a virtual clock between the
 * touches. The gestures are built from down, move, up and wait, and each touch goes out through
 * send, which stamps it with the clock's time and the tap count. That count and the time of the
 * last lift outlive a gesture, so two separate calls close in time can form a multi-tap.
 */
#include "platform/ui/views/touch_injector.h"

#include "platform/foundation/clock.h"

namespace ui {

namespace {

// Fingers lifted this close in time count as one multi-tap (like the hosts do).
constexpr double multiTapWindow = 0.35;

}  // namespace

TouchInjector::TouchInjector(std::shared_ptr<EventDispatcher> dispatcher, foundation::VirtualClock& clock)
    : dispatcher_(std::move(dispatcher)), clock_(clock) {}

void TouchInjector::send(int identifier, TouchPhase phase, Point point) {
    // The floor of 1 covers a finger that joins one already down more than 0.35 s after the last
    // lift: down() then resets the count without raising it.
    dispatcher_->handleTouch({identifier, phase, point, clock_.now(), std::max(1, tapCount_)});
}

int TouchInjector::down(Point point) {
    if (clock_.now() - lastUpTime_ > multiTapWindow) tapCount_ = 0;
    // Only a finger that lands while no other is active starts a new tap, so a two-finger tap
    // counts once. With a gap of 0.1 s, two taps in a row carry the counts 1 and 2.
    if (dispatcher_->activeTouches().empty()) ++tapCount_;
    int identifier = nextIdentifier_++;
    send(identifier, TouchPhase::Began, point);
    return identifier;
}

void TouchInjector::move(int identifier, Point point) { send(identifier, TouchPhase::Moved, point); }

void TouchInjector::up(int identifier, Point point) {
    send(identifier, TouchPhase::Ended, point);
    lastUpTime_ = clock_.now();
}

void TouchInjector::cancel(int identifier, Point point) { send(identifier, TouchPhase::Cancelled, point); }

void TouchInjector::wait(double seconds) { clock_.advance(seconds); }

std::vector<Point> TouchInjector::spread(Point center, int touches) const {
    std::vector<Point> points;
    // Centres the row on the point: three fingers 20 apart get the offsets -20, 0 and 20.
    double first = -fingerSpacing * (touches - 1) / 2;
    for (int i = 0; i < touches; ++i) points.push_back({center.x + first + fingerSpacing * i, center.y});
    return points;
}

void TouchInjector::tap(Point point, int taps, int touches) { tap(spread(point, std::max(1, touches)), taps); }

void TouchInjector::tap(const std::vector<Point>& fingers, int taps) {
    for (int i = 0; i < taps; ++i) {
        if (i > 0) wait(tapGap);
        hold(fingers, holdDuration);
    }
}

void TouchInjector::hold(const std::vector<Point>& fingers, double duration) {
    std::vector<int> ids;
    for (Point finger : fingers) ids.push_back(down(finger));
    wait(duration);
    for (std::size_t i = 0; i < ids.size(); ++i) up(ids[i], fingers[i]);
}

void TouchInjector::pan(Point from, Point to, double duration, int steps, int touches, double liftAfter) {
    // At least one step, because the duration and the fraction are divided by it.
    steps = std::max(1, steps);
    std::vector<Point> starts = spread(from, std::max(1, touches));
    std::vector<int> ids;
    for (Point start : starts) ids.push_back(down(start));
    Point delta = to - from;
    std::vector<Point> current = starts;
    for (int step = 1; step <= steps; ++step) {
        wait(duration / steps);
        double fraction = double(step) / steps;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Worked out from the start point, not added to the last one, so rounding errors don't
            // pile up over the steps.
            current[i] = starts[i] + delta * fraction;
            move(ids[i], current[i]);
        }
    }
    if (liftAfter > 0) wait(liftAfter);
    for (std::size_t i = 0; i < ids.size(); ++i) up(ids[i], current[i]);
}

void TouchInjector::pinch(Point center, double startDistance, double endDistance, double duration, int steps) {
    steps = std::max(1, steps);
    auto fingersAt = [center](double distance) {
        return std::pair{Point{center.x - distance / 2, center.y}, Point{center.x + distance / 2, center.y}};
    };
    auto [left, right] = fingersAt(startDistance);
    int first = down(left);
    int second = down(right);
    for (int step = 1; step <= steps; ++step) {
        wait(duration / steps);
        // From 100 to 200 in 10 steps, the first move puts the fingers 110 apart and the last 200.
        std::tie(left, right) = fingersAt(startDistance + (endDistance - startDistance) * step / steps);
        move(first, left);
        move(second, right);
    }
    up(first, left);
    up(second, right);
}

}  // namespace ui
