/*
 * Exercises cues built from a type tag, a label and settings: their names, flags and scene keys,
 * the colour correction a cue leaves on the player, the pixel test of an alpha mask and the
 * parsing of the tap type. The colour tests go both ways, since running a cue writes factors to
 * the player and setting a factor writes back into the player's current colour cue.
 */
#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/delay_cue.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/model/value_settings.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

TEST(ControlCuesTest, DelayDisplayNames) {
    // The value's kind decides the text: a decimal shows a fractional part, so 2 reads 2.0, while
    // a whole number reads 3. A text setting of the same name is not taken as a number and leaves
    // the plain name.
    EXPECT_EQ(makeCue("Wait", {}, {setting("Delay seconds", decimal(2.5))})->displayName(), "Wait for 2.5 seconds");
    EXPECT_EQ(makeCue("Wait", {}, {setting("Delay seconds", decimal(2))})->displayName(), "Wait for 2.0 seconds");
    EXPECT_EQ(makeCue("Wait", {}, {setting("Delay seconds", number(3))})->displayName(), "Wait for 3 seconds");
    EXPECT_EQ(makeCue("Wait", {}, {setting("Delay seconds", text("3"))})->displayName(), "Wait");
    EXPECT_EQ(makeCue("Wait")->displayName(), "Wait");
}

TEST(ControlCuesTest, ColorCueSetsTheCorrection) {
    // The player holds its colour cue through a weak pointer, so this variable keeps the cue alive
    // for the checks below.
    const auto on = makeCue("Color", {}, {setting("On", toggle(true)), setting("Red", number(50, 100)), setting("Green", number(100, 100)),
                                          setting("Blue", number(100, 100)), setting("Brightness", number(80, 100))});
    RecordingPlayer player;
    bool completed = false;
    on->run(player, true, [&](bool advance) { completed = advance; });
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(player.calibrateColorR(), 0.5f);
    EXPECT_FLOAT_EQ(player.calibrateColorBrightness(), 0.8f);
    EXPECT_EQ(player.currentColorCue(), on);
    EXPECT_FALSE(player.enableCalibrate);
    EXPECT_EQ(on->displayName(), "Color Correction: On");

    // Off: nothing stored, no cue in force.
    const auto off = makeCue("Color", {}, {setting("On", toggle(false)), setting("Red", number(10, 100))});
    // The run must accept a null completion. Had it stored its red, the factor would now read 0.1
    // instead of 0.5.
    off->run(player, true, nullptr);
    EXPECT_FLOAT_EQ(player.calibrateColorR(), 0.5f);
    // The first cue is still alive here, so an empty result means the run cleared the pointer, not
    // that it expired.
    EXPECT_FALSE(player.currentColorCue());
    EXPECT_EQ(makeCue("Color")->displayName(), "Color Correction");
}

TEST(ControlCuesTest, CalibrationWriteBackSurvivesRepeatedStores) {
    const auto cue = makeCue("Color", {}, {setting("On", toggle(true)), setting("Red", number(78, 100))});
    RecordingPlayer player;
    player.setCurrentColorCue(cue);
    player.setCalibrateColorR(0.5f);
    // Red sits at index 1, after On. The factor 0.5 over a range of 100 is written back as 50.
    EXPECT_EQ(std::dynamic_pointer_cast<NumberSetting>(cue->settings[1]->settingType)->defaultValue, 50);
    // A factor stored as n / 100 reads back as n, however often it is stored.
    for (int press = 0; press < 5; ++press) player.setCalibrateColorR(0.78f);
    EXPECT_EQ(std::dynamic_pointer_cast<NumberSetting>(cue->settings[1]->settingType)->defaultValue, 78);
}

TEST(ControlCuesTest, SolidColorChannels) {
    const auto red = std::dynamic_pointer_cast<SolidColorCue>(
        makeCue("SolidColor", {}, {setting("Red", number(255, 255)), setting("Green", number(0, 255))}));
    EXPECT_EQ(red->color().red(), 1.0);
    EXPECT_EQ(red->color().green(), 0.0);
    EXPECT_EQ(red->color().blue(), 0.0);
    // A maximum of 0 divides by nothing.
    const auto zero = std::dynamic_pointer_cast<SolidColorCue>(makeCue(
        "SolidColor", {}, {setting("Red", R"({"TypeID": "NumberSetting", "Minimum": 0, "Maximum": 0, "DefaultValue": 0})")}));
    EXPECT_EQ(zero->color().red(), 0.0);
    EXPECT_EQ(zero->color().alpha(), 1.0);
}

