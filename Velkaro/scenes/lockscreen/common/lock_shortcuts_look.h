#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// The flashlight and camera in their circles in the lower corners of the lock screens from os16 on.
struct LockShortcutsLook {
    // The circles' bottom above the bottom they are placed on, their inset from the sides and their side.
    double bottom = 0, inset = 0, side = 0;
    // The icons' sides, centred on the circles, their pictures and their opacity.
    double lightIcon = 0, cameraIcon = 0;
    QString lightImageName, cameraImageName;
    double iconAlpha = 1;
    // The icons' colour over a light wallpaper (black texts).
    ui::Color iconTint = ui::Color::black();

    static LockShortcutsLook forLook(Appearance look);
};

}  // namespace velkaro
