#include "Velkaro/cues/screen_settings.h"

#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<ScreenSettings>& screenSettingsTable() {
    using S = ScreenSettings;
    static const SettingsTable<ScreenSettings> table{
        {&S::autoRotation, {"AutoRotation", settingKind<SwitchSetting>(), false}},
        {&S::forceOrientation,
         {"Force Orientation", settingKind<EnumSetting>(), {}, true,
          {{"0", ForceOrientation::portrait}, {"90", ForceOrientation::landscapeRight}, {"180", ForceOrientation::portraitUpsideDown},
           {"270", ForceOrientation::landscapeLeft},
           // The names older scene files hold.
           {"Portrait", ForceOrientation::portrait, false}, {"Portrait Upside Down", ForceOrientation::portraitUpsideDown, false},
           {"Landscape Left", ForceOrientation::landscapeLeft, false}, {"Landscape Right", ForceOrientation::landscapeRight, false}}}},
        // Older scene files only: the authoring side no longer offers them.
        {&S::landscapeOnly, {"Landscape Only", settingKind<SwitchSetting>(), false, false}},
        {&S::portraitOnly, {"Portrait Only", settingKind<SwitchSetting>(), false, false}},
        {&S::airplaneMode, {"Airplane Mode", settingKind<SwitchSetting>(), false}},
        {&S::cameraMicIndicator, {"Camera Mic Indicator", settingKind<EnumSetting>(), {}, true,
                                  {{"Camera", StatusBarDotMode::camera}, {"Microphone", StatusBarDotMode::microphone}}}},
        {&S::statusBar, {"StatusBar", settingKind<EnumSetting>(), {}, true,
                         {{"Black", StatusBarChoice::black}, {"White", StatusBarChoice::white}, {"None", StatusBarChoice::none}}}},
        {&S::statusBarStyle,
         {"StatusBar Style", settingKind<EnumSetting>(), {}, true,
          {{"Phone Time", StatusBarStyleChoice::phoneTime}, {"Phone Icon", StatusBarStyleChoice::phoneIcon},
           {"Dynamic Island Call", StatusBarStyleChoice::islandCall}, {"Dynamic Island Blue", StatusBarStyleChoice::islandBlue},
           {"Dynamic Island Lock", StatusBarStyleChoice::islandLock}, {"Dynamic Island Green", StatusBarStyleChoice::islandGreen},
           {"Dynamic Island Gray", StatusBarStyleChoice::islandGray}}}},
        {&S::fakeHomeBar, {"Fake Home Bar", settingKind<SwitchSetting>(), false}},
        {&S::fakeHomeBarColor, {"Fake Home Bar Color", settingKind<EnumSetting>(), {}, true,
                                {{"Black", HomeBarColorChoice::black}, {"White", HomeBarColorChoice::white},
                                 {"Custom", HomeBarColorChoice::custom}}}},
        {&S::fakeHomeBarCustomColor, {"Fake Home Bar Custom Color", settingKind<ColorSetting>(), {}}},
        {&S::useProximity, {"Use proximity", settingKind<SwitchSetting>(), false}},
        {&S::transitionType,
         {"Transition Type", settingKind<EnumSetting>(), {}, true,
          {{"Fade", ScreenTransition::fade}, {"Cut", ScreenTransition::cut}, {"None", ScreenTransition::none},
           {"Slide Left", ScreenTransition::slideLeft}, {"Slide Right", ScreenTransition::slideRight},
           {"Slide Up", ScreenTransition::slideUp}, {"Slide Down", ScreenTransition::slideDown}}}},
    };
    return table;
}

SettingsByName withoutStatusBarDot(SettingsByName settings) {
    auto none = std::make_shared<EnumSetting>(foundation::JsonObject{});
    none->selectedValue = QStringLiteral("None");
    settings[screenSettingsTable().name(&ScreenSettings::cameraMicIndicator)] = none;
    return settings;
}

const SettingsTable<ChargingSettings>& chargingSettingsTable() {
    static const SettingsTable<ChargingSettings> table{
        {&ChargingSettings::dynamicIslandCharging, {"Dynamic Island Charging", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

ui::Color fakeHomeBarColorFor(const ScreenSettings& settings) {
    const auto choice = settings.fakeHomeBarColor.choice<HomeBarColorChoice>();
    if (choice == HomeBarColorChoice::black) return ui::Color::black();
    if (choice == HomeBarColorChoice::white) return ui::Color::whiteColor();
    if (choice == HomeBarColorChoice::custom) {
        if (const auto custom = settings.fakeHomeBarCustomColor.as<ColorSetting>()) return {custom->red, custom->green, custom->blue, custom->alpha};
    }
    return ui::Color::white(0.5);
}

}  // namespace velkaro
