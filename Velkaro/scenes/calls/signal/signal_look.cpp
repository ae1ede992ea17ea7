/*
 * Works out the Signal call screen's measures from the phone and the imitated look. The phone is
 * first reduced to two flags, which the look copies, so the later questions need no device.
 */
#include "Velkaro/scenes/calls/signal/signal_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

constexpr double plainPhoneVisibleOffset = 24;
constexpr double notchInvisibleOffset = 48;
// On an iPad the banner sits at the bottom; hiding pushes it down past the screen's edge.
constexpr double padInvisibleOffset = -240;
constexpr double windowMargin = 20;

}  // namespace

SignalMetrics SignalMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.isPad = family.isIPad(), .notched = family.isIphoneX()};
}

SignalLook SignalLook::forLook(Appearance look, const Metrics& metrics, const VideoCallSettings&) {
    // An entry holds from its look up to the next one: os14 still takes the os9 entry and slides
    // in 0.2 seconds, os15 fades in 0.1.
    const bool fades = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os15, true}});
    return {.isPad = metrics.isPad, .notched = metrics.notched, .fadesControlsIn = fades, .controlsInDuration = fades ? 0.1 : 0.2};
}

double SignalLook::bannerVisibleOffset() const { return !isPad && !notched ? plainPhoneVisibleOffset : 0; }

double SignalLook::bannerInvisibleOffset() const {
    if (isPad) return padInvisibleOffset;
    return notched ? notchInvisibleOffset : 0;
}

// On 390 by 844 points with 33 percent each way the window is 128.7 by 278.52, so the bottom right
// corner gives (241.3, 545.48).
ui::Point SignalCameraWindow::origin() const {
    const ui::Size window = size();
    const double right = bounds.width - window.width - windowMargin;
    const double bottom = bounds.height - window.height - windowMargin;
    switch (location.value_or(CameraViewLocation::topRight)) {
    case CameraViewLocation::topLeft: return {windowMargin, top};
    case CameraViewLocation::bottomRight: return {right, bottom};
    case CameraViewLocation::bottomLeft: return {windowMargin, bottom};
    case CameraViewLocation::topRight: break;
    }
    return {right, top};
}

}  // namespace velkaro
