#include "Velkaro/scenes/calls/common/call_clock.h"

#include "Velkaro/cues/cue_player.h"

namespace velkaro {

void CallClock::beginStep(std::optional<bool> useShared, bool resetShared, CuePlayer* state, const QDateTime& now) {
    restartsShared_ = false;
    if (resetShared) {
        restartsShared_ = true;
        if (state) state->globalCallStartTimer = now;
    }
    if (!useShared) return;
    if (*useShared && state && !state->globalCallStartTimer) {
        restartsShared_ = true;
        state->globalCallStartTimer = now;
    }
    useShared_ = *useShared;
}

void CallClock::startFrom(qint64 startingSeconds, const CuePlayer* state) {
    seconds_ = startingSeconds;
    if (state && state->currentCallTime > 0) seconds_ = state->currentCallTime;
}

void CallClock::connect(CuePlayer* state, const QDateTime& now) const {
    if (restartsShared_ && state) state->globalCallStartTimer = now;
}

void CallClock::tick(const CuePlayer* state, const QDateTime& now) {
    if (useShared_ && state && state->globalCallStartTimer) {
        seconds_ = state->globalCallStartTimer->secsTo(now);
    } else {
        ++seconds_;
    }
}

}  // namespace velkaro
