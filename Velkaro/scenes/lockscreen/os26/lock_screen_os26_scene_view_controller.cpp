/*
 * Runs the os26 lock screen: it builds the clock, shortcuts, padlock and keypad, then plays cue
 * steps on them. viewDidLoad() builds the tree once, play() dresses it again for each step and
 * arms the automatic unlock, and endSetUpWhenReady() waits for the glass clock before it reports
 * completion. The timer reaches showUnlocked(), while taps go through proceedToUnlock(), which
 * chooses between Face ID, the keypad and a plain unlock. run_ holds the flags these paths share,
 * and delayed work reaches the screen through after<Screen> or weak guards.
 */
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"

#include "Velkaro/chrome/status_bar_accessory.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/engine/view_calibration.h"
#include "Velkaro/scenes/lockscreen/common/keypad_pop_animator.h"
#include "Velkaro/scenes/lockscreen/common/lock_clock_fonts.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_shortcut_icons.h"
#include "Velkaro/scenes/lockscreen/common/passcode_keypad_motion.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_gate.h"
#include "Velkaro/uikit/inline_image_text.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

using Screen = LockScreenOS26SceneViewController;

// Touches stay live while the keypad arrives and the lock face fades, so a quick tap is not lost
// to a running animation.
constexpr unsigned interactiveAnimation = ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionAllowAnimatedContent;

}  // namespace

// The shared lock screen pictures and this folder are registered along with the screen. The
// factory ignores the look it is handed and passes FaceLayouts::own, which is what lets the new
// iPad and 1170 phone layouts apply.
void Screen::registerScreen() {
    LockScreenAssets::registerFolder();
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/lockscreen/os26"));
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<Screen>(FaceLayouts::own); });
}

// The island plays the entry's unlock frames and the entry ends the step, so its rules are those of the
// os16 screen; only the end's delay differs, per cue.
Screen::LockScreenOS26SceneViewController(FaceLayouts layouts)
    : SceneScreen(lockScreenStepSettingsTable(), PasscodeEntryRules{.extendsQueue = true, .keyPathUnlockPlaysIsland = true}),
      glassTimeLabel(ui::make<GlassNumeralLabel>()),
      faceLayouts_(layouts) {
    // Both names point at one object, so a font, text or alpha set through timeLabel also reaches
    // the glass label. It is set in the constructor to be in place before the view is built.
    timeLabel = glassTimeLabel;
}

// View build.

void Screen::viewDidLoad() {
    LockScreenSceneBase::viewDidLoad();
    viewLook_ = buildLook();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    root->addSubview(swipeView);
    pinEdgesToSuperview(swipeView);
    swipeView->setBackgroundColor(lockLook().swipeViewColor);

    const auto swipe = ui::anchors(swipeView);
    // Kept for the branch at the end of the build: buildFaceIDBranch() changes its constant, and
    // the home button path dereferences it, so it must not be null by then.
    pressHomeBottomConstraint = placePageDotsAndHint(swipeView);
    keypadEnterLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Semibold));
    placeWallpapers();

    // Two of the stack's constraints are kept for later: play() moves the whole stack through
    // topViewHeight, and applyClockFonts() resizes the clock through timeHeightConstraint.
    const DateStackConstraints stack = placeDateStack(dateStackView, swipeView);
    topViewHeight = stack.bottom;
    timeHeightConstraint = stack.timeHeight;
    pressHomeLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));

    swipeView->addSubview(fakeHomeBar);
    fakeHomeBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto bar = ui::anchors(fakeHomeBar);
    // The width is a share of the swipe view, so it follows the screen: 0.35 of 390 points gives
    // 136.5.
    ui::LayoutConstraint::activate({bar.width.constraintEqualTo(swipe.width, metrics().fakeHomeBarWidth, 0),
                                    bar.height.constraintEqualToConstant(5), bar.bottom.constraintEqualTo(swipe.bottom, -8),
                                    bar.centerX.constraintEqualTo(swipe.centerX)});
    // Hidden until applyFakeHomeBar() meets a cue that turns it on.
    fakeHomeBar->setHidden(true);
    fakeHomeBar->setClipsToBounds(true);
    // Half of the 5 points of height, so the ends are fully round.
    fakeHomeBar->layer()->setCornerRadius(2.5);
    fakeHomeBar->setBackgroundColor(ui::Color::white(0.5));

    if (lockDevice().faceID) buildFaceIDBranch();
    else placeHomeButtonPadlock(*pressHomeBottomConstraint);

    placeTopAndBottomBars();
    placeFaceIDLabel();
    placeBackgroundOverlay(backgroundOverlay);

    const auto weak = weakSelf<Screen>();
    // The screen owns the clock, and the clock is given this callback, so the callback holds the
    // screen weakly; a strong hold could keep both alive. Until this line has run,
    // updateGlassClock() answers false.
    glassClock_ = std::make_shared<GlassClock>(foundation::guard(weak, [](Screen& screen, const QRectF& frame) {
        screen.placeGlassClockView(frame);
    }));
}

// Adds what a phone or iPad with Face ID shows on top of the shared build: the shortcut circles
// with their icons, and the padlock as a part of the date stack. It changes
// pressHomeBottomConstraint, so it has to run after the hint is placed.
void Screen::buildFaceIDBranch() {
    const bool newIPad = metrics().isNewIPad;
    pressHomeBottomConstraint->setConstant(35);
    pressHomeLabel->setFont(ui::Font::boldSystemFont(18));
    bottomBarImageView->setHidden(true);
    const ScreenLook shown = screenLook();
    lightSlideImageView->setImage(shown.picture(QStringLiteral("lock_light_iphonex")));
    cameraSlideImageView->setImage(shown.picture(QStringLiteral("lock_camera_iphonex")));
    // The circles go in before the icons, which keeps the icons on top. Each edge picture sits
    // inside its circle's content view and fills it.
    for (const auto& [circle, edge] : {std::pair{leftBlurSlideView, leftSlideEdgeView}, std::pair{rightBlurSlideView, rightSlideEdgeView}}) {
        swipeView->addSubview(circle);
        circle->setTranslatesAutoresizingMaskIntoConstraints(false);
        circle->contentView()->addSubview(edge);
        pinEdgesToSuperview(edge);
    }
    for (const auto& icon : {lightSlideImageView, cameraSlideImageView}) {
        swipeView->addSubview(icon);
        icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{lightSlideImageView, cameraSlideImageView, rightBlurSlideView}) {
        // The new iPad shows no shortcuts. play() unhides these views for each step and then hides
        // them again there, so a change here needs the same change in play().
        part->setHidden(newIPad);
    }
    dateStackView->addArrangedSubview(topLockImageView);
    // The new iPad layout fixes a square of 31 points. Elsewhere the height alone is fixed at 27,
    // and the width is left to the picture and the stack.
    const double padlock = usesNewIPadLayout() ? 31 : 27;
    activate(ui::anchors(topLockImageView).height.constraintEqualToConstant(padlock));
    if (usesNewIPadLayout()) activate(ui::anchors(topLockImageView).width.constraintEqualToConstant(padlock));
    topLockImageView->setContentMode(ui::ContentMode::ScaleAspectFit);

    // Positions and sizes come from the look: os26 gives circles of 56 points and os27 circles of
    // 59. play() applies the step's own values again through placeShortcutsAsIn().
    const LockShortcutsLook& circles = lockLook().shortcuts;
    placeShortcutCircles(swipeView, ui::anchors(pressHomeLabel).bottom, circles.bottom, circles.inset, circles.side);
    placeShortcutIcons(circles.lightIcon, circles.cameraIcon);
    for (const auto& icon : {lightSlideImageView, cameraSlideImageView}) icon->setAlpha(shortcutIconAlpha());
    leftBlurSlideView->setContentMode(ui::ContentMode::ScaleAspectFit);
    placeTopRightSlideView();
}

