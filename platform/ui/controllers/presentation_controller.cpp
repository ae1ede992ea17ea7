/*
 * Holds the shared parts of a controller transition: a context ends it through a single callback,
 * and a coordinator runs extra work with it. Callbacks are moved or copied out of their members
 * before they run, so they may call back into the same object.
 */
#include "platform/ui/controllers/presentation_controller.h"

#include "platform/ui/controllers/view_controller.h"

namespace ui {

void TransitionCoordinator::animateAlongside(std::function<void()> animation, std::function<void()> completion) {
    if (animation) {
        if (animated_) View::animate(duration_, animation);
        else View::performWithoutAnimation(animation);
    }
    if (completion) completions_.push_back(std::move(completion));
}

void TransitionCoordinator::finish() {
    // Taken out first, so a completion that adds another does not disturb this loop, and a
    // repeated finish() does not run these again.
    auto completions = std::move(completions_);
    for (const auto& completion : completions) completion();
}

TransitionContext::TransitionContext(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                                     std::shared_ptr<ViewController> to, Rect finalFrame, bool animated,
                                     std::function<void(bool)> onComplete)
    : container_(std::move(container)), from_(std::move(from)), to_(std::move(to)), finalFrame_(finalFrame),
      animated_(animated), onComplete_(std::move(onComplete)) {}

std::shared_ptr<View> TransitionContext::fromView() const { return from_ ? from_->view() : nullptr; }
std::shared_ptr<View> TransitionContext::toView() const { return to_ ? to_->view() : nullptr; }

void TransitionContext::completeTransition(bool completed) {
    if (completed_) return;
    // Set before the callback, so a nested call returns at once; a first call with false counts
    // too.
    completed_ = true;
    auto onComplete = std::move(onComplete_);
    if (onComplete) onComplete(completed);
}

void DimmingView::touchesEnded(const Touches&, const Event&) {
    // Runs a copy, since the handler may clear or replace onTap while it runs.
    if (auto tap = onTap) tap();
}

std::shared_ptr<PresentationController> ViewControllerTransitioningDelegate::presentationController(
    const std::shared_ptr<ViewController>& presented, const std::shared_ptr<ViewController>& presenting) {
    return nullptr;
}

PresentationController::PresentationController(const std::shared_ptr<ViewController>& presented,
                                               const std::shared_ptr<ViewController>& presenting)
    : presented_(presented), presenting_(presenting) {}

std::shared_ptr<View> PresentationController::presentedView() const {
    auto presented = presentedViewController();
    return presented ? presented->view() : nullptr;
}

Rect PresentationController::frameOfPresentedViewInContainerView() const {
    // The default fills the container; before there is one the frame is empty.
    return container_ ? container_->bounds() : Rect{};
}

}  // namespace ui
