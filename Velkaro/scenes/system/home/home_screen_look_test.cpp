/*
 * Checks the home screen's measurements for phones, iPads, the dock and the parts that depend on
 * the look. Each test turns model names into metrics through metricsOf() and hands them to the
 * static functions of HomeScreenLook, so no screen has to be built. Widths that depend on the
 * screen are written as the arithmetic behind them, and the fractional results are compared with a
 * tiny tolerance.
 */
#include "Velkaro/scenes/system/home/home_screen_look.h"

#include "Velkaro/model/language.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// The scoped device has to exist before current() is read. The metrics come back by value, so they
// can be used after it has gone.
HomeScreenMetrics metricsOf(const char* model) {
    ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(model)));
    return HomeScreenMetrics::forDevice(ui::Device::current());
}

// Phones: 5.8-point margins, columns of a quarter of the width less 2.9, and rows by device class.
TEST(HomeScreenLookTest, ThePhoneGridHasItsMarginsAndRowHeightsByDevice) {
    struct Case {
        const char* model;
        HomeDevice device;
        // top leaves out the 5.8-point margin, which the check adds: 8 stands for an inset of
        // 13.8.
        double top, width, height;
    };
    // The rows reach all three branches of the phone grid and both values of h: 79 + 12 = 91, 73 +
    // 12 = 85, 73 + 14 = 87 and 73 + 9 = 82. The third loses 20 points of width, leaving 80.6
    // instead of 100.6.
    const Case cases[] = {
        {"iPhone16,2", HomeDevice::faceIDMaxPhone, 8, 430 / 4.0 - 2.9, 91},
        {"iPhone14,2", HomeDevice::faceIDPhone, 8, 390 / 4.0 - 2.9, 85},
        {"iPhone8,2", HomeDevice::homeButtonPhone, 20, 414 / 4.0 - 2.9 - 20, 87},
        {"iPhone12,8", HomeDevice::homeButtonPhone, 20, 375 / 4.0 - 2.9, 82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const HomeScreenMetrics metrics = metricsOf(c.model);
        EXPECT_EQ(metrics.device, c.device);
        // Any look gives the same phone grid, since only the iPad branch reads it.
        const HomeIconGrid grid = HomeScreenLook::gridFor(os17, metrics, metrics.screenSize);
        EXPECT_NEAR(grid.sectionInset.left, 5.8, 1e-9);
        EXPECT_NEAR(grid.sectionInset.right, 5.8, 1e-9);
        EXPECT_NEAR(grid.sectionInset.top, c.top + 5.8, 1e-9);
        EXPECT_NEAR(grid.itemSize.width, c.width, 1e-9);
        EXPECT_NEAR(grid.itemSize.height, c.height, 1e-9);
    }
}

// iPad: 98-point icons in 80-point bands from os17 on, 6 columns in landscape; a vertical gap that
// comes out negative is 4, and 18 from os17 on.
TEST(HomeScreenLookTest, TheIPadGridFollowsTheLookAndTheOrientation) {
    const HomeScreenMetrics pad = metricsOf("iPad13,4");
    ASSERT_TRUE(pad.isIPad());
    const ui::Size landscape{1194, 834};
    const HomeIconGrid wide = HomeScreenLook::gridFor(os17, pad, landscape);
    EXPECT_EQ(wide.itemSize, ui::Size(98, 94));
    // 160 is the two 80-point bands, and six columns have seven gaps: 446 / 7 - 2 is about 61.7.
    const double gap = (1194 - 160 - 98 * 6) / 7.0 - 2;
    EXPECT_NEAR(wide.interItemSpacing, gap, 1e-9);
    EXPECT_NEAR(wide.sectionInset.left, 80 + gap, 1e-9);
    // Six columns fit the width and a seventh does not.
    const double row = wide.sectionInset.left + wide.sectionInset.right + 6 * 98 + 5 * gap;
    // The row comes to 1194 - 7 * 2 = 1180 points; a seventh column would take it to about 1339.7.
    EXPECT_LE(row, landscape.width);
    EXPECT_GT(row + 98 + gap, landscape.width);
    EXPECT_EQ(HomeScreenLook::gridFor(os16, pad, {834, 1194}).itemSize, ui::Size(112, 124));
    // 834 by 400 counts as landscape, so four rows of 140 points compete for 210: (210 - 560) / 5
    // - 2 = -72, which becomes 4. From os17 on the rows take 126 points and the gap is still
    // negative, so 14 is added to the 4.
    EXPECT_NEAR(HomeScreenLook::gridFor(os16, pad, {834, 400}).lineSpacing, 4, 1e-9);
    EXPECT_NEAR(HomeScreenLook::gridFor(os17, pad, {834, 400}).lineSpacing, 18, 1e-9);
}

TEST(HomeScreenLookTest, TheDockTakesItsShapeFromTheDevice) {
    const HomeDockShape homeButton = HomeScreenLook::dockShapeFor(metricsOf("iPhone12,8"));
    // sideInset is optional, and an empty optional does not equal 0, so this also shows that an
    // inset is set.
    EXPECT_EQ(homeButton.sideInset, 0);
    EXPECT_EQ(homeButton.height, 90);
    EXPECT_EQ(homeButton.cornerRadius, 0);
    EXPECT_EQ(homeButton.bottomOffset, 0);
    const HomeDockShape max = HomeScreenLook::dockShapeFor(metricsOf("iPhone16,2"));
    EXPECT_EQ(max.sideInset, 14);
    EXPECT_EQ(max.height, 106);
    EXPECT_EQ(max.cornerRadius, 40);
    EXPECT_EQ(max.spacing, 34);
    EXPECT_EQ(max.bottomOffset, 14);
    EXPECT_FALSE(HomeScreenLook::dockShapeFor(metricsOf("iPad13,4")).sideInset);
}

// The pill, the dots and the badge by look and device; the French "Search" is smaller.
TEST(HomeScreenLookTest, PillDotsAndBadgeFollowTheLookAndTheDevice) {
    const HomeScreenCue::Settings none;
    // A Face ID phone before os16 has neither: the pill starts with os16 and the dots belong to
    // home-button phones.
    const HomeScreenLook os15Notch = HomeScreenLook::forLook(os15, metricsOf("iPhone14,2"), none);
    EXPECT_FALSE(os15Notch.showsSearchPill);
    EXPECT_FALSE(os15Notch.showsPageDots);
    const HomeScreenLook os17Notch = HomeScreenLook::forLook(os17, metricsOf("iPhone14,2"), none);
    EXPECT_TRUE(os17Notch.showsSearchPill);
    // os17 lies between the os9 and os18 entries and takes the earlier one.
    EXPECT_EQ(os17Notch.searchImageName, QStringLiteral("icon_home_search"));
    EXPECT_EQ(os17Notch.dockItemSize, 60);
    const HomeScreenLook newer = HomeScreenLook::forLook(os18, metricsOf("iPhone16,1"), none);
    EXPECT_EQ(newer.searchImageName, QStringLiteral("icon_home_search_os18"));
    EXPECT_EQ(newer.searchImageHeight, 10);
    const HomeScreenLook homeButton = HomeScreenLook::forLook(os17, metricsOf("iPhone12,8"), none);
    EXPECT_FALSE(homeButton.showsSearchPill);
    EXPECT_TRUE(homeButton.showsPageDots);
    const HomeScreenLook pad = HomeScreenLook::forLook(os17, metricsOf("iPad13,4"), none);
    EXPECT_FALSE(pad.showsSearchPill || pad.showsPageDots);
    EXPECT_EQ(pad.dockIconLimit, 8);
    EXPECT_EQ(HomeScreenLook::forLook(os26, metricsOf("iPhone16,1"), none).badgeColor, ui::Color(1, 56 / 255.0, 60 / 255.0));
    EXPECT_EQ(os17Notch.badgeColor, ui::Color(1, 0, 0));
    // Both sizes come from the same os17 value, so the difference is due to the language alone.
    EXPECT_EQ(os17Notch.searchFont(*Language::named(QStringLiteral("French"), false)).pointSize(), 12);
    EXPECT_EQ(os17Notch.searchFont(*Language::named(QStringLiteral("English"), false)).pointSize(), 15);
}

}  // namespace
}  // namespace velkaro
