/*
 * Keeps the process-wide clock and implements two kinds of clock: one runs timers from the Qt
 * event loop, the other moves its time only when told. The handle is not what keeps a timer alive:
 * a real timer refers to itself, a virtual one sits in its clock's queue. Both mark a one-shot
 * done before running its action and run a repeating action from a copy, so an action can
 * invalidate its own timer. Real timers do their work through the main thread; virtual ones fire
 * inside advance(), on its caller's thread.
 */
#include "platform/foundation/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

namespace foundation {

// ---- the shared clock ----

namespace {

std::mutex sharedClockMutex;

std::shared_ptr<Clock>& sharedClockSlot() {
    static std::shared_ptr<Clock> clock;
    return clock;
}

// Rounds up so that a short wait does not become zero: 0.0004 s gives 1 ms, not 0. The clamp comes
// before the cast because converting a double outside int's range is undefined.
int milliseconds(double seconds) {
    return static_cast<int>(std::clamp(std::ceil(seconds * 1000.0), 0.0, double(std::numeric_limits<int>::max())));
}

}  // namespace

std::shared_ptr<Clock> Clock::sharedPointer() {
    std::lock_guard lock(sharedClockMutex);
    std::shared_ptr<Clock>& clock = sharedClockSlot();
    if (!clock) clock = std::make_shared<RealClock>();
    return clock;
}

Clock& Clock::shared() { return *sharedPointer(); }

void Clock::setShared(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(sharedClockMutex);
    sharedClockSlot() = std::move(clock);
}

TimerPtr Clock::schedule(double delay, std::function<void()> action, const LifetimeToken& lifetime, double repeatInterval) {
    // The action owns the binding, so a timer that is done unbinds as it drops its action.
    auto binding = std::make_shared<LifetimeBinding>();
    // The action has to hold the binding before there is a timer to bind, so the binding is filled
    // in afterwards. Its callback gets a weak pointer, so waiting for the lifetime's end does not
    // keep the timer alive.
    TimerPtr timer = schedule(delay, [action = std::move(action), binding] { action(); }, repeatInterval);
    *binding = lifetime.bind([weak = std::weak_ptr<Timer>(timer)] {
        if (const TimerPtr bound = weak.lock()) bound->invalidate();
    });
    return timer;
}

// ---- RealClock ----

struct RealClock::State {
    double startTime;
    QElapsedTimer elapsed;
    explicit State(double start) : startTime(start) { elapsed.start(); }
    double now() const { return startTime + static_cast<double>(elapsed.nsecsElapsed()) / 1e9; }
};

namespace {

// Runs work on the main thread: at once when already there, else on its next turn.
void runOnMainThread(std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

// valid_ and fireTime_ are atomic because a handle may be asked from another thread. After
// construction the QTimer, action_ and self_ are touched only in work passed to runOnMainThread().
class RealTimer : public Timer, public std::enable_shared_from_this<RealTimer> {
public:
    RealTimer(double fireTime, double repeatInterval, std::function<void()> action)
        : fireTime_(fireTime), repeatInterval_(repeatInterval), action_(std::move(action)) {}

    // On the main thread. The timer keeps itself alive until it is done.
    void start(double delay) {
        // A timer scheduled on another thread and invalidated on the main one can see finish()
        // before start(); going on would set a self_ that nothing clears.
        if (!valid_) return;
        self_ = shared_from_this();
        qtimer_ = new QTimer(QCoreApplication::instance());  // owned by the application object
        qtimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer_, &QTimer::timeout, [this] { fire(); });
        qtimer_->start(milliseconds(delay));
    }

    void invalidate() override {
        // Cleared at once, so a timeout that arrives before finish() gets its turn runs nothing.
        valid_ = false;
        runOnMainThread([self = shared_from_this()] { self->finish(); });
    }

    bool isValid() const override { return valid_; }
    double fireTime() const override { return fireTime_; }

private:
    std::atomic<bool> valid_{true};
    std::atomic<double> fireTime_;
    const double repeatInterval_;
    std::function<void()> action_;
    QPointer<QTimer> qtimer_;
    std::shared_ptr<RealTimer> self_;

    void fire() {
        if (!valid_) return;
        const auto keepAlive = shared_from_this();
        if (repeatInterval_ > 0) {
            // Counted from the planned time, not the actual one: 1.0 with an interval of 0.25
            // gives 1.25, then 1.5. The action already reads the next firing.
            fireTime_ = fireTime_ + repeatInterval_;
            qtimer_->setInterval(milliseconds(repeatInterval_));
            // A copy: the action may invalidate its own timer, which drops action_.
            const std::function<void()> action = action_;
            action();
            return;
        }
        valid_ = false;
        const std::function<void()> action = std::move(action_);
        // Comes before the action, so an action that runs an event loop of its own finds the
        // QTimer stopped. action_ was moved out first because finish() clears it.
        finish();
        action();
    }

    void finish() {
        if (qtimer_) {
            qtimer_->stop();
            // Deferred because this can run inside the QTimer's own timeout signal.
            qtimer_->deleteLater();
        }
        action_ = nullptr;
        // Ends the timer's hold on itself, so callers keep a reference of their own across this
        // call.
        self_.reset();
    }
};

}  // namespace

RealClock::RealClock(double startTime) : state_(std::make_shared<State>(startTime)) {}

double RealClock::now() const { return state_->now(); }

QDateTime RealClock::currentDateTime() const { return QDateTime::currentDateTime(); }

TimerPtr RealClock::schedule(double delay, std::function<void()> action, double repeatInterval) {
    const double start = std::max(delay, 0.0);
    auto timer = std::make_shared<RealTimer>(now() + start, repeatInterval, std::move(action));
    runOnMainThread([timer, start] { timer->start(start); });
    return timer;
}

// ---- VirtualClock ----

namespace {

struct VirtualTimer;
// Due timers by (fire time, scheduling order).
using TimerQueue = std::map<std::pair<double, quint64>, std::shared_ptr<VirtualTimer>>;

struct VirtualTimer : Timer {
    // Weak because the queue owns its timers: there is no cycle, and a handle that outlives the
    // clock finds no queue to erase from.
    std::weak_ptr<TimerQueue> queue;
    std::pair<double, quint64> key;
    double repeatInterval = 0;
    std::function<void()> action;
    bool valid = true;
    // Where the timer went when its clock handed it over.
    TimerPtr handedOver;

