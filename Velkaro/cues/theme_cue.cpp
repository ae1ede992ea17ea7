/*
 * Copies the values of a referenced theme group onto the player and, when there is one, its stage.
 * Preparing, applying and running all go through applyTheme, so one theme can be applied several
 * times. Many values are written only when the group has the setting, while the time, date,
 * wallpapers and Wi-Fi level are reset without it. The order of the writes matters, because some
 * later ones override earlier ones, and the stage is told of the status values last.
 */
#include "Velkaro/cues/theme_cue.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/preparation_cancellation.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"


namespace velkaro {

namespace {

const QString themeName = QStringLiteral("Theme");
const QString oneSpace = QStringLiteral(" ");

QImage readWallpaper(const SettingRead& read) {
    const auto file = read.as<ImageFileSetting>();
    // A setting that holds no image file gives a null image.
    if (!file) return {};
    return DecodedImageCache::decode(file->path);
}

// The lock screen's text in "Lock Screen Text Color".
enum class LockTextColor { white, black };

}  // namespace

const QString ThemeCue::quillonProjectName = QStringLiteral("Quillon Stage");

const SettingsTable<ThemeCue::Settings>& ThemeCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::theme, {themeName, settingKind<GroupReferenceSetting>(), {}}},
    };
    return table;
}

