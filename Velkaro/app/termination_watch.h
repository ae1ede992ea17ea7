#pragma once

#include <QString>

#include <chrono>

namespace velkaro {

// SIGINT and SIGTERM ask the player to end: its work notices (requested(), or a loop told to quit) and
// ends in its own orderly way. A main thread caught where it never notices (inside a media backend's
// deadlock) would keep the program running for good, so a watchdog thread ends the process itself once
// the grace has passed: it removes the folder named for that, tells the failure given for it, and exits
// with the signal's conventional code (128 + the signal). A second signal ends the program at once.
// One watch at a time.
class TerminationWatch {
public:
    static constexpr std::chrono::milliseconds defaultGrace{2500};

    explicit TerminationWatch(std::chrono::milliseconds grace = defaultGrace);
    // Puts the earlier handlers back. A signal that came still ends the process once the grace has passed.
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    bool requested() const;
    // The application's loop quits with code 0 when a signal comes.
    void quitLoopOnRequest();
    // What the watchdog removes, and the failure it tells, should it end the process.
    void setForcedEnd(const QString& folder, const QString& reason);
    // From now on no signal asks for an end: what follows must not be left half done.
    void holdOff();
};

}  // namespace velkaro
