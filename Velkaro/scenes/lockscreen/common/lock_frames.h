#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <optional>
#include <vector>

namespace velkaro {

// The lock screens' frame animations: pictures named by a number format over an inclusive range, each
// calibrated once, a name without a picture left out, and holds that repeat the last frame's one image.
class LockFrames {
public:
    static constexpr double framesPerSecond = 30;

    // The frames of format (a printf pattern with one integer, such as "dynamic_island_unlock_%03d") for
    // first to last, both included; each recoloured first when a colour is given, then calibrated.
    static std::vector<ui::Image> sequence(const ScreenLook& look, const char* format, int first, int last,
                                           const std::optional<ui::Color>& recolour = std::nullopt);
    // Appends the list's last frame count more times; an empty list stays empty.
    static void hold(std::vector<ui::Image>& frames, int count);
    // How many distinct pictures the list holds.
    static int distinctImages(const std::vector<ui::Image>& frames);
};

}  // namespace velkaro