    void invalidate() override {
        if (handedOver) {
            handedOver->invalidate();
            return;
        }
        if (!valid) return;
        valid = false;
        // Held until the return, so captures whose destructors run code find the timer already off
        // the queue.
        const std::function<void()> dropped = std::move(action);
        if (const auto pending = queue.lock()) pending->erase(key);
    }
    bool isValid() const override { return handedOver ? handedOver->isValid() : valid; }
    double fireTime() const override { return handedOver ? handedOver->fireTime() : key.first; }
};

}  // namespace

struct VirtualClock::State {
    QDateTime start;
    double startTime = 0;
    double now = 0;
    quint64 nextOrder = 0;
    std::shared_ptr<TimerQueue> queue = std::make_shared<TimerQueue>();

    void enqueue(const std::shared_ptr<VirtualTimer>& timer, double fireTime) {
        // The timer keeps the key it is queued under because invalidate() erases by it. A repeat
        // gets a new order number, so at equal times it runs after timers queued earlier.
        timer->key = {fireTime, nextOrder++};
        queue->emplace(timer->key, timer);
    }
};

VirtualClock::VirtualClock(QDateTime start, double startTime) : state_(std::make_shared<State>()) {
    state_->start = std::move(start);
    state_->startTime = startTime;
    state_->now = startTime;
}

double VirtualClock::now() const { return state_->now; }

QDateTime VirtualClock::currentDateTime() const {
    return state_->start.addMSecs(static_cast<qint64>(std::llround((state_->now - state_->startTime) * 1000.0)));
}

TimerPtr VirtualClock::schedule(double delay, std::function<void()> action, double repeatInterval) {
    auto timer = std::make_shared<VirtualTimer>();
    timer->queue = state_->queue;
    timer->repeatInterval = repeatInterval;
    timer->action = std::move(action);
    state_->enqueue(timer, state_->now + std::max(delay, 0.0));
    return timer;
}

void VirtualClock::advance(double seconds) {
    // The state stays alive even if an action drops the last reference to this clock.
    const std::shared_ptr<State> state = state_;
    const double target = state->now + std::max(seconds, 0.0);
    while (!state->queue->empty()) {
        const auto first = state->queue->begin();
        if (first->first.first > target) break;
        const std::shared_ptr<VirtualTimer> timer = first->second;
        state->queue->erase(first);
        state->now = std::max(state->now, timer->key.first);
        if (timer->repeatInterval > 0) {
            // Always later, even for an interval below the clock's resolution.
            const double next = std::max(timer->key.first + timer->repeatInterval,
                                         std::nextafter(timer->key.first, std::numeric_limits<double>::infinity()));
            // Queued again before the action runs, so invalidating from inside the action removes
            // the next firing too.
            state->enqueue(timer, next);
            // A copy: the action may invalidate its own timer, which drops timer->action.
            const std::function<void()> action = timer->action;
            action();
        } else {
            timer->valid = false;
            const std::function<void()> action = std::move(timer->action);
            action();
        }
    }
    // An action may itself have advanced the clock past target; time then stays there instead of
    // going back.
    state->now = std::max(state->now, target);
}

void VirtualClock::runPending() { advance(0); }

int VirtualClock::pendingTimerCount() const { return static_cast<int>(state_->queue->size()); }

void VirtualClock::handOver(Clock& target) {
    // Emptied first: an action dropped on the way may schedule on this clock again.
    TimerQueue pending;
    pending.swap(*state_->queue);
    for (auto& [key, timer] : pending) {
        timer->valid = false;
        // A timer planned for 3 with now at 1 has 2 s left. Going through the timers in key order
        // lets ties keep their order on a target that fires ties in scheduling order.
        timer->handedOver = target.schedule(key.first - state_->now, std::move(timer->action), timer->repeatInterval);
    }
}

// ---- ScopedVirtualClock ----

ScopedVirtualClock::ScopedVirtualClock(QDateTime start)
    : clock_(std::make_shared<VirtualClock>(std::move(start))), previous_(Clock::sharedPointer()) {
    // previous_ was read before this replaces the shared clock. sharedPointer() creates a clock
    // when there is none, so previous_ is not null.
    Clock::setShared(clock_);
}

ScopedVirtualClock::~ScopedVirtualClock() { Clock::setShared(previous_); }

}  // namespace foundation
