#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/views/responder_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class View;
class ViewController;

// Told about a transition in flight (a push, a pop, a size change); work added alongside runs with it.
class TransitionCoordinator {
public:
    TransitionCoordinator(bool animated, double duration) : animated_(animated), duration_(duration) {}
    bool isAnimated() const { return animated_; }
    bool isInteractive() const { return false; }
    double transitionDuration() const { return animated_ ? duration_ : 0; }
    // Runs animation inside an animation block of the transition's length (at once when not
    // animated) and completion once the transition has finished.
    void animateAlongside(std::function<void()> animation, std::function<void()> completion = {});
    // The transition's owner calls this once at the end.
    void finish();

private:
    bool animated_;
    double duration_;
    std::vector<std::function<void()>> completions_;
};

// What an animator gets for one presentation or dismissal: the container the views animate in,
// both controllers, the final frame, and the call that ends the transition.
class TransitionContext {
public:
    TransitionContext(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                      std::shared_ptr<ViewController> to, Rect finalFrame, bool animated,
                      std::function<void(bool completed)> onComplete);

    const std::shared_ptr<View>& containerView() const { return container_; }
    const std::shared_ptr<ViewController>& fromViewController() const { return from_; }
    const std::shared_ptr<ViewController>& toViewController() const { return to_; }
    std::shared_ptr<View> fromView() const;
    std::shared_ptr<View> toView() const;
    // Where the presented controller's view ends (the dismissed one keeps its frame).
    Rect finalFrame() const { return finalFrame_; }
    bool isAnimated() const { return animated_; }
    bool isInteractive() const { return false; }
    // Transitions here are never interactive, so never called off half way.
    bool transitionWasCancelled() const { return false; }
    // Ends the transition; only the first call counts.
    void completeTransition(bool completed);
    bool isCompleted() const { return completed_; }

private:
    std::shared_ptr<View> container_;
    std::shared_ptr<ViewController> from_;
    std::shared_ptr<ViewController> to_;
    Rect finalFrame_;
    bool animated_;
    std::function<void(bool)> onComplete_;
    bool completed_ = false;
};

// Animates a presentation or dismissal; it puts the presented view into the container and must call
// completeTransition when done (holding on to the context until then).
class AnimatedTransitioning {
public:
    virtual ~AnimatedTransitioning() = default;
    virtual double transitionDuration(const TransitionContext& context) const = 0;
    virtual void animateTransition(const std::shared_ptr<TransitionContext>& context) = 0;
    virtual void animationEnded(bool completed) {}
};

class PresentationController;

// Supplies custom animators and, for the custom style, the presentation controller.
class ViewControllerTransitioningDelegate {
public:
    virtual ~ViewControllerTransitioningDelegate() = default;
    virtual std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ViewController>& presented, const std::shared_ptr<ViewController>& presenting) {
        return nullptr;
    }
    virtual std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ViewController>& dismissed) {
        return nullptr;
    }
    virtual std::shared_ptr<PresentationController> presentationController(
        const std::shared_ptr<ViewController>& presented, const std::shared_ptr<ViewController>& presenting);
};

// Lies under a presented view in its container: tinted or clear, it takes the touches outside the
// presented view and reports a finished tap (popovers close on it).
class DimmingView : public ResponderView {
public:
    using ResponderView::ResponderView;
    std::function<void()> onTap;
    void touchesEnded(const Touches& touches, const Event& event) override;
};

// Looks after one presented controller: the container view it lives in, its frame there, and any
// chrome around it (a dimming view, say) through the transition hooks.
class PresentationController {
public:
    PresentationController(const std::shared_ptr<ViewController>& presented, const std::shared_ptr<ViewController>& presenting);
    virtual ~PresentationController() = default;

    std::shared_ptr<ViewController> presentedViewController() const { return presented_.lock(); }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    const std::shared_ptr<View>& containerView() const { return container_; }
    std::shared_ptr<View> presentedView() const;

    virtual Rect frameOfPresentedViewInContainerView() const;
    // Full-screen styles take the presenter off screen: it gets disappear and later appear callbacks.
    virtual bool shouldRemovePresentersView() const { return false; }
    virtual void presentationTransitionWillBegin() {}
    virtual void presentationTransitionDidEnd(bool completed) {}
    virtual void dismissalTransitionWillBegin() {}
    virtual void dismissalTransitionDidEnd(bool completed) {}

private:
    friend class ViewController;
    std::weak_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::shared_ptr<View> container_;
};

}  // namespace ui
