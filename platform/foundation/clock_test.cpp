/*
 * Checks firing order, repetition, cancelling, dates and hand-over on clocks moved by hand, then
 * the same basics on real time. The virtual tests can compare exact times because nothing happens
 * between calls to advance(). The real ones need a running QCoreApplication and an event loop, so
 * they wait for a condition and compare order and bounds instead of exact moments.
 */
#include "platform/foundation/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace foundation;

TEST(VirtualClock, FiresDueTimersInTimeOrderEachAtItsOwnTime) {
    VirtualClock clock;
    std::vector<std::pair<int, double>> fired;
    // Captures id by value because the inner lambda outlives this call; the clock is read when the
    // action runs, so each entry holds the time that action saw.
    const auto record = [&](int id) { return [&, id] { fired.emplace_back(id, clock.now()); }; };
    clock.schedule(2.0, record(3));
    clock.schedule(0.5, record(1));
    clock.schedule(0.5, record(2));  // a tie fires in scheduling order
    clock.schedule(5.0, record(4));
    clock.advance(3.0);
    EXPECT_EQ(fired, (std::vector<std::pair<int, double>>{{1, 0.5}, {2, 0.5}, {3, 2.0}}));
    EXPECT_EQ(clock.now(), 3.0);
    EXPECT_EQ(clock.pendingTimerCount(), 1);
}

TEST(VirtualClock, TimersScheduledWhileAdvancingFireWhenDueWithinTheSameAdvance) {
    VirtualClock clock;
    std::vector<double> fired;
    clock.schedule(1.0, [&] {
        fired.push_back(clock.now());
        clock.schedule(0.5, [&] { fired.push_back(clock.now()); });
        clock.schedule(5.0, [&] { fired.push_back(clock.now()); });
    });
    clock.advance(2.0);
    // The inner delays count from the outer action's time, not from where advance() ends: 1.0 +
    // 0.5 = 1.5 falls within 2.0, while 1.0 + 5.0 = 6.0 stays pending.
    EXPECT_EQ(fired, (std::vector<double>{1.0, 1.5}));
    EXPECT_EQ(clock.pendingTimerCount(), 1);
}

