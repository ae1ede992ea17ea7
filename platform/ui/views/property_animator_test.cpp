/*
 * Drives animators with a virtual clock and checks the box's values, the animator's state and the
 * completions reported. The shared animator takes the box to alpha 0 and x 200 over one linear
 * second, so a fraction translates directly into expected values. The tests read both the value
 * stored on the view and the one presented at the clock's time, because these differ while an
 * animation runs.
 */
#include "platform/ui/views/property_animator.h"

#include "platform/foundation/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui {
namespace {

class PropertyAnimatorTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 400, 400));
    std::shared_ptr<View> box = ui::make<View>(Rect(0, 0, 100, 100));
    std::vector<AnimatingPosition> ended;

    void SetUp() override { root->addSubview(box); }
    std::shared_ptr<PropertyAnimator> fadeAndMove() {
        auto animator = PropertyAnimator::make(1, MediaTimingFunction::linear(), [this] {
            box->setAlpha(0);
            box->setFrame({200, 0, 100, 100});
        });
        animator->addCompletion([this](AnimatingPosition position) { ended.push_back(position); });
        return animator;
    }
    double shownAlpha() { return box->layer()->presentationLayer(clock.clock().now())->opacity(); }
};

TEST_F(PropertyAnimatorTest, APausedAnimatorIsScrubbedAndThenRunsOnToItsEnd) {
    const auto animator = fadeAndMove();
    animator->pauseAnimation();
    EXPECT_EQ(animator->state(), AnimatingState::Active);
    // The block has already set alpha to 0, but activation then shows fraction 0, which brings
    // back the starting 1.
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    animator->setFractionComplete(0.25);
    // A quarter of the way, alpha from 1 to 0 gives 0.75 and x from 0 to 200 gives 50.
    EXPECT_DOUBLE_EQ(box->alpha(), 0.75);
    EXPECT_DOUBLE_EQ(box->frame().origin.x, 50);
    animator->continueAnimation();
    EXPECT_TRUE(animator->isRunning());
    clock.advance(0.375);
    // Half of the remaining 0.75 seconds has passed, so alpha has gone from 0.75 to 0.375 and the
    // fraction from 0.25 to 0.625.
    EXPECT_NEAR(shownAlpha(), 0.375, 1e-9);
    EXPECT_NEAR(animator->fractionComplete(), 0.625, 1e-9);
    EXPECT_TRUE(ended.empty());
    clock.advance(0.4);
    EXPECT_EQ(ended, std::vector{AnimatingPosition::End});
    EXPECT_EQ(animator->state(), AnimatingState::Inactive);
    EXPECT_DOUBLE_EQ(box->alpha(), 0);

    // Let go of while it runs, it still reaches its end.
    auto running = fadeAndMove();
    running->startAnimation();
    const std::weak_ptr<PropertyAnimator> weak = running;
    running.reset();
    clock.advance(1.1);
    EXPECT_EQ(ended.size(), 2u);
    // Once the end timer has fired, nothing may keep the animator alive.
    EXPECT_TRUE(weak.expired());
}

// Never paused, an animator given a fraction scrubs just the same.
TEST_F(PropertyAnimatorTest, AFractionScrubsAnAnimatorThatWasNeverPaused) {
    const auto animator = fadeAndMove();
    animator->setFractionComplete(0.5);
    EXPECT_EQ(animator->state(), AnimatingState::Active);
    EXPECT_FALSE(animator->isRunning());
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
    clock.advance(2);
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
    EXPECT_TRUE(ended.empty());
}

TEST_F(PropertyAnimatorTest, StoppingLeavesTheViewsWhereTheyStand) {
    const auto animator = fadeAndMove();
    // Inactive: stopping and finishing do nothing, and no error.
    animator->stopAnimation(true);
    animator->stopAnimation(false);
    animator->finishAnimation(AnimatingPosition::End);
    EXPECT_EQ(animator->state(), AnimatingState::Inactive);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);

    animator->startAnimation();
    clock.advance(0.5);
    animator->stopAnimation(true);
    EXPECT_EQ(animator->state(), AnimatingState::Inactive);
    EXPECT_NEAR(box->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(shownAlpha(), 0.5, 1e-9);
    clock.advance(2);
    EXPECT_TRUE(ended.empty());

    const auto other = fadeAndMove();
    other->setFractionComplete(0.5);
    other->stopAnimation(false);
    EXPECT_EQ(other->state(), AnimatingState::Stopped);
    other->finishAnimation(AnimatingPosition::Start);
    EXPECT_EQ(ended, std::vector{AnimatingPosition::Start});
    // This animator recorded alpha from 0.5, where the earlier one stopped, so Start returns to
    // 0.5 and not to 1.
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
}

}  // namespace
}  // namespace ui
