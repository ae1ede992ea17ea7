/*
 * Turns drag distances into bar transitions and reports them through the owner's callbacks. update
 * picks the direction, makes the transition when first needed and scrubs it; finish then completes
 * it, lets it run on or snaps the bars back. isCollapsed flips when a transition is committed,
 * before it has finished, and stops further scrubbing in that direction. Instances must be held by
 * a shared_ptr, since transitions refer back through weak_from_this.
 */
#include "Velkaro/scenes/media/web/scroll_animator.h"

#include "platform/foundation/lifetime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void ScrollAnimator::call(const std::function<void(double)>& callback, double progress) const {
    if (callback) callback(progress);
}

std::shared_ptr<ui::PropertyAnimator> ScrollAnimator::makeTransition(double target, bool collapses) {
    const std::weak_ptr<ScrollAnimator> weak = weak_from_this();
    // The target's layout constants are set before the animation block. The layout pass inside the
    // block then moves the views, so the change is animated.
    call(onUpdate, target);
    auto animator = ui::PropertyAnimator::make(transitionDuration, ui::MediaTimingFunction::linear(),
                                               foundation::guard(weak, [target](ScrollAnimator& owner) {
                                                   owner.call(owner.onUpdateParam, target);
                                                   if (owner.onLayout) owner.onLayout();
                                               }));
    // Whatever position the transition ends at, it applies and reports its own target.
    animator->addCompletion(foundation::guard(weak, [target, collapses](ScrollAnimator& owner, ui::AnimatingPosition) {
        owner.call(owner.onUpdate, target);
        owner.call(owner.onUpdateParam, target);
        if (owner.onLayout) owner.onLayout();
        if (owner.onComplete) owner.onComplete(collapses);
    }));
    return animator;
}

void ScrollAnimator::makeCollapseAnimation() {
    collapseAnimation = makeTransition(1.0, true);
    collapseAnimation->pauseAnimation();
}

void ScrollAnimator::makeExpandAnimation() { expandAnimation = makeTransition(0.0, false); }

void ScrollAnimator::scrub(const std::shared_ptr<ui::PropertyAnimator>& animator, double distance, bool collapses) {
    // A quotient that is not finite, as with a maximumScrollOffset of 0, counts as no movement.
    // With 200, a drag of 99 points gives 0.495 and stays uncommitted, while 100 gives 0.5 and
    // commits.
    const double fraction = std::clamp(std::isfinite(distance / maximumScrollOffset) ? distance / maximumScrollOffset : 0.0, 0.0, 1.0);
    if (fraction >= commitFraction) {
        animator->continueAnimation();
        isCollapsed = collapses;
    }
    animator->setFractionComplete(fraction);
}

void ScrollAnimator::update(double offset) {
    // Dragging up lowers the translation: from 300 to 200, d is 100 and scrubs the collapse. A d
    // of 0 takes the expanding branch.
    const double d = startOffset - offset;
    if (d > 0) {
        if (isCollapsed) return;
        if (!collapseAnimation) makeCollapseAnimation();
        scrub(collapseAnimation, d, true);
    } else {
        if (!isCollapsed) return;
        if (!expandAnimation) makeExpandAnimation();
        scrub(expandAnimation, -d, false);
    }
}

void ScrollAnimator::release(std::shared_ptr<ui::PropertyAnimator>& animator, double velocity, bool collapses) {
    if (!animator) return;
    // The slot is emptied first, so the next drag makes a fresh transition.
    const auto transition = std::exchange(animator, nullptr);
    if (transition->state() != ui::AnimatingState::Active || isCollapsed == collapses) {
        // A transition already committed jumps to its end, where its completion reports the
        // target.
        transition->stopAnimation(false);
        transition->finishAnimation(ui::AnimatingPosition::End);
    } else if (std::abs(velocity) > commitVelocity) {
        // Only the speed counts, not its sign, and exactly 700 is not enough.
        transition->continueAnimation();
        isCollapsed = collapses;
    } else {
        // Released slowly before half way: back to where the drag began.
        const double start = collapses ? 0.0 : 1.0;
        const double fraction = transition->fractionComplete();
        // A collapse let go at 0.25 reports 0.25 and then 0; an expansion let go at 0.2 reports
        // 0.8 and then 1. Stopping with true skips the completion, so onComplete is not called and
        // isCollapsed keeps its value.
        call(onUpdate, collapses ? fraction : 1 - fraction);
        transition->stopAnimation(true);
        call(onUpdate, start);
        const std::weak_ptr<ScrollAnimator> weak = weak_from_this();
        ui::PropertyAnimator::make(transitionDuration, ui::MediaTimingFunction::linear(),
                                   foundation::guard(weak, [start](ScrollAnimator& owner) {
                                       owner.call(owner.onUpdateParam, start);
                                       if (owner.onLayout) owner.onLayout();
                                   }))
            ->startAnimation();
    }
}

void ScrollAnimator::finish(double velocity) {
    release(collapseAnimation, velocity, true);
    release(expandAnimation, velocity, false);
}

void ScrollAnimator::reset() {
    for (auto* animator : {&collapseAnimation, &expandAnimation}) {
        if (*animator && (*animator)->state() == ui::AnimatingState::Active) (*animator)->stopAnimation(true);
        animator->reset();
    }
    isCollapsed = false;
}

}  // namespace velkaro
