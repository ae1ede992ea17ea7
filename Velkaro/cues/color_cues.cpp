/*
 * Turns the settings of three cues into colours and names for the player and the screens. The
 * colour correction cue scales percentages into one calibrate colour, set both when settings are
 * calibrated and when the cue runs switched on. The solid colour cue works out its fill from each
 * channel's share of its maximum. The scene settings cue follows a reference to a group and takes
 * the list title and the player's project name from there. The correction and scene settings cues
 * show no screen and complete within their run call.
 */
#include "Velkaro/cues/color_cues.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// A channel of the correction: the percentage when it is a number and the correction is on, else none.
std::optional<float> channel(const SettingRead& read, bool on) {
    // The kind is checked before the number is read, so a missing setting or one of another kind
    // gives none and the caller picks the fallback.
    if (!on || !read.as<NumberSetting>()) return std::nullopt;
    // 100 becomes 1 and 55 becomes 0.55. Nothing is clamped here, so 150 gives 1.5.
    return static_cast<float>(read.number() / 100.0);
}

ui::Color correction(float red, float green, float blue, float brightness) {
    return {red * brightness, green * brightness, blue * brightness, 1};
}

}  // namespace

const SettingsTable<ColorCue::Settings>& ColorCue::settingsTable() {
    // With every strength at 100 each factor is 1, so a correction that is switched on but not
    // adjusted comes out white, the colour calibrateSettings also uses for off.
    static const SettingsTable<Settings> table{
        {&Settings::on, {"On", settingKind<SwitchSetting>(), false}},
        {&Settings::red, {"Red", settingKind<NumberSetting>(), 100}},
        {&Settings::green, {"Green", settingKind<NumberSetting>(), 100}},
        {&Settings::blue, {"Blue", settingKind<NumberSetting>(), 100}},
        {&Settings::brightness, {"Brightness", settingKind<NumberSetting>(), 100}},
    };
    return table;
}

CueTypeRow ColorCue::typeRow() {
    // The control cue flag is also stated by the isControlCue override in the class; change both
    // together.
    return {"Color", "ColorCue", "Color Correction", makerOf<ColorCue>(), settingsTable().fields(), {.isControlCue = true, .showsScreen = false}, {}};
}

QString ColorCue::displayName() const {
    const auto on = settingsTable().read(settings).on;
    // The read itself tells whether the setting is there, and on.on() tells its value, so a cue
    // without the setting gets the plain name rather than "Off".
    if (!on) return QStringLiteral("Color Correction");
    return on.on() ? QStringLiteral("Color Correction: On") : QStringLiteral("Color Correction: Off");
}

// Sets only the combined colour. Unlike run, it leaves the player's separate channel values and
// its current colour cue alone.
void ColorCue::calibrateSettings(CuePlayer& player) {
    const auto values = settingsTable().read(settings);
    const bool on = values.on.on();
    if (!on) {
        player.setCalibrateColor(ui::Color::whiteColor());
    } else {
        player.setCalibrateColor(correction(channel(values.red, on).value_or(1), channel(values.green, on).value_or(1),
                                            channel(values.blue, on).value_or(1),
                                            channel(values.brightness, on).value_or(1)));
    }
    player.enableCalibrate = false;
}

void ColorCue::run(CuePlayer& player, bool animated, Completion completion) {
    // Cleared first so that a cue that is switched off leaves no earlier correction registered. A
    // cue that is switched on registers itself again below.
    player.setCurrentColorCue(nullptr);
    const auto values = settingsTable().read(settings);
    const bool on = values.on.on();
    if (on) {
        const auto red = channel(values.red, on);
        const auto green = channel(values.green, on);
        const auto blue = channel(values.blue, on);
        const auto brightness = channel(values.brightness, on);
        // A channel without a number leaves the player's own value for it untouched, yet counts as
        // 1 in the combined colour below.
        if (red) player.setCalibrateColorR(*red);
        if (green) player.setCalibrateColorG(*green);
        if (blue) player.setCalibrateColorB(*blue);
        if (brightness) player.setCalibrateColorBrightness(*brightness);
        player.setCalibrateColor(correction(red.value_or(1), green.value_or(1), blue.value_or(1), brightness.value_or(1)));
        player.enableCalibrate = false;
        // Requires the cue to be owned by a shared_ptr; one created on the stack can't be run
        // switched on.
        player.setCurrentColorCue(shared_from_this());
    } else {
        player.enableCalibrate = false;
    }
    if (completion) completion(true);
}

