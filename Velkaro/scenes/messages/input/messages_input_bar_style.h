#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/input/messages_input_bar.h"

namespace velkaro {

// The input bar's places by look, which the keyboard controller hands to the bar: the sub icon's box,
// its gap to the field and the field's right margin.
struct MessagesInputBarStyle {
    MessagesInputBar::Geometry geometry;

    static MessagesInputBarStyle forLook(Appearance look);
    // From os26 the sub icon sits in a round container where the running system has glass, and always on
    // an os27 phone; the mouse look keeps its icon inside the field.
    static bool subIconInContainer(Appearance look);
};

}  // namespace velkaro
