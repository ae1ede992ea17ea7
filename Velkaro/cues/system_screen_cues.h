#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/cues/screen_cues.h"

namespace velkaro {

// The single-purpose screens a scene shows between apps, each with the settings its screen reads.

// "Stopwatch": the clock app's stopwatch, started at a set time and jumped by a set step.
class StopwatchCue : public UntreatedScreenCue {
public:
    struct Settings {
        SettingRead startAt, skipAhead;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using UntreatedScreenCue::UntreatedScreenCue;
};

// "Instructions": a page of white text on black.
class InstructionsCue : public UntreatedScreenCue {
public:
    struct Settings {
        SettingRead text, fontSize;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using UntreatedScreenCue::UntreatedScreenCue;
};

// "Sleep": a black, dimmed phone.
class SleepCue : public ScreenCue {
public:
    struct Settings {
        SettingRead backlight, tapToContinue;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "PowerOff": the power-off sliders over the blurred lock-screen wallpaper.
class PowerOffCue : public ScreenCue {
public:
    struct Settings {
        SettingRead useMedicalID, hideLocation;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "Alarm": a ringing alarm on the lock screen, with its label, sound and vibration; Snooze and Stop end it.
// The key follows the look: the classic alarm up to os15, then the OS16 and the OS26 lock screens'.
class AlarmCue : public ScreenCue {
public:
    struct Settings {
        SettingRead vibrate, delayBeforeUnlock, label, audio, loop;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow(std::function<QString(Appearance)> keyByLook);

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
