/*
 * Checks byLook on both sides of its step boundaries, and that raw values turn into looks and
 * back.
 */
#include "Velkaro/cues/player_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(ByLookTest, TheNewestReachedStepHoldsFromItsLookOn) {
    struct Case {
        Appearance look;
        double expected;
    };
    // os16 and os17 straddle the second step, reading 44 and 52. quillon1 is declared last and
    // keeps 60, since no later step replaces it.
    const Case cases[] = {{os9, 44}, {os16, 44}, {os17, 52}, {os18, 52}, {os26, 60}, {quillon1, 60}};
    for (const auto& [look, expected] : cases) {
        SCOPED_TRACE(appearanceRawValue(look));
        EXPECT_EQ(byLook<double>(look, {{os9, 44}, {os17, 52}, {os26, 60}}), expected);
        // Written newest first, the steps choose the same.
        EXPECT_EQ(byLook<double>(look, {{os26, 60}, {os9, 44}, {os17, 52}}), expected);
    }
}

TEST(ByLookTest, BeforeTheOldestStepTheValueIsEmpty) {
    EXPECT_EQ(byLook<QString>(os15, {{os16, QStringLiteral("_os16")}, {os27, QStringLiteral("_os27")}}), QString());
    EXPECT_EQ(byLook<QString>(os16, {{os16, QStringLiteral("_os16")}, {os27, QStringLiteral("_os27")}}), QStringLiteral("_os16"));
    // An empty bool is false, so a single true step reads as "from os14 on".
    EXPECT_FALSE(byLook<bool>(os13, {{os14, true}}));
    EXPECT_TRUE(byLook<bool>(os14, {{os14, true}}));
    EXPECT_EQ(byLook<int>(os18, {}), 0);
}

TEST(AppearanceTest, RawValuesRoundTripAndUnknownOnesAreRefused) {
    // The bound is the last look declared, so it must move when another is added after quillon1.
    for (int order = 0; order <= appearanceOrder(quillon1); ++order) {
        const auto look = static_cast<Appearance>(order);
        EXPECT_EQ(appearanceFromRawValue(appearanceRawValue(look)), look);
    }
    EXPECT_EQ(appearanceRawValue(os26), 26);
    EXPECT_EQ(appearanceRawValue(mouse), 999);
    // 19 falls in the gap between 18 and 26.
    EXPECT_EQ(appearanceFromRawValue(19), std::nullopt);
    EXPECT_EQ(appearanceFromRawValue(0), std::nullopt);
}

}  // namespace
}  // namespace velkaro
