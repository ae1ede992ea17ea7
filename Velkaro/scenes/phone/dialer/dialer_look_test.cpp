/*
 * Checks the classic keypad's look by feeding it settings read from a test cue, then checks its
 * grid at a width below the key's cap and one above it.
 */
#include "Velkaro/scenes/phone/dialer/dialer_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Goes through the real settings table, so the defaults for missing records are tested along with
// the look.
DialerCue::Settings settingsOf(const QStringList& records) {
    const auto cue = makeCue("Dialer", "a", records);
    return DialerCue::settingsTable().read(cue->settingsByName());
}

TEST(DialerLookTest, TheAddContactPictureTakesTheAddNumberLabelsPlaceFromOS18On) {
    // os17 lies between the table's two entries and must still take the os9 value; os18 is the
    // first look to change.
    const std::pair<Appearance, bool> cases[] = {
        {Appearance::os9, false}, {Appearance::os17, false}, {Appearance::os18, true}};
    for (const auto& [look, contact] : cases) {
        EXPECT_EQ(DialerLook::forLook(look, {}, settingsOf({})).showsAddContact, contact) << appearanceRawValue(look);
    }
}

TEST(DialerLookTest, TheNumberFontFollowsItsSettings) {
    struct Case {
        QStringList settings;
        double size;
        ui::FontWeight weight;
    };
    // The first case has no records and pins the defaults; the second changes both settings at
    // once.
    const Case cases[] = {
        {{}, 40, ui::FontWeight::Regular},
        {{setting("Font Size", number(30)), setting("Bold Font", toggle(true))}, 30, ui::FontWeight::Bold},
    };
    for (const Case& c : cases) {
        for (const Appearance look : {Appearance::os9, Appearance::os18}) {
            const ui::Font font = DialerLook::forLook(look, {}, settingsOf(c.settings)).numberFont;
            EXPECT_EQ(font.pointSize(), c.size) << appearanceRawValue(look);
            EXPECT_EQ(font.weight(), c.weight) << appearanceRawValue(look);
        }
    }
}

TEST(DialerLookTest, TheGridFollowsThePageWidthUpToItsLargestKey) {
    // At 320 the key is 64, with gaps of 23.68 and 12.8 rounded to 24 and 13; at 430 a fifth would
    // be 86, so the cap of 78 applies.
    const DialerGrid narrow = DialerGrid::forWidth(320), wide = DialerGrid::forWidth(430);
    EXPECT_EQ(narrow.key, 64);
    EXPECT_EQ(narrow.columnGap, 24);
    EXPECT_EQ(narrow.rowGap, 13);
    EXPECT_EQ(wide.key, 78);
    EXPECT_EQ(wide.numberHeight, 56);
}

}  // namespace
}  // namespace velkaro
