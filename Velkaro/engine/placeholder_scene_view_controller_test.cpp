#include "Velkaro/engine/placeholder_scene_view_controller.h"

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/engine_test_support.h"

#include <gtest/gtest.h>

namespace velkaro::testing {
namespace {

// The calls a screen makes of the charging moment, in order.
class RecordedCharging : public LockScreenCharging {
public:
    explicit RecordedCharging(QStringList& calls) : calls_(calls) {}
    bool setUp(bool chargingSwitch, std::optional<double> unlockDelay) override {
        calls_ << QStringLiteral("setUp %1%2").arg(chargingSwitch ? "on" : "off", unlockDelay ? " unlock" : "");
        return false;
    }
    void showDynamicIslandCharging() override { calls_ << QStringLiteral("show"); }
    void hideDynamicIslandCharging(bool restoreIsland) override {
        calls_ << QStringLiteral("hide%1").arg(restoreIsland ? " restoring" : "");
    }

private:
    QStringList& calls_;
};

// Standing in for a notification screen of the newest look, the placeholder reads the cue's switch at its set-up,
// plays the moment once the set-up has completed and ends it with its step; any other stand-in makes no
// moment at all.
TEST(PlaceholderSceneViewControllerTest, LockScreensOfTheNewestLookPlayTheChargingMoment) {
    struct Case {
        const char* type;
        Appearance look;
        bool chargingSwitch;
        QStringList calls;
    };
    const Case cases[] = {
        {"Notification", Appearance::os26, true, {"setUp on", "show", "hide"}},
        {"Notification", Appearance::os27, false, {"setUp off", "show", "hide"}},
        {"Notification", Appearance::os18, true, {}},
        // The lock screen of those looks has its own screen; its stand-in makes no moment.
        {"LockScreen", Appearance::os26, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.type)).arg(appearanceOrder(c.look)).toStdString());
        QStringList calls;
        std::optional<std::weak_ptr<ScenePlayerRootViewController>> stageRoot;
        LockScreenCharging::setMaker([&](LockScreenCharging::Screen screen) {
            stageRoot = screen.root;
            return std::make_shared<RecordedCharging>(calls);
        });
        PreparedScene scene(CueList{makeCue(QLatin1String(c.type), "L", {setting(chargingSettingsTable().name(&ChargingSettings::dynamicIslandCharging), toggle(c.chargingSwitch))}),
                                    makeCue("Sleep", "S")});
        scene.player->setAppearance(c.look);
        scene.root->preloadScenes(scene.player->allCues);
        scene.start();
        ASSERT_EQ(scene.current(), "L");
        ASSERT_TRUE(std::dynamic_pointer_cast<PlaceholderSceneViewController>(scene.root->currentViewController()));
        scene.root->goToNextStep();
        scene.pump(1);
        EXPECT_EQ(scene.current(), "S");
        EXPECT_EQ(calls, c.calls);
        if (stageRoot) {
            EXPECT_EQ(stageRoot->lock(), scene.root) << "the moment acts on the screen's root";
        }
        LockScreenCharging::setMaker(nullptr);
    }
}

}  // namespace
}  // namespace velkaro::testing
