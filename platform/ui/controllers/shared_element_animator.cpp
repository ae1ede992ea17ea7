/*
 * Connects controller presentations to the shared-element engine: the delegate makes an animator
 * for a direction, and the animator turns the transition context into options and runs the engine,
 * whose completion then ends the context.
 */
#include "platform/ui/controllers/shared_element_animator.h"

#include "platform/ui/views/view.h"
#include "platform/ui/controllers/view_controller.h"

namespace ui {

SharedElementAnimator::SharedElementAnimator(SharedElementAnimationType type, bool presenting, double duration)
    : type_(type), presenting_(presenting), duration_(duration) {}

void SharedElementAnimator::animateTransition(const std::shared_ptr<TransitionContext>& context) {
    const auto& container = context->containerView();
    auto from = context->fromView();
    auto to = context->toView();
    if (presenting_ && to) {
        // The engine reads the view's place when it sets up, so the final frame is put in first,
        // without animating in an enclosing block.
        View::performWithoutAnimation([&] { to->setFrame(context->finalFrame()); });
        if (to->superview() != container) container->addSubview(to);
    }
    SharedElementTransition::Options options;
    options.type = type_;
    options.operation = presenting_ ? SharedElementOperation::Present : SharedElementOperation::Dismiss;
    options.duration = duration_;
    const auto& fromController = context->fromViewController();
    const auto& toController = context->toViewController();
    options.matchesElements = fromController && toController &&
                              SharedElementTransition::matchesElements(*fromController, *toController);
    // The callback holds the context until the engine is done. Its own argument is ignored, so an
    // animation cut short still completes the transition with true.
    SharedElementTransition::run(container, from, to, options,
                                 [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
}

std::shared_ptr<AnimatedTransitioning> SharedElementTransitioningDelegate::animationControllerForPresented(
    const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>&) {
    return std::make_shared<SharedElementAnimator>(type_, true);
}

std::shared_ptr<AnimatedTransitioning> SharedElementTransitioningDelegate::animationControllerForDismissed(
    const std::shared_ptr<ViewController>&) {
    // The type is read at this moment, so setType() between present and dismiss affects the
    // dismissal.
    return std::make_shared<SharedElementAnimator>(type_, false);
}

}  // namespace ui
