/*
 * Runs a view controller's life: loading its view on demand, moving it through appearance states,
 * nesting it in parents, and presenting or dismissing other controllers. Appearance changes come
 * in begin and end pairs that pass down to children, and presentation drives the same pairs on
 * both controllers involved. A presentation starts in present or dismiss and ends in the closure
 * given to its TransitionContext, which either finishes it or puts the state back. Many methods
 * call shared_from_this, so a controller must already be owned by a shared_ptr when they run.
 */
#include "platform/ui/controllers/view_controller.h"

#include "platform/ui/values/device.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/presentation_controller.h"

#include <algorithm>
#include <cstdio>

namespace ui {

void logDiagnostic(const QString& line) {
    // The text goes through "%s", so percent signs in a line are printed as they are. The flush
    // makes it visible at once even when stdout is buffered.
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

namespace {

std::function<void(ViewController&, ViewController::Preference)>& preferenceHandler() {
    // One handler serves all controllers. It is empty until set, and notifyPreference then does
    // nothing.
    static std::function<void(ViewController&, ViewController::Preference)> handler;
    return handler;
}

// The default view of a controller: reports its layout passes to the controller.
class ControllerView : public View {
public:
    ControllerView(const Rect& frame, const std::shared_ptr<ViewController>& owner) : View(frame), owner_(owner) {}
    void layoutSubviews() override {
        // Locked once for the whole pass, so the controller stays alive from the will callback to
        // the did callback. A view that outlives its controller still lays out, just without
        // reporting.
        auto owner = owner_.lock();
        if (owner) owner->viewWillLayoutSubviews();
        View::layoutSubviews();
        if (owner) owner->viewDidLayoutSubviews();
    }

private:
    // Weak because the controller owns the view; a strong pointer back would keep both alive for
    // good.
    std::weak_ptr<ViewController> owner_;
};

class FullScreenPresentationController : public PresentationController {
public:
    using PresentationController::PresentationController;
    // True makes present and dismiss run the presenter's appearance transitions as well, as it is
    // hidden behind the presented view.
    bool shouldRemovePresentersView() const override { return true; }
};

std::shared_ptr<View> topmostAncestor(std::shared_ptr<View> view) {
    while (view && view->superview()) view = view->superview();
    return view;
}

}  // namespace

ViewController::ViewController() = default;
ViewController::~ViewController() = default;

// Loads the view on first use. view_ is set before viewDidLoad runs, so calling view() from there
// returns it and does not load again. An override of loadView must call setView before it uses
// view(), or it would recurse.
const std::shared_ptr<View>& ViewController::view() {
    if (!view_) {
        assertMade();
        loadView();
        // Reached when an override of loadView sets nothing. This plain view does not report its
        // layout passes to the controller.
        if (!view_) setView(ui::make<View>(Rect(Point{}, Device::current().screenSize())));
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView() { setView(makeControllerView(Rect(Point{}, Device::current().screenSize()))); }

std::shared_ptr<View> ViewController::makeControllerView(const Rect& frame) {
    return ui::make<ControllerView>(frame, shared_from_this());
}

void ViewController::setView(std::shared_ptr<View> view) {
    // The old view stops naming this controller as its responder before it is let go. Setting null
    // leaves the controller unloaded, so the next view() call loads again and repeats viewDidLoad.
    if (view_) setOwningResponder(*view_, nullptr);
    view_ = std::move(view);
    if (!view_) return;
    setOwningResponder(*view_, shared_from_this());
    // Applies a style that was chosen before the view existed.
    if (overrideStyle_ != UserInterfaceStyle::Unspecified) view_->setOverrideUserInterfaceStyle(overrideStyle_);
}

void ViewController::endLifetime() {
    const auto keepAlive = shared_from_this();  // dropped closures may hold the last references
    // The new lifetime is in place before the old one ends, so code that runs during end() finds a
    // fresh one, and the controller can be used again afterwards.
    std::exchange(lifetime_, std::make_unique<foundation::Lifetime>())->end();
    // Walks a copy, because ending a child may change children_.
    for (const auto& child : std::vector(children_)) child->endLifetime();
    if (const auto presented = presented_) presented->endLifetime();
    if (view_) view_->dropDeferredWorkInTree();
}

void ViewController::setAssociatedObject(const QString& key, std::shared_ptr<void> value) {
    if (value) associations_.insert(key, std::move(value));
    else associations_.remove(key);
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // Drops a repeated request but lets a reversal through. From Disappearing, a call with
    // appearing true goes to Appearing and sends viewWillAppear; a transition that is called off
    // relies on this.
    if (appearing ? appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared
                  : appearance_ == Appearance::Disappearing || appearance_ == Appearance::Disappeared)
        return;
    auto keepAlive = shared_from_this();
    appearance_ = appearing ? Appearance::Appearing : Appearance::Disappearing;
    appearanceAnimated_ = animated;
    if (appearing) {
        // Loads the view first, so viewDidLoad comes before viewWillAppear.
        view();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (const auto& child : childrenForAppearance()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    // Without a begin there is nothing to end. Callers use this to end a transition without
    // checking whether one was started.
    if (appearance_ != Appearance::Appearing && appearance_ != Appearance::Disappearing) return;
    auto keepAlive = shared_from_this();
    bool appearing = appearance_ == Appearance::Appearing;
    // The state is settled before the callbacks, so a nested end call from one of them returns
    // early.
    appearance_ = appearing ? Appearance::Appeared : Appearance::Disappeared;
    if (appearing) {
        viewDidAppear(appearanceAnimated_);
        // A controller that takes keys gets them once it is on screen, and gives them up when it leaves.
        if (canBecomeFirstResponder()) becomeFirstResponder();
    } else {
        if (isFirstResponder()) resignFirstResponder();
        viewDidDisappear(appearanceAnimated_);
    }
    for (const auto& child : childrenForAppearance()) child->endAppearanceTransition();
}

void ViewController::viewWillTransitionToSize(Size size, TransitionCoordinator& coordinator) {
    // An override has to call this base version for the size change to reach the children.
    for (const auto& child : children_) child->viewWillTransitionToSize(size, coordinator);
}

void ViewController::transitionToSize(Size size, bool animated) {
    animated = animated && View::areAnimationsEnabled();
    auto coordinator = std::make_shared<TransitionCoordinator>(animated, sizeTransitionDuration);
    // Controllers hear of the new size while the old bounds are still in place, so they can
    // compare the two and use the coordinator before anything moves.
    viewWillTransitionToSize(size, *coordinator);
    auto root = view();
    auto resize = [root, size] {
        root->setBounds(Rect(Point{}, size));
        // Laying out inside the block makes the subviews' new frames part of the same animation as
        // the root's bounds.
        root->layoutIfNeeded();
    };
    if (!animated) {
        View::performWithoutAnimation(resize);
        coordinator->finish();
        return;
    }
    View::animate(sizeTransitionDuration, resize, [coordinator](bool) { coordinator->finish(); });
}

void ViewController::showAsRoot(const std::shared_ptr<View>& container) {
    const auto& root = view();
    if (container) {
        // The frame is set before the view joins the container, so it does not animate in from its
        // old size. With no container the appearance callbacks still run.
        View::performWithoutAnimation([&] { root->setFrame(container->bounds()); });
        root->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
        container->addSubview(root);
    }
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this) return;
    if (child->parent().get() == this) return;
    child->willMoveToParent(shared_from_this());
    // Takes the child out of its old parent directly and not through removeFromParent, so a move
    // between parents does not end the child's lifetime. At willMoveToParent above, parent() still
    // gives the old one.
    if (auto previous = child->parent()) std::erase(previous->children_, child);
    children_.push_back(child);
    child->parent_ = weak_from_this();
}

void ViewController::removeFromParent() {
    auto parent = this->parent();
    if (!parent) return;
    // The parent's list may hold the last reference, so this keeps the object alive until the
    // method returns.
    auto self = shared_from_this();
    std::erase(parent->children_, self);
    // Cleared before the callback, so parent() is already null inside didMoveToParent.
    parent_.reset();
    didMoveToParent(nullptr);
    if (!lifetimeEndedByOwner_) endLifetime();
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    // Starts at the parent, so a navigation controller never finds itself, and the nearest
    // enclosing one wins.
    for (auto controller = parent(); controller; controller = controller->parent())
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(controller)) return navigation;
    return nullptr;
}

namespace {

// Follows one preference to the controller that decides it, where child is the childFor method to
// ask at each step. If the root has a full-screen A over it, A names B and B names none, the
// answer is B.
std::shared_ptr<ViewController> followChildren(std::shared_ptr<ViewController> controller,
                                               std::shared_ptr<ViewController> (ViewController::*child)() const) {
    // The limit of 64 steps ends the walk if a controller names itself or the chain forms a loop.
    for (int guard = 0; controller && guard < 64; ++guard) {
        // A full-screen presentation covers its presenter, so the presented one decides.
        if (auto presented = controller->presentedViewController();
            presented && !presented->isBeingDismissed() &&
            presented->modalPresentationStyle() == ModalPresentationStyle::FullScreen) {
            controller = presented;
            continue;
        }
        auto next = ((*controller).*child)();
        if (!next) break;
        controller = next;
    }
    return controller;
}

}  // namespace

std::shared_ptr<ViewController> ViewController::statusBarStyleController() {
    return followChildren(shared_from_this(), &ViewController::childForStatusBarStyle);
}
std::shared_ptr<ViewController> ViewController::statusBarHiddenController() {
    return followChildren(shared_from_this(), &ViewController::childForStatusBarHidden);
}
std::shared_ptr<ViewController> ViewController::homeIndicatorController() {
    return followChildren(shared_from_this(), &ViewController::childForHomeIndicatorAutoHidden);
}

void ViewController::notifyPreference(Preference preference) {
    if (auto& handler = preferenceHandler()) handler(*this, preference);
}

void ViewController::setNeedsStatusBarAppearanceUpdate() { notifyPreference(Preference::StatusBarAppearance); }
void ViewController::setNeedsUpdateOfHomeIndicatorAutoHidden() { notifyPreference(Preference::HomeIndicatorAutoHidden); }
void ViewController::setNeedsUpdateOfSupportedInterfaceOrientations() {
    notifyPreference(Preference::SupportedInterfaceOrientations);
}

void ViewController::setPreferenceUpdateHandler(std::function<void(ViewController&, Preference)> handler) {
    preferenceHandler() = std::move(handler);
}

void ViewController::setOverrideUserInterfaceStyle(UserInterfaceStyle style) {
    // Kept even when no view is loaded; setView hands it on later.
    overrideStyle_ = style;
    if (view_) view_->setOverrideUserInterfaceStyle(style);
}

std::shared_ptr<Responder> ViewController::nextResponder() const {
    // Reads view_ directly, so asking for the next responder does not load a view.
    if (view_) return responderForView(view_->superview());
    return nullptr;
}

// Presentation.

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion) {
    if (!controller || controller.get() == this) return;
    // The controller must be free and this one must not be presenting already. When refused,
    // completion is not called.
    if (presented_ || controller->presentingViewController() || controller->parent()) {
        logDiagnostic(QStringLiteral("Attempt to present a view controller that is already presented or presenting; ignored."));
        return;
    }
    auto self = shared_from_this();
    // Starting from the topmost view lets the container cover everything around the presenter,
    // such as the views of its parents, and not just its own area.
    auto root = topmostAncestor(view());
    auto delegate = controller->transitioningDelegate();
    std::shared_ptr<PresentationController> presentation;
    // A Custom style without a delegate, or whose delegate returns null, falls through to the
    // standard presentation controllers below.
    if (controller->modalPresentationStyle() == ModalPresentationStyle::Custom && delegate)
        presentation = delegate->presentationController(controller, self);
    if (!presentation) {
        if (controller->modalPresentationStyle() == ModalPresentationStyle::FullScreen)
            presentation = std::make_shared<FullScreenPresentationController>(controller, self);
        else
            presentation = std::make_shared<PresentationController>(controller, self);
    }
    // A presentation controller made ahead of time learns its presenter only now.
    presentation->presented_ = controller;
    presentation->presenting_ = self;
    // These links are set before any callback runs, so code called during the transition sees it,
    // and a second present from there is refused.
    presented_ = controller;
    controller->presenting_ = self;
    controller->presentation_ = presentation;
    // Makes dismiss refuse until finishPresentation or the called-off branch clears it.
    controller->beingPresented_ = true;

    auto container = ui::make<View>(root->bounds());
    container->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    presentation->container_ = container;
    root->addSubview(container);
    // Called once the container is in the tree, so the presentation controller can add its own
    // views to it beneath the presented one.
    presentation->presentationTransitionWillBegin();

    bool coversPresenter = presentation->shouldRemovePresentersView();
    controller->beginAppearanceTransition(true, animated);
    if (coversPresenter) beginAppearanceTransition(false, animated);

    const auto& presentedView = controller->view();
    // Asked for only after presentationTransitionWillBegin, so an override can use what it set up
    // there.
    Rect finalFrame = presentation->frameOfPresentedViewInContainerView();
    auto animator = animated && delegate ? delegate->animationControllerForPresented(controller, self) : nullptr;
    // Weak so that a running transition does not keep the presenter alive. If the presenter is
    // gone by the end, the closure does nothing.
    std::weak_ptr<ViewController> weakSelf = self;
    auto context = std::make_shared<TransitionContext>(
        container, self, controller, finalFrame, animated,
        [weakSelf, controller, animator, completion, presentation](bool completed) {
            auto presenter = weakSelf.lock();
            if (!presenter) return;
            // Covers an animator that did not add the view itself, so it is in the container
            // before viewDidAppear.
            if (!controller->view()->superview()) presentation->containerView()->addSubview(controller->view());
            if (completed) {
                presenter->finishPresentation(controller, completion);
            } else {
                // Called off: everything goes back to how it was before.
                controller->beginAppearanceTransition(false, false);
                controller->endAppearanceTransition();
                // A covered presenter was Disappearing, so this turns it round and the next line
                // brings it to Appeared. A presenter that was not covered had no transition, and
                // the next line leaves it alone. completion is not called on this branch.
                if (presentation->shouldRemovePresentersView()) presenter->beginAppearanceTransition(true, false);
                presenter->endAppearanceTransition();
                presentation->containerView()->removeFromSuperview();
                controller->view()->removeFromSuperview();
                presenter->presented_.reset();
                controller->presenting_.reset();
                controller->presentation_.reset();
                controller->beingPresented_ = false;
                presentation->presentationTransitionDidEnd(false);
            }
            // Comes last, when the controllers' state is already settled either way.
            if (animator) animator->animationEnded(completed);
        });
    if (animator) {
        // The animator now owns the transition and must complete it through the context; until
        // then beingPresented_ stays set and the controller can't be dismissed.
        animator->animateTransition(context);
        return;
    }
    container->addSubview(presentedView);
    if (!animated) {
        View::performWithoutAnimation([&] {
            // A cross-dissolve dismissal leaves the view at alpha 0, so it has to be made visible
            // again when the same controller is reused.
            presentedView->setAlpha(1);
            presentedView->setFrame(finalFrame);
        });
        context->completeTransition(true);
        return;
    }
    // Puts the view at its starting point without animating that step. For a slide in a container
    // 800 high, a final frame at y 0 starts at y 800, just below the edge.
    View::performWithoutAnimation([&] {
        if (controller->modalTransitionStyle() == ModalTransitionStyle::CrossDissolve) {
            presentedView->setFrame(finalFrame);
            presentedView->setAlpha(0);
        } else {
            presentedView->setFrame(finalFrame.offsetBy(0, container->bounds().height()));
        }
    });
    View::animate(
        modalAnimationDuration,
        [presentedView, finalFrame] {
            presentedView->setAlpha(1);
            presentedView->setFrame(finalFrame);
        },
        [context](bool) { context->completeTransition(true); });
}

void ViewController::finishPresentation(const std::shared_ptr<ViewController>& controller, const Completion& completion) {
    // Held locally because a dismissal from viewDidAppear may reset controller->presentation_.
    auto presentation = controller->presentation_;
    // Cleared before viewDidAppear, so a dismiss called from there is accepted.
    controller->beingPresented_ = false;
    controller->endAppearanceTransition();
    if (presentation && presentation->shouldRemovePresentersView()) endAppearanceTransition();
    if (presentation) presentation->presentationTransitionDidEnd(true);
    if (completion) completion();
}

void ViewController::dismiss(bool animated, Completion completion) {
    auto controller = presented_;
    // With nothing presented here, the request is for this controller itself and goes to its
    // presenter. If A presents B and B presents C, B.dismiss removes C and A.dismiss removes both.
    // With no presenter either, completion still runs.
    if (!controller) {
        if (auto presenter = presentingViewController()) {
            presenter->dismiss(animated, std::move(completion));
            return;
        }
        if (completion) completion();
        return;
    }
    // completion is not called when the request is refused.
    if (controller->beingDismissed_ || controller->beingPresented_) {
        logDiagnostic(QStringLiteral("Attempt to dismiss a view controller while a transition is in progress; ignored."));
        return;
    }
    // Whatever the presented one presents goes first, without animation.
    if (controller->presented_) controller->dismiss(false);
    auto self = shared_from_this();
    auto presentation = controller->presentation_;
    // Set before any callback, so a second dismiss during the transition is refused, and a
    // full-screen controller stops deciding the status bar as soon as it starts to leave.
    controller->beingDismissed_ = true;
    presentation->dismissalTransitionWillBegin();
    controller->beginAppearanceTransition(false, animated);
    // The presenter comes back only if it was sent away when the presentation began.
    if (presentation->shouldRemovePresentersView()) beginAppearanceTransition(true, animated);

    auto delegate = controller->transitioningDelegate();
    auto animator = animated && delegate ? delegate->animationControllerForDismissed(controller) : nullptr;
    const auto& dismissedView = controller->view();
    std::weak_ptr<ViewController> weakSelf = self;
    auto context = std::make_shared<TransitionContext>(
        presentation->containerView(), controller, self, dismissedView->frame(), animated,
        [weakSelf, controller, animator, completion, presentation](bool completed) {
            auto presenter = weakSelf.lock();
            if (!presenter) return;
            if (completed) {
                presenter->finishDismissal(completion);
            } else {
                // Called off: the controller returns to Appeared, while the links, container and
                // presentation controller stay, so it can be dismissed again later. completion is
                // not called.
                controller->beingDismissed_ = false;
                controller->beginAppearanceTransition(true, false);
                controller->endAppearanceTransition();
                if (presentation->shouldRemovePresentersView()) presenter->beginAppearanceTransition(false, false);
                presenter->endAppearanceTransition();
                presentation->dismissalTransitionDidEnd(false);
            }
            if (animator) animator->animationEnded(completed);
        });
    if (animator) {
        animator->animateTransition(context);
        return;
    }
    if (!animated) {
        context->completeTransition(true);
        return;
    }
    // Slides down by the container's height: with a height of 800, a frame at y 0 ends at y 800,
    // out of view.
    Rect away = dismissedView->frame().offsetBy(0, presentation->containerView()->bounds().height());
    bool dissolve = controller->modalTransitionStyle() == ModalTransitionStyle::CrossDissolve;
    View::animate(
        modalAnimationDuration,
        [dismissedView, away, dissolve] {
            if (dissolve) dismissedView->setAlpha(0);
            else dismissedView->setFrame(away);
        },
        [context](bool) { context->completeTransition(true); });
}

void ViewController::finishDismissal(const Completion& completion) {
    auto controller = presented_;
    if (!controller) return;
    auto presentation = controller->presentation_;
    // Both views leave the tree before the end calls, so viewDidDisappear runs with the view
    // already off screen.
    controller->view()->removeFromSuperview();
    if (presentation) presentation->containerView()->removeFromSuperview();
    controller->endAppearanceTransition();
    if (presentation && presentation->shouldRemovePresentersView()) endAppearanceTransition();
    // Cleared after the appearance callbacks, which can still see who presented whom, and before
    // completion, which is then free to present again. The local controller pointer keeps the
    // object alive past this reset.
    presented_.reset();
    controller->presenting_.reset();
    controller->beingDismissed_ = false;
    if (presentation) presentation->dismissalTransitionDidEnd(true);
    controller->presentation_.reset();
    // Skipped when lifetimeEndedByOwner_ is set, the same rule as in removeFromParent.
    if (!controller->lifetimeEndedByOwner_) controller->endLifetime();
    if (completion) completion();
}

}  // namespace ui
