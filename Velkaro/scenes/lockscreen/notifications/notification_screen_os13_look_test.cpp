#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Look = NotificationScreenOS13Look;

// The row each look, sender and mode takes, on the OS13 screen and on the classic one.
TEST(NotificationScreenOS13LookTest, EachLookSenderAndModeTakesItsRow) {
    struct Row {
        Appearance look;
        bool hasSender, dark;
        const char* os13;
        const char* classic;
    };
    const Row rows[] = {
        {Appearance::os9, true, false, "BasicCell", "BasicCell"},
        {Appearance::os10, true, false, "BasicOS10WithSenderCell", "BasicOS10WithSenderCell"},
        {Appearance::os10, false, true, "BasicOS10Cell", "BasicOS10Cell"},
        {Appearance::os12, true, false, "BasicOS11WithSenderCell", "BasicOS11WithSenderCell"},
        {Appearance::os12, false, false, "BasicOS11Cell", "BasicOS11Cell"},
        {Appearance::os14, true, true, "BasicOS11DarkWithSenderCell", "BasicOS11DarkWithSenderCell"},
        {Appearance::os15, true, false, "BasicOS15Cell", "BasicOS11WithSenderCell"},
        {Appearance::os15, false, true, "BasicOS15DarkCell", "BasicOS11DarkCell"},
        {Appearance::mouse, true, true, "BasicMouseOSWithSenderCell", "BasicMouseOSWithSenderCell"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        EXPECT_EQ(Look::forLook(row.look, {}).reuseIdentifier(row.hasSender, row.dark), QString::fromLatin1(row.os13));
        EXPECT_EQ(Look::forClassicLook(row.look, {}).reuseIdentifier(row.hasSender, row.dark), QString::fromLatin1(row.classic));
    }
}

// The clock's room by phone: a new iPad's is fixed, a Face ID phone's a fifth of the height and 40 more, a
// home-button phone's three tenths (a fifth on the classic screen), or 20 over a blank clock when asked.
TEST(NotificationScreenOS13LookTest, EachPhoneGetsItsClockRoom) {
    struct Row {
        Look::Metrics metrics;
        bool removeSpace;
        double os13, classic;
    };
    const Row rows[] = {
        {{.isIphoneX = false, .isNewIPad = true}, true, 270, 270},
        {{.isIphoneX = true, .isNewIPad = false}, true, 852 * 0.2 + 40, 852 * 0.2 + 40},
        {{}, false, 667 * 0.3, 667 * 0.2},
        {{}, true, 20, 20},
    };
    for (const Row& row : rows) {
        const double height = row.metrics.isIphoneX ? 852 : 667;
        EXPECT_DOUBLE_EQ(Look::forLook(Appearance::os13, row.metrics).headerHeight(height, row.removeSpace), row.os13);
        EXPECT_DOUBLE_EQ(Look::forClassicLook(Appearance::os13, row.metrics).headerHeight(height, row.removeSpace), row.classic);
    }
}

}  // namespace
}  // namespace velkaro
