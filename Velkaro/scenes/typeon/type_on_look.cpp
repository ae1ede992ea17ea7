/*
 * Turns a cue's settings, the chosen look and the device's metrics into one value to draw a step
 * from. forLook starts from the defaults of TypeOnLook and fills in what applies; an optional left
 * empty means there is nothing to apply.
 */
#include "Velkaro/scenes/typeon/type_on_look.h"

#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

using enum Appearance;

// A setting that does not read as a colour gives none, which lets the caller choose between a
// default and no change.
std::optional<ui::Color> colorOf(const SettingRead& read) {
    const auto setting = read.as<ColorSetting>();
    if (!setting) return std::nullopt;
    return ui::Color{setting->red, setting->green, setting->blue, setting->alpha};
}

// A "Keyboard Type" that is set draws its pad; any choice but a pad shows the letters.
TypingKeyboardConfiguration::Pad padFor(const SettingRead& keyboardType) {
    using Pad = TypingKeyboardConfiguration::Pad;
    const std::optional<TypeOnKeyboardPad> pad = keyboardType.choice<TypeOnKeyboardPad>();
    if (pad == TypeOnKeyboardPad::phone) return Pad::phone;
    if (pad == TypeOnKeyboardPad::number) return Pad::number;
    return Pad::letters;
}

// The platform's font when "Font" is missing or "System Default", else the family named.
std::optional<ui::Font> textFontOf(const TypeOnCue::Settings& settings) {
    const double size = settings.textSize.numberIfSet().value_or(TypeOnLook::defaultTextSize);
    if (!settings.font || settings.font.choice<TypeOnFont>()) return ui::Font::systemFont(size);
    return ui::Font::named(settings.font.text(), size);
}

}  // namespace

TypeOnMetrics TypeOnMetrics::forDevice(const ui::Device& device) {
    return {.screenSize = device.screenSize(), .scale = device.scale(), .roundsKeyboardTop = device.isSystemVersionAtLeast(26)};
}

TypeOnLook TypeOnLook::forLook(Appearance look, const TypeOnMetrics& metrics, const TypeOnCue::Settings& settings) {
    TypeOnLook style;
    style.isDarkMode = settings.forceDarkMode.on();
    style.keyboardBackground = style.isDarkMode ? darkKeyboardBackground : lightKeyboardBackground;
    const bool glassKeyboard = byLook<bool>(look, {{os26, true}});
    style.clearBehindKeys = glassKeyboard && !style.isDarkMode;
    // Rounding needs both the look and the device's system to qualify. A dark keyboard is not
    // clear behind its keys, so it gets no radius, though it still gets the bottom padding below.
    if (style.clearBehindKeys && metrics.roundsKeyboardTop) style.keyboardTopCornerRadius = glassKeyboardCornerRadius;
    style.keysBottomPadding = byLook<double>(look, {{os26, glassKeysBottomPadding}});
    if (glassKeyboard) style.caretColor = colorOf(settings.cursorColor).value_or(defaultCaretColor);

    style.textFont = textFontOf(settings);
    style.textColor = colorOf(settings.textColor);
    style.backgroundContentMode = settings.backgroundImageContentMode.choice<ui::ContentMode>();
    // padFor answers letters even for a missing setting, so this check is what keeps pad empty
    // when no keyboard type was given.
    if (settings.keyboardType) style.pad = padFor(settings.keyboardType);
    return style;
}

}  // namespace velkaro
