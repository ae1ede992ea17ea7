#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"

#include <optional>

namespace velkaro {

// The instructions page is the same in every look: white system text on black.
struct InstructionsLook {
    static inline const ui::Color textColor = ui::Color::whiteColor();
    // "Font Size" as the system font; none when the cue has none, so the page keeps the last one.
    std::optional<ui::Font> font;

    static InstructionsLook forLook(Appearance look, const ScreenMetrics& metrics, const InstructionsCue::Settings& settings);
};

}  // namespace velkaro
