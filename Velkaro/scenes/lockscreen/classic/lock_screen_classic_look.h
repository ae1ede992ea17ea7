#pragma once

#include "Velkaro/cues/lock_screen_settings.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/font.h"

#include <QString>

namespace velkaro {

// What the classic lock screen draws differently by look.
struct LockScreenClassicLook {
    // os9 stands translucent bars in for the top and bottom icons, shows no hint line and blurs the wallpaper.
    bool translucentBars = false;
    QString bottomIcon;
    // From os15 a new iPad shows no shortcut circles.
    bool hidesShortcutsOnNewIPad = false;
    ui::FontWeight dateWeight = ui::FontWeight::Light;
    // The mouse look sets the clock and date in the system face.
    bool systemClockFont = false;
    Appearance look = Appearance::os9;

    static LockScreenClassicLook forLook(Appearance look);
    // The same for a step: the rows differ by look alone.
    static LockScreenClassicLook forLook(Appearance look, const ScreenMetrics&, const LockScreenSettings&) { return forLook(look); }
};

}  // namespace velkaro