// Computed looks.

bool Screen::usesNewIPadLayout() const { return faceLayouts_ == FaceLayouts::own && metrics().isNewIPad; }

// The old font switches this layout off, so useOldFont must be read from the cue before spacings
// or the top space are asked for. play() keeps that order.
bool Screen::usesPhone1170Layout() const { return faceLayouts_ == FaceLayouts::own && metrics().is1170Phone && !useOldFont; }

double Screen::shortcutIconAlpha() const { return lockLook().shortcuts.iconAlpha; }

QString Screen::cameraShortcutImageName() const { return lockLook().shortcuts.cameraImageName; }

QString Screen::swipeUpHintText() const {
    // useFaceID decides between the two hints. animateKeypadIn() asks for the text while the
    // keypad's title is faded out.
    const auto& language = screenLook().language();
    return useFaceID ? language.swipeUpForFaceIDOrPasscode() : language.swipeUpForPasscode();
}

// The keypad must stay first: animateKeypadIn() skips the first entry to get the labels it fades
// in.
std::vector<std::shared_ptr<ui::View>> Screen::keypadViews() const {
    return {keypadView->view(), keypadEmergencyLabel, keypadCancelLabel, keypadDotsStackView, keypadEnterLabel};
}

// Set-up.

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    const auto weak = weakSelf<Screen>();
    // The part that needs a living screen. It is guarded, so it does nothing if the screen goes
    // away before the clock is ready.
    auto settle = foundation::guard(weak, [](Screen& screen) {
        screen.letStatusBarAnimate();
        screen.showDynamicIslandCharging();
    });
    // The completion runs first and without a guard, so the caller hears back even if the screen
    // has gone. The status bar and the charging moment follow it.
    auto finish = [settle, completion = std::move(completion)] {
        if (completion) completion();
        settle();
    };
    // With the time hidden there is no glass to wait for. The gate is still opened, with useGlass
    // false, so that both cases end through the same finish callback.
    const bool useGlass = !hideTimeOnLockScreen && !timeLabel->isHidden();
    if (useGlass) {
        // updateGlassClock() reads the label's font and its rectangle, so both must be settled
        // before the gate asks for the glass.
        applyClockFonts();
        view()->layoutIfNeeded();
    }
    GlassClockGate::open(
        useGlass, timeLabel,
        [weak](GlassClock::Completion done) {
            // Tells whether the guarded call ran. It is invoked on the spot, so capturing by
            // reference is sound, and done is moved from inside the guard alone, which leaves it
            // usable for the call below.
            bool updated = false;
            foundation::guard(weak, [&](Screen& screen) {
                updated = true;
                screen.updateGlassClock(std::move(done));
            })();
            // A screen gone meanwhile shows no glass.
            if (!updated) done(false);
        },
        stepLifetime(), std::move(finish));
}

