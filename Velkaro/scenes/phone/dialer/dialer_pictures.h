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

// The newer keypad's pictures: the keys in the order 1 2 3 4 5 6 7 8 9 * 0 # by their exact names,
// uncalibrated, empty where missing; the other pictures calibrated assets, or their system symbols as
// they are where the asset is missing. The call key's pressed picture is the normal one darkened.
struct DialerOS26Pictures {
    std::array<ui::Image, 12> keys;
    ui::Image add;
    ui::Image addContact;
    ui::Image call;
    ui::Image pressedCall;
    ui::Image erase;

    static DialerOS26Pictures forLook(const ScreenLook& look);
};

}  // namespace velkaro
