/*
 * Checks where the clock's seconds come from as steps, resets and connects follow each other. The
 * times are made up and passed in, so no test waits for real ones. What the clock writes to the
 * shared state is read back from the recording scene's globalCallStartTimer.
 */
#include "Velkaro/scenes/calls/common/call_clock.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

const QDateTime start = QDateTime::fromSecsSinceEpoch(1'000'000);

TEST(CallClockTest, AStepCountsFromItsStartingSecondsOrTheSecondsACallCarriedOver) {
    // Zero carried seconds count as none, so the step's 125 stand; 40 carried seconds replace the
    // 125.
    for (const auto& [carried, expected] : {std::pair<qint64, qint64>{0, 125}, std::pair<qint64, qint64>{40, 40}}) {
        const auto scene = std::make_shared<testing::RecordingPlayer>();
        scene->currentCallTime = carried;
        const SharedScreenState state(scene);
        CallClock clock;
        clock.beginStep(std::nullopt, false, state, start);
        clock.startFrom(125, state);
        EXPECT_EQ(clock.seconds(), expected);
        clock.tick(state, start);
        clock.tick(state, start);
        EXPECT_EQ(clock.seconds(), expected + 2) << "one second per tick, whatever the time";
        EXPECT_FALSE(scene->globalCallStartTimer);
    }
}

TEST(CallClockTest, TheSharedClockRunsOnAcrossStepsThatLeaveItUnset) {
    const auto scene = std::make_shared<testing::RecordingPlayer>();
    const SharedScreenState state(scene);
    CallClock clock;
    clock.beginStep(true, false, state, start);
    EXPECT_EQ(scene->globalCallStartTimer, start) << "started, as none was set";
    clock.tick(state, start.addSecs(5));
    EXPECT_EQ(clock.seconds(), 5);

    // An unset choice keeps the shared clock but clears the restart flag the first step raised, so
    // connecting at 10 leaves the start alone and the tick at 12 reads 12.
    clock.beginStep(std::nullopt, false, state, start.addSecs(9));
    EXPECT_TRUE(clock.usesSharedClock());
    clock.connect(state, start.addSecs(10));
    EXPECT_EQ(scene->globalCallStartTimer, start) << "a running shared clock is not restarted";
    clock.tick(state, start.addSecs(12));
    EXPECT_EQ(clock.seconds(), 12);

    clock.beginStep(false, false, state, start.addSecs(20));
    clock.startFrom(0, state);
    clock.tick(state, start.addSecs(40));
    EXPECT_EQ(clock.seconds(), 1) << "turned off, the step counts by itself";
}

TEST(CallClockTest, AResetStartsTheSharedClockAgainWhenTheCallConnects) {
    const auto scene = std::make_shared<testing::RecordingPlayer>();
    scene->globalCallStartTimer = start;
    const SharedScreenState state(scene);
    CallClock clock;
    // The reset replaces a start that was already set, and connecting replaces it once more: 35
    // less 32 gives 3.
    clock.beginStep(true, true, state, start.addSecs(30));
    EXPECT_EQ(scene->globalCallStartTimer, start.addSecs(30));
    clock.connect(state, start.addSecs(32));
    EXPECT_EQ(scene->globalCallStartTimer, start.addSecs(32));
    clock.tick(state, start.addSecs(35));
    EXPECT_EQ(clock.seconds(), 3);
}

TEST(CallClockTest, WithoutASceneTheSharedClockCountsByItself) {
    CallClock clock;
    // An empty state has no start to give back, so the tick adds one to 7 although 100 seconds
    // have passed.
    clock.beginStep(true, true, SharedScreenState(), start);
    clock.startFrom(7, SharedScreenState());
    clock.connect(SharedScreenState(), start);
    clock.tick(SharedScreenState(), start.addSecs(100));
    EXPECT_EQ(clock.seconds(), 8);
}

}  // namespace
}  // namespace velkaro
