#pragma once

#include "Velkaro/engine/shared_screen_state.h"

#include <QDateTime>

#include <optional>

namespace velkaro {

// The seconds a call has run: counted once a second from the step's start, or, on the calls' shared
// clock, read as the time since the shared start that call screens pass on to each other. The shared
// start and the seconds a call carries over live in the scene's shared state.
class CallClock {
public:
    // Starts a step. The shared start is taken now when the step resets it, and when the step turns the
    // shared clock on with none set yet; such a start is taken again when the call connects. A step that
    // leaves the shared clock unset keeps the last step's choice.
    void beginStep(std::optional<bool> useShared, bool resetShared, const SharedScreenState& state, const QDateTime& now);
    // The count the step starts from: its starting seconds, or the seconds a call carried over.
    void startFrom(qint64 startingSeconds, const SharedScreenState& state);
    // The call connects.
    void connect(const SharedScreenState& state, const QDateTime& now) const;
    // One second on; on the shared clock, the whole seconds since its start.
    void tick(const SharedScreenState& state, const QDateTime& now);

    bool usesSharedClock() const { return useShared_; }
    qint64 seconds() const { return seconds_; }

private:
    bool useShared_ = false;
    bool restartsShared_ = false;
    qint64 seconds_ = 0;
};

}  // namespace velkaro