const SettingsTable<ThemeCue::ThemeValues>& ThemeCue::themeTable() {
    using T = ThemeValues;
    // The choice lists in these rows are what the choice calls in applyTheme are matched against.
    // A name that is not listed gives no value there, and the fallback written at the call
    // decides.
    static const SettingsTable<ThemeValues> table{
        {&T::time, {"Time", settingKind<TextSetting>(), oneSpace}},
        {&T::date, {"Date", settingKind<TextSetting>(), oneSpace}},
        {&T::carrierName, {"CarrierName", settingKind<TextSetting>(), QString()}},
        {&T::adjustFontSize, {"Adjust Font Size", settingKind<NumberSetting>(), 0}},
        {&T::chargingBattery, {"Charging Battery", settingKind<SwitchSetting>(), false}},
        {&T::batteryLevel, {"Battery Level", settingKind<NumberSetting>(), 100}},
        {&T::resetLocation, {"ResetLocation", settingKind<EnumSetting>(), QStringLiteral("UpperLeft")}},
        {&T::lockScreenWallpaper, {"Lock Screen Wallpaper", settingKind<ImageFileSetting>(), {}}},
        {&T::homeScreenWallpaper, {"Home Screen Wallpaper", settingKind<ImageFileSetting>(), {}}},
        {&T::signal, {"Signal", settingKind<NumberSetting>(), 4}},
        {&T::wifiSignal, {"WiFi Signal", settingKind<NumberSetting>(), 3}},
        {&T::showSignal, {"Show Signal", settingKind<SwitchSetting>(), true}},
        {&T::silent, {"Silent", settingKind<SwitchSetting>(), false}},
        {&T::showHeadphone, {"Show Headphone", settingKind<SwitchSetting>(), false}},
        {&T::appearance, {"Appearance", settingKind<EnumSetting>(), QString()}},
        {&T::language, {"Language", settingKind<EnumSetting>(), QStringLiteral("English")}},
        {&T::locationStatus,
         {"Location Status", settingKind<EnumSetting>(), QStringLiteral("Off"), true,
          {{"On", LocationMode::normal}, {"Background", LocationMode::geofence}, {"Off", LocationMode::none}}}},
        {&T::wifiStatus, {"WiFi Status", settingKind<SwitchSetting>(), true, false}},
        {&T::network,
         {"Network", settingKind<EnumSetting>(), QStringLiteral("Wifi"), true,
          {{"Wifi", Network::wifi}, {"LTE", Network::lte}, {"5G", Network::mobile5g}, {"4G", Network::mobile4g}, {"Off", Network::off}}}},
        {&T::useTransition, {"Use Transition", settingKind<SwitchSetting>(), true}},
        {&T::transitionDuration, {"Transition Duration (ms)", settingKind<NumberSetting>(), 200}},
        {&T::lockScreenTextColor,
         {"Lock Screen Text Color", settingKind<EnumSetting>(), QStringLiteral("White"), true,
          {{"White", LockTextColor::white}, {"Black", LockTextColor::black}}}},
        {&T::ignoreScreenTaps, {"Ignore Screen Taps", settingKind<SwitchSetting>(), false}},
        {&T::darkMode, {"Dark Mode", settingKind<SwitchSetting>(), false}},
        {&T::textless, {"Textless", settingKind<SwitchSetting>(), false}},
        {&T::hideTimeOnStatusBar, {hideTimeOnStatusBar, settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow ThemeCue::typeRow() {
    return {"SetTheme", "ThemeCue", "Device Theme",
            makerOf<ThemeCue>(),
            settingsTable().fields(), {.isControlCue = true, .showsScreen = false}, {}};
}

ThemeCue::ThemeCue(const CueTypeRow& row, const foundation::JsonObject& record) : Cue(row, record) {
    // Only the first setting called "Theme" gets the sub name, and a cue without one is left as it
    // is.
    for (const auto& setting : settings) {
        if (setting->settingName != themeName) continue;
        setting->subName = QStringLiteral("Theme Name");
        break;
    }
}

void ThemeCue::prepare(CuePlayer& player, const std::shared_ptr<Cue>& next) {
    // The theme writes to the player and the stage, so it goes through the main thread. The lambda
    // holds a plain this and a reference to the player, so both must live until it has run.
    PreparationCancellation::current()->runOnMainThread([this, &player] { applyTheme(player); });
    Cue::calibrateSettings(player);
}

void ThemeCue::run(CuePlayer& player, bool animated, Completion completion) {
    // Applied again although prepare may have done it, since cues run in between can have changed
    // the same player values.
    applyTheme(player);
    // Nothing here waits, so the completion is called before run returns, and it may be null.
    if (completion) completion(true);
}

// Names are compared exactly, case included: "ios 17" matches no row and ends at the os26
// fallback, as an empty choice does.
Appearance ThemeCue::lookForChoice(const QString& choice, bool notched) {
    static const std::pair<const char*, Appearance> looks[] = {
        {"iOS 27", Appearance::os27}, {"iOS 26", Appearance::os26}, {"iOS 18", Appearance::os18},
        {"iOS 17", Appearance::os17}, {"iOS 16", Appearance::os16}, {"iOS 15", Appearance::os15},
        {"iOS 14", Appearance::os14}, {"iOS 13", Appearance::os13}, {"iOS 12", Appearance::os12},
        {"MouseOS", Appearance::mouse}, {"iOS 11", Appearance::os11},
    };
    for (const auto& [name, look] : looks) {
        if (choice == QLatin1String(name)) return look;
    }
    // These two choices depend on the shape of the screen and so stay out of the table: "iOS 9"
    // gives os11 on a notched device and os9 on another.
    if (choice == QStringLiteral("iOS 10")) return notched ? Appearance::os11 : Appearance::os10;
    if (choice == QStringLiteral("iOS 9")) return notched ? Appearance::os11 : Appearance::os9;
    return Appearance::os26;
}

void ThemeCue::applyTheme(CuePlayer& player) {
    const auto reference = settingsTable().read(settings).theme.as<GroupReferenceSetting>();
    // Without a reference the player keeps all its values. This differs from a reference whose
    // group is gone, which still resets some of them below.
    if (!reference) return;
    const auto group = reference->groupSetting.lock();
    // The reference does not own its group. Once the group is gone an empty list is read: time and
    // date become a space, the wallpapers are cleared and the Wi-Fi level becomes 3, while values
    // behind a presence test stay as they were.
    const ThemeValues values = themeTable().read(group ? group->settings : SettingList{});
    CueStage* stage = player.stage();
    StatusValues& status = player.statusValues;

    const QString time = values.time.text();
    player.setTime(time.isEmpty() ? oneSpace : time);
    const QString date = values.date.text();
    player.date = date.isEmpty() ? oneSpace : date;
    if (values.carrierName) status.carrier = values.carrierName.text();
    if (values.adjustFontSize) status.adjustFontSize = static_cast<qint64>(values.adjustFontSize.number());
    if (values.chargingBattery) status.charging = values.chargingBattery.on();
    if (values.batteryLevel) status.batteryLevel = static_cast<qint64>(values.batteryLevel.number());
    if (const auto reset = values.resetLocation.as<EnumSetting>()) {
        // The first list entry is written into the group's own setting, not just passed on, so it
        // stays selected for later passes. This happens without a stage too. With an empty list
        // the mode stays empty.
        if (reset->selectedValue.isEmpty() && !reset->selectionList.isEmpty()) {
            reset->selectedValue = reset->selectionList.first();
        }
        if (stage) stage->setResetMode(reset->selectedValue);
    }
    if (stage) {
        // Both pictures are cleared first, so that a theme without a wallpaper does not keep the
        // one of the theme before it.
        stage->setHomeImage({});
        stage->setLockImage({});
        if (values.lockScreenWallpaper) stage->setLockImage(readWallpaper(values.lockScreenWallpaper));
        if (values.homeScreenWallpaper) stage->setHomeImage(readWallpaper(values.homeScreenWallpaper));
    }
    if (values.signal) status.signalLevel = static_cast<qint64>(values.signal.number());
    player.setWifiLevel(values.wifiSignal ? static_cast<int>(values.wifiSignal.number()) : 3);
    if (values.showSignal) status.enableSignal = values.showSignal.on();
    if (values.silent) status.enableSilent = values.silent.on();
    if (values.showHeadphone) status.useHeadphone = values.showHeadphone.on();
    if (values.appearance) player.setAppearance(lookForChoice(values.appearance.text(), DeviceFamily().isIphoneX()));
    // Has to follow the "Appearance" line, whose look it overwrites for this project.
    if (player.projectName == quillonProjectName) player.setAppearance(Appearance::quillon1);
    if (values.language) player.language = Language::named(values.language.text(), false);
    // A choice the rows do not know shows no arrow, and the Wi-Fi.
    if (values.locationStatus) player.locationIcon = values.locationStatus.choice<LocationMode>().value_or(LocationMode::none);
    // When "WiFi Status" is present it decides alone and "Network" is not looked at: with the
    // switch off and "5G" chosen, the network is off.
    if (values.wifiStatus) {
        player.network = values.wifiStatus.on() ? Network::wifi : Network::off;
    } else if (values.network) {
        player.network = values.network.choice<Network>().value_or(Network::wifi);
    }
    if (values.useTransition) player.useTransition = values.useTransition.on();
    // The setting is in milliseconds and the player takes seconds, so 250 becomes 0.25.
    if (values.transitionDuration) player.transitionDuration = values.transitionDuration.number() / 1000.0;
    // There is no fallback here: a colour name that is not in the rows leaves the player's colour
    // alone.
    if (const auto color = values.lockScreenTextColor.choice<LockTextColor>()) {
        player.lockScreenTextColor = *color == LockTextColor::white ? ui::Color::whiteColor() : ui::Color::black();
    }
    if (values.ignoreScreenTaps) player.setIgnoreTaps(values.ignoreScreenTaps.on());
    if (values.darkMode) player.setDarkMode(values.darkMode.on());
    // Has to follow the "Language" line, because it replaces the language set there. "Spanish"
    // with the switch on ends as the textless language, and with the switch off the Spanish set
    // above stays.
    if (values.textless) {
        player.isTextLess = values.textless.on();
        if (player.isTextLess) player.language = Language::named(values.language.text(), true);
    }
    if (values.hideTimeOnStatusBar) status.hidesTimeForScene = values.hideTimeOnStatusBar.on();
    // Called after the last write, so the stage takes up the whole theme at once.
    if (stage) stage->statusValuesDidChange();
}

}  // namespace velkaro
