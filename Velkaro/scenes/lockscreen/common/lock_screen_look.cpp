/*
 * Turns a look and a device into the few switches by which the lock screens differ, and picks the
 * unlock hint from both.
 */
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/model/language.h"

namespace velkaro {

// Each row holds from its look on until the next row takes over, so the order of the looks
// matters. hidesLockParts is true for mouse alone because quillon1 sets it back to false.
LockScreenLook LockScreenLook::forLook(Appearance look) {
    LockScreenLook rows;
    rows.passcodeKeypadAtOnce = byLook<bool>(look, {{Appearance::os9, true}, {Appearance::os15, false}});
    rows.hidesLockParts = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::mouse, true}, {Appearance::quillon1, false}});
    rows.os26Keypad = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os26, true}});
    rows.twoLineSwipeHintOnIPad = byLook<bool>(look, {{Appearance::os9, true}, {Appearance::os16, false}});
    return rows;
}

LockScreenDevice LockScreenDevice::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.faceID = family.isIphoneX() || family.isNewIPad(),
            .dynamicIsland = family.hasDynamicIsland(),
            .iPad = family.isIPad(),
            .newIPad = family.isNewIPad(),
            .notchedPhone = family.isIphoneX(),
            .smallPhone = family.isIphoneSE1()};
}

QString unlockHintText(const Language& language, const LockScreenLook& look, const LockScreenDevice& device) {
    // The home button decides first: an iPad without Face ID gets the press-home hint in any look.
    if (!device.faceID) return language.pressHomeToUnlock();
    return device.iPad && look.twoLineSwipeHintOnIPad ? language.swipeUpToUnlockTwoLines() : language.swipeUpToUnlock();
}

}  // namespace velkaro
