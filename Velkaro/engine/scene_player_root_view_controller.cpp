/*
 * Hosts a playing scene: a navigation controller shows the cue screens, and layers stacked over it
 * imitate the status bar, banners, overlay picture, calibration colour, home bar and a black
 * screen-off cover. A cue enters through presentCueScreen(), which finds its cached screen;
 * presentScene() sets that screen up, and finishPresentScene() puts it on show once the set-up
 * completes. Screens report their end through a stored callback that clears the overlays and
 * reaches runNextStep(). The player is held weakly, so code reading it allows for its absence. The
 * layers are put together in viewDidLoad(), and tearDown() drops the callbacks when the scene is
 * over.
 */
#include "Velkaro/engine/scene_player_root_view_controller.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/engine/overlay_views.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/setup_progress.h"
#include "Velkaro/engine/view_calibration.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/window.h"

#include <QPainter>
#include <QTextStream>

#include <cmath>

namespace velkaro {

namespace {

// Gives the view the parent's size and lets it follow later size changes. It does not add the
// view, so the caller still has to call addSubview().
void fill(ui::View& view, const ui::View& parent) {
    view.setFrame(parent.bounds());
    view.setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
}

}  // namespace

// Later methods call shared_from_this(), so a root has to be owned by a shared_ptr, as it is here.
// That call is not available inside the constructor, where the callbacks capture this instead.
std::shared_ptr<ScenePlayerRootViewController> ScenePlayerRootViewController::create(std::weak_ptr<ScenePlayer> player) {
    return ui::make<ScenePlayerRootViewController>(std::move(player));
}

ScenePlayerRootViewController::ScenePlayerRootViewController(std::weak_ptr<ScenePlayer> player)
    : player_(std::move(player)),
      backgroundImageView_(ui::make<ui::ImageView>()),
      backgroundBlurView_(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      dummyScreenView_(ui::make<ui::ImageView>()),
      // The island lives and dies with this root, so it may reach the root's bar directly.
      island_(DynamicIslandController::make({[this] { return this->player(); }, [this]() -> StatusBarState& { return statusBarState_; },
                                             [this] { statusValuesDidChange(); }})),
      statusBarContainer_(ui::make<TapThroughView>()),
      statusBar_(StatusBarHost::make()),
      notificationOverlayParentView_(ui::make<TapThroughView>()),
      overlayImageContainer_(ui::make<TapThroughView>()),
      overlayGestureView_(OverlayGestureView::create()),
      calibrationView_(ui::make<ui::View>()),
      calibrationLabel_(ui::make<ui::Label>()),
      fakeHomeBar_(ui::make<ui::View>()),
      blackView_(ui::make<ui::View>()),
      // The gestures live and die with this root, so they may reach it directly.
      reset_(ResetGestures::make({
          .view = [this] { return viewIfLoaded(); },
          .overlayImageVisible = [this] { return overlayImage && overlayImage->isVisible(); },
          .overlayImageTapped =
              [this] {
                  if (overlayImage->tapAction) overlayImage->tapAction();
                  overlayImage->stopAnimation();
              },
          .reset = [this] { resetPlayer(); },
      })) {
    // Pins the interface style to light, so the platform's dark mode does not recolour these
    // views.
    setOverrideUserInterfaceStyle(ui::UserInterfaceStyle::Light);
}

ScenePlayerRootViewController::~ScenePlayerRootViewController() = default;

// Adds the layers from back to front, each new subview lying over the earlier ones. The navigation
// view comes last and so covers the others until bringChromeToFront() restacks them after a screen
// is put on show. Callbacks handed to views here hold the root weakly, since the root owns those
// views and a strong pointer would keep both alive.
void ScenePlayerRootViewController::viewDidLoad() {
    const auto& root = view();
    const ui::Rect bounds = root->bounds();
    std::weak_ptr<ScenePlayerRootViewController> weak =
        std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this());

    backgroundImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    backgroundImageView_->setBackgroundColor(ui::Color::black());
    fill(*backgroundImageView_, *root);
    root->addSubview(backgroundImageView_);
    fill(*backgroundBlurView_, *root);
    root->addSubview(backgroundBlurView_);
    dummyScreenView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    // The cover picture fills the root and lies over the screens, so it must let touches through.
    dummyScreenView_->setUserInteractionEnabled(false);
    fill(*dummyScreenView_, *root);
    root->addSubview(dummyScreenView_);

    island_->placeViews(bounds);
    root->addSubview(island_->imageView());
    statusBarContainer_->setFrame({{0, 0}, {bounds.size.width, 54}});
    statusBarContainer_->setAutoresizingMask(ui::AutoresizingFlexibleWidth);
    root->addSubview(statusBarContainer_);
    // Without a status bar the container stays as an empty layer; the methods that use the bar
    // check for it as well.
    if (statusBar_) {
        const auto bar = statusBar_->view();
        fill(*bar, *statusBarContainer_);
        statusBarContainer_->addSubview(bar);
    }
    fill(*notificationOverlayParentView_, *root);
    root->addSubview(notificationOverlayParentView_);
    fill(*overlayImageContainer_, *root);
    root->addSubview(overlayImageContainer_);
    // An overlay picture assigned before the view loaded is kept.
    if (!overlayImage) overlayImage = OverlayImage::make();
    if (overlayImage) {
        const auto picture = overlayImage->view();
        fill(*picture, *overlayImageContainer_);
        overlayImageContainer_->addSubview(picture);
    }

    root->addSubview(island_->signalView());
    root->addSubview(island_->callTextLabel());
    root->addSubview(island_->chargingView());

    fill(*overlayGestureView_, *root);
    root->addSubview(overlayGestureView_);

    fill(*calibrationView_, *root);
    // The layer multiplies what lies below it, so white changes nothing, while a colour of (1,
    // 0.9, 0.8) takes a tenth off green and a fifth off blue. It covers the whole root, so its
    // interaction is off to let touches pass.
    calibrationView_->setBackgroundColor(ui::Color::whiteColor());
    calibrationView_->layer()->setCompositingFilter(QStringLiteral("multiplyBlendMode"));
    calibrationView_->setUserInteractionEnabled(false);
    calibrationView_->setHidden(true);
    root->addSubview(calibrationView_);
    calibrationLabel_->setNumberOfLines(0);
    calibrationLabel_->setTextAlignment(ui::TextAlignment::Right);
    calibrationLabel_->setTextColor(ui::Color::whiteColor());
    calibrationLabel_->setFont(ui::Font::boldSystemFont(50));
    fill(*calibrationLabel_, *calibrationView_);
    calibrationView_->addSubview(calibrationLabel_);

    // Centres the bar 8 points above the bottom edge. On a phone of 390 by 844 points the width is
    // 0.35 * 390 = 136.5, the left edge (390 - 136.5) / 2 = 126.75 and the top 844 - 13 = 831. The
    // corner radius of 2.5 is half the height of 5, which rounds the ends fully.
    const double barWidth = bounds.size.width * (DeviceFamily().isNewIPad() ? 0.3 : 0.35);
    fakeHomeBar_->setFrame({{(bounds.size.width - barWidth) / 2, bounds.size.height - 8 - 5}, {barWidth, 5}});
    fakeHomeBar_->setAutoresizingMask(ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleRightMargin |
                                      ui::AutoresizingFlexibleTopMargin);
    fakeHomeBar_->setHidden(true);
    fakeHomeBar_->setClipsToBounds(true);
    fakeHomeBar_->layer()->setCornerRadius(2.5);
    fakeHomeBar_->setBackgroundColor(ui::Color::white(0.5));
    root->addSubview(fakeHomeBar_);

    // The screens take their frame from this root's view, so they are built here, where that view
    // exists.
    if (const auto owner = player()) preloadScenes(owner->allCues);
    overlayGestureView_->hitCallback = [weak](ui::Point point) {
        const auto self = weak.lock();
        return self && self->gestureLayerTakesTouch(point);
    };

    blackViewTapGesture_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == ui::GestureRecognizerState::Recognized) self->runScreenOffEndAction();
    });
    blackView_->addGestureRecognizer(blackViewTapGesture_);
    blackView_->setBackgroundColor(ui::Color::black());
    // The cover stays deaf to taps until setScreenOffEndAction() enables it.
    blackView_->setUserInteractionEnabled(false);
    blackView_->setHidden(true);
    fill(*blackView_, *root);
    root->addSubview(blackView_);
    reset_->install(*overlayGestureView_, *root);

    navigation_ = ui::make<ui::NavigationController>();
    // Containment order: addChild() before the child's view joins the tree, didMoveToParent()
    // after it.
    addChild(navigation_);
    fill(*navigation_->view(), *root);
    root->addSubview(navigation_->view());
    navigation_->didMoveToParent(shared_from_this());
    navigation_->setNavigationBarHidden(true, false);
}

