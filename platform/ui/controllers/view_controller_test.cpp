/*
 * Checks a view controller by the order of its callbacks: loading, appearance, size changes,
 * status bar preferences and modal presentation. Recorder overrides the hooks and appends
 * "name:call" to the fixture's log, so one list shows how the calls of several controllers
 * interleave, and most tests compare it with an exact sequence. A virtual clock drives the
 * animations, so an animated step finishes only after an advance(). The last test brings in a
 * custom animator and presentation controller through a delegate and reads back what they
 * recorded.
 */
#include "platform/ui/controllers/view_controller.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controllers/presentation_controller.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Log = std::vector<std::string>;

// Notes every life-cycle call as "name:call".
class Recorder : public ViewController {
public:
    // Keeps a reference to the log, which belongs to the fixture and so outlives the controllers a
    // test body makes.
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }
    void viewWillLayoutSubviews() override { note("willLayout"); }
    void viewDidLayoutSubviews() override { note("didLayout"); }
    void didMoveToParent(const std::shared_ptr<ViewController>& parent) override { note(parent ? "moved" : "left"); }
    // Logs on the way in and then calls the base, which passes the change on to the children, so a
    // parent's entry comes before its child's. The callback given to animateAlongside() runs after
    // the animation: 844 x 390 logs "wide", 390 x 844 logs "tall".
    void viewWillTransitionToSize(Size size, TransitionCoordinator& coordinator) override {
        note(coordinator.isAnimated() ? "resizeAnimated" : "resize");
        coordinator.animateAlongside({}, [this, size] { note(size.width > size.height ? "wide" : "tall"); });
        ViewController::viewWillTransitionToSize(size, coordinator);
    }
    StatusBarStyle preferredStatusBarStyle() const override { return style; }
    // Null when unset or expired, and then the controller answers for itself.
    std::shared_ptr<ViewController> childForStatusBarStyle() const override { return decider.lock(); }

    StatusBarStyle style = StatusBarStyle::Default;
    std::weak_ptr<ViewController> decider;

private:
    void note(const char* call) { log_.push_back(name_ + ":" + call); }
    std::string name_;
    Log& log_;
};

class ViewControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<Recorder> make(const std::string& name) { return ui::make<Recorder>(name, log); }

    foundation::ScopedVirtualClock clock;
    Log log;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, 844));
};

TEST_F(ViewControllerTest, ViewLoadsLazilyOnceAndReportsLayout) {
    auto controller = make("a");
    EXPECT_FALSE(controller->isViewLoaded());
    auto view = controller->view();
    EXPECT_EQ(controller->view(), view);
    view->layoutIfNeeded();
    EXPECT_EQ(log, (Log{"a:load", "a:willLayout", "a:didLayout"}));
    EXPECT_EQ(owningResponder(*view), controller);
}

