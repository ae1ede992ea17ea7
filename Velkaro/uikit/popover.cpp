/*
 * Ties a view controller to its popover presentation and animates that presentation in and out.
 * The state lives on the view controller as associated objects, so separate Popover handles on one
 * controller see the same values. Setting the need flag installs the transitioning delegate, which
 * hands out the stored presentation controller and a new animator for each direction. The animator
 * then takes its anchor point and the background's end states from that same presentation
 * controller.
 */
#include "Velkaro/uikit/popover.h"

#include "Velkaro/uikit/popover_configuration.h"

#include "platform/ui/controllers/view_controller.h"

namespace velkaro {

namespace {

const QString presentationKey = QStringLiteral("velkaro.popover.presentationController");
const QString needKey = QStringLiteral("velkaro.popover.isNeedPopover");
const QString delegateKey = QStringLiteral("velkaro.popover.transitioningDelegate");

// Each key only ever holds its own type, so the cast back is safe.
template <typename T>
std::shared_ptr<T> stored(const ui::ViewController& controller, const QString& key) {
    return std::static_pointer_cast<T>(controller.associatedObject(key));
}

}  // namespace

std::shared_ptr<ui::AnimatedTransitioning> PopoverTransitioningDelegate::animationControllerForPresented(
    const std::shared_ptr<ui::ViewController>&, const std::shared_ptr<ui::ViewController>&) {
    return std::make_shared<PopoverAnimatedTransitioning>(true);
}

std::shared_ptr<ui::AnimatedTransitioning> PopoverTransitioningDelegate::animationControllerForDismissed(
    const std::shared_ptr<ui::ViewController>&) {
    return std::make_shared<PopoverAnimatedTransitioning>(false);
}

std::shared_ptr<ui::PresentationController> PopoverTransitioningDelegate::presentationController(
    const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>&) {
    // The stored controller is returned, so an arrow direction set on it through Popover before
    // presenting is in force here.
    return Popover(presented).popoverPresentationController();
}

// Gives the same durations that animateTransition runs with, as both read the shared
// configuration.
double PopoverAnimatedTransitioning::transitionDuration(const ui::TransitionContext&) const {
    const auto& configuration = *PopoverConfiguration::shared();
    return isPresentation_ ? configuration.animationDuration : configuration.animationDuration2;
}

// Puts the view in its start state without animation, then animates to the end state and reports
// completion. The presented view and the background change in one block, so they move together.
// With the default kinds, presenting takes the view from scale 0 and alpha 0 to 1, and dismissing
// takes it from 1 to scale 0.1 and alpha 0.1.
void PopoverAnimatedTransitioning::animateTransition(const std::shared_ptr<ui::TransitionContext>& context) {
    using Animation = PopoverConfiguration::Animation;
    const auto& configuration = *PopoverConfiguration::shared();
    auto controller = isPresentation_ ? context->toViewController() : context->fromViewController();
    auto view = isPresentation_ ? context->toView() : context->fromView();
    if (isPresentation_) context->containerView()->addSubview(view);
    popoverPresentationController_ = Popover(controller).popoverPresentationController();
    auto popover = popoverPresentationController_;

    ui::View::performWithoutAnimation([&] {
        // Changing a layer's anchor point moves the layer, so the frame is kept and set again
        // before a scale is applied.
        const ui::Rect frame = view->frame();
        view->layer()->setAnchorPoint(popover->anchorPoint());
        view->setFrame(frame);
        for (Animation kind : configuration.animation) {
            if (kind == Animation::Alpha) view->setAlpha(isPresentation_ ? 0 : 1);
            else view->layer()->setTransform(ui::Transform3D::scale(isPresentation_ ? 0 : 1, isPresentation_ ? 0 : 1));
        }
    });
    auto endState = [view, popover, presenting = isPresentation_, kinds = configuration.animation] {
        for (Animation kind : kinds) {
            if (kind == Animation::Alpha) view->setAlpha(presenting ? 1 : 0.1);
            else view->layer()->setTransform(presenting ? ui::Transform3D::identity() : ui::Transform3D::scale(0.1, 0.1));
        }
        if (presenting) popover->applyPresentedState();
        else popover->applyDismissedState();
    };
    // The context outlives the animation through this capture; the animator is dropped with it.
    auto finished = [context, view, presenting = isPresentation_](bool) {
        if (!presenting) view->removeFromSuperview();
        context->completeTransition(!context->transitionWasCancelled());
    };
    if (isPresentation_) {
        ui::View::animateWithSpring(configuration.animationDuration, 0, 0.8, 1, 0, endState, finished);
    } else {
        ui::View::animate(configuration.animationDuration2, 0, 0, endState, finished);
    }
}

// Asking also creates: the new controller is stored at once, so later calls get the same one until
// nullptr is set in its place.
std::shared_ptr<PopoverPresentationController> Popover::popoverPresentationController() const {
    if (auto existing = stored<PopoverPresentationController>(*base_, presentationKey)) return existing;
    auto made = std::make_shared<PopoverPresentationController>(base_, nullptr);
    base_->setAssociatedObject(presentationKey, made);
    return made;
}

void Popover::setPopoverPresentationController(std::shared_ptr<PopoverPresentationController> controller) const {
    base_->setAssociatedObject(presentationKey, std::move(controller));
}

// A controller on which the flag was never set counts as not needing a popover.
bool Popover::isNeedPopover() const {
    auto need = stored<bool>(*base_, needKey);
    return need && *need;
}

void Popover::setIsNeedPopover(bool need) const {
    base_->setAssociatedObject(needKey, std::make_shared<bool>(need));
    base_->setModalPresentationStyle(need ? ui::ModalPresentationStyle::Custom : ui::ModalPresentationStyle::FullScreen);
    base_->setTransitioningDelegate(need ? transitioningDelegate() : nullptr);
}

// The delegate stays stored when the flag goes back to false, so turning it on again reuses it.
std::shared_ptr<PopoverTransitioningDelegate> Popover::transitioningDelegate() const {
    if (auto existing = stored<PopoverTransitioningDelegate>(*base_, delegateKey)) return existing;
    auto made = std::make_shared<PopoverTransitioningDelegate>();
    base_->setAssociatedObject(delegateKey, made);
    return made;
}

}  // namespace velkaro
