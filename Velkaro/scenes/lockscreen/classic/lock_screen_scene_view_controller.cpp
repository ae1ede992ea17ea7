/*
 * Builds the classic lock screen in code and sets it up anew for each step. loadView makes the
 * container and labels first, because viewDidLoad and the Face ID branch attach to them and alter
 * constraints stored there. viewWillAppear picks the fonts, while play applies the step's look,
 * settings, texts and wallpaper. Layout and appearance callbacks keep panOrigin at the container's
 * resting place, which endScene uses to undo a shift. Code outside play has no step at hand and
 * works out the look's values through classicLook.
 */
#include "Velkaro/scenes/lockscreen/classic/lock_screen_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/engine/view_calibration.h"
#include "Velkaro/scenes/kit/status_bar_icons.h"
#include "Velkaro/scenes/lockscreen/classic/lock_screen_classic_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

ui::Font displayFont(double size, ui::FontWeight weight) {
    const auto font = ui::Font::named(QStringLiteral("SF Pro Display"), size);
    return font ? font->withWeight(weight) : ui::Font::systemFont(size, weight);
}

}  // namespace

// Registration has to come before a step asks for sceneKey, since the scene factory instantiates
// through the storyboard entry made just above it. The factory ignores the look: one controller
// class serves them all and reads the differences later.
void LockScreenSceneViewController::registerScreen() {
    LockScreenAssets::registerFolder();
    ui::StoryboardRegistry::shared().registerController(storyboard, {}, [] { return ui::make<LockScreenSceneViewController>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::static_pointer_cast<ScenePlayerViewController>(ui::StoryboardRegistry::shared().instantiateInitial(storyboard));
    });
}

// The storyboard's content: the sliding container with the clock, the date and the hint line.
void LockScreenSceneViewController::loadView() {
    ScenePlayerViewController::loadView();
    const auto& root = view();
    slidingView = ui::make<ui::View>();
    root->addSubview(slidingView);
    pinEdgesToSuperview(slidingView);
    for (const auto& label : {timeLabel, dateLabel, pressHomeLabel}) {
        slidingView->addSubview(label);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        label->setTextAlignment(ui::TextAlignment::Center);
        label->setTextColor(ui::Color::whiteColor());
        ui::anchors(label).centerX.constraintEqualTo(ui::anchors(slidingView).centerX)->setActive(true);
    }
    const auto sliding = ui::anchors(slidingView), time = ui::anchors(timeLabel);
    // These three constraints are kept because later code changes their constants: play moves the
    // clock, viewWillAppear the date, and buildFaceIDBranch the hint line.
    topViewHeight = activate(time.top.constraintEqualTo(sliding.top, 160));
    dateLabelTopConstraint = activate(ui::anchors(dateLabel).top.constraintEqualTo(time.bottom, 0));
    pressHomeBottomConstraint = activate(sliding.bottom.constraintEqualTo(ui::anchors(pressHomeLabel).bottom, 30));
    pressHomeLabel->setFont(ui::Font::systemFont(17));
}

