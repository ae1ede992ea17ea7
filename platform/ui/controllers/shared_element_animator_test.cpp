/*
 * Runs whole presentations and dismissals on a virtual clock, sampling layers part way and
 * checking completions and cleanup at the end. The fixture's delegate supplies the animators, and
 * its type can change between the two directions.
 */
#include "platform/ui/controllers/shared_element_animator.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class SharedElementAnimatorTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> host = ui::make<View>(Rect(0, 0, 400, 800));
    std::shared_ptr<ViewController> presenter = ui::make<ViewController>();
    std::shared_ptr<ViewController> presented = ui::make<ViewController>();
    std::shared_ptr<SharedElementTransitioningDelegate> delegate = std::make_shared<SharedElementTransitioningDelegate>();

    void SetUp() override {
        presenter->showAsRoot(host);
        presented->setTransitioningDelegate(delegate);
    }
    double now() { return clock.clock().now(); }
};

TEST_F(SharedElementAnimatorTest, PresentsAndDismissesWithTheTypeAndCompletesOnce) {
    delegate->setType(SharedElementAnimationType::CoverDown);
    int presentedDone = 0;
    presenter->present(presented, true, [&] { ++presentedDone; });
    auto view = presented->view();
    // The view's centre travels from y 400 - 800 = -400 to 400, so half way it is at 0.
    EXPECT_NEAR(view->layer()->presentationLayer(now() + 0.175)->position().y, 0, 1e-6);
    // The presenter stays where it is.
    EXPECT_FALSE(presenter->view()->layer()->hasAnimations());
    clock.advance(SharedElementTransition::defaultDuration + 0.05);
    EXPECT_EQ(presentedDone, 1);
    EXPECT_EQ(view->frame(), host->bounds());

    // The dismissal asks the delegate again and now gets Automatic, which resolves to a fade.
    delegate->setType(SharedElementAnimationType::Automatic);
    int dismissedDone = 0;
    presented->dismiss(true, [&] { ++dismissedDone; });
    EXPECT_NEAR(view->layer()->presentationLayer(now() + 0.175)->opacity(), 0.5, 0.1);
    // The view stays in the container until the fade has ended.
    EXPECT_NE(view->superview(), nullptr);
    clock.advance(SharedElementTransition::defaultDuration + 0.05);
    EXPECT_EQ(dismissedDone, 1);
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    // Extra time would let a second completion show up in the sum.
    clock.advance(1);
    EXPECT_EQ(presentedDone + dismissedDone, 2);
}

TEST_F(SharedElementAnimatorTest, EnabledControllersMorphIdentifiedViews) {
    auto icon = ui::make<View>(Rect(20, 20, 40, 40));
    presenter->view()->addSubview(icon);
    auto header = ui::make<View>(Rect(0, 100, 400, 200));
    presented->view()->addSubview(header);
    // The same identifier on both sides is what pairs the icon with the header.
    SharedElementTransition::setIdentifier(*icon, QStringLiteral("ProfileImageView"));
    SharedElementTransition::setIdentifier(*header, QStringLiteral("ProfileImageView"));
    // Enabling one of the two controllers is enough for matching.
    SharedElementTransition::setEnabled(*presented, true);

    presenter->present(presented, true);
    // Overlays stand in for the originals while the morph runs, so both are hidden.
    EXPECT_TRUE(icon->isHidden());
    EXPECT_TRUE(header->isHidden());
    clock.advance(SharedElementTransition::defaultDuration + 0.05);
    EXPECT_FALSE(icon->isHidden());
    EXPECT_FALSE(header->isHidden());

    SharedElementTransition::setEnabled(*presented, false);
    presented->dismiss(true);
    // With matching off the icon is left alone during the dismissal.
    EXPECT_FALSE(icon->isHidden());
    clock.advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace ui
