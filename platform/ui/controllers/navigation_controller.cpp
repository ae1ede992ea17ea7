/*
 * Keeps a stack of view controllers, shows the last one's view beneath a navigation bar and a
 * toolbar, and moves from one screen to the next. Pushes, pops and whole new stacks all go through
 * replaceStack(), which updates children and appearance, starts the motion and stores the closing
 * steps in finishTransition_. The end of the motion, or the next change of the stack, runs those
 * steps through finishRunningTransition(). layoutContainer() places the bars and the content and
 * refreshes the bar's items from the stack.
 */
#include "platform/ui/controllers/navigation_controller.h"

#include "platform/ui/controllers/shared_element_transition.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/values/device.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/toolbar.h"

#include <algorithm>

namespace ui {

namespace {

// Keys under which the items are stored on a controller itself, so they can be set before it is on
// any stack.
const QString navigationItemKey = QStringLiteral("ui.navigationItem");
const QString toolbarItemsKey = QStringLiteral("ui.toolbarItems");

// The view of a navigation controller keeps its bar and content laid out.
class NavigationView : public View {
public:
    NavigationView(const Rect& frame, const std::shared_ptr<NavigationController>& owner) : View(frame), owner_(owner) {}
    void layoutSubviews() override {
        View::layoutSubviews();
        // The owner may be gone while its view is still being laid out; then the subviews just
        // stay where they are.
        if (auto owner = owner_.lock()) owner->layoutContainer();
    }
    // Laid out away from a window, the bar stood at the top of a safe area that was none.
    void didMoveToWindow() override {
        View::didMoveToWindow();
        setNeedsLayout();
    }

private:
    // Weak because the controller holds this view; a strong pointer back would keep both alive for
    // good.
    std::weak_ptr<NavigationController> owner_;
};

// How far the outgoing view drifts while the incoming one slides over it.
constexpr double parallax = 1.0 / 3;

}  // namespace

void NavigationController::setUp() {
    ViewController::setUp();
    // The first controller waits in root_ until now, because replaceStack() calls
    // shared_from_this(), which needs a shared owner. The exchange empties root_, leaving the
    // stack as the one place that holds it.
    if (auto root = std::exchange(root_, nullptr)) setViewControllers({root}, false);
}

void NavigationController::loadView() {
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    auto view = ui::make<NavigationView>(Rect(Point{}, Device::current().screenSize()), self);
    // Set before the rest is built: layoutContainer() below goes through viewIfLoaded() and would
    // return at once without it.
    setView(view);
    content_ = ui::make<View>(view->bounds());
    bar_ = ui::make<NavigationBar>();
    bar_->setDelegate(std::static_pointer_cast<NavigationBarDelegate>(self));
    // Both follow the view's size at once, not only at the next layout pass.
    content_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    bar_->setAutoresizingMask(AutoresizingFlexibleWidth);
    toolbar_ = ui::make<Toolbar>();
    toolbar_->setAutoresizingMask(AutoresizingFlexibleWidth);
    toolbar_->setHidden(toolbarHidden_);
    // Added first, so that the content lies beneath both bars, which it runs under.
    view->addSubview(content_);
    view->addSubview(bar_);
    view->addSubview(toolbar_);
    layoutContainer();
    // replaceStack() stops early while no view is loaded, so the top view of a stack filled before
    // then is put in place here.
    if (auto top = topViewController()) {
        View::performWithoutAnimation([&] { top->view()->setFrame(content_->bounds()); });
        content_->addSubview(top->view());
    }
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
    // Loading the view is what creates bar_; without this call the first caller would get a null
    // pointer. toolbar() and contentView() do the same.
    view();
    return bar_;
}

const std::shared_ptr<Toolbar>& NavigationController::toolbar() {
    view();
    return toolbar_;
}

const std::shared_ptr<Label>& NavigationController::titleLabel() { return navigationBar()->titleLabel(); }

const std::shared_ptr<View>& NavigationController::contentView() {
    view();
    return content_;
}

// The whole bounds, bars included: content keeps clear of the bars through its safe area, not
// through a smaller frame. Before the view is loaded this is an empty rectangle, and asking does
// not load it.
Rect NavigationController::contentFrame() const {
    auto root = viewIfLoaded();
    return root ? root->bounds() : Rect{};
}

void NavigationController::layoutContainer() {
    auto root = viewIfLoaded();
    if (!root || !content_) return;
    double top = root->safeAreaInsets().top;
    // The items go in first, since the height measured next depends on the title the bar shows.
    showStackInBar(false);
    // Taller while it shows a large title.
    const double barHeight = bar_->sizeThatFits({root->bounds().width(), 0}).height;
    // With a top inset of 47 and a bar 44 high, a shown bar covers 47 to 91, and a hidden one
    // stands at -44, just above the edge, which is where it slides to and from.
    bar_->setFrame({0, barHidden_ ? -barHeight : top, root->bounds().width(), barHeight});
    bar_->setHidden(barHidden_);
    bar_->setBackgroundTopExtension(top);
    auto topController = topViewController();
    content_->setFrame(contentFrame());
    // While a transition runs, the motion owns the top view's frame, and setting it here would cut
    // the slide short.
    if (topController && topController->viewIfLoaded() && topController->viewIfLoaded()->superview() == content_ &&
        !isInTransition())
        topController->viewIfLoaded()->setFrame(content_->bounds());
    const double toolbarHeight = Toolbar::barHeight;
    const double bottom = root->bounds().height() - root->safeAreaInsets().bottom;
    // In a view 844 high with a bottom inset of 34, a shown toolbar ends at 810. A hidden one
    // starts at 844, just below the edge.
    toolbar_->setFrame({0, toolbarHidden_ ? root->bounds().height() : bottom - toolbarHeight, root->bounds().width(), toolbarHeight});
    toolbar_->setHidden(toolbarHidden_);
    // Content under a visible bar keeps clear of it through the safe area.
    EdgeInsets extra;
    // Just the bar's own height is added; the inset at the top is already part of the safe area.
    if (!barHidden_) extra.top = barHeight;
    if (!toolbarHidden_) extra.bottom = toolbarHeight;
    content_->setAdditionalSafeAreaInsets(extra);
}

void NavigationController::setToolbarHidden(bool hidden, bool animated) {
    if (toolbarHidden_ == hidden) return;
    toolbarHidden_ = hidden;
    // The flag is set before the view is loaded, so a first load already builds the toolbar in its
    // new state.
    view();
    if (animated && View::areAnimationsEnabled()) {
        toolbar_->setHidden(false);
        // layoutContainer() hides a toolbar that is to go, so it is shown again straight after, or
        // it would vanish instead of sliding out. The completion then sets the final state.
        View::animate(transitionDuration, [this] { layoutContainer(); toolbar_->setHidden(false); },
                      [weak = std::weak_ptr(toolbar_), hidden](bool) {
                          if (auto toolbar = weak.lock()) toolbar->setHidden(hidden);
                      });
        return;
    }
    layoutContainer();
}

void NavigationController::showToolbarItems() {
    if (!toolbar_) return;
    const auto top = topViewController();
    ToolbarItems items = top ? toolbarItems(*top) : ToolbarItems{};
    // Layout passes come here through showStackInBar(), so equal items are left alone and not set
    // again each time.
    if (items != toolbar_->items()) toolbar_->setItems(std::move(items));
}

void NavigationController::showStackInBar(bool animated) {
    if (!bar_) return;
    std::vector<std::shared_ptr<NavigationItem>> items;
    for (const auto& controller : stack_) {
        auto item = navigationItem(*controller);
        // Passed on at each refresh, so a controller's changed title reaches the bar at the next
        // layout pass.
        item->setDefaultTitle(controller->title());
        items.push_back(item);
    }
    bar_->setItems(std::move(items), animated);
    showToolbarItems();
}

// Pops the controller itself and answers false, since replaceStack() then gives the bar its
// shorter list of items. An item that is not the top's, or a stack of fewer than two, gets true
// and leaves the stack alone.
bool NavigationController::navigationBarShouldPopItem(NavigationBar&, NavigationItem& item) {
    auto top = topViewController();
    if (stack_.size() < 2 || navigationItem(*top).get() != &item) return true;
    popViewController(true);
    return false;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (barHidden_ == hidden) return;
    barHidden_ = hidden;
    view();
    if (animated && View::areAnimationsEnabled()) {
        bar_->setHidden(false);
        // The same order as for the toolbar: lay out, show again for the length of the slide, and
        // hide at the end if asked to.
        View::animate(transitionDuration, [this] { layoutContainer(); bar_->setHidden(false); },
                      [weak = std::weak_ptr(bar_), hidden](bool) {
                          if (auto bar = weak.lock()) bar->setHidden(hidden);
                      });
        return;
    }
    layoutContainer();
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    auto top = topViewController();
    if (!top) return nullptr;
    // Looks one presentation deep; what the presented controller presents in turn is not followed.
    auto presented = top->presentedViewController();
    return presented ? presented : top;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    // Controllers further down the stack are covered, so only the top one is passed on for
    // appearance.
    if (auto top = topViewController()) return {top};
    return {};
}

StatusBarStyle NavigationController::preferredStatusBarStyle() const {
    auto top = topViewController();
    const StatusBarStyle chosen = top ? top->preferredStatusBarStyle() : StatusBarStyle::Default;
    // A shown black bar lies under the status bar, so its text goes light, as on the phone.
    if (chosen == StatusBarStyle::Default && !barHidden_ && bar_ && bar_->barStyle() == BarStyle::Black)
        return StatusBarStyle::LightContent;
    return chosen;
}

std::shared_ptr<ViewController> NavigationController::childForStatusBarStyle() const {
    auto top = topViewController();
    // When a black bar has turned the top's Default into LightContent, naming the top as the child
    // would bring its own answer back; null leaves the choice with this controller.
    if (top && preferredStatusBarStyle() != top->preferredStatusBarStyle()) return nullptr;
    return top;
}

unsigned NavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ViewController::supportedInterfaceOrientations();
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    // Each controller once, in order.
    std::vector<std::shared_ptr<ViewController>> unique;
    for (auto& controller : controllers)
        if (controller && std::ranges::find(unique, controller) == unique.end()) unique.push_back(controller);
    // The new top decides the direction. From A, B, C to A, B it is already on the old stack, so
    // the motion goes backward; from A, B to A, D it is not, so it goes forward.
    bool forward = unique.empty() || std::ranges::find(stack_, unique.back()) == stack_.end();
    replaceStack(std::move(unique), animated, forward ? Direction::Forward : Direction::Backward);
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    // A null controller or one already on the stack is ignored, so the stack holds each controller
    // once.
    if (!controller || std::ranges::find(stack_, controller) != stack_.end()) return;
    auto controllers = stack_;
    controllers.push_back(controller);
    replaceStack(std::move(controllers), animated, Direction::Forward);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    // The root is never popped: with fewer than two controllers the stack stays as it is and null
    // comes back.
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    auto controllers = stack_;
    controllers.pop_back();
    replaceStack(std::move(controllers), animated, Direction::Backward);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (stack_.empty()) return {};
    return popToViewController(stack_.front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    auto it = std::ranges::find(stack_, controller);
    // Nothing to pop if the controller is not on the stack or is the top already. The test for the
    // end comes first, because it + 1 must not be formed from the end.
    if (it == stack_.end() || it + 1 == stack_.end()) return {};
    // Copied before replaceStack() gives stack_ new contents, after which it no longer points into
    // the stack. From A, B, C back to A this returns B, C.
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
    replaceStack({stack_.begin(), it + 1}, animated, Direction::Backward);
    return popped;
}

void NavigationController::finishRunningTransition() {
    // Taken out of the member before it runs: the closing steps can lead back here, and running
    // them twice would end the appearance transitions twice.
    if (auto finish = std::move(finishTransition_)) {
        finishTransition_ = nullptr;
        finish();
    }
}

// Gives the new view's start, the old view's end and whether the new view lies on top. In a Push
// at a width of 390, going forward the new view starts at x 390 and the old one ends at -130;
// going backward the new view starts at -130 and the old one ends at 390. PushLeft mirrors the
// signs.
NavigationController::Motion NavigationController::motion(Direction direction, const Rect& bounds) const {
    double width = bounds.width();
    double height = bounds.height();
    bool forward = direction == Direction::Forward;
    switch (kind_) {
    case TransitionKind::Push:
    case TransitionKind::PushLeft: {
        double side = kind_ == TransitionKind::Push ? 1 : -1;
        // Forward: the new screen slides over from one side; backward: the old one slides off that side.
        if (forward) return {bounds.offsetBy(side * width, 0), bounds.offsetBy(-side * width * parallax, 0), true};
        return {bounds.offsetBy(-side * width * parallax, 0), bounds.offsetBy(side * width, 0), false};
    }
    // The vertical kinds ignore the direction: the kind alone says which view moves, and the other
    // one stays at bounds.
    case TransitionKind::CoverDown: return {bounds.offsetBy(0, -height), bounds, true};
    case TransitionKind::UncoverUp: return {bounds, bounds.offsetBy(0, -height), false};
    case TransitionKind::CoverUp: return {bounds.offsetBy(0, height), bounds, true};
    case TransitionKind::Fade:
    case TransitionKind::None: break;
    }
    return {bounds, bounds, true};
}

void NavigationController::replaceStack(std::vector<std::shared_ptr<ViewController>> controllers, bool animated,
                                        Direction direction) {
    // Settles a motion still under way, so the comparison below starts from a stack whose views,
    // parents and appearance calls are complete.
    finishRunningTransition();
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    auto oldTop = topViewController();
    std::vector<std::shared_ptr<ViewController>> removed, added;
    for (const auto& controller : stack_)
        if (std::ranges::find(controllers, controller) == controllers.end()) removed.push_back(controller);
    for (const auto& controller : controllers)
        if (std::ranges::find(stack_, controller) == stack_.end()) added.push_back(controller);
    // New controllers become children before their views are loaded and shown. Removed ones stay
    // children until settleChildren() runs, so they keep their parent while sliding out.
    for (const auto& controller : added) addChild(controller);
    stack_ = std::move(controllers);
    auto newTop = topViewController();
    showStackInBar(animated && oldTop != newTop);

    std::weak_ptr<NavigationController> weak = self;
    // Holds copies of both lists, which keeps removed controllers alive until the motion ends. The
    // navigation controller is held weakly because this ends up inside its own finishTransition_.
    auto settleChildren = [weak, removed, added] {
        for (const auto& controller : removed) {
            controller->willMoveToParent(nullptr);
            controller->removeFromParent();
        }
        auto navigation = weak.lock();
        // A controller that has got another parent in the meantime is not told that it moved here.
        for (const auto& controller : added)
            if (navigation && controller->parent() == navigation) controller->didMoveToParent(navigation);
    };
    // With the same top, or no view yet, there is nothing to move, so the children are settled at
    // once. From A, B, C to A, C, for example, B leaves without any motion.
    if (oldTop == newTop || !isViewLoaded()) {
        if (oldTop != newTop && isOnScreen()) {
            if (oldTop) oldTop->beginAppearanceTransition(false, false);
            if (newTop) newTop->beginAppearanceTransition(true, false);
            if (oldTop) oldTop->endAppearanceTransition();
            if (newTop) newTop->endAppearanceTransition();
        }
        settleChildren();
        return;
    }

    // A motion needs a screen on both sides, so the first controller and an emptied stack appear
    // at once.
    animated = animated && oldTop && newTop && kind_ != TransitionKind::None && View::areAnimationsEnabled();
    bool live = isOnScreen();
    // New for each transition, so it also tells transitions apart: completions compare it with
    // coordinator_ before they finish anything.
    coordinator_ = std::make_shared<TransitionCoordinator>(animated, transitionDuration);
    if (live) {
        if (oldTop) oldTop->beginAppearanceTransition(false, animated);
        if (newTop) newTop->beginAppearanceTransition(true, animated);
    }
    auto oldView = oldTop ? oldTop->viewIfLoaded() : nullptr;
    // The new screen is loaded if need be, while an old one that never loaded has no view to move
    // out.
    auto newView = newTop ? newTop->view() : nullptr;
    Rect bounds = content_->bounds();
    // Screens that ask for it morph their matched views and play their views' modifiers.
    const bool sharedElements = animated && oldView && newView && SharedElementTransition::matchesElements(*oldTop, *newTop);
    bool fade = animated && kind_ == TransitionKind::Fade && !sharedElements;
    if (fade) {
        // The snapshot is taken now, so the fade starts from the old look.
        auto transition = std::make_shared<Transition>();
        transition->type = TransitionType::Fade;
        transition->duration = transitionDuration;
        std::weak_ptr<TransitionCoordinator> weakCoordinator = coordinator_;
        transition->completion = [weak, weakCoordinator](bool) {
            auto navigation = weak.lock();
            auto coordinator = weakCoordinator.lock();
            // The end of an earlier fade finds another coordinator here and leaves the transition
            // now running alone.
            if (navigation && coordinator && navigation->coordinator_ == coordinator) navigation->finishRunningTransition();
        };
        content_->layer()->addAnimation(transition, transitionAnimationKey);
    }
    // A fade, shared elements and an unanimated change do not slide, so the new view starts where
    // it will stay.
    Motion moves = animated && !fade && !sharedElements ? motion(direction, bounds) : Motion{bounds, bounds, true};
    if (newView) {
        // Without this, a caller's own animation block would animate the jump to the start
        // position.
        View::performWithoutAnimation([&] {
            newView->setAlpha(1);
            newView->setFrame(moves.newStart);
        });
        // Going backward the new view goes beneath the old one, which uncovers it while sliding
        // off. That needs the old view in content_; otherwise the new one is simply put on top.
        if (moves.newOnTop || !oldView || oldView->superview() != content_) content_->addSubview(newView);
        else content_->insertSubviewBelow(newView, oldView);
    }
    auto coordinator = coordinator_;
    // Stored, not run: the end of the motion or the next change of the stack calls it, whichever
    // comes first.
    finishTransition_ = [weak, oldTop, newTop, oldView, newView, live, coordinator, settleChildren] {
        auto navigation = weak.lock();
        if (!navigation) return;
        if (oldView && oldView != newView && oldView->superview() == navigation->content_) {
            oldView->removeFromSuperview();
            // Takes back the offset left by the motion, so the view is in place if its controller
            // is shown again.
            View::performWithoutAnimation([&] { oldView->setFrame(navigation->content_->bounds()); });
        }
        if (newView) View::performWithoutAnimation([&] { newView->setFrame(navigation->content_->bounds()); });
        // live was noted at the start, so each begin gets its matching end even if the container
        // has left the screen since.
        if (live) {
            if (oldTop) oldTop->endAppearanceTransition();
            if (newTop) newTop->endAppearanceTransition();
        }
        settleChildren();
        // The callbacks above may have started another transition, whose coordinator must stay.
        if (navigation->coordinator_ == coordinator) navigation->coordinator_.reset();
        navigation->layoutContainer();
        // Comes last, so whoever waits for the coordinator finds views, parents and layout
        // settled.
        coordinator->finish();
    };
    if (sharedElements) {
        SharedElementTransition::Options options;
        options.type = kind_ == TransitionKind::Fade ? SharedElementAnimationType::Fade : SharedElementAnimationType::Automatic;
        options.operation = direction == Direction::Backward ? SharedElementOperation::Pop : SharedElementOperation::Push;
        options.duration = transitionDuration;
        SharedElementTransition::run(content_, oldView, newView, options, [weak, coordinator](bool) {
            auto navigation = weak.lock();
            if (navigation && navigation->coordinator_ == coordinator) navigation->finishRunningTransition();
        });
        return;
    }
    if (fade) {
        // Swapped at once under the fade; the layer transition's end finishes the transition.
        if (oldView && oldView->superview() == content_) oldView->removeFromSuperview();
        return;
    }
    if (!animated) {
        // An unanimated change runs the same closing steps, only straight away.
        finishRunningTransition();
        return;
    }
    View::animate(
        transitionDuration,
        [oldView, newView, bounds, moves] {
            // The new view moves to its final place while the old one drifts or slides to the end
            // given by motion().
            if (newView) newView->setFrame(bounds);
            if (oldView) oldView->setFrame(moves.oldEnd);
        },
        [weak, coordinator](bool) {
            auto navigation = weak.lock();
            if (navigation && navigation->coordinator_ == coordinator) navigation->finishRunningTransition();
        });
}

std::shared_ptr<NavigationItem> navigationItem(ViewController& controller) {
    auto item = std::static_pointer_cast<NavigationItem>(controller.associatedObject(navigationItemKey));
    if (!item) {
        // Made on first request and then kept, so a controller has one item for good;
        // navigationBarShouldPopItem() compares these pointers.
        item = std::make_shared<NavigationItem>();
        controller.setAssociatedObject(navigationItemKey, item);
    }
    return item;
}

ToolbarItems toolbarItems(const ViewController& controller) {
    const auto items = std::static_pointer_cast<ToolbarItems>(controller.associatedObject(toolbarItemsKey));
    // Nothing is created for a controller without items: the caller gets an empty list, and
    // otherwise a copy.
    return items ? *items : ToolbarItems{};
}

void setToolbarItems(ViewController& controller, ToolbarItems items) {
    controller.setAssociatedObject(toolbarItemsKey, std::make_shared<ToolbarItems>(std::move(items)));
    // Stored first, since showToolbarItems() reads the items back. It shows those of the top
    // controller, so setting them on a covered one changes nothing until that one is on top.
    if (const auto navigation = controller.navigationController()) navigation->showToolbarItems();
}

}  // namespace ui
