/*
 * Chooses key colours by look, dark mode and solid mode, and applies the colour calibration.
 * KeyboardColors sends its colours through calibrated, which asks the shared player first and its
 * own environment otherwise.
 */
#include "Velkaro/keyboard/global_colors.h"

#include <algorithm>

namespace velkaro {

ui::Color systemGrayColor() { return {142.0 / 255, 142.0 / 255, 147.0 / 255, 1}; }

ui::Color lightened(const ui::Color& color, double fraction) {
    const double t = std::clamp(fraction, 0.0, 1.0);
    // Alpha rises too: 0.3 with a fraction of 0.5 becomes 0.65, and a fraction of 1 gives opaque
    // white.
    const auto towardsOne = [t](double c) { return c + (1 - c) * t; };
    return {towardsOne(color.red()), towardsOne(color.green()), towardsOne(color.blue()), towardsOne(color.alpha())};
}

namespace {

// The function-local static is built on first use, so initialisation order does not matter. Being
// weak, it does not keep the player alive.
std::weak_ptr<CuePlayer>& calibrationPlayerSlot() {
    static std::weak_ptr<CuePlayer> player;
    return player;
}

}  // namespace

void setKeyboardCalibrationPlayer(std::weak_ptr<CuePlayer> player) { calibrationPlayerSlot() = std::move(player); }

std::shared_ptr<CuePlayer> keyboardCalibrationPlayer() { return calibrationPlayerSlot().lock(); }

ui::Color KeyboardColors::calibrated(const ui::Color& color) const {
    if (const auto player = keyboardCalibrationPlayer()) return player->calibratedColor(color, 1);
    return environment().calibratedColor(color);
}

ui::Color GlobalColors::specialKeyDark() const {
    ui::Color gray = systemGrayColor();
    return {gray.red(), gray.green(), gray.blue(), 0.3};
}

ui::Color GlobalColors::specialKeyColor(bool darkMode, bool solidColorMode) const {
    // This test comes first: from os26 on the special-key colours are not consulted at all,
    // whatever the mode.
    if (lookAtLeast(environment_.look(), Appearance::os26)) return regularKeyColor(darkMode, solidColorMode);
    if (!darkMode) return solidColorMode ? specialKeyLightSolid() : specialKeyLight();
    return solidColorMode ? specialKeyDarkSolid() : specialKeyDark();
}

ui::Color GlobalColors::regularKeyColor(bool darkMode, bool solidColorMode) const {
    // Light mode has a single letter-key colour, so solidColorMode counts only in the dark.
    if (!darkMode) return regularKeyLight();
    return solidColorMode ? regularKeyDarkSolid() : regularKeyDark();
}

// This and the functions below return uncalibrated colours, by reference to statics that last
// until the program ends.
const ui::Color& keyboardLightBackgroundColor() {
    static const ui::Color color(226.0 / 255, 228.0 / 255, 231.0 / 255);
    return color;
}
const ui::Color& keyboardDarkBackgroundColor() {
    static const ui::Color color = ui::Color::white(0.03);
    return color;
}
const ui::Color& os27KeyDownColor() {
    static const ui::Color color = ui::Color::white(0.9058823529411765);
    return color;
}
const ui::Color& os27SpecialKeyDownColor() {
    static const ui::Color color(195.0 / 255, 197.0 / 255, 199.0 / 255);
    return color;
}
const ui::Color& os27PlaceholderColor() {
    static const ui::Color color(60.0 / 255, 60.0 / 255, 67.0 / 255, 0.3);
    return color;
}
const ui::Color& os27EmojiPopupColor() {
    static const ui::Color color = ui::Color::white(0.9686274509803922);
    return color;
}

}  // namespace velkaro
