#pragma once

#include "platform/ui/values/device.h"

namespace velkaro {

// The failed call's geometry: its two buttons are larger on the Max phones.
struct CallFailedMetrics {
    double buttonSide = 82;

    static CallFailedMetrics forDevice(const ui::Device& device);
};

}  // namespace velkaro
