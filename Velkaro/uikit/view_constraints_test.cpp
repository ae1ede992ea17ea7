/*
 * Lays out small view trees and compares the resulting frames, covering the pinning helpers and
 * the removal of placement constraints. Expected frames follow from the superview's 200 × 100 size
 * and the insets.
 */
#include "Velkaro/uikit/view_constraints.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// With an inset of 5 the width is 200 - 5 - 5 = 190. Pinned at the bottom only, the top edge is
// 100 - 5 - 30 = 65.
TEST(ViewPinningTest, ThePinnedEdgesFollowTheSuperviewInsetAndTheOthersAreLeftToTheView) {
    struct Case {
        const char* name;
        void (*pin)(const std::shared_ptr<ui::View>&, double);
        ui::Rect expected;
    };
    // The superview is 200 × 100; the view asks for a height of 30 itself.
    const Case cases[] = {
        {"all", pinEdgesToSuperview, {{5, 5}, {190, 90}}},
        {"left right top", pinLeftRightTopToSuperview, {{5, 5}, {190, 30}}},
        {"left right bottom", pinLeftRightBottomToSuperview, {{5, 65}, {190, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outer = ui::make<ui::View>(ui::Rect{{0, 0}, {200, 100}});
        const auto view = ui::make<ui::View>();
        outer->addSubview(view);
        // The priority is below required, so when both top and bottom are pinned the height of 30
        // gives way to 90 without a conflict.
        activate(ui::anchors(view).height.constraintEqualToConstant(30), ui::layout_priority::defaultHigh);
        c.pin(view, 5);
        outer->layoutIfNeeded();
        EXPECT_EQ(view->frame(), c.expected);
    }
}

TEST(ViewPinningTest, RemovingThePlacementKeepsTheConstraintsInsideTheView) {
    const auto outer = ui::make<ui::View>(ui::Rect{{0, 0}, {200, 100}});
    const auto view = ui::make<ui::View>();
    const auto inner = ui::make<ui::View>();
    outer->addSubview(view);
    view->addSubview(inner);
    pinEdgesToSuperview(view);
    pinEdgesToSuperview(inner, 10);
    const auto own = ui::anchors(view);
    // Width is twice the height, a constraint between the view's own dimensions, which the removal
    // must spare; the 80 × 40 frame below satisfies it.
    activate(own.width.constraintEqualTo(own.height, 2, 0));
    removePlacementConstraints(*view);
    // Pinning switched this off; it goes back on so that the frame set by hand takes part in
    // layout.
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    view->setFrame({{0, 0}, {80, 40}});
    outer->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (ui::Rect{{0, 0}, {80, 40}}));
    EXPECT_EQ(inner->frame(), (ui::Rect{{10, 10}, {60, 20}}));
}

}  // namespace
}  // namespace velkaro
