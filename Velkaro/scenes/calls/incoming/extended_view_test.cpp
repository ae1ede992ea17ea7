/*
 * Probes the widened touch area with single points: inside a subview, in the view, in the margin
 * and just past it, and then in views that take no touches.
 */
#include "Velkaro/scenes/calls/incoming/extended_view.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <functional>

namespace velkaro {
namespace {

using ui::Point;
using ui::Rect;

TEST(ExtendedViewTest, AnswersTwelvePointsBeyondItsBoundsAndItsSubviewsFirst) {
    // The frame's origin lies in the superview's coordinates, while the points below are in the
    // view's own. Its 40 point bounds grown by 12 run from -12 to 52, so 51.9 is answered and 52.1
    // is not.
    auto view = ui::make<ExtendedView>(Rect(100, 100, 40, 40));
    auto inner = ui::make<ui::View>(Rect(10, 10, 20, 20));
    view->addSubview(inner);
    const struct {
        Point point;
        std::shared_ptr<ui::View> answer;
    } cases[] = {
        {{20, 20}, inner},   {{2, 2}, view},       {{-12, -12}, view}, {{51.9, 51.9}, view},
        {{-12.1, 20}, nullptr}, {{20, 52.1}, nullptr}, {{53, -13}, nullptr},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(testing::Message() << hit.point.x << ", " << hit.point.y);
        EXPECT_EQ(view->hitTest(hit.point), hit.answer);
    }
}

TEST(ExtendedViewTest, AHiddenTransparentOrNonInteractiveViewAnswersNothingInItsMargin) {
    const std::function<void(ExtendedView&)> states[] = {
        [](ExtendedView& view) { view.setHidden(true); },
        [](ExtendedView& view) { view.setAlpha(0); },
        [](ExtendedView& view) { view.setUserInteractionEnabled(false); },
    };
    for (const auto& state : states) {
        auto view = ui::make<ExtendedView>(Rect(0, 0, 40, 40));
        state(*view);
        // The first point lies in the left margin and the second inside the bounds; neither may be
        // answered.
        EXPECT_EQ(view->hitTest({-6, 20}), nullptr);
        EXPECT_EQ(view->hitTest({20, 20}), nullptr);
    }
}

}  // namespace
}  // namespace velkaro