// Dresses the screen for a step, which may follow another on the same views. What an earlier
// unlock or keypad left behind is undone first, then the cue's switches are read, then the
// spacings, texts and pictures that depend on them are set. The automatic unlock is armed near the
// end, once the island and the padlock are back in their closed state.
void Screen::play(const Step& step) {
    // playFailedUnlockSwipe() fades the wallpaper to 0, and this brings it back.
    bgImageView->setAlpha(1);
    // Made once and kept for later steps. Its callback schedules the unlock that
    // startAutomaticUnlock() left to it. The exchange clears the flag, so one deferral schedules
    // at most once, and a tap or the scene's end cancels it by clearing the flag first.
    if (!charging_) {
        charging_ = host()->makeLockScreenCharging(topRightSlideView, foundation::guard(weakSelf<Screen>(), [](Screen& screen, double delay) {
                                                       if (std::exchange(screen.run_.keepsDeferredUnlock, false)) screen.scheduleUnlock(delay);
                                                   }));
    }
    hideDynamicIslandCharging(false);
    run_.dynamicIslandCharging = step.settings.dynamicIslandCharging.on();
    // The failed swipe's slide is never removed on completion, so without this the swipe view
    // would stay a full height above the screen.
    swipeView->layer()->removeAllAnimations();

    const LockScreenSettings& read = step.settings;
    const LockScreenOS26Look& shownLook = step.look;
    const ScreenLook& shown = step.screenLook;
    const auto& root = view();

    // hideClock() hides both labels when the keypad or Face ID takes over, so each step has to
    // show them again.
    timeLabel->setHidden(false);
    dateLabel->setHidden(false);
    hideTimeOnLockScreen = read.hideTime.on();
    // The hidden time goes by alpha and not by setHidden(), because a hidden view would give up
    // its place in the stack and the date would move. Code that asks whether the clock shows must
    // therefore check hideTimeOnLockScreen as well.
    timeLabel->setAlpha(hideTimeOnLockScreen ? 0 : 1);
    swipeView->setBackgroundColor(shownLook.swipeViewColor);
    placeShortcutsAsIn(shownLook.shortcuts);
    // A glass system comes first, whatever the look's brightness. Without it, a dark look takes a
    // plain dark blur, and a light look takes a light blur under black at 0.6.
    if (shown.isDark() || step.metrics.runsGlassSystem) {
        for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) circle->setBackgroundColor(std::nullopt);
        if (step.metrics.runsGlassSystem) {
            styleShortcutButtons();
        } else {
            for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) circle->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
        }
    } else {
        for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) {
            circle->setBackgroundColor(ui::Color::white(0, 0.6));
            circle->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
            circle->setClipsToBounds(true);
            // Half the laid-out height gives a circle: 56 points give a radius of 28.
            circle->layer()->setCornerRadius(circle->frame().height() / 2);
        }
    }
    // Takes the labels out so that they can go back in this step's order further down. Both places
    // ask holdStack and have to agree, or the labels would be removed without returning.
    if (!holdStack) {
        dateStackView->removeArrangedSubview(timeLabel);
        dateStackView->removeArrangedSubview(dateLabel);
    }
    // Dark status bar content gets the indicator colour made for it. Otherwise the line is white,
    // at 0.35 in the new iPad layout and 0.75 elsewhere.
    const bool defaultStyle = step.host.statusBar() && step.host.statusBarState().statusBarStyle == StatusBarState::Content::dark;
    topRightSlideView->setBackgroundColor(defaultStyle ? shown.color(lockIndicatorOnDarkIcons)
                                                       : shown.color(ui::Color::white(1, usesNewIPadLayout() ? 0.35 : 0.75)));
    applyKeypadLook();
    bgImageView->setFrame(root->bounds());
    setBackgroundBlurred(false);
    pressHomeLabel->setHidden(false);
    topBar->setImage(shown.picture(QStringLiteral("LockTopIcon")));
    topBar->setFrame({{(root->frame().width() - 100) / 2, 6}, {100, 16}});
    topBar->setContentMode(ui::ContentMode::ScaleAspectFit);
    topBar->setHidden(lockDevice().faceID);
    bottomBarImageView->setImage(shown.picture(QStringLiteral("LockBottomIcon_os16")));
    bottomBarImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // animateKeypadIn() leaves these views both hidden and at alpha 0, so showing them takes this
    // loop and the alphas below.
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{leftBlurSlideView, rightBlurSlideView, cameraSlideImageView, lightSlideImageView}) {
        part->setHidden(false);
    }
    // When the bottom buttons follow a list, their alphas are left alone here.
    if (!bottomButtonsFollowAList()) {
        for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) circle->setAlpha(1);
        for (const auto& icon : {cameraSlideImageView, lightSlideImageView}) icon->setAlpha(shortcutIconAlpha());
    }
    // Has to come after the loop that unhides the shortcuts. It asks the device and not
    // usesNewIPadLayout(), so it holds for any face layout.
    if (step.metrics.isNewIPad) {
        for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{leftBlurSlideView, rightBlurSlideView, cameraSlideImageView, lightSlideImageView}) {
            part->setHidden(true);
        }
    }

    readUseTransition(step.cue);
    readEntrySwitches(read);
    // A cue that leaves this out keeps the earlier step's choice. It is read before the spacings,
    // because usesPhone1170Layout() depends on it.
    if (const auto old = read.alwaysUseSystemFont.onIfSet()) useOldFont = *old;
    enableTapToContinue = read.tapToContinue.on();

    if (!holdStack) {
        // The language decides whether the date or the clock stands on top. The spacing between
        // the two is set here too, though applyClockFonts() sets it to 0 for the rounded clock.
        const bool dateFirst = shown.language().lockScreenDateOrder(/*os16AndLater=*/true);
        for (const auto& label : dateFirst ? std::vector{dateLabel, timeLabel} : std::vector{timeLabel, dateLabel}) {
            dateStackView->addArrangedSubview(label);
        }
        dateStackView->setSpacing(dateFirst ? (useOldFont ? 10 : 11) : 0);
        if (dateFirst) {
            // The look's own value wins: os27 gives 5.4 on any device. os26 has none, so the 1170
            // layout takes 0.78 and other devices keep the stack's spacing.
            const double afterDate = shownLook.afterDateSpacing.value_or(usesPhone1170Layout() ? 0.78 : ui::StackView::spacingUseDefault);
            dateStackView->setCustomSpacing(afterDate, dateLabel);
        }
    }
    applyFakeHomeBar(step.settings);

    startUnlockHint(read, true);
    if (const auto hide = read.hideBottomTextAnimation.onIfSet()) pressHomeLabel->setHidden(*hide);
    // True when the cue names the setting and turns it off. A cue that leaves it out gives false,
    // the same as one that turns it on.
    const bool topTextAnimation = read.hideTopTextAnimation && !read.hideTopTextAnimation.on();
    pressHomeLabel->setHidden(true);
    if (step.metrics.runsGlassSystem) {
        // The keys are walked right after, so the keypad's view is loaded first. useBlurView has
        // to be set before setUpBackground(), and a key may still have no blur view, hence the
        // test.
        keypadView->loadViewIfNeeded();
        for (const auto& key : keypadView->keyButtons()) {
            key->useBlurView = true;
            key->setUpBackground();
            if (key->blurView) applyPlayerBlurStyle(*key->blurView, shown.look(), shown.isDark());
        }
    }
    loadPadlockFrames(topTextAnimation);
    // A copy, so the camera picture's name can be replaced without touching the step's look.
    LockShortcutsLook icons = shownLook.shortcuts;
    icons.cameraImageName = cameraShortcutImageName();
    showLockShortcutIcons(*lightSlideImageView, *cameraSlideImageView, icons, shown, isBlackText());
    if (step.metrics.isPhone) {
        // In the 1170 layout the padlock stands 12.35 points from what follows when the top text
        // animates and 13.52 when it doesn't. The other phones keep the stack's spacing.
        const double afterPadlock = usesPhone1170Layout() ? (topTextAnimation ? 12.35 : 13.52) : ui::StackView::spacingUseDefault;
        dateStackView->setCustomSpacing(afterPadlock, topLockImageView);
    }

    readPasscode(read);
    showStepTexts();
    applyTimeDigitImages();
    // A date of one space is the cue's way to ask for the unlock text in its place.
    // viewWillAppear() applies the same rule, so the two must change together.
    if (dateLabel->text() == QStringLiteral(" ")) dateLabel->setText(shown.language().swipeUpToUnlock());
    if (topViewHeight) topViewHeight->setConstant(topSpaceFor(read));
    pressHomeLabel->setTextColor(shown.color(step.host.lockScreenTextColor()));
    topLockImageView->stopAnimating();
    if (read.delayBeforeUnlock) unlockDelay = read.delayBeforeUnlock.number();
    applyWallpapers(read);
    swipeToUnlock = read.swipeToUnlock.on();
    installSwipe(swipeToUnlock);

    // On these phones the padlock lives in the island, so the one in the date stack is hidden. The
    // host owns the island's view and it outlasts a step, which is why its animation is cleared by
    // hand.
    if (step.metrics.hasDynamicIsland) {
        topLockImageView->setHidden(true);
        if (const auto island = step.host.dynamicIslandImageView()) {
            // The closed island again, whatever ran in it before.
            island->stopAnimating();
            island->setAnimationImages({});
            // First and last are both 22, so this loads a single picture: the frame the unlock
            // animation in showUnlocked() starts from.
            const auto closed = islandFrames("dynamic_island_unlock_%03d", 22, 22);
            if (!closed.empty()) island->setImage(closed.front());
            // While the charging moment is in use, the closed padlock must not show beside it.
            island->setHidden(usesDynamicIslandCharging());
        }
        setStatusBarMiddleSpace(200);
    }
    const StatusBarState& bar = step.host.statusBarState();
    // With a status bar the indicator follows it, and goes away in airplane mode. Without one it
    // stays visible.
    topRightSlideView->setHidden(step.host.statusBar() ? !bar.visible || bar.enableAirplane : false);
    // Before the first appearance this is left to viewWillAppear(), which adds the indicator to
    // the status bar first.
    if (isVisible) layoutTopRightIndicator();
    startAutomaticUnlock(read);
    if (!lockDevice().faceID) pressHomeLabel->setHidden(true);
    didScrollContent(true);
    // A shared element transition needs its modifiers once the screen has appeared. Before that,
    // any left on the tree are cleared.
    if (useTransition) {
        if (isAppeared) applyTransitionModifiers();
        else ui::SharedElementTransition::clearModifiers(*root);
    }
}