// Raised again on each layout pass, because a view added or moved to the front since then would
// otherwise show over the black cover.
void ScenePlayerRootViewController::viewDidLayoutSubviews() {
    if (const auto root = viewIfLoaded()) root->bringSubviewToFront(blackView_);
}

// Screens.

void ScenePlayerRootViewController::clearSceneViewControllers() { screens_.clear(); }

// Builds the screens of all the cues for the look in force, then loads and lays out each view
// ahead of its presentation. Progress goes out as the total, one step before each load, and an
// end. During preparation just the wording of the step differs. Without a player the os16 look is
// used.
void ScenePlayerRootViewController::preloadScenes(const CueList& cues) {
    const auto owner = player();
    screens_.build(cues, owner ? owner->appearance() : velkaro::Appearance::os16);
    SetupProgress::postBegin(screens_.count());
    const bool screenshots = owner && owner->isPreparing;
    screens_.forEach([&](const QString& key, const std::shared_ptr<ScenePlayerViewController>& screen) {
        SetupProgress::postStep((screenshots ? QStringLiteral("Screen Shot Load View for ") : QStringLiteral("Load View for ")) + key);
        loadScreen(*screen);
    });
    SetupProgress::postEnd();
}

void ScenePlayerRootViewController::preloadMissingScenes(const Cue& cue) {
    const auto owner = player();
    for (const auto& screen : screens_.buildMissing(cue, owner ? owner->appearance() : velkaro::Appearance::os16)) loadScreen(*screen);
}

