#pragma once

#include "platform/foundation/lifetime.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace foundation {

class Clock;

// A scheduled action on a clock. Dropping the handle does not cancel it; invalidate() does, and
// destroys the action with its captures.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void invalidate() = 0;
    virtual bool isValid() const = 0;     // false once fired (one-shot) or invalidated
    virtual double fireTime() const = 0;  // clock time of the next firing
};
using TimerPtr = std::shared_ptr<Timer>;

// The one source of time for timers, delayed calls, display links and animations.
// Actions run on the main thread. Times are seconds on the clock's own monotonic scale.
class Clock {
public:
    virtual ~Clock() = default;

    virtual double now() const = 0;
    // The wall-clock date and time that corresponds to now().
    virtual QDateTime currentDateTime() const = 0;

    // Runs action after delay seconds (at once on the next turn for delay <= 0);
    // with repeatInterval > 0 it then repeats at that interval until invalidated.
    virtual TimerPtr schedule(double delay, std::function<void()> action, double repeatInterval = 0) = 0;
    // The same, bound to a lifetime: when it ends the timer is invalidated.
    TimerPtr schedule(double delay, std::function<void()> action, const LifetimeToken& lifetime, double repeatInterval = 0);

    // The process-wide clock: a real clock unless a test installed another.
    static Clock& shared();
    static std::shared_ptr<Clock> sharedPointer();
    // Installs clock as the shared one; nullptr puts a real clock back.
    static void setShared(std::shared_ptr<Clock> clock);
};

// Follows real time; timers run from the Qt event loop of the main thread. Its time starts at startTime,
// so it can go on from where another clock stopped.
class RealClock : public Clock {
public:
    explicit RealClock(double startTime = 0);
    using Clock::schedule;
    double now() const override;
    QDateTime currentDateTime() const override;
    TimerPtr schedule(double delay, std::function<void()> action, double repeatInterval = 0) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Time stands still until advance(); due timers fire in time order (ties in scheduling order),
// each seeing now() equal to its own fire time. Timers scheduled while advancing fire in the
// same advance when they fall due within it.
class VirtualClock : public Clock {
public:
    // start is the date at startTime.
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(9, 41)), double startTime = 0);
    using Clock::schedule;
    double now() const override;
    QDateTime currentDateTime() const override;
    TimerPtr schedule(double delay, std::function<void()> action, double repeatInterval = 0) override;

    void advance(double seconds);
    // Fires everything due now (delay 0 actions) without moving time.
    void runPending();
    int pendingTimerCount() const;
    // Moves every pending timer to target with the delay it has left and its interval; their handles
    // go on answering for them there. Afterwards this clock holds none.
    void handOver(Clock& target);

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Installs a virtual clock as the shared clock for a test's lifetime and restores the previous one.
class ScopedVirtualClock {
public:
    explicit ScopedVirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(9, 41)));
    ~ScopedVirtualClock();
    VirtualClock& clock() { return *clock_; }
    void advance(double seconds) { clock_->advance(seconds); }

private:
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<Clock> previous_;
};

}  // namespace foundation