const SettingsTable<SolidColorCue::Settings>& SolidColorCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::red, {"Red", settingKind<NumberSetting>(), 0}},
        {&Settings::green, {"Green", settingKind<NumberSetting>(), 0}},
        {&Settings::blue, {"Blue", settingKind<NumberSetting>(), 0}},
        // Older scene files only; "Tap to continue" is read after it and wins.
        {&Settings::oldTapToContinue, {"TapToContinue", settingKind<SwitchSetting>(), false, false}},
        {&Settings::tapToContinue, {"Tap to continue", settingKind<SwitchSetting>(), false}},
        {&Settings::numberOfTaps, {"Number of taps to advance", settingKind<NumberSetting>(), 1}},
        {&Settings::numberOfFingers, {"Number of fingers to tap to advance", settingKind<NumberSetting>(), 1}},
        {&Settings::cornerTrackingMarks, {"Corner Tracking Marks", settingKind<SwitchSetting>(), false}},
        {&Settings::centerTrackingMark, {"Center Tracking Mark", settingKind<SwitchSetting>(), false}},
        {&Settings::trackingMarkColor, {"Tracking Mark Color", settingKind<ColorSetting>(), {}}},
        {&Settings::trackingMarkTransparency, {"Tracking Mark Transparency", settingKind<NumberSetting>(), 100}},
        {&Settings::trackingMarkSize, {"Tracking Mark Size", settingKind<NumberSetting>(), 50}},
    };
    return table;
}

CueTypeRow SolidColorCue::typeRow() {
    return {"SolidColor", "SolidColorCue", "Solid Color", makerOf<SolidColorCue>(), settingsTable().fields(), {}, {}};
}

ui::Color SolidColorCue::color() const { return colorOf(settingsTable().read(settings)); }

// Takes settings that were already read, so a caller holding them need not read the table again.
ui::Color SolidColorCue::colorOf(const Settings& values) {
    const auto part = [](const SettingRead& read) {
        const auto number = read.as<NumberSetting>();
        // A missing channel counts as 0 here, while the correction above falls back to 1.
        if (!number) return 0.0;
        if (number->maximum <= 0) return number->defaultValue > 0 ? 1.0 : 0.0;
        // The setting's current number is held in defaultValue. With a maximum of 255, 51 gives
        // 0.2, 300 is held at 1 and a negative number at 0. The casts keep the division from
        // dropping the fraction.
        return std::clamp(static_cast<double>(number->defaultValue) / static_cast<double>(number->maximum), 0.0, 1.0);
    };
    return {part(values.red), part(values.green), part(values.blue), 1};
}

const SettingsTable<SceneSettingsCue::Settings>& SceneSettingsCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::sceneData, {"Scene data", settingKind<GroupReferenceSetting>(), {}}},
    };
    return table;
}

const SettingsTable<SceneSettingsCue::SceneData>& SceneSettingsCue::sceneDataTable() {
    // These rows are read against the settings of the referenced group, not against the cue's own.
    static const SettingsTable<SceneData> table{
        {&SceneData::sceneName, {"Scene name", settingKind<TextSetting>(), QString()}},
        {&SceneData::version, {"Version", settingKind<TextSetting>(), QString()}},
        {&SceneData::projectName, {"Project name", settingKind<TextSetting>(), QString()}},
    };
    return table;
}

CueTypeRow SceneSettingsCue::typeRow() {
    return {"Settings", "SceneSettingsCue", "Settings", makerOf<SceneSettingsCue>(), settingsTable().fields(),
            {.isControlCue = true, .showsScreen = false}, {}};
}

std::optional<SceneSettingsCue::SceneData> SceneSettingsCue::sceneData() const {
    const auto reference = settingsTable().read(settings).sceneData.as<GroupReferenceSetting>();
    // The reference doesn't own its group, so the group may be gone. Locking it keeps it alive
    // while its settings are read.
    const auto group = reference ? reference->groupSetting.lock() : nullptr;
    if (!group) return std::nullopt;
    return sceneDataTable().read(group->settings);
}

QString SceneSettingsCue::listTitle() const {
    const auto data = sceneData();
    // The title needs both name and version; if either is missing, the usual title stands.
    // "Kitchen" with version "3" reads "Kitchen (3)".
    if (!data || !data->sceneName || !data->version) return Cue::listTitle();
    return data->sceneName.text() + QStringLiteral(" (") + data->version.text() + u')';
}

void SceneSettingsCue::run(CuePlayer& player, bool animated, Completion completion) {
    const auto data = sceneData();
    // Without a group or a project name the player keeps the name it had. Scene name and version
    // play no part here.
    if (data && data->projectName) player.projectName = data->projectName.text();
    if (completion) completion(true);
}

}  // namespace velkaro
