/*
 * Presents a popover without animation on a 400 by 800 host and checks where it lands, how it
 * shrinks to fit and which taps close it. The source view and its settings are in place before the
 * content is presented, and the frame is read right after. The expected numbers keep 10 points
 * free at the host's edges and 13 between source and popover. Tap tests send touches through a
 * dispatcher on the host and then advance the virtual clock.
 */
#include "platform/ui/controllers/popover_presentation_controller.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/controllers/view_controller.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class PopoverTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> host = ui::make<View>(Rect(0, 0, 400, 800));
    std::shared_ptr<ViewController> presenter = ui::make<ViewController>();
    std::shared_ptr<ViewController> content = ui::make<ViewController>();
    std::shared_ptr<View> source = ui::make<View>();

    void SetUp() override {
        presenter->showAsRoot(host);
        presenter->view()->addSubview(source);
        content->setPreferredContentSize({200, 100});
    }
    std::shared_ptr<PopoverPresentationController> presentFrom(const Rect& sourceFrame, unsigned directions) {
        source->setFrame(sourceFrame);
        auto popover = PopoverPresentationController::prepare(content);
        popover->setSourceView(source);
        popover->setPermittedArrowDirections(directions);
        presenter->present(content, false);
        return popover;
    }
};

struct PlacementCase {
    Rect source;
    unsigned permitted;
    Rect frame;
    PopoverArrowDirection arrow;
    Point anchor;
};

TEST_F(PopoverTest, PlacesThePopoverBesideItsSourceInsideTheMargins) {
    // In the first case the source's centre is at x 320; centring 200 points there would reach
    // 420, so the right edge is held at 390 and the frame starts at 190. That puts the arrow at
    // (320 - 190) / 200 = 0.65. The top is the source's bottom, 90, plus 13.
    const PlacementCase cases[] = {
        {{300, 50, 40, 40}, PopoverArrowDirectionAny, {190, 103, 200, 100}, PopoverArrowDirectionUp, {0.65, 0}},
        {{180, 740, 40, 40}, PopoverArrowDirectionAny, {100, 627, 200, 100}, PopoverArrowDirectionDown, {0.5, 1}},
        {{20, 300, 40, 40}, PopoverArrowDirectionLeft, {73, 270, 200, 100}, PopoverArrowDirectionLeft, {0, 0.5}},
        {{340, 300, 40, 40}, PopoverArrowDirectionRight | PopoverArrowDirectionLeft, {127, 270, 200, 100},
         PopoverArrowDirectionRight, {1, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.origin.y);
        auto popover = presentFrom(c.source, c.permitted);
        EXPECT_EQ(content->view()->frame(), c.frame);
        EXPECT_EQ(popover->arrowDirection(), c.arrow);
        EXPECT_NEAR(popover->arrowAnchorPoint().x, c.anchor.x, 1e-9);
        EXPECT_NEAR(popover->arrowAnchorPoint().y, c.anchor.y, 1e-9);
        // The next case presents the same content again, so it has to be gone first.
        content->dismiss(false);
        EXPECT_EQ(presenter->presentedViewController(), nullptr);
    }
}

TEST_F(PopoverTest, StaysAPopoverAndShrinksToTheRoomThereIs) {
    content->setPreferredContentSize({1000, 1000});
    auto popover = presentFrom({180, 50, 40, 40}, PopoverArrowDirectionUp);
    EXPECT_EQ(content->modalPresentationStyle(), ModalPresentationStyle::Custom);
    EXPECT_EQ(presenter->presentationController(), nullptr);
    EXPECT_EQ(content->presentationController(), popover);
    // The width is 400 less 10 on both sides; the height runs from 50 + 40 + 13 = 103 to 790,
    // which leaves 687.
    EXPECT_EQ(content->view()->frame(), Rect(10, 103, 380, 687));
}

TEST_F(PopoverTest, ASourceRectIsInTheSourceViewsSpace) {
    auto popover = PopoverPresentationController::prepare(content);
    source->setFrame({100, 100, 200, 200});
    popover->setSourceView(source);
    popover->setSourceRect({0, 0, 20, 20});
    presenter->present(content, false);
    // The rect spans 100 to 120 in the host, so its centre 110 gives x 10 and its bottom 120 gives
    // y 133; the whole source view would have given 100 and 313.
    EXPECT_EQ(content->view()->frame(), Rect(10, 133, 200, 100));
    // A second prepare() for the same content hands back the existing controller instead of a
    // fresh one.
    EXPECT_EQ(PopoverPresentationController::prepare(content), popover);
}

TEST_F(PopoverTest, ATapOutsideClosesItAndATapInsideDoesNot) {
    auto popover = presentFrom({300, 50, 40, 40}, PopoverArrowDirectionAny);
    ASSERT_TRUE(popover->outsideView());
    EXPECT_EQ(popover->outsideView()->superview(), popover->containerView());
    TouchInjector fingers(EventDispatcher::create(host), clock.clock());
    // The popover covers x 190 to 390 and y 103 to 203, so this point is inside and (20, 700) is
    // outside.
    fingers.tap({250, 150});
    clock.advance(1);
    EXPECT_EQ(presenter->presentedViewController(), content);
    fingers.tap({20, 700});
    clock.advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_EQ(content->viewIfLoaded()->superview(), nullptr);
    EXPECT_EQ(popover->outsideView(), nullptr);
}

TEST_F(PopoverTest, OutsideTapsCanBeSwitchedOff) {
    auto popover = presentFrom({300, 50, 40, 40}, PopoverArrowDirectionAny);
    popover->setDismissesOnOutsideTap(false);
    TouchInjector fingers(EventDispatcher::create(host), clock.clock());
    fingers.tap({20, 700});
    clock.advance(1);
    EXPECT_EQ(presenter->presentedViewController(), content);
}

}  // namespace
}  // namespace ui
