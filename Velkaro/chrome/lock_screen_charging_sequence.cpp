/*
 * Takes the charging banner from set-up through display and collapse to the return of the island
 * picture. setUp comes first, because it decides whether a banner is due;
 * showDynamicIslandCharging uses that decision up and starts the timer that leads to the collapse.
 * An unlock delay kept by setUp is handed on when the collapse finishes, or at once if there is no
 * banner to show. hideDynamicIslandCharging cuts the run short. The screen's objects are held
 * weakly and locked again at each step, since they may go away during the wait.
 */
#include "Velkaro/chrome/lock_screen_charging_sequence.h"

#include "Velkaro/chrome/chrome_player.h"
#include "Velkaro/chrome/dynamic_island_charging_view.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/scene_player_status_battery_view.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/layer.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double sideScale = 0.85;

// One part of the status bar and the sign of its sideways shift: 1 and -1 move the two sides in
// opposite directions, 0 leaves the view in place.
struct Side {
    std::shared_ptr<ui::View> view;
    double direction;
};

// Without a status bar the list is empty even if topRight exists, so that view is then neither
// hidden nor animated.
std::vector<Side> sidesOf(const std::shared_ptr<ScenePlayerStatusBarView>& bar, const std::shared_ptr<ui::View>& topRight) {
    std::vector<Side> sides;
    if (!bar) return sides;
    sides.push_back({bar->leftSpaceView, 1});
    sides.push_back({bar->rightSpaceView, -1});
    if (topRight) sides.push_back({topRight, 0});
    return sides;
}

}  // namespace

// A root that is already gone leaves the status bar null; the player can still be found through
// the screen.
std::shared_ptr<LockScreenChargingSequence> LockScreenChargingSequence::forScreen(Screen screen) {
    const auto root = screen.root.lock();
    return std::make_shared<LockScreenChargingSequence>(Stage{screen.root, screen.player, root ? statusBarOf(*root) : nullptr,
                                                              screen.topRightSlideView, std::move(screen.scheduleUnlock)});
}

LockScreenChargingSequence::~LockScreenChargingSequence() {
    if (dynamicIslandChargingTimer) dynamicIslandChargingTimer->invalidate();
}

// The root's player wins over the stage's own, and the shared player is the last resort.
std::shared_ptr<ScenePlayer> LockScreenChargingSequence::player() const {
    std::shared_ptr<ScenePlayer> owner;
    foundation::ifLive(stage_.root, [&](ScenePlayerRootViewController& root) { owner = root.player(); });
    if (!owner) owner = stage_.player.lock();
    return owner ? owner : ScenePlayer::sharedPlayer();
}

// Null covers both a missing root and a root whose banner is absent or of another type, so callers
// need one check.
std::shared_ptr<DynamicIslandChargingView> LockScreenChargingSequence::chargingView() const {
    const auto root = stage_.root.lock();
    return root ? std::dynamic_pointer_cast<DynamicIslandChargingView>(root->dynamicIslandChargingView()) : nullptr;
}

// Returns true when the sequence has taken over the unlock delay and will schedule it itself; on
// false the caller keeps that job. Hiding comes first because it clears the due flag that is
// worked out further down.
bool LockScreenChargingSequence::setUp(bool chargingSwitch, std::optional<double> automaticUnlockDelay) {
    hideDynamicIslandCharging(false);
    // Must be set before the checks below, which read it through usesDynamicIslandCharging.
    dynamicIslandCharging = chargingSwitch;
    if (usesDynamicIslandCharging())
        foundation::ifLive(stage_.root, [](ScenePlayerRootViewController& root) { root.dynamicIslandImageView()->setHidden(true); });
    unlockDelayAfterCharging.reset();
    dynamicIslandChargingDue = shouldShowDynamicIslandCharging();
    if (dynamicIslandChargingDue && automaticUnlockDelay) {
        unlockDelayAfterCharging = automaticUnlockDelay;
        return true;
    }
    return false;
}

bool LockScreenChargingSequence::usesDynamicIslandCharging() const {
    const auto owner = player();
    return dynamicIslandCharging && owner && lookAtLeast(owner->appearance(), Appearance::os26) && DeviceFamily().hasDynamicIsland();
}

// Narrower than usesDynamicIslandCharging: while the player prepares or preloads, setUp still
// hides the island picture, but no banner becomes due.
bool LockScreenChargingSequence::shouldShowDynamicIslandCharging() const {
    const auto owner = player();
    return usesDynamicIslandCharging() && owner && !owner->isPreparing && !owner->isPreloading;
}

void LockScreenChargingSequence::releaseDeferredUnlock() {
    if (!unlockDelayAfterCharging) return;
    const double delay = *unlockDelayAfterCharging;
    // Cleared before the call, so a callback that leads back here cannot schedule the same unlock
    // twice.
    unlockDelayAfterCharging.reset();
    if (stage_.scheduleUnlock) stage_.scheduleUnlock(delay);
}