TEST_F(ViewControllerTest, AppearanceRunsOncePerTransitionAndReachesChildren) {
    auto parent = make("p");
    auto child = make("c");
    parent->addChild(child);
    parent->view()->addSubview(child->view());
    child->didMoveToParent(parent);
    log.clear();
    parent->showAsRoot(root);
    parent->beginAppearanceTransition(true, false);  // already on screen: nothing
    parent->beginAppearanceTransition(false, true);
    parent->beginAppearanceTransition(false, true);
    parent->endAppearanceTransition();
    parent->endAppearanceTransition();
    // The repeated begin and end calls must add nothing: 2 directions x 2 phases x 2 controllers
    // gives these 8 entries, parent first in each phase.
    EXPECT_EQ(log, (Log{"p:willAppear", "c:willAppear", "p:didAppear", "c:didAppear", "p:willDisappear",
                        "c:willDisappear", "p:didDisappear", "c:didDisappear"}));

    log.clear();
    // The parent has already disappeared, so the child gets no disappear calls here and "c:left"
    // is the only entry.
    child->removeFromParent();
    EXPECT_EQ(log, (Log{"c:left"}));
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(ViewControllerTest, SizeTransitionsReachChildrenAndFinishAfterTheAnimation) {
    auto parent = make("p");
    auto child = make("c");
    parent->addChild(child);
    // Loads the parent's view ahead of time to keep "p:load" out of the list. The child's view is
    // not added to it, so no layout entries for "c" follow.
    parent->view();
    log.clear();
    parent->transitionToSize({844, 390}, true);
    EXPECT_EQ(log, (Log{"p:resizeAnimated", "c:resizeAnimated", "p:willLayout", "p:didLayout"}));
    clock.advance(ViewController::sizeTransitionDuration + 0.01);
    // The parent registers its callback before the base call reaches the child, so the child's
    // comes last.
    EXPECT_EQ(log.back(), "c:wide");
    EXPECT_EQ(parent->view()->bounds().size, (Size{844, 390}));
}

TEST_F(ViewControllerTest, PreferencesFollowTheDecidingChildAndUpdatesAreReported) {
    auto parent = make("p");
    auto child = make("c");
    parent->addChild(child);
    child->style = StatusBarStyle::LightContent;
    EXPECT_EQ(parent->statusBarStyleController(), parent);
    parent->decider = child;
    EXPECT_EQ(parent->statusBarStyleController()->preferredStatusBarStyle(), StatusBarStyle::LightContent);

    std::vector<ViewController::Preference> updates;
    // There is one handler for the whole process and it captures the local updates by reference,
    // so it must be removed before the test returns.
    ViewController::setPreferenceUpdateHandler([&](ViewController&, ViewController::Preference p) { updates.push_back(p); });
    child->setNeedsStatusBarAppearanceUpdate();
    child->setNeedsUpdateOfSupportedInterfaceOrientations();
    ViewController::setPreferenceUpdateHandler(nullptr);
    child->setNeedsUpdateOfHomeIndicatorAutoHidden();
    EXPECT_EQ(updates, (std::vector{ViewController::Preference::StatusBarAppearance,
                                    ViewController::Preference::SupportedInterfaceOrientations}));
}

TEST_F(ViewControllerTest, FullScreenPresentationCoversThePresenter) {
    for (bool animated : {false, true}) {
        log.clear();
        auto presenter = make("p");
        presenter->showAsRoot(root);
        auto modal = make("m");
        int presented = 0, dismissed = 0;
        presenter->present(modal, animated, [&] { ++presented; });
        // Without animation the completion has run by the time present() returns; with it, the
        // controller counts as being presented until the 0.5 s have passed.
        if (animated) {
            EXPECT_EQ(presented, 0);
            EXPECT_TRUE(modal->isBeingPresented());
            clock.advance(ViewController::modalAnimationDuration + 0.01);
        }
        EXPECT_EQ(presented, 1);
        EXPECT_EQ(presenter->presentedViewController(), modal);
        EXPECT_EQ(modal->presentingViewController(), presenter);
        EXPECT_EQ(modal->view()->frame(), root->bounds());
        EXPECT_TRUE(modal->view()->isDescendant(*root));

        modal->dismiss(animated, [&] { ++dismissed; });
        clock.advance(ViewController::modalAnimationDuration + 0.01);
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(presenter->presentedViewController(), nullptr);
        EXPECT_EQ(modal->view()->superview(), nullptr);
        EXPECT_EQ(root->subviews().size(), 1u);
        Log appearance;
        // Load and layout entries are filtered out, leaving the appearance calls, whose order has
        // to be the same with and without animation.
        for (const auto& line : log)
            if (line.find("Layout") == std::string::npos && line.find("load") == std::string::npos) appearance.push_back(line);
        EXPECT_EQ(appearance, (Log{"p:willAppear", "p:didAppear", "m:willAppear", "p:willDisappear", "m:didAppear",
                                   "p:didDisappear", "m:willDisappear", "p:willAppear", "m:didDisappear", "p:didAppear"}))
            << animated;
        // Both passes share root, so a view left here would make the subview count 2 in the
        // second.
        presenter->view()->removeFromSuperview();
    }
}

TEST_F(ViewControllerTest, PresentingTwiceIsRefusedAndOverFullScreenLeavesThePresenter) {
    auto presenter = make("p");
    presenter->showAsRoot(root);
    auto first = make("a");
    auto second = make("b");
    first->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    presenter->present(first, false);
    log.clear();
    presenter->present(second, false);
    EXPECT_EQ(presenter->presentedViewController(), first);
    EXPECT_EQ(second->presentingViewController(), nullptr);
    EXPECT_TRUE(presenter->isAppeared());
    presenter->dismiss(false);
    EXPECT_TRUE(presenter->isAppeared());
    // No "p:" entry may appear, as the over-full-screen style kept the presenter on screen, and no
    // "b:" entry, as b was refused.
    EXPECT_EQ(log, (Log{"a:willDisappear", "a:didDisappear"}));
}

// Slides the presented view in from the left over its own duration, then completes.
class SlideAnimator : public AnimatedTransitioning {
public:
    double transitionDuration(const TransitionContext&) const override { return 0.3; }
    void animateTransition(const std::shared_ptr<TransitionContext>& context) override {
        auto view = context->toView();
        Rect target = context->finalFrame();
        context->containerView()->addSubview(view);
        // Places the view one width to the left before the slide, so x goes from -390 to 0 for a
        // 390-wide frame. Inside performWithoutAnimation() the jump itself is not animated.
        View::performWithoutAnimation([&] { view->setFrame(target.offsetBy(-target.width(), 0)); });
        // The transition is over once completeTransition() is called, and the completion given to
        // present() waits for that. Capturing context keeps it alive until then.
        View::animate(0.3, [view, target] { view->setFrame(target); }, [context](bool) { context->completeTransition(true); });
    }
    void animationEnded(bool completed) override { ended.push_back(completed); }
    std::vector<bool> ended;
};

// A half-height card with a dimming view behind it.
class CardPresentation : public PresentationController {
public:
    using PresentationController::PresentationController;
    // The lower half of the container: bounds of 390 x 844 give y = 422 and height 422.
    Rect frameOfPresentedViewInContainerView() const override {
        Rect bounds = containerView()->bounds();
        return {0, bounds.height() / 2, bounds.width(), bounds.height() / 2};
    }
    // The dimming view has to go in before the presented view, since later subviews lie in front.
    void presentationTransitionWillBegin() override {
        dimming = ui::make<View>(containerView()->bounds());
        containerView()->addSubview(dimming);
    }
    void presentationTransitionDidEnd(bool completed) override { didEnd.push_back(completed); }
    std::shared_ptr<View> dimming;
    std::vector<bool> didEnd;
};

class CardDelegate : public ViewControllerTransitioningDelegate {
public:
    std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(const std::shared_ptr<ViewController>&,
                                                                          const std::shared_ptr<ViewController>&) override {
        return animator;
    }
    std::shared_ptr<PresentationController> presentationController(const std::shared_ptr<ViewController>& presented,
                                                                   const std::shared_ptr<ViewController>& presenting) override {
        // With null passed here, present() has to fill in the presenter itself; the test reads it
        // back through presentingViewController().
        card = std::make_shared<CardPresentation>(presented, nullptr);  // made before the presenter is known
        return card;
    }
    std::shared_ptr<SlideAnimator> animator = std::make_shared<SlideAnimator>();
    std::shared_ptr<CardPresentation> card;
};

TEST_F(ViewControllerTest, CustomPresentationUsesTheDelegatesControllerAndAnimator) {
    auto presenter = make("p");
    presenter->showAsRoot(root);
    auto modal = make("m");
    // The controller holds its delegate weakly, so this local pointer is what keeps it alive
    // through the transition.
    auto delegate = std::make_shared<CardDelegate>();
    modal->setModalPresentationStyle(ModalPresentationStyle::Custom);
    modal->setTransitioningDelegate(delegate);
    bool done = false;
    presenter->present(modal, true, [&] { done = true; });
    ASSERT_TRUE(delegate->card);
    EXPECT_EQ(modal->presentationController(), delegate->card);
    EXPECT_EQ(delegate->card->dimming->superview(), delegate->card->containerView());
    clock.advance(0.15);
    EXPECT_FALSE(done);
    // Now 0.15 + 0.2 = 0.35 s have passed, beyond the 0.3 s slide; the check above fell halfway
    // through it.
    clock.advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(modal->view()->frame(), (Rect(0, 422, 390, 422)));
    EXPECT_EQ(delegate->animator->ended, std::vector{true});
    EXPECT_EQ(delegate->card->didEnd, std::vector{true});
    EXPECT_TRUE(presenter->isAppeared());  // a custom presentation leaves the presenter on screen
    EXPECT_EQ(delegate->card->presentingViewController(), presenter);
}

}  // namespace
}  // namespace ui