void ScenePlayerRootViewController::loadScreen(ScenePlayerViewController& screen) {
    // The root is set before view() is first asked for, because that call loads the view and the
    // loading code may already need the root.
    screen.setRootViewController(std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this()));
    screen.view()->setFrame(view()->bounds());
    screen.view()->layoutIfNeeded();
}

void ScenePlayerRootViewController::resetSceneControllers() {
    screens_.forEach([](const QString&, const std::shared_ptr<ScenePlayerViewController>& screen) { screen->resetForNextRun(); });
}

void ScenePlayerRootViewController::presentCueScreen(const std::shared_ptr<Cue>& cue, bool animated, Action completion) {
    presentCueScreen(cue, cue->settingsByName(), animated, std::move(completion));
}

void ScenePlayerRootViewController::presentCueScreen(const std::shared_ptr<Cue>& cue, const SettingsByName& settings,
                                                     bool animated, Action completion) {
    const auto owner = player();
    const QString key = cue->sceneKey(owner ? owner->appearance() : velkaro::Appearance::os16);
    // The screens were made for the look in force when the scene was prepared; a theme cue since may
    // have chosen a look whose screen for this cue is another one.
    if (!screens_.screen(key)) preloadMissingScenes(*cue);
    const auto screen = screens_.screen(key);
    std::weak_ptr<ViewController> weak = weak_from_this();
    // Runs the caller's completion first and unhides the root's view after it. It is also called
    // when the cue has no screen, so a caller waiting for the completion is not left hanging.
    auto unhide = [weak, completion = std::move(completion)] {
        if (completion) completion();
        if (const auto self = weak.lock()) self->view()->setHidden(false);
    };
    if (!screen) {
        unhide();
        return;
    }
    presentScene(screen, settings, cue, animated, std::move(unhide));
}

// Ends the outgoing screen, marks both screens for the transition and starts the incoming one's
// set-up. The screen is not on show when this returns unless the set-up completes at once; the
// switch itself happens in finishPresentScene().
void ScenePlayerRootViewController::presentScene(const std::shared_ptr<ScenePlayerViewController>& screen,
                                                 const SettingsByName& settings, const std::shared_ptr<Cue>& cue,
                                                 bool animated, std::function<void()> completion) {
    const auto& root = view();
    // updateProximityState() sets the alpha to 0 while the sensor is covered; a new screen brings
    // the root back.
    if (root->alpha() == 0) root->setAlpha(1);
    hideBanners();
    hideChromaPanel();
    auto incoming = screen;
    const auto outgoing = current_;
    const auto owner = player();
    bool animate = animated && owner && owner->useTransition;
    bool endOutgoing = true;
    // A screen cannot slide in over itself, so when an animated cue needs the screen already on
    // show, a second instance for the same key takes turns with the first. With instances A and B
    // and A on show, the next such cue gets B and the one after it A again. The outgoing instance
    // is then not ended here, as it still has to be seen during the transition.
    if (animate && outgoing == incoming && cue) {
        const QString key = cue->sceneKey(owner->appearance());
        if (const auto second = screens_.secondScreen(key)) {
            incoming = second == outgoing ? screens_.screen(key) : second;
            endOutgoing = false;
        }
    }
    // The flag tells the outgoing screen whether it is about to be used again itself, as happens
    // without animation or without a second instance.
    if (endOutgoing && outgoing) outgoing->endSceneBeforeNext(outgoing == incoming, incoming);
    using Mark = ScenePlayerViewController::TransitionMark;
    if (outgoing) outgoing->setTransitionMark(incoming->usePreviousScreenTransition ? Mark::previousScreen : Mark::none);
    // Comes after the outgoing mark: if both pointers name the same screen, this value is the one
    // that stays.
    incoming->setTransitionMark(outgoing && outgoing->useNextScreenTransition ? Mark::nextScreen : Mark::none);
    std::weak_ptr<ViewController> weak = weak_from_this();
    // Each set-up gets a number, and settingUpScene_ holds the newest one still running, or 0. If
    // set-up 5 starts while 4 is running, the end of 4 finds 5 there and leaves it, so the root
    // still counts as setting up. The number is stored before the call because the completion may
    // run inside it.
    const std::uint64_t setUp = settingUpScene_ = ++setUpsAsked_;
    // The closure keeps the incoming screen alive even if the cache is cleared meanwhile, but
    // holds the root weakly, so a set-up that outlives the root does nothing.
    incoming->setupSceneWithCompletion(settings, cue, [weak, incoming, cue, animate, completion, setUp] {
        if (const auto self = std::static_pointer_cast<ScenePlayerRootViewController>(weak.lock())) {
            if (self->settingUpScene_ == setUp) self->settingUpScene_ = 0;
            self->finishPresentScene(incoming, cue, animate, completion);
        }
    });
}

