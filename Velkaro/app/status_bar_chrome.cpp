/*
 * Connects the chrome's status bar to the slot the root screen keeps for it. A host reads the
 * current device once, when it is made, and sets up the container, the island anchor, the cut-out
 * and the bar; the views that depend on the look wait for the first update(). Each update() then
 * copies state and player values into the same bar and afterwards calls the bar's layout and
 * refresh methods, which work from the fields just written.
 */
#include "Velkaro/app/status_bar_chrome.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/chrome/device_cutout_view.h"
#include "Velkaro/chrome/status_bar_assets.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

// Copies the plain values, but lets the two calibrating functions reach the live player through a
// weak pointer, so the bar never keeps a player alive. Once the player is gone, colours and images
// come back unchanged.
StatusBarPlayer barPlayerOf(const ScenePlayer& player) {
    StatusBarPlayer values;
    values.appearance = player.appearance();
    values.wifiLevel = player.wifiLevel();
    values.isPreparing = player.isPreparing;
    std::weak_ptr<const ScenePlayer> weak = player.weak_from_this();
    values.calibrateColor = [weak](const ui::Color& color) {
        const auto owner = weak.lock();
        return owner ? owner->calibratedColor(color) : color;
    };
    values.calibrateImage = [weak](const ui::Image& image, const ui::Color&) {
        const auto owner = weak.lock();
        if (!owner || !owner->enableCalibrate) return image;
        // The new image starts from bare pixels, so scale and asset name have to be carried over;
        // otherwise its size in points and the name it is recognised by would be lost.
        return ui::Image(owner->calibratedImage(image.pixels()), image.scale()).withAssetName(image.assetName());
    };
    return values;
}

}  // namespace

void ChromeStatusBarHost::install() {
    StatusBarHost::setMaker([] { return std::make_shared<ChromeStatusBarHost>(); });
    // Asking the player's assets for a missing name records it in the list the tooling prints.
    StatusBarAssets::setMissingPictureObserver([](const QString& name) { PlayerAssets::image(name); });
    // The banners, pop-ups, overlay picture and island charging come in with the bar.
    installChromeOverlays();
}

// Flattens the family's answers into plain fields. The flags do not exclude one another:
// "iPhone17,2" sets isIphoneX, hasDynamicIsland and isIphoneXMax together.
StatusBarDevice ChromeStatusBarHost::deviceFor(const ui::DeviceProfile& profile) {
    const DeviceFamily family(profile);
    StatusBarDevice device;
    device.isIphoneX = family.isIphoneX();
    device.hasDynamicIsland = family.hasDynamicIsland();
    device.isIphone13 = family.isIphone13();
    device.isIphoneXMax = family.isIphoneXMax();
    device.isIphonePro = family.isIphonePro();
    device.isIphoneAir = family.isIphoneAir();
    device.isIphone16Pro = family.isIphone16Pro();
    device.isIphone17 = family.isIphone17();
    device.isIPad = family.isIPad();
    device.isNewIPad = family.isNewIPad();
    device.screenSize = profile.screenSize();
    device.nativeSize = profile.nativeSize;
    device.scale = profile.scale;
    return device;
}

ChromeStatusBarHost::ChromeStatusBarHost() {
    const StatusBarDevice device = deviceFor(ui::Device::current().profile());
    container_ = ui::make<ui::View>(ui::Rect(0, 0, device.screenSize.width, 54));
    container_->setUserInteractionEnabled(false);
    // Where the root screen draws the island: the bar centres on it.
    islandAnchor_ = ui::make<ui::View>(DeviceCutoutView::islandFrame(device));
    // Both side margins flex, so a change in the container's width is shared between them instead
    // of leaving the anchor at a fixed distance from one edge.
    islandAnchor_->setAutoresizingMask(ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleRightMargin);
    islandAnchor_->setUserInteractionEnabled(false);
    bar_ = ui::make<ScenePlayerStatusBarView>(device);
    container_->addSubview(islandAnchor_);
    // The hardware's island or notch, which the screen shows no pixels of; it turns with the phone.
    cutout_ = ui::make<DeviceCutoutView>(device);
    // The observer below hears only of later turns, so a phone already held sideways has to be
    // handled here.
    cutout_->turn(ui::Device::current().orientation());
    // The weak pointer keeps the registration from holding the cut-out alive; the returned number
    // is what the destructor needs to end it.
    orientationObserver_ = ui::Device::current().addOrientationObserver(
        [cutout = std::weak_ptr<DeviceCutoutView>(cutout_)](ui::DeviceOrientation orientation) {
            if (const auto view = cutout.lock()) view->turn(orientation);
        });
    container_->addSubview(cutout_);
    // Added after the cut-out, so the bar comes later in the subview order.
    container_->addSubview(bar_);
}

