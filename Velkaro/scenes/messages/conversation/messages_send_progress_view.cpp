/*
 * Runs the bar as a chain of timed steps: fill, settle, then complete or fail, then fade out.
 * Steps go through the shared clock or an animation's end, and carry the generation they were made
 * in; reset raises the number, so late ones from a former run do nothing. With a duration of 2 and
 * the default wait of 1, the bar settles at 3 s, is full at 3.5, starts fading at 3.75 and stops
 * sending at 4.25.
 */
#include "Velkaro/scenes/messages/conversation/messages_send_progress_view.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

MessagesSendProgressView::MessagesSendProgressView() : ui::ProgressView(Style::Bar) {
    setUserInteractionEnabled(false);
    setAlpha(0);
}

void MessagesSendProgressView::start(const Send& send, const std::weak_ptr<KvtMessage>& row, const foundation::LifetimeToken& step,
                                     bool hidden) {
    // Comes before the duration check, so a start without a duration still ends the former run.
    reset();
    if (!(send.duration > 0)) return;
    send_ = send;
    row_ = row;
    step_ = step;
    sending_ = true;
    setHidden(hidden);
    setAlpha(1);
    setProgress(0, false);
    later(0, &MessagesSendProgressView::fill);
}

void MessagesSendProgressView::reset() {
    // Pending callbacks are not cancelled here; they find a different number when they run and
    // return.
    ++generation_;
    sending_ = false;
    row_.reset();
    setAlpha(0);
    setProgress(0, false);
}

std::weak_ptr<MessagesSendProgressView> MessagesSendProgressView::weakSelf() {
    return std::static_pointer_cast<MessagesSendProgressView>(shared_from_this());
}

void MessagesSendProgressView::later(double delay, void (MessagesSendProgressView::*step)()) {
    foundation::Clock::shared().schedule(delay, foundation::guard(weakSelf(), [step, generation = generation_](MessagesSendProgressView& bar) {
                                             if (bar.generation_ == generation) (bar.*step)();
                                         }),
                                         step_);
}

void MessagesSendProgressView::fill() {
    animateProgress(send_.progress, send_.duration, {});
    // A negative wait counts as zero, so the bar cannot settle before its fill has ended.
    later(send_.duration + std::max(0.0, send_.waitToComplete), &MessagesSendProgressView::settle);
}

void MessagesSendProgressView::settle() { send_.canComplete ? complete() : fail(); }

void MessagesSendProgressView::complete() {
    animateProgress(1, completeDuration, foundation::guard(weakSelf(), [generation = generation_](MessagesSendProgressView& bar) {
                        if (bar.generation_ == generation) bar.later(completeDuration / 2, &MessagesSendProgressView::fadeOut);
                    }));
}

void MessagesSendProgressView::fail() {
    if (failed) foundation::guard(row_, failed)();
    fadeOut();
}

void MessagesSendProgressView::fadeOut() {
    View::animate(fadeDuration, foundation::guard(weakSelf(), [](MessagesSendProgressView& bar) { bar.setAlpha(0); }),
                  foundation::guard(weakSelf(), [generation = generation_](MessagesSendProgressView& bar, bool) {
                      // A fade overtaken by a new start must not clear the new run's flag.
                      if (bar.generation_ == generation) bar.sending_ = false;
                  }));
}

void MessagesSendProgressView::animateProgress(double progress, double duration, std::function<void()> then) {
    // The bar's own animation is short; this one takes the script's time, from where the bar stands.
    const auto& bar = progressBar();
    const ui::Rect from = bar->frame();
    // Sets the progress at once just to learn the target frame; the old frame is then put back as
    // the animation's starting point.
    setProgress(progress, false);
    const ui::Rect to = bar->frame();
    bar->setFrame(from);
    View::animate(
        duration, [bar, to] { bar->setFrame(to); },
        [then = std::move(then)](bool) {
            if (then) then();
        });
}

}  // namespace velkaro
