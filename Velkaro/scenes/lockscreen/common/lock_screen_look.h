#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

#include <QString>

namespace velkaro {

class Language;

// What the steps all lock screens share do differently by look and by phone.
struct LockScreenLook {
    // Before os15 a cue that asks for the passcode has the keypad up at once and the clock gone.
    bool passcodeKeypadAtOnce = true;
    // The mouse look shows none of the lock screen's own parts (hint, padlock, shortcuts).
    bool hidesLockParts = false;
    // From os26 the passcode keys are larger and closer.
    bool os26Keypad = false;
    // A Face ID iPad writes the swipe hint on two lines before os16.
    bool twoLineSwipeHintOnIPad = true;

    static LockScreenLook forLook(Appearance look);
};

// The phone's parts the lock screens tell apart.
struct LockScreenDevice {
    // A notched phone or a new iPad: unlocked by a swipe, no home button.
    bool faceID = false;
    bool dynamicIsland = false;
    bool iPad = false;
    bool newIPad = false;
    bool notchedPhone = false;
    // The first SE's small screen: its own clock size and top space.
    bool smallPhone = false;

    static LockScreenDevice forDevice(const ui::Device& device);
};

// The short bar under the status bar's right icons: slate under dark icons, else translucent white.
inline const ui::Color lockIndicatorOnDarkIcons{0.22, 0.25, 0.29, 1};

// The hint under the lock screen: swipe up on Face ID phones, press home on the others.
QString unlockHintText(const Language& language, const LockScreenLook& look, const LockScreenDevice& device);

}  // namespace velkaro
