#pragma once

#include "Velkaro/uikit/call_scene_button.h"
#include "platform/ui/images/image.h"

#include <array>
#include <memory>

namespace velkaro {

using CallGridButtons = std::array<std::shared_ptr<CallSceneButton>, 6>;

// The grid's icons drawn as templates in the button's tint, a lit button keeping its dark glyph on the
// white disc (os26 on).
void useTemplateGridIcons(const CallGridButtons& buttons);

// The os27 grid's picture plates under the icons, plain and pressed; null pictures take them away. With
// platesLook the buttons drop their blur and tinted second plate.
void applyGridPlates(const CallGridButtons& buttons, const ui::Image& plate, const ui::Image& pressedPlate, bool platesLook);

// The lit colours again after the icons changed; a lit button hides its plate.
void showGridSelection(const CallGridButtons& buttons);

}  // namespace velkaro
