#pragma once

#include "Velkaro/keyboard/keyboard_environment.h"
#include "platform/ui/values/color.h"

#include <memory>

namespace velkaro {

// The platform palette's grey behind the keyboard's "system gray".
ui::Color systemGrayColor();
// Each of red, green, blue and alpha moved towards 1 by the fraction (clamped to 0...1).
ui::Color lightened(const ui::Color& color, double fraction);

// The keyboard's colour table. A subclass may replace any colour; every lookup, including those made
// by specialKeyColor, goes through the object the layout was given.
class GlobalColors {
public:
    explicit GlobalColors(KeyboardEnvironment environment = KeyboardEnvironment()) : environment_(std::move(environment)) {}
    virtual ~GlobalColors() = default;

    virtual ui::Color regularKeyLight() const { return ui::Color::whiteColor(); }
    virtual ui::Color regularKeyDark() const { return ui::Color::white(1, 0.3); }
    virtual ui::Color regularKeyDarkSolid() const { return rgb(83, 83, 83); }
    virtual ui::Color specialKeyLight() const { return rgb(177, 177, 177); }
    virtual ui::Color specialKeyLightSolid() const { return specialKeyLight(); }
    virtual ui::Color specialKeyDark() const;
    virtual ui::Color specialKeyDarkSolid() const { return rgb(45, 45, 45); }
    virtual ui::Color shiftKeyDownDark() const { return rgb(214, 220, 208); }
    virtual ui::Color popupLight() const { return ui::Color::whiteColor(); }
    virtual ui::Color popupDark() const { return systemGrayColor(); }
    virtual ui::Color popupDarkSolid() const { return rgb(83, 83, 83); }
    virtual ui::Color underLight() const { return ui::Color::hsb(220.0 / 360, 0.04, 0.56); }
    virtual ui::Color underDark() const { return {0.15137254901960784, 0.07058823529411765, 0.15411764705882353, 0.4}; }
    virtual ui::Color textLight() const { return ui::Color::black(); }
    virtual ui::Color textDark() const { return ui::Color::whiteColor(); }
    virtual ui::Color borderLight() const { return ui::Color::hsb(214.0 / 360, 0.04, 0.65); }
    virtual ui::Color borderDark() const { return ui::Color::clear(); }

    // From os26 on special keys are drawn like letter keys.
    ui::Color specialKeyColor(bool darkMode, bool solidColorMode) const;
    ui::Color regularKeyColor(bool darkMode, bool solidColorMode) const;

    const KeyboardEnvironment& environment() const { return environment_; }

protected:
    static ui::Color rgb(double red, double green, double blue, double alpha = 1) {
        return {red / 255, green / 255, blue / 255, alpha};
    }

private:
    KeyboardEnvironment environment_;
};

// The colours the scenes' keyboards use: each passes through the player's colour calibration.
class KeyboardColors : public GlobalColors {
public:
    using GlobalColors::GlobalColors;

    ui::Color regularKeyLight() const override { return calibrated(whiteKeyColor()); }
    ui::Color regularKeyDark() const override { return calibrated(ui::Color::white(1, 0.15)); }
    ui::Color regularKeyDarkSolid() const override { return calibrated(darkGrayKeyColor()); }
    ui::Color specialKeyLight() const override { return calibrated(lightModeSpecialKey()); }
    ui::Color specialKeyLightSolid() const override { return calibrated(lightModeSpecialKey()); }
    ui::Color specialKeyDark() const override { return calibrated(GlobalColors::specialKeyDark()); }
    ui::Color specialKeyDarkSolid() const override { return calibrated(GlobalColors::specialKeyDarkSolid()); }
    ui::Color shiftKeyDownDark() const override { return calibrated(GlobalColors::shiftKeyDownDark()); }
    ui::Color popupLight() const override { return calibrated(whiteKeyColor()); }
    ui::Color popupDark() const override { return calibrated(ui::Color::white(0.32)); }
    ui::Color popupDarkSolid() const override { return calibrated(darkGrayKeyColor()); }
    ui::Color underLight() const override { return calibrated(GlobalColors::underLight()); }
    ui::Color underDark() const override { return calibrated(GlobalColors::underDark()); }
    ui::Color textLight() const override { return calibrated(GlobalColors::textLight()); }
    ui::Color textDark() const override { return calibrated(whiteKeyColor()); }
    ui::Color borderLight() const override { return calibrated(GlobalColors::borderLight()); }
    ui::Color borderDark() const override { return calibrated(GlobalColors::borderDark()); }

    static ui::Color lightModeSpecialKey() { return rgb(178, 184, 193); }
    static ui::Color whiteKeyColor() { return ui::Color::whiteColor(); }
    static ui::Color darkGrayKeyColor() { return rgb(83, 83, 83); }

private:
    ui::Color calibrated(const ui::Color& color) const;
};

// The player whose colour calibration the scenes' keyboards follow; the root and Messages screens set
// it when they load. While none is set (or it has gone) each keyboard follows its own player.
void setKeyboardCalibrationPlayer(std::weak_ptr<CuePlayer> player);
std::shared_ptr<CuePlayer> keyboardCalibrationPlayer();

// Colours other screens read as well (the conversation's input bar, the emoji page).
const ui::Color& keyboardLightBackgroundColor();
const ui::Color& keyboardDarkBackgroundColor();
const ui::Color& os27KeyDownColor();
const ui::Color& os27SpecialKeyDownColor();
const ui::Color& os27PlaceholderColor();
const ui::Color& os27EmojiPopupColor();

}  // namespace velkaro