void LockScreenSceneViewController::viewDidLoad() {
    LockScreenSceneBase::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    placeWallpapers();

    currentHomeText = unlockHintText();
    pressHomeLabel->setNumberOfLines(0);
    pressHomeLabel->setText(currentHomeText);
    slidingView->addSubview(pressHomeAnimationImageView);
    pressHomeAnimationImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto hint = ui::anchors(pressHomeLabel);
    ui::LayoutConstraint::activate({ui::anchors(pressHomeAnimationImageView).centerX.constraintEqualTo(hint.centerX),
                                    ui::anchors(pressHomeAnimationImageView).centerY.constraintEqualTo(hint.centerY)});

    const double height = root->frame().height();
    if (lockDevice().faceID) {
        buildFaceIDBranch();
    } else {
        // Here the padlock belongs to the root view, not to the sliding container as in the Face
        // ID branch, so it is not carried along when the container's frame moves.
        root->addSubview(topLockImageView);
        topLockImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto padlock = ui::anchors(topLockImageView), screen = ui::anchors(root);
        // The padlock's bottom hangs off the clock's top by (810 - height) / 12: a 690-point
        // screen gives 10, so it reaches 10 points below the clock's top edge, and an 870-point
        // screen gives -5, so it ends 5 points above.
        ui::LayoutConstraint::activate({
            padlock.centerX.constraintEqualTo(screen.centerX), padlock.top.constraintGreaterThanOrEqualTo(screen.top, 32),
            padlock.bottom.constraintEqualTo(ui::anchors(timeLabel).top, (810 - height) / 12),
            padlock.width.constraintEqualToConstant(38), padlock.height.constraintEqualToConstant(38),
        });
        topLockImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    }
    slidingView->addSubview(topBar);
    slidingView->insertSubview(bottomBarImageView, 0);
    bottomBarImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(bottomBarImageView).centerX.constraintEqualTo(ui::anchors(slidingView).centerX),
                                    ui::anchors(bottomBarImageView).bottom.constraintEqualTo(ui::anchors(slidingView).bottom, -10)});
    // Created inactive: play switches the fixed 134 by 7 size on for translucent bars and off
    // otherwise, when the picture gives the size.
    os9BarSize_ = {ui::anchors(bottomBarImageView).width.constraintEqualToConstant(134),
                   ui::anchors(bottomBarImageView).height.constraintEqualToConstant(7)};
    timeLabel->setText(screenLook().shortTime());

    placeFaceIDLabel();
}

// Adds the views of a Face ID device and raises the hint line from 30 to 35 points above the
// bottom. It needs loadView's labels and constraints, and reads the view's size once, here.
void LockScreenSceneViewController::buildFaceIDBranch() {
    const double height = view()->frame().height(), width = view()->frame().width();
    pressHomeBottomConstraint->setConstant(35);
    pressHomeLabel->setFont(ui::Font::boldSystemFont(18));
    bottomBarImageView->setHidden(true);
    const bool iPad = lockDevice().newIPad;
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             leftBlurSlideView, rightBlurSlideView, topLockImageView, lightSlideImageView, cameraSlideImageView}) {
        slidingView->addSubview(part);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        // A starting state: play decides again for each step, so a new iPad on os14 gets its
        // circles back while one on os15 keeps them hidden. The padlock is left out because it
        // shows on both.
        if (part != topLockImageView) part->setHidden(iPad);
    }
    const auto sliding = ui::anchors(slidingView), padlock = ui::anchors(topLockImageView);
    ui::LayoutConstraint::activate({padlock.centerX.constraintEqualTo(sliding.centerX),
                                    padlock.bottom.constraintEqualTo(ui::anchors(timeLabel).top, (810 - height) / 12),
                                    padlock.height.constraintEqualToConstant(38)});
    topLockImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    const auto left = ui::anchors(leftBlurSlideView), right = ui::anchors(rightBlurSlideView);
    const auto hint = ui::anchors(pressHomeLabel);
    ui::LayoutConstraint::activate({
        left.width.constraintEqualToConstant(50), left.height.constraintEqualToConstant(50),
        right.width.constraintEqualToConstant(50), right.height.constraintEqualToConstant(50),
        left.bottom.constraintEqualTo(hint.bottom, -4), right.bottom.constraintEqualTo(hint.bottom, -4),
        left.left.constraintEqualTo(sliding.left, 40), right.right.constraintEqualTo(sliding.right, -40),
    });
    for (const auto& circle : {leftBlurSlideView, rightBlurSlideView}) {
        circle->setBackgroundColor(ui::Color::white(0, 0.5));
        circle->setClipsToBounds(true);
        circle->layer()->setCornerRadius(25);
    }
    const auto light = ui::anchors(lightSlideImageView), camera = ui::anchors(cameraSlideImageView);
    ui::LayoutConstraint::activate({light.centerX.constraintEqualTo(left.centerX), light.centerY.constraintEqualTo(left.centerY),
                                    camera.centerX.constraintEqualTo(right.centerX), camera.centerY.constraintEqualTo(right.centerY)});
    slidingView->addSubview(topRightSlideView);
    // A provisional frame. layoutTopRightIndicator later replaces x and width with the icons' span
    // but keeps this y, so the vertical place, 28 on a new iPad and 40 elsewhere, is settled here.
    topRightSlideView->setFrame(iPad ? ui::Rect{{width - 80, 28}, {60, 2}} : ui::Rect{{width - 80, 40}, {44, 2}});
    topRightSlideView->setBackgroundColor(ui::Color::white(1, 0.5));
    topRightSlideView->layer()->setCornerRadius(1);
    topRightSlideView->setClipsToBounds(true);
}

