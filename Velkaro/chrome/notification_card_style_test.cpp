/*
 * Compares computed styles with hand-written values, for looks at which a value changes and for
 * some that must inherit from an earlier one.
 */
#include "Velkaro/chrome/notification_card_style.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
using Layout = NotificationCardStyle::Layout;

TEST(NotificationCardStyleTest, EachLookAndModePicksItsValues) {
    struct Case {
        Appearance look;
        bool dark;
        Layout layout;
        double corner, inset, iconCorner;
        bool plate, band;
        std::optional<double> glass;
    };
    // The os14 row shows the title-row layout lasting until os15, and the two os27 rows differ
    // only in mode, which must drop the plate but keep the glass.
    const Case cases[] = {
        {os9, false, Layout::titleRow, 12, 0, 0, false, true, std::nullopt},
        {os14, false, Layout::titleRow, 12, 0, 0, false, false, std::nullopt},
        {os15, false, Layout::iconBeside, 24, 6, 20, false, false, std::nullopt},
        {os16, true, Layout::iconBeside, 24, 6, 4, false, false, std::nullopt},
        {os26, false, Layout::iconBeside, 24, 12, 4, false, false, 20},
        {os27, false, Layout::iconBeside, 24, 12, 4, true, false, 24},
        {os27, true, Layout::iconBeside, 24, 12, 4, false, false, 24},
    };
    for (const auto& c : cases) {
        // Packs look and mode into one number for failure messages: a raw value of 9 gives 90 in
        // light mode and 91 in dark.
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        const NotificationCardStyle style = NotificationCardStyle::forLook(c.look, c.dark);
        EXPECT_EQ(style.layout, c.layout);
        EXPECT_EQ(style.cornerRadius, c.corner);
        EXPECT_EQ(style.textInset, c.inset);
        EXPECT_EQ(style.iconCornerRadius, c.iconCorner);
        EXPECT_EQ(style.plate, c.plate);
        EXPECT_EQ(style.titleBand, c.band);
        // Compares optionals, so a look without glass must leave the radius unset; zero would
        // fail.
        EXPECT_EQ(style.glassCornerRadius, c.glass);
        EXPECT_EQ(style.veil, c.dark ? ui::Color::clear() : ui::Color::white(1, 0.5));
    }
}

// The os14 case is dark on purpose: in the title-row layout the grey must not depend on the mode.
TEST(NotificationCardStyleTest, TheTimeIsGreyedByLayoutAndMode) {
    EXPECT_EQ(NotificationCardStyle::forLook(os14, true).timeColor, ui::Color::white(2.0 / 3));
    EXPECT_EQ(NotificationCardStyle::forLook(os18, false).timeColor, ui::Color::white(1.0 / 3));
    EXPECT_EQ(NotificationCardStyle::forLook(os18, true).timeColor, ui::Color::white(160 / 255.0, 0.8));
}

}  // namespace
}  // namespace velkaro
