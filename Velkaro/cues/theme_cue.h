#pragma once

#include "Velkaro/cues/cue.h"

namespace velkaro {

// "SetTheme": sets the imitated device up from its theme group: status values, wallpapers, look,
// language, dark mode, transitions and the reset gesture.
class ThemeCue : public Cue {
public:
    struct Settings {
        SettingRead theme;
    };
    // The settings of the referred theme group.
    struct ThemeValues {
        SettingRead time, date, carrierName, adjustFontSize, chargingBattery, batteryLevel, resetLocation;
        SettingRead lockScreenWallpaper, homeScreenWallpaper, signal, wifiSignal, showSignal, silent, showHeadphone;
        SettingRead appearance, language, locationStatus, wifiStatus, network, useTransition, transitionDuration;
        SettingRead lockScreenTextColor, ignoreScreenTaps, darkMode, textless, hideTimeOnStatusBar;
    };
    static const SettingsTable<Settings>& settingsTable();
    static const SettingsTable<ThemeValues>& themeTable();
    static CueTypeRow typeRow();

    // The project whose scenes always take the quillon1 look.
    static const QString quillonProjectName;

    ThemeCue(const CueTypeRow& row, const foundation::JsonObject& record);

    bool isControlCue() const override { return true; }
    void prepare(CuePlayer& player, const std::shared_ptr<Cue>& next) override;
    void applyToPlayer(CuePlayer& player) override { applyTheme(player); }
    void run(CuePlayer& player, bool animated, Completion completion) override;

    void applyTheme(CuePlayer& player);

    // The look an "Appearance" choice selects; notched decides "iOS 10" and "iOS 9".
    static Appearance lookForChoice(const QString& choice, bool notched);
};

}  // namespace velkaro
