#pragma once

#include "platform/ui/effects/glass_effect.h"

#include <memory>
#include <optional>

namespace ui {

class SegmentedControl;

// Glass for a segmented control, as the newest systems draw it: a glass capsule under its track, and
// capsule ends on the control and its plate. No style takes the glass off again.
void setGlassEffect(SegmentedControl& control, std::optional<GlassEffectStyle> style);
// The glass the control shows, or none.
std::shared_ptr<GlassEffect> glassEffect(const SegmentedControl& control);

}  // namespace ui