void ScenePlayerRootViewController::finishPresentScene(const std::shared_ptr<ScenePlayerViewController>& incoming,
                                                       const std::shared_ptr<Cue>& cue, bool animate,
                                                       const std::function<void()>& completion) {
    // Read again instead of passed in, because current_ may have changed while the set-up was
    // running.
    const auto outgoing = current_;
    // The outgoing screen chooses the transition if it has one for what follows; otherwise the
    // incoming screen's own type counts. A type of None also switches the animation off.
    const auto kind = outgoing && outgoing->hasNextTransition ? outgoing->transitionAnimationType(cue) : incoming->transitionType;
    if (kind == ui::NavigationController::TransitionKind::None) animate = false;
    if (overlayImage) {
        if (overlayImage->hideWhenMoveCue()) overlayImage->hide();
        overlayImage->stopAnimation();
    }
    // The old screen loses its end action so that it cannot advance the scene once replaced. This
    // has to come before the new assignment below: when the same screen is shown again, the
    // reverse order would wipe the action just set.
    if (outgoing) outgoing->didEndAction = nullptr;
    current_ = incoming;
    std::weak_ptr<ViewController> weak = weak_from_this();
    incoming->didEndAction = [weak] {
        if (const auto self = std::static_pointer_cast<ScenePlayerRootViewController>(weak.lock())) self->advanceOverlays();
    };
    // A second animated change during a running transition would collide with it, so the new
    // screen is then put in place at once.
    if (navigation_->isInTransition()) animate = false;
    // The kind must be set before setViewControllers(), which starts the transition.
    navigation_->setTransitionKind(kind);
    navigation_->setViewControllers({incoming}, animate);
    bringChromeToFront();
    if (completion) completion();
}

// Lists the layers from back to front, beginning with the screens. The navigation controller does
// not exist until viewDidLoad() makes it, so empty entries are removed. The black cover is left
// out because bringChromeToFront() puts it above this whole list.
std::vector<std::shared_ptr<ui::View>> ScenePlayerRootViewController::chromeOrder() const {
    std::vector<std::shared_ptr<ui::View>> order = {
        navigation_ ? navigation_->viewIfLoaded() : nullptr, dummyScreenView_, overlayImageContainer_,
        island_->imageView(), island_->signalView(), island_->callTextLabel(), statusBarContainer_,
        island_->chargingView(), notificationOverlayParentView_, overlayGestureView_, fakeHomeBar_, calibrationView_,
    };
    std::erase(order, nullptr);
    return order;
}

void ScenePlayerRootViewController::bringChromeToFront() {
    const auto root = viewIfLoaded();
    if (!root) return;
    // Raising each view in turn leaves the last one on top, so the list's order becomes the
    // stacking order.
    for (const auto& view : chromeOrder()) root->bringSubviewToFront(view);
    root->bringSubviewToFront(blackView_);
}

bool ScenePlayerRootViewController::navigationInTransition() const { return navigation_ && navigation_->isInTransition(); }

void ScenePlayerRootViewController::hideBanners() {
    // Goes through a copy, since a banner that ends while hiding erases itself from
    // notificationOverlayViews, which would invalidate the iteration.
    for (const auto& banner : std::vector(notificationOverlayViews)) banner->hide(true);
}

void ScenePlayerRootViewController::showNotificationOverlay(const std::shared_ptr<NotificationOverlay>& banner,
                                                           const SettingsByName& settings, std::function<void()> endClosure) {
    std::weak_ptr<ScenePlayerRootViewController> weak =
        std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this());
    // The work waits for the main queue, so the banner is not up when this returns. The closure
    // keeps the banner alive until then and does nothing if the root is gone.
    foundation::DispatchQueue::main().async([weak, banner, settings, endClosure = std::move(endClosure)] {
        const auto self = weak.lock();
        if (!self) return;
        self->hideBanners();
        const auto view = banner->view();
        view->setFrame(self->notificationOverlayParentView_->bounds());
        view->setAutoresizingMask(ui::AutoresizingFlexibleWidth);
        self->notificationOverlayParentView_->addSubview(view);
        self->notificationOverlayViews.push_back(banner);
        // The action is stored in the banner itself, so a strong pointer to the banner would be a
        // cycle that never frees it.
        std::weak_ptr<NotificationOverlay> weakBanner = banner;
        banner->didEndAction = [weak, weakBanner, endClosure](bool skip) {
            const auto root = weak.lock();
            const auto ended = weakBanner.lock();
            if (!root || !ended) return;
            auto& banners = root->notificationOverlayViews;
            // endClosure runs for the newest banner alone. With banners a and b in the list, the
            // end of a is ignored because b is at the back, so a replaced banner does not advance
            // the scene. The check must come before the erase below, which takes the ended banner
            // off the list.
            if (!skip && !banners.empty() && banners.back() == ended && endClosure) endClosure();
            std::erase(banners, ended);
        };
        if (const auto player = self->player()) calibrateViews(*view, *player);
        self->notificationOverlayParentView_->layoutIfNeeded();
        banner->show(settings);
    });
}

void ScenePlayerRootViewController::showNotificationOverlay(const SettingsByName& settings, Action endAction) {
    if (const auto banner = NotificationOverlay::make()) showNotificationOverlay(banner, settings, std::move(endAction));
}

void ScenePlayerRootViewController::showOverlayImage(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    if (!overlayImage) return;
    overlayImage->configure(settings, cue);
    overlayImage->show();
}

void ScenePlayerRootViewController::setOverlayImageEndAction(Action action) {
    if (overlayImage) overlayImage->didEndAction = std::move(action);
}

// False tells the caller that there is no screen on show to carry the overlay.
bool ScenePlayerRootViewController::installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    if (!current_) return false;
    current_->installCallOverlay(settings, cue);
    return true;
}

