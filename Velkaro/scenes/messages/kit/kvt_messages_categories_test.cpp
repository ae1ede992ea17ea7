/*
 * Checks the edge pinning by the constraints it creates and by the frame that layout then gives,
 * and the frame shortcuts by running each setter on a new view and comparing the whole frame.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_categories.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velkaro {
namespace {

TEST(KvtMessagesCategoriesTest, PinningAllEdgesAddsFourConstraintsThatHoldTheSubview) {
    const auto receiver = ui::make<ui::View>(ui::Rect(0, 0, 200, 100));
    const auto subview = ui::make<ui::View>(ui::Rect(5, 5, 10, 10));
    receiver->addSubview(subview);
    // With the mask still translated, the starting frame of 5, 5, 10, 10 would itself become
    // constraints and compete with the pins.
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    kvt_pinAllEdgesOfSubview(receiver, subview);
    std::vector<ui::LayoutAttribute> edges;
    for (const auto& constraint : ui::constraintsInvolving(*receiver)) {
        // Constraints the system adds by itself are passed over, so that edges holds just the ones
        // made by pinning.
        if (constraint->isSystemConstraint()) continue;
        EXPECT_EQ(constraint->firstItem().view.lock(), receiver);
        EXPECT_EQ(constraint->secondItem().view.lock(), subview);
        EXPECT_EQ(constraint->firstAttribute(), constraint->secondAttribute());
        EXPECT_EQ(constraint->constant(), 0);
        edges.push_back(constraint->firstAttribute());
    }
    std::vector expected{ui::LayoutAttribute::Bottom, ui::LayoutAttribute::Top, ui::LayoutAttribute::Leading, ui::LayoutAttribute::Trailing};
    // Both lists are sorted so the order in which constraints are found does not matter. Comparing
    // whole lists also catches a missing edge or one pinned twice.
    std::sort(edges.begin(), edges.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(edges, expected);
    receiver->layoutIfNeeded();
    EXPECT_EQ(subview->frame(), ui::Rect(0, 0, 200, 100));
}

// The starting frame 10, 20, 30, 40 has four different numbers, so a setter that touches the wrong
// component shows up. A centre x of 100 with width 30 gives x = 100 - 15 = 85, and a centre y of
// 100 with height 40 gives y = 80.
TEST(KvtMessagesCategoriesTest, FrameShortcutsChangeOnlyTheirComponentTable) {
    struct Case {
        const char* name;
        std::function<void(ui::View&)> set;
        ui::Rect expected;
    };
    const Case cases[] = {
        {"origin", [](ui::View& v) { kvt_frame::setOrigin(v, {1, 2}); }, {1, 2, 30, 40}},
        {"left", [](ui::View& v) { kvt_frame::setLeft(v, 50); }, {50, 20, 30, 40}},
        {"top", [](ui::View& v) { kvt_frame::setTop(v, 50); }, {10, 50, 30, 40}},
        {"right moves the view", [](ui::View& v) { kvt_frame::setRight(v, 100); }, {70, 20, 30, 40}},
        {"bottom moves the view", [](ui::View& v) { kvt_frame::setBottom(v, 100); }, {10, 60, 30, 40}},
        {"centre x", [](ui::View& v) { kvt_frame::setCenterX(v, 100); }, {85, 20, 30, 40}},
        {"centre y", [](ui::View& v) { kvt_frame::setCenterY(v, 100); }, {10, 80, 30, 40}},
        {"size", [](ui::View& v) { kvt_frame::setSize(v, {5, 6}); }, {10, 20, 5, 6}},
        {"width", [](ui::View& v) { kvt_frame::setWidth(v, 5); }, {10, 20, 5, 40}},
        {"height", [](ui::View& v) { kvt_frame::setHeight(v, 6); }, {10, 20, 30, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = ui::make<ui::View>(ui::Rect(10, 20, 30, 40));
        c.set(*view);
        EXPECT_EQ(view->frame(), c.expected);
    }
    // Derived values of the untouched frame: right 10 + 30, bottom 20 + 40, centre 10 + 15 and 20
    // + 20.
    const auto view = ui::make<ui::View>(ui::Rect(10, 20, 30, 40));
    EXPECT_EQ(kvt_frame::right(*view), 40);
    EXPECT_EQ(kvt_frame::bottom(*view), 60);
    EXPECT_EQ(kvt_frame::centerX(*view), 25);
    EXPECT_EQ(kvt_frame::centerY(*view), 40);
}

}  // namespace
}  // namespace velkaro
