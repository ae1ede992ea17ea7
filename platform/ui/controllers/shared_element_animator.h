#pragma once

#include "platform/ui/controllers/presentation_controller.h"
#include "platform/ui/controllers/shared_element_transition.h"

#include <memory>

namespace ui {

// Runs a presentation or dismissal through the shared-element engine: the presented view comes in
// (or leaves) as the type says, and, when either controller is enabled, identified views of the
// presenter and the presented controller morph into each other.
class SharedElementAnimator : public AnimatedTransitioning {
public:
    SharedElementAnimator(SharedElementAnimationType type, bool presenting, double duration = SharedElementTransition::defaultDuration);

    double transitionDuration(const TransitionContext&) const override { return duration_; }
    void animateTransition(const std::shared_ptr<TransitionContext>& context) override;

private:
    SharedElementAnimationType type_;
    bool presenting_;
    double duration_;
};

// Hands out shared-element animators of one type for both directions; keep it alive while the
// controller uses it (controllers hold their transitioning delegate weakly).
class SharedElementTransitioningDelegate : public ViewControllerTransitioningDelegate {
public:
    explicit SharedElementTransitioningDelegate(SharedElementAnimationType type = SharedElementAnimationType::Automatic)
        : type_(type) {}
    SharedElementAnimationType type() const { return type_; }
    void setType(SharedElementAnimationType type) { type_ = type; }

    std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ViewController>& presented, const std::shared_ptr<ViewController>& presenting) override;
    std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ViewController>& dismissed) override;

private:
    SharedElementAnimationType type_;
};

}  // namespace ui
