/*
 * Builds and runs the lock screen: viewDidLoad places the views once, play() sets them afresh for
 * a step, and showUnlocked or playKeypadIslandUnlock runs the opening. Devices with Face ID get
 * the circles and the island views, others a padlock for the home button. The island's frames and
 * the gap in the status bar move together, so their timings have to be changed together. While the
 * screen shows, the island view lives in the status bar's layer: viewWillAppear lifts it there and
 * viewDidDisappear brings it back.
 */
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"

#include "Velkaro/chrome/status_bar_accessory.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/engine/view_calibration.h"
#include "Velkaro/scenes/lockscreen/common/lock_clock_fonts.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_shortcut_icons.h"
#include "Velkaro/uikit/inline_image_text.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

// The island's frames play at 30 a second.
double runLength(std::size_t frames) { return double(frames) / LockFrames::framesPerSecond; }

}  // namespace

void LockScreenOS16SceneViewController::registerScreen() {
    LockScreenAssets::registerFolder();
    // The factory ignores the look it is handed; one class serves them all and reads its
    // differences from lockLook().
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<LockScreenOS16SceneViewController>(); });
}

void LockScreenOS16SceneViewController::viewDidLoad() {
    LockScreenSceneBase::viewDidLoad();
    // Comes before the placing below: until a step arrives lockLook() answers with viewLook_, and
    // the Face ID branch takes its circle sizes from it.
    viewLook_ = buildLook();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());

    // Kept before the branch on Face ID, since both sides dereference this constraint.
    pressHomeBottomConstraint = placePageDotsAndHint(root);
    pressHomeLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
    placeWallpapers();

    const DateStackConstraints stack = placeDateStack(dateStackView, root);
    // These two constraints are held on to because play() later changes the top space and
    // applyClockFonts() the clock's height.
    topViewHeight = stack.bottom;
    timeHeightConstraint = stack.timeHeight;

    if (lockDevice().faceID) buildFaceIDBranch();
    else placeHomeButtonPadlock(*pressHomeBottomConstraint);

    placeTopAndBottomBars();
    placeFaceIDLabel();
    placeBackgroundOverlay(backgroundOverlay);
}

// Adds what only Face ID devices have, and overrides the hint's distance and font set just before
// in viewDidLoad.
void LockScreenOS16SceneViewController::buildFaceIDBranch() {
    const auto& root = view();
    pressHomeBottomConstraint->setConstant(35);
    pressHomeLabel->setFont(ui::Font::boldSystemFont(18));
    bottomBarImageView->setHidden(true);
    // The views join the screen before anything pins them, as a constraint between two views needs
    // a common ancestor when it is activated.
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             dynamicIslandImageView, leftBlurSlideView, rightBlurSlideView, lightSlideImageView, cameraSlideImageView}) {
        root->addSubview(part);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    placeIsland();
    const bool iPad = metrics().isNewIPad;
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{lightSlideImageView, cameraSlideImageView, rightBlurSlideView}) {
        part->setHidden(iPad);
    }
    // The padlock enters the stack here; play() takes the clock and date out and appends them
    // again, so they end up below it.
    dateStackView->addArrangedSubview(topLockImageView);
    activate(ui::anchors(topLockImageView).height.constraintEqualToConstant(27));
    topLockImageView->setContentMode(ui::ContentMode::ScaleAspectFit);

    const LockShortcutsLook& circles = lockLook().shortcuts;
    placeShortcutCircles(root, ui::anchors(root).bottom, circles.bottom, circles.inset, circles.side);
    for (const auto& circleView : {leftBlurSlideView, rightBlurSlideView}) {
        circleView->setClipsToBounds(true);
        // Half the side makes a full circle: 25 for a side of 50, 28 for 56. Clipping is what cuts
        // the blur to that shape.
        circleView->layer()->setCornerRadius(circles.side / 2);
    }
    placeShortcutIcons(circles.lightIcon, circles.cameraIcon);
    placeTopRightSlideView();
}

