/*
 * Checks when the menus enter the screen's view and what the route menu holds once it is there.
 * The fixture puts the audio button in a grid inside a 393 by 852 root, so the anchor has to be
 * converted from the grid's space to the root's.
 */
#include "Velkaro/scenes/calls/progress/call_os27_menus.h"

#include "Velkaro/engine/scene_player.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class CallOS27MenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        root->addSubview(grid);
        grid->addSubview(audio);
        menus.setCalibration([](const ui::Color& color) { return color; });
    }

    // Declared first, so it is built before the player, the views and the menus, and destroyed
    // after them.
    foundation::ScopedVirtualClock clock;
    const ScreenLook look = ScreenLook::of(std::make_shared<ScenePlayer>());
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    std::shared_ptr<ui::View> grid = ui::make<ui::View>(ui::Rect(20, 500, 353, 200));
    std::shared_ptr<ui::View> audio = ui::make<ui::View>(ui::Rect(10, 40, 80, 80));
    std::vector<CallAudioMenuView::Row> rows{{"iPhone", {}, true}, {"Speaker", {}, false}};
    CallOS27Menus menus;
};

TEST_F(CallOS27MenusTest, EachMenuGoesOverTheScreenOncePerStepAndOnlyOnceTheScreenHasItsWidth) {
    // The height is normal and the width is zero, because the width alone decides. These refused
    // calls must not use up the step, or the calls on root below would insert nothing.
    const auto empty = ui::make<ui::View>(ui::Rect(0, 0, 0, 852));
    menus.prepareMore(empty, "Anna");
    menus.prepareRoute(empty, *audio, rows, look);
    EXPECT_FALSE(menus.moreMenu->superview());
    EXPECT_FALSE(menus.routeMenu->superview());

    menus.prepareMore(root, "Anna");
    menus.prepareRoute(root, *audio, rows, look);
    for (const std::shared_ptr<ui::View>& menu : {std::static_pointer_cast<ui::View>(menus.moreMenu), std::static_pointer_cast<ui::View>(menus.routeMenu)}) {
        EXPECT_EQ(menu->superview(), root);
        EXPECT_EQ(menu->frame(), root->bounds());
        // Taking the menu out by hand makes a second insertion visible: the flags are still set,
        // so the next prepare calls must leave it without a superview.
        menu->removeFromSuperview();
    }
    menus.prepareMore(root, "Anna");
    menus.prepareRoute(root, *audio, rows, look);
    EXPECT_FALSE(menus.moreMenu->superview()) << "once per step";
    EXPECT_FALSE(menus.routeMenu->superview());

    menus.reset();
    menus.prepareMore(root, "Anna");
    menus.prepareRoute(root, *audio, rows, look);
    EXPECT_EQ(menus.moreMenu->superview(), root) << "again in the next step";
    EXPECT_EQ(menus.routeMenu->superview(), root);
}

TEST_F(CallOS27MenusTest, TheRouteMenuSitsOnTheAudioButtonAndFollowsTheListWhileAtRest) {
    int selected = -1;
    menus.setRouteActions({.select = [&selected](int row) { selected = row; }, .dismissed = {}, .finishedDismissing = {}});
    menus.prepareRoute(root, *audio, rows, look);
    // The button's centre is (50, 80) in the grid, which starts at (20, 500), so it is (70, 580)
    // in root; less half of 80 each way gives (30, 540).
    EXPECT_EQ(menus.routeMenu->anchorFrame(), ui::Rect(30, 540, 80, 80)) << "the button in the screen's space";
    ASSERT_EQ(menus.routeMenu->rows().size(), 2u);
    menus.routeMenu->didSelect(1);
    EXPECT_EQ(selected, 1);

    rows.push_back({"Car Kit", {}, false});
    // The menu has not been opened, so the second call may update it: the centre moves to (160,
    // 580) in root and the anchor to (120, 540).
    audio->setFrame({100, 40, 80, 80});
    menus.prepareRoute(root, *audio, rows, look);
    EXPECT_EQ(menus.routeMenu->rows().size(), 3u);
    EXPECT_EQ(menus.routeMenu->anchorFrame(), ui::Rect(120, 540, 80, 80));
}

}  // namespace
}  // namespace velkaro
