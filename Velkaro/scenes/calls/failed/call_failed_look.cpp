/*
 * Chooses the button side by device, 86 points on the Max phones and 82 on the others, and carries
 * it unchanged into every look.
 */
#include "Velkaro/scenes/calls/failed/call_failed_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

CallFailedMetrics CallFailedMetrics::forDevice(const ui::Device& device) {
    return {.buttonSide = DeviceFamily(device.profile()).isIphoneXMax() ? 86.0 : 82.0};
}

CallFailedLook CallFailedLook::forLook(Appearance, const Metrics& metrics, const CallGroup::Settings&) {
    return {.buttonSide = metrics.buttonSide};
}

}  // namespace velkaro
