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

// Turned, the island or notch lies along the edge where the phone's top is, centred on it, and nowhere
// else: not where it stood upright.
TEST(DeviceCutoutView, TurnedItLiesAlongThePhonesTopEdge) {
    StatusBarDevice island;
    island.isIphoneX = island.hasDynamicIsland = true;
    island.screenSize = {393, 852};
    StatusBarDevice notch;
    notch.isIphoneX = true;
    notch.screenSize = {390, 844};
    struct Case {
        const char* name;
        StatusBarDevice device;
        double fromTop;  // a point inside the cut-out, this far from the phone's top edge
    };
    const Case devices[] = {{"island", island, 29.5}, {"notch", notch, 10}};
    using Orientation = ui::DeviceOrientation;
    for (const auto& c : devices) {
        const double edge = c.device.screenSize.width, across = c.device.screenSize.height, d = c.fromTop;
        struct Turn {
            Orientation orientation;
            ui::Point inside, opposite;
        };
        const Turn turns[] = {
            {Orientation::Portrait, {edge / 2, d}, {edge / 2, across - d}},
            {Orientation::PortraitUpsideDown, {edge / 2, across - d}, {edge / 2, d}},
            {Orientation::LandscapeRight, {across - d, edge / 2}, {d, edge / 2}},
            {Orientation::LandscapeLeft, {d, edge / 2}, {across - d, edge / 2}},
        };
        for (const auto& t : turns) {
            SCOPED_TRACE(std::string(c.name) + " turned " + std::to_string(int(t.orientation)));
            const bool landscape = t.orientation == Orientation::LandscapeRight || t.orientation == Orientation::LandscapeLeft;
            const ui::Size screenSize = landscape ? ui::Size{across, edge} : ui::Size{edge, across};
            auto screen = ui::make<ui::View>(ui::Rect({}, screenSize));
            screen->setBackgroundColor(ui::Color::whiteColor());
            auto cutout = ui::make<DeviceCutoutView>(c.device);
            cutout->turn(t.orientation);
            screen->addSubview(cutout);
            const QImage image = ui::OffscreenHost(screen, screenSize, 1).render();
            const auto dark = [&image](ui::Point p) { return qGray(image.pixel(int(p.x), int(p.y))) < 128; };
            EXPECT_TRUE(dark(t.inside));
            EXPECT_FALSE(dark(t.opposite));
            // Half the edge away along it is screen again.
            const ui::Point beside = landscape ? ui::Point{t.inside.x, t.inside.y - edge / 2 + 2} : ui::Point{2, t.inside.y};
            EXPECT_FALSE(dark(beside));
        }
    }
}

}  // namespace
}  // namespace velkaro
