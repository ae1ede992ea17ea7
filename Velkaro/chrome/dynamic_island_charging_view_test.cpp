/*
 * Checks the charging banner's level buckets, its artwork, the timing of its collapse and fade,
 * and the measuring of opaque shapes. The timing test moves a virtual clock by hand, so it can
 * stop in the middle of an animation. The measuring tests draw small bitmaps whose edges are
 * known, and the artwork tests read the real assets, so a missing or misdrawn picture fails here.
 */
#include "Velkaro/chrome/dynamic_island_charging_view.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace velkaro {
namespace {

// Runs each level through both the name lookup and a shown banner. The same view serves all cases,
// so each one also shows that nothing of the previous level remains.
TEST(DynamicIslandChargingView, BatteryPictureAndAccentPerLevel) {
    struct Case {
        int level;
        QString shownLevel, battery;
        bool green;
    };
    // The levels sit on both sides of the bucket limits, such as 14 and 15 or 94 and 95, and on
    // the change from red to green between 20 and 21. -5 and 140 lie outside the range and must
    // show as 0 and 100.
    const Case cases[] = {
        {-5, "0", "dynamic_island_charging_battery_10", false},
        {14, "14", "dynamic_island_charging_battery_10", false},
        {15, "15", "dynamic_island_charging_battery_20", false},
        {20, "20", "dynamic_island_charging_battery_20", false},
        {21, "21", "dynamic_island_charging_battery_20_green", true},
        {25, "25", "dynamic_island_charging_battery_25", true},
        {26, "26", "dynamic_island_charging_battery_30", true},
        {55, "55", "dynamic_island_charging_battery_50", true},
        {56, "56", "dynamic_island_charging_battery_60", true},
        {75, "75", "dynamic_island_charging_battery_75", true},
        {94, "94", "dynamic_island_charging_battery_90", true},
        {95, "95", "dynamic_island_charging_battery_100", true},
        {140, "100", "dynamic_island_charging_battery_100", true},
    };
    ScenePlayer player;
    const auto view = ui::make<DynamicIslandChargingView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The lookup takes the level as given, so the test clamps it the way showCharging does.
        EXPECT_EQ(DynamicIslandChargingView::batteryAssetName(std::clamp(c.level, 0, 100)), c.battery);
        EXPECT_TRUE(ChromeAssets::contains(c.battery));
        view->showCharging(c.level, QStringLiteral("Charging"), player);
        EXPECT_FALSE(view->isHidden());
        EXPECT_EQ(view->percentageLabel()->text(), c.shownLevel);
        EXPECT_EQ(view->chargingLabel()->text(), QStringLiteral("Charging"));
        const ui::Color accent = c.green ? DynamicIslandChargingView::chargingGreenColor : DynamicIslandChargingView::lowBatteryRedColor;
        // Holds only while this player's calibration leaves the accent colours unchanged.
        EXPECT_EQ(view->percentageLabel()->textColor(), accent);
        EXPECT_FALSE(view->batteryView()->image().isNull());
        EXPECT_FALSE(view->islandLayer()->contents().isNull());
    }
}

// The number and the percent sign read as one word ("69%"): the sign's ink starts at its picture's left
// edge, which sits a point after the number.
TEST(DynamicIslandChargingView, PercentSignStartsAtItsLeftEdge) {
    const auto sign = ChromeAssets::image(QStringLiteral("dynamic_island_charging_percent"));
    const QImage pixels = sign.pixels();
    ASSERT_FALSE(pixels.isNull());
    // Starts at the full width and shrinks to the leftmost column with ink in any row; each row is
    // searched only left of the best so far. A picture without ink keeps the full width and fails
    // the check below.
    int firstInk = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < firstInk; ++x) {
            if (qAlpha(pixels.pixel(x, y)) > 128) firstInk = x;
        }
    }
    // Compared in points: at a scale of 3 the ink would have to begin in the first or second pixel
    // column.
    EXPECT_LT(firstInk / sign.scale(), 0.5);
}

