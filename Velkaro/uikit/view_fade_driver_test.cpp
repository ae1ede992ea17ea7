/*
 * Runs fades on a virtual clock and checks opacity, completion count and clean-up at chosen
 * moments. Tolerances on mid-fade values allow for the last frame falling slightly before the
 * moment checked.
 */
#include "Velkaro/uikit/view_fade_driver.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class FadeDriverTest : public ::testing::Test {
protected:
    // Replaces real time, so fades progress only when a test advances the clock.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> view = ui::make<ui::View>(ui::Rect(0, 0, 10, 10));
    int completions = 0;
    std::function<void()> counted() {
        return [this] { ++completions; };
    }
};

TEST_F(FadeDriverTest, EasedFadeIsHalfWayAtHalfTimeAndEndsExactlyOnce) {
    fadeAlpha(view, 0, 0.3, FadeCurve::EaseInOut, counted());
    // The first frame comes at the fade's own start time and must not end it.
    clock.advance(0);
    EXPECT_TRUE(UIViewFadeDriver::fadeDriver(view)->isRunning());
    // Half of 0.3 seconds gives t = 0.5, where the eased curve also gives 0.5.
    clock.advance(0.15);
    EXPECT_NEAR(view->alpha(), 0.5, 0.06);
    clock.advance(0.3);
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(completions, 1);
    // Extra time after the end would expose a link that kept running and completed again.
    clock.advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(FadeDriverTest, TargetsAreClampedAndAZeroDurationEndsOnTheFirstFrame) {
    struct Case {
        double start, target, duration, expected;
    };
    // Targets 1.7 and -3 are limited to 1 and 0; the third case has no duration and must still
    // arrive at 0.4.
    for (const Case& c : {Case{0.2, 1.7, 0.2, 1}, Case{0.8, -3, 0.2, 0}, Case{1, 0.4, 0, 0.4}}) {
        view->setAlpha(c.start);
        completions = 0;
        fadeAlpha(view, c.target, c.duration, FadeCurve::Linear, counted());
        clock.advance(0.5);
        EXPECT_DOUBLE_EQ(view->alpha(), c.expected) << c.target;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(FadeDriverTest, ASecondFadeTakesOverAndDropsTheFirstCompletion) {
    int firstCompletions = 0;
    fadeAlpha(view, 0, 1, FadeCurve::Linear, [&] { ++firstCompletions; });
    clock.advance(0.5);
    const double halfway = view->alpha();
    EXPECT_NEAR(halfway, 0.5, 0.02);
    fadeAlpha(view, 1, 1, FadeCurve::Linear, counted());
    clock.advance(0.5);
    // The second fade starts near 0.5 and covers half the remaining way to 1, so about 0.75 is
    // expected.
    EXPECT_NEAR(view->alpha(), halfway + (1 - halfway) * 0.5, 0.02);
    clock.advance(1);
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_EQ(firstCompletions, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(FadeDriverTest, AReleasedViewStopsTheFadeWithoutCompletion) {
    fadeAlpha(view, 0, 1, FadeCurve::Linear, counted());
    clock.advance(0.2);
    // Drops the test's own reference in mid-fade; the driver's weak pointer does not keep the view
    // alive.
    view.reset();
    clock.advance(2);
    EXPECT_EQ(completions, 0);
    // No timer left pending means the display link went away with the view.
    EXPECT_EQ(clock.clock().pendingTimerCount(), 0);
}

}  // namespace
}  // namespace velkaro
