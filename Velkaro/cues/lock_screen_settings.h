#pragma once

#include "Velkaro/cues/cue_settings.h"

namespace velkaro {

// The settings of a "LockScreen" cue that the lock screens of every look read.
struct LockScreenSettings {
    SettingRead hideTime, wasLocked, reduceUnlockAnimation, useTransition, useFourDigits, disableUnlock, useFaceID;
    SettingRead alwaysUseSystemFont, failedUnlock, advanceAfterPasscode, failedPasscode, anyPasscode, statusLabel;
    SettingRead tapToContinue, delayForBottomText, hideBottomTextAnimation, hideTopTextAnimation, usePasscode, passcode;
    SettingRead removeSpaceOnTop, delayBeforeUnlock, swipeToUnlock, backgroundAfterSwipe;
};

const SettingsTable<LockScreenSettings>& lockScreenSettingsTable();

// The passcode a screen enters when a cue asks for one without giving it.
inline constexpr long long fallbackPasscode = 123456;

}  // namespace velkaro
