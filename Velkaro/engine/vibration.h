#pragma once

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <QString>

namespace velkaro {

// A cue's "Vibrate" choice played on the device: "Once" is one pulse; "Continuous" (or "Continuously",
// as the call and banner cues write it) is one pulse now and one a second until stop(), until the
// lifetime it was started in ends, or until this object goes.
class Vibration {
public:
    enum class Pattern { none, once, continuous };
    static Pattern patternFor(const QString& choice);
    // One pulse through the device's vibration (ScenePlayerViewController::vibrate()).
    static void pulse();

    Vibration() = default;
    Vibration(const Vibration&) = delete;
    Vibration& operator=(const Vibration&) = delete;
    ~Vibration() { stop(); }

    // Plays the choice's pattern; a continuous one replaces the repeat running before.
    void start(const QString& choice, const foundation::LifetimeToken& lifetime);
    void stop();
    bool isRepeating() const { return repeat_ && repeat_->isValid(); }

private:
    foundation::TimerPtr repeat_;
};

}  // namespace velkaro
