/*
 * Shows the overlay on a 400 by 800 host and checks its layout, progress, indicator and removal.
 * The fades run on a virtual clock, so a test decides when one ends by advancing the time. Setters
 * only ask for layout, which is why the tests call layoutIfNeeded() before reading frames.
 */
#include "platform/ui/controls/progress_hud.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/activity_indicator_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_view.h"

#include <gtest/gtest.h>

#include <limits>

namespace ui {
namespace {

// The clock is declared first, so it is in place before the host is made and is destroyed after
// it.
class ProgressHUDTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> host = ui::make<View>(Rect(0, 0, 400, 800));
};

TEST_F(ProgressHUDTest, ShowsTextAndDeterminateBarOverTheHost) {
    auto hud = ProgressHUD::show(host, true);
    hud->setMode(ProgressHUD::Mode::DeterminateHorizontalBar);
    hud->setText(QStringLiteral("Preparing..."));
    hud->layoutIfNeeded();
    EXPECT_EQ(hud->superview(), host);
    EXPECT_EQ(hud->frame(), host->bounds());
    // Touches stop at the overlay.
    EXPECT_EQ(host->hitTest({5, 5}), hud);
    EXPECT_EQ(hud->label()->text(), QStringLiteral("Preparing..."));
    EXPECT_FALSE(hud->progressView()->isHidden());
    EXPECT_TRUE(hud->activityIndicator()->isHidden());
    // Fades in, panel centred, bar above the text.
    EXPECT_NEAR(hud->layer()->presentationLayer(clock.clock().now() + ProgressHUD::animationDuration / 2)->opacity(), 0.5, 0.2);
    Rect panel = hud->panel()->frame();
    EXPECT_DOUBLE_EQ(panel.midX(), 200);
    EXPECT_DOUBLE_EQ(panel.midY(), 400);
    // Strict, because a spacing of 8 lies between the bar and the text.
    EXPECT_LT(hud->progressView()->frame().maxY(), hud->label()->frame().minY());
    EXPECT_EQ(hud->progressView()->frame().width(), ProgressHUD::barWidth);
}

TEST_F(ProgressHUDTest, ProgressIsClampedAndTextsUpdate) {
    auto hud = ProgressHUD::show(host, false);
    // Each pair is the value given and the value expected back, from the overlay and from its bar
    // alike.
    const std::pair<double, double> cases[] = {{0.25, 0.25}, {1.5, 1}, {-1, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (auto [given, shown] : cases) {
        hud->setProgress(given);
        EXPECT_DOUBLE_EQ(hud->progress(), shown);
        EXPECT_DOUBLE_EQ(hud->progressView()->progress(), shown);
    }
    hud->setText(QStringLiteral("Loading"));
    hud->layoutIfNeeded();
    double oneLine = hud->panel()->frame().height();
    hud->setDetailsText(QStringLiteral("Load View for Messages"));
    hud->layoutIfNeeded();
    EXPECT_EQ(hud->detailsText(), QStringLiteral("Load View for Messages"));
    // The second text adds its own height and one more spacing.
    EXPECT_GT(hud->panel()->frame().height(), oneLine);
    EXPECT_GT(hud->detailsLabel()->frame().minY(), hud->label()->frame().maxY());
}

TEST_F(ProgressHUDTest, IndeterminateModeSpins) {
    auto hud = ProgressHUD::show(host, false);
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::Indeterminate);
    EXPECT_FALSE(hud->activityIndicator()->isHidden());
    EXPECT_TRUE(hud->activityIndicator()->isAnimating());
    EXPECT_TRUE(hud->progressView()->isHidden());
}

TEST_F(ProgressHUDTest, HideLeavesTheHostAndCompletesEachCallerOnce) {
    auto hud = ProgressHUD::show(host, false);
    int first = 0, second = 0;
    hud->hide(true, [&] { ++first; });
    // Comes while the fade runs: it does not cut the fade short and only adds its completion, so
    // the overlay is still attached below.
    hud->hide(false, [&] { ++second; });
    EXPECT_EQ(hud->superview(), host);
    // Goes past the 0.3 second fade, after which the overlay is gone and both completions have
    // run.
    clock.advance(ProgressHUD::animationDuration + 0.1);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_FALSE(hud->activityIndicator()->isAnimating());
    // More time must not run either completion again.
    clock.advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ProgressHUDTest, HideWithoutAnimationIsImmediate) {
    // Hidden again before any time has passed on the clock, so the fade-in is not over; the
    // completion runs before hide() returns.
    auto hud = ProgressHUD::show(host, true);
    int done = 0;
    hud->hide(false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(host->subviews().empty());
}

}  // namespace
}  // namespace ui
