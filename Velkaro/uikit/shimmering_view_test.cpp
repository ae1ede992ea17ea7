#include "Velkaro/uikit/shimmering_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

struct Shimmer {
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ShimmeringView> view = ui::make<ShimmeringView>(Rect(0, 0, 200, 40));
    std::shared_ptr<ui::View> content = ui::make<ui::View>();

    Shimmer() {
        content->setBackgroundColor(ui::Color::whiteColor());
        view->setContentView(content);
        view->setShimmering(true);
        view->layoutIfNeeded();
    }
    // The content's alpha at x in the drawn picture, 0...1.
    double alphaAt(int x) const {
        const QImage picture = view->snapshot(1);
        return qAlpha(picture.pixel(x, 20)) / 255.0;
    }
};

TEST(ShimmeringViewTest, TheBandCrossesTheContentAtTheSpeedAndLeavesTheRestDim) {
    Shimmer shimmer;
    // 200 points of content and a band of 0.85 of them: 370 points at 100 points a second.
    EXPECT_DOUBLE_EQ(shimmer.view->passDuration(), 3.7);
    const auto sweep = std::dynamic_pointer_cast<const ui::BasicAnimation>(shimmer.view->maskLayer()->animation(ShimmeringView::sweepKey));
    ASSERT_NE(sweep, nullptr);
    EXPECT_DOUBLE_EQ(std::get<double>(sweep->fromValue), -85);
    EXPECT_DOUBLE_EQ(std::get<double>(sweep->toValue), 285);
    EXPECT_EQ(sweep->repeatCount, ui::Animation::infinity);

    // 1.85 s in, the band's centre is at x 100: bright there, dim beyond its reach.
    shimmer.clock.advance(1.85);
    EXPECT_NEAR(shimmer.alphaAt(100), 1.0, 0.03);
    EXPECT_NEAR(shimmer.alphaAt(5), 0.05, 0.03);
    EXPECT_NEAR(shimmer.alphaAt(195), 0.05, 0.03);
    // The next pass follows at once: a whole pass later the band is back in the same place.
    shimmer.clock.advance(3.7);
    EXPECT_NEAR(shimmer.alphaAt(100), 1.0, 0.03);
}

TEST(ShimmeringViewTest, StoppingShowsTheContentPlainlyAndALayoutOfTheSameSizeKeepsThePassRunning) {
    Shimmer shimmer;
    const auto running = shimmer.view->maskLayer()->animation(ShimmeringView::sweepKey);
    shimmer.view->setNeedsLayout();
    shimmer.view->layoutIfNeeded();
    EXPECT_EQ(shimmer.view->maskLayer()->animation(ShimmeringView::sweepKey), running);

    shimmer.view->setFrame(Rect(0, 0, 300, 40));
    shimmer.view->layoutIfNeeded();
    EXPECT_EQ(shimmer.content->frame(), Rect(0, 0, 300, 40));
    EXPECT_DOUBLE_EQ(shimmer.view->passDuration(), 5.55);

    shimmer.view->setShimmering(false);
    EXPECT_EQ(shimmer.content->layer()->mask(), nullptr);
    EXPECT_NEAR(shimmer.alphaAt(5), 1.0, 0.01);
}

TEST(ShimmeringViewTest, WithoutAWidthNothingRuns) {
    foundation::ScopedVirtualClock clock;
    auto view = ui::make<ShimmeringView>();
    view->setContentView(ui::make<ui::View>());
    view->setShimmering(true);
    view->layoutIfNeeded();
    EXPECT_EQ(view->maskLayer(), nullptr);
    EXPECT_EQ(view->contentView()->layer()->mask(), nullptr);
}

}  // namespace
}  // namespace velkaro
