#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/type_on_cue.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/views/view.h"

#include <optional>

namespace velkaro {

// The device the page is laid out on: its screen in points and pixels per point, and from system 26 on
// the keyboard's rounded top corners.
struct TypeOnMetrics {
    ui::Size screenSize{};
    double scale = 3;
    bool roundsKeyboardTop = false;

    static TypeOnMetrics forDevice(const ui::Device& device);
};

// What the type-on page draws a step with, for every look.
struct TypeOnLook {
    using Metrics = TypeOnMetrics;

    static constexpr double defaultTextSize = 17;
    static constexpr double glassKeysBottomPadding = 12;
    static constexpr double glassKeyboardCornerRadius = 24;
    static inline const ui::Color lightKeyboardBackground{213 / 255.0, 214 / 255.0, 221 / 255.0, 1};
    static inline const ui::Color darkKeyboardBackground = ui::Color::white(0.2);
    static inline const ui::Color defaultCaretColor{0, 0.5, 1, 1};

    // "Force Dark Mode": the dark keyboard.
    bool isDarkMode = false;
    // The keyboard's colour before calibration; from os26 on the light keyboard shows the page behind its keys.
    ui::Color keyboardBackground = lightKeyboardBackground;
    bool clearBehindKeys = false;
    std::optional<double> keyboardTopCornerRadius;
    double keysBottomPadding = 0;
    // From os26 on the caret takes "Cursor Color" or its blue; before, it keeps the colour it has.
    std::optional<ui::Color> caretColor;

    // "Font" at "Text Size"; none for a family that is not there, which keeps the font the text had.
    std::optional<ui::Font> textFont;
    std::optional<ui::Color> textColor;
    std::optional<ui::ContentMode> backgroundContentMode;
    std::optional<TypingKeyboardConfiguration::Pad> pad;

    static TypeOnLook forLook(Appearance look, const TypeOnMetrics& metrics, const TypeOnCue::Settings& settings);
};

}  // namespace velkaro
