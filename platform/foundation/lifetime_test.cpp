/*
 * Checks that ending a lifetime both stops scheduled work and frees what its closures captured.
 * The parameterised tests run one scenario over several kinds of work, each given a token, a
 * capture to hold and a counter to raise; a weak pointer to the capture shows when the last
 * closure holding it is destroyed. The plain tests cover finished and unbound work, bindings used
 * directly, and both forms of guard. Time moves when a test advances the clock.
 */
#include "platform/foundation/answering_guard.h"
#include "platform/foundation/lifetime.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace foundation;

namespace {

// Something a closure captures; expired once every closure holding it is gone.
struct Capture {
    std::shared_ptr<int> held = std::make_shared<int>(0);
    // Initialised from held, so it has to be declared after it.
    std::weak_ptr<int> watch = held;
    // Hands the capture over to closures: from now on only they keep it alive.
    std::shared_ptr<int> release() { return std::move(held); }
};

// Each kind of work a screen schedules, bound to a lifetime; run() counts its firings.
struct Kind {
    const char* name;
    // runs is taken by reference and captured that way, so the counter must outlive whatever gets
    // scheduled.
    std::function<void(const LifetimeToken&, std::shared_ptr<int> capture, int& runs)> schedule;
};

class LifetimeKinds : public ::testing::TestWithParam<Kind> {
protected:
    ScopedVirtualClock clock;
};

TEST_P(LifetimeKinds, EndingCancelsTheWorkAndDestroysItsClosure) {
    Lifetime lifetime;
    Capture capture;
    int runs = 0;
    GetParam().schedule(lifetime.token(), capture.release(), runs);
    clock.advance(1.0);
    // The clock does not drive the notification observer, so a post gives that kind its firing;
    // the other kinds ignore it.
    NotificationCenter::defaultCenter().post("LifetimeTest.tick");
    const int runsBefore = runs;
    EXPECT_GE(runsBefore, 1);
    EXPECT_FALSE(capture.watch.expired());

    lifetime.end();
    // Checked before the clock moves again, which proves that end() itself destroyed the closure
    // and not some later tick.
    EXPECT_TRUE(capture.watch.expired());
    // Far enough to pass the delayed call's 5.0 seconds, so a call that had survived the end would
    // be counted.
    clock.advance(10.0);
    NotificationCenter::defaultCenter().post("LifetimeTest.tick");
    EXPECT_EQ(runs, runsBefore);
}

TEST_P(LifetimeKinds, WorkBoundToAnEndedLifetimeNeverRuns) {
    auto lifetime = std::make_unique<Lifetime>();
    const LifetimeToken token = lifetime->token();
    lifetime.reset();  // the owner going ends it
    EXPECT_TRUE(token.hasEnded());
    Capture capture;
    int runs = 0;
    GetParam().schedule(token, capture.release(), runs);
    // Expired as soon as schedule() returns: an ended token must not leave the closure waiting for
    // its due time.
    EXPECT_TRUE(capture.watch.expired());
    clock.advance(10.0);
    NotificationCenter::defaultCenter().post("LifetimeTest.tick");
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Work, LifetimeKinds,
    ::testing::Values(
        Kind{"repeating_timer",
             [](const LifetimeToken& token, std::shared_ptr<int> capture, int& runs) {
                 Clock::shared().schedule(0.5, [capture, &runs] { ++runs; }, token, 0.5);
             }},
        Kind{"delayed_main_call",
             [](const LifetimeToken& token, std::shared_ptr<int> capture, int& runs) {
                 // The first call runs, the second is still waiting when the lifetime ends.
                 DispatchQueue::main().asyncAfter(0.5, [&runs] { ++runs; }, token);
                 // The capture rides on this later call, so after the first second runs is 1 while
                 // the capture is still alive.
                 DispatchQueue::main().asyncAfter(5.0, [capture, &runs] { ++runs; }, token);
             }},
        Kind{"bound_closure_held_by_unbound_work",
             [](const LifetimeToken& token, std::shared_ptr<int> capture, int& runs) {
                 // The timer gets no token and is not cancelled by the end. It goes on calling the
                 // wrapper, which has let go of the inner closure and does nothing.
                 Clock::shared().schedule(0.5, bound(token, [capture, &runs] { ++runs; }), 0.5);
             }},
        Kind{"notification_observer",
             [](const LifetimeToken& token, std::shared_ptr<int> capture, int& runs) {
                 NotificationCenter::defaultCenter().addObserver("LifetimeTest.tick", token,
                                                                 [capture, &runs](const Notification&) { ++runs; });
             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifetime, FinishedWorkUnbindsAndUnboundWorkIsUntouched) {
    ScopedVirtualClock clock;
    Lifetime lifetime;
    Capture fired, unbound;
    int runs = 0;
    Clock::shared().schedule(0.5, [capture = fired.release(), &runs] { ++runs; }, lifetime.token());
    // Takes no token, so the end of the lifetime must leave it repeating until it is invalidated
    // by hand.
    const TimerPtr free = Clock::shared().schedule(0.5, [capture = unbound.release(), &runs] { ++runs; }, 0.5);
    clock.advance(0.5);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(fired.watch.expired());  // a one-shot timer lets go of its action once it fired
    lifetime.end();
    clock.advance(0.5);
    // One firing from each timer at 0.5 makes 2; the repeating one alone adds the third at 1.0.
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(free->isValid());
    free->invalidate();
    EXPECT_TRUE(unbound.watch.expired());  // invalidating destroys the action too
}

TEST(Lifetime, BindingRunsOnceAndDroppingItUnbinds) {
    Lifetime lifetime;
    int kept = 0, dropped = 0;
    LifetimeBinding keep = lifetime.token().bind([&] { ++kept; });
    // The returned binding is reset at once, which takes the cancellation out before end() can
    // find it.
    lifetime.token().bind([&] { ++dropped; }).reset();
    EXPECT_FALSE(LifetimeToken().hasEnded());  // bound to nothing: never ends
    lifetime.end();
    // The first end() emptied the map, so a second one has nothing to run and kept stays at 1.
    lifetime.end();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST(Lifetime, GuardCallsThroughWhileTheOwnerLives) {
    auto owner = std::make_shared<int>(1);
    int seen = 0;
    auto call = guard(owner, [&seen](int& value, int add) { seen = value + add; });
    call(2);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(owner.use_count(), 1);  // held weakly
    owner.reset();
    call(5);
    EXPECT_EQ(seen, 3);
}

TEST(Lifetime, AnAnsweringGuardAnswersOtherwiseOnceTheOwnerIsGone) {
    auto owner = std::make_shared<int>(10);
    // The second function answers in the owner's place: with the owner at 10, answer(2) gives 10 +
    // 2 = 12, and once it is gone, -2.
    auto answer = guard(std::weak_ptr<int>(owner), [](int& value, int add) { return value + add; }, [](int add) { return -add; });
    EXPECT_EQ(answer(2), 12);
    EXPECT_EQ(owner.use_count(), 1);
    owner.reset();
    EXPECT_EQ(answer(2), -2);
}

}  // namespace