TEST(ControlCuesTest, AlphaMaskReadsInsideItsBoundsOnly) {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The one non-transparent pixel, in the last column and row, has an alpha of 1 out of 255, so
    // the slightest opacity must count.
    image.setPixel(3, 1, qRgba(0, 0, 0, 1));
    const auto mask = AlphaMask::fromImage(image);
    EXPECT_FALSE(mask.isOpaqueAt(0, 0));
    // Fractions scale by the image size: 0.9 of 4 columns is 3.6, column 3, and 0.9 of 2 rows is
    // 1.8, row 1.
    EXPECT_TRUE(mask.isOpaqueAt(0.9, 0.9));
    // The right and bottom edges belong to the last column and row; points left of or above count outside.
    EXPECT_TRUE(mask.isOpaqueAt(1.0, 1.0));
    EXPECT_FALSE(mask.isOpaqueAt(-0.1, 0.9));
    EXPECT_FALSE(mask.isOpaqueAt(0.9, -5));
    // No mask, or one that is not 4 bytes per pixel: inside everywhere.
    EXPECT_TRUE(AlphaMask{}.isOpaqueAt(-1, 2));
    EXPECT_TRUE(AlphaMask::fromImage(image.convertToFormat(QImage::Format_Grayscale8)).isOpaqueAt(0, 0));
}

TEST(ControlCuesTest, FlagsOfControlAndJumpCues) {
    for (const char* tag : {"Wait", "SetTheme", "TapToAdvanceOverlay", "TapToAdvanceMultipleOverlay", "Settings", "Color"}) {
        EXPECT_TRUE(makeCue(tag)->isControlCue()) << tag;
    }
    for (const char* tag : {"Goto", "GotoStep", "ScreenOff", "SolidColor", "Sleep"}) EXPECT_FALSE(makeCue(tag)->isControlCue()) << tag;
    // A tag without a registry row yields a null cue, and the tag is matched with its case.
    EXPECT_FALSE(makeCue("SignalMessages"));
    EXPECT_FALSE(makeCue("messages"));
    EXPECT_EQ(makeCue("LockScreen")->sceneKey(Appearance::mouse), "LockScreenOS26");
    EXPECT_EQ(makeCue("ContactCard")->sceneKey(Appearance::os26), "ContactCard26");
    EXPECT_EQ(makeCue("ContactCard")->sceneKey(Appearance::quillon1), "ContactCard27");
    EXPECT_EQ(makeCue("ScrollingWebPage")->sceneKey(Appearance::os18), "ScrollingWebPage");
    EXPECT_EQ(makeCue("Sleep", "A")->listTitle(), "Sleep (A)");
}

// Both overlays parse "Tap Type" to their trigger, the older spelling too; any other choice installs none.
TEST(ControlCuesTest, TheOverlaysTapTypeParsesToItsTrigger) {
    using Trigger = TapToAdvanceOverlayCue::Trigger;
    for (const auto& [text, trigger] : {std::pair{"Single Tap", std::optional(Trigger::tap)}, std::pair{"Tap", std::optional(Trigger::tap)},
                                        std::pair{"Swipe", std::optional(Trigger::swipe)}, std::pair{"Double Tap", std::optional<Trigger>()},
                                        std::pair{"swipe", std::optional<Trigger>()}}) {
        SCOPED_TRACE(text);
        // One cue serves both tables, because read takes a list of settings and does not ask which
        // cue type it came from. Matching is case-sensitive: Swipe gives a trigger, swipe gives
        // none.
        const auto cue = makeCue("TapToAdvanceOverlay", {}, {setting("Tap Type", choice(text))});
        EXPECT_EQ(TapToAdvanceOverlayCue::settingsTable().read(cue->settings).tapType.choice<Trigger>(), trigger);
        EXPECT_EQ(TapToAdvanceMultipleOverlayCue::settingsTable().read(cue->settings).tapType.choice<Trigger>(), trigger);
    }
}

}  // namespace
}  // namespace velkaro
