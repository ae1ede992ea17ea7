/*
 * Ties each of four settings of the incoming-call screen to a display name, a kind and one further
 * value.
 */
#include "Velkaro/scenes/calls/incoming/incoming_call_settings.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<IncomingCallSettings>& IncomingCallSettings::table() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const SettingsTable<IncomingCallSettings> table{
        {&IncomingCallSettings::buttonFontSize, {"Button Font Size", settingKind<NumberSetting>(), {}}},
        {&IncomingCallSettings::customRingtone, {"Custom Ringtone", settingKind<AudioFileSetting>(), {}}},
        {&IncomingCallSettings::blinkFlashlight, {"Blink Flashlight", settingKind<SwitchSetting>(), false}},
        {&IncomingCallSettings::showMessageIcon, {"Show Message Icon", settingKind<SwitchSetting>(), true}},
    };
    return table;
}

}  // namespace velkaro
