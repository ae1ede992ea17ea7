#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/cues/screen_settings.h"

namespace velkaro {

// The settings of a "LockScreen" cue that the lock screens of every look read.
struct LockScreenSettings {
    SettingRead hideTime, wasLocked, reduceUnlockAnimation, useTransition, useFourDigits, disableUnlock, useFaceID;
    SettingRead alwaysUseSystemFont, failedUnlock, advanceAfterPasscode, failedPasscode, anyPasscode, statusLabel;
    SettingRead tapToContinue, delayForBottomText, hideBottomTextAnimation, hideTopTextAnimation, usePasscode, passcode;
    SettingRead removeSpaceOnTop, delayBeforeUnlock, swipeToUnlock, backgroundAfterSwipe;
};

const SettingsTable<LockScreenSettings>& lockScreenSettingsTable();

// What one step of a lock screen reads in one pass: its own rows, the screen's common ones and the
// island's charging moment.
struct LockScreenStepSettings : LockScreenSettings, ScreenSettings, ChargingSettings {};

const SettingsTable<LockScreenStepSettings>& lockScreenStepSettingsTable();

// The passcode a screen enters when a cue asks for one without giving it.
inline constexpr long long fallbackPasscode = 123456;

}  // namespace velkaro
