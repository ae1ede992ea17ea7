/*
 * Carries one imitated phone screen through its life: set-up from a cue, appearance, and the end
 * of its step. setupScene opens a new step, takes back what the last one left on the status bar,
 * then reads the settings it is given beside the cue's own and hands both to the player; endScene
 * closes the step and either keeps the screen for a following cue or clears it. Delayed work is
 * bound to the step or to the whole screen, which decides whether it outlives the cue. The
 * background methods share a plain picture, its blurred twin and one blur choice.
 */
#include "Velkaro/engine/scene_player_view_controller.h"

#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/view_calibration.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/dispatch.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <QFileInfo>

#include <utility>

namespace velkaro {

namespace {

// The frame fits only the parent's present size; the flexible width and height keep the view
// covering it when the parent is resized. The caller still has to add the view to the tree.
void fillSuperview(ui::View& view, const ui::View& parent) {
    view.setFrame(parent.bounds());
    view.setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
}

// Takes back what a step sets on the bar for itself alone (its hiding, and the padlock, microphone and
// island gap of a ringing call); whether any of it was set.
bool takeBackStepStatusBar(StatusBarState& bar) {
    // Each exchange resets a field and hands back its old value. The |= form evaluates every
    // exchange, whereas a chain of || would stop at the first field found set and leave the rest
    // in place. With hiddenForStep true and middleSpaceWidth 120, both are cleared and the result
    // is true.
    bool held = std::exchange(bar.hiddenForStep, false);
    held |= std::exchange(bar.followsScrollEdge, false);
    held |= std::exchange(bar.showsLock, false);
    held |= std::exchange(bar.enableMicIndicator, false);
    held |= std::exchange(bar.middleSpaceWidth, 0.0) != 0;
    held |= std::exchange(bar.middleSpaceX, 0.0) != 0;
    return held;
}

}  // namespace

// The views exist from construction, so a background can be set before viewDidLoad has put them
// into the tree.
ScenePlayerViewController::ScenePlayerViewController()
    : backgroundImageView_(ui::make<ui::ImageView>()),
      backgroundBlurView_(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      cacheImageOverlayView_(ui::make<ui::ImageView>()) {}

ScenePlayerViewController::TransitionKind ScenePlayerViewController::transitionKindOf(ScreenTransition transition) {
    switch (transition) {
    case ScreenTransition::fade: return TransitionKind::Fade;
    case ScreenTransition::cut:
    case ScreenTransition::none: return TransitionKind::None;
    case ScreenTransition::slideLeft: return TransitionKind::Push;
    case ScreenTransition::slideRight: return TransitionKind::PushLeft;
    case ScreenTransition::slideUp: return TransitionKind::UncoverUp;
    case ScreenTransition::slideDown: return TransitionKind::CoverDown;
    }
    // Reached only by a value outside the listed cases. The switch has no default, so a compiler
    // can warn when a new transition is left out.
    return TransitionKind::Fade;
}

// Callers such as viewWillAppear use the result without a null check, so the detached host has to
// stand in when the root is gone.
std::shared_ptr<ScreenHost> ScenePlayerViewController::host() const {
    if (const auto root = rootViewController()) return root;
    return ScreenHost::detached();
}

std::shared_ptr<StatusBarHost> ScenePlayerViewController::statusBar() const {
    const auto root = rootViewController();
    // A root's own answer is final, even when it is null; the shared player's root is asked only
    // when this screen has no root.
    if (root) return root->statusBar();
    const auto shared = ScenePlayer::sharedPlayer();
    const auto sharedRoot = shared ? shared->rootViewController() : nullptr;
    return sharedRoot ? sharedRoot->statusBar() : nullptr;
}

// The shared player stands in both when there is no root and when the root has no player. The
// result can still be null if there is no shared player either.
std::shared_ptr<ScenePlayer> ScenePlayerViewController::player() const {
    const auto root = rootViewController();
    const auto owner = root ? root->player() : nullptr;
    return owner ? owner : ScenePlayer::sharedPlayer();
}

void ScenePlayerViewController::viewDidLoad() {
    const auto& container = view();
    backgroundImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    backgroundImageView_->setBackgroundColor(ui::Color::whiteColor());
    // Stays hidden until applyLockWallpaper or applyHomeWallpaper has a real picture to show;
    // setBackgroundImage changes the picture but does not unhide the view.
    backgroundImageView_->setHidden(true);
    fillSuperview(*backgroundImageView_, *container);
    container->insertSubview(backgroundImageView_, 0);
    fillSuperview(*backgroundBlurView_, *container);
    backgroundBlurView_->setAlpha(0);
    // Index 1 puts the blur directly above the picture at index 0, and views a subclass adds after
    // calling the base lie over both.
    container->insertSubview(backgroundBlurView_, 1);
}

void ScenePlayerViewController::callDidEndAction() {
    const auto owner = player();
    // The cue's hook runs before the end action, while currentCue is still the cue that is ending;
    // an action that moves the player on would change it.
    if (owner && owner->currentCue) owner->currentCue->sceneWillEnd();
    if (didEndAction) {
        // The action may replace itself; it runs from a copy.
        const auto action = didEndAction;
        action();
    }
}

// The completion runs at once after the set-up, so common settings that setupScene has put off by
// 0.2 seconds are not applied yet when it is called. Status bar animation is turned back on here
// even while the player is preparing, unlike in setupScene.
void ScenePlayerViewController::setupSceneWithCompletion(const SettingsByName& settings, const std::shared_ptr<Cue>& cue,
                                                         std::function<void()> completion) {
    setupScene(settings, cue);
    if (completion) completion();
    if (const auto root = rootViewController()) root->setStatusBarAnimationDisabled(false);
}

void ScenePlayerViewController::forceInterfaceStyle(ui::UserInterfaceStyle style) {
    setOverrideUserInterfaceStyle(style);
    if (const auto root = rootViewController()) root->setOverrideUserInterfaceStyle(style);
}

void ScenePlayerViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& setupCue) {
    const auto root = rootViewController();
    const auto owner = player();
    cue = setupCue;
    isRunning = true;
    // Must come before anything below schedules work: it drops what the last cue left pending and
    // opens the lifetime that the delayed settings bind to. Called later, it would cancel those
    // too.
    endStep();
    if (root) root->updateDynamicIslandPosition();
    forceInterfaceStyle(owner->isDarkMode() ? ui::UserInterfaceStyle::Dark : ui::UserInterfaceStyle::Light);

    const ScreenSettings values = screenSettingsTable().read(settings);
    enableRotation = values.autoRotation.on();
    // The later lines win. An unknown forced choice falls back to none, landscapeOnly overrides
    // any forced choice, and portraitOnly overrides both, so a cue with both switches on ends in
    // portrait.
    forceOrientation = ForceOrientation::none;
    if (values.forceOrientation) forceOrientation = values.forceOrientation.choice<ForceOrientation>().value_or(ForceOrientation::none);
    if (values.landscapeOnly.on()) forceOrientation = ForceOrientation::landscapeLeft;
    if (values.portraitOnly.on()) forceOrientation = ForceOrientation::portrait;
    if (root) root->fakeHomeBar()->setHidden(true);
    // What the step before hid or made room for goes with it, a later cue set up ahead included; this
    // cue's own choice follows.
    if (root) {
        // The reset is first tried on a copy, only to learn whether anything was set, so the real
        // bar is changed only when there is something to take back.
        StatusBarState bar = root->statusBarState();
        if (takeBackStepStatusBar(bar)) root->changeStatusBar([](StatusBarState& state) { takeBackStepStatusBar(state); });
    }
    // Has to follow the reset above, which would otherwise wipe out a hiding the subclass sets
    // here, and precede the uses of ignoreStatusBar below.
    arrangeStatusBar();

    // Read from the cue alone, so a choice that is present only in the settings passed in does not
    // count as the cue's own. A missing cue reads as empty settings.
    const ScreenSettings own = screenSettingsTable().read(setupCue ? setupCue->settingsByName() : SettingsByName{});
    cueStatusBar = own.statusBar.choice<StatusBarChoice>();
    // The cue that came before decides the delay. The delayed work belongs to this step, so it
    // never runs if the step ends within 0.2 seconds. Both sets of settings are captured now, but
    // cueStatusBar and ignoreStatusBar are read when it runs.
    const bool late = !owner->pastCues.empty() && owner->pastCues.back()->typeRow().flags.nextScreenAppliesCommonSettingsLate;
    if (late) {
        after<ScenePlayerViewController>(0.2, [values, own, setupCue](ScenePlayerViewController& screen) {
            screen.player()->applyCommonSettings(values, own, screen.cueStatusBar, setupCue, screen.ignoreStatusBar);
        });
    } else {
        owner->applyCommonSettings(values, own, cueStatusBar, setupCue, ignoreStatusBar);
    }
    didSetupStatusBar = true;
    // A cue without a transition of its own leaves the earlier transitionType standing.
    if (const auto transition = own.transitionType.choice<ScreenTransition>()) transitionType = transitionKindOf(*transition);
    // Remembers the root's colour for applyStatusBarStyle to put back; when the bar has none, the
    // colour kept before stays.
    if (root && root->fakeHomeBar()->backgroundColor()) fakeHomeBarColor = *root->fakeHomeBar()->backgroundColor();
    // A choice the rows do not know clears the kept one, as a cue without the setting does not.
    if (!ignoreStatusBar && own.statusBar) currentStatusBar = cueStatusBar;
    useCacheImage = setupCue && setupCue->keepsOwnScreenshot();
    if (root && !ignoreOrientation) root->setRotation(enableRotation, forceOrientation);
    // The end of the step before switched the sensor off, and the same screen does not appear again.
    if (usingSameCueInRow) devices::ProximitySensor::shared()->setMonitoringEnabled(host()->isProximityEnabled());
    if (!owner->isPreparing && root) root->setStatusBarAnimationDisabled(false);
}

void ScenePlayerViewController::endSceneBeforeNext(bool sameScreen, const std::shared_ptr<ScenePlayerViewController>& next) {
    endScene(sameScreen);
}

void ScenePlayerViewController::endScene(bool sameScreenFollows) {
    devices::ProximitySensor::shared()->setMonitoringEnabled(false);
    isRunning = false;
    // Whatever the step scheduled dies with it, the vibration too.
    endStep();
    // Kept for the next setupScene, which must switch the proximity sensor on itself when the same
    // screen goes on without appearing again.
    usingSameCueInRow = sameScreenFollows;
    if (sameScreenFollows) {
        removeCallOverlay();
        return;
    }
    // Reached only when another screen follows. When this one stays, the return above leaves the
    // camera running for its next cue and lets the pop-up slide out instead of vanishing at once.
    CameraFrontEnd::shared().stopIfRunning();
    if (const auto popup = std::exchange(callOverlayView_, nullptr)) {
        popup->stopTimers();
        popup->view()->removeFromSuperview();
    }
}

void ScenePlayerViewController::installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    const auto owner = player();
    // When no pop-up is made for the look, nothing is installed and one already showing stays.
    auto popup = CallPopupOverlay::make(owner ? owner->appearance() : velkaro::Appearance::os16);
    if (!popup) return;
    if (callOverlayView_) callOverlayView_->view()->removeFromSuperview();
    // The pop-up's background morphs into the call screen that follows it.
    ui::SharedElementTransition::setEnabled(*this, true);
    callOverlayView_ = popup;
    // The pop-up keeps this closure and the screen keeps the pop-up, so a strong pointer here
    // would let the screen keep its root alive.
    std::weak_ptr<ScenePlayerRootViewController> weakRoot = rootViewController();
    popup->didEndAction = [weakRoot] {
        if (const auto root = weakRoot.lock()) root->runNextStep();
    };
    ui::SharedElementTransition::setIdentifier(*popup->view(), ui::callBackgroundIdentifier);
    view()->addSubview(popup->view());
    popup->attachToSuperview();
    // Gives the pop-up its size before it is configured; the second pass below settles the
    // configured content before show() starts.
    view()->layoutIfNeeded();
    if (const auto popupCue = std::dynamic_pointer_cast<IncomingCallPopupCue>(cue)) {
        // Set before configure runs. For a cue of another type, the pop-up keeps its own defaults.
        popup->moveToNextCue = popupCue->moveNextCue;
        popup->advanceOnAnswer = popupCue->advanceOnAnswer;
    }
    popup->configure(cue, settings);
    view()->layoutIfNeeded();
    std::weak_ptr<CallPopupOverlay> weakPopup = popup;
    // The short wait lets the main queue finish the current work first. It is bound to the step,
    // so a step that ends at once never shows the pop-up.
    afterDelay(0.01, [weakPopup] {
        if (const auto shown = weakPopup.lock()) shown->show();
    });
}

