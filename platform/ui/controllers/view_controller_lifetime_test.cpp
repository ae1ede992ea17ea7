/*
 * Checks that a screen whose closures hold it strongly goes quiet and is freed once its lifetime
 * ends. GalleryScreen starts its work in viewDidLoad() and counts what fires in a Counts owned by
 * the test body. The parameterised test takes an Ending, which shows the screen and takes it away,
 * then compares the counters, two weak pointers and Buildable::liveCount(). A second test covers a
 * cached screen that survives a pop until its owner calls endLifetime(). Time moves on a virtual
 * clock, so animated endings need an advance() to finish.
 */
#include "platform/ui/controllers/view_controller.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/page_view_controller.h"
#include "platform/ui/controls/activity_indicator_view.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

const QString tickNotification = QStringLiteral("GalleryScreenTick");

struct Counts {
    int taps = 0, switches = 0, ticks = 0, delayed = 0, frames = 0, notes = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
    friend void PrintTo(const Counts& c, std::ostream* out) {
        *out << "taps " << c.taps << ", switches " << c.switches << ", ticks " << c.ticks << ", delayed " << c.delayed
             << ", frames " << c.frames << ", notes " << c.notes;
    }
};

// A screen written the plain way: every closure captures the screen or its views strongly.
class GalleryScreen : public ViewController {
public:
    // Keeps a reference to counts, so the caller's Counts must outlive the screen and the closures
    // that capture it.
    GalleryScreen(Counts& counts, std::shared_ptr<View> chrome) : counts_(counts), chrome_(std::move(chrome)) {}
    std::shared_ptr<Button> button;
    std::shared_ptr<SwitchControl> toggle;

protected:
    // Runs on the first view() call. The strong captures form cycles, such as screen to view to
    // button to action and back to the screen, so dropping the outside pointers does not free it;
    // ending the lifetime has to cut them.
    void viewDidLoad() override {
        // shared_from_this() needs a shared_ptr owner already in place, so this setup could not
        // run in the constructor.
        auto self = std::static_pointer_cast<GalleryScreen>(shared_from_this());
        auto stack = ui::make<StackView>();
        stack->setFrame(view()->bounds());
        view()->addSubview(stack);
        auto title = ui::make<Label>();
        title->setText("Gallery");
        stack->addArrangedSubview(title);

        button = ui::make<Button>(ButtonType::System);
        button->setTitle("Next", ControlStateNormal);
        // Added without a lifetime token, so it relies on the view tree dropping its actions
        // (View::dropDeferredWorkInTree) to let go of the screen. The toggle below takes the other
        // route, with a token.
        button->addAction([self](Control&) { ++self->counts_.taps; }, ControlEventTouchUpInside);
        stack->addArrangedSubview(button);
        toggle = ui::make<SwitchControl>();
        toggle->addAction(lifetime(), [self](Control&) { ++self->counts_.switches; }, ControlEventValueChanged);
        stack->addArrangedSubview(toggle);
        auto slider = ui::make<Slider>();
        slider->setValue(0.5, false);
        stack->addArrangedSubview(slider);
        auto progress = ui::make<ProgressView>();
        progress->setProgress(0.3, true);
        stack->addArrangedSubview(progress);
        auto spinner = ui::make<ActivityIndicatorView>();
        spinner->startAnimating();
        stack->addArrangedSubview(spinner);
        GestureRecognizer::add(stack, std::make_shared<TapGestureRecognizer>([self](GestureRecognizer&) {
                                   ++self->counts_.taps;
                               }));

        foundation::Clock::shared().schedule(0.1, [self] { ++self->counts_.ticks; }, lifetime(), 0.1);
        // Due at 30 s, long after the roughly 2 s the screen lives and well inside the 60 s
        // advance that follows, so delayed stays 0 only if the end of the lifetime cancels it.
        foundation::DispatchQueue::main().asyncAfter(30, [self] { ++self->counts_.delayed; }, lifetime());
        link_ = DisplayLink::create(lifetime(), [self](DisplayLink&) { ++self->counts_.frames; });
        link_->start();
        foundation::NotificationCenter::defaultCenter().addObserver(
            tickNotification, lifetime(), [self](const foundation::Notification&) { ++self->counts_.notes; });

        // Both closures capture the pulse itself and carry no token. As the pulse sits in this
        // screen's view tree, the end of the lifetime reaches it through that tree.
        auto pulse = ui::make<View>(Rect(0, 0, 20, 20));
        view()->addSubview(pulse);
        View::animate(0.5, 0, AnimationOptionRepeat | AnimationOptionAutoreverse, [pulse] { pulse->setAlpha(0.2); },
                      [pulse](bool) { pulse->setAlpha(1); });
        // A view outside this screen, animated for it: the completion goes when the screen ends.
        View::animate(1.0, 0, AnimationOptionRepeat, [chrome = chrome_] { chrome->setAlpha(0.5); },
                      foundation::bound(lifetime(), [self](bool) { self->chrome_->setAlpha(1); }));
    }

private:
    Counts& counts_;
    // Lives outside the screen's view tree, so dropping the work in that tree does not reach its
    // animation; the completion that captures the screen needs the token.
    std::shared_ptr<View> chrome_;
    std::shared_ptr<DisplayLink> link_;
};