TEST(VirtualClock, RepeatsUntilInvalidatedAndRunsPendingWithoutMovingTime) {
    VirtualClock clock;
    int ticks = 0;
    TimerPtr repeating = clock.schedule(1.0, [&] { ++ticks; }, 0.25);
    clock.advance(1.6);  // 1.0, 1.25, 1.5
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(repeating->isValid());
    EXPECT_DOUBLE_EQ(repeating->fireTime(), 1.75);
    repeating->invalidate();
    clock.advance(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(repeating->isValid());

    bool ran = false;
    TimerPtr once = clock.schedule(0, [&] { ran = true; });
    EXPECT_TRUE(once->isValid());
    clock.runPending();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(once->isValid());
    // 1.6 + 10 from the two advances; runPending() added nothing.
    EXPECT_DOUBLE_EQ(clock.now(), 11.6);
}

TEST(VirtualClock, ATimerCanInvalidateItselfAndDroppedHandlesStillFire) {
    VirtualClock clock;
    int ticks = 0;
    bool droppedFired = false;
    TimerPtr self;
    // self is captured by reference because it is assigned only after schedule() returns. By the
    // second tick, at 2, the timer is already queued for 3, so the count of 0 below shows that
    // invalidating took that entry out.
    self = clock.schedule(1, [&] { if (++ticks == 2) self->invalidate(); }, 1);
    clock.schedule(1, [&] { droppedFired = true; });  // handle dropped at once
    clock.advance(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(droppedFired);
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST(VirtualClock, DateFollowsTheClock) {
    VirtualClock clock(QDateTime(QDate(2026, 1, 1), QTime(9, 41)));
    clock.advance(90.5);
    // 90.5 s is one minute, 30 seconds and 500 ms after 9:41.
    EXPECT_EQ(clock.currentDateTime(), QDateTime(QDate(2026, 1, 1), QTime(9, 42, 30, 500)));
}

TEST(VirtualClock, StartsAtItsStartTimeWithTheDateThere) {
    VirtualClock clock(QDateTime(QDate(2026, 1, 1), QTime(9, 41)), 100);
    EXPECT_EQ(clock.now(), 100);
    double fired = 0;
    clock.schedule(2, [&] { fired = clock.now(); });
    clock.advance(3);
    EXPECT_EQ(fired, 102);
    EXPECT_EQ(clock.currentDateTime(), QDateTime(QDate(2026, 1, 1), QTime(9, 41, 3)));
}

// What was still pending goes on in the other clock's time: the delay left, the interval, the handle.
TEST(VirtualClock, HandsPendingTimersOverWithTheirDelayLeftAndHandles) {
    VirtualClock first;
    VirtualClock second(QDateTime(QDate(2026, 1, 1), QTime(9, 41)), 50);
    std::vector<std::pair<int, double>> fired;
    const auto record = [&](int id) { return [&, id] { fired.emplace_back(id, second.now()); }; };
    TimerPtr once = first.schedule(3, record(1));
    TimerPtr repeating = first.schedule(2, record(2), 1);
    TimerPtr cancelled = first.schedule(2.5, record(99));
    first.advance(1);
    first.handOver(second);
    EXPECT_EQ(first.pendingTimerCount(), 0);
    EXPECT_EQ(second.pendingTimerCount(), 3);
    // Would fire any timer the first clock had kept, as all three were due by 3 and this reaches
    // 11.
    first.advance(10);
    EXPECT_TRUE(fired.empty());

    EXPECT_TRUE(once->isValid());
    // One of its 3 seconds had passed, so 2 are left: 50 + 2.
    EXPECT_EQ(once->fireTime(), 52);
    cancelled->invalidate();
    EXPECT_FALSE(cancelled->isValid());
    second.advance(2.5);
    // The repeating timer had 1 s left, so it fires at 51 and again at 52. There it comes after
    // the one-shot, because its repeat was queued later; the next, at 53, lies beyond 52.5.
    EXPECT_EQ(fired, (std::vector<std::pair<int, double>>{{2, 51}, {1, 52}, {2, 52}}));
    EXPECT_FALSE(once->isValid());
    EXPECT_TRUE(repeating->isValid());
    repeating->invalidate();
    second.advance(5);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(second.pendingTimerCount(), 0);
}

TEST(ScopedVirtualClock, InstallsAndRestoresTheSharedClock) {
    const std::shared_ptr<Clock> before = Clock::sharedPointer();
    {
        ScopedVirtualClock scoped;
        EXPECT_EQ(&Clock::shared(), &scoped.clock());
        bool fired = false;
        Clock::shared().schedule(1, [&] { fired = true; });
        scoped.advance(1);
        EXPECT_TRUE(fired);
    }
    // Compares pointers: the very same clock has to come back, not just another real one.
    EXPECT_EQ(Clock::sharedPointer(), before);
}

namespace {

// Runs the event loop until done() or a generous limit, so a broken timer fails instead of hanging.
void runEventsUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    // Nothing signals that done() has become true, so it is asked again every millisecond.
    poll.start(1);
    // With the loop as receiver, the call is dropped if the loop is gone before the limit is
    // reached.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

TEST(RealClock, FiresOnTheMainThreadInOrderAndStopsWhenInvalidated) {
    RealClock clock;
    std::vector<int> fired;
    bool onMain = true;
    const double start = clock.now();
    clock.schedule(0, [&] { fired.push_back(1); });
    TimerPtr cancelled = clock.schedule(0.01, [&] { fired.push_back(99); });
    // Due at 0.01, before the 0.02 timer the test waits for, so a failed cancel would have time to
    // add its 99.
    cancelled->invalidate();
    int ticks = 0;
    TimerPtr repeating = clock.schedule(0, [&] {
        onMain = onMain && QThread::currentThread() == QCoreApplication::instance()->thread();
        ++ticks;
    }, 0.001);
    // This thread has no event loop, so the action can run only by way of the main thread. Joining
    // ensures that the call was made, not that the action has run.
    std::thread background([&] { clock.schedule(0, [&] { fired.push_back(3); onMain = onMain && QThread::currentThread() == QCoreApplication::instance()->thread(); }); });
    background.join();
    // Scheduled after the thread's call is in, however late a loaded machine started that thread.
    clock.schedule(0.02, [&] { fired.push_back(2); });
    runEventsUntil([&] { return fired.size() >= 3 && ticks >= 3; });
    repeating->invalidate();
    const int ticksAtStop = ticks;
    // Gives a tick still on its way after invalidate() the chance to show up.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, ticksAtStop);
    EXPECT_TRUE(onMain);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired.back(), 2);  // the only one with a real delay comes last
    EXPECT_FALSE(cancelled->isValid());
    EXPECT_GT(clock.now(), start);
    // The two dates are read one after the other and may fall on either side of a second, hence
    // the tolerance.
    EXPECT_LE(std::abs(clock.currentDateTime().secsTo(QDateTime::currentDateTime())), 1);
}

TEST(RealClock, GoesOnFromItsStartTime) {
    const RealClock clock(1000);
    const double first = clock.now();
    EXPECT_GE(first, 1000);
    // A wide margin, so a slow machine does not fail the test.
    EXPECT_LT(first, 1000 + 60);
    QThread::msleep(2);
    EXPECT_GT(clock.now(), first);
}
