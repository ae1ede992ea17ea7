#pragma once

#include "platform/ui/values/color.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ui {
class ViewController;
}

namespace velkaro {

class ScreenHost;
class VirtualKeyboardViewController;

// What a screen asks of its typing keyboard for one step, applied in one call. The plain fields are
// the keyboard's state for the step; an empty optional leaves what the keyboard had before.
struct TypingKeyboardConfiguration {
    // The keys shown: the letters, or the picture of a phone or number pad over them (the phone pad
    // also turns back to the letters page).
    enum class Pad { letters, phone, number };

    bool darkMode = false;
    std::optional<Pad> pad;
    bool freeInput = true;
    std::optional<bool> voiceInput;
    std::optional<double> dictationInterval;
    std::optional<bool> password;
    std::optional<qint64> charactersPerTouch;
    // False: only hardware and remote keys type.
    std::optional<bool> touchesType;
    // The space bar types a period when the text has one next.
    bool spaceTypesPeriod = false;
    // Keys drawn but transparent, over a clear background.
    std::optional<bool> invisible;
    bool hidden = false;
    // Colours as drawn, calibrated already.
    ui::Color background;
    ui::Color backgroundBehindKeys;
    std::optional<ui::Color> caretColor;
    // The rounded top corners of the floating keyboard; none keeps the square ones.
    std::optional<double> topCornerRadius;
    double keysBottomPadding = 0;

    static inline const QString phonePadPicture = QStringLiteral("keyboard_image_phone");
    static inline const QString numberPadPicture = QStringLiteral("keyboard_image_num");
};

// Sets the keyboard up for a step: the emoji page closed and free-input presses dropped, then every
// field of the configuration, then the keys redrawn in the configured mode. Pad pictures go through
// the host's picture calibration.
void applyTypingKeyboardConfiguration(VirtualKeyboardViewController& keyboard, const TypingKeyboardConfiguration& configuration,
                                      const ScreenHost& host);

// The keyboard view's height in the orientation it sizes for (or its custom height), without the banner, with
// the look's margin.
double typingKeyboardHeight(const VirtualKeyboardViewController& keyboard);

// Makes the keyboard a child of the screen, its view parked just below the screen's bottom edge at its full
// height with the forwarding view over it; the screen slides it up when it shows.
void parkTypingKeyboardBelow(ui::ViewController& screen, const std::shared_ptr<VirtualKeyboardViewController>& keyboard);

}  // namespace velkaro
