/*
 * Drives a navigation controller inside a 390 by 844 view and checks its stack, its bars, its
 * views and the appearance calls its screens receive. Screens write their calls into one log that
 * the fixture owns, so a single comparison proves the order of the calls and the absence of extra
 * ones. Time is virtual: an animated change stays in flight until a test advances the clock past
 * its duration. Tests of motion therefore read the moving state first, advance, and then read the
 * settled state.
 */
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/hosts/offscreen_host.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/label.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Log = std::vector<std::string>;

// Writes its four appearance callbacks as "name:call", so the calls of two screens interleave in
// one log in the order they happen.
class Screen : public ViewController {
public:
    Screen(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    void note(const char* call) { log_.push_back(name_ + ":" + call); }
    std::string name_;
    // Held by reference, so the log must outlive the screens; the fixture declares it before them
    // and so destroys it after them.
    Log& log_;
};

class NavigationControllerTest : public ::testing::Test {
protected:
    // Clearing comes after the controller is shown, so whatever the showing logged for "a" stays
    // out of the lists the tests expect.
    NavigationControllerTest() {
        navigation->showAsRoot(root);
        log.clear();
    }
    std::shared_ptr<Screen> make(const std::string& name) { return ui::make<Screen>(name, log); }

    // Declared first, so virtual time is in place before the views and controllers are built and
    // lasts until they are destroyed.
    foundation::ScopedVirtualClock clock;
    Log log;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, 844));  // in no window
    // Needs the log above it, and the controller below needs this screen, so these members can't
    // be reordered freely.
    std::shared_ptr<Screen> first = make("a");
    std::shared_ptr<NavigationController> navigation = ui::make<NavigationController>(first);
};

// Three kinds, each with and without animation, give six rounds that must all produce the same
// eight log entries: four for the push and four for the pop.
TEST_F(NavigationControllerTest, PushAndPopCallAppearanceInOrderAnimatedOrNot) {
    for (auto kind : {NavigationController::TransitionKind::Push, NavigationController::TransitionKind::Fade,
                      NavigationController::TransitionKind::None}) {
        for (bool animated : {false, true}) {
            log.clear();
            navigation->setTransitionKind(kind);
            auto second = make("b");
            second->setTitle("Second");
            navigation->pushViewController(second, animated);
            // None cuts even when animation is asked for, so just Push and Fade with animated true
            // leave a transition running.
            bool animates = animated && kind != NavigationController::TransitionKind::None;
            EXPECT_EQ(navigation->isInTransition(), animates);
            // A fade runs as a layer transition on the content view, so its key is looked up there
            // and not on the screens' own layers.
            if (kind == NavigationController::TransitionKind::Fade && animates) {
                EXPECT_TRUE(navigation->contentView()->layer()->animationKeys().contains(transitionAnimationKey));
            }
            // Goes 0.01 seconds past the end of the 0.35 second motion. Rounds without animation
            // have nothing left to finish, so all rounds can share the checks below.
            clock.advance(NavigationController::transitionDuration + 0.01);
            EXPECT_FALSE(navigation->isInTransition());
            EXPECT_EQ(navigation->topViewController(), second);
            EXPECT_EQ(second->parent(), navigation);
            // The outgoing view has to be removed and not merely covered, so the list must hold
            // exactly one view.
            EXPECT_EQ(navigation->contentView()->subviews(), std::vector{second->view()});
            EXPECT_EQ(second->view()->frame(), navigation->contentView()->bounds());
            EXPECT_EQ(navigation->titleLabel()->text(), "Second");

            // The popped screen is returned at once, even when the slide has only begun; its
            // parent is checked after the clock has moved on.
            EXPECT_EQ(navigation->popViewController(animated), second);
            clock.advance(NavigationController::transitionDuration + 0.01);
            EXPECT_EQ(second->parent(), nullptr);
            EXPECT_EQ(navigation->contentView()->subviews(), std::vector{first->view()});
            // Both "will" calls come before both "did" calls, and within each pair the screen that
            // leaves is told first.
            EXPECT_EQ(log, (Log{"a:willDisappear", "b:willAppear", "a:didDisappear", "b:didAppear", "b:willDisappear",
                                "a:willAppear", "b:didDisappear", "a:didAppear"}))
                << int(kind) << animated;
        }
    }
}