// Emptying the field first makes a second call do nothing. The later removal is bound to the
// screen because endScene has already ended the step and the next set-up ends it again, which
// would drop the removal and leave the view in the tree.
void ScenePlayerViewController::removeCallOverlay() {
    const auto popup = std::exchange(callOverlayView_, nullptr);
    if (!popup) return;
    const auto view = popup->view();
    view->setUserInteractionEnabled(false);
    popup->stopTimers();
    popup->hide();
    std::weak_ptr<ui::View> weakView = view;
    // Keeps the pop-up alive through its slide-out, for as long as this screen lives.
    foundation::DispatchQueue::main().asyncAfter(1.2, [weakView, popup] {
        if (const auto leaving = weakView.lock()) leaving->removeFromSuperview();
    }, lifetime());
}

// The new lifetime is in place before the old one ends, so step_ is never null and work scheduled
// while the old one ends lands in the new step.
void ScenePlayerViewController::endStep() { std::exchange(step_, std::make_unique<foundation::Lifetime>())->end(); }

void ScenePlayerViewController::clearCoverPictureAfter(double seconds) {
    foundation::DispatchQueue::main().asyncAfter(
        seconds, foundation::guard(weakSelf<ScenePlayerViewController>(), [](ScenePlayerViewController& screen) {
            screen.host()->clearCoverPicture();
        }),
        lifetime());
}

