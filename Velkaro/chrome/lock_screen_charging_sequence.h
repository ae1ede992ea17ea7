#pragma once

#include "Velkaro/engine/chrome_overlays.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/values/geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class View;
}

namespace velkaro {

class DynamicIslandChargingView;
class ScenePlayer;
class ScenePlayerRootViewController;
class ScenePlayerStatusBarView;

// The moment of being plugged in, on the newest look's lock screen: the island widens into the charging
// banner while the status bar's sides vanish, stays 2 s, then collapses back while the sides grow in.
// The lock screen owns one and calls it at its set-up, its appearance, its unlock and its end; an
// automatic unlock it asks for while the banner is due waits until the banner is gone.
class LockScreenChargingSequence : public LockScreenCharging {
public:
    static constexpr double bannerTime = 2.0;

    struct Stage {
        std::weak_ptr<ScenePlayerRootViewController> root;
        // Used without a root.
        std::weak_ptr<ScenePlayer> player;
        std::weak_ptr<ScenePlayerStatusBarView> statusBar;
        std::weak_ptr<ui::View> topRightSlideView;
        // Starts the lock screen's unlock timer for a delay.
        std::function<void(double delay)> scheduleUnlock;
    };
    explicit LockScreenChargingSequence(Stage stage) : stage_(std::move(stage)) {}
    // On a screen's stage, with the root's status bar.
    static std::shared_ptr<LockScreenChargingSequence> forScreen(Screen screen);
    ~LockScreenChargingSequence() override;

    // Also hides the island picture while charging is used.
    bool setUp(bool chargingSwitch, std::optional<double> automaticUnlockDelay) override;

    bool usesDynamicIslandCharging() const;
    bool shouldShowDynamicIslandCharging() const;
    void showDynamicIslandCharging() override;
    void hideDynamicIslandCharging(bool restoreIsland) override;

    bool dynamicIslandCharging = false;
    bool dynamicIslandChargingDue = false;
    std::optional<double> unlockDelayAfterCharging;
    foundation::TimerPtr dynamicIslandChargingTimer;

private:
    std::shared_ptr<ScenePlayer> player() const;
    std::shared_ptr<DynamicIslandChargingView> chargingView() const;
    void presentChargingIsland();
    void collapseChargingIsland();
    void finishChargingIsland();
    void animateStatusBarSidesIn();
    void restoreStatusBarSides();
    void releaseDeferredUnlock();

    Stage stage_;
    foundation::Lifetime lifetime_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkaro
