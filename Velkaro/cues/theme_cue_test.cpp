/*
 * Checks how theme values reach the player, by running cues built from small groups against a
 * recording player and reading its state afterwards. The choice of look is checked directly,
 * without a cue. Some tests first give the player values that differ from the expected ones, so
 * that a written value can be told from one left alone.
 */
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/theme_cue.h"
#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Besides exact names, the rows cover both notch answers for "iOS 9" and "iOS 10", and an unknown
// name, an empty one and one in the wrong case, which all end at os26.
TEST(ThemeCueTest, AppearanceChoices) {
    const struct {
        const char* choice;
        bool notched;
        Appearance look;
    } cases[] = {
        {"iOS 27", false, Appearance::os27}, {"iOS 26", false, Appearance::os26}, {"iOS 18", true, Appearance::os18},
        {"iOS 16", false, Appearance::os16}, {"MouseOS", false, Appearance::mouse}, {"iOS 11", false, Appearance::os11},
        {"iOS 10", false, Appearance::os10}, {"iOS 10", true, Appearance::os11}, {"iOS 9", true, Appearance::os11},
        {"iOS 9", false, Appearance::os9}, {"Pixel 10 Debranded", false, Appearance::os26}, {"", false, Appearance::os26},
        {"ios 17", false, Appearance::os26},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ThemeCue::lookForChoice(row.choice, row.notched), row.look) << row.choice << (row.notched ? " notched" : "");
    }
}

TEST(ThemeCueTest, AppliesGroupValuesToThePlayer) {
    // The order of this list counts: the last check reaches "ResetLocation" as entry 7, counted
    // from 0, so a setting added before it moves that index.
    Theme theme({setting("Time", text("")), setting("Appearance", choice("iOS 17")), setting("Network", choice("LTE")),
                 setting("Location Status", choice("Background")), setting("Transition Duration (ms)", number(250, 1000)),
                 setting("Language", choice("Spanish")), setting("Textless", toggle(false)),
                 setting("ResetLocation", choice("", {"BothTopCorners", "UpperLeft"})), setting("CarrierName", text("Carrier"))});
    RecordingPlayer player;
    // Starting from 1 makes the return to 3 visible, since the group has no "WiFi Signal".
    player.setWifiLevel(1);
    bool completed = false;
    // The flag starts false, so it ends true only if the completion was called and was told to
    // advance.
    theme.cue->run(player, true, [&](bool advance) { completed = advance; });
    EXPECT_TRUE(completed);
    // The group's time is an empty text, which reaches the player as one space.
    EXPECT_EQ(player.time(), " ");
    EXPECT_EQ(player.appearance(), Appearance::os17);
    EXPECT_EQ(player.network, Network::lte);
    EXPECT_EQ(player.locationIcon, LocationMode::geofence);
    EXPECT_DOUBLE_EQ(player.transitionDuration, 0.25);
    EXPECT_TRUE(dynamic_cast<SpanishLanguage*>(player.language.get()));
    EXPECT_FALSE(player.isTextLess);
    // Without "WiFi Signal" the bars go back to 3.
    EXPECT_EQ(player.wifiLevel(), 3);
    EXPECT_EQ(player.statusValues.carrier, "Carrier");
    // An empty reset selection takes the list's first entry and keeps it.
    const auto reset = std::dynamic_pointer_cast<EnumSetting>(theme.group->settings[7]->settingType);
    // Stops the test here if entry 7 is not the enum setting, because the next line dereferences
    // it.
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->selectedValue, "BothTopCorners");
}

TEST(ThemeCueTest, SwitchesAndProjectOverrideTheirChoices) {
    // Each pair here conflicts: a network with the Wi-Fi switch off, a look with the project's own
    // look, and a language with textless on.
    Theme theme({setting("Network", choice("5G")), setting("WiFi Status", toggle(false)), setting("Appearance", choice("iOS 16")),
                 setting("Language", choice("Spanish")), setting("Textless", toggle(true))});
    RecordingPlayer player;
    // The name is set before the run because applyTheme compares it while applying.
    player.projectName = ThemeCue::quillonProjectName;
    // A null completion also checks that run accepts one.
    theme.cue->run(player, true, nullptr);
    EXPECT_EQ(player.network, Network::off);
    EXPECT_EQ(player.appearance(), Appearance::quillon1);
    EXPECT_TRUE(player.isTextLess);
    EXPECT_TRUE(dynamic_cast<TextlessLanguage*>(player.language.get()));
}

// Each status choice parses to its value; a choice the rows do not know falls back to the Wi-Fi, no
// arrow, and the lock text colour left as it was.
TEST(ThemeCueTest, StatusChoicesParseToTheirValues) {
    const struct {
        const char* network;
        const char* location;
        const char* lockText;
        Network shownNetwork;
        LocationMode shownLocation;
        ui::Color shownLockText;
    } cases[] = {
        {"Wifi", "On", "Black", Network::wifi, LocationMode::normal, ui::Color::black()},
        {"LTE", "Background", "White", Network::lte, LocationMode::geofence, ui::Color::whiteColor()},
        {"5G", "Off", "Black", Network::mobile5g, LocationMode::none, ui::Color::black()},
        {"4G", "On", "White", Network::mobile4g, LocationMode::normal, ui::Color::whiteColor()},
        {"Off", "Off", "White", Network::off, LocationMode::none, ui::Color::whiteColor()},
        {"3G", "Always", "Gray", Network::wifi, LocationMode::none, ui::Color{0.1, 0.2, 0.3, 1}},
    };
    // Each row gets a new theme and player, so nothing carries over from the row before.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.network);
        Theme theme({setting("Network", choice(row.network)), setting("Location Status", choice(row.location)),
                     setting("Lock Screen Text Color", choice(row.lockText))});
        RecordingPlayer player;
        // The starting values are picked for the last row. "3G" must turn lte into wifi and
        // "Always" must turn normal into none, while "Gray" must leave this unusual colour as it
        // is.
        player.network = Network::lte;
        player.locationIcon = LocationMode::normal;
        player.lockScreenTextColor = {0.1, 0.2, 0.3, 1};
        theme.cue->run(player, true, nullptr);
        EXPECT_EQ(player.network, row.shownNetwork);
        EXPECT_EQ(player.locationIcon, row.shownLocation);
        EXPECT_EQ(player.lockScreenTextColor, row.shownLockText);
    }
}

TEST(ThemeCueTest, WithoutAThemeSettingItOnlyCompletes) {
    // The cue has no theme reference, so applyTheme returns before its first write.
    const auto cue = makeCue("SetTheme");
    RecordingPlayer player;
    // A real time shows that nothing was applied, since even an empty group would turn it into a
    // space.
    player.setTime("9:41 AM");
    bool completed = false;
    cue->run(player, true, [&](bool advance) { completed = advance; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(player.time(), "9:41 AM");
    EXPECT_EQ(cue->listTitle(), "Device Theme");
    EXPECT_TRUE(cue->isControlCue());
}

}  // namespace
}  // namespace velkaro