// Replaces the action that finishPresentScene() gave the screen. It lasts until the next
// presentation, which clears the outgoing screen's action and sets its own.
void ScenePlayerRootViewController::setCurrentScreenDidEndAction(Action action) {
    if (current_) current_->didEndAction = std::move(action);
}

void ScenePlayerRootViewController::dismissOverlayImage() {
    if (!overlayImage || !overlayImage->isVisible()) return;
    overlayImage->hide();
    overlayImage->stopAnimation();
}

// Clears banners and the overlay picture before the step, so they do not stay over the next cue's
// screen.
void ScenePlayerRootViewController::advanceOverlays() {
    hideBanners();
    dismissOverlayImage();
    runNextStep();
}

bool ScenePlayerRootViewController::calibrates() const {
    const auto owner = player();
    return owner && owner->enableCalibrate;
}

ui::Color ScenePlayerRootViewController::calibrationColor() const {
    const auto owner = player();
    // White is the neutral value here: multiplied with the picture, it changes nothing.
    return owner ? owner->calibrateColor() : ui::Color::whiteColor();
}

ui::Color ScenePlayerRootViewController::lockScreenTextColor() const {
    const auto owner = player();
    return owner ? owner->lockScreenTextColor : ui::Color::whiteColor();
}

bool ScenePlayerRootViewController::isTextLess() const {
    const auto owner = player();
    return owner && owner->isTextLess;
}

bool ScenePlayerRootViewController::hidesTexts() const {
    const auto owner = player();
    return owner && owner->hidesTexts();
}
ui::Color ScenePlayerRootViewController::calibratedColor(const ui::Color& color) const {
    const auto owner = player();
    return owner ? owner->calibratedColor(color) : color;
}

QImage ScenePlayerRootViewController::calibratedImage(const QImage& image) const {
    const auto owner = player();
    return owner ? owner->calibratedImage(image) : image;
}

std::shared_ptr<Cue> ScenePlayerRootViewController::currentCue() const {
    const auto owner = player();
    return owner ? owner->currentCue : nullptr;
}

std::shared_ptr<Cue> ScenePlayerRootViewController::nextCue() const {
    const auto owner = player();
    return owner ? owner->firstRestCue() : nullptr;
}

bool ScenePlayerRootViewController::isPreparing() const {
    const auto owner = player();
    return owner && owner->isPreparing;
}

bool ScenePlayerRootViewController::isPreloading() const {
    const auto owner = player();
    return owner && owner->isPreloading;
}

SharedScreenState ScenePlayerRootViewController::sharedState() const { return SharedScreenState(player()); }

std::shared_ptr<LockScreenCharging> ScenePlayerRootViewController::makeLockScreenCharging(std::weak_ptr<ui::View> topRightSlideView,
                                                                                          std::function<void(double delay)> scheduleUnlock) {
    return LockScreenCharging::make({std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this()), player_,
                                     std::move(topRightSlideView), std::move(scheduleUnlock)});
}

void ScenePlayerRootViewController::runNextStep() {
    if (!nextStepAction) return;
    // The action may replace itself; it runs from a copy.
    const auto action = nextStepAction;
    action();
}

void ScenePlayerRootViewController::presentForScreenshot(const std::shared_ptr<Cue>& cue, bool hideStatusBar,
                                                         std::function<void()> done) {
    // Switches animations off until this method returns, so changes made in it take effect at
    // once.
    const ui::ScopedAnimationsDisabled still;
    loadViewIfNeeded();
    // A view outside any window is put in a window kept for preparation, which is made once and
    // used again. A root already in a window stays there.
    if (!view()->window()) {
        if (!preparationWindow_) preparationWindow_ = ui::make<ui::Window>();
        preparationWindow_->addSubview(view());
    }
    view()->setHidden(false);
    const double delay = cue->presentationDelay();
    // The cue's presentation delay starts counting when the screen is in place, not when this is
    // called, so done follows the set-up by at least that long.
    presentCueScreen(cue, false, [delay, done = std::move(done)] {
        foundation::DispatchQueue::main().asyncAfter(delay, done);
    });
}

// Renders the root without the calibration layer, so the picture has the uncorrected colours. Both
// layers get back the hidden state they had before, which may itself have been hidden.
QImage ScenePlayerRootViewController::renderForScreenshot(bool hideStatusBar) {
    const bool calibrationHidden = calibrationView_->isHidden();
    const bool barHidden = statusBarContainer_->isHidden();
    calibrationView_->setHidden(true);
    if (hideStatusBar) statusBarContainer_->setHidden(true);
    const QImage picture = ui::OffscreenHost(view()).render();
    calibrationView_->setHidden(calibrationHidden);
    statusBarContainer_->setHidden(barHidden);
    return picture;
}

