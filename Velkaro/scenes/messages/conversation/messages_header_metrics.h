#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// The height of the conversation header, before the settings add theirs, and what the phone's kind
// changes about its parts.
struct MessagesHeaderMetrics {
    double height = 84;
    double extraScrollInset = 0;
    double buttonTopInset = 0;
    double centerTopOffset = 0;
    double centerLabelOffset = 0;
    bool oneLineTitle = false;  // landscape: the name and a small arrow in one line
};

struct MessagesHeaderDevice {
    bool notched = false;
    bool dynamicIsland = false;
    bool landscape = false;
};

MessagesHeaderMetrics messagesHeaderMetrics(Appearance look, const MessagesHeaderDevice& device);

}  // namespace velkaro
