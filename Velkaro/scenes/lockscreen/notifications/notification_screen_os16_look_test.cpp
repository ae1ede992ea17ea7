/*
 * Checks the look table for five pairs of look and phone, with the device flag passed in by hand
 * so that the result doesn't hang on the device the test runs on.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(NotificationScreenOS16LookTest, EachLookAndPhoneGetsItsRow) {
    struct Row {
        Appearance look;
        bool isIphoneX;
        double bottomBand;
        bool springArrival;
        bool mouseCells;
    };
    // The last row shows that the mouse look springs like the newest looks besides having its own
    // cells.
    for (const Row& row : {Row{Appearance::os16, true, 80, false, false}, Row{Appearance::os18, false, 120, false, false},
                           Row{Appearance::os26, true, 80, true, false}, Row{Appearance::os27, false, 120, true, false},
                           Row{Appearance::mouse, true, 80, true, true}}) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        const auto shown = NotificationScreenOS16Look::forLook(row.look, {.isIphoneX = row.isIphoneX});
        EXPECT_EQ(shown.bottomBand, row.bottomBand);
        EXPECT_EQ(shown.springArrival, row.springArrival);
        EXPECT_EQ(shown.mouseCells, row.mouseCells);
        // No row here is as old as os9, whose radius is 2.
        EXPECT_EQ(shown.attachmentCornerRadius, 6);
    }
}

}  // namespace
}  // namespace velkaro
