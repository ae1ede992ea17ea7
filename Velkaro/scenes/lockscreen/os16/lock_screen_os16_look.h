#pragma once

#include "Velkaro/cues/lock_screen_settings.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_shortcuts_look.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// What the OS16 lock screen draws by look and device. It serves os16 to os18, and the newest looks where
// the notification screen of those looks runs on a system without glass.
struct LockScreenOS16Look {
    struct Metrics {
        bool hasDynamicIsland = false, isNewIPad = false, isIPad = false, isIphoneX = false, isIphoneSE1 = false, isIphone16Pro = false;
        // The island's frames below the screen's top; the Air and the 16 Pro sit lower.
        double islandTop = 9;
        // The rounded clock's size against the phone's (a tablet's is larger).
        double clockScale = 1;
        // The running system draws glass from 26 on.
        bool systemDrawsGlass = false;

        static Metrics forDevice(const ui::Device& device);
    };

    LockShortcutsLook shortcuts;
    bool hidesHint = false;
    // The padlock opens with the swipe frames where there is no island.
    bool swipePadlockFrames = false;
    double newIPadTopSpace = 270;
    // Where the keypad sits: the title group under the padlock, or from the screen's top; the keypad's and
    // the corner labels' distances from the safe area's bottom.
    bool keypadUnderPadlock = true;
    double keypadBottom = 120, keypadCornerBottom = 20;
    // The clock in digit pictures rather than the stroked face; the date then sits right under it.
    bool digitClock = false;
    double clockScale = 1;
    // The mouse look's system faces for the clock and the date.
    bool mouseFonts = false;
    // In light mode the corner circles take the player's glass from os26 on where the system draws it,
    // else a light blur over a dark veil.
    bool glassCircles = false;

    static LockScreenOS16Look forLook(Appearance look, const Metrics& metrics, const LockScreenSettings& settings);
};

}  // namespace velkaro
