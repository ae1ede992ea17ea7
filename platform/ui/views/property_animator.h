#pragma once

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

enum class AnimatingPosition { End, Start, Current };
enum class AnimatingState { Inactive, Active, Stopped };

// An animation that can be scrubbed by hand, continued to its end or stopped where it stands. Its block
// runs once, when the animator first becomes active (started, paused or given a fraction); from then on
// the views show the block's changes at the animator's fraction complete.
//
// Setting the fraction of an inactive animator that was never paused scrubs it as a paused one does.
// Stopping an inactive animator does nothing, and so does finishing one that is not stopped.
class PropertyAnimator : public std::enable_shared_from_this<PropertyAnimator> {
public:
    using Completion = std::function<void(AnimatingPosition)>;

    static std::shared_ptr<PropertyAnimator> make(double duration, MediaTimingFunction curve, View::Block animations);

    // Completions run in the order added, once, when the animator reaches its end or is finished.
    void addCompletion(Completion completion);

    AnimatingState state() const { return state_; }
    bool isRunning() const { return running_; }
    double fractionComplete() const;
    // Scrubs a paused (or inactive) animator; a running one goes on as it was.
    void setFractionComplete(double fraction);

    void startAnimation();
    void pauseAnimation();
    // Runs from the current fraction to the end, over what remains of the duration; it is kept alive
    // until then.
    void continueAnimation();
    // Without finishing: inactive, the views where they stand, no completion. With finishing: stopped,
    // waiting for finishAnimation.
    void stopAnimation(bool withoutFinishing);
    // A stopped animator's views go to the position and its completions run with it.
    void finishAnimation(AnimatingPosition position);

private:
    PropertyAnimator(double duration, MediaTimingFunction curve, View::Block animations)
        : duration_(duration), curve_(curve), animations_(std::move(animations)) {}

    void activate();
    void show(double fraction);
    void haltAt(double fraction);
    void complete(AnimatingPosition position);

    double duration_;
    MediaTimingFunction curve_;
    View::Block animations_;
    std::vector<View::RecordedChange> changes_;
    std::vector<Completion> completions_;
    AnimatingState state_ = AnimatingState::Inactive;
    bool running_ = false;
    double fraction_ = 0;
    // While running: the clock time it started from fraction_.
    double runStart_ = 0;
    foundation::TimerPtr end_;
};

}  // namespace ui
