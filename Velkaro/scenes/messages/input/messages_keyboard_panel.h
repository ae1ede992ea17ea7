#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/input/messages_input_look.h"
#include "Velkaro/uikit/adjustable_blur_view.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <optional>

namespace velkaro {

// The sheet behind the imitated keys from os26: the os27 phone's rounded plate (drawn, or plain in the
// panel's colour), a glass sheet on a running system of 26, the frosted and saturated glass of 27.
// Each rounds only its top corners and lies under the keys.
class MessagesKeyboardPanel {
public:
    static constexpr double cornerRadius = 24;

    // None where the look has no panel.
    static std::shared_ptr<ui::View> make(MessagesInputLook::KeyboardPanel kind, const ScreenLook& look);
    static std::shared_ptr<ui::View> makeKeyboardGlassPanel(const ScreenLook& look);
    // A blur of the radius under the tint, its backdrop saturated by the amount.
    static std::shared_ptr<VisualEffectView> makeSaturatedBlurView(std::optional<ui::Color> tint, double radius, double saturation);
};

}  // namespace velkaro
