#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// The failed call's geometry: its two buttons are larger on the Max phones.
struct CallFailedMetrics {
    double buttonSide = 82;

    static CallFailedMetrics forDevice(const ui::Device& device);
};

// What the failed call draws: the same in every look of its range.
struct CallFailedLook {
    using Metrics = CallFailedMetrics;

    double buttonSide = 82;

    static CallFailedLook forLook(Appearance look, const Metrics& metrics, const CallGroup::Settings& settings);
};

}  // namespace velkaro
