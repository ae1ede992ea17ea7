#pragma once

#include "Velkaro/cues/cue.h"

namespace velkaro {

// A cue that shows its scene key's screen and waits for the performer's next command; the types whose
// own classes come later run so.
class ScreenCue : public Cue {
public:
    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override {
        runStandardScreen(player, animated, completion);
    }
};

}  // namespace velkaro