// Stops the timers and drops the stored callbacks, whose captures could otherwise keep objects
// alive or run steps of a scene that is over. The root itself stays usable as an object, since the
// overlay and the cover remain in place.
void ScenePlayerRootViewController::tearDown() {
    island_->cancelTimers();
    if (hideHomeBarTimer_) hideHomeBarTimer_->invalidate();
    if (current_) current_->didEndAction = nullptr;
    nextStepAction = nullptr;
    didEndAlertAction = nullptr;
    resetAction = nullptr;
    screenOffEndAction_ = nullptr;
    overlayHitTestCallback = nullptr;
    overlayGestureView_->tapCallback = nullptr;
    overlayGestureView_->swipeCallback = nullptr;
    notificationOverlayViews.clear();
    if (overlayImage) {
        overlayImage->didEndAction = nullptr;
        overlayImage->tapAction = nullptr;
    }
    clearSceneViewControllers();
    // Nothing turns the phone back once the scene is over: it is held upright again.
    setRotation(false, ForceOrientation::none);
}

// CueStage.

std::function<void()> ScenePlayerRootViewController::overlayTapCallback() const { return overlayGestureView_->tapCallback; }

void ScenePlayerRootViewController::setOverlayTapCallback(Action callback) { overlayGestureView_->tapCallback = std::move(callback); }

void ScenePlayerRootViewController::setOverlaySwipeCallback(Action callback) {
    overlayGestureView_->swipeCallback = std::move(callback);
}

// Takes a hit test in fractions of the root's size. On a root of 390 by 844 points a touch at
// (195, 211) is passed on as (0.5, 0.25), so an area is independent of the device. Without a hit
// test the tap is stored but the overlay takes no touch outside the reset corner.
void ScenePlayerRootViewController::setOverlayTapArea(std::function<bool(double, double)> hit, std::function<void()> tap) {
    overlayGestureView_->tapCallback = std::move(tap);
    if (!hit) {
        overlayHitTestCallback = nullptr;
        return;
    }
    // The callback is the root's own, so it never outlives the root it reads.
    overlayHitTestCallback = [this, hit = std::move(hit)](ui::Point point) {
        const auto root = viewIfLoaded();
        if (!root) return false;
        const ui::Rect frame = root->frame();
        // A root without a size cannot give fractions; this also keeps the division below from
        // dividing by zero.
        if (frame.width() <= 0 || frame.height() <= 0) return false;
        return hit(point.x / frame.width(), point.y / frame.height());
    };
}

void ScenePlayerRootViewController::setOverlayHitTestCallback(std::function<bool(ui::Point)> callback) {
    overlayHitTestCallback = std::move(callback);
}

void ScenePlayerRootViewController::setBlackViewHidden(bool hidden) { blackView_->setHidden(hidden); }

void ScenePlayerRootViewController::setBlackViewTapRequirement(int taps, int touches) {
    // Both counts are held between 1 and 5: a request for 0 taps becomes 1, and 9 becomes 5.
    blackViewTapGesture_->setNumberOfTapsRequired(std::clamp(taps, 1, 5));
    blackViewTapGesture_->setNumberOfTouchesRequired(std::clamp(touches, 1, 5));
}

void ScenePlayerRootViewController::currentScreenDidTurnBackOn() {
    if (current_) current_->screenDidTurnBackOn();
}

void ScenePlayerRootViewController::setScreenOffEndAction(bool enabled, std::function<void()> action) {
    blackView_->setUserInteractionEnabled(enabled);
    screenOffEndAction_ = std::move(action);
}

void ScenePlayerRootViewController::runScreenOffEndAction() {
    // Taking the action out before running it makes it run once per setting. Touches are switched
    // off before the call too, so an action that sets a new screen-off action and enables it again
    // is not undone afterwards.
    const auto action = std::exchange(screenOffEndAction_, nullptr);
    blackView_->setUserInteractionEnabled(false);
    if (action) action();
}

// Keeps a wallpaper and its blurred copy in step; the lock and home images share this code. An
// unchanged picture returns early and spares the blur, and a null one clears both.
void ScenePlayerRootViewController::setWallpaper(QImage& image, QImage& blurred, const QImage& value) {
    if (image.isNull() && value.isNull()) return;
    if (!image.isNull() && !value.isNull() && image == value) return;
    image = value;
    if (value.isNull()) {
        blurred = QImage();
        return;
    }
    blurred = imaging::gaussianBlur(value, 64);
    const auto owner = player();
    if (owner && lookAtLeast(owner->appearance(), velkaro::Appearance::os26)) {
        QPainter painter(&blurred);
        // Darkens the blurred copy for looks from os26 on. The alpha is int(89.25) = 89, so a
        // channel value of 200 comes out at about 200 * (1 - 89 / 255) = 130.
        painter.fillRect(blurred.rect(), QColor(0, 0, 0, int(0.35 * 255)));
    }
}

void ScenePlayerRootViewController::setLockImage(const QImage& image) { setWallpaper(lockImage_, lockBlurImage_, image); }

void ScenePlayerRootViewController::setHomeImage(const QImage& image) { setWallpaper(homeImage_, homeBlurImage_, image); }

void ScenePlayerRootViewController::statusValuesDidChange() {
    const auto owner = player();
    if (statusBar_ && owner) statusBar_->update(statusBarState_, *owner);
}

// Changes made through here reach the bar at once; writing to statusBarState_ directly shows
// nothing until statusValuesDidChange() is called.
void ScenePlayerRootViewController::changeStatusBar(const std::function<void(StatusBarState&)>& change) {
    change(statusBarState_);
    statusValuesDidChange();
}