// The token is taken at the call, so the work belongs to the step current now, not to the one
// running when the delay is over.
void ScenePlayerViewController::afterDelay(double seconds, std::function<void()> work) {
    foundation::DispatchQueue::main().asyncAfter(seconds, std::move(work), stepLifetime());
}

// Shows the plain picture whatever the blur choice, so each caller follows it with
// setBackgroundBlurred. A null blurred picture means that it is still to be made.
void ScenePlayerViewController::showBackground(const QImage& image, const QImage& blurred) {
    backgroundImageView_->setImage(ui::Image(image));
    normalBackgroundImage = image;
    blurBackgroundImage = blurred;
}

void ScenePlayerViewController::setBackgroundImage(const QImage& image) {
    // Unmodified copies of a QImage share a cache key, so setting the same picture again keeps its
    // finished blur. The same file loaded twice gives two keys and counts as a new picture.
    if (image.cacheKey() != normalBackgroundImage.cacheKey() || image.isNull() != normalBackgroundImage.isNull()) {
        showBackground(image, QImage());
    }
    setBackgroundBlurred(enableBackgroundBlur);
}

void ScenePlayerViewController::applyLockWallpaper() {
    const auto root = rootViewController();
    if (!root) return;
    if (root->lockImage().cacheKey() != normalBackgroundImage.cacheKey()) showBackground(root->lockImage(), root->lockBlurImage());
    // Without a picture the view's hidden state is left as it was.
    if (!normalBackgroundImage.isNull()) backgroundImageView_->setHidden(false);
    setBackgroundBlurred(enableBackgroundBlur);
}

