#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// The flashlight and camera circles in the lower corners of the lock screens from os16 on.
struct LockShortcutsLook {
    // The circles' bottom above the bottom they are placed on, their inset from the sides and their side.
    double bottom = 0, inset = 0, side = 0;
    // The icons' sides, centred on the circles.
    double lightIcon = 0, cameraIcon = 0;

    static LockShortcutsLook forLook(Appearance look);
};

}  // namespace velkaro