// Arms the unlock that needs no touch, by one of two ways. The charging moment is asked first, and
// if it takes the unlock over, its callback schedules it later; otherwise it is scheduled here at
// once. It must not be both, or the unlock would be timed twice.
void Screen::startAutomaticUnlock(const LockScreenSettings& read) {
    const bool automatic = !read.disableUnlock.on() && !host()->isPreloading();
    const double delay = read.delayBeforeUnlock.number();
    // Empty while the unlock is disabled or the host is preloading. setUp() is still called then,
    // so the charging moment learns of the step without being given an unlock to time.
    const std::optional<double> wanted = automatic ? std::optional(delay) : std::nullopt;
    const bool deferred = charging_ && charging_->setUp(run_.dynamicIslandCharging, wanted);
    run_.keepsDeferredUnlock = deferred;
    if (automatic && !deferred) scheduleUnlock(delay);
}

void Screen::applyFakeHomeBar(const ScreenSettings& own) {
    // The host's bars are hidden whether the switch is on or off, so turning it off leaves no home
    // bar at all. A cue that doesn't name the setting changes nothing.
    if (lockDevice().faceID && own.fakeHomeBar) {
        host()->setHomeBarHidden(true);
        host()->hideFakeHomeBar();
        fakeHomeBar->setHidden(!own.fakeHomeBar.on());
    }
    // Shown as the cue names it, not calibrated.
    if (own.fakeHomeBarColor) fakeHomeBar->setBackgroundColor(fakeHomeBarColorFor(own));
}

// Gives the distance from the top to the date stack. The new iPad has fixed values, and the 1170
// layout replaces the cue's space outright with 219 or 222.77. Other notched phones shift it: a
// space of 100 under os27 becomes 94.65.
double Screen::topSpaceFor(const LockScreenSettings& read) {
    if (metrics().isNewIPad) return usesNewIPadLayout() ? 282 : 240;
    double space = topSpace(read, 0);
    if (metrics().isIphoneX) {
        if (usesPhone1170Layout()) space = lockLook().phone1170TopSpace;
        else space += lockLook().notchTopSpaceShift;
    }
    return space;
}

// Looks of the clock and the shortcuts.

void Screen::styleShortcutButtons() {
    const ScreenLook shown = screenLook();
    for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) {
        // The light look's black veil may be left from an earlier step and would show through the
        // new effect.
        circle->setBackgroundColor(std::nullopt);
        if (lockLook().glassShortcuts) {
            circle->setEffect(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Clear));
            circle->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        } else {
            applyPlayerBlurStyle(*circle, shown.look(), shown.isDark());
        }
    }
    // An empty name means no edge, and the empty image is set all the same, so that an edge from
    // an earlier look goes away.
    const QString& edgeName = lockLook().shortcutEdgeImageName;
    const ui::Image edge = edgeName.isEmpty() ? ui::Image() : shown.picture(edgeName);
    leftSlideEdgeView->setImage(edge);
    rightSlideEdgeView->setImage(edge);
}

// Picks the clock's fonts, sizes its row and colours both labels. The text is drawn last, because
// the digit pictures are measured against the font set here.
void Screen::applyClockFonts() {
    const LockScreenOS26Look& shownLook = lockLook();
    // The layouts with a factor of their own come first, 1.268 and then 1.92. The look's
    // clockScale serves the rest.
    const double scale = usesPhone1170Layout() ? 1.268 : usesNewIPadLayout() ? 1.92 : shownLook.clockScale;
    const LockClockFonts clock = LockClockFonts::forClock(useOldFont, metrics().isIphoneSE1, scale, shownLook.dateWeight);
    if (!useOldFont && !metrics().isIphoneSE1) {
        if (timeHeightConstraint) {
            // With plain digits the row is 80 points times the scale: 1.25 gives 100. With digit
            // pictures it follows their height: a cap height of 60 gives about 69.66, and with the
            // 3 points added 72.66.
            timeHeightConstraint->setConstant(shownLook.clockHeightFromDigits ? clock.time.capHeight() * shownLook.timeDigitHeight + 3 : 80 * scale);
        }
        dateStackView->setSpacing(0);
        // The padlock's gap belongs to the new iPad layout; phones get theirs in play().
        if (usesNewIPadLayout()) dateStackView->setCustomSpacing(28, topLockImageView);
    }
    // The mouse faces replace the fonts alone. The row's height above was worked out from the
    // rounded clock and stays.
    const LockClockFonts fonts = shownLook.mouseFonts ? LockClockFonts::mouse() : clock;
    timeLabel->setFont(fonts.time);
    dateLabel->setFont(fonts.date);
    const ScreenLook shown = screenLook();
    const ui::Color text = shown.color(host()->lockScreenTextColor());
    timeLabel->setTextColor(text.withAlpha(0.8));
    // The clock keeps a fixed alpha of 0.8, while the date's comes from the look: 0.8 for os26 and
    // 1 for os27.
    dateLabel->setTextColor(text.withAlpha(shownLook.dateAlpha));
    adaptFontForMouseLook(*timeLabel, shown.look());
    adaptFontForMouseLook(*dateLabel, shown.look());
    applyTimeDigitImages();
}

