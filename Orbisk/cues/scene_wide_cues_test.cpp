/*
 * Checks the scene-wide cues and their group templates against written-out tables of expected
 * rows, then tests the behaviour a table can't show. That covers the random battery level, the
 * titles offered per build version, the cues and groups of a new scene, and what happens to a
 * colour correction when a project is saved and read again. Templates are registered as a side
 * effect of setting up a cue, so tests that ask for a template make the cue first.
 */
#include "Orbisk/cues/scene_wide_cues.h"

#include <gtest/gtest.h>

#include <set>

#include "Orbisk/cues/cue_golden_rows.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/cue_test_archive.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/scene.h"

namespace orbisk {
namespace {

using namespace golden;

// Matches the setExceptsRotation(true) and setHasScreen(false) calls that all three cues make in
// their setup.
const CommonFlags noCommon{.rotation = false, .screen = false};

// The common rows come first in each table because the cues call Cue::setupSettings() before they
// declare their own rows.
TEST(SceneWideCues, DeclareTheirGoldenTables) {
    const std::vector<CueGolden> table = {
        golden<ThemeCue>(concat(commonRows(noCommon), {{"Theme", grp, "pair Theme/currentTheme"}})),
        golden<SceneSettingsCue>(
            concat(commonRows(noCommon), {{"Scene data", grp, "pair SceneData/currentScene", "fixed"}})),
        golden<ColorCue>(concat(commonRows(noCommon),
                                {
                                    {"Red", num, "0..100=100"},
                                    {"Green", num, "0..100=78"},
                                    {"Blue", num, "0..100=59"},
                                    {"Brightness", num, "0..100=100"},
                                    {"On", sw, "off"},
                                })),
    };
    for (const auto& cue : table) expectGolden(cue);
}

// The "Appearance" row lists all 27 titles, so this test expects to run with a build version of at
// most 9998, or one that gives no number. A later build would offer 23.
TEST(SceneWideCues, TemplatesHaveTheirGoldenTables) {
    // The cues themselves are not used; making them registers the "Theme" and "SceneData"
    // templates that are asked for below.
    makeCue<ThemeCue>();
    makeCue<SceneSettingsCue>();
    const Rows theme = {
        {"Time", txt, "T[]P[Text]"},
        {"Date", txt, "T[]P[Text]"},
        {"Battery Level", num, "0..100=0"},
        {"Charging Battery", sw, "off"},
        {"CarrierName", txt, "T[]P[Text]"},
        {"ResetLocation", en,
         "UpperLeft|UpperRight|LowerLeft|LowerRight|ThreeFingerDoubleTap|BothTopCorners|KeyboardOnly;BothTopCorners"},
        {"Signal", num, "-1..5=4"},
        {"Show Signal", sw, "on"},
        {"Show Headphone", sw, "off"},
        {"Appearance", en,
         "iOS 8|iOS 9|iOS 10|iOS 11|iOS 12|iOS 13|iOS 14|iOS 15|iOS 16|iOS 17|iOS 18|iOS 26|iOS 27|Galaxy S10|"
         "Galaxy S21|Galaxy S22|Galaxy S23|Galaxy S24|Pixel 7|Pixel 7 Debranded|Pixel 8|Pixel 10|"
         "Pixel 10 Debranded|Sony Xperia 01|FakeOS-M1|FakeOS-M2|FakeOS-Newton;iOS 26"},
        {"Language", en, "English|German|Russian|French|Spanish|Italian;English"},
        {"Location Status", en, "On|Background|Off;Off"},
        {"Network", en, "Wifi|LTE|5G|4G|Off;Wifi"},
        {"WiFi Signal", num, "1..3=3"},
        {"Use Transition", sw, "on"},
        {"Transition Duration (ms)", num, "0..1000=200"},
        {"Lock Screen Text Color", en, "Black|White;White"},
        {"Restricted Mode", sw, "off"},
        {"Adjust Font Size", num, "-100..100=0"},
        {"Ignore Screen Taps", sw, "off"},
        {"Dark Mode", sw, "off"},
        {"Liquid Glass", en, "Default|Less blur|More blur;Default"},
        {"Textless", sw, "off"},
        {"Hide Time on Status Bar", sw, "off"},
        {"Silent", sw, "off"},
        {"Lock Screen Wallpaper", img, "img u0 s1 o1"},
        {"Home Screen Wallpaper", img, "img u0 s1 o1"},
    };
    auto themeSettings = GroupTemplates::makeSettings("Theme");
    ASSERT_TRUE(themeSettings.has_value());
    // The battery level is drawn per group: only its range is fixed.
    auto battery = std::dynamic_pointer_cast<NumberSetting>((*themeSettings)[2]->settingType());
    // Stops the test here if index 2 is no longer the battery row, before the null pointer would
    // be used.
    ASSERT_TRUE(battery);
    EXPECT_GE(battery->defaultValue(), 60);
    EXPECT_LE(battery->defaultValue(), 89);
    // A random level can't stand in a fixed table, so it is replaced by 0 once its range has been
    // checked. That is why the battery row above reads "0..100=0".
    battery->setDefaultValue(0);
    expectRows(*themeSettings, theme, "Theme");

    const Rows sceneData = {
        {"Project name", txt, "T[]P[Text]"},
        {"Scene name", txt, "T[]P[Text]"},
        {"Description", txt, "T[]P[Text]"},
        {"Version", txt, "T[]P[Text]"},
    };
    auto sceneDataSettings = GroupTemplates::makeSettings("SceneData");
    ASSERT_TRUE(sceneDataSettings.has_value());
    expectRows(*sceneDataSettings, sceneData, "SceneData");
}

// Guards against a level drawn once and then shared, as would happen if the battery row held a
// finished setting and not a lambda.
TEST(SceneWideCues, EveryThemeGroupDrawsItsOwnBatteryLevel) {
    makeCue<ThemeCue>();
    std::set<qint64> levels;
    for (int group = 0; group < 60; ++group) {
        auto settings = ThemeCue::makeThemeSettings();
        auto battery = std::dynamic_pointer_cast<NumberSetting>(settings[2]->settingType());
        ASSERT_TRUE(battery);
        ASSERT_GE(battery->defaultValue(), 60);
        ASSERT_LE(battery->defaultValue(), 89);
        levels.insert(battery->defaultValue());
    }
    // With 30 possible levels and 60 groups, the chance that all draws agree by accident is 30 to
    // the power of -59.
    EXPECT_GT(levels.size(), 1u);
}

TEST(SceneWideCues, LaterBuildsDropTheOldLooks) {
    struct Case {
        QString version;
        qsizetype titles;
    };
    // The first two cases sit on either side of the limit. "+10000" shows that a plus sign is
    // accepted. "12000 " would be past the limit as a number, but its trailing space keeps the
    // full list, as the letter does in "99a99".
    const std::vector<Case> cases = {{"9998", 27}, {"9999", 23},  {"+10000", 23}, {"-9999", 27},
                                     {"", 27},     {"99a99", 27}, {"1.2", 27},    {"12000 ", 27}};
    for (const auto& c : cases) {
        const QStringList titles = ThemeCue::appearanceTitles(c.version);
        EXPECT_EQ(titles.size(), c.titles) << c.version.toStdString();
        EXPECT_EQ(titles.first(), "iOS 8");
        // The default choice must be offered by every build, whichever list it gets.
        EXPECT_TRUE(titles.contains("iOS 26"));
        // "iOS 10" stands in for the four dropped titles: it is there exactly when all 27 are.
        EXPECT_EQ(titles.contains("iOS 10"), c.titles == 27) << c.version.toStdString();
    }
    EXPECT_EQ(ThemeCue::appearanceTitles("9999").at(1), "iOS 13");
}

// The order of the unique cues is checked too: scene settings, theme, colour. They are kept apart
// from the root folder, which is why a new scene has three cues and still an empty root.
TEST(SceneWideCues, ANewSceneHoldsOneOfEachAndItsTwoGroups) {
    registerCoreCueClasses();
    auto scene = Scene::make();
    ASSERT_EQ(scene->uniqueCues().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneSettingsCue>(scene->uniqueCues()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ThemeCue>(scene->uniqueCues()[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ColorCue>(scene->uniqueCues()[2]));
    EXPECT_TRUE(scene->root()->cues().empty());

    const auto groups = scene->groupSettingManager()->sortedGroupSettings();
    // Two groups for three cues, because the colour cue refers to none. The sizes 4 and 27 are the
    // row counts of the two templates.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->groupName(), "currentScene");
    EXPECT_EQ(groups[0]->settings().size(), 4u);
    EXPECT_EQ(groups[1]->groupName(), "currentTheme");
    EXPECT_EQ(groups[1]->settings().size(), 27u);
    ASSERT_TRUE(scene->sceneData());
    EXPECT_EQ(scene->sceneData()->groupTypeID(), "SceneData");
}

// A colour cue as projects wrote it before the switch-off key existed.
class LegacyColorCue : public ColorCue {
public:
    // Calls the base class directly and so skips the marker key. The inherited archiveClassName()
    // still says "ColorCue", so the file is read back by ColorCue::initWithCoder(), which is the
    // code under test.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override { Cue::encodeWithCoder(coder); }
};

// The name must belong to a number setting of the cue, as the cast is not checked. It changes the
// default value, the same field isFactoryOn() compares.
void setNumber(Cue& cue, const QString& name, qint64 value) {
    std::dynamic_pointer_cast<NumberSetting>(cue.settingNamed(name))->setDefaultValue(value);
}

bool isOn(const Cue& cue) { return std::dynamic_pointer_cast<SwitchSetting>(cue.settingNamed("On"))->isOn(); }

// Without the marker, a correction at the factory green of 78 is switched off, while a green of 80
// shows that someone adjusted it, so it stays on. With the marker, even untouched numbers stay on.
TEST(ColorCue, OldProjectsOpenWithAnUntouchedCorrectionSwitchedOff) {
    struct Case {
        std::shared_ptr<ColorCue> cue;
        qint64 green;
        bool staysOn;
    };
    const std::vector<Case> cases = {
        {makeCue<LegacyColorCue>(), 78, false},
        {makeCue<LegacyColorCue>(), 80, true},
        {makeCue<ColorCue>(), 78, true},
    };
    for (const auto& c : cases) {
        // A new colour cue starts switched off, so each case turns it on before saving; otherwise
        // there would be nothing to switch off.
        std::dynamic_pointer_cast<SwitchSetting>(c.cue->settingNamed("On"))->setIsOn(true);
        setNumber(*c.cue, "Green", c.green);
        auto read = testarchive::reread(c.cue);
        ASSERT_TRUE(std::dynamic_pointer_cast<ColorCue>(read));
        EXPECT_EQ(isOn(*read), c.staysOn) << "green " << c.green;
    }
}

// Each failing cue differs from the passing one in a single point: the switch is off, a number is
// missing, a setting has the wrong type, or a value is one too low.
TEST(ColorCue, IsFactoryOnOnlyWithAllFourFactoryNumbers) {
    auto on = [] {
        auto cue = makeCue<ColorCue>();
        std::dynamic_pointer_cast<SwitchSetting>(cue->settingNamed("On"))->setIsOn(true);
        return cue;
    };
    auto withoutBrightness = on();
    withoutBrightness->removeSetting("Brightness");
    auto textBrightness = on();
    textBrightness->removeSetting("Brightness");
    // The name is found again, but as a text setting, so the cast to a number gives null and
    // isFactoryOn() must answer false.
    textBrightness->addSetting(Setting::initWithName("Brightness", std::make_shared<TextSetting>()));
    auto dimmed = on();
    setNumber(*dimmed, "Brightness", 99);

    EXPECT_TRUE(on()->isFactoryOn());
    EXPECT_FALSE(makeCue<ColorCue>()->isFactoryOn());
    EXPECT_FALSE(withoutBrightness->isFactoryOn());
    EXPECT_FALSE(textBrightness->isFactoryOn());
    EXPECT_FALSE(dimmed->isFactoryOn());
    EXPECT_EQ(ColorCue::factoryValues().at("Green"), 78);
}

}  // namespace
}  // namespace orbisk