void LockScreenChargingSequence::showDynamicIslandCharging() {
    if (!dynamicIslandChargingDue) return;
    dynamicIslandChargingDue = false;
    // With no banner there will be no collapse to release the unlock, so it is released now.
    if (stage_.root.expired() || !chargingView()) {
        releaseDeferredUnlock();
        return;
    }
    ui::View::performWithoutAnimation([this] { presentChargingIsland(); });
    if (dynamicIslandChargingTimer) dynamicIslandChargingTimer->invalidate();
    // The guard uses alive_ as a sign that this object still exists; the bool's value is never
    // read.
    std::weak_ptr<bool> alive = alive_;
    dynamicIslandChargingTimer = foundation::Clock::shared().schedule(
        bannerTime, foundation::guard(alive, [this](bool&) { collapseChargingIsland(); }),
        lifetime_.token());
}

void LockScreenChargingSequence::presentChargingIsland() {
    const auto root = stage_.root.lock();
    const auto banner = chargingView();
    const auto owner = player();
    if (!root || !banner || !owner) return;
    const auto bar = stage_.statusBar.lock();
    // The battery gives a fraction: 0.206 becomes 20.6 and shows as 21. Without a status bar the
    // level is taken as 100.
    const int level = bar ? static_cast<int>(std::round(bar->batteryView->percentage() * 100)) : 100;
    banner->showCharging(level, owner->language->charging(), *owner);
    root->dynamicIslandImageView()->setHidden(true);
    for (const Side& side : sidesOf(bar, stage_.topRightSlideView.lock())) side.view->setAlpha(0);
}

void LockScreenChargingSequence::collapseChargingIsland() {
    if (dynamicIslandChargingTimer) dynamicIslandChargingTimer->invalidate();
    dynamicIslandChargingTimer.reset();
    const auto root = stage_.root.lock();
    const auto banner = chargingView();
    const auto owner = player();
    if (!root || !banner || !owner) return;
    // Settles pending layout first, because the rectangles below are measured from the views'
    // current geometry.
    if (const auto view = root->viewIfLoaded()) view->layoutIfNeeded();
    ui::Rect target = banner->bounds();
    const auto island = root->dynamicIslandImageView();
    // The banner shrinks to the opaque part of the island picture, converted into the banner's own
    // coordinates; if none is found, the target stays the banner's full bounds.
    if (const auto shape = opaqueContentRect(island->image())) target = island->convertRect(*shape, banner.get());
    std::weak_ptr<bool> alive = alive_;
    banner->minimize(*owner, target, foundation::guard(alive, [this](bool&) { finishChargingIsland(); }));
    animateStatusBarSidesIn();
}

// The island picture returns before the banner starts to fade, so the banner fades over it and
// leaves no gap.
void LockScreenChargingSequence::finishChargingIsland() {
    foundation::ifLive(stage_.root, [](ScenePlayerRootViewController& root) { root.dynamicIslandImageView()->setHidden(false); });
    if (const auto banner = chargingView()) banner->fadeOut();
    releaseDeferredUnlock();
}

void LockScreenChargingSequence::animateStatusBarSidesIn() {
    for (const Side& side : sidesOf(stage_.statusBar.lock(), stage_.topRightSlideView.lock())) {
        const auto view = side.view;
        // Half the width lost to scaling, signed by side: a view 100 wide gets 100 * 0.15 * 0.5 =
        // 7.5. When scaling is about the centre, a positive shift puts the right edge back where
        // it was and a negative one the left edge, so each side grows from its inner edge.
        const double shift = view->bounds().width() * (1 - sideScale) * 0.5 * side.direction;
        view->setTransform(ui::AffineTransform::scale(sideScale, sideScale).concatenating(ui::AffineTransform::translation(shift, 0)));
        view->setAlpha(0);
        std::weak_ptr<ui::View> weak = view;
        ui::View::animate(0.36, 0.07, ui::AnimationOptionCurveEaseOut | ui::AnimationOptionAllowUserInteraction,
                          foundation::guard(weak, [](ui::View& grown) {
                              grown.setTransform(ui::AffineTransform::identity());
                              grown.setAlpha(1);
                          }));
        // Takes the same duration and delay as the growth above, so the two stay in step.
        addChargingBlurAnimation(view->layer(), 4, 0, 0.36, 0.07);
    }
}

// Clears animations before writing the resting values, so it serves both sides still hidden by the
// banner and sides halfway through growing in.
void LockScreenChargingSequence::restoreStatusBarSides() {
    for (const Side& side : sidesOf(stage_.statusBar.lock(), stage_.topRightSlideView.lock())) {
        side.view->layer()->removeAllAnimations();
        side.view->layer()->setGaussianBlurRadius(0);
        side.view->setTransform(ui::AffineTransform::identity());
        side.view->setAlpha(1);
    }
}

void LockScreenChargingSequence::hideDynamicIslandCharging(bool restoreIsland) {
    dynamicIslandChargingDue = false;
    if (dynamicIslandChargingTimer) dynamicIslandChargingTimer->invalidate();
    dynamicIslandChargingTimer.reset();
    const auto root = stage_.root.lock();
    const auto banner = chargingView();
    if (!root || !banner) return;
    // Read before reset, which hides the banner. If the banner was not on show, the status bar
    // sides need no restoring.
    const bool wasHidden = banner->isHidden();
    banner->reset();
    if (wasHidden) return;
    ui::View::performWithoutAnimation([this] { restoreStatusBarSides(); });
    if (restoreIsland && DeviceFamily().hasDynamicIsland()) root->dynamicIslandImageView()->setHidden(false);
}

}  // namespace velkaro
