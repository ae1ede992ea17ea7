/*
 * Checks the plain values behind the message's drawing without building a view. Looks and device
 * metrics go through EmailLook::forLook, and the tests read back the layout, separators and forced
 * orientation; the title's fade and the iPad column's width are asked for directly, since they
 * need no look. The tests share no state, so they can run in any order.
 */
#include "Velkaro/scenes/media/mail/email_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// An iPad on os18 still takes the classic layout, so being an iPad changes the layout only from
// os26. The navigation toolbar is expected only where the layout is phone26.
TEST(EmailLook, LayoutTitleWeightAndSummaryFollowLookAndIPad) {
    const struct {
        Appearance look;
        bool pad;
        EmailLayout layout;
        ui::FontWeight title;
        const char* summarize;
        bool toolbar;
    } cases[] = {
        {Appearance::os9, false, EmailLayout::classic, ui::FontWeight::Semibold, "", false},
        {Appearance::os18, true, EmailLayout::classic, ui::FontWeight::Semibold, "", false},
        {Appearance::os26, false, EmailLayout::phone26, ui::FontWeight::Semibold, "icon_email_summarize_os26", true},
        {Appearance::os26, true, EmailLayout::pad26, ui::FontWeight::Semibold, "icon_email_summarize_os26", false},
        {Appearance::os27, false, EmailLayout::phone26, ui::FontWeight::Bold, "icon_email_summarize_os27", true},
        {Appearance::quillon1, true, EmailLayout::pad26, ui::FontWeight::Bold, "icon_email_summarize_os27", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        EmailMetrics metrics;
        // The other metrics keep their defaults, so the rows differ only by look and by isPad.
        metrics.isPad = c.pad;
        const EmailLook look = EmailLook::forLook(c.look, metrics, {});
        EXPECT_EQ(look.layout, c.layout);
        EXPECT_EQ(look.titleWeight, c.title);
        EXPECT_EQ(look.summarizeIcon, QString::fromLatin1(c.summarize));
        EXPECT_EQ(look.showsNavigationToolbar, c.toolbar);
    }
}

TEST(EmailLook, SeparatorsAreAPixelBeforeOs27AndAPointAfter) {
    EmailMetrics metrics;
    // A half point differs from the default of a third, so a match shows that the thickness is
    // taken from the metrics.
    metrics.hairline = 0.5;
    EXPECT_EQ(EmailLook::forLook(Appearance::os26, metrics, {}).separatorThickness, 0.5);
    EXPECT_EQ(EmailLook::forLook(Appearance::os26, metrics, {}).separatorColor, ui::Color::white(0.8));
    EXPECT_EQ(EmailLook::forLook(Appearance::os27, metrics, {}).separatorThickness, 1.0);
}

// At -32, half of the 64 points are used up: alpha is 32 / 64 = 0.5 and the drop is 8 × (1 - 0.5)
// = 4.
TEST(EmailLook, CenterTitleFadesInOverTheFirst64PointsPastTheTitle) {
    const struct {
        double b;
        bool hidden;
        double alpha, drop;
    } cases[] = {{10, true, 0, 0}, {0, true, 0, 0}, {-32, false, 0.5, 4}, {-64, false, 1, 0}, {-200, false, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b);
        const auto placement = CenterTitlePlacement::forTitleBottom(c.b);
        EXPECT_EQ(placement.hidden, c.hidden);
        if (c.hidden) continue;
        EXPECT_DOUBLE_EQ(placement.alpha, c.alpha);
        EXPECT_DOUBLE_EQ(placement.drop, c.drop);
    }
    // NaN must count as hidden, so that it never becomes an alpha.
    EXPECT_TRUE(CenterTitlePlacement::forTitleBottom(std::nan("")).hidden);
}

TEST(EmailLook, IPadColumnIsAtMost888AndKeeps18EachSide) {
    EXPECT_EQ(EmailLook::padColumnWidth(1366), 888);
    // 924 is 888 plus a margin of 18 on each side, the narrowest page with a full column. At 820
    // the margins leave 784, and at 10 the negative rest is held at 0.
    EXPECT_EQ(EmailLook::padColumnWidth(924), 888);
    EXPECT_EQ(EmailLook::padColumnWidth(820), 784);
    EXPECT_EQ(EmailLook::padColumnWidth(10), 0);
}

TEST(EmailLook, IPadNewestLookHoldsQuarterTurnsLandscapeLeft) {
    EmailMetrics pad;
    pad.isPad = true;
    const EmailLook look = EmailLook::forLook(Appearance::os26, pad, {});
    EXPECT_EQ(look.forcedOrientation(ForceOrientation::portrait), ForceOrientation::portrait);
    EXPECT_EQ(look.forcedOrientation(ForceOrientation::portraitUpsideDown), ForceOrientation::landscapeLeft);
    EXPECT_EQ(look.forcedOrientation(ForceOrientation::landscapeRight), ForceOrientation::landscapeLeft);
    EXPECT_EQ(look.forcedOrientation(ForceOrientation::landscapeLeft), ForceOrientation::landscapeLeft);
    EXPECT_EQ(look.forcedOrientation(std::nullopt), std::nullopt);
    // Default metrics describe a phone, where even an explicit choice forces nothing.
    EXPECT_EQ(EmailLook::forLook(Appearance::os26, {}, {}).forcedOrientation(ForceOrientation::portraitUpsideDown), std::nullopt);
}

}  // namespace
}  // namespace velkaro
