/*
 * Steps a virtual clock through the caret's blinking and checks its alpha.
 */
#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(MessagesKeyboardPositionViewTest, BlinksUntilStoppedAndStaysLitWhenKeptOn) {
    foundation::ScopedVirtualClock clock;
    auto caret = ui::make<MessagesKeyboardPositionView>();
    caret->startTimer();
    const auto first = caret->timer;
    caret->startTimer();  // already blinking: the same timer
    EXPECT_EQ(caret->timer, first);
    // The fade out starts at 0.5 s and is over at 0.7 s.
    clock.advance(0.5 + MessagesKeyboardPositionView::fadeDuration);
    EXPECT_EQ(caret->alpha(), 0);
    // Now at 1.2 s: the tick at 1.0 s has faded the caret in.
    clock.advance(0.5);
    EXPECT_EQ(caret->alpha(), 1);
    caret->keepOn = true;
    // Passes the ticks at 1.5 and 2.0 s.
    clock.advance(1.0);
    EXPECT_EQ(caret->alpha(), 1);
    caret->stopBlinking();
    EXPECT_FALSE(caret->timer);
    EXPECT_EQ(caret->alpha(), 0);
    EXPECT_EQ(clock.clock().pendingTimerCount(), 0);
}

}  // namespace
}  // namespace velkaro
