#include "Velkaro/scenes/kit/collapsing_bars.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkaro {
namespace {

// Each delta in turn from bars that have just come up, with the offset, the shown fraction and the
// state after it.
TEST(CollapsingBarsTest, ScrollDeltasMoveTheBarsWithinTheCollapseDistance) {
    struct Move {
        double delta, offset, shown;
        bool moved, collapsed, expanded;
    };
    const struct {
        const char* name;
        double distance;
        std::vector<Move> moves;
    } cases[] = {
        {"pushed up in two steps, then past the end",
         24,
         {{12, -12, 0.5, true, false, false}, {30, -24, 0, true, true, false}, {5, -24, 0, false, true, false}}},
        {"pulled back part way, then past the top",
         24,
         {{30, -24, 0, true, true, false}, {-6, -18, 0.25, true, false, false}, {-40, 0, 1, true, false, true},
          {-3, 0, 1, false, false, true}}},
        {"landscape collapses half as far",
         12,
         {{8, -8, 1.0 / 3, true, false, false}, {8, -12, 0, true, true, false}, {-12, 0, 1, true, false, true}}},
        {"no delta changes nothing", 24, {{0, 0, 1, false, false, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollapsingBars bars;
        bars.setCollapseDistance(c.distance);
        ASSERT_TRUE(bars.reveal(64));
        for (const Move& m : c.moves) {
            SCOPED_TRACE(m.delta);
            EXPECT_EQ(bars.scroll(m.delta), m.moved);
            EXPECT_DOUBLE_EQ(bars.offset(), m.offset);
            EXPECT_DOUBLE_EQ(bars.shownFraction(), m.shown);
            EXPECT_EQ(bars.isCollapsed(), m.collapsed);
            EXPECT_EQ(bars.isExpanded(), m.expanded);
        }
    }
}

// A drag moves the bars by its travel since the last report; lifted, they settle by the way it last went,
// also when the last reports stood still.
TEST(CollapsingBarsTest, ADragMovesByItsTravelAndSettlesByItsLastDirection) {
    struct Report {
        double translation, velocity;
    };
    const struct {
        const char* name;
        std::vector<Report> drag;
        double offsetBeforeLift, settled;
    } cases[] = {
        {"a short push up slides away", {{-5, -50}, {-10, -50}}, -10, -24},
        {"up, then back down: shown again", {{-20, -80}, {-8, 60}}, -8, 0},
        {"a push that ends standing still keeps its way up", {{-6, -40}, {-6, 0}}, -6, -24},
        {"pulled down from the top stays shown", {{10, 40}, {30, 40}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollapsingBars bars;
        bars.reveal(64);
        for (const Report& r : c.drag) bars.drag(r.translation, r.velocity);
        EXPECT_DOUBLE_EQ(bars.offset(), c.offsetBeforeLift);
        bars.lift();
        bars.settle(64);
        EXPECT_DOUBLE_EQ(bars.offset(), c.settled);
        EXPECT_EQ(bars.isCollapsed(), c.settled != 0);
        EXPECT_EQ(bars.isExpanded(), c.settled == 0);
    }
}

// The next drag starts from nothing after a lift, not from where the last one ended.
TEST(CollapsingBarsTest, ALiftForgetsTheTranslation) {
    CollapsingBars bars;
    bars.reveal(64);
    bars.drag(-10, -30);
    bars.lift();
    bars.drag(-4, -30);
    EXPECT_DOUBLE_EQ(bars.offset(), -14);
}

}  // namespace
}  // namespace velkaro
