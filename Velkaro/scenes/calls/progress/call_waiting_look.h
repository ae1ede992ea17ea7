#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// What the waiting call draws differently by look and device.
struct CallWaitingLook {
    // The phone's own geometry the screen depends on.
    struct Metrics {
        // A locked phone shows its padlock in the status bar: phones with a home button only.
        bool showsLockInStatusBar = false;

        static Metrics forDevice(const ui::Device& device);
    };

    // The info symbol at the top right.
    bool showsInfo = false;
    bool showsLockInStatusBar = false;

    static CallWaitingLook forLook(Appearance look, const Metrics& metrics, const CallGroup::Settings& settings);
};

}  // namespace velkaro
