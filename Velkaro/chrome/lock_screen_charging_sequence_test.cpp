/*
 * Plays the sequence on a prepared scene and checks the banner, the island picture, the status bar
 * sides and the recorded unlock requests. Time comes from the scene's virtual clock and moves when
 * a test pumps the scene, so waits can be stopped just short of their end or run well past it. The
 * tests cover set-ups that must show no banner, a full run up to the unlock, and a run cut short
 * by hiding.
 */
#include "Velkaro/chrome/lock_screen_charging_sequence.h"

#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/dynamic_island_charging_view.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/scene_player_status_battery_view.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/engine_test_support.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A root screen with the chrome's charging banner and its status bar, whose battery the banner reads,
// and the lock screen's sequence on that root, with the unlock timer recorded.
struct ChargingStage {
    explicit ChargingStage(Appearance look, double battery = 0.8) {
        const auto bar = preview.bar();
        // Both makers are installed through static calls, before the scene is built so that its
        // root can pick them up. They are emptied straight afterwards, or they would carry over
        // into later tests.
        DynamicIslandChargingSlot::setMaker([] { return ui::make<DynamicIslandChargingView>(); });
        StatusBarHost::setMaker([bar] { return std::make_shared<testing::PreviewBarHost>(bar); });
        scene = std::make_unique<testing::PreparedScene>(CueList{});
        DynamicIslandChargingSlot::setMaker({});
        StatusBarHost::setMaker({});
        scene->player->setAppearance(look);
        scene->root->loadViewIfNeeded();
        bar->batteryView->setPercentage(battery);
        // Built last, because forScreen looks up the root's status bar right away. The callback
        // writes through this, so the stage must stay where it was constructed.
        sequence = LockScreenChargingSequence::forScreen(
            {scene->root, scene->player, topRight, [this](double delay) { unlocks.push_back({clock().now(), delay}); }});
    }
    // Unlock times and the tests' start times are both read from this clock, so they can be
    // subtracted.
    foundation::VirtualClock& clock() { return scene->clock.clock(); }
    std::shared_ptr<DynamicIslandChargingView> banner() const {
        return std::dynamic_pointer_cast<DynamicIslandChargingView>(scene->root->dynamicIslandChargingView());
    }

    std::unique_ptr<testing::PreparedScene> scene;
    StatusBarPreview preview{sampleStatusBarDevice("island"), ui::Color::black()};
    std::shared_ptr<ui::View> topRight = ui::make<ui::View>();
    std::shared_ptr<LockScreenChargingSequence> sequence;
    std::vector<std::pair<double, double>> unlocks;  // when scheduled, with which delay
};

TEST(LockScreenChargingSequence, PlaysOnlyOnTheNewestLooksLivePresentation) {
    {
        ChargingStage stage(Appearance::os18);
        ASSERT_TRUE(stage.banner());
        // A delay is offered, yet false comes back: on this look the caller keeps its own unlock
        // timer and the island picture stays visible.
        EXPECT_FALSE(stage.sequence->setUp(true, 1.0));
        stage.sequence->showDynamicIslandCharging();
        EXPECT_TRUE(stage.banner()->isHidden());
        EXPECT_FALSE(stage.scene->root->dynamicIslandImageView()->isHidden());
    }
    {
        ChargingStage stage(Appearance::os26);
        // Set before setUp, since that is where the due flag is decided.
        stage.scene->player->isPreloading = true;
        stage.sequence->setUp(true, std::nullopt);
        EXPECT_FALSE(stage.sequence->dynamicIslandChargingDue);
        stage.sequence->showDynamicIslandCharging();
        EXPECT_TRUE(stage.banner()->isHidden());
    }
}

TEST(LockScreenChargingSequence, BannerCollapsesAfterTwoSecondsThenReleasesTheUnlock) {
    struct Case {
        double battery;
        QString level;
        ui::Color accent;
    };
    // The two batteries sit on either side of a rounding step: 20.4 shows as 20 in red, 20.6 as 21
    // in green.
    const Case cases[] = {{0.204, "20", DynamicIslandChargingView::lowBatteryRedColor},
                          {0.206, "21", DynamicIslandChargingView::chargingGreenColor}};
    for (const Case& c : cases) {
        ChargingStage stage(Appearance::os27, c.battery);
        EXPECT_TRUE(stage.sequence->setUp(true, 1.0));
        EXPECT_TRUE(stage.scene->root->dynamicIslandImageView()->isHidden());
        // Taken just before the banner appears, so the measured time covers the two-second wait
        // and the collapse.
        const double start = stage.clock().now();
        stage.sequence->showDynamicIslandCharging();
        const auto banner = stage.banner();
        EXPECT_FALSE(banner->isHidden());
        EXPECT_EQ(banner->percentageLabel()->text(), c.level);
        EXPECT_EQ(banner->percentageLabel()->textColor(), c.accent);
        EXPECT_EQ(banner->chargingLabel()->text(), QStringLiteral("Charging"));
        EXPECT_EQ(stage.preview.bar()->leftSpaceView->alpha(), 0);
        EXPECT_EQ(stage.topRight->alpha(), 0);
        // Stops 0.1 s before the banner's time is up, when the unlock must still be held back.
        stage.scene->pump(1.9);
        EXPECT_TRUE(stage.unlocks.empty());
        stage.scene->pump(1.0);
        // An assertion that ends the test, because front() below is undefined on an empty vector.
        ASSERT_EQ(stage.unlocks.size(), 1u);
        // The unlock is requested when the minimizing ends, not when the timer fires; its own
        // delay of 1.0 is passed on unchanged and starts counting from there.
        EXPECT_NEAR(stage.unlocks.front().first - start, 2.0 + DynamicIslandChargingView::minimizeDuration, 0.05);
        EXPECT_EQ(stage.unlocks.front().second, 1.0);
        EXPECT_FALSE(stage.scene->root->dynamicIslandImageView()->isHidden());
        EXPECT_EQ(stage.preview.bar()->leftSpaceView->alpha(), 1);
        // The banner is still fading when the unlock is released, so it needs a little longer to
        // become hidden.
        stage.scene->pump(0.5);
        EXPECT_TRUE(banner->isHidden());
    }
}

TEST(LockScreenChargingSequence, UnlockDuringTheWaitEndsEverythingAtOnce) {
    ChargingStage stage(Appearance::os26);
    stage.sequence->setUp(true, 1.0);
    stage.sequence->showDynamicIslandCharging();
    // Halfway through the two-second wait, with the timer pending and the sides still at alpha 0.
    stage.scene->pump(1.0);
    stage.sequence->hideDynamicIslandCharging(true);
    EXPECT_TRUE(stage.banner()->isHidden());
    EXPECT_FALSE(stage.scene->root->dynamicIslandImageView()->isHidden());
    EXPECT_EQ(stage.preview.bar()->rightSpaceView->alpha(), 1);
    EXPECT_EQ(stage.topRight->alpha(), 1);
    // Runs far beyond the moment the timer would have fired. Neither a collapse nor an unlock
    // request may follow, as hiding cancels the timer and does not release the held delay.
    stage.scene->pump(5);
    EXPECT_TRUE(stage.unlocks.empty());
    EXPECT_TRUE(stage.banner()->isHidden());
    // Shown once per run: a second call does nothing.
    stage.sequence->showDynamicIslandCharging();
    EXPECT_TRUE(stage.banner()->isHidden());
}

}  // namespace
}  // namespace velkaro