void ScenePlayerViewController::applyHomeWallpaper() {
    const auto root = rootViewController();
    if (!root) return;
    if (root->homeImage().cacheKey() != normalBackgroundImage.cacheKey()) showBackground(root->homeImage(), root->homeBlurImage());
    if (!normalBackgroundImage.isNull()) backgroundImageView_->setHidden(false);
    setBackgroundBlurred(enableBackgroundBlur);
}

void ScenePlayerViewController::setBackgroundBlurred(bool blurred) {
    if (lookAtLeast(player()->appearance(), velkaro::Appearance::os26)) {
        if (blurred) {
            // The blur is made on first need and kept until showBackground replaces the pair, so
            // switching it off and on again costs no second pass.
            if (blurBackgroundImage.isNull() && !normalBackgroundImage.isNull()) {
                blurBackgroundImage = imaging::gaussianBlur(normalBackgroundImage, 64);
            }
            backgroundImageView_->setImage(ui::Image(blurBackgroundImage));
        } else {
            backgroundImageView_->setImage(ui::Image(normalBackgroundImage));
        }
        // These looks blur the picture itself; an older look's blur view over it would grey it.
        backgroundBlurView_->setAlpha(0);
        enableBackgroundBlur = blurred;
        return;
    }
    const double target = blurred ? 1 : 0;
    // For older looks the blur view's alpha is itself the state: asking for blur while it is
    // already 1 changes nothing.
    if (backgroundBlurView_->alpha() == target) return;
    backgroundBlurView_->setAlpha(target);
    enableBackgroundBlur = blurred;
}

void ScenePlayerViewController::applyStatusBarStyle() {
    const auto root = rootViewController();
    if (!root) return;
    // With no kept choice the root's bar stays as it is, and only the home bar's colour is put
    // back.
    if (currentStatusBar) root->applyStatusBarChoice(*currentStatusBar);
    root->fakeHomeBar()->setBackgroundColor(player()->calibratedColor(fakeHomeBarColor));
}

