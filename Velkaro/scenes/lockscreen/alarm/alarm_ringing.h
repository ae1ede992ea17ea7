#pragma once

#include "Velkaro/cues/system_screen_cues.h"

#include <QUrl>

#include <memory>

namespace velkaro {

class ScenePlayerViewController;

// What every alarm screen rings with: the vibration "Vibrate" names, the "Audio" sound loaded at set-up
// and started when the screen shows (repeating with "Loop"), and the stop. The stop acts at once and only
// on this alarm's own sound, so an end that comes late never silences the screen after it.
class AlarmRinging {
public:
    // The screen the sound belongs to; it claims the shared player while it rings.
    explicit AlarmRinging(ScenePlayerViewController& screen) : screen_(screen) {}

    // Starts the vibration and loads the sound without playing. A cue without "Audio" keeps the sound an
    // earlier cue loaded; without "Loop" the repeat stays as it was.
    void setUp(const AlarmCue::Settings& settings);
    // Plays the loaded sound while the shared player still holds it.
    void start();
    void stop();
    // Snooze and Stop: the sound stops, then the step ends.
    void endStep();

    // The sound a set-up loaded; empty before any did.
    const QUrl& sound() const { return sound_; }

private:
    bool ownsPlayer() const;

    ScenePlayerViewController& screen_;
    QUrl sound_;
};

}  // namespace velkaro