void LockScreenOS16SceneViewController::placeIsland() {
    const auto screen = ui::anchors(view()), island = ui::anchors(dynamicIslandImageView);
    // On the first call there is no constraint yet and the device's value is used; on a later call
    // the old constraint's constant carries over, including what play() wrote into it.
    const double top = dynamicIslandTopSpace ? dynamicIslandTopSpace->constant() : metrics().islandTop;
    dynamicIslandImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({island.centerX.constraintEqualTo(screen.centerX), island.width.constraintEqualToConstant(islandSize.width),
                                    island.height.constraintEqualToConstant(islandSize.height)});
    dynamicIslandTopSpace = activate(island.top.constraintEqualTo(screen.top, top));
}

void LockScreenOS16SceneViewController::liftIslandOverCutout() {
    const auto bar = host()->statusBar();
    const auto layer = bar ? bar->view() : nullptr;
    // Leaves the island alone without a status bar, on a device without an island, or when it is
    // not directly in this screen, which also makes a second lift in a row harmless.
    if (!layer || !metrics().hasDynamicIsland || dynamicIslandImageView->superview() != view()) return;
    // The layer spans the screen's width from its top, as the screen does.
    const double top = dynamicIslandTopSpace ? dynamicIslandTopSpace->constant() : metrics().islandTop;
    // The constraints tie the island to this screen, so they go before it changes parents; in the
    // layer it is placed by frame instead.
    removePlacementConstraints(*dynamicIslandImageView);
    layer->addSubview(dynamicIslandImageView);
    dynamicIslandImageView->setTranslatesAutoresizingMaskIntoConstraints(true);
    // Centres by hand: in a layer 390 wide, x is (390 - 126) / 2 = 132.
    dynamicIslandImageView->setFrame(ui::Rect({(layer->bounds().width() - islandSize.width) / 2, top}, islandSize));
}

void LockScreenOS16SceneViewController::returnIslandIntoScreen() {
    // No parent means the Face ID branch never added the island, and this screen as parent means
    // it was never lifted; neither needs a return.
    if (!dynamicIslandImageView->superview() || dynamicIslandImageView->superview() == view()) return;
    dynamicIslandImageView->removeFromSuperview();
    // Put back right above the date stack, then pinned anew, since its earlier constraints were
    // removed for the lift.
    view()->insertSubviewAbove(dynamicIslandImageView, dateStackView);
    placeIsland();
}

void LockScreenOS16SceneViewController::viewWillLayoutSubviews() {
    LockScreenSceneBase::viewWillLayoutSubviews();
    // Placed by frame, so the centring has to be worked out again at each layout: a view 375 wide
    // puts x at 137.5.
    topBar->setFrame({{(view()->frame().width() - 100) / 2, 6}, {100, 16}});
    didScrollContent(true);
}

LockScreenSceneBase::KeypadPlacement LockScreenOS16SceneViewController::keypadPlacement() const {
    // A hidden padlock (the island shows it) has no place in the stack to start under.
    const bool underPadlock = lockLook().keypadUnderPadlock && !topLockImageView->isHidden();
    // Without a view to start under, the keypad's title is placed from the screen's top.
    return {underPadlock ? std::static_pointer_cast<ui::View>(topLockImageView) : nullptr, lockLook().keypadBottom, lockLook().keypadCornerBottom};
}

void LockScreenOS16SceneViewController::loadIslandFrames(int first) {
    const auto frames = LockFrames::sequence(screenLook(), "dynamic_island_unlock_%03d", first, 36);
    dynamicIslandImageView->setImage(frames.empty() ? ui::Image() : frames.front());
    dynamicIslandImageView->setAnimationImages(frames);
    dynamicIslandImageView->setAnimationRepeatCount(1);
    dynamicIslandImageView->setAnimationDuration(runLength(std::size_t(37 - first)));
}