LockScreenSceneBase::KeypadPlacement LockScreenSceneViewController::keypadPlacement() const { return {topLockImageView, 120, 20}; }

void LockScreenSceneViewController::viewWillLayoutSubviews() {
    LockScreenSceneBase::viewWillLayoutSubviews();
    // Recentres the bar when the width changes: on a 390-point screen x is (390 - 100) / 2 = 145.
    // The translucent bar is left out because play puts it at y 10 and this would pull it up to 6.
    if (!classicLook().translucentBars) topBar->setFrame({{(view()->frame().width() - 100) / 2, 6}, {100, 16}});
}

void LockScreenSceneViewController::viewDidLayoutSubviews() {
    LockScreenSceneBase::viewDidLayoutSubviews();
    // The position after layout counts as rest; endScene compares against it to see whether the
    // container has been moved.
    panOrigin = slidingView->frame().origin;
}

void LockScreenSceneViewController::loadUnlockFrames() {
    const ScreenLook shown = screenLook();
    const std::optional<ui::Color> tint = isBlackText() ? std::optional(ui::Color::black()) : std::nullopt;
    if (lockDevice().faceID) {
        // The frames are rebuilt when framesOutOfDate reports that they no longer fit, and
        // otherwise reused. The first one serves as the still picture; an empty set clears the
        // image.
        if (framesOutOfDate(faceIDFramesMade_, tint)) unlockImages = LockScreenAssets::bigUnlockFrames(shown, tint);
        topLockImageView->setImage(unlockImages.empty() ? ui::Image() : unlockImages.front());
    } else {
        loadHomeButtonUnlockFrames(tint);
    }
    for (const auto& [icon, name] : {std::pair{lightSlideImageView, QStringLiteral("lock_light_iphonex")},
                                     std::pair{cameraSlideImageView, QStringLiteral("lock_camera_iphonex")}}) {
        const ui::Image raw = shown.picture(name);
        const ui::Image plain = shown.optionalPicture(name);
        // Tinting needs a picture that exists, so a null one falls back to the raw result.
        icon->setImage(tint && !plain.isNull() ? shown.picture(tintedImage(plain, *tint)) : raw);
        icon->sizeToFit();
    }
}

// Sets up one step. The order matters: the branch on the bars sets the hint line's visibility
// before a later line may override it, and the timed unlock is scheduled after texts, frames and
// wallpaper are in place.
void LockScreenSceneViewController::play(const Step& step) {
    isVisible = true;
    const LockScreenSettings& read = step.settings;
    const ScreenLook& shown = step.screenLook;
    const LockScreenClassicLook& rows = step.look;
    const auto& root = view();
    const double width = root->frame().width();

    prepareLockStep(rows.translucentBars);

    for (const auto& size : os9BarSize_) size->setActive(rows.translucentBars);
    if (rows.translucentBars) {
        // Translucent bars stand for the icons, and there is no hint line.
        pressHomeLabel->setHidden(true);
        bottomBarImageView->setImage(ui::Image());
        bottomBarImageView->setBackgroundColor(ui::Color::white(0.7, 0.5));
        bottomBarImageView->layer()->setCornerRadius(3.5);
        topBar->setBackgroundColor(ui::Color::white(0.5, 0.5));
        topBar->setFrame({{(width - 100) / 2, 10}, {100, 16}});
        topBar->setHidden(true);
    } else {
        pressHomeLabel->setHidden(false);
        topBar->setFrame({{(width - 100) / 2, 6}, {100, 16}});
        topBar->setContentMode(ui::ContentMode::ScaleAspectFit);
        topBar->setHidden(lockDevice().faceID);
        bottomBarImageView->setImage(shown.picture(rows.bottomIcon));
        bottomBarImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    }
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             leftBlurSlideView, rightBlurSlideView, cameraSlideImageView, lightSlideImageView}) {
        part->setAlpha(1);
        part->setHidden(lockDevice().newIPad && rows.hidesShortcutsOnNewIPad);
    }

    readUseTransition(step.cue);
    const bool autoUnlock = !read.disableUnlock.on();
    readEntrySwitches(read);
    enableTapToContinue = true;

    startUnlockHint(read, !rows.translucentBars);
    loadUnlockFrames();

    const bool passcodeAsked = readPasscode(read);
    // While a passcode is asked for, the clock and date keep whatever visibility they have, and
    // the timed unlock further down is skipped even if Disable Unlock is off.
    if (!passcodeAsked) {
        timeLabel->setHidden(false);
        dateLabel->setHidden(false);
    }
    showStepTexts();
    if (topViewHeight) topViewHeight->setConstant(topSpace(read, 270));
    const ui::Color text = shown.color(step.host.lockScreenTextColor());
    for (const auto& label : {pressHomeLabel, timeLabel, dateLabel}) label->setTextColor(text);
    topLockImageView->stopAnimating();
    applyWallpapers(read);
    if (autoUnlock && !passcodeAsked) scheduleUnlock(read.delayBeforeUnlock.number());
    // Home-button phones show no hint line in any look; this has to stay below the branch that
    // unhides it for looks without translucent bars.
    if (!lockDevice().faceID) pressHomeLabel->setHidden(true);
    if (useTransition) ui::SharedElementTransition::clearModifiers(*root);
}

