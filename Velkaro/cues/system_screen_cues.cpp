/*
 * Describes five small screens to the cue registry. Each one pairs a table, which gives its
 * settings their scene-file names, kinds and defaults, with a row that carries the table's fields
 * and the maker of its class. The tables are function-local statics, built on first use and then
 * shared by every caller.
 */
#include "Velkaro/cues/system_screen_cues.h"

#include "Velkaro/cues/vibrate_choice.h"

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<StopwatchCue::Settings>& StopwatchCue::settingsTable() {
    // Both values are of the float kind, unlike "Font Size" below, which is a plain number. A
    // setting is looked up by its exact name, so the lower-case "ahead" has to stay as scene files
    // spell it.
    static const SettingsTable<Settings> table{
        {&Settings::startAt, {"Start At", settingKind<FloatSetting>(), 0}},
        {&Settings::skipAhead, {"Skip ahead", settingKind<FloatSetting>(), 1}},
    };
    return table;
}

CueTypeRow StopwatchCue::typeRow() {
    return {"Stopwatch", "StopwatchCue", "Stopwatch", makerOf<StopwatchCue>(), settingsTable().fields(), {}, {}};
}

const SettingsTable<InstructionsCue::Settings>& InstructionsCue::settingsTable() {
    // The text has no default, whereas the font size falls back to 20.
    static const SettingsTable<Settings> table{
        {&Settings::text, {"Text", settingKind<TextSetting>(), {}}},
        {&Settings::fontSize, {"Font Size", settingKind<NumberSetting>(), 20}},
    };
    return table;
}

CueTypeRow InstructionsCue::typeRow() {
    return {"Instructions", "InstructionsCue", "Instructions", makerOf<InstructionsCue>(), settingsTable().fields(), {}, {}};
}

const SettingsTable<SleepCue::Settings>& SleepCue::settingsTable() {
    // By default the backlight switch is off and tapping to continue is on.
    static const SettingsTable<Settings> table{
        {&Settings::backlight, {"Backlight", settingKind<SwitchSetting>(), false}},
        {&Settings::tapToContinue, {"Tap to continue", settingKind<SwitchSetting>(), true}},
    };
    return table;
}

CueTypeRow SleepCue::typeRow() {
    return {"Sleep", "SleepCue", "Sleep", makerOf<SleepCue>(), settingsTable().fields(), {}, {}};
}

const SettingsTable<PowerOffCue::Settings>& PowerOffCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::useMedicalID, {"Use Medical ID", settingKind<SwitchSetting>(), true}},
        {&Settings::hideLocation, {"Hide Location", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow PowerOffCue::typeRow() {
    return {"PowerOff", "PowerOffCue", "PowerOff", makerOf<PowerOffCue>(), settingsTable().fields(), {}, {}};
}

const SettingsTable<AlarmCue::Settings>& AlarmCue::settingsTable() {
    // "Vibrate", "Label" and "Audio" have no default, so code that reads them must cope with their
    // absence. The choices for "Vibrate" come from a shared list.
    static const SettingsTable<Settings> table{
        {&Settings::vibrate, {"Vibrate", settingKind<EnumSetting>(), {}, true, vibrateChoices()}},
        {&Settings::delayBeforeUnlock, {"Delay before unlock", settingKind<FloatSetting>(), 1.0}},
        {&Settings::label, {"Label", settingKind<TextSetting>(), {}}},
        {&Settings::audio, {"Audio", settingKind<AudioFileSetting>(), {}}},
        {&Settings::loop, {"Loop", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow AlarmCue::typeRow(std::function<QString(Appearance)> keyByLook) {
    // The one row here with a key function: it maps an Appearance to a key, and the caller
    // supplies it. The other four leave that place empty.
    return {"Alarm", "AlarmCue", "Alarm", makerOf<AlarmCue>(), settingsTable().fields(), {}, std::move(keyByLook)};
}

}  // namespace velkaro