void Screen::applyTimeDigitImages() {
    glassTimeLabel->backdropGainHostView = view();
    glassTimeLabel->backdropGainAboveView = bgImageView;
    // The glass clock draws the effect here, so the label's own backdrop gain is turned off and
    // its extra label taken out of the tree.
    glassTimeLabel->usesBackdropGain = false;
    glassTimeLabel->backdropGainLabel->removeFromSuperview();
    // The prefix and the height factor have to come from the same look, since each picture set has
    // its own proportions.
    const InlineImageText style{.prefix = lockLook().timeDigitPrefix,
                                .heightFactor = lockLook().timeDigitHeight,
                                .baselineOffset = 0,
                                .spacing = 2,
                                .digitScale = 1,
                                .colonScale = 1};
    const ScreenLook shown = screenLook();
    setTextWithInlineImages(*timeLabel, shown.shortTime(), style, [&shown](const QString& name) { return shown.picture(name); });
    // The new text changes the label's size, so the glass is updated in a later turn, after a
    // layout pass. Updating at once would measure the old rectangle.
    after<Screen>(0, [](Screen& screen) {
        screen.view()->layoutIfNeeded();
        screen.updateGlassClock({});
    });
}

// Collects what the glass clock needs, from the label and the wallpaper, and hands it over. It is
// called after each layout pass, after new text and from the set-up gate, so it must be fit to run
// many times.
void Screen::updateGlassClock(GlassClock::Completion completion) {
    if (!glassClock_ || !isViewLoaded()) {
        // The gate's finish waits for an answer, so a screen that can't draw glass says so and
        // doesn't just return.
        if (completion) completion(false);
        return;
    }
    const auto& root = view();
    GlassClock::Scene scene;
    const ScreenLook shown = screenLook();
    scene.look = shown.look();
    scene.shortTime = shown.shortTime();
    // Converted to the root view's space, the one viewBounds and the glass view's frame are in.
    scene.labelRect = timeLabel->convertRect(timeLabel->bounds(), root.get()).toQt();
    scene.labelFont = timeLabel->font();
    scene.wallpaper = bgImageView->image().pixels();
    scene.viewBounds = root->bounds().toQt();
    scene.scale = metrics().scale;
    glassClock_->update(scene, std::move(completion));
}

void Screen::placeGlassClockView(const QRectF& frame) {
    const auto& glass = glassClock_->view();
    glass->setFrame(ui::Rect::fromQt(frame));
    // Inserted once, right above the wallpaper and so below the other views over it. Later frames
    // just move it.
    if (glass->superview() != view()) view()->insertSubviewAbove(glass, bgImageView);
    // Follows the text label's state, so a late frame can't bring the clock back after
    // hideClock().
    glass->setHidden(hideTimeOnLockScreen || timeLabel->isHidden());
    // The glass now draws the time, and the label would double it. Alpha is used because
    // isHidden() still has to tell whether the clock is meant to show. If no glass is placed, the
    // label stays visible.
    timeLabel->setAlpha(0);
}

void Screen::hideClock() {
    timeLabel->setHidden(true);
    dateLabel->setHidden(true);
    // The glass is not inside the label, so hiding the label alone would leave the time on screen.
    glassClock_->view()->setHidden(true);
}

void Screen::layoutTopRightIndicator() {
    const auto bar = StatusBarAccessory::holder(*topRightSlideView);
    // Without a status bar around the line there is nothing to align it to, and its present layout
    // stays.
    if (!bar) return;
    topRightSlideView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // This runs again on each appearance and step, and the old constraints would conflict with the
    // new ones.
    removePlacementConstraints(*topRightSlideView);
    const auto line = ui::anchors(topRightSlideView), signal = ui::anchors(StatusBarAccessory::signalOf(*bar)),
               battery = ui::anchors(StatusBarAccessory::batteryOf(*bar));
    // The new iPad hangs the line under the signal, measured from the battery's right edge. Its
    // radius of 1.75 is half the 3.5 points of height.
    if (usesNewIPadLayout()) {
        topRightSlideView->setHidden(false);
        topRightSlideView->layer()->setCornerRadius(1.75);
        ui::LayoutConstraint::activate({line.height.constraintEqualToConstant(3.5), line.width.constraintEqualToConstant(61.5),
                                        line.top.constraintEqualTo(signal.bottom, 8), line.right.constraintEqualTo(battery.right, -19.75)});
        return;
    }
    topRightSlideView->setHidden(!metrics().isIphoneX);
    pinTopRightSlideViewUnder(*bar);
}

// Life cycle.

void Screen::viewWillAppear(bool animated) {
    // Comes before layoutTopRightIndicator(), which looks for the status bar that holds the line
    // and gives up if there is none. viewDidDisappear() takes the line out again.
    host()->addStatusBarAccessory(topRightSlideView);
    LockScreenSceneBase::viewWillAppear(animated);
    layoutTopRightIndicator();
    applyClockFonts();
    const ScreenLook shown = screenLook();
    // The same rule as in play(): a date of one space stands for the unlock text.
    dateLabel->setText(shown.date() == QStringLiteral(" ") ? shown.language().swipeUpToUnlock() : shown.date());
    // A lock screen stands upright.
    host()->setRotation(false, ForceOrientation::portrait);
}

void Screen::viewDidAppear(bool animated) {
    LockScreenSceneBase::viewDidAppear(animated);
    // Sizes may still change on the way in, so the glass and the indicator are measured once more
    // from a finished layout.
    view()->layoutIfNeeded();
    updateGlassClock({});
    layoutTopRightIndicator();
}

void Screen::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    host()->removeStatusBarAccessory(topRightSlideView);
}

void Screen::viewWillLayoutSubviews() {
    LockScreenSceneBase::viewWillLayoutSubviews();
    // The top padlock is placed by frame and not by constraints, so it has to be centred again for
    // each new width: 390 points put it at 145.
    topBar->setFrame({{(view()->frame().width() - 100) / 2, 6}, {100, 16}});
    didScrollContent(true);
}

void Screen::viewDidLayoutSubviews() {
    LockScreenSceneBase::viewDidLayoutSubviews();
    glassTimeLabel->syncBackdropGainLabel();
    // The label may have moved in this pass, and the glass is drawn from its rectangle.
    updateGlassClock({});
}

void Screen::endScene(bool sameScreenFollows) {
    LockScreenSceneBase::endScene(sameScreenFollows);
    // The charging moment's callback may still come after the scene has ended. With the flag
    // cleared it schedules nothing.
    run_.keepsDeferredUnlock = false;
    hideDynamicIslandCharging(false);
    if (metrics().hasDynamicIsland) {
        // The island belongs to the host and would stay visible after this screen.
        if (const auto island = host()->dynamicIslandImageView()) island->setHidden(true);
    }
}