// How a screen is shown over a window and how it goes away again.
struct Ending {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Returns the controller that end acts on, and the test holds it until its block closes. It
    // may be the screen itself.
    std::function<std::shared_ptr<ViewController>(const std::shared_ptr<Window>&, const std::shared_ptr<ViewController>&)> show;
    std::function<void(const std::shared_ptr<ViewController>& host, const std::shared_ptr<ViewController>& screen)> end;
    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

// Both members exist before a test body starts, so chrome is in place on both sides of the
// liveCount() comparison and does not upset it.
class ScreenLifetimeFixture : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> chrome = ui::make<View>(Rect(0, 0, 390, 54));  // outlives the screen, as a status bar
};

class ScreenLifetime : public ScreenLifetimeFixture, public ::testing::WithParamInterface<Ending> {};

using ScreenLifetimeOwnerEnded = ScreenLifetimeFixture;

// The inner block holds the test's strong pointers to the window, host and screen. Once it closes,
// whatever is still alive is held by the screen's closures or by the code under test.
TEST_P(ScreenLifetime, ShowingAndEndingAGalleryScreenLeavesNothingAliveAndNothingFiring) {
    const long liveBefore = Buildable::liveCount();
    Counts counts;
    std::weak_ptr<ViewController> watchedScreen;
    std::weak_ptr<View> watchedView;
    {
        auto window = ui::make<Window>(Rect(0, 0, 390, 844));
        auto screen = ui::make<GalleryScreen>(counts, chrome);
        watchedScreen = screen;
        const auto host = GetParam().show(window, screen);
        watchedView = screen->view();
        clock.advance(1.0);
        screen->button->sendActions(ControlEventTouchUpInside);
        screen->toggle->sendActions(ControlEventValueChanged);
        foundation::NotificationCenter::defaultCenter().post(tickNotification);
        EXPECT_EQ(counts.taps, 1);
        EXPECT_EQ(counts.switches, 1);
        EXPECT_GT(counts.ticks, 0);
        EXPECT_GT(counts.frames, 0);
        EXPECT_EQ(counts.notes, 1);

        GetParam().end(host, screen);
        clock.advance(1.0);  // transitions finish
    }
    const Counts ended = counts;
    clock.advance(60.0);
    foundation::NotificationCenter::defaultCenter().post(tickNotification);
    EXPECT_EQ(counts, ended);
    // Checked by itself because the comparison with ended would also hold if the call had fired
    // too early, before the copy was made.
    EXPECT_EQ(counts.delayed, 0);
    EXPECT_TRUE(watchedScreen.expired());
    EXPECT_TRUE(watchedView.expired());
    // Catches objects that have no weak pointer of their own here, such as the host controller.
    EXPECT_EQ(Buildable::liveCount(), liveBefore);
}

