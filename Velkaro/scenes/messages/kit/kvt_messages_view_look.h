#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// What the message list controller does differently from look to look.
struct KvtMessagesViewLook {
    // The mouse look's text rows are cells of their own.
    bool mouseCells = false;
    // Between the list and the keyboard's top.
    double keyboardGap = 4;

    static KvtMessagesViewLook forLook(Appearance look);
};

}  // namespace velkaro
