#include "Velkaro/scenes/system/switcher/app_switcher_collection_view_cell.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using State = ui::GestureRecognizerState;

class AppSwitcherCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        card->setFrame({65, 0, 260, 600});
        parent->addSubview(card);
        card->didRemoveCallback = [this] { ++removals; };
    }
    void pump(double seconds) { foundation::pumpMainLoop(clock.clock(), seconds); }
    double y() const { return card->frame().origin.y; }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> parent = ui::make<ui::View>(ui::Rect{0, 0, 390, 800});
    std::shared_ptr<AppSwitcherCollectionViewCell> card = ui::make<AppSwitcherCollectionViewCell>();
    int removals = 0;
};

// The card's origin is the translation itself while the finger moves; released at no more than 1 point
// a second upwards it goes back in 0.3 s and stays.
TEST_F(AppSwitcherCardTest, ASlowReleaseSpringsBackInAThirdOfASecond) {
    card->handlePan(State::Began, -1, 0);
    EXPECT_EQ(y(), -1);
    card->handlePan(State::Changed, -40, -20);
    EXPECT_EQ(y(), -40);
    card->handlePan(State::Ended, -40, -1);
    pump(0.31);
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(card->isHidden());
    EXPECT_EQ(removals, 0);
}

// A quick upward swipe sends the card off the top in 0.3 s, hides it and says so once.
TEST_F(AppSwitcherCardTest, AQuickSwipeRemovesTheCardOnce) {
    card->handlePan(State::Began, -2, 0);
    card->handlePan(State::Changed, -120, -900);
    card->handlePan(State::Ended, -120, -900);
    pump(0.31);
    EXPECT_EQ(y(), -800);
    EXPECT_TRUE(card->isHidden());
    pump(1);
    EXPECT_EQ(removals, 1);
}

// A drag that starts downwards moves nothing, its release included.
TEST_F(AppSwitcherCardTest, ADragThatStartsDownwardsMovesNothing) {
    card->handlePan(State::Began, 5, 0);
    card->handlePan(State::Changed, 60, 300);
    card->handlePan(State::Ended, 60, -900);
    pump(0.5);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(removals, 0);
}

}  // namespace
}  // namespace velkaro
