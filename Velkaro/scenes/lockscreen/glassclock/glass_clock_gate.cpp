/*
 * Runs a race between the glass clock's answer and a timer over one shared state, which both
 * callbacks keep alive. Whichever comes first finishes the set-up, and the later one finds it
 * finished. The label's own alpha is kept before it is hidden, so it can come back as it was.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_gate.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

void GlassClockGate::open(bool useGlass, const std::shared_ptr<ui::View>& timeLabel,
                          const std::function<void(GlassClock::Completion)>& update, const foundation::LifetimeToken& step,
                          std::function<void()> finish) {
    struct State {
        bool finished = false;
        double alpha = 1;
        std::weak_ptr<ui::View> label;
        std::function<void()> finish;
        void finishOnce() {
            if (std::exchange(finished, true)) return;
            finish();
        }
        void restoreLabel() const {
            foundation::guard(label, [alpha = alpha](ui::View& shown) { shown.setAlpha(alpha); })();
        }
    };
    const auto state = std::make_shared<State>();
    state->finish = std::move(finish);
    if (!useGlass || !timeLabel) return foundation::bound(step, [state] { state->finishOnce(); })();

    state->label = timeLabel;
    // Read before the next line sets 0, or restoring would leave the label invisible.
    state->alpha = timeLabel->alpha();
    timeLabel->setAlpha(0);
    foundation::DispatchQueue::main().asyncAfter(
        longestWait,
        [state] {
            // Without this check the timer would bring the plain label back two seconds after the
            // glass was shown.
            if (state->finished) return;
            state->restoreLabel();
            state->finishOnce();
        },
        step);
    update(foundation::bound(step, [state](bool shown) {
        if (!shown) state->restoreLabel();
        state->finishOnce();
    }));
}

}  // namespace velkaro
