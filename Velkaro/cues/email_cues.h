#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// "Email": one message of the mail app; the standard screen run, every setting calibrated.
class EmailCue : public ScreenCue {
public:
    struct Settings {
        // The common orientation choice, read as text as well: the iPad's newest look maps it its own way.
        SettingRead forceOrientation;
        SettingRead from, to, time, title, titleFontSize, fromFontSize, toFontSize, backButtonLabel, senderIcon, fontSize,
            bodyText, bodyImage;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "EmailList": the mail app's inbox, its messages read from a data table.
class EmailListCue : public ScreenCue {
public:
    struct Settings {
        SettingRead inboxTitle, backButtonTitle, emails, loop;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
