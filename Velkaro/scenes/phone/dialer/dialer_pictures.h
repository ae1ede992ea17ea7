#pragma once

#include "platform/ui/images/image.h"

#include <array>

namespace velkaro {

class ScreenLook;

// The classic keypad's pictures in a look: each key by its tag (0-9, 10 "*", 11 "#") normal and
// pressed, the call key and the delete key. Pressed keys are darkened in light mode and lightened in
// dark mode; every picture is calibrated. A missing picture is empty.
struct DialerPictures {
    std::array<ui::Image, 12> keys;
    std::array<ui::Image, 12> pressedKeys;
    ui::Image call;
    ui::Image erase;

    static DialerPictures classic(const ScreenLook& look);
};

}  // namespace velkaro
