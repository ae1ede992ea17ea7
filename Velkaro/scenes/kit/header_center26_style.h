#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/values/device.h"

#include <optional>

namespace velkaro {

// The glass the running system draws behind the header's name: some from version 26 on, the regular
// one from 27 on.
struct HeaderCapsuleMetrics {
    bool systemDrawsGlass = false;
    bool systemDrawsRegularGlass = false;

    static HeaderCapsuleMetrics forDevice(const ui::Device& device);
};

// The glass of the capsule behind the name in the newest header middle: none on a system without
// glass, the regular glass from look os27 on a system that has it too, the clear glass otherwise.
std::optional<ui::GlassEffectStyle> headerCapsuleGlass(Appearance look, const HeaderCapsuleMetrics& metrics);

}  // namespace velkaro
