#pragma once

#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/device.h"

namespace velkaro {

struct VideoCameraMetrics {
    bool systemIsAtLeast26 = true;

    static VideoCameraMetrics forDevice(const ui::Device& device);
};

// The embedded camera app draws every look itself; the host only warns when the scene's look or the
// device's system is older than the one the camera app imitates.
struct VideoCameraLook {
    using Metrics = VideoCameraMetrics;

    bool warnsOfOlderLook = false;

    static VideoCameraLook forLook(Appearance look, const Metrics& metrics, const VideoCameraCue::Settings& settings);
};

}  // namespace velkaro
