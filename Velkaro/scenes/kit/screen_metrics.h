#pragma once

#include "platform/ui/values/device.h"
#include "platform/ui/values/geometry.h"

namespace velkaro {

// The imitated phone's geometry a screen's look is built for: what the device is, read once per step.
// A look with geometry of its own declares a Metrics type with the same forDevice.
struct ScreenMetrics {
    // Points, in the current orientation.
    ui::Size screenSize{};
    double scale = 3;
    ui::EdgeInsets safeAreaInsets{};
    bool hasDynamicIsland = false;
    ui::UserInterfaceIdiom idiom = ui::UserInterfaceIdiom::Phone;

    static ScreenMetrics forDevice(const ui::Device& device);
};

// The metrics of the imitated device as it is now, of a look's Metrics type (or ScreenMetrics).
template <class Metrics>
Metrics currentMetrics() {
    return Metrics::forDevice(ui::Device::current());
}

}  // namespace velkaro
