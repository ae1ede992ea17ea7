#pragma once

#include "Velkaro/cues/cue.h"
#include "platform/foundation/clock.h"

namespace velkaro {

// The brightness the player keeps and gives back, shared by the screen-off cue and the app shell.
struct ScreenBrightness {
    double applicationBrightness = 1;
    double globalBrightness = 1;
    bool changedBrightness = false;
    double screenBrightness = 1;  // the imitated display's own brightness
    static ScreenBrightness& shared();
};

// "ScreenOff": covers the player with the black layer and dims the display until a timer or a tap on
// the dark screen wakes it; then waits for the next command like a screen cue.
class ScreenOffCue : public Cue {
public:
    struct Settings {
        SettingRead timerSeconds, backlight, tapToContinue, numberOfTaps, numberOfFingers;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;

    void run(CuePlayer& player, bool animated, Completion completion) override;
    void cancelWaiting() override;
    void clearCaches() override;

    void turnScreenBackOn();
    bool canSkip() const { return canSkip_; }
    bool isTurningOff() const { return isTurningOff_; }

private:
    void giveScreenBack();

    foundation::TimerPtr timer_;
    CuePlayer* player_ = nullptr;  // kept from run until the caches are cleared; the player outlives it
    Completion completed_;
    double storedBrightness_ = 0;
    bool backlight_ = false;
    bool isTurningOff_ = false;
    bool canSkip_ = false;
};

}  // namespace velkaro
