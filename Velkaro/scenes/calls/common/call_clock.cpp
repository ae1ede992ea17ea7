/*
 * Counts a call's seconds by ticks or from the shared start kept in the scene's state. A step
 * calls beginStep first, as it settles which source tick reads and whether connect takes the start
 * again.
 */
#include "Velkaro/scenes/calls/common/call_clock.h"

namespace velkaro {

void CallClock::beginStep(std::optional<bool> useShared, bool resetShared, const SharedScreenState& state, const QDateTime& now) {
    restartsShared_ = false;
    if (resetShared) {
        restartsShared_ = true;
        state.setCallStart(now);
    }
    if (!useShared) return;
    if (*useShared && !state.callStart()) {
        restartsShared_ = true;
        state.setCallStart(now);
    }
    useShared_ = *useShared;
}

void CallClock::startFrom(qint64 startingSeconds, const SharedScreenState& state) {
    seconds_ = startingSeconds;
    if (state.handedOnCallSeconds() > 0) seconds_ = state.handedOnCallSeconds();
}

void CallClock::connect(const SharedScreenState& state, const QDateTime& now) const {
    if (restartsShared_) state.setCallStart(now);
}

void CallClock::tick(const SharedScreenState& state, const QDateTime& now) {
    // With no shared start to read, as without a scene, the shared clock falls back to counting
    // ticks.
    if (const auto start = useShared_ ? state.callStart() : std::nullopt) {
        seconds_ = start->secsTo(now);
    } else {
        ++seconds_;
    }
}

}  // namespace velkaro