// A shift matters when the same screen plays the next step, because the container would start
// there displaced. The wallpaper is given the container's origin and size too, so both line up
// again.
void LockScreenSceneViewController::endScene(bool sameScreenFollows) {
    LockScreenSceneBase::endScene(sameScreenFollows);
    if (!sameScreenFollows || !slidingView) return;
    const ui::Rect frame = slidingView->frame();
    if (frame.origin == panOrigin) return;
    slidingView->setFrame({panOrigin, frame.size});
    bgImageView->setFrame({panOrigin, frame.size});
}

// The span is asked for in the holder's coordinates, the ones setFrame expects. Without status bar
// icons or a superview the line keeps its present frame.
void LockScreenSceneViewController::layoutTopRightIndicator() {
    const StatusBarIcons bar(*host());
    const auto holder = topRightSlideView->superview();
    if (!bar || !holder) return;
    const StatusBarIcons::Span span = bar.classicLineSpan(*holder, lockDevice().iPad);
    const ui::Rect frame = topRightSlideView->frame();
    topRightSlideView->setFrame({{span.x, frame.minY()}, {span.width, 2}});
    topRightSlideView->setHidden(!bar.showsRightIcons());
}

void LockScreenSceneViewController::viewWillAppear(bool animated) {
    LockScreenSceneBase::viewWillAppear(animated);
    layoutTopRightIndicator();
    panOrigin = slidingView->frame().origin;
    // The negative gap pulls the date 12 points up into the clock label's box.
    if (dateLabelTopConstraint) dateLabelTopConstraint->setConstant(-12);
    const LockScreenClassicLook rows = classicLook();
    timeLabel->setFont(displayFont(lockDevice().smallPhone ? 72 : 87, ui::FontWeight::Thin));
    dateLabel->setFont(displayFont(24, rows.dateWeight));
    // Replaces both fonts just set, so it must follow them; adaptFontForMouseLook then works on
    // the final choice.
    if (rows.systemClockFont) {
        timeLabel->setFont(ui::Font::systemFont(100, ui::FontWeight::Light));
        dateLabel->setFont(ui::Font::systemFont(24));
    }
    adaptFontForMouseLook(*timeLabel, rows.look);
    adaptFontForMouseLook(*dateLabel, rows.look);
    showStrokedClock();
    dateLabel->setText(screenLook().date());
}

LockScreenClassicLook LockScreenSceneViewController::classicLook() const { return LockScreenClassicLook::forLook(screenLook().look()); }

void LockScreenSceneViewController::viewDidAppear(bool animated) {
    LockScreenSceneBase::viewDidAppear(animated);
    // Runs a second time because the status bar and container frames can still change between
    // viewWillAppear and this call.
    layoutTopRightIndicator();
    panOrigin = slidingView->frame().origin;
}

}  // namespace velkaro
