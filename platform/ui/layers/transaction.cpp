/*
 * Keeps a stack of open transactions whose top frame supplies the settings for implicit
 * animations, and counts running animations for completion blocks. begin() pushes a frame, track()
 * hooks an added animation into the groups of the open frames, and commit() pops the frame and
 * seals its group, which fires once its count is back at zero.
 */
#include "platform/ui/layers/transaction.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"

#include <cmath>
#include <vector>

namespace ui {

void CompletionGroup::track(Animation& animation) {
    ++pending_;
    auto previous = std::move(animation.completion);
    // The captured pointer keeps the group alive after its frame is popped, until the animation
    // lets go of this closure.
    animation.completion = [self = shared_from_this(), previous](bool finished) {
        if (previous) previous(finished);
        --self->pending_;
        // One unfinished animation makes the result false for good.
        self->allFinished_ = self->allFinished_ && finished;
        self->finishIfDone();
    };
}

void CompletionGroup::seal() {
    if (sealed_) return;
    sealed_ = true;
    if (pending_ == 0) {
        foundation::Clock::shared().schedule(0, [self = shared_from_this()] { self->finishIfDone(); });
    }
}

void CompletionGroup::finishIfDone() {
    if (!sealed_ || pending_ > 0 || !completion_) return;
    // Taken out before the call, so that a completion that leads back here finds nothing to run
    // twice.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    completion(allFinished_);
}

namespace {

struct TransactionFrame {
    bool disableActions = false;
    double duration = 0.25;
    MediaTimingFunction timing = MediaTimingFunction::defaultCurve();
    std::shared_ptr<CompletionGroup> completion;
};

// Transactions belong to the main thread, like everything that touches layers.
std::vector<TransactionFrame>& frames() {
    static std::vector<TransactionFrame> stack;
    return stack;
}

TransactionFrame* top() { return frames().empty() ? nullptr : &frames().back(); }

}  // namespace

void Transaction::begin() {
    TransactionFrame frame;
    if (auto* outer = top()) {
        // Copied before push_back, which may move the stack and leave outer dangling. The
        // completion is not inherited.
        frame.disableActions = outer->disableActions;
        frame.duration = outer->duration;
        frame.timing = outer->timing;
    }
    frames().push_back(std::move(frame));
}

void Transaction::commit() {
    if (frames().empty()) return;
    auto completion = std::move(frames().back().completion);
    frames().pop_back();
    if (completion) completion->seal();
}

bool Transaction::disableActions() { return top() && top()->disableActions; }
void Transaction::setDisableActions(bool disable) {
    if (auto* frame = top()) frame->disableActions = disable;
}

double Transaction::animationDuration() { return top() ? top()->duration : 0.25; }
void Transaction::setAnimationDuration(double seconds) {
    // Zero, negative, infinite and NaN durations become 0.25.
    if (auto* frame = top()) frame->duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.25;
}

MediaTimingFunction Transaction::animationTimingFunction() {
    return top() ? top()->timing : MediaTimingFunction::defaultCurve();
}
void Transaction::setAnimationTimingFunction(const MediaTimingFunction& function) {
    if (auto* frame = top()) frame->timing = function;
}

void Transaction::setCompletionBlock(std::function<void()> completion) {
    auto* frame = top();
    if (!frame) return;
    // Animations tracked earlier in this transaction are not counted, so set the block before
    // making changes.
    frame->completion = std::make_shared<CompletionGroup>([completion = std::move(completion)](bool) {
        if (completion) completion();
    });
}

void Transaction::track(Animation& animation) {
    // An animation added in an inner transaction also holds back the completions of the outer
    // ones.
    for (auto& frame : frames())
        if (frame.completion) frame.completion->track(animation);
}

}  // namespace ui
