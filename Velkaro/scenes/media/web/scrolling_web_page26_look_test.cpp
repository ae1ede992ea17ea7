/*
 * Pins the numbers and choices of the newest browser's look. lookFor reads settings through the
 * cue's own table, as strings a cue would carry, and hands them to forLook with glass on or off.
 * One test checks the bar's sizes along the collapse and the title's width limit, the other the
 * icons, fonts and flags by look and system version.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page26_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

ScrollingWebPage26Look lookFor(Appearance look, QStringList settings = {}, bool glass = true) {
    const auto cue = makeCue("ScrollingWebPage", "a", settings);
    return ScrollingWebPage26Look::forLook(look, {.systemHasGlass = glass}, ScrollingPageCue::webPageTable().read(cue->settingsByName()));
}

TEST(ScrollingWebPage26LookTest, TheBarShrinksByLook) {
    // The group width G matters only to the os26 rows and the text width T only to the os27 ones.
    constexpr double W = 393, G = 120, T = 80;
    const struct {
        Appearance look;
        double x, left, button, bottom, titleY, searchY;
    } cases[] = {
        {Appearance::os26, 0, 20, 50, 80, -1, 0},
        {Appearance::os26, 0.5, ((W - 0.75 * G - 128) * 0.5 - 20) * 0.5 + 20, 41, 65, -1, 0},
        {Appearance::os26, 1, (W - 0.75 * G - 128) * 0.5, 32, 50, -1, 0},
        // A short address: the collapsed pill is 96 wide.
        {Appearance::os27, 0, 33.67, 48, 81.17, 0, 0},
        {Appearance::os27, 0.5, ((W - 96) * 0.5 - 73.67) * 0.5 + 33.67, 40, 63.585, -0.165, 0.45},
        {Appearance::os27, 1, (W - 96) * 0.5 - 40, 32, 46, -0.33, 0.9},
        {Appearance::quillon1, 1, (W - 96) * 0.5 - 40, 32, 46, -0.33, 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(int(c.look)));
        const WebBarConstants bar = lookFor(c.look).barAt(c.x, W, G, T);
        EXPECT_NEAR(bar.leftSpace, c.left, 1e-9);
        EXPECT_NEAR(bar.rightSpace, -c.left, 1e-9);
        EXPECT_NEAR(bar.buttonHeight, c.button, 1e-9);
        EXPECT_NEAR(bar.bottomHeight, c.bottom, 1e-9);
        EXPECT_NEAR(bar.titleCenterY, c.titleY, 1e-9);
        EXPECT_NEAR(bar.searchIconCenterY, c.searchY, 1e-9);
    }
    // A long address takes the text's width, the search icon's too, up to the view less 67.34.
    const auto search = lookFor(Appearance::os27, {setting("Search Page", toggle(true))});
    // (200 + 15.66) * 0.73 + 28 is about 185.43, between the minimum and the cap, so the text
    // decides the width.
    EXPECT_NEAR(search.barAt(1, W, G, 200).leftSpace, (W - ((200 + 15.66) * 0.73 + 28)) * 0.5 - 40, 1e-9);
    // A text of 1000 would need about 769, so the cap of 325.66 holds and the left space becomes
    // -6.33.
    EXPECT_NEAR(search.barAt(1, W, G, 1000).leftSpace, 67.34 * 0.5 - 40, 1e-9);
    EXPECT_EQ(search.titleCenterX, 1);
    // The sideways shift of 1 needs both the search page and the newer look.
    EXPECT_EQ(lookFor(Appearance::os26, {setting("Search Page", toggle(true))}).titleCenterX, 0);
    // The address may be as wide as the expanded pill less the room of the icons at its two ends.
    EXPECT_NEAR(lookFor(Appearance::os26).titleWidthLimit(W), W - 2 * 20 - 2 * 50 - 16 - 2 * 38, 1e-9);
    EXPECT_NEAR(lookFor(Appearance::os27).titleWidthLimit(W), W - 2 * 33.67 - 2 * 48 - 16 - 2 * 38, 1e-9);
    // The sum would be -132 here, which must come out as 0.
    EXPECT_EQ(lookFor(Appearance::os26).titleWidthLimit(100), 0);
}

TEST(ScrollingWebPage26LookTest, RowsByLookAndRunningSystem) {
    // The microphone is asked for, but the os26 look does not have it and keeps the reload arrow.
    const auto os26 = lookFor(Appearance::os26, {setting("Right Icon Type", choice("Mic"))});
    EXPECT_EQ(os26.readerIcon, "button_scroll_web_search_left_os26");
    EXPECT_FALSE(os26.rightIconIsMic);
    EXPECT_FALSE(os26.moreIsTabs);
    EXPECT_EQ(os26.titleShrink, 0.25);
    const auto os27 = lookFor(Appearance::os27, {setting("Right Icon Type", choice("Mic"))});
    EXPECT_EQ(os27.readerIcon, "icon_web_reader_os27");
    EXPECT_TRUE(os27.rightIconIsMic);
    EXPECT_TRUE(os27.moreIsTabs);
    EXPECT_EQ(os27.titleShrink, 0.27);
    EXPECT_EQ(os27.titleWeight, ui::FontWeight::Medium);
    EXPECT_FALSE(lookFor(Appearance::os27, {setting("Right Icon Type", choice("Refresh"))}).rightIconIsMic);
    EXPECT_TRUE(os27.collapses);
    // The look stays os27 and only the glass is missing, which alone must stop the collapse.
    EXPECT_FALSE(lookFor(Appearance::os27, {}, false).collapses);
    const ui::ScopedDevice device(ui::Device::current().profile());
    // 26 itself counts as having glass, since the check is for at least that version.
    for (const auto& [system, glass] : {std::pair{18, false}, std::pair{26, true}}) {
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        EXPECT_EQ(ScrollingWebPage26Metrics::forDevice(ui::Device::current()).systemHasGlass, glass) << system;
    }
}

}  // namespace
}  // namespace velkaro