// A cached screen: popped and pushed again, it keeps what it built once; its owner ends it.
TEST_F(ScreenLifetimeOwnerEnded, APoppedScreenShownAgainKeepsItsActionsAndWorkUntilItsOwnerEndsIt) {
    const long liveBefore = Buildable::liveCount();
    Counts counts;
    std::weak_ptr<ViewController> watchedScreen;
    {
        auto window = ui::make<Window>(Rect(0, 0, 390, 844));
        auto screen = ui::make<GalleryScreen>(counts, chrome);
        // Has to come before the first pop, which would otherwise end the lifetime and strip the
        // screen of its actions.
        screen->setLifetimeEndedByOwner(true);
        watchedScreen = screen;
        auto navigation = ui::make<NavigationController>(ui::make<ViewController>());
        navigation->showAsRoot(window);
        navigation->pushViewController(screen, false);
        clock.advance(0.5);
        navigation->popViewController(false);
        clock.advance(0.5);
        // The view is kept between the pushes, so viewDidLoad() does not run again and no action
        // is added twice; one event must therefore raise taps by exactly 1.
        navigation->pushViewController(screen, false);
        clock.advance(0.5);

        const Counts before = counts;
        screen->button->sendActions(ControlEventTouchUpInside);
        screen->toggle->sendActions(ControlEventValueChanged);
        foundation::NotificationCenter::defaultCenter().post(tickNotification);
        clock.advance(0.5);
        EXPECT_EQ(counts.taps, before.taps + 1);
        EXPECT_EQ(counts.switches, before.switches + 1);
        EXPECT_EQ(counts.notes, before.notes + 1);
        EXPECT_GT(counts.ticks, before.ticks);
        EXPECT_FALSE(screen->lifetime().hasEnded());

        navigation->popViewController(false);
        // With the owner flag set, the pop above leaves the lifetime running. Without this call
        // the closures would still hold the screen after the block and watchedScreen would not
        // expire.
        screen->endLifetime();
    }
    const Counts ended = counts;
    clock.advance(60.0);
    foundation::NotificationCenter::defaultCenter().post(tickNotification);
    EXPECT_EQ(counts, ended);
    EXPECT_TRUE(watchedScreen.expired());
    EXPECT_EQ(Buildable::liveCount(), liveBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ScreenLifetime,
    ::testing::Values(
        Ending{"dismissed",
               [](const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& screen) {
                   auto host = ui::make<ViewController>();
                   host->showAsRoot(window);
                   host->present(screen, true);
                   return host;
               },
               [](const std::shared_ptr<ViewController>& host, const std::shared_ptr<ViewController>&) {
                   host->dismiss(true);
               }},
        Ending{"popped",
               [](const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& screen) {
                   auto navigation = ui::make<NavigationController>(ui::make<ViewController>());
                   navigation->showAsRoot(window);
                   navigation->pushViewController(screen, true);
                   return std::static_pointer_cast<ViewController>(navigation);
               },
               [](const std::shared_ptr<ViewController>& host, const std::shared_ptr<ViewController>&) {
                   std::static_pointer_cast<NavigationController>(host)->popViewController(true);
               }},
        Ending{"paged_away",
               [](const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& screen) {
                   auto pager = ui::make<PageViewController>(PageViewController::TransitionStyle::Scroll,
                                                             PageViewController::NavigationOrientation::Horizontal);
                   pager->setViewControllers({screen}, PageViewController::NavigationDirection::Forward, false);
                   pager->showAsRoot(window);
                   return std::static_pointer_cast<ViewController>(pager);
               },
               [](const std::shared_ptr<ViewController>& host, const std::shared_ptr<ViewController>&) {
                   std::static_pointer_cast<PageViewController>(host)->setViewControllers(
                       {ui::make<ViewController>()}, PageViewController::NavigationDirection::Forward, true);
               }},
        Ending{"removed_from_parent",
               [](const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& screen) {
                   auto parent = ui::make<ViewController>();
                   parent->showAsRoot(window);
                   // Follows the containment order: addChild() makes the willMoveToParent() call
                   // itself, while adding the view and calling didMoveToParent() are left to the
                   // caller.
                   parent->addChild(screen);
                   parent->view()->addSubview(screen->view());
                   screen->didMoveToParent(parent);
                   return parent;
               },
               [](const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>& screen) {
                   // The same order for leaving: the caller announces the null parent, and
                   // removeFromParent() then reports didMoveToParent(null) and ends the lifetime.
                   screen->willMoveToParent(nullptr);
                   screen->view()->removeFromSuperview();
                   screen->removeFromParent();
               }},
        Ending{"ended_by_its_owner",
               [](const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& screen) {
                   // The screen is its own host here. Nothing pops, dismisses or removes it, so
                   // the end function has to call endLifetime() directly.
                   screen->showAsRoot(window);
                   return screen;
               },
               [](const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>& screen) {
                   screen->endLifetime();
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