// Applies one step to views that may still carry the previous step's state, so it first resets
// visibility, alpha and pictures and then lets settings, look and device override them. Later
// lines win over earlier ones, which makes the order of the blocks matter.
void LockScreenOS16SceneViewController::play(const Step& step) {
    const LockScreenSettings& read = step.settings;
    const LockScreenOS16Look& shownLook = step.look;
    const ScreenLook& shown = step.screenLook;
    const auto& root = view();

    timeLabel->setHidden(false);
    dateLabel->setHidden(false);
    timeLabel->setAlpha(read.hideTime.on() ? 0 : 1);
    for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) {
        // Dark mode is asked first, so the glass is only reached in light mode.
        if (shown.isDark()) {
            circle->setBackgroundColor(ui::Color::clear());
            circle->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
        } else if (shownLook.glassCircles) {
            circle->setBackgroundColor(ui::Color::clear());
            applyPlayerBlurStyle(*circle, shown.look(), false);
        } else {
            circle->setBackgroundColor(ui::Color::white(0, 0.6));
            circle->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
        }
    }
    // Null without Face ID, where no island was placed.
    if (dynamicIslandTopSpace) dynamicIslandTopSpace->setConstant(step.metrics.islandTop);
    // Both labels leave the stack so that adding them again below can set their order by language.
    dateStackView->removeArrangedSubview(timeLabel);
    dateStackView->removeArrangedSubview(dateLabel);
    const bool darkIcons = step.host.statusBar() && step.host.statusBarState().statusBarStyle == StatusBarState::Content::dark;
    topRightSlideView->setBackgroundColor(shown.color(darkIcons ? lockIndicatorOnDarkIcons : ui::Color::white(1, 0.75)));
    applyKeypadLook();
    bgImageView->setFrame(root->bounds());
    applyLockWallpaper();
    setBackgroundBlurred(false);
    pressHomeLabel->setHidden(false);
    topBar->setImage(shown.picture(QStringLiteral("LockTopIcon")));
    topBar->setContentMode(ui::ContentMode::ScaleAspectFit);
    topBar->setHidden(lockDevice().faceID);
    bottomBarImageView->setImage(shown.picture(QStringLiteral("LockBottomIcon_os16")));
    bottomBarImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) {
        circle->setHidden(false);
        circle->setAlpha(1);
    }
    for (const auto& icon : {cameraSlideImageView, lightSlideImageView}) {
        icon->setHidden(false);
        icon->setAlpha(shownLook.shortcuts.iconAlpha);
    }
    // Has to follow the two loops above, which show these same views again.
    if (step.metrics.isNewIPad) {
        for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{leftBlurSlideView, rightBlurSlideView, cameraSlideImageView, lightSlideImageView}) {
            part->setHidden(true);
        }
    }

    // wasLocked decides alone when it tests true as a setting; otherwise reduceUnlockAnimation
    // does.
    const bool reduced = read.wasLocked ? read.wasLocked.on() : read.reduceUnlockAnimation.on();
    // The short run starts with the island already open at frame 22, so the status bar's gap is
    // set to match at once.
    if (reduced) setStatusBarMiddleSpace(200);
    const int firstIslandFrame = reduced ? 22 : 0;
    if (step.metrics.hasDynamicIsland) {
        loadIslandFrames(firstIslandFrame);
        dynamicIslandImageView->setHidden(false);
        topLockImageView->setHidden(true);
    } else {
        dynamicIslandImageView->setHidden(true);
        topLockImageView->setHidden(false);
    }

    readUseTransition(step.cue);
    const bool autoUnlock = !read.disableUnlock.on();
    readEntrySwitches(read);
    // A step that leaves this setting out keeps the font choice of the steps before it.
    if (const auto old = read.alwaysUseSystemFont.onIfSet()) useOldFont = *old;
    enableTapToContinue = read.tapToContinue.on();

    const bool dateFirst = shown.language().lockScreenDateOrder(/*os16AndLater=*/true);
    for (const auto& label : dateFirst ? std::vector{dateLabel, timeLabel} : std::vector{timeLabel, dateLabel}) {
        dateStackView->addArrangedSubview(label);
    }
    // Only a date above the clock needs the gap; with the clock first they touch.
    dateStackView->setSpacing(dateFirst ? (useOldFont ? 10 : 11) : 0);

    startUnlockHint(read, true);
    // The setting overrides what starting the hint left behind, and the look on the next line
    // overrides the setting, so a newest look hides the hint even if the step asks for it.
    if (const auto hide = read.hideBottomTextAnimation.onIfSet()) pressHomeLabel->setHidden(*hide);
    if (shownLook.hidesHint) pressHomeLabel->setHidden(true);

    loadPadlockFrames(shownLook.swipePadlockFrames && !read.hideTopTextAnimation.on());
    showLockShortcutIcons(*lightSlideImageView, *cameraSlideImageView, shownLook.shortcuts, shown, isBlackText());

    const bool passcodeAsked = readPasscode(read);
    if (passcodeAsked) {
        // With a passcode the opening is split in two: frames 0 to 23 play now, replacing the run
        // loaded above, and playKeypadIslandUnlock() plays 24 to 36 later. The 24 frames in 0.8
        // seconds keep the rate of 30 a second.
        if (step.metrics.hasDynamicIsland) {
            const auto frames = LockFrames::sequence(shown, "dynamic_island_unlock_%03d", 0, 23);
            animateStatusBarGap(200, 0.2, 0);
            // The still picture is what remains once the animation ends, so the island rests on
            // the last frame until the second half.
            dynamicIslandImageView->setImage(frames.empty() ? ui::Image() : frames.back());
            dynamicIslandImageView->setAnimationImages(frames);
            dynamicIslandImageView->setAnimationRepeatCount(1);
            dynamicIslandImageView->setAnimationDuration(0.8);
            dynamicIslandImageView->startAnimating();
        }
    }
    showStepTexts();
    showClock();
    if (topViewHeight) topViewHeight->setConstant(topSpace(read, shownLook.newIPadTopSpace));
    pressHomeLabel->setTextColor(shown.color(step.host.lockScreenTextColor()));
    topLockImageView->stopAnimating();
    applyWallpapers(read);
    installSwipe(read.swipeToUnlock.on());
    // A passcode holds back the timed unlock even when the step allows it.
    if (autoUnlock && !passcodeAsked) scheduleUnlock(read.delayBeforeUnlock.number());
    // The last word on the hint: without Face ID it stays hidden whatever the settings above
    // chose.
    if (!lockDevice().faceID) pressHomeLabel->setHidden(true);
    const StatusBarState& bar = step.host.statusBarState();
    // With a status bar, the short bar hides when that bar is invisible or in airplane mode;
    // without one it shows.
    topRightSlideView->setHidden(step.host.statusBar() ? !bar.visible || bar.enableAirplane : false);
    if (isVisible) layoutTopRightIndicator();
    didScrollContent(true);
    if (useTransition) {
        if (isAppeared) applyTransitionModifiers();
        else ui::SharedElementTransition::clearModifiers(*root);
    }
}

