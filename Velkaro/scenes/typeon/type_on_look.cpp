#include "Velkaro/scenes/typeon/type_on_look.h"

#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

using enum Appearance;

const QString systemDefaultFont = QStringLiteral("System Default");

std::optional<ui::Color> colorOf(const SettingRead& read) {
    const auto setting = read.as<ColorSetting>();
    if (!setting) return std::nullopt;
    return ui::Color{setting->red, setting->green, setting->blue, setting->alpha};
}

// The "Keyboard Type" choices that draw a pad over the keys; any other shows the letters.
TypingKeyboardConfiguration::Pad padForKeyboardType(const QString& kind) {
    if (kind == QStringLiteral("Phone")) return TypingKeyboardConfiguration::Pad::phone;
    if (kind == QStringLiteral("Number")) return TypingKeyboardConfiguration::Pad::number;
    return TypingKeyboardConfiguration::Pad::letters;
}

std::optional<ui::ContentMode> contentModeFor(const QString& title) {
    if (title == QStringLiteral("Aspect Fit")) return ui::ContentMode::ScaleAspectFit;
    if (title == QStringLiteral("Aspect Fill")) return ui::ContentMode::ScaleAspectFill;
    if (title == QStringLiteral("Scale Fill")) return ui::ContentMode::ScaleToFill;
    return std::nullopt;
}

std::optional<ui::Font> textFontOf(const TypeOnCue::Settings& settings) {
    const double size = settings.textSize.numberIfSet().value_or(TypeOnLook::defaultTextSize);
    const QString family = settings.font.textIfSet().value_or(systemDefaultFont);
    if (family == systemDefaultFont) return ui::Font::systemFont(size);
    return ui::Font::named(family, size);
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
    if (style.clearBehindKeys && metrics.roundsKeyboardTop) style.keyboardTopCornerRadius = glassKeyboardCornerRadius;
    style.keysBottomPadding = byLook<double>(look, {{os26, glassKeysBottomPadding}});
    if (glassKeyboard) style.caretColor = colorOf(settings.cursorColor).value_or(defaultCaretColor);

    style.textFont = textFontOf(settings);
    style.textColor = colorOf(settings.textColor);
    if (settings.backgroundImageContentMode) style.backgroundContentMode = contentModeFor(settings.backgroundImageContentMode.text());
    if (settings.keyboardType) style.pad = padForKeyboardType(settings.keyboardType.text());
    return style;
}

}  // namespace velkaro