// Samples the two telling ends of each motion, where the new screen starts and where the old one
// finishes, without running the clock in between.
TEST_F(NavigationControllerTest, EachKindMovesTheScreensItsOwnWay) {
    using Kind = NavigationController::TransitionKind;
    struct Case {
        Kind kind;
        // At rest a centre is (195, 422). Push starts the new screen one width to the right, 195 +
        // 390 = 585, and moves the old one a third of the width left, 195 - 130 = 65. The vertical
        // kinds use the full height: 422 - 844 = -422 and 422 + 844 = 1266.
        Point newStart, oldEnd;  // centres in the content view
        bool newOnTop;
    };
    const Case cases[] = {
        {Kind::Push, {585, 422}, {65, 422}, true},
        {Kind::PushLeft, {-195, 422}, {325, 422}, true},
        {Kind::CoverDown, {195, -422}, {195, 422}, true},
        {Kind::UncoverUp, {195, 422}, {195, -422}, false},
        {Kind::CoverUp, {195, 1266}, {195, 422}, true},
    };
    for (const auto& c : cases) {
        navigation->setTransitionKind(c.kind);
        auto second = make("b");
        navigation->pushViewController(second, true);
        // The clock has not moved since the push, so this is the moment the motion began and
        // adding the duration gives its end.
        double start = clock.clock().now();
        auto newLayer = second->view()->layer()->presentationLayer(start);
        auto oldLayer = first->view()->layer()->presentationLayer(start + NavigationController::transitionDuration);
        EXPECT_NEAR(newLayer->position().x, c.newStart.x, 1e-6) << int(c.kind);
        EXPECT_NEAR(newLayer->position().y, c.newStart.y, 1e-6) << int(c.kind);
        EXPECT_NEAR(oldLayer->position().x, c.oldEnd.x, 1e-6) << int(c.kind);
        EXPECT_NEAR(oldLayer->position().y, c.oldEnd.y, 1e-6) << int(c.kind);
        // Later subviews draw over earlier ones, so the last is in front. UncoverUp lifts the old
        // screen away, which needs the new one behind it.
        auto& order = navigation->contentView()->subviews();
        EXPECT_EQ(order.back() == second->view(), c.newOnTop) << int(c.kind);
        // A full second ends the transition, and the pop without animation leaves "a" alone on the
        // stack for the next case.
        clock.advance(1);
        navigation->popViewController(false);
    }
}

// A screen that takes part in shared-element transitions morphs its matched view into the other
// screen's and plays its views' modifiers instead of the plain motion; the appearance calls end it.
TEST_F(NavigationControllerTest, AScreenTakingPartMorphsItsMatchedViews) {
    auto icon = ui::make<View>(Rect(20, 20, 60, 60));
    first->view()->addSubview(icon);
    // The same identifier on the icon here and on the whole view of the second screen is what
    // pairs the two for the morph.
    SharedElementTransition::setIdentifier(*icon, nextScreenIdentifier);
    // Enabled on the outgoing screen alone, which is enough for the push to take the
    // shared-element path.
    SharedElementTransition::setEnabled(*first, true);
    auto second = make("b");
    SharedElementTransition::setIdentifier(*second->view(), nextScreenIdentifier);
    navigation->setTransitionKind(NavigationController::TransitionKind::Fade);
    navigation->pushViewController(second, true);
    ASSERT_TRUE(navigation->isInTransition());
    EXPECT_TRUE(icon->isHidden());
    // The kind is Fade, so the missing layer animation shows that the morph has replaced the plain
    // motion.
    EXPECT_FALSE(navigation->contentView()->layer()->animationKeys().contains(transitionAnimationKey));
    clock.advance(1);
    EXPECT_FALSE(navigation->isInTransition());
    EXPECT_FALSE(icon->isHidden());
    EXPECT_EQ(navigation->topViewController(), second);
    EXPECT_EQ(log, (Log{"a:willDisappear", "b:willAppear", "a:didDisappear", "b:didAppear"}));
}

// The first call sets the stack it already has, and the second slips "b" underneath the top.
// Neither changes what is seen, so even the new screen gets no call.
TEST_F(NavigationControllerTest, SetViewControllersWithTheSameTopFiresNothing) {
    auto second = make("b");
    navigation->setViewControllers({first}, true);
    navigation->setViewControllers({second, first}, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{second, first}));
    // Now "a" leaves and "b", so far hidden below it, becomes the top, which is a real change with
    // the usual four calls.
    navigation->setViewControllers({second}, false);
    EXPECT_EQ(log, (Log{"a:willDisappear", "b:willAppear", "a:didDisappear", "b:didAppear"}));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(navigation->popViewController(false), nullptr);  // the root stays
}

