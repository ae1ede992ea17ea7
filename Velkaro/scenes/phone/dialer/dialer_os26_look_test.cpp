/*
 * Checks that the newer keypad's font follows the cue's settings alike in its first look and a
 * later one, and that its sizes grow in proportion to the screen width. The sizes are compared
 * with numbers written out here, so a changed default in the layout fails the test too.
 */
#include "Velkaro/scenes/phone/dialer/dialer_os26_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Reads the records through the settings table, which fills in the defaults of those left out.
DialerCue::Settings settingsOf(const QStringList& records) {
    const auto cue = makeCue("Dialer", "a", records);
    return DialerCue::settingsTable().read(cue->settingsByName());
}

TEST(DialerOS26LookTest, TheNumberFontFollowsItsSettingsInEveryLookOfTheRange) {
    struct Case {
        Appearance look;
        QStringList settings;
        double size;
        ui::FontWeight weight;
    };
    // Bold Font switched off must give the same result as leaving it out, and the size stays 40
    // when only the weight is set.
    const Case cases[] = {
        {Appearance::os26, {}, 40, ui::FontWeight::Regular},
        {Appearance::quillon1, {}, 40, ui::FontWeight::Regular},
        {Appearance::os26, {setting("Font Size", number(30)), setting("Bold Font", toggle(true))}, 30, ui::FontWeight::Bold},
        {Appearance::quillon1, {setting("Bold Font", toggle(false))}, 40, ui::FontWeight::Regular},
    };
    for (const Case& c : cases) {
        const DialerOS26Look look = DialerOS26Look::forLook(c.look, {}, settingsOf(c.settings));
        EXPECT_EQ(look.numberFont.pointSize(), c.size) << appearanceRawValue(c.look);
        EXPECT_EQ(look.numberFont.weight(), c.weight) << appearanceRawValue(c.look);
    }
}

TEST(DialerOS26LookTest, EverySizeScalesWithTheScreenWidth) {
    const DialerOS26Layout drawn;
    // The reference width gives a factor of 1 and checks the drawn sizes themselves; twice that
    // width checks that sizes grow as well as shrink.
    for (const double width : {DialerOS26Layout::referenceWidth, 393.0, 375.0, 2 * DialerOS26Layout::referenceWidth}) {
        const double f = width / DialerOS26Layout::referenceWidth;
        const DialerOS26Layout scaled = drawn.scaledTo(width);
        // Every size of the layout has a row, so a new one needs a row here. The key's row also
        // pins the reference size that the layout takes from DialerPadButton.
        const std::pair<double, double> sizes[] = {
            {scaled.numberTop, 24},       {scaled.numberInset, 48},           {scaled.numberHeight, 48},
            {scaled.addContactTop, 0},    {scaled.addContactTrailing, 20},    {scaled.addContactWidth, 26.3333333},
            {scaled.addContactHeight, 22.3333333}, {scaled.addButtonLeading, 20}, {scaled.addButtonSize, 18},
            {scaled.addNumberTop, 8},     {scaled.keypadWidth, 293},          {scaled.keypadTop, 104},
            {scaled.key, 81.6666667},     {scaled.keySpacing, 20},            {scaled.callTop, 20},
            {scaled.deleteWidth, 33},     {scaled.deleteHeight, 24},          {scaled.tabTop, 64},
            {scaled.numberFontSize, 40},  {scaled.addNumberFontSize, 20},
        };
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the fractions must be
        // written with the same digits as in the layout.
        for (const auto& [size, reference] : sizes) EXPECT_DOUBLE_EQ(size, reference * f) << width << " " << reference;
    }
}

}  // namespace
}  // namespace velkaro
