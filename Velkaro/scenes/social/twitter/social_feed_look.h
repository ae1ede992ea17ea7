#pragma once

#include "platform/ui/values/device.h"

namespace velkaro {

// The top bar of the Twitter and BlueSky feeds on the imitated phone: its height with the list at
// rest and the height it collapses to, before a look adds its row of top tabs.
struct SocialFeedMetrics {
    double barHeight = 64;
    double minimumHeight = 44;

    static SocialFeedMetrics forDevice(const ui::Device& device);
};

}  // namespace velkaro
