#include "Velkaro/chrome/device_cutout_view.h"

#include "Velkaro/chrome/dynamic_island_charging_view.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The lowest row (in pixels) of a column whose pixel is dark, or -1.
int lowestDarkRow(const QImage& image, int column) {
    for (int row = image.height() - 1; row >= 0; --row) {
        if (qGray(image.pixel(column, row)) < 128) return row;
    }
    return -1;
}

// The widened charging banner lies over the island as the root screen places it: centred on it, 37 points
// high. No part of the hardware's capsule may show below it.
TEST(DeviceCutoutView, TheChargingBannerHidesTheIslandWhole) {
    StatusBarDevice device;
    device.isIphoneX = device.hasDynamicIsland = true;
    device.screenSize = {393, 852};
    device.scale = 3;
    const ui::Rect island = DeviceCutoutView::islandFrame(device);
    ASSERT_FALSE(island.isEmpty());

    auto screen = ui::make<ui::View>(ui::Rect(0, 0, 393, 80));
    screen->setBackgroundColor(ui::Color::whiteColor());
    screen->addSubview(ui::make<DeviceCutoutView>(device));
    const auto bare = ui::OffscreenHost(screen, {393, 80}, 3).render();
    const int centre = static_cast<int>(island.midX() * 3);
    EXPECT_GT(lowestDarkRow(bare, centre), 0);

    ScenePlayer player;
    const double width = 1075.0 / 3;
    auto banner = ui::make<DynamicIslandChargingView>();
    banner->setFrame({{island.midX() - width / 2, island.midY() - 18.5}, {width, 37}});
    banner->showCharging(69, QStringLiteral("Charging"), player);
    screen->addSubview(banner);
    screen->layoutIfNeeded();
    const auto covered = ui::OffscreenHost(screen, {393, 80}, 3).render();
    // Beside the island only the banner is dark: its bottom is where every dark pixel must end.
    const int besideIsland = static_cast<int>((island.minX() - 40) * 3);
    const int bannerBottom = lowestDarkRow(covered, besideIsland);
    ASSERT_GT(bannerBottom, 0);
    for (int column = static_cast<int>(island.minX() * 3) + 30; column < static_cast<int>(island.maxX() * 3) - 30; column += 9) {
        SCOPED_TRACE(column);
        EXPECT_LE(lowestDarkRow(covered, column), bannerBottom);
    }
}

}  // namespace
}  // namespace velkaro
