/*
 * Checks the name area's style look by look, then its one device-dependent field. The table's rows
 * stand at the looks where a value changes, and a few expected columns answer for several fields
 * that change together. A field that comes to change at another look therefore needs a column of
 * its own.
 */
#include "Velkaro/scenes/calls/common/call_scene_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
using ui::FontWeight;

TEST(CallSceneLookTest, TheNameAreaChangesAtEachLookThatRestylesIt) {
    struct Case {
        Appearance look;
        bool nameBelowType;
        std::optional<double> pictureInset;
        FontWeight defaultWeight, regularWeight;
        double nameExtra, sourceExtra;
        bool bubbleOnLeft;
        CallerTypeFade fade;
        bool boldName;
    };
    // The os9 and os13 rows are alike, which shows that nothing changes until os14. The quillon1
    // row repeats os27's, as that look ranks after it and no table has a later entry.
    const Case cases[] = {
        {os9, false, {}, FontWeight::Regular, FontWeight::Regular, 0, 0, false, CallerTypeFade::kept, false},
        {os13, false, {}, FontWeight::Regular, FontWeight::Regular, 0, 0, false, CallerTypeFade::kept, false},
        {os14, false, {}, FontWeight::Semibold, FontWeight::Regular, 0, 0, true, CallerTypeFade::kept, false},
        {os15, false, {}, FontWeight::Semibold, FontWeight::Regular, 0, 0, true, CallerTypeFade::halfUnlessPoster, false},
        {os16, false, 38, FontWeight::Semibold, FontWeight::Regular, 1, 4, true, CallerTypeFade::halfUnlessPoster, false},
        {os17, true, 38, FontWeight::Semibold, FontWeight::Semibold, 1, 4, true, CallerTypeFade::halfUnlessPoster, false},
        {os26, true, 38, FontWeight::Semibold, FontWeight::Semibold, 1, 4, true, CallerTypeFade::opaque, false},
        {os27, true, 38, FontWeight::Semibold, FontWeight::Semibold, 1, 4, true, CallerTypeFade::opaque, true},
        {quillon1, true, 38, FontWeight::Semibold, FontWeight::Semibold, 1, 4, true, CallerTypeFade::opaque, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        // Empty metrics will do here, as the idiom is used for staysPortrait alone, and this test
        // leaves that field out.
        const CallSceneLook look = CallSceneLook::forLook(c.look, {});
        EXPECT_EQ(look.nameBelowType, c.nameBelowType);
        // nameBelowType also stands for the large posters, the slider inset of 20 and the semibold
        // source, which all start at os17.
        EXPECT_EQ(look.postersShowLarge, c.nameBelowType);
        EXPECT_EQ(look.sliderInset, c.nameBelowType ? std::optional(20.0) : std::nullopt);
        EXPECT_EQ(look.sourceWeight, c.nameBelowType ? FontWeight::Semibold : FontWeight::Regular);
        EXPECT_EQ(look.pictureInset, c.pictureInset);
        EXPECT_EQ(look.defaultNameWeight, c.defaultWeight);
        EXPECT_EQ(look.regularNameWeight, c.regularWeight);
        EXPECT_EQ(look.nameSizeExtra, c.nameExtra);
        EXPECT_EQ(look.sourceSizeExtra, c.sourceExtra);
        EXPECT_EQ(look.bubbleOnLeft, c.bubbleOnLeft);
        EXPECT_EQ(look.typeFade, c.fade);
        EXPECT_EQ(look.boldNameUnlessStyled, c.boldName);
        // The stronger blur starts at os27 together with the bold name, so both share a column.
        EXPECT_EQ(look.strongWallpaperBlur, c.boldName);
    }
}

TEST(CallSceneLookTest, APhoneKeepsTheCallUprightAndAPadTurnsIt) {
    // The look is the same in both lines, so the idiom alone makes the difference.
    EXPECT_TRUE(CallSceneLook::forLook(os17, {.idiom = ui::UserInterfaceIdiom::Phone}).staysPortrait);
    EXPECT_FALSE(CallSceneLook::forLook(os17, {.idiom = ui::UserInterfaceIdiom::Pad}).staysPortrait);
}

}  // namespace
}  // namespace velkaro
