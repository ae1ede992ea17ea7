#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// What a voice message's row draws differently from look to look.
struct AudioMessageLook {
    // From os26 on the bubble is sized by its caption and crop; before, it is the record cell's row.
    bool captioned = false;
    double bubbleWidth = 280;
    // From os27 on an incoming row offers its playback speed.
    bool incomingPlaybackSpeed = false;

    static AudioMessageLook forLook(Appearance look);
};

}  // namespace velkaro