void ScenePlayerRootViewController::addStatusBarAccessory(const std::shared_ptr<ui::View>& view) {
    const auto holder = statusBar_ ? statusBar_->accessoryHolder() : nullptr;
    if (view && holder) holder->addSubview(view);
}

void ScenePlayerRootViewController::removeStatusBarAccessory(const std::shared_ptr<ui::View>& view) {
    const auto holder = statusBar_ ? statusBar_->accessoryHolder() : nullptr;
    // Removes the view if it is still in this bar's holder; one that has been moved elsewhere
    // since is left where it is.
    if (view && holder && view->superview() == holder) view->removeFromSuperview();
}

void ScenePlayerRootViewController::setStatusBarAnimationDisabled(bool disabled) {
    statusBarState_.disableAnimation = disabled;
    statusValuesDidChange();
}

void ScenePlayerRootViewController::applyStatusBarChoice(StatusBarChoice choice) {
    // A choice other than black or white leaves the content style as it was, so hiding the bar
    // with none keeps its style for later.
    statusBarState_.visible = choice != StatusBarChoice::none;
    if (choice == StatusBarChoice::black) statusBarState_.statusBarStyle = StatusBarState::Content::dark;
    if (choice == StatusBarChoice::white) statusBarState_.statusBarStyle = StatusBarState::Content::light;
    // The bar fades itself; its slot stays, as it also holds the hardware's island or notch.
    statusValuesDidChange();
}

// Covers the screens and the gesture layer. The black cover has a switch of its own, so a tap that
// ends the screen-off state still works while taps are ignored.
void ScenePlayerRootViewController::applyIgnoreTaps(bool ignore) {
    if (navigation_) navigation_->view()->setUserInteractionEnabled(!ignore);
    overlayGestureView_->setUserInteractionEnabled(!ignore);
}

void ScenePlayerRootViewController::showCalibrationColor(const ui::Color& color) {
    // Runs on the main queue, so it may be called from another thread; the layer is unhidden after
    // its colour is set and does not flash the old one.
    foundation::DispatchQueue::main().async([weak = weak_from_this(), color] {
        const auto self = std::static_pointer_cast<ScenePlayerRootViewController>(weak.lock());
        if (!self) return;
        self->calibrationView_->setBackgroundColor(color);
        self->calibrationView_->setHidden(false);
    });
}

// Home bar.

void ScenePlayerRootViewController::showFakeHomeBar(bool autoHide) {
    fakeHomeBar_->setHidden(false);
    // An earlier timer is stopped first, or it would fade out the bar that has just been shown
    // again.
    if (hideHomeBarTimer_) hideHomeBarTimer_->invalidate();
    hideHomeBarTimer_.reset();
    std::weak_ptr<ui::View> bar = fakeHomeBar_;
    ui::View::animate(0.3, [bar] {
        if (const auto view = bar.lock()) view->setAlpha(1);
    });
    const auto owner = player();
    // Auto-hiding applies to looks from os26 on; older looks keep the bar. The fade starts after
    // 1.8 seconds and takes 0.3, so the bar is gone 2.1 seconds after the call.
    if (!autoHide || !owner || !lookAtLeast(owner->appearance(), velkaro::Appearance::os26)) return;
    hideHomeBarTimer_ = foundation::Clock::shared().schedule(1.8, [bar] {
        ui::View::animate(0.3, [bar] {
            if (const auto view = bar.lock()) view->setAlpha(0);
        });
    });
}

void ScenePlayerRootViewController::clearCoverPicture() { dummyScreenView_->setImage({}); }

void ScenePlayerRootViewController::setHomeBarHidden(bool hidden) {
    isHomeBarHidden = hidden;
    setNeedsUpdateOfHomeIndicatorAutoHidden();
}

// Fades the bar by its alpha and leaves the view unhidden, so showFakeHomeBar() can fade it in
// again from 0. The pending auto-hide is stopped, as it has nothing left to do.
void ScenePlayerRootViewController::hideFakeHomeBar() {
    fakeHomeBar_->setHidden(false);
    if (hideHomeBarTimer_) hideHomeBarTimer_->invalidate();
    hideHomeBarTimer_.reset();
    std::weak_ptr<ui::View> bar = fakeHomeBar_;
    ui::View::animate(0.3, [bar] {
        if (const auto view = bar.lock()) view->setAlpha(0);
    });
}

// Orientation and proximity.

unsigned ScenePlayerRootViewController::supportedInterfaceOrientations() const {
    using namespace ui;
    // Free rotation widens a forced direction to its whole family: landscapeLeft allows both
    // landscapes, portrait both portraits. Without it just the forced direction is allowed, except
    // that upside down falls back to plain portrait on devices other than a tablet.
    switch (forceOrientation_) {
    case ForceOrientation::none:
        return enableRotation ? InterfaceOrientationMaskAll : InterfaceOrientationMaskPortrait;
    case ForceOrientation::portrait:
        return enableRotation ? (InterfaceOrientationMaskPortrait | InterfaceOrientationMaskPortraitUpsideDown)
                              : InterfaceOrientationMaskPortrait;
    case ForceOrientation::portraitUpsideDown:
        if (enableRotation) return InterfaceOrientationMaskPortrait | InterfaceOrientationMaskPortraitUpsideDown;
        return Device::current().idiom() == UserInterfaceIdiom::Pad ? InterfaceOrientationMaskPortraitUpsideDown
                                                                   : InterfaceOrientationMaskPortrait;
    case ForceOrientation::landscapeLeft:
        return enableRotation ? InterfaceOrientationMaskLandscape : InterfaceOrientationMaskLandscapeLeft;
    case ForceOrientation::landscapeRight:
        return enableRotation ? InterfaceOrientationMaskLandscape : InterfaceOrientationMaskLandscapeRight;
    }
    return InterfaceOrientationMaskPortrait;
}

