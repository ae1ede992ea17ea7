/*
 * Checks the typing dots and the footer around them through layer geometry, animation keys and
 * constraint constants. The dots tests drive layout by hand, because the replicator exists only
 * after a layout pass. The footer test configures first, then lays out and measures where the
 * bubble landed.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/replicator_layer.h"
#include "platform/ui/layers/shape_layer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KvtMessagesTypingViewTest, ThreeDotsAcrossTheWidth) {
    auto view = ui::make<KvtMessagesTypingView>();
    // This width gives a diameter of 71.25 / 7.125 = 10. The first centre is 71.25 * 2/7, about
    // 20.36, and the step 71.25 * 3/14, about 15.27, so the centres fall at 20.36, 35.63 and
    // 50.89, all within the 0.05 allowed below.
    view->setFrame(ui::Rect(0, 0, 71.25, 20));
    view->layoutIfNeeded();
    const auto& replicator = view->replicator();
    ASSERT_NE(replicator, nullptr);
    EXPECT_EQ(replicator->instanceCount(), 3);
    const double step = replicator->instanceTransform().m41;
    const double first = view->dot()->position().x;
    EXPECT_DOUBLE_EQ(view->dot()->bounds().width(), 10);
    for (const auto& [index, centre] : {std::pair{0, 20.4}, {1, 35.6}, {2, 50.9}}) EXPECT_NEAR(first + index * step, centre, 0.05);
}

TEST(KvtMessagesTypingViewTest, DarkeningFollowsTheFlagAndDurationWaitsForLayout) {
    auto view = ui::make<KvtMessagesTypingView>();
    view->setFrame(ui::Rect(0, 0, 71.25, 20));
    view->setAnimated(true);
    // No layout has run yet: the dot comes from setUp, so it can carry the animation before a
    // replicator exists.
    ASSERT_NE(view->dot()->animation(KvtMessagesTypingView::darkeningKey), nullptr);
    view->setAnimated(false);
    EXPECT_EQ(view->dot()->animation(KvtMessagesTypingView::darkeningKey), nullptr);
    view->setAnimated(true);
    view->layoutIfNeeded();
    view->setAnimationDuration(3);
    EXPECT_DOUBLE_EQ(view->replicator()->instanceDelay(), 1.33 / 7) << "nothing changes before the next layout";
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(view->replicator()->instanceDelay(), 3.0 / 7);
}

TEST(KvtMessagesTypingIndicatorFooterViewTest, ConfigurationBySideTable) {
    struct Case {
        bool left, animated;
        double bubbleConstant, alignConstant;
    };
    auto list = ui::make<ui::View>(ui::Rect(0, 0, 375, 600));
    // In a list 375 wide, a left bubble needs 375 - 60 - 6 = 309 between its trailing edge and the
    // footer's. On the right the constant is the side margin of 6 itself.
    for (const auto& c : {Case{true, true, 309, 0}, Case{false, false, 6, 6}}) {
        auto footer = ui::make<KvtMessagesTypingIndicatorFooterView>();
        footer->bubbleImageView->setFrame(ui::Rect(0, 0, 60, 40));
        footer->configure(ui::Color(0.5, 0.5, 0.5, 1), ui::Color(0.9, 0.9, 0.9, 1), kvt_testing::kitPictures().bubbleCompactTyping, c.animated, c.left, *list);
        EXPECT_EQ(footer->bubbleImageViewRightHorizontalConstraint->constant(), c.bubbleConstant);
        EXPECT_EQ(footer->typingIndicatorToBubbleImageAlignConstraint->constant(), c.alignConstant);
        EXPECT_TRUE(footer->typingView->isHidden());
        EXPECT_EQ(footer->bubbleImageView->layer()->animation(KvtMessagesTypingIndicatorFooterView::pulsingKey) != nullptr, c.animated);
        footer->setFrame(ui::Rect(0, 0, 375, 44));
        footer->layoutIfNeeded();
        EXPECT_EQ(footer->bubbleImageView->frame().x(), c.left ? 6 : 375 - 6 - 60);
    }
}

}  // namespace
}  // namespace velkaro
