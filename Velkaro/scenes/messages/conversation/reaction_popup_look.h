#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// What the tapback menu does and draws differently from look to look.
struct ReactionPopupLook {
    // The performer's tap opens the menu from os17 on; before, the reaction goes on at once.
    bool opens = false;
    // The status bar stays over the open menu from os18 on.
    bool keepsStatusBar = false;
    // From os18 on: a tail under the bar that plays with it, the bar overlapping the bubble, and a
    // gap shaded for the mode.
    bool tailed = false;

    static ReactionPopupLook forLook(Appearance look);
};

}  // namespace velkaro
