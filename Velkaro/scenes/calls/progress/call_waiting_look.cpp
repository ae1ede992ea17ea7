/*
 * Turns the appearance and the device family into the two flags that the waiting call reads.
 */
#include "Velkaro/scenes/calls/progress/call_waiting_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

CallWaitingLook::Metrics CallWaitingLook::Metrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.showsLockInStatusBar = !family.isIphoneX() && !family.isNewIPad()};
}

CallWaitingLook CallWaitingLook::forLook(Appearance look, const Metrics& metrics, const CallGroup::Settings&) {
    // The table lists just the change: os16 gets false, os17 and quillon1 get true.
    return {.showsInfo = byLook<bool>(look, {{Appearance::os17, true}}), .showsLockInStatusBar = metrics.showsLockInStatusBar};
}

}  // namespace velkaro