// The charging moment.

bool Screen::usesDynamicIslandCharging() const {
    return run_.dynamicIslandCharging && metrics().hasDynamicIsland;
}

bool Screen::shouldShowDynamicIslandCharging() const {
    // While the host prepares or preloads, the scene is not yet playing, so the charging moment
    // holds back.
    return usesDynamicIslandCharging() && !host()->isPreparing() && !host()->isPreloading();
}

void Screen::showDynamicIslandCharging() {
    if (charging_) charging_->showDynamicIslandCharging();
}

void Screen::hideDynamicIslandCharging(bool restoreIsland) {
    if (charging_) charging_->hideDynamicIslandCharging(restoreIsland);
}

// Input.

void Screen::handleTap(ui::GestureRecognizer& sender) {
    // Taps count when the cue asks for them and no unlock is under way. faceIDMode covers the
    // failed swipe, and passcodeMode covers the keypad and the Face ID frames before it.
    if (!enableTapToContinue || faceIDMode || entry->isSuspended() || passcodeMode) return;
    // The tap takes over from the automatic unlock, so both the scheduled one and the one left to
    // the charging moment are dropped. Without this the unlock could run a second time.
    cancelScheduledUnlock();
    run_.keepsDeferredUnlock = false;
    // Asked before the passcode: a failed attempt may end in the keypad as well, but with
    // swipeToUnlock it first slides the lock face away.
    if (failedFaceID) {
        if (swipeToUnlock) {
            playFailedUnlockSwipe();
            return;
        }
        hideClock();
        proceedToUnlock(true);
        // With Face ID the keypad arrives later, so the flag is set here to stop further taps in
        // the meantime.
        passcodeMode = true;
        return;
    }
    if (usePasscode) {
        hideClock();
        proceedToUnlock(true);
        passcodeMode = true;
        return;
    }
    // With no passcode and no failed attempt, a tap ends the step if it is low enough: a tapRegion
    // of 0.5 on a height of 800 takes taps below 400.
    if (sender.location(view().get()).y > tapRegion * view()->frame().height()) callDidEndAction();
}

// Unlock, Face ID and the island.

std::vector<ui::Image> Screen::islandFrames(const char* format, int first, int last) const {
    return LockFrames::sequence(screenLook(), format, first, last);
}

// Plays frames once in the island and leaves a still picture behind. Without an island it does
// nothing, so callers must not wait for it to finish; they time what follows themselves.
void Screen::playInIsland(const std::vector<ui::Image>& frames, bool restOnFirst) {
    const auto island = host()->dynamicIslandImageView();
    if (!island) return;
    // The view shows this picture when the animation ends. It is normally the last frame, or the
    // first for an animation that returns to where it began.
    const ui::Image rest = frames.empty() ? ui::Image() : restOnFirst ? frames.front() : frames.back();
    island->setImage(rest);
    island->setAnimationImages(frames);
    island->setAnimationRepeatCount(1);
    // The rate is fixed, so the length follows the count: 40 frames at 20 a second would take 2
    // seconds.
    island->setAnimationDuration(double(frames.size()) / islandFramesPerSecond);
    island->startAnimating();
}

void Screen::runDidEndAction() {
    if (didEndAction) didEndAction();
}

void Screen::unlockWithTimer() {
    if (!failedFaceID) {
        showUnlocked(true);
        return;
    }
    // The attempt fails: the island shakes its head and the lock stays closed.
    playInIsland(islandFrames("dynamic_island_failed_unlock_os26_%03d", 0, 45), true);
}

// Shows the open padlock where the device has it: the top bar with a home button, the island, or
// the picture in the date stack. It changes the pictures and hints, and does not end the step.
void Screen::showUnlocked(bool animated) {
    // The timer and a tap can both lead here. The exchange lets the first through and makes later
    // calls do nothing.
    if (std::exchange(run_.unlocked, true)) return;
    hideDynamicIslandCharging(true);
    const auto& language = screenLook().language();
    currentHomeText = lockDevice().faceID ? language.swipeUpToOpen() : language.pressHomeToOpen();
    if (!lockDevice().faceID) {
        topBar->setAnimationImages(unlockImages);
        // The last frame is set as the resting picture, so the padlock stays open after the
        // animation, or at once when nothing is animated.
        topBar->setImage(unlockImages.empty() ? ui::Image() : unlockImages.back());
        if (!animated) return;
        topBar->setAnimationDuration(2.0);
        topBar->setAnimationRepeatCount(1);
        topBar->startAnimating();
        pressHomeAnimationImageView->stopAnimating();
        pressHomeAnimationImageView->setAnimationImages(pressHomeToOpenImages);
        pressHomeAnimationImageView->startAnimating();
        return;
    }
    if (metrics().hasDynamicIsland) {
        const auto island = host()->dynamicIslandImageView();
        if (!island) return;
        if (!animated) {
            const auto& open = island->animationImages();
            if (!open.empty()) island->setImage(open.back());
            setStatusBarMiddleSpace(0);
            return;
        }
        // Frames 22 to 36 are 15 pictures, which the half second below plays at 30 a second.
        const auto frames = islandFrames("dynamic_island_unlock_%03d", 22, 36);
        island->setImage(frames.empty() ? ui::Image() : frames.front());
        island->setAnimationImages(frames);
        island->setAnimationRepeatCount(1);
        island->setAnimationDuration(0.5);
        island->startAnimating();
        // Moves the resting picture from the closed padlock to the open one, which would otherwise
        // close again when the animation ends.
        if (!frames.empty()) island->setImage(frames.back());
        animateStatusBarGap(0, 0.3, 0.1);
        return;
    }
    topLockImageView->setAnimationImages(unlockImages);
    topLockImageView->setImage(unlockImages.empty() ? ui::Image() : unlockImages.back());
    if (!animated) return;
    topLockImageView->setAnimationDuration(0.5);
    topLockImageView->setAnimationRepeatCount(1);
    topLockImageView->startAnimating();
}

