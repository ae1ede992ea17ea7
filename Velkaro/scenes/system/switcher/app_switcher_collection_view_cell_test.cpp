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

// The card's origin is the translation itself while the finger moves; the release's speed decides: at no more
// than 1 point a second upwards it goes back in 0.3 s and stays, quicker it leaves off the top in 0.3 s, hidden,
// and says so once.
struct Release {
    const char* name;
    double velocityY;
    double restingY;
    bool hidden;
    int removals;
};

class AppSwitcherCardReleaseTest : public AppSwitcherCardTest, public ::testing::WithParamInterface<Release> {};

TEST_P(AppSwitcherCardReleaseTest, TheCardFollowsTheFingerThenRestsOrLeaves) {
    const Release& release = GetParam();
    card->handlePan(State::Began, -1, 0);
    EXPECT_EQ(y(), -1);
    card->handlePan(State::Changed, -40, release.velocityY);
    EXPECT_EQ(y(), -40);
    card->handlePan(State::Ended, -40, release.velocityY);
    pump(0.31);
    EXPECT_EQ(y(), release.restingY);
    EXPECT_EQ(card->isHidden(), release.hidden);
    pump(1);
    EXPECT_EQ(y(), release.restingY);
    EXPECT_EQ(removals, release.removals);
}

INSTANTIATE_TEST_SUITE_P(Releases, AppSwitcherCardReleaseTest,
                         ::testing::Values(Release{"slow", -1, 0, false, 0}, Release{"still", 0, 0, false, 0},
                                           Release{"quick", -900, -800, true, 1}),
                         [](const ::testing::TestParamInfo<Release>& info) { return std::string(info.param.name); });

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
