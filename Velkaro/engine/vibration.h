#pragma once

#include "Velkaro/cues/vibrate_choice.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <optional>

namespace velkaro {

// A cue's "Vibrate" played on the device: once is one pulse; continuous is one pulse now and one a
// second until stop(), until the lifetime it was started in ends, or until this object goes.
class Vibration {
public:
    // One pulse through the device's vibration (ScenePlayerViewController::vibrate()).
    static void pulse();

    Vibration() = default;
    Vibration(const Vibration&) = delete;
    Vibration& operator=(const Vibration&) = delete;
    ~Vibration() { stop(); }

    // Plays the pattern, none for no vibration; a continuous one replaces the repeat running before.
    void start(std::optional<VibratePattern> pattern, const foundation::LifetimeToken& lifetime);
    void stop();
    bool isRepeating() const { return repeat_ && repeat_->isValid(); }

private:
    foundation::TimerPtr repeat_;
};

}  // namespace velkaro