// Devices without Face ID or an island leave the opening to the base class. On an island device
// the frames loaded by play() run here, together with the gap in the status bar.
void LockScreenOS16SceneViewController::showUnlocked(bool animated) {
    if (!lockDevice().faceID || !metrics().hasDynamicIsland) {
        LockScreenSceneBase::showUnlocked(animated);
        if (lockDevice().faceID && animated) {
            const auto& frames = dynamicIslandImageView->animationImages();
            if (!frames.empty()) dynamicIslandImageView->setImage(frames.back());
        }
        return;
    }
    useSwipe = true;
    currentHomeText = screenLook().language().swipeUpToOpen();
    const auto& frames = dynamicIslandImageView->animationImages();
    // Set before the animation starts, so the island stays open when it ends, and is open at once
    // when nothing is animated.
    if (!frames.empty()) dynamicIslandImageView->setImage(frames.back());
    if (!animated) {
        setStatusBarMiddleSpace(0);
        return;
    }
    dynamicIslandImageView->startAnimating();
    // Only the full run, about 1.23 seconds, passes this test: its gap opens first and closes
    // later. The short run of 0.5 and the passcode's 0.8 already have a gap of 200 from play(), so
    // theirs only closes.
    if (dynamicIslandImageView->animationDuration() > 1) {
        animateStatusBarGap(200, 0.2, 0.1);
        // The closing starts from the opened gap, so it waits for its own moment.
        after<LockScreenOS16SceneViewController>(0.8, [](LockScreenOS16SceneViewController& screen) { screen.animateStatusBarGap(0, 0.3, 0); });
    } else {
        animateStatusBarGap(0, 0.3, 0.1);
    }
}