// Copying a host is ruled out in the class, so each registration number is given back once.
ChromeStatusBarHost::~ChromeStatusBarHost() { ui::Device::current().removeOrientationObserver(orientationObserver_); }

// The order matters: the player and its look come first because the views are built from them,
// then the plain fields, then layout and refresh, and visibility last. The whole state is written
// on each call, so a caller need not say what changed.
void ChromeStatusBarHost::update(const StatusBarState& state, const ScenePlayer& player) {
    auto& bar = *bar_;
    const StatusValues& values = player.statusValues;
    bar.disableAnimation = state.disableAnimation;
    bar.player = barPlayerOf(player);
    const Appearance look = bar.player->appearance;
    // An empty builtLook_ differs from any look, so the first call runs both the rebuild and
    // buildViews. Going from os27 to os14 later runs the rebuild alone, and a repeated look runs
    // neither.
    if (builtLook_ != look) bar.rebuildForAppearance();
    if (!builtLook_) bar.buildViews(islandAnchor_);
    builtLook_ = look;

    bar.statusBarStyle = state.statusBarStyle == StatusBarState::Content::light ? StatusBarStyle::lightContent
                                                                                 : StatusBarStyle::darkContent;
    bar.connectionType = player.network;
    bar.enableDynamicIslandMode = state.enableDynamicIslandMode;
    bar.enableDynamicIslandMode2 = state.enableDynamicIslandMode2;
    // Either constraint may be absent, so each is set only where it exists.
    if (bar.middleSpaceWidthConstraint) bar.middleSpaceWidthConstraint->setConstant(state.middleSpaceWidth);
    if (bar.middleSpaceXConstraint) bar.middleSpaceXConstraint->setConstant(state.middleSpaceX);
    bar.enableStatusColor = state.enableStatusColor;
    bar.enablePhoneIcon = state.enablePhoneIcon;
    bar.enableSilent = values.enableSilent;
    bar.useHeadphone = values.useHeadphone;
    bar.adjustFontSize = static_cast<double>(values.adjustFontSize.value_or(0));
    bar.enableSignal = values.enableSignal;
    bar.enableAirplane = state.enableAirplane;
    bar.carrierLabel->setText(values.carrier);
    // A time of exactly one space becomes five, which gives the label some width with nothing to
    // read in it. Other texts pass as they are.
    bar.timeLabel->setText(player.time() == QLatin1String(" ") ? QStringLiteral("     ") : player.time());
    bar.batteryView->isCharging = values.charging;
    // The limits only make the narrowing from 64 bits to int well defined; they are not a
    // percentage range. 250 stays 250, while 5000000000 becomes 1000.
    bar.setBatteryLevel(static_cast<int>(std::clamp<qint64>(values.batteryLevel, -1000, 1000)));
    bar.signalLevelView()->level = static_cast<int>(std::clamp<qint64>(values.signalLevel, -1000, 1000));
    bar.signalLevelView()->refreshLevel();
    bar.hidesTimeForScene = values.hidesTimeForScene;

    bar.layoutForDevice();
    // The padlock joins the bar the first time it is asked for and stays attached afterwards, so
    // later updates only hide or show it.
    if (state.showsLock && !bar.lockImageView->superview()) bar.addSubview(bar.lockImageView);
    bar.lockImageView->setHidden(!state.showsLock);
    bar.updateLockIcon();
    bar.setEnableMicIndicator(state.enableMicIndicator);
    bar.updateTimeVisibility(false);
    // A repeated wish changes nothing, so a hidesTimeForCue written on the bar itself lasts until
    // the state's wish changes.
    bar.followCueTimeWish(state.hidesTimeForCue, !state.disableAnimation);
    bar.setLocationMode(player.locationIcon);
    bar.setFollowsScrollEdge(state.followsScrollEdge);
    bar.updateAppearance();
    bar.updateAirplaneMode();
    if (bar.statusDotMode != state.statusDotMode) {
        bar.statusDotMode = state.statusDotMode;
        bar.updateStatusDot();
    }
    // A step's own hiding is kept apart from the general wish, so ending the step needs no change
    // to visible.
    bar.setVisible(state.visible && !state.hiddenForStep);
}

}  // namespace velkaro
