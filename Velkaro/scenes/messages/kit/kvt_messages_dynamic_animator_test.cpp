/*
 * Checks one spring's motion over time and then an animator holding three cells. Times are plain
 * numbers passed to the calls, so no clock is needed.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_dynamic_animator.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ui::CollectionViewLayoutAttributes cellAt(int item, double y) {
    auto attributes = ui::CollectionViewLayoutAttributes::forCell({0, item});
    attributes.frame = ui::Rect(4, y, 367, 40);
    return attributes;
}

TEST(KvtMessagesSpringBehaviorTest, APushSettlesBackWithoutOvershootingAndPushesAddUp) {
    KvtMessagesSpringBehavior spring(cellAt(0, 100), 0);
    // The centre of the 367 by 40 frame at (4, 100): 187.5 across and 100 + 20 down.
    EXPECT_EQ(spring.anchorPoint(), (ui::Point{4 + 367 / 2.0, 120}));
    spring.push(30, 0);
    EXPECT_EQ(spring.itemAt(0).frame.y(), 130);
    double previous = 30;
    for (double t = 0.05; t < 1.5; t += 0.05) {
        const double now = spring.displacementAt(t);
        // Once settled the displacement stays at 0 and can no longer fall, hence the second
        // condition.
        EXPECT_TRUE(now < previous || now == 0) << "at " << t;
        EXPECT_GE(now, 0) << "a critically damped spring never crosses its anchor";
        previous = now;
    }
    EXPECT_EQ(spring.displacementAt(1.5), 0);
    EXPECT_TRUE(spring.isSettledAt(1.5));

    // Asking about 0.2 after 1.5 works because reading changes nothing; only push() moves the
    // starting point.
    const double midway = spring.displacementAt(0.2);
    spring.push(-10, 0.2);
    EXPECT_DOUBLE_EQ(spring.displacementAt(0.2), midway - 10);
    EXPECT_FALSE(spring.isSettledAt(0.3));
}

TEST(KvtMessagesDynamicAnimatorTest, ItemsInRectAreWhereTheirSpringsHoldThem) {
    KvtMessagesDynamicAnimator animator;
    animator.addBehavior(KvtMessagesSpringBehavior(cellAt(0, 0), 0));
    animator.addBehavior(KvtMessagesSpringBehavior(cellAt(1, 42), 0));
    animator.addBehavior(KvtMessagesSpringBehavior(cellAt(2, 84), 0));
    EXPECT_FALSE(animator.isRunningAt(0));
    // Moves the third cell from 84 to 34. At rest it lies below the 70 point rect used next;
    // pushed, it falls inside.
    animator.behaviors().at({0, 2}).push(-50, 0);
    EXPECT_TRUE(animator.isRunningAt(0.1));

    std::vector<int> found;
    for (const auto& item : animator.itemsInRect(ui::Rect(0, 0, 375, 70), 0)) found.push_back(item.indexPath.item);
    // The order is that of the map's index paths, not of the positions on screen.
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2})) << "the pushed cell reaches into the rect";
    EXPECT_EQ(animator.layoutAttributesForCellAtIndexPath({0, 2}, 0)->frame.y(), 34);
    EXPECT_FALSE(animator.layoutAttributesForCellAtIndexPath({0, 3}, 0));
    // Two seconds are past the settling time, which the test above puts at no more than 1.5.
    EXPECT_FALSE(animator.isRunningAt(2));
}

}  // namespace
}  // namespace velkaro
