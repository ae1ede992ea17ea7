/*
 * Exercises NextTurnWork on a virtual clock, pumping the main loop by hand so that each test
 * decides when posted work may run. Work that runs adds its number to a shared vector, whose
 * contents then show what ran and in which order.
 */
#include "Velkaro/scenes/kit/next_turn_work.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velkaro {
namespace {

class NextTurnWorkTest : public ::testing::Test {
protected:
    void turn() { foundation::pumpMainLoop(clock.clock()); }
    foundation::ScopedVirtualClock clock;
    std::vector<int> ran;
};

TEST_F(NextTurnWorkTest, RunsOnTheNextTurnNotInline) {
    NextTurnWork work;
    work.post([this] { ran.push_back(1); });
    EXPECT_TRUE(work.isPending());
    // Still empty before the loop is pumped: post only queues the work.
    EXPECT_TRUE(ran.empty());
    turn();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_FALSE(work.isPending());
}

TEST_F(NextTurnWorkTest, WorkOvertakenOrDroppedNeverRuns) {
    NextTurnWork work;
    work.post([this] { ran.push_back(1); });
    // The second post replaces the lifetime the first was bound to, so the turn yields {2} and not
    // {1, 2}.
    work.post([this] { ran.push_back(2); });
    turn();
    EXPECT_EQ(ran, std::vector<int>{2});

    work.post([this] { ran.push_back(3); });
    work.drop();
    EXPECT_FALSE(work.isPending());
    turn();
    EXPECT_EQ(ran, std::vector<int>{2});
}

// The captures go with the owner, not when the queue comes round to them.
TEST_F(NextTurnWorkTest, AnOwnerGoneTakesItsWorkAndCapturesWithIt) {
    auto owner = std::make_unique<NextTurnWork>();
    const auto captured = std::make_shared<int>(0);
    owner->post([this, captured] { ran.push_back(1); });
    owner.reset();
    // Checked before the turn: the count is back to 1 only if the queued copy of the capture was
    // released along with the owner.
    EXPECT_EQ(captured.use_count(), 1);
    turn();
    EXPECT_TRUE(ran.empty());
}

// A load that fills its row again posts anew from inside the work.
TEST_F(NextTurnWorkTest, WorkMayPostItsSuccessor) {
    NextTurnWork work;
    work.post([&] {
        ran.push_back(1);
        work.post([this] { ran.push_back(2); });
    });
    turn();
    // The work posted during the first turn gets its run here.
    turn();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace velkaro
