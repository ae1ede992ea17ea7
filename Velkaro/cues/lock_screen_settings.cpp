/*
 * Defines the lock screen's settings with their names, accepted kinds and defaults, and joins them
 * with the common screen and charging settings. A step can then fill one combined struct in a
 * single read, while the lock screen rows remain usable alone.
 */
#include "Velkaro/cues/lock_screen_settings.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// Takes the field by value and returns the changed copy. The row is still read from a scene file
// but is marked as not offered for authoring.
SettingField notAuthored(SettingField field) {
    field.authored = false;
    return field;
}

}  // namespace

const SettingsTable<LockScreenSettings>& lockScreenSettingsTable() {
    using S = LockScreenSettings;
    const auto toggle = settingKind<SwitchSetting>();
    // The two delays accept either numeric kind, and both default to 1.0.
    const auto seconds = settingKind<FloatSetting, NumberSetting>();
    // Most switches default to off; the exceptions are any passcode, tap to continue and the
    // hidden top text animation. The passcode row falls back to the shared constant, so a cue that
    // asks for a passcode without giving one still has digits to enter.
    static const SettingsTable<S> table{
        {&S::hideTime, {"Hide Time on Lock Screen", toggle, false}},
        // Present in any kind it decides alone; only an "on" switch reduces.
        {&S::wasLocked, notAuthored({"Was locked", settingKind<SwitchSetting, TextSetting, NumberSetting, FloatSetting>(), false})},
        {&S::reduceUnlockAnimation, {"Reduce unlock animation", toggle, false}},
        {&S::useTransition, {"Use Transition", toggle, false}},
        {&S::useFourDigits, {"Use 4 Digits Passcode", toggle, false}},
        {&S::disableUnlock, {"Disable Unlock", toggle, false}},
        {&S::useFaceID, {"Use FaceID", toggle, false}},
        {&S::alwaysUseSystemFont, {"Always Use System Font", toggle, false}},
        {&S::failedUnlock, {"Failed Unlock", toggle, false}},
        {&S::advanceAfterPasscode, {"Advance After Passcode", toggle, false}},
        {&S::failedPasscode, {"Failed Passcode", toggle, false}},
        {&S::anyPasscode, {"Any Passcode", toggle, true}},
        {&S::statusLabel, {"Status Label", settingKind<TextSetting>(), QString()}},
        {&S::tapToContinue, {"Tap to continue", toggle, true}},
        {&S::delayForBottomText, {"Delay for bottom text", seconds, 1.0}},
        {&S::hideBottomTextAnimation, {"Hide bottom text animation", toggle, false}},
        {&S::hideTopTextAnimation, {"Hide top text animation", toggle, true}},
        {&S::usePasscode, {"Use Passcode", toggle, false}},
        {&S::passcode, {"Passcode", settingKind<NumberSetting>(), fallbackPasscode}},
        {&S::removeSpaceOnTop, notAuthored({"Remove space on top", toggle, false})},
        {&S::delayBeforeUnlock, {"Delay before unlock", seconds, 1.0}},
        {&S::swipeToUnlock, {"Swipe to Unlock", toggle, false}},
        {&S::backgroundAfterSwipe, {"Background after Swipe", settingKind<ImageFileSetting>(), {}}},
    };
    return table;
}

// The joined tables match the three bases of LockScreenStepSettings, so a row added to one of them
// is read here too without a change in this function.
const SettingsTable<LockScreenStepSettings>& lockScreenStepSettingsTable() {
    static const auto table =
        SettingsTable<LockScreenStepSettings>::joining(lockScreenSettingsTable(), screenSettingsTable(), chargingSettingsTable());
    return table;
}

}  // namespace velkaro
