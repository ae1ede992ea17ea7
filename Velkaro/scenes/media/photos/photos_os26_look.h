#pragma once

#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// What the running system offers the newest Photos browser: glass, capsule corners and glass buttons
// from system 26 on; plain image buttons and a bare title below.
struct PhotosOS26Metrics {
    bool systemHasGlass = true;

    static PhotosOS26Metrics forDevice(const ui::Device& device);
};

// The newest Photos browser looks the same in every look from os26 on; the running system decides its
// glass.
struct PhotosOS26Look {
    using Metrics = PhotosOS26Metrics;

    bool glass = true;

    // The label colours of an interface style.
    static ui::Color label(bool dark) { return dark ? ui::Color::whiteColor() : ui::Color::black(); }
    static ui::Color secondaryLabel(bool dark) {
        return dark ? ui::Color(235 / 255.0, 235 / 255.0, 245 / 255.0, 0.6) : ui::Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.6);
    }

    static PhotosOS26Look forLook(Appearance look, const Metrics& metrics, const PhotosCue::Settings& settings);
};

}  // namespace velkaro