void ScenePlayerRootViewController::setForceOrientation(ForceOrientation orientation) {
    const bool changed = orientation != forceOrientation_;
    // Stored before the device is turned, because supportedInterfaceOrientations() reads this
    // field and has to allow the new direction by then. An unchanged value does not touch the
    // device.
    forceOrientation_ = orientation;
    if (!changed) return;
    // Interface and device landscape orientations are mirror images.
    auto device = ui::DeviceOrientation::Portrait;
    if (orientation == ForceOrientation::portraitUpsideDown) device = ui::DeviceOrientation::PortraitUpsideDown;
    if (orientation == ForceOrientation::landscapeLeft) device = ui::DeviceOrientation::LandscapeRight;
    if (orientation == ForceOrientation::landscapeRight) device = ui::DeviceOrientation::LandscapeLeft;
    ui::Device::current().setOrientation(device);
}

void ScenePlayerRootViewController::setRotation(bool enabled, ForceOrientation orientation) {
    // Set before the orientation for the same reason: the allowed directions depend on both
    // fields.
    enableRotation = enabled;
    setForceOrientation(orientation);
}

// Reads the direction from the stronger of the two axes and ignores values up to 0.1, so a phone
// lying flat keeps its last orientation. For example, (0.8, -0.3) gives LandscapeRight, (0.1,
// -0.9) Portrait, and (0.05, -0.08) no change. Equal strengths go to the y axis.
void ScenePlayerRootViewController::trackDeviceOrientation(double x, double y) {
    std::optional<ui::DeviceOrientation> tracked;
    if (std::abs(x) > std::abs(y)) {
        if (std::abs(x) > 0.1) tracked = x > 0 ? ui::DeviceOrientation::LandscapeRight : ui::DeviceOrientation::LandscapeLeft;
    } else if (std::abs(y) > 0.1) {
        tracked = y < 0 ? ui::DeviceOrientation::Portrait : ui::DeviceOrientation::PortraitUpsideDown;
    }
    if (!tracked || *tracked == currentOrientation_) return;
    currentOrientation_ = *tracked;
    applyTrackedOrientation();
}

void ScenePlayerRootViewController::applyTrackedOrientation() {
    const bool portraitTracked = currentOrientation_ == ui::DeviceOrientation::Portrait ||
                                 currentOrientation_ == ui::DeviceOrientation::PortraitUpsideDown;
    const bool portraitForced =
        forceOrientation_ == ForceOrientation::portrait || forceOrientation_ == ForceOrientation::portraitUpsideDown;
    const bool landscapeForced =
        forceOrientation_ == ForceOrientation::landscapeLeft || forceOrientation_ == ForceOrientation::landscapeRight;
    // Turns the device within the forced family alone: a forced landscape follows a turn from one
    // landscape to the other but ignores portrait. With nothing forced, neither condition holds
    // and the device is left as it is.
    if ((portraitForced && portraitTracked) || (landscapeForced && !portraitTracked)) {
        ui::Device::current().setOrientation(currentOrientation_);
    }
}

void ScenePlayerRootViewController::updateProximityState(bool covered) {
    const auto root = viewIfLoaded();
    if (!root) return;
    root->setAlpha(covered ? 0 : 1);
    // Drops running animations so that the root goes dark or comes back at once, without a fade.
    root->layer()->removeAllAnimations();
}

void ScenePlayerRootViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    auto& center = foundation::NotificationCenter::defaultCenter();
    // Removes the observer of an earlier appearance, so repeated calls do not leave two of them
    // reacting to one change.
    center.removeObserver(std::exchange(proximityObserver_, {}));
    std::weak_ptr<ScenePlayerRootViewController> weak =
        std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this());
    // Bound to this root's lifetime rather than removed by its destructor: the shared player's root may
    // outlive the centre at exit.
    proximityObserver_ = center.addObserver(devices::ProximitySensor::stateDidChangeNotification, lifetime(),
                                            [weak](const foundation::Notification&) {
                                                if (const auto root = weak.lock()) {
                                                    root->updateProximityState(devices::ProximitySensor::shared()->proximityState());
                                                }
                                            });
    // Keys from a remote (or the editor's preview) reach whichever screen is about to appear last.
    RemoteKeySlot::install(
        [weak](const RemoteKey& key) {
            if (const auto root = weak.lock()) root->handleRemoteKey(key);
        },
        lifetime());
}

void ScenePlayerRootViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // Proximity changes are no longer followed while the root is off screen; viewWillAppear()
    // registers again.
    foundation::NotificationCenter::defaultCenter().removeObserver(std::exchange(proximityObserver_, {}));
}

}  // namespace velkaro
