/*
 * Drives the pacer with hand-written times, a 16 ms interval and 4 ms follow-ups, so the results
 * depend on no real clock or timer.
 */
#include "Velkaro/app/inline_frame_pacer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr int interval = 16;
constexpr int followUp = 4;

TEST(InlineFramePacerTest, ARenderThatChangedNothingAfterInputIsFollowedUpUntilTheTick) {
    InlineFramePacer pacer(interval, followUp);
    // Gives the pacer a last shown frame, so the check at 100 measures its age instead of finding
    // none.
    pacer.didRender(0, true);
    pacer.didReceiveInput(100);
    EXPECT_TRUE(pacer.mayRenderNow(100));
    // The animation the touch started still shows its first pixels.
    EXPECT_EQ(pacer.didRender(101, false), followUp);
    EXPECT_EQ(pacer.didRender(105, false), followUp);
    // Input at 100 sets the limit to 116: 109 + 4 = 113 is within it, 113 + 4 = 117 is past it.
    EXPECT_EQ(pacer.didRender(109, false), followUp);
    EXPECT_EQ(pacer.didRender(113, false), std::nullopt) << "a follow-up past the interval is the tick's";
}

TEST(InlineFramePacerTest, AChangedFrameEndsTheFollowUpsAndHoldsTheNextForAnInterval) {
    InlineFramePacer pacer(interval, followUp);
    pacer.didReceiveInput(100);
    EXPECT_EQ(pacer.didRender(101, false), followUp);
    EXPECT_EQ(pacer.didRender(105, true), std::nullopt);
    EXPECT_FALSE(pacer.mayRenderNow(110));
    // 121 - 105 is exactly 16, which is enough.
    EXPECT_TRUE(pacer.mayRenderNow(121));
    EXPECT_EQ(pacer.didRender(122, false), std::nullopt) << "no input since the change";
}

TEST(InlineFramePacerTest, RendersThatChangeNothingDoNotHoldTheNextFrame) {
    InlineFramePacer pacer(interval, followUp);
    EXPECT_TRUE(pacer.mayRenderNow(0));
    EXPECT_EQ(pacer.didRender(0, false), std::nullopt) << "without input the tick renders";
    // The render at 0 showed nothing, so there is no shown frame to wait on.
    EXPECT_TRUE(pacer.mayRenderNow(1));
}

}  // namespace
}  // namespace velkaro
