/*
 * Describes two mail cues as data: a table ties each settings member to the name it is read under,
 * its accepted kind and a default, and a type row hands the same fields to the cue registry with a
 * maker. Names and defaults are therefore kept in one place per cue. Neither class has a run of
 * its own here; that comes from ScreenCue.
 */
#include "Velkaro/cues/email_cues.h"

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

// The orientation row is borrowed from the common screen table, so its name, kind and default
// follow that table. The four font sizes have number defaults (body 17, from 16, to 14, title 24),
// while texts and pictures have none.
const SettingsTable<EmailCue::Settings>& EmailCue::settingsTable() {
    using S = Settings;
    const auto text = settingKind<TextSetting>();
    const auto number = settingKind<NumberSetting>();
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const SettingsTable<Settings> table{
        {&S::forceOrientation, screenSettingsTable().field(&ScreenSettings::forceOrientation)},
        {&S::senderIcon, {"Sender Icon", settingKind<ImageFileSetting>(), {}}},
        {&S::backButtonLabel, {"Back Button Label", text, {}}},
        {&S::from, {"From", text, {}}},
        {&S::to, {"To", text, {}}},
        {&S::time, {"Time", text, {}}},
        {&S::title, {"Title", text, {}}},
        {&S::bodyText, {"Body Text", text, {}}},
        {&S::fontSize, {"Font Size", number, 17}},
        {&S::bodyImage, {"Body Image", settingKind<ImageFileSetting>(), {}}},
        {&S::fromFontSize, {"From Font Size", number, 16}},
        {&S::toFontSize, {"To Font Size", number, 14}},
        {&S::titleFontSize, {"Title Font Size", number, 24}},
    };
    return table;
}

CueTypeRow EmailCue::typeRow() {
    return {"Email", "EmailCue", "Email", makerOf<EmailCue>(), settingsTable().fields(), {}, {}};
}

// Only the loop switch has a default, off; the messages come as a text file setting, not as text
// in the scene.
const SettingsTable<EmailListCue::Settings>& EmailListCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::inboxTitle, {"Title of the inbox", settingKind<TextSetting>(), {}}},
        {&S::backButtonTitle, {"Back button title", settingKind<TextSetting>(), {}}},
        {&S::emails, {"Emails", settingKind<TextFileSetting>(), {}}},
        {&S::loop, {"Loop", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow EmailListCue::typeRow() {
    return {"EmailList", "EmailListCue", "EmailList", makerOf<EmailListCue>(), settingsTable().fields(), {}, {}};
}

}  // namespace velkaro
