/*
 * Pins the values LockScreenOS16Look gives, in three tables that separate what the look decides
 * from what the device decides. The first runs looks against default metrics, the second varies
 * only the glass flag, and the third builds real metrics from device identifiers and feeds them to
 * two looks. A changed number in the look's rows has to be changed here too.
 */
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_look.h"

#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The icon tint expected from os17 on; os16 expects black.
const ui::Color slate(55 / 255.0, 66 / 255.0, 74 / 255.0, 1);

// The first and last looks of the class's range, each look where a row changes, and the newest looks it
// stands in for on a system without glass.
TEST(LockScreenOS16Look, EachLookTakesItsRows) {
    // One look's expected values; the fields stand in the order the table below fills them, so a
    // new field needs a value at the same place in every row.
    struct Row {
        Appearance look;
        double circleBottom, circleInset, circleSide, lightIcon, cameraIcon;
        double iconAlpha;
        const char* iconSuffix;
        ui::Color iconTint;
        bool hidesHint, swipeFrames;
        double newIPadTop;
        bool keypadUnderPadlock;
        double keypadBottom, keypadCornerBottom;
        bool digitClock, mouseFonts;
    };
    const Row rows[] = {
        {Appearance::os16, 93, 54, 50, 26, 22, 1, "", ui::Color::black(), false, false, 270, true, 120, 20, false, false},
        {Appearance::os17, 93, 54, 50, 26, 22, 1, "_os17", slate, false, true, 240, true, 120, 20, false, false},
        {Appearance::os18, 93, 54, 50, 26, 22, 1, "_os17", slate, false, true, 240, false, 160, 32, false, false},
        {Appearance::os26, 86, 44, 56, 32, 26, 0.75, "_os26", slate, true, true, 240, false, 160, 32, true, false},
        // The later circles belong to the os26 screen; this one keeps the os26 ones.
        {Appearance::os27, 86, 44, 56, 32, 26, 0.75, "_os26", slate, true, true, 240, false, 160, 32, true, false},
        {Appearance::mouse, 86, 44, 56, 32, 26, 0.75, "_os26", slate, true, true, 240, false, 160, 32, true, true},
    };
    for (const Row& row : rows) {
        // Names the failing row by the look's place in the order, since the expectations
        // themselves are the same lines for every row.
        SCOPED_TRACE(appearanceOrder(row.look));
        // Default metrics leave out the device: no glass, no 16 Pro and a clock scale of 1, so
        // differences between rows come from the look alone.
        const LockScreenOS16Look look = LockScreenOS16Look::forLook(row.look, {}, {});
        EXPECT_EQ(look.shortcuts.bottom, row.circleBottom);
        EXPECT_EQ(look.shortcuts.inset, row.circleInset);
        EXPECT_EQ(look.shortcuts.side, row.circleSide);
        EXPECT_EQ(look.shortcuts.lightIcon, row.lightIcon);
        EXPECT_EQ(look.shortcuts.cameraIcon, row.cameraIcon);
        EXPECT_EQ(look.shortcuts.iconAlpha, row.iconAlpha);
        // The suffix is joined to a fixed stem: an empty one gives lock_light_iphonex, "_os26"
        // gives lock_light_iphonex_os26.
        EXPECT_EQ(look.shortcuts.lightImageName, QStringLiteral("lock_light_iphonex") + QString::fromLatin1(row.iconSuffix));
        EXPECT_EQ(look.shortcuts.cameraImageName, QStringLiteral("lock_camera_iphonex") + QString::fromLatin1(row.iconSuffix));
        EXPECT_EQ(look.shortcuts.iconTint, row.iconTint);
        EXPECT_EQ(look.hidesHint, row.hidesHint);
        EXPECT_EQ(look.swipePadlockFrames, row.swipeFrames);
        EXPECT_EQ(look.newIPadTopSpace, row.newIPadTop);
        EXPECT_EQ(look.keypadUnderPadlock, row.keypadUnderPadlock);
        EXPECT_EQ(look.keypadBottom, row.keypadBottom);
        EXPECT_EQ(look.keypadCornerBottom, row.keypadCornerBottom);
        EXPECT_EQ(look.digitClock, row.digitClock);
        EXPECT_EQ(look.mouseFonts, row.mouseFonts);
    }
}

// Covers each side of the condition: a glass system with too early a look, a late look without
// glass, and both together.
TEST(LockScreenOS16Look, TheCornerCirclesTakeGlassFromOs26OnlyWhereTheSystemDrawsIt) {
    const struct {
        Appearance look;
        bool systemGlass, glass;
    } rows[] = {{Appearance::os18, true, false}, {Appearance::os26, false, false}, {Appearance::os26, true, true}, {Appearance::mouse, true, true}};
    for (const auto& row : rows) {
        // Keeps the two os26 rows apart in a failure message: they share an order, and the glass
        // flag adds 1 to the second.
        SCOPED_TRACE(appearanceOrder(row.look) * 10 + row.systemGlass);
        LockScreenOS16Look::Metrics metrics;
        metrics.systemDrawsGlass = row.systemGlass;
        EXPECT_EQ(LockScreenOS16Look::forLook(row.look, metrics, {}).glassCircles, row.glass);
    }
}

TEST(LockScreenOS16Look, TheDeviceSetsTheIslandsTopAndTheClocksScale) {
    struct Row {
        const char* device;
        bool island;
        double islandTop;
        double clockAtOS18, clockAtOS26;
    };
    // The os18 and os26 columns differ only for an island device of the 16 Pro family; the
    // tablet's 1.6 stays the same in both looks.
    const Row rows[] = {
        {"iPhone16,1", true, 9, 1, 1},
        {"iPhone17,1", true, 12, 1, 1.25},  // the 16 Pro's digit clock grows
        {"iPhone18,4", true, 18, 1, 1.25},  // the Air sits lower still
        {"iPhone14,2", false, 9, 1, 1},
        {"iPad13,8", false, 9, 1.6, 1.6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        // Has to live until the end of the loop body, because forDevice below reads the current
        // device.
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(row.device)));
        const auto metrics = LockScreenOS16Look::Metrics::forDevice(ui::Device::current());
        EXPECT_EQ(metrics.hasDynamicIsland, row.island);
        EXPECT_EQ(metrics.islandTop, row.islandTop);
        // The same metrics go through both looks, so iPhone17,1 gives 1 with the stroked clock
        // here and 1.25 with the digit clock on the next line.
        EXPECT_EQ(LockScreenOS16Look::forLook(Appearance::os18, metrics, {}).clockScale, row.clockAtOS18);
        EXPECT_EQ(LockScreenOS16Look::forLook(Appearance::os26, metrics, {}).clockScale, row.clockAtOS26);
    }
}

}  // namespace
}  // namespace velkaro
