/*
 * Drives the control with injected taps on a virtual clock to check clamping, stepping,
 * value-changed actions and hiding.
 */
#include "platform/ui/controls/page_control.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(PageControlTest, PagesClampAndTapsStepTowardsTheTouchedSide) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>(Rect(0, 0, 400, 100));
    auto pages = ui::make<PageControl>(Rect(0, 0, 200, 26));
    root->addSubview(pages);
    pages->setNumberOfPages(3);
    pages->setCurrentPage(7);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(pages->sizeForNumberOfPages(3), (Size{3 * 7 + 2 * 9 + 18, 26}));
    int changes = 0;
    pages->addAction([&](Control&) { ++changes; }, ControlEventValueChanged);
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    // Left of the middle at x 100, so page 2 becomes 1; the next tap, on the right, brings back 2.
    fingers.tap({20, 13});
    fingers.wait(1);
    fingers.tap({180, 13});
    fingers.wait(1);
    fingers.tap({180, 13});  // already the last page
    EXPECT_EQ(pages->currentPage(), 2);
    // The third tap is clamped to the page already shown and sends nothing.
    EXPECT_EQ(changes, 2);

    pages->setHidesForSinglePage(true);
    // Clamps page 2 to 0 and, with hiding switched on, hides the control.
    pages->setNumberOfPages(1);
    EXPECT_TRUE(pages->isHidden());
    EXPECT_EQ(pages->currentPage(), 0);
}

}  // namespace
}  // namespace ui
