#pragma once

#include "Velkaro/cues/cue.h"

namespace velkaro {

// Base of the cues that rebuild the player's lists around a target and run it. A jump that comes back
// to a jump cue still running (itself, or a loop of jumps and instant cues) stops the stepping there
// with one line on standard output instead of recursing without end.
class JumpCue : public Cue {
public:
    using Cue::Cue;

protected:
    // past and rest become the player's lists around target, which then runs; completes with false.
    void jumpTo(CuePlayer& player, CueList past, const std::shared_ptr<Cue>& target, CueList rest,
                const Completion& completion);
};

}  // namespace velkaro
