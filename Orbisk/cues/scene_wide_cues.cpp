/*
 * Declares the settings of the cues that describe a scene as a whole, and the group templates that
 * two of them rely on. The theme and scene data cues hold just a reference to a group, so their
 * setup registers the template that builds such a group before it declares the reference. The
 * colour cue keeps its numbers on itself instead. When a project is read back, the colour cue uses
 * a marker in the archive to tell older files from newer ones, and compares its numbers with the
 * factory values before it switches anything off.
 */
#include "Orbisk/cues/scene_wide_cues.h"

#include <QRandomGenerator>
#include <algorithm>

#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene_description.h"

namespace orbisk {

namespace {

using namespace declare;

// Written as true by each current save. A project without the key reads as false, which is how
// older files are recognised.
const QString offByDefaultKey = QStringLiteral("OffByDefault");
const QString onSettingName = QStringLiteral("On");

// The last build that still offers the four oldest looks after the first.
constexpr qint64 lastBuildWithOldLooks = 9998;

// The list order is the order of the choices. "iOS 26" is the default of the "Appearance" row, so
// it must stay in the list for every build.
const QStringList allAppearanceTitles = {"iOS 8",
                                         "iOS 9",
                                         "iOS 10",
                                         "iOS 11",
                                         "iOS 12",
                                         "iOS 13",
                                         "iOS 14",
                                         "iOS 15",
                                         "iOS 16",
                                         "iOS 17",
                                         "iOS 18",
                                         "iOS 26",
                                         "iOS 27",
                                         "Galaxy S10",
                                         "Galaxy S21",
                                         "Galaxy S22",
                                         "Galaxy S23",
                                         "Galaxy S24",
                                         "Pixel 7",
                                         "Pixel 7 Debranded",
                                         "Pixel 8",
                                         "Pixel 10",
                                         "Pixel 10 Debranded",
                                         "Sony Xperia 01",
                                         "FakeOS-M1",
                                         "FakeOS-M2",
                                         "FakeOS-Newton"};
// Matched by exact text, so each title must be spelled as in the full list. Four removals take 27
// titles down to 23.
const QStringList oldAppearanceTitles = {"iOS 9", "iOS 10", "iOS 11", "iOS 12"};

// 60 to 89, drawn for every new theme group.
qint64 randomBatteryLevel() { return 60 + QRandomGenerator::global()->generate() % 30; }

// A function and not a constant, because the "Appearance" choices depend on the build version. The
// battery row passes a lambda, so its level is drawn when a setting is made and not when the rows
// are listed. The tests find the battery at index 2, so rows added above it would break them.
SettingDeclarations themeDeclarations() {
    return {
        text("Time"),
        text("Date"),
        SettingDeclaration("Battery Level",
                           [] { return std::make_shared<NumberSetting>(0, 100, randomBatteryLevel()); }),
        toggle("Charging Battery", false),
        text("CarrierName"),
        choice("ResetLocation",
               {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight", "ThreeFingerDoubleTap", "BothTopCorners",
                "KeyboardOnly"},
               "BothTopCorners"),
        number("Signal", -1, 5, 4),
        toggle("Show Signal", true),
        toggle("Show Headphone", false),
        choice("Appearance", ThemeCue::appearanceTitles(orbiskBuildVersion()), "iOS 26"),
        choice("Language", {"English", "German", "Russian", "French", "Spanish", "Italian"}, "English"),
        choice("Location Status", {"On", "Background", "Off"}, "Off"),
        choice("Network", {"Wifi", "LTE", "5G", "4G", "Off"}, "Wifi"),
        number("WiFi Signal", 1, 3, 3),
        toggle("Use Transition", true),
        number("Transition Duration (ms)", 0, 1000, 200),
        choice("Lock Screen Text Color", {"Black", "White"}, "White"),
        toggle("Restricted Mode", false),
        number("Adjust Font Size", -100, 100, 0),
        toggle("Ignore Screen Taps", false),
        toggle("Dark Mode", false),
        choice("Liquid Glass", {"Default", "Less blur", "More blur"}, "Default"),
        toggle("Textless", false),
        toggle("Hide Time on Status Bar", false),
        toggle("Silent", false),
        image("Lock Screen Wallpaper"),
        image("Home Screen Wallpaper"),
    };
}

const SettingDeclarations sceneDataDeclarations = {
    text("Project name"),
    text("Scene name"),
    text("Description"),
    text("Version"),
};

// The four numbers in declaration order; their defaults are the factory values.
const QStringList colorNumberNames = {"Red", "Green", "Blue", "Brightness"};

// Takes each default from factoryValues(), so a new cue starts equal to what isFactoryOn()
// compares with. Since at() throws on an unknown key, every name in colorNumberNames needs an
// entry there. "On" starts off, so a new cue is not yet "factory on".
SettingDeclarations colorDeclarations() {
    SettingDeclarations rows;
    for (const auto& name : colorNumberNames) rows.push_back(number(name, 0, 100, ColorCue::factoryValues().at(name)));
    rows.push_back(toggle(onSettingName, false));
    return rows;
}

}  // namespace

QStringList ThemeCue::appearanceTitles(const QString& bundleVersion) {
    // The build version reads as a number under the same rule as the exported app version.
    const auto build = exportAppVersion(bundleVersion);
    // A version that gives no number keeps the full list, and so does the limit itself: 9998
    // yields 27 titles, 9999 yields 23.
    if (!build || build->toLongLong() <= lastBuildWithOldLooks) return allAppearanceTitles;
    QStringList titles = allAppearanceTitles;
    // Works on a copy and keeps the order of the rest, so "iOS 13" moves up to index 1, right
    // after "iOS 8".
    for (const auto& old : oldAppearanceTitles) titles.removeAll(old);
    return titles;
}

std::vector<SettingPtr> ThemeCue::makeThemeSettings() { return makeSettings(themeDeclarations()); }

// Hands over the function and not a finished list, so each group made from the template gets its
// own settings and its own battery level.
void ThemeCue::registerGroupTemplate() { GroupTemplates::registerTemplate(groupTypeID, &ThemeCue::makeThemeSettings); }

// Both flags are set before Cue::setupSettings() so that the base setup already sees them. The
// template is registered before the reference names its group type.
void ThemeCue::setupSettings() {
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    registerGroupTemplate();
    declareSettings(*this, {groupPairReference("Theme", groupTypeID, defaultGroupName)});
}

std::vector<SettingPtr> SceneSettingsCue::makeSceneDataSettings() { return makeSettings(sceneDataDeclarations); }

void SceneSettingsCue::registerGroupTemplate() {
    GroupTemplates::registerTemplate(groupTypeID, &SceneSettingsCue::makeSceneDataSettings);
}

// Keeps the same order of steps as the theme cue. The reference is also marked fixed, which the
// theme's is not.
void SceneSettingsCue::setupSettings() {
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    registerGroupTemplate();
    declareSettings(*this, {groupPairReference("Scene data", groupTypeID, defaultGroupName).fixed()});
}

void ColorCue::setupSettings() {
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    declareSettings(*this, colorDeclarations());
}

// Built once, on the first call. A std::map sorts by key, so walking it gives Blue first;
// colorNumberNames carries the declaration order instead.
const std::map<QString, qint64>& ColorCue::factoryValues() {
    static const std::map<QString, qint64> values = {{"Red", 100}, {"Green", 78}, {"Blue", 59}, {"Brightness", 100}};
    return values;
}

// A missing setting, or one of another type, makes the cast null and the answer false. All four
// numbers must match: a Brightness of 99 is enough to count as changed.
bool ColorCue::isFactoryOn() const {
    auto on = std::dynamic_pointer_cast<SwitchSetting>(settingNamed(onSettingName));
    if (!on || !on->isOn()) return false;
    return std::all_of(factoryValues().begin(), factoryValues().end(), [this](const auto& entry) {
        auto number = std::dynamic_pointer_cast<NumberSetting>(settingNamed(entry.first));
        return number && number->defaultValue() == entry.second;
    });
}

// The marker is written whether the correction is on or off; it says something about the file, not
// about the switch.
void ColorCue::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    Cue::encodeWithCoder(coder);
    coder.encodeBool(offByDefaultKey, true);
}

// The base class must read the settings first, because isFactoryOn() looks at the values that were
// read and not at the defaults.
void ColorCue::initWithCoder(foundation::KeyedUnarchiver& coder) {
    Cue::initWithCoder(coder);
    if (coder.decodeBool(offByDefaultKey) || !isFactoryOn()) return;
    // The cast needs no check here, since isFactoryOn() has just found "On" to be a switch.
    std::dynamic_pointer_cast<SwitchSetting>(settingNamed(onSettingName))->setIsOn(false);
}

}  // namespace orbisk
