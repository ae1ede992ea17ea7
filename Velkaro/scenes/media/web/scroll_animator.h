#pragma once

#include "platform/ui/views/property_animator.h"

#include <functional>
#include <memory>

namespace velkaro {

// Turns a vertical drag into the bars' transition between expanded (progress 0) and collapsed (1): the
// drag scrubs a short linear animation, half way commits it, a fast release commits it at once and a
// slow one snaps back. It knows no views: the owner's callbacks set the bars for a progress.
class ScrollAnimator : public std::enable_shared_from_this<ScrollAnimator> {
public:
    static constexpr double transitionDuration = 0.1;
    static constexpr double commitVelocity = 700;
    static constexpr double commitFraction = 0.5;

    static std::shared_ptr<ScrollAnimator> make() { return std::shared_ptr<ScrollAnimator>(new ScrollAnimator); }
    virtual ~ScrollAnimator() = default;

    double startOffset = 0;
    bool isCollapsed = false;
    double maximumScrollOffset = 200;
    std::shared_ptr<ui::PropertyAnimator> collapseAnimation;
    std::shared_ptr<ui::PropertyAnimator> expandAnimation;
    // The bars' layout constants for a progress; their animatable properties; a layout pass; a finished
    // transition (true when collapsed).
    std::function<void(double)> onUpdate;
    std::function<void(double)> onUpdateParam;
    std::function<void()> onLayout;
    std::function<void(bool)> onComplete;

    virtual void makeCollapseAnimation();
    virtual void makeExpandAnimation();
    // Drops every transition silently and is expanded again; no callback runs.
    virtual void reset();
    // The drag's vertical translation now.
    virtual void update(double offset);
    // The drag ended with this vertical velocity, in points per second.
    void finish(double velocity);

protected:
    ScrollAnimator() = default;

private:
    // The transition to the target's progress, reporting collapsed or expanded when it completes.
    std::shared_ptr<ui::PropertyAnimator> makeTransition(double target, bool collapses);
    // Moves the transition by the drag's fraction, committing it half way.
    void scrub(const std::shared_ptr<ui::PropertyAnimator>& animator, double distance, bool collapses);
    // The drag let go of the transition towards collapses.
    void release(std::shared_ptr<ui::PropertyAnimator>& animator, double velocity, bool collapses);
    void call(const std::function<void(double)>& callback, double progress) const;
};

}  // namespace velkaro