// Follows the completion count through a full collapse, an interrupted one and one that cannot
// run, with a finished and an interrupted fade in between.
TEST(DynamicIslandChargingView, CollapseAndFadeCompleteOnlyForTheirOwnGeneration) {
    foundation::ScopedVirtualClock clock;
    ScenePlayer player;
    const auto view = ui::make<DynamicIslandChargingView>();
    // As wide as an island and as high as the banner, roughly centred in it.
    const ui::Rect island{{116.5, 0}, {125, 37}};

    int collapsed = 0;
    view->showCharging(80, QStringLiteral("Charging"), player);
    view->minimize(player, island, [&] { ++collapsed; });
    EXPECT_FALSE(view->minimizingLayer()->isHidden());
    EXPECT_TRUE(view->islandLayer()->isHidden());
    // The collapse lasts 35/60 s, about 0.58: at 0.3 s it must still be running, at 0.7 s it must
    // be over.
    clock.advance(0.3);
    EXPECT_EQ(collapsed, 0);
    clock.advance(0.4);
    EXPECT_EQ(collapsed, 1);

    view->fadeOut();
    // Longer than the 0.2 s fade, so its completion has reset and hidden the view.
    clock.advance(0.3);
    EXPECT_TRUE(view->isHidden());

    // A new banner during the collapse abandons it, and one during the fade keeps the view shown.
    view->showCharging(50, QStringLiteral("Charging"), player);
    view->minimize(player, island, [&] { ++collapsed; });
    clock.advance(0.1);
    view->showCharging(60, QStringLiteral("Charging"), player);
    // Far past the end the abandoned collapse would have had; the count must stay at 1.
    clock.advance(1);
    EXPECT_EQ(collapsed, 1);
    view->fadeOut();
    // Halfway through the fade, so the new banner has to undo a partial alpha and outdate the
    // fade's completion.
    clock.advance(0.1);
    view->showCharging(70, QStringLiteral("Charging"), player);
    clock.advance(1);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->alpha(), 1);

    // A target without width cannot be collapsed into: the completion runs at once.
    view->minimize(player, {}, [&] { ++collapsed; });
    // Checked without moving the clock, which shows that the completion ran inside the call.
    EXPECT_EQ(collapsed, 2);
}

// Draws on a transparent bitmap, so only what body paints counts as shape. At the default scale of
// 1, points equal pixels.
ui::Image pictureOf(int width, int height, const std::function<void(QPainter&)>& body, double scale = 1) {
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    body(painter);
    painter.end();
    return ui::Image(pixels, scale);
}

TEST(DynamicIslandChargingView, OpaqueContentRectMeasuresTheMiddleLines) {
    // In pixels the shape runs from 5 to 25 across and from 2 to 10 down; at scale 2 that becomes
    // x 2.5, y 1, width 10 and height 4.
    const auto solid = pictureOf(30, 12, [](QPainter& p) { p.fillRect(QRect(5, 2, 20, 8), Qt::black); }, 2);
    EXPECT_EQ(opaqueContentRect(solid), (ui::Rect{{2.5, 1}, {10, 4}}));
    // Half-covered edge pixels count by their coverage.
    const auto soft = pictureOf(10, 5, [](QPainter& p) {
        p.fillRect(QRect(2, 0, 6, 5), Qt::black);
        // Alpha 51 covers a fifth of pixel 1, so the left edge lies at 1.8 and, with the right
        // edge at 8, the width is 6.2.
        p.fillRect(QRect(1, 0, 1, 5), QColor(0, 0, 0, 51));
    });
    const auto rect = opaqueContentRect(soft);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x(), 1.8, 0.01);
    EXPECT_NEAR(rect->width(), 6.2, 0.01);
    // A transparent middle row, or no picture at all, has no shape.
    const auto banded = pictureOf(10, 10, [](QPainter& p) { p.fillRect(QRect(0, 0, 10, 3), Qt::black); });
    EXPECT_FALSE(opaqueContentRect(banded));
    EXPECT_FALSE(opaqueContentRect(ui::Image()));
    // Every generated collapse frame has one.
    for (int index = 0; index < DynamicIslandChargingView::minimizeFrameCount; ++index) {
        // minimize skips the whole collapse if a single frame has no shape, so each one is
        // checked.
        EXPECT_TRUE(opaqueContentRect(ChromeAssets::image(DynamicIslandChargingView::minimizeFrameName(index))));
    }
}

}  // namespace
}  // namespace velkaro
