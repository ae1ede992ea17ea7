/*
 * Checks the numbers forLook returns for five pairs of look and phone, with the glass system on
 * throughout.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(NotificationScreenOS26LookTest, EachLookAndPhoneGetsItsRow) {
    struct Row {
        Appearance look;
        bool isIphoneX;
        double rest, iconSide, restingBand;
        bool titleKeepsItsFace;
    };
    // Mouse and quillon1 have no size entries of their own, so their rows pin the fallback to
    // os27: mouse without the iPhone X band gives 8 + 120 + 40 + 400 = 568.
    for (const Row& row : {Row{Appearance::os26, true, 8, 44, 520, false}, Row{Appearance::os26, false, 8, 44, 560, false},
                           Row{Appearance::os27, true, 14, 38, 528, false}, Row{Appearance::mouse, false, 14, 38, 568, true},
                           Row{Appearance::quillon1, true, 14, 38, 528, false}}) {
        // Names the look in a failure, as the rows share the expectations below.
        SCOPED_TRACE(appearanceRawValue(row.look));
        const auto shown = NotificationScreenOS26Look::forLook(row.look, {.isIphoneX = row.isIphoneX, .runsGlassSystem = true});
        EXPECT_EQ(shown.card.rest, row.rest);
        EXPECT_EQ(shown.card.iconSide, row.iconSide);
        EXPECT_EQ(shown.restingBand, row.restingBand);
        EXPECT_EQ(shown.card.titleKeepsItsFace, row.titleKeepsItsFace);
    }
}

}  // namespace
}  // namespace velkaro
