#pragma once

#include "platform/ui/values/font.h"

namespace velkaro {

// The faces of the clock and the date on the lock screens from os16 on.
struct LockClockFonts {
    ui::Font time, date;

    // The rounded clock at `scale` (the older display face when the cue asks for the system font), with the
    // small phone's own sizes; the date at `dateWeight` where the look sets it.
    static LockClockFonts forClock(bool systemFont, bool smallPhone, double scale, ui::FontWeight dateWeight);
    // The mouse look's system faces, whatever else the cue asks.
    static LockClockFonts mouse();
};

}  // namespace velkaro
