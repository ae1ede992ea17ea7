#pragma once

#include "Velkaro/uikit/popover_presentation_controller.h"

#include "platform/ui/controllers/presentation_controller.h"

#include <memory>

namespace ui {
class ViewController;
}

namespace velkaro {

// Hands the platform the presented controller's popover presentation and the popover animators.
class PopoverTransitioningDelegate : public ui::ViewControllerTransitioningDelegate {
public:
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>& presenting) override;
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ui::ViewController>& dismissed) override;
    std::shared_ptr<ui::PresentationController> presentationController(
        const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>& presenting) override;
};

// Grows the popover out of its arrow point with a spring, and shrinks it back into it.
class PopoverAnimatedTransitioning : public ui::AnimatedTransitioning {
public:
    explicit PopoverAnimatedTransitioning(bool isPresentation) : isPresentation_(isPresentation) {}
    bool isPresentation() const { return isPresentation_; }

    double transitionDuration(const ui::TransitionContext& context) const override;
    void animateTransition(const std::shared_ptr<ui::TransitionContext>& context) override;

private:
    bool isPresentation_;
    std::shared_ptr<PopoverPresentationController> popoverPresentationController_;
};

// A view controller's popover state, kept with the controller itself.
class Popover {
public:
    explicit Popover(std::shared_ptr<ui::ViewController> base) : base_(std::move(base)) {}

    // The stored presentation, made and stored when there is none.
    std::shared_ptr<PopoverPresentationController> popoverPresentationController() const;
    void setPopoverPresentationController(std::shared_ptr<PopoverPresentationController> controller) const;
    bool isNeedPopover() const;
    // True gives the controller the custom style and this delegate; false takes both away.
    void setIsNeedPopover(bool need) const;
    std::shared_ptr<PopoverTransitioningDelegate> transitioningDelegate() const;

private:
    std::shared_ptr<ui::ViewController> base_;
};

}  // namespace velkaro
