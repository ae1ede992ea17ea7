/*
 * Walks one spinner through start, stop and a change of the hide option, checking visibility and
 * the layer's animation keys.
 */
#include "platform/ui/controls/activity_indicator_view.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ActivityIndicatorViewTest, SpinsWhileAnimatingAndHidesWhenStopped) {
    ActivityIndicatorView spinner(ActivityIndicatorView::Style::Large);
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_TRUE(spinner.layer()->animationKeys().contains(ActivityIndicatorView::spinAnimationKey));
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    EXPECT_FALSE(spinner.layer()->animationKeys().contains(ActivityIndicatorView::spinAnimationKey));
    // The spinner is already stopped here, so the change shows it without another start.
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
}

}  // namespace
}  // namespace ui