// Takes the user's request to unlock to the next stage. A passcode comes first, with or without
// Face ID before it, then Face ID alone, then the plain unlock.
void Screen::proceedToUnlock(bool animated) {
    hideDynamicIslandCharging(true);
    if (usePasscode) {
        // With Face ID the keypad is not laid out here: playFaceIDAnimation() brings it in halfway
        // through its frames.
        if (useFaceID) playFaceIDAnimation();
        else layoutPasscodeKeypad(animated);
        return;
    }
    if (useFaceID) {
        playFaceIDAnimation();
        return;
    }
    // The timer may have opened the padlock already. Then the step ends at once, with no second
    // animation to wait for.
    if (run_.unlocked) {
        runDidEndAction();
        return;
    }
    showUnlocked(true);
    // Gives the padlock's animation time to be seen before the step ends.
    after<Screen>(unlockEndDelay, [](Screen& screen) { screen.runDidEndAction(); });
}

// Builds the whole Face ID sequence. A plain scan has 40 frames; a failed one adds 50 for the
// failure and 88 for the retry, 178 before the holds between them. Both the animation and the
// keypad's arrival are timed from this count.
std::vector<ui::Image> Screen::faceIDFrames() const {
    std::vector<ui::Image> frames = islandFrames("dynamic_island_lock_faceid_os26_%03d", 0, 39);
    if (failedFaceID) {
        LockFrames::hold(frames, int(faceIDHoldFrames));
        const auto failed = islandFrames("dynamic_island_failed_faceid_os26_%03d", 0, 49);
        frames.insert(frames.end(), failed.begin(), failed.end());
        LockFrames::hold(frames, int(faceIDHoldFrames));
        const auto retry = islandFrames("dynamic_island_failed_faceid_retry_os26_%03d", 0, 87);
        frames.insert(frames.end(), retry.begin(), retry.end());
    }
    return frames;
}

double Screen::keypadArrivalTime() const {
    // The keypad has come once its title has faded out and back in with the hint.
    const double entrance = 3 * keypadFadeDuration;
    // Half the frames' length is the moment playFaceIDAnimation() lays out the keypad. If that
    // share changes there, it must change here too.
    return useFaceID ? double(faceIDFrames().size()) / islandFramesPerSecond / 2 + entrance : entrance;
}

void Screen::playFaceIDAnimation() {
    const std::vector<ui::Image> frames = faceIDFrames();
    // The same sum as in playInIsland(), so the calls timed below stay in step with the frames.
    const double length = double(frames.size()) / islandFramesPerSecond;
    if (usePasscode) {
        // The keypad comes in while the island still plays its second half.
        after<Screen>(length / 2, [](Screen& screen) { screen.layoutPasscodeKeypad(true); });
    } else if (failedFaceID) {
        // Without a passcode the retry is what opens the phone, so the unlock waits for the full
        // sequence.
        after<Screen>(length, [](Screen& screen) { screen.playDynamicIslandUnlock(); });
    }
    playInIsland(frames);
    animateStatusBarGap(faceIDGapWidth, 0.2, 0.1);
}

// The part shared by the unlock after Face ID and the one after the keypad. It plays the frames
// and closes the gap in the status bar, and leaves ending the step to its caller.
void Screen::playIslandUnlockFrames() {
    if (useFaceID) {
        playInIsland(islandFrames("dynamic_island_unlock_faceid_os26_%03d", 0, 39));
        animateStatusBarGap(0, 0.3, 0.35);
    } else {
        playInIsland(islandFrames("dynamic_island_unlock_%03d", 24, 36));
        animateStatusBarGap(0, 0.3, 0);
    }
}

void Screen::playDynamicIslandUnlock() {
    // With no island there is nothing to watch, so the step ends at once.
    if (!metrics().hasDynamicIsland) {
        callDidEndAction();
        return;
    }
    playIslandUnlockFrames();
    // The delay is chosen by useFaceID, as the frames are. layoutPasscodeKeypad() makes the same
    // choice for the passcode entry.
    after<Screen>(useFaceID ? faceIDUnlockEndDelay : islandUnlockEndDelay, [](Screen& screen) { screen.callDidEndAction(); });
}

void Screen::playKeypadIslandUnlock() {
    if (metrics().hasDynamicIsland) playIslandUnlockFrames();
}

void Screen::playFailedUnlockSwipe() {
    hideDynamicIslandCharging(true);
    // Blocks further taps until the slide has handed over to proceedToUnlock().
    faceIDMode = true;
    const double height = view()->bounds().height();
    // Slides the lock face up by the full height. The values are additive offsets, so 0 is
    // wherever the layout has put the view.
    auto slide = PasscodeKeypadMotion::keyframes(QStringLiteral("transform.translation.y"), {0, -height}, {0, 1}, 0.3);
    slide->timingFunctions = {ui::MediaTimingFunction::easeOut(), ui::MediaTimingFunction::easeOut()};
    slide->additive = true;
    slide->fillMode = ui::FillMode::Forwards;
    // Together with the forward fill this keeps the view off the screen after the slide. play()
    // removes the animation for the next step.
    slide->removedOnCompletion = false;
    swipeView->layer()->addAnimation(slide, QStringLiteral("facea"));
    // The animation needs the wallpaper and not the screen, so that is all it holds, and weakly.
    const std::weak_ptr<ui::ImageView> wallpaper = bgImageView;
    ui::View::animate(0.3, foundation::guard(wallpaper, [](ui::ImageView& shown) { shown.setAlpha(0); }));
    after<Screen>(failedSwipeContinuation, [](Screen& screen) {
        screen.faceIDLabel->setHidden(true);
        // Called while faceIDMode is still true: without Face ID the keypad is laid out inside
        // this call and reads the flag for its entrance time. Clearing it earlier would change
        // that duration.
        screen.proceedToUnlock(true);
        screen.faceIDMode = false;
    });
}

// The passcode keypad.

