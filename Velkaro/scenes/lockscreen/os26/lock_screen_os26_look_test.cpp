/*
 * Checks the os26 look's values from three sides: by look alone, by look together with the glass
 * system, and by device. The first test passes empty metrics so that nothing but the look can
 * change a value, the second turns a single metric on, and the third builds the metrics from
 * device profiles and feeds them to forLook under a fixed look.
 */
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_look.h"

#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The first and last looks of the class's range and each look where a row changes.
TEST(LockScreenOS26Look, EachLookTakesItsRows) {
    // One look's expected values. The light icon's size, its picture and the tint are not fields
    // here, because they are the same for each look tested.
    struct Row {
        Appearance look;
        ui::Color swipeView;
        double circleBottom, circleInset, circleSide, cameraIcon;
        double iconAlpha;
        const char* camera;
        const char* edge;
        const char* digitPrefix;
        bool heightFromDigits;
        ui::FontWeight dateWeight;
        double dateAlpha;
        std::optional<double> afterDate;
        double top1170, notchShift;
        bool mouseFonts;
    };
    const Row rows[] = {
        {Appearance::os26, ui::Color::white(1, 0.03), 86, 44, 56, 26, 0.75, "lock_camera_iphonex_os26", "", "lock_time_digit_", false,
         ui::FontWeight::Medium, 0.8, std::nullopt, 219, 0, false},
        {Appearance::os27, ui::Color::clear(), 92.5, 53.5, 59, 28.666666666666668, 1, "lock_camera_iphonex_os27", "lock_shortcut_edge_os27",
         "lock_time_digit_os27_", true, ui::FontWeight::Semibold, 1, 5.4, 222.77, -5.35, false},
        {Appearance::mouse, ui::Color::clear(), 92.5, 53.5, 59, 28.666666666666668, 1, "lock_camera_iphonex_os27", "lock_shortcut_edge_os27",
         "lock_time_digit_os27_", true, ui::FontWeight::Semibold, 1, 5.4, 222.77, -5.35, true},
        {Appearance::quillon1, ui::Color::clear(), 92.5, 53.5, 59, 28.666666666666668, 1, "lock_camera_iphonex_os27", "lock_shortcut_edge_os27",
         "lock_time_digit_os27_", true, ui::FontWeight::Semibold, 1, 5.4, 222.77, -5.35, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(appearanceOrder(row.look));
        // Default metrics mean no phone, no iPad and no glass system, so a failing row points at
        // the look's values and not at the device.
        const LockScreenOS26Look look = LockScreenOS26Look::forLook(row.look, {}, {});
        EXPECT_EQ(look.swipeViewColor, row.swipeView);
        EXPECT_EQ(look.shortcuts.bottom, row.circleBottom);
        EXPECT_EQ(look.shortcuts.inset, row.circleInset);
        EXPECT_EQ(look.shortcuts.side, row.circleSide);
        EXPECT_EQ(look.shortcuts.lightIcon, 32);
        EXPECT_EQ(look.shortcuts.cameraIcon, row.cameraIcon);
        EXPECT_EQ(look.shortcuts.iconAlpha, row.iconAlpha);
        EXPECT_EQ(look.shortcuts.lightImageName, QStringLiteral("lock_light_iphonex_os26"));
        EXPECT_EQ(look.shortcuts.cameraImageName, QString::fromLatin1(row.camera));
        EXPECT_EQ(look.shortcuts.iconTint, ui::Color(55 / 255.0, 66 / 255.0, 74 / 255.0, 1));
        EXPECT_EQ(look.shortcutEdgeImageName, QString::fromLatin1(row.edge));
        EXPECT_EQ(look.timeDigitPrefix, QString::fromLatin1(row.digitPrefix));
        // The height needs no column of its own: it is 1.1609666154016094 where the clock follows
        // the digits and 1.0 elsewhere.
        EXPECT_EQ(look.timeDigitHeight, row.heightFromDigits ? 1.1609666154016094 : 1.0);
        EXPECT_EQ(look.clockHeightFromDigits, row.heightFromDigits);
        EXPECT_EQ(look.dateWeight, row.dateWeight);
        EXPECT_EQ(look.dateAlpha, row.dateAlpha);
        // Compares optionals, so an unset spacing and a spacing of 0 count as different.
        EXPECT_EQ(look.afterDateSpacing, row.afterDate);
        EXPECT_EQ(look.phone1170TopSpace, row.top1170);
        EXPECT_EQ(look.notchTopSpaceShift, row.notchShift);
        EXPECT_EQ(look.mouseFonts, row.mouseFonts);
    }
}

// The glass capsules need the later look and a system that draws glass.
TEST(LockScreenOS26Look, TheShortcutsTurnToGlassFromOS27WhereTheSystemDrawsIt) {
    LockScreenOS26Look::Metrics glass;
    glass.runsGlassSystem = true;
    EXPECT_FALSE(LockScreenOS26Look::forLook(Appearance::os26, glass, {}).glassShortcuts);
    EXPECT_TRUE(LockScreenOS26Look::forLook(Appearance::os27, glass, {}).glassShortcuts);
    // The default metrics leave runsGlassSystem false, which shows that the later look alone is
    // not enough.
    EXPECT_FALSE(LockScreenOS26Look::forLook(Appearance::os27, {}, {}).glassShortcuts);
}

TEST(LockScreenOS26Look, TheDeviceSetsTheClocksScaleAndThe1170Phone) {
    struct Row {
        const char* device;
        bool phone1170;
        double clockScale, homeBarWidth;
    };
    // One device for each outcome: a plain phone, the 16 Pro's larger clock, the 1170 phone, and
    // an iPad with the larger clock and the narrower bar.
    const Row rows[] = {
        {"iPhone16,1", false, 1, 0.35},
        {"iPhone17,1", false, 1.25, 0.35},
        {"iPhone14,2", true, 1, 0.35},
        {"iPad13,8", false, 1.6, 0.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        // A named local, since the device must stay in force while Device::current() is read
        // below.
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(row.device)));
        const auto metrics = LockScreenOS26Look::Metrics::forDevice(ui::Device::current());
        EXPECT_EQ(metrics.is1170Phone, row.phone1170);
        EXPECT_EQ(metrics.fakeHomeBarWidth, row.homeBarWidth);
        // The 1170 phone expects 1 here, because its own factor is chosen by the view controller
        // and not by forLook.
        EXPECT_EQ(LockScreenOS26Look::forLook(Appearance::os26, metrics, {}).clockScale, row.clockScale);
    }
}

}  // namespace
}  // namespace velkaro