// The second half of the passcode's opening: 13 frames, about 0.43 seconds, picking up after frame
// 23 where play() stopped. The gap play() opened closes along with it.
void LockScreenOS16SceneViewController::playKeypadIslandUnlock() {
    const auto frames = LockFrames::sequence(screenLook(), "dynamic_island_unlock_%03d", 24, 36);
    dynamicIslandImageView->setImage(frames.empty() ? ui::Image() : frames.back());
    dynamicIslandImageView->setAnimationImages(frames);
    dynamicIslandImageView->setAnimationRepeatCount(1);
    dynamicIslandImageView->setAnimationDuration(runLength(13));
    dynamicIslandImageView->startAnimating();
    animateStatusBarGap(0, 0.3, 0);
}

void LockScreenOS16SceneViewController::layoutTopRightIndicator() {
    const auto bar = StatusBarAccessory::holder(*topRightSlideView);
    // Not in a status bar at the moment, so there is nothing to pin to and the view is left as it
    // was.
    if (!bar) return;
    topRightSlideView->setHidden(!metrics().isIphoneX);
    topRightSlideView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // This method runs from play() and from both appear calls, so the old pins are removed first;
    // otherwise they would pile up.
    removePlacementConstraints(*topRightSlideView);
    pinTopRightSlideViewUnder(*bar);
}

void LockScreenOS16SceneViewController::viewDidAppear(bool animated) {
    LockScreenSceneBase::viewDidAppear(animated);
    layoutTopRightIndicator();
}

// Undoes what viewWillAppear moved into the status bar, so neither the island nor the short bar
// stays behind over another screen.
void LockScreenOS16SceneViewController::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    returnIslandIntoScreen();
    host()->removeStatusBarAccessory(topRightSlideView);
}

void LockScreenOS16SceneViewController::viewWillAppear(bool animated) {
    // Added first because layoutTopRightIndicator() below returns early until the bar has a
    // holder.
    host()->addStatusBarAccessory(topRightSlideView);
    liftIslandOverCutout();
    LockScreenSceneBase::viewWillAppear(animated);
    layoutTopRightIndicator();
    applyClockFonts();
    showClock();
    dateLabel->setText(screenLook().date());
}

void LockScreenOS16SceneViewController::showClock() {
    if (!lockLook().digitClock) {
        showStrokedClock();
        return;
    }
    const ScreenLook shown = screenLook();
    // Each picture is looked up through the step's look under a name starting with the digit
    // prefix, so the time is drawn from images rather than a font.
    setTextWithInlineImages(*timeLabel, shown.shortTime(), {.prefix = LockScreenAssets::clockDigitPrefix, .spacing = 2},
                            [&shown](const QString& name) { return shown.picture(name); });
}

void LockScreenOS16SceneViewController::applyClockFonts() {
    const double scale = lockLook().clockScale;
    // The old font and the smallest phone keep the height set at load; the scaled height is for
    // the rounded clock alone.
    const bool roundedClock = !useOldFont && !metrics().isIphoneSE1;
    // Scales 1, 1.25 and 1.6 give heights of 80, 100 and 128.
    if (roundedClock && timeHeightConstraint) timeHeightConstraint->setConstant(80 * scale);
    // Replaces the 11 that play() leaves between a date and the clock below it.
    if (roundedClock && lockLook().digitClock) dateStackView->setSpacing(0);
    // The mouse look's fonts win over the old font setting, though the height above still follows
    // that setting.
    const LockClockFonts fonts = lockLook().mouseFonts ? LockClockFonts::mouse()
                                                      : LockClockFonts::forClock(useOldFont, metrics().isIphoneSE1, scale, ui::FontWeight::Medium);
    timeLabel->setFont(fonts.time);
    dateLabel->setFont(fonts.date);
    const ScreenLook shown = screenLook();
    const ui::Color text = shown.color(host()->lockScreenTextColor()).withAlpha(0.8);
    timeLabel->setTextColor(text);
    dateLabel->setTextColor(text);
    // Comes after setFont, which would otherwise replace the adapted font.
    adaptFontForMouseLook(*timeLabel, shown.look());
    adaptFontForMouseLook(*dateLabel, shown.look());
}

}  // namespace velkaro
