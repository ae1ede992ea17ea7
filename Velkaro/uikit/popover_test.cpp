/*
 * Runs popovers through presentation, placement, animation and dismissal in a 1000 by 800 host
 * under a virtual clock. Each test sets the shared configuration, wraps the content controller in
 * a Popover, adjusts the presentation controller it hands out, and only then presents. The drawing
 * of the background is checked on its own, without a presentation.
 */
#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/popover_configuration.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Point;
using ui::Rect;
using ui::Size;

class PopoverTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> host = ui::make<ui::View>(Rect(0, 0, 1000, 800));
    std::shared_ptr<ui::ViewController> presenter = ui::make<ui::ViewController>();
    std::shared_ptr<ui::ViewController> content = ui::make<ui::ViewController>();
    std::shared_ptr<ui::View> source = ui::make<ui::View>();
    // A reference to the shared object, so a change made by a test is seen by all the popover code
    // it runs.
    PopoverConfiguration& configuration = *PopoverConfiguration::shared();

    void SetUp() override {
        presenter->showAsRoot(host);
        presenter->view()->addSubview(source);
    }
    // Without this, the arrow size, radius or animation set by one test would carry over into the
    // next.
    void TearDown() override { configuration.restoreDefalut(); }
};

// One placement: the configuration and source going in, and the content frame, background frame
// and arrow tip expected, in container coordinates.
struct PlacementCase {
    const char* name;
    Size arrow;
    double radius;
    std::optional<Rect> source;  // none = no source view
    PopoverArrowDirection direction;
    Size content;
    std::optional<double> arrowPointX;
    Rect frame;
    Rect background;
    Point arrowPoint;
};

