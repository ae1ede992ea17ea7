/*
 * Turns the cue's settings into the page's look, of which the font size is the one varying part.
 */
#include "Velkaro/scenes/system/instructions_look.h"

namespace velkaro {

InstructionsLook InstructionsLook::forLook(Appearance, const ScreenMetrics&, const InstructionsCue::Settings& settings) {
    InstructionsLook look;
    if (const auto size = settings.fontSize.numberIfSet()) look.font = ui::Font::systemFont(*size);
    return look;
}

}  // namespace velkaro