void ScenePlayerViewController::setTransitionMark(TransitionMark mark) {
    transitionMark_ = mark;
    using Shared = ui::SharedElementTransition;
    switch (mark) {
    case TransitionMark::none: Shared::setIdentifier(*view(), QString()); break;
    case TransitionMark::previousScreen: Shared::setIdentifier(*view(), ui::previousScreenIdentifier); break;
    case TransitionMark::nextScreen: Shared::setIdentifier(*view(), ui::nextScreenIdentifier); break;
    }
}

void ScenePlayerViewController::viewWillAppear(bool animated) {
    const auto root = rootViewController();
    const auto owner = player();
    if (root) {
        // The theme may have changed the bar's values while another screen showed.
        root->statusValuesDidChange();
        if (!ignoreOrientation) root->setRotation(enableRotation, forceOrientation);
    }
    didSetupStatusBar = false;
    isAppeared = true;
    devices::ProximitySensor::shared()->setMonitoringEnabled(host()->isProximityEnabled());
    hideTextsForTextlessScene(*view(), *owner);
    // The cue's stored picture covers the real views as the screen comes in, and viewDidAppear
    // takes it away. It is skipped while the player prepares or preloads, and when the cue has no
    // picture.
    if (useCacheImage && !owner->isPreparing && !owner->isPreloading && cue && !cue->screenshot.isNull()) {
        // At the picture's own scale: any other would copy all of its pixels again.
        const QImage screenshot = cue->screenshot.unpacked();
        cacheImageOverlayView_->setImage(ui::Image(screenshot, screenshot.devicePixelRatio()));
        fillSuperview(*cacheImageOverlayView_, *view());
        // Lets touches reach the real views underneath while the picture still covers them.
        cacheImageOverlayView_->setUserInteractionEnabled(false);
        view()->addSubview(cacheImageOverlayView_);
    }
}

void ScenePlayerViewController::viewDidAppear(bool animated) {
    didAppeared = true;
    // The superview check limits the removal to an appearance for which viewWillAppear really
    // added the picture.
    if (useCacheImage && cacheImageOverlayView_->superview()) {
        std::weak_ptr<ui::ImageView> overlay = cacheImageOverlayView_;
        // Bound to the screen, not the step: a screen shown while the scene was prepared appears before
        // its cue's set-up begins the step, and the picture must still go.
        foundation::DispatchQueue::main().asyncAfter(cacheImageDuration, [overlay] {
            if (const auto view = overlay.lock()) {
                view->removeFromSuperview();
                // The cue keeps the picture packed; the screen need not hold it whole until shown again.
                view->setImage(ui::Image());
            }
        }, lifetime());
    }
}

// Returned by reference, so one assignment installs the vibration for every screen. Until then the
// default does nothing, and calling it is harmless.
std::function<void()>& ScenePlayerViewController::vibrate() {
    static std::function<void()> vibration = [] {};
    return vibration;
}

void ScenePlayerViewController::startVibration(std::optional<VibratePattern> pattern) {
    if (pattern == VibratePattern::continuous) isAppeared = true;
    vibration_.start(pattern, stepLifetime());
}

std::function<void(const QUrl&)>& ScenePlayerViewController::playSoundOnce() {
    static std::function<void(const QUrl&)> play = [](const QUrl&) {};
    return play;
}

void ScenePlayerViewController::playNotificationAudio(const NotificationSettings& notification) {
    if (!lookAtLeast(player()->appearance(), velkaro::Appearance::os18)) return;
    const auto audio = notification.notificationAudio.as<AudioFileSetting>();
    // Both the name and the path must be given, and the path must lead to an existing file; a
    // folder or a missing file plays nothing.
    if (!audio || audio->fileName.isEmpty() || audio->path.isEmpty() || !QFileInfo(audio->path).isFile()) return;
    playSoundOnce()(QUrl::fromLocalFile(audio->path));
}

void ScenePlayerViewController::calibrateView(ui::View& view) {
    if (const auto owner = player()) calibrateViews(view, *owner);
}

// Only the vibration stops here; other work of the step goes on until the step ends. didAppeared
// is left alone, so it still tells that the screen has been shown, while isAppeared follows
// whether it is showing now.
void ScenePlayerViewController::viewWillDisappear(bool animated) {
    isAppeared = false;
    vibration_.stop();
    didSetupStatusBar = false;
}

}  // namespace velkaro
