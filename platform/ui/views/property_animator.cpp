/*
 * Plays a block's recorded property changes over time and lets a caller hold them at a chosen
 * fraction. Activation runs the block and records where each change starts and ends; show writes
 * values between the two to the layers, while continueAnimation leaves the rest of the way to
 * layer animations and sets a clock timer for the end. The running flag, the stored fraction and
 * the run's start time together give the current position. A stop that awaits finishing keeps the
 * recorded changes until finishAnimation uses them.
 */
#include "platform/ui/views/property_animator.h"

#include "platform/ui/layers/animatable_value.h"
#include "platform/ui/layers/layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<PropertyAnimator> PropertyAnimator::make(double duration, MediaTimingFunction curve, View::Block animations) {
    // A negative, zero, infinite or NaN duration becomes 0, so the end timer is scheduled with no
    // delay.
    const double seconds = std::isfinite(duration) && duration > 0 ? duration : 0;
    return std::shared_ptr<PropertyAnimator>(new PropertyAnimator(seconds, curve, std::move(animations)));
}

void PropertyAnimator::addCompletion(Completion completion) {
    if (completion) completions_.push_back(std::move(completion));
}

double PropertyAnimator::fractionComplete() const {
    if (!running_ || duration_ <= 0) return fraction_;
    const double elapsed = foundation::Clock::shared().now() - runStart_;
    // For a one-second run begun at 0.25, 0.375 seconds later gives 0.625. The clamp holds the
    // result at 1 if the clock passes the end before the timer has run.
    return std::clamp(fraction_ + elapsed / duration_, 0.0, 1.0);
}

void PropertyAnimator::activate() {
    if (state_ != AnimatingState::Inactive) return;
    state_ = AnimatingState::Active;
    fraction_ = 0;
    // The block's changes land at once; the views then show them at the fraction.
    changes_ = View::recordChanges(animations_);
    show(0);
}

// The views at a fraction, without animation.
void PropertyAnimator::show(double fraction) {
    const double progress = curve_.evaluate(std::clamp(fraction, 0.0, 1.0));
    for (const auto& change : changes_) {
        const auto layer = change.layer.lock();
        if (!layer) continue;
        layer->removeAnimation(change.key);
        View::performWithoutAnimation([&] { layer->setValue(change.key, interpolate(change.from, change.to, progress)); });
    }
}

void PropertyAnimator::setFractionComplete(double fraction) {
    if (running_ || state_ == AnimatingState::Stopped) return;
    // Must come before fraction_ is set, because activation resets it to 0.
    activate();
    fraction_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
    show(fraction_);
}

void PropertyAnimator::pauseAnimation() {
    if (state_ == AnimatingState::Stopped) return;
    activate();
    if (running_) haltAt(fractionComplete());
}

void PropertyAnimator::startAnimation() {
    if (running_ || state_ == AnimatingState::Stopped) return;
    continueAnimation();
}

void PropertyAnimator::continueAnimation() {
    if (running_ || state_ == AnimatingState::Stopped) return;
    activate();
    running_ = true;
    runStart_ = foundation::Clock::shared().now();
    const double remaining = duration_ * (1 - fraction_);
    const double from = curve_.evaluate(fraction_);
    for (const auto& change : changes_) {
        const auto layer = change.layer.lock();
        if (!layer) continue;
        auto animation = std::make_shared<BasicAnimation>(change.key);
        animation->fromValue = interpolate(change.from, change.to, from);
        animation->toValue = change.to;
        animation->duration = remaining;
        animation->timingFunction = curve_;
        animation->beginTime = runStart_;
        // The layer takes its end value at once and the animation plays over it, so the end value
        // remains when the animation is gone.
        View::performWithoutAnimation([&] { layer->setValue(change.key, change.to); });
        if (remaining > 0) layer->addAnimation(animation, change.key);
    }
    // A running animator lives until it ends or is stopped, as its views move on whether or not anyone
    // still holds it.
    end_ = foundation::Clock::shared().schedule(remaining, [animator = shared_from_this()] {
        animator->end_.reset();
        // Cleared before complete runs, so a completion that starts this animator again gets past
        // the running_ guard.
        animator->running_ = false;
        animator->fraction_ = 1;
        animator->complete(AnimatingPosition::End);
    });
}

// Stops a running animator where its views stand.
void PropertyAnimator::haltAt(double fraction) {
    if (end_) end_->invalidate();
    end_.reset();
    running_ = false;
    fraction_ = fraction;
    show(fraction_);
}

void PropertyAnimator::stopAnimation(bool withoutFinishing) {
    if (state_ != AnimatingState::Active) return;
    haltAt(fractionComplete());
    if (withoutFinishing) {
        state_ = AnimatingState::Inactive;
        // Completions are dropped with the run, but the block is kept, so a later start records
        // its changes afresh.
        completions_.clear();
        changes_.clear();
    } else {
        state_ = AnimatingState::Stopped;
    }
}

void PropertyAnimator::finishAnimation(AnimatingPosition position) {
    if (state_ != AnimatingState::Stopped) return;
    // Current matches neither line and leaves the views where stopping put them.
    if (position == AnimatingPosition::End) show(1);
    if (position == AnimatingPosition::Start) show(0);
    complete(position);
}

void PropertyAnimator::complete(AnimatingPosition position) {
    state_ = AnimatingState::Inactive;
    changes_.clear();
    // A completion may start this animator again or let it go.
    const auto keep = shared_from_this();
    // The list is emptied before the first call, so a completion added from inside another waits
    // for the next run.
    for (const auto& completion : std::exchange(completions_, {})) completion(position);
}

}  // namespace ui
