#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/values/device.h"

#include <optional>

namespace velkaro {

// The glass of the capsule behind the name in the newest header middle: none on a system without
// glass, the regular glass from look os27 on a system that has it too, the clear glass otherwise.
std::optional<ui::GlassEffectStyle> headerCapsuleGlass(Appearance look, const ui::Device& device);

}  // namespace velkaro
