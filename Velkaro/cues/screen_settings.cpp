#include "Velkaro/cues/screen_settings.h"

#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<ScreenSettings>& screenSettingsTable() {
    using S = ScreenSettings;
    static const SettingsTable<ScreenSettings> table{
        {&S::autoRotation, {"AutoRotation", settingKind<SwitchSetting>(), false}},
        {&S::forceOrientation, {"Force Orientation", settingKind<EnumSetting>(), {}, true, {"0", "90", "180", "270"}}},
        // Older scene files only: the authoring side no longer offers them.
        {&S::landscapeOnly, {"Landscape Only", settingKind<SwitchSetting>(), false, false}},
        {&S::portraitOnly, {"Portrait Only", settingKind<SwitchSetting>(), false, false}},
        {&S::airplaneMode, {"Airplane Mode", settingKind<SwitchSetting>(), false}},
        {&S::cameraMicIndicator, {"Camera Mic Indicator", settingKind<EnumSetting>(), {}, true, {"Camera", "Microphone"}}},
        {&S::statusBar, {"StatusBar", settingKind<EnumSetting>(), {}}},
        {&S::statusBarStyle,
         {"StatusBar Style", settingKind<EnumSetting>(), {}, true,
          {"Phone Time", "Phone Icon", "Dynamic Island Call", "Dynamic Island Blue", "Dynamic Island Lock",
           "Dynamic Island Green", "Dynamic Island Gray"}}},
        {&S::fakeHomeBar, {"Fake Home Bar", settingKind<SwitchSetting>(), false}},
        {&S::fakeHomeBarColor, {"Fake Home Bar Color", settingKind<EnumSetting>(), {}, true, {"Black", "White", "Custom"}}},
        {&S::fakeHomeBarCustomColor, {"Fake Home Bar Custom Color", settingKind<ColorSetting>(), {}}},
        {&S::useProximity, {"Use proximity", settingKind<SwitchSetting>(), false}},
        {&S::transitionType,
         {"Transition Type", settingKind<EnumSetting>(), {}, true,
          {"Fade", "Cut", "None", "Slide Left", "Slide Right", "Slide Up", "Slide Down"}}},
    };
    return table;
}

const SettingsTable<ChargingSettings>& chargingSettingsTable() {
    static const SettingsTable<ChargingSettings> table{
        {&ChargingSettings::dynamicIslandCharging, {"Dynamic Island Charging", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

ui::Color fakeHomeBarColorFor(const ScreenSettings& settings) {
    const QString choice = settings.fakeHomeBarColor.text();
    if (choice == QStringLiteral("Black")) return ui::Color::black();
    if (choice == QStringLiteral("White")) return ui::Color::whiteColor();
    if (choice == QStringLiteral("Custom")) {
        if (const auto custom = settings.fakeHomeBarCustomColor.as<ColorSetting>()) return {custom->red, custom->green, custom->blue, custom->alpha};
    }
    return ui::Color::white(0.5);
}

}  // namespace velkaro
