#pragma once

#include "platform/ui/images/image.h"

namespace velkaro {

class ScreenLook;

// The kit's own pictures a conversation draws with, found once when its list is built and handed on
// to the parts that draw them.
struct KvtMessagesPictures {
    ui::Image bubbleCompact;
    ui::Image bubbleCompactTailless;
    ui::Image bubbleCompactTyping;
    ui::Image accessory;
    ui::Image play;
    ui::Image pause;

    // As drawn: the kit's pictures take no calibration. A missing one is counted among the
    // player's unresolved pictures.
    static KvtMessagesPictures foundThrough(const ScreenLook& look);
};

}  // namespace velkaro
