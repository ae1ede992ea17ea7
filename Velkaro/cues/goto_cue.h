#pragma once

#include "Velkaro/cues/jump_cue.h"

namespace velkaro {

// "Goto": jumps to the first cue whose label tag equals its "Tag name".
class GotoCue : public JumpCue {
public:
    struct Settings {
        SettingRead tagName;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using JumpCue::JumpCue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

// "GotoStep": jumps to the N-th cue of the scene that is not a control cue, counted from 0.
class GotoStepCue : public JumpCue {
public:
    struct Settings {
        SettingRead step;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using JumpCue::JumpCue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

}  // namespace velkaro