TEST_F(PopoverTest, PlacesContentBackgroundAndArrowBySideAndMargins) {
    // In the first case the source's centre is x = 20, so a 250 wide popover would start at 20 -
    // 125 = -105 and is moved to the margin at 10. Its top is 500 - 88 - 7 + 4 = 409, the radius
    // letting it sit 4 lower. In the left case the content starts at 140 + 7 + 4 = 151, and the
    // background is 200 + 7 + 2 * 4 = 215 wide.
    const PlacementCase cases[] = {
        {"down near the left edge: pushed to the margin", {12, 7}, 4, Rect{15, 500, 10, 10},
         PopoverArrowDirection::Down, {250, 88}, {}, {10, 409, 250, 88}, {10, 409, 250, 95}, {20, 500}},
        {"up past the right edge: at the right margin", {12, 7}, 4, Rect{985, 100, 10, 10},
         PopoverArrowDirection::Up, {250, 88}, {}, {740, 117, 250, 88}, {740, 110, 250, 95}, {990, 110}},
        {"up ending 5 short of the edge stays", {12, 7}, 4, Rect{865, 100, 10, 10},
         PopoverArrowDirection::Up, {250, 88}, {}, {745, 117, 250, 88}, {745, 110, 250, 95}, {870, 110}},
        {"down without an arrow sits a radius low", {0, 0}, 10, Rect{400, 600, 1, 1},
         PopoverArrowDirection::Down, {250, 88}, {}, {275.5, 522, 250, 88}, {275.5, 522, 250, 88}, {400.5, 600}},
        {"left: beside the source, background wider", {12, 7}, 4, Rect{100, 300, 40, 40},
         PopoverArrowDirection::Left, {200, 100}, {}, {151, 270, 200, 100}, {140, 270, 215, 100}, {140, 320}},
        {"right: on the source's left", {12, 7}, 4, Rect{600, 300, 40, 40},
         PopoverArrowDirection::Right, {200, 100}, {}, {389, 270, 200, 100}, {385, 270, 215, 100}, {600, 320}},
        {"arrowPointX replaces the source's x", {12, 7}, 4, Rect{0, 100, 40, 40},
         PopoverArrowDirection::Up, {200, 100}, 300, {200, 147, 200, 100}, {200, 140, 200, 107}, {300, 140}},
        {"zero preferred size fills the container", {12, 7}, 4, Rect{0, 0, 0, 0},
         PopoverArrowDirection::Up, {0, 0}, {}, {10, 7, 1000, 800}, {10, 0, 1000, 807}, {0, 0}},
        {"no source: from the presenter's centre", {12, 7}, 4, std::nullopt,
         PopoverArrowDirection::Up, {200, 100}, {}, {400, 407, 200, 100}, {400, 400, 200, 107}, {500, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configuration.arrowSize = c.arrow;
        configuration.cornerRadius = c.radius;
        Popover popover(content);
        popover.setIsNeedPopover(true);
        auto presentation = popover.popoverPresentationController();
        // The presentation is new for each case, so the case without a source inherits no source
        // view from the one before.
        if (c.source) {
            source->setFrame(*c.source);
            presentation->setSourceView(source);
            // The origin is zero because the controller adds the source view's own frame origin;
            // passing the frame itself would count that offset twice.
            presentation->setSourceRect({{0, 0}, c.source->size});
        }
        presentation->setArrowDirection(c.direction);
        presentation->arrowPointX = c.arrowPointX;
        content->setPreferredContentSize(c.content);
        presenter->present(content, false);

        // Proves that the controller configured above is the one the presentation really used.
        EXPECT_EQ(content->presentationController(), presentation);
        EXPECT_EQ(content->view()->frame(), c.frame);
        EXPECT_EQ(presentation->backgroundViewRect(), c.background);
        EXPECT_EQ(presentation->backgroundView()->frame(), c.background);
        EXPECT_EQ(presentation->arrowPoint(), c.arrowPoint);
        EXPECT_EQ(presentation->backgroundView()->arrowDirection(), c.direction);
        // Dismissed without animation, so the state can be checked at once and the shared content
        // is free for the next case.
        content->dismiss(false);
        EXPECT_EQ(presenter->presentedViewController(), nullptr);
        // Every presentation starts from a fresh controller.
        EXPECT_NE(popover.popoverPresentationController(), presentation);
    }
}

TEST_F(PopoverTest, BackgroundDrawsArrowAtTheTipAndPanelBesideIt) {
    auto background = ui::make<PopoverBackgroundView>(Rect(0, 0, 200, 107));
    const Size size = background->bounds().size;
    background->setArrowDirection(PopoverArrowDirection::Down);
    background->setArrawPoint({60, 107});
    // The arrow takes 7 off the side it points to: 107 - 7 = 100 high. The test sets no arrow size
    // and relies on the configured default.
    EXPECT_EQ(background->panelRect(size), Rect(0, 0, 200, 100));
    // The 12 wide arrow is centred on the tip: x runs from 60 - 6 = 54 to 66, and y from the
    // panel's edge at 100 to the tip at 107.
    EXPECT_EQ(background->arrowPath(size).boundingRect(), QRectF(54, 100, 12, 7));

    background->setArrowDirection(PopoverArrowDirection::Left);
    background->setArrawPoint({0, 50});
    EXPECT_EQ(background->panelRect(size), Rect(7, 0, 193, 107));
    // Pointing sideways, the arrow's width runs along y, from 50 - 6 = 44 to 56, and its depth of
    // 7 along x.
    EXPECT_EQ(background->arrowPath(size).boundingRect(), QRectF(0, 44, 7, 12));
}

TEST_F(PopoverTest, AnimatesOutOfTheArrowPointAndAnOutsideTapDismisses) {
    configuration.animation = {PopoverConfiguration::Animation::Alpha};
    Popover popover(content);
    popover.setIsNeedPopover(true);
    auto presentation = popover.popoverPresentationController();
    source->setFrame({480, 100, 40, 40});
    presentation->setSourceView(source);
    presentation->setSourceRect({0, 0, 40, 40});
    content->setPreferredContentSize({200, 100});
    presenter->present(content, true);

    // Grows from its arrow: the tip is in the middle of the top edge.
    EXPECT_EQ(presentation->anchorPoint(), Point(0.5, 0));
    // Moving a layer's anchor point shifts its frame unless the position is corrected, so the
    // frame is checked next: 500 - 100 = 400 across and 140 + 7 = 147 down.
    EXPECT_EQ(content->view()->layer()->anchorPoint(), Point(0.5, 0));
    EXPECT_EQ(content->view()->frame(), Rect(400, 147, 200, 100));
    EXPECT_EQ(content->view()->alpha(), 1);  // model value; the fade runs as an animation
    // Lets the presentation animation finish, so the checks below see the settled state.
    clock.advance(1);
    EXPECT_EQ(presenter->presentedViewController(), content);
    EXPECT_EQ(presentation->dimmingView()->alpha(), 1);
    EXPECT_EQ(presentation->backgroundView()->alpha(), 1);

    ui::TouchInjector fingers(ui::EventDispatcher::create(host), clock.clock());
    // The popover covers x 400 to 600 and y 147 to 247, so this point falls on the dimming view
    // behind it.
    fingers.tap({20, 700});
    // The dismissal is animated too; the views leave the hierarchy only once it has ended.
    clock.advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_EQ(content->view()->superview(), nullptr);
    EXPECT_EQ(presentation->backgroundView()->superview(), nullptr);
    EXPECT_NE(popover.popoverPresentationController(), presentation);
}

TEST_F(PopoverTest, NeedPopoverSwitchesStyleAndDelegate) {
    Popover popover(content);
    EXPECT_FALSE(popover.isNeedPopover());
    popover.setIsNeedPopover(true);
    EXPECT_EQ(content->modalPresentationStyle(), ui::ModalPresentationStyle::Custom);
    EXPECT_EQ(content->transitioningDelegate(), popover.transitioningDelegate());
    popover.setIsNeedPopover(false);
    EXPECT_FALSE(popover.isNeedPopover());
    EXPECT_EQ(content->transitioningDelegate(), nullptr);

    // Set before the dimming view is first asked for, since that call creates it. The view still
    // exists with dimming off, only with a clear colour.
    configuration.showDimmingView = false;
    EXPECT_EQ(popover.popoverPresentationController()->dimmingView()->backgroundColor(), ui::Color::clear());
}

}  // namespace
}  // namespace velkaro
