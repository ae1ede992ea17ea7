#pragma once

#include "Velkaro/cues/player_look.h"

namespace ui {
class VisualEffectView;
}

namespace velkaro {

// Glass from os26 on a system of version 26 or later; otherwise a light blur, or a dark one in dark mode.
void applyPlayerBlurStyle(ui::VisualEffectView& view, Appearance look, bool darkMode);

}  // namespace velkaro
