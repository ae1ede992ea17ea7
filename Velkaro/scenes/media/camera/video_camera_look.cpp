/*
 * Warns unless system and look are both 26 or later: an os26 look on an older system still warns.
 */
#include "Velkaro/scenes/media/camera/video_camera_look.h"

namespace velkaro {

VideoCameraMetrics VideoCameraMetrics::forDevice(const ui::Device& device) {
    return {.systemIsAtLeast26 = device.isSystemVersionAtLeast(26)};
}

VideoCameraLook VideoCameraLook::forLook(Appearance look, const Metrics& metrics, const VideoCameraCue::Settings&) {
    return {.warnsOfOlderLook = !(metrics.systemIsAtLeast26 && lookAtLeast(look, Appearance::os26))};
}

}  // namespace velkaro
