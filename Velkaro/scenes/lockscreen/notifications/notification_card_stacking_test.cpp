/*
 * Checks the look of a card at several depths and the depth gained from its overlap, using an 80
 * pt card and a line at 600. The rows run past the deepest step to show that scale and opacity
 * stop changing while the gather offset still creeps towards its limit.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_card_stacking.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr double line = 600, height = 80;

TEST(NotificationCardStackingTest, CardsPastTheLineShrinkGatherAndFade) {
    struct Row {
        double depth, scale, alpha, gatherBelowLine;
    };
    for (const Row& row : {Row{0, 1, 1, 0}, Row{1, 0.93, 1, 7.33}, Row{2, 0.86, 1, 10.3353}, Row{3, 0.79, 0, 11.5736}, Row{5, 0.79, 0, 12.28}}) {
        SCOPED_TRACE(row.depth);
        const double bottom = line + height;
        const CardStacking s = CardStacking::at(row.depth, height, bottom, line);
        EXPECT_NEAR(s.scale, row.scale, 1e-9);
        EXPECT_NEAR(s.alpha, row.alpha, 1e-9);
        // Depth 0 leaves the card where it is, so the gather formula below does not apply to it.
        if (row.depth == 0) {
            EXPECT_TRUE(s.isIdentity());
            continue;
        }
        const double shrink = 1 - s.scale;
        // Takes the shrink term back out of the shift, leaving the pile's distance under the line.
        // At depth 1 the shift is 2.24 - 72.67, which gives 7.33.
        EXPECT_NEAR(s.translationY - (height / 2 - 8) * shrink + bottom - line, row.gatherBelowLine, 0.01);
    }
}

TEST(NotificationCardStackingTest, DepthIsTheShareOfTheCardPastTheLine) {
    EXPECT_EQ(CardStacking::depthOf(line, height, line), 0);
    EXPECT_EQ(CardStacking::depthOf(line - 10, height, line), 0);
    EXPECT_DOUBLE_EQ(CardStacking::depthOf(line + 20, height, line), 0.25);
    EXPECT_EQ(CardStacking::depthOf(line + 200, height, line), 1);
    // Cards of a point or less count their overlap in points.
    EXPECT_DOUBLE_EQ(CardStacking::depthOf(line + 0.5, 1, line), 0.5);
    EXPECT_EQ(CardStacking::depthOf(line + 3, 0.5, line), 1);
}

}  // namespace
}  // namespace velkaro
