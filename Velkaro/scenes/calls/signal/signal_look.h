#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/video_call_settings.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace velkaro {

// What of the phone the Signal call screen depends on.
struct SignalMetrics {
    bool isPad = false;
    // The notched geometry: the banner tucks under the status bar and the corner window sits lower.
    bool notched = false;

    static SignalMetrics forDevice(const ui::Device& device);
};

// What the Signal call screen draws differently by phone and imitated look.
struct SignalLook {
    using Metrics = SignalMetrics;

    static SignalLook forLook(Appearance look, const Metrics& metrics, const VideoCallSettings& settings = {});

    bool isPad = false;
    bool notched = false;
    // The controls fade in once the call connects from os15 on, and slide in before.
    bool fadesControlsIn = true;
    double controlsInDuration = 0.1;

    // The banner's top (its bottom on an iPad) while shown, and the extra travel putting it out of sight.
    double bannerVisibleOffset() const;
    double bannerInvisibleOffset() const;
    // The caller name's top below the safe area.
    double nameTop() const { return isPad ? 80 : 32; }
    double cameraTop() const { return notched ? 60 : 40; }
};

// The corner window of the local camera while the call runs.
struct SignalCameraWindow {
    ui::Size bounds;
    double widthPercent = 33;
    double heightPercent = 33;
    // Top right when none.
    std::optional<CameraViewLocation> location;
    double top = 60;

    ui::Point origin() const;
    ui::Size size() const { return {bounds.width * widthPercent / 100, bounds.height * heightPercent / 100}; }
};

}  // namespace velkaro