// The second push comes with no time passed, so "b" is still sliding in. Its didAppear must
// nevertheless be logged before its willDisappear, or the calls of the two transitions would mix.
TEST_F(NavigationControllerTest, ANewTransitionFinishesTheRunningOneFirst) {
    auto second = make("b");
    auto third = make("c");
    navigation->pushViewController(second, true);
    navigation->pushViewController(third, true);
    clock.advance(1);
    EXPECT_EQ(log, (Log{"a:willDisappear", "b:willAppear", "a:didDisappear", "b:didAppear", "b:willDisappear",
                        "c:willAppear", "b:didDisappear", "c:didAppear"}));
    // The removed screens come back in stack order, the lowest first.
    EXPECT_EQ(navigation->popToRootViewController(false), (std::vector<std::shared_ptr<ViewController>>{second, third}));
    EXPECT_EQ(navigation->topViewController(), first);
}

TEST_F(NavigationControllerTest, HiddenBarGivesTheContentTheWholeView) {
    // Layout is run first so that the insets read below belong to the bar's current state.
    navigation->view()->layoutIfNeeded();
    EXPECT_FALSE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().top, NavigationController::navigationBarHeight);
    navigation->setNavigationBarHidden(true, false);
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().top, 0);
    EXPECT_EQ(first->view()->frame(), root->bounds());
}

TEST_F(NavigationControllerTest, TheToolbarShowsTheTopScreensItemsOnceShownAndSlidesAway) {
    // A solid 30 by 30 box makes one pixel enough to tell whose item is drawn.
    auto boxItem = [](const Color& color) {
        auto box = ui::make<View>(Rect(0, 0, 30, 30));
        box->setBackgroundColor(color);
        return BarButtonItem::withCustomView(box);
    };
    const auto red = boxItem(Color(1, 0, 0)), blue = boxItem(Color(0, 0, 1));
    setToolbarItems(*first, {red});
    // The column is the middle of a 30 wide box that starts at the bar's edge margin. White is the
    // background, so a white pixel means that no item is drawn there.
    auto pixelAt = [&](double y) {
        root->layoutIfNeeded();
        const QImage image = OffscreenHost(root, {390, 844}, 1).render(Color::whiteColor());
        return QColor(image.pixel(Toolbar::edgeMargin + 15, int(y)));
    };
    const double shownTop = 844 - Toolbar::barHeight;
    EXPECT_TRUE(navigation->isToolbarHidden());
    EXPECT_EQ(pixelAt(shownTop + Toolbar::barHeight / 2), QColor(Qt::white)) << "hidden until a screen shows it";
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().bottom, 0);

    navigation->setToolbarHidden(false, false);
    // The bar sits flush with the bottom edge, its top at 844 less its height.
    EXPECT_EQ(navigation->toolbar()->frame(), Rect(0, shownTop, 390, Toolbar::barHeight));
    EXPECT_EQ(pixelAt(shownTop + Toolbar::barHeight / 2), QColor(Qt::red));
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().bottom, Toolbar::barHeight);

    // The next screen's items replace the first's, and come back with it.
    auto second = make("b");
    // Set before the push, so the items are waiting with the screen when it becomes the top one.
    setToolbarItems(*second, {blue});
    navigation->pushViewController(second, false);
    EXPECT_EQ(pixelAt(shownTop + Toolbar::barHeight / 2), QColor(Qt::blue));
    navigation->popViewController(false);
    EXPECT_EQ(pixelAt(shownTop + Toolbar::barHeight / 2), QColor(Qt::red));

    navigation->setToolbarHidden(true, true);
    // Halfway through, the bar must lie strictly between its shown place and the bottom edge and
    // still count as visible; it is hidden once the slide is over.
    clock.advance(NavigationController::transitionDuration / 2);
    // The presentation layer gives the place the animation has reached at this moment of virtual
    // time.
    const double midway = navigation->toolbar()->layer()->presentationLayer()->frame().origin.y;
    EXPECT_GT(midway, shownTop);
    EXPECT_LT(midway, 844);
    EXPECT_FALSE(navigation->toolbar()->isHidden());
    // Brings the total to one and a half durations, past the end of the slide.
    clock.advance(NavigationController::transitionDuration);
    EXPECT_TRUE(navigation->toolbar()->isHidden());
    EXPECT_EQ(pixelAt(shownTop + Toolbar::barHeight / 2), QColor(Qt::white));
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().bottom, 0);
}

