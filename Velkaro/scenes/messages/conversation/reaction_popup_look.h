#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// What the frame tapback menu draws differently from look to look.
struct ReactionPopupLook {
    // From os18 on: a tail under the bar that plays with it, the bar overlapping the bubble, and a
    // gap shaded for the mode.
    bool tailed = false;

    static ReactionPopupLook forLook(Appearance look);
};

}  // namespace velkaro