void Screen::layoutPasscodeKeypad(bool animated) {
    // Set first, so that a tap during the keypad's entrance doesn't start a second unlock.
    passcodeMode = true;
    const double width = view()->frame().width();
    keypadDotsStackView->setDistribution(ui::StackViewDistribution::EqualSpacing);
    PasscodeKeypadMotion::rebuildDots(*keypadDotsStackView, keyDigits, width, screenLook().picture(QStringLiteral("keypad_dot")), keypadImage);
    const bool island = metrics().hasDynamicIsland;
    PasscodeEntry::Code code{passcode, keyDigits, enableAnyTap, alwaysFailPasscode, forceAdvance};
    // Tells the entry how long the island's unlock runs after the last digit. Without an island
    // there is nothing to wait for, so it is 0.
    code.islandUnlockEnd = island ? (useFaceID ? faceIDUnlockEndDelay : islandUnlockEndDelay) : 0;
    entry->begin(code);
    keypadView->loadViewIfNeeded();
    keypadView->starKeyButton->setHidden(true);
    keypadView->poundKeyButton->setHidden(true);
    placeKeypadViews();
    keypadEmergencyLabel->layoutIfNeeded();
    // On phones with a home button the padlock moves from the top bar to a larger picture above
    // the keypad's title. The constraint keeps at least 4 points between them.
    if (!lockDevice().faceID && !metrics().isIPad) {
        topLockImageView->setImage(bigUnlockImages.empty() ? ui::Image() : bigUnlockImages.front());
        topBar->setImage(ui::Image());
        activate(ui::anchors(topLockImageView).bottom.constraintLessThanOrEqualTo(ui::anchors(keypadEnterLabel).top, -4));
    }
    const double lockFaceFade = PasscodeKeypadMotion::entranceDuration(faceIDMode);
    if (animated) {
        animateKeypadIn(lockFaceFade);
    } else {
        // Without animation the end state is set directly. The lock face goes to alpha 0 but is
        // not marked hidden.
        setBackgroundBlurred(true);
        for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                 leftBlurSlideView, rightBlurSlideView, cameraSlideImageView, lightSlideImageView, pressHomeLabel}) {
            part->setAlpha(0);
        }
    }
    // Two ways to enter the passcode, and one is active at a time. With enableAnyTap off, the
    // touch gesture is on and the keypad takes no touches. With it on, the gesture is off and each
    // key reports its digit to enterPasscodeDigit().
    touchGesture->setEnabled(!enableAnyTap);
    keypadView->view()->setUserInteractionEnabled(enableAnyTap);
    keypadView->useForNormalButton = enableAnyTap;
    for (const auto& key : keypadView->allVibrancyButtons) key->canSelect = !enableAnyTap;
    keypadView->didPressCallback = enableAnyTap ? foundation::guard(weakSelf<Screen>(), [](Screen& screen, int digit) {
        screen.enterPasscodeDigit(digit);
    })
                                                : std::function<void(int)>();
}

void Screen::placeKeypadViews() {
    mountKeypadViews(false);
    const auto& root = view();
    const auto& keypad = keypadView->view();

    const KeypadPlacement placement = keypadPlacement();
    const auto screen = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto top = ui::anchors(passcodeTopView), centre = ui::anchors(passcodeTopCenterView);
    const auto enter = ui::anchors(keypadEnterLabel), dots = ui::anchors(keypadDotsStackView), pad = ui::anchors(keypad);
    const auto emergency = ui::anchors(keypadEmergencyLabel), cancel = ui::anchors(keypadCancelLabel);
    // passcodeTopView spans from the screen's top to the keypad, and the title and dots are
    // centred in it as one block, 20 points apart. A long title may grow until it is 32 points
    // narrower than the screen. The keypad's bottom may not pass the safe area; its wanted
    // position below has a low priority and gives way to that.
    ui::LayoutConstraint::activate({
        centre.centerX.constraintEqualTo(top.centerX), centre.centerY.constraintEqualTo(top.centerY),
        top.centerX.constraintEqualTo(screen.centerX),
        enter.top.constraintEqualTo(centre.top), enter.left.constraintEqualTo(centre.left), enter.right.constraintEqualTo(centre.right),
        enter.width.constraintLessThanOrEqualTo(screen.width, 1, -32),
        dots.centerX.constraintEqualTo(centre.centerX), dots.left.constraintGreaterThanOrEqualTo(centre.left),
        dots.bottom.constraintEqualTo(centre.bottom),
        top.top.constraintEqualTo(screen.top), top.bottom.constraintEqualTo(pad.top),
        enter.bottom.constraintEqualTo(dots.top, -20),
        emergency.left.constraintEqualTo(safe.left, 58), cancel.right.constraintEqualTo(safe.right, -58),
        pad.left.constraintEqualTo(screen.left, 20), pad.right.constraintEqualTo(screen.right, -20),
        emergency.bottom.constraintEqualTo(safe.bottom, -placement.cornerBottom), cancel.bottom.constraintEqualTo(safe.bottom, -placement.cornerBottom),
        pad.bottom.constraintLessThanOrEqualTo(safe.bottom),
    });
    // Made at the low priority it is meant to end at: the toolkit refuses to lower a required one.
    activate(pad.bottom.constraintEqualTo(safe.bottom, -placement.keypadBottom), 250);
}

// Brings the keypad in and fades the lock face out at the same time. The labels fade in, then the
// title fades out, takes the swipe hint's text and fades back in, which makes the three fades
// keypadArrivalTime() counts.
void Screen::animateKeypadIn(double lockFaceFade) {
    const std::vector<std::shared_ptr<ui::View>> parts = keypadViews();
    for (const auto& part : parts) {
        part->setHidden(false);
        part->setAlpha(0);
    }
    // Leaves out the keypad's own view, the first in the list. Its alpha is set to 1 without a
    // fade, because its keys have an entrance of their own.
    const std::vector<std::shared_ptr<ui::View>> labels(parts.begin() + 1, parts.end());
    const std::weak_ptr<ui::Label> title = keypadEnterLabel;
    const auto weak = weakSelf<Screen>();
    ui::View::animate(
        keypadFadeDuration, 0, interactiveAnimation,
        [labels] {
            for (const auto& label : labels) label->setAlpha(1);
        },
        [title, weak](bool) {
            ui::View::animate(keypadFadeDuration, foundation::guard(title, [](ui::Label& shown) { shown.setAlpha(0); }),
                              foundation::guard(weak, [title](Screen& screen, bool) {
                                  foundation::guard(title, [&screen, title](ui::Label& shown) {
                                      // The text changes at the end of the fade-out, while the
                                      // title can't be seen. Title and screen are both held
                                      // weakly, so the chain stops quietly if either has gone.
                                      shown.setText(screen.swipeUpHintText());
                                      ui::View::animate(keypadFadeDuration, foundation::guard(title, [](ui::Label& back) { back.setAlpha(1); }));
                                  })();
                              }));
        });
    keypadView->view()->setAlpha(1);
    KeypadPopAnimator::animateKeyPress(keypadView->keyButtons(), keypadView->key5Button, 40, 60, 10, 14);
    const std::vector<std::shared_ptr<ui::View>> lockFace = {leftBlurSlideView, rightBlurSlideView, cameraSlideImageView, lightSlideImageView,
                                                             pressHomeLabel};
    ui::View::animate(
        lockFaceFade, 0, interactiveAnimation,
        [lockFace] {
            for (const auto& part : lockFace) part->setAlpha(0);
        },
        [lockFace](bool) {
            // Hidden once the fade is over, since hiding at the start would cut it off. play()
            // shows the views and restores their alphas for the next step.
            for (const auto& part : lockFace) part->setHidden(true);
        });
}

}  // namespace velkaro