TEST_F(NavigationControllerTest, ALargeTitleMakesTheBarTallerUntilAScreenNeverWantsOne) {
    first->setTitle("Recents");
    const auto bar = navigation->navigationBar();
    bar->setPrefersLargeTitles(true);
    navigation->view()->layoutIfNeeded();
    // The large title gets a row of its own, so the two heights add up, and the content's top
    // inset must grow by the same amount.
    const double tall = NavigationBar::barHeight + NavigationBar::largeTitleHeight;
    EXPECT_EQ(bar->frame().height(), tall);
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().top, tall);
    // The large title replaces the small one, on its own row under the items.
    EXPECT_FALSE(bar->largeTitleLabel()->isHidden());
    EXPECT_TRUE(bar->titleLabel()->isHidden());
    EXPECT_EQ(bar->largeTitleLabel()->text(), "Recents");
    EXPECT_EQ(bar->largeTitleLabel()->frame(), Rect(NavigationBar::edgeMargin, NavigationBar::barHeight, 390 - 2 * NavigationBar::edgeMargin,
                                                    NavigationBar::largeTitleHeight));

    auto second = make("b");
    second->setTitle("Player");
    // The screen's own item overrules the bar's preference while that screen is on top.
    navigationItem(*second)->setLargeTitleDisplayMode(LargeTitleDisplayMode::Never);
    navigation->pushViewController(second, false);
    navigation->view()->layoutIfNeeded();
    EXPECT_EQ(bar->frame().height(), NavigationBar::barHeight);
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().top, NavigationBar::barHeight);
    EXPECT_TRUE(bar->largeTitleLabel()->isHidden());
    EXPECT_EQ(bar->titleLabel()->text(), "Player");
    navigation->popViewController(false);
    // Turning the preference off must shrink the bar for "a" too, whose item never refused a large
    // title.
    bar->setPrefersLargeTitles(false);
    navigation->view()->layoutIfNeeded();
    EXPECT_EQ(bar->frame().height(), NavigationBar::barHeight);
    EXPECT_FALSE(bar->titleLabel()->isHidden());
}

// Asks for one fixed style, so a case can decide what the top screen wants.
class StyledScreen : public ViewController {
public:
    explicit StyledScreen(StatusBarStyle style) : style_(style) {}
    StatusBarStyle preferredStatusBarStyle() const override { return style_; }

private:
    StatusBarStyle style_;
};

TEST_F(NavigationControllerTest, StatusBarStyleIsTheTopScreensAndLightOverAShownBlackBar) {
    struct Case {
        StatusBarStyle screen;
        BarStyle bar;
        bool barHidden;
        StatusBarStyle expected;
    };
    // Only a screen that asks for Default gives way to a black bar, and only while that bar is
    // shown. The third row hides the bar and gets Default back; the fourth keeps its explicit
    // DarkContent over black.
    const Case cases[] = {
        {StatusBarStyle::Default, BarStyle::Default, false, StatusBarStyle::Default},
        {StatusBarStyle::Default, BarStyle::Black, false, StatusBarStyle::LightContent},
        {StatusBarStyle::Default, BarStyle::Black, true, StatusBarStyle::Default},
        {StatusBarStyle::DarkContent, BarStyle::Black, false, StatusBarStyle::DarkContent},
        {StatusBarStyle::LightContent, BarStyle::Default, false, StatusBarStyle::LightContent},
    };
    for (const Case& c : cases) {
        // A new controller for each case keeps the bar style and visibility of one row out of the
        // next.
        auto styled = ui::make<NavigationController>(ui::make<StyledScreen>(c.screen));
        styled->navigationBar()->setBarStyle(c.bar);
        styled->setNavigationBarHidden(c.barHidden, false);
        // Asking through statusBarStyleController() tests the choice between the navigation and
        // its top screen as well as the style that results.
        EXPECT_EQ(styled->statusBarStyleController()->preferredStatusBarStyle(), c.expected)
            << int(c.screen) << " " << int(c.bar) << " " << c.barHidden;
    }
}

TEST_F(NavigationControllerTest, CoordinatorRunsAlongsideAndAfter) {
    auto second = make("b");
    navigation->pushViewController(second, true);
    // Kept in a local pointer, since the controller's own is checked for being set to tell whether
    // a transition runs.
    auto coordinator = navigation->transitionCoordinator();
    ASSERT_TRUE(coordinator);
    EXPECT_FALSE(coordinator->isInteractive());
    bool after = false;
    // The second function belongs to the end of the transition: it must not run on being
    // registered, only after the clock has passed the duration.
    coordinator->animateAlongside([] {}, [&] { after = true; });
    EXPECT_FALSE(after);
    clock.advance(1);
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace ui
