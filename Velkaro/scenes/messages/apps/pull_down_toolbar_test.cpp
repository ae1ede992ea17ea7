#include "Velkaro/scenes/messages/apps/pull_down_toolbar.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkaro {
namespace {

constexpr double top = 59;

TEST(PullDownToolbarTest, ADragMovesTheHeaderWithinItsTwoRestsAndTheReleaseSnaps) {
    const struct {
        double dragTo, velocity, during, after;
    } cases[] = {
        {30, -100, top - 30, 0},  // up by 30, released upwards: shut
        {30, 100, top - 30, top},  // released downwards: open
        {200, 0, 0, 0},            // never below 0
        {top / 2, 0, top / 2, 0},  // exactly half way without velocity shuts: opening needs more
        {20, 0, top - 20, top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragTo * 1000 + c.velocity);
        PullDownToolbar header;
        header.place(top);
        header.beginDrag(0);
        EXPECT_EQ(header.scrolled(c.dragTo, false, 500), c.during);
        EXPECT_EQ(header.ended(c.velocity, c.dragTo), c.after);
        EXPECT_FALSE(header.isDragging());
    }
}

TEST(PullDownToolbarTest, ScrollsWithoutADragAndPullsBeyondTheTopLeaveTheHeader) {
    PullDownToolbar header;
    header.place(top);
    EXPECT_EQ(header.scrolled(40, false, 500), std::nullopt);
    header.beginDrag(40);
    EXPECT_EQ(header.scrolled(-20, false, 500), std::nullopt);
    // From a shut header a pull down opens it no further than the inset.
    EXPECT_EQ(header.scrolled(10, false, 500), top);
    EXPECT_EQ(header.y(), top);
}

TEST(PullDownToolbarTest, DeceleratingFollowsOnlyWhileContentRemainsAndTheOffsetMoves) {
    PullDownToolbar header;
    header.place(top);
    header.beginDrag(0);
    EXPECT_EQ(header.scrolled(10, true, 100), top - 10);
    EXPECT_EQ(header.scrolled(10, true, 100), std::nullopt);
    EXPECT_EQ(header.scrolled(20, true, 5), std::nullopt);
    EXPECT_EQ(header.scrolled(30, true, 6), top - 30);
    EXPECT_EQ(header.ended(std::numeric_limits<double>::quiet_NaN(), 30), std::nullopt);
    EXPECT_EQ(header.y(), top - 30);
}

}  // namespace
}  // namespace velkaro
