#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// The reaction mark on a row, larger and closer in from os18 on.
struct ReactionMarkLook {
    double height = 40;
    // How far the mark reaches past the bubble's side; the cell's constraints take it as negative.
    double outset = 26;

    static ReactionMarkLook forLook(Appearance look);
};

}  // namespace velkaro
