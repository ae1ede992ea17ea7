#pragma once

#include "Velkaro/cues/cue.h"
#include "platform/foundation/clock.h"

namespace velkaro {

// "Wait": holds the scene on the screen on display for a number of seconds, counted from the cue or
// from the end of the previous screen's own action.
class DelayCue : public Cue {
public:
    struct Settings {
        SettingRead delaySeconds;
        SettingRead afterPreviousCue;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;

    bool isControlCue() const override { return true; }
    QString displayName() const override;
    void run(CuePlayer& player, bool animated, Completion completion) override;
    void cancelWaiting() override;
    void clearCaches() override;
    void sceneWillEnd() override { startTimer(); }

    void startTimer();
    bool isTiming() const { return timer_ != nullptr; }
    bool afterPreviousCue() const { return afterPreviousCue_; }

private:
    void finish();

    foundation::TimerPtr timer_;
    CuePlayer* player_ = nullptr;  // the player while the cue waits; the player outlives its cues' runs
    Completion completed_;
    bool afterPreviousCue_ = false;
};

}  // namespace velkaro
