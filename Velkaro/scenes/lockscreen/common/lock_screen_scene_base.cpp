/*
 * Holds what the lock screens built on it share: views, passcode keypad, Face ID attempt, unlock
 * hint, wallpapers and gestures. viewDidLoad sets up texts and recognisers, the place methods lay
 * views out, and the read methods copy a cue's settings into members that later steps use. Touches
 * on the keypad go to the passcode entry, which answers through its host callbacks by lighting
 * keys, filling dots, shaking or ending the step. passcodeMode, faceIDMode and the entry's
 * suspended state decide who takes a touch, so they must change together with what is on show.
 */
#include "Velkaro/scenes/lockscreen/common/lock_screen_scene_base.h"

#include "Velkaro/scenes/lockscreen/common/slide_up_exit.h"

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/status_bar_icons.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "Velkaro/scenes/lockscreen/common/passcode_keypad_motion.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

// Lets touches through while the keypad comes in, so that typing need not wait for the animation
// to end.
constexpr unsigned interactiveAnimation = ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionAllowAnimatedContent;

std::shared_ptr<ui::KeyframeAnimation> keyframes(const QString& keyPath, std::vector<double> values, std::vector<double> times,
                                                 double duration, std::vector<ui::MediaTimingFunction> timing = {}) {
    auto animation = PasscodeKeypadMotion::keyframes(keyPath, std::move(values), std::move(times), duration);
    animation->timingFunctions = std::move(timing);
    return animation;
}

}  // namespace

// The entry made here has an empty host, because weak references to the screen can't be had while
// it is still being constructed. viewDidLoad replaces it with one that has the callbacks; until
// then it only keeps the member from being null.
LockScreenSceneBase::LockScreenSceneBase(PasscodeEntryRules rules)
    : topBar(ui::make<ui::ImageView>()),
      bottomBarImageView(ui::make<ui::ImageView>()),
      bgImageView(ui::make<ui::ImageView>()),
      unlockBackgroundImageView(ui::make<ui::ImageView>()),
      topLockImageView(ui::make<ui::ImageView>()),
      lightSlideImageView(ui::make<ui::ImageView>()),
      cameraSlideImageView(ui::make<ui::ImageView>()),
      pressHomeAnimationImageView(ui::make<ui::ImageView>()),
      pageImageView(ui::make<ui::ImageView>()),
      leftBlurSlideView(ui::make<RoundedVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      rightBlurSlideView(ui::make<RoundedVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      pressHomeLabel(ui::make<ui::Label>()),
      timeLabel(ui::make<ui::Label>()),
      dateLabel(ui::make<ui::Label>()),
      faceIDLabel(ui::make<ui::Label>()),
      topRightSlideView(ui::make<ui::View>()),
      passcodeTopView(ui::make<ui::View>()),
      passcodeTopCenterView(ui::make<ui::View>()),
      keypadView(ui::make<KeypadViewController>()),
      keypadEmergencyLabel(ui::make<ui::Label>()),
      keypadCancelLabel(ui::make<ui::Label>()),
      keypadEnterLabel(ui::make<ui::Label>()),
      keypadRequiredLabel(ui::make<ui::Label>()),
      keypadDotsStackView(ui::make<ui::StackView>()),
      entry(PasscodeEntry::make(rules, {})),
      rules_(rules),
      lockDevice_(currentMetrics<LockScreenDevice>()) {}

// Gives the passcode entry its way back to the screen. Each callback holds the screen weakly, so
// the entry, which the screen owns, does not keep its owner alive and a late call finds nothing to
// act on.
PasscodeEntry::Host LockScreenSceneBase::entryHost() {
    const auto weak = weakSelf<LockScreenSceneBase>();
    PasscodeEntry::Host host;
    host.lightKey = foundation::guard(weak, [](LockScreenSceneBase& screen, int digit) { screen.keypadView->lightKey(digit); });
    host.releaseKey = foundation::guard(weak, [](LockScreenSceneBase& screen, int digit) { screen.keypadView->releaseKey(digit); });
    host.showFilledDots = foundation::guard(weak, [](LockScreenSceneBase& screen, int filled) { screen.showFilledDots(filled); });
    host.shake = foundation::guard(weak, [](LockScreenSceneBase& screen) { screen.shakeFailedPasscode(); });
    host.endStep = foundation::guard(weak, [](LockScreenSceneBase& screen) { screen.callDidEndAction(); });
    host.playIslandUnlock = foundation::guard(weak, [](LockScreenSceneBase& screen) { screen.playKeypadIslandUnlock(); });
    host.afterDelay = foundation::guard(weak, [](LockScreenSceneBase& screen, double seconds, std::function<void()> work) {
        screen.afterDelay(seconds, std::move(work));
    });
    return host;
}

void LockScreenSceneBase::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    hasNextTransition = true;
    entry = PasscodeEntry::make(rules_, entryHost());
    const ScreenLook shown = screenLook();
    // Must come before the first call of keypadViews(), a few lines down: that asks for the
    // keypad's view and so loads it, after which useLook changes nothing.
    keypadView->useLook(shown.look(), shown.followingKit());
    const auto& language = shown.language();
    keypadEnterLabel->setText(language.enterPasscode());
    keypadEnterLabel->setTextAlignment(ui::TextAlignment::Center);
    keypadEnterLabel->setFont(ui::Font::systemFont(20));
    keypadEnterLabel->setAdjustsFontSizeToFitWidth(true);
    keypadEnterLabel->setMinimumScaleFactor(0.6);
    keypadRequiredLabel->setText(language.passcodeRequiredAfterRestart());
    keypadRequiredLabel->setTextAlignment(ui::TextAlignment::Center);
    keypadRequiredLabel->setNumberOfLines(0);
    keypadRequiredLabel->setFont(ui::Font::systemFont(14));
    keypadEmergencyLabel->setText(language.emergency());
    keypadCancelLabel->setText(language.cancel());
    for (const auto& label : {keypadEnterLabel, keypadRequiredLabel, keypadEmergencyLabel, keypadCancelLabel}) {
        label->setTextColor(ui::Color::whiteColor());
    }
    for (const auto& keypadPart : keypadViews()) keypadPart->setTranslatesAutoresizingMaskIntoConstraints(false);

    const auto weak = weakSelf<LockScreenSceneBase>();
    touchGesture = std::make_shared<TouchGestureRecognizer>();
    // Raw touches count as typing only while the passcode is being asked for, and not during a
    // Face ID attempt or while the entry is suspended. Both ends of a touch ask again, as the
    // state can change while the finger is down.
    const auto taking = [](const LockScreenSceneBase& screen) {
        return screen.passcodeMode && !screen.faceIDMode && !screen.entry->isSuspended();
    };
    touchGesture->began = foundation::guard(weak, [taking](LockScreenSceneBase& screen, TouchGestureRecognizer& sender) {
        if (taking(screen)) screen.keypadTouchBegan(sender);
    });
    touchGesture->ended = foundation::guard(weak, [taking](LockScreenSceneBase& screen, TouchGestureRecognizer&) {
        if (taking(screen)) screen.keypadTouchEnded();
    });
    ui::GestureRecognizer::add(view(), touchGesture);
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<LockScreenSceneBase>(), &LockScreenSceneBase::handleTap);
    tapGesture->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self<LockScreenSceneBase>()));
    ui::GestureRecognizer::add(view(), tapGesture);
}

void LockScreenSceneBase::placeWallpapers() {
    const auto& root = view();
    // The home picture goes to the very back and the lock picture right above it, so that the lock
    // picture covers it until it moves or fades away.
    root->insertSubview(unlockBackgroundImageView, 0);
    pinEdgesToSuperview(unlockBackgroundImageView);
    unlockBackgroundImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    root->insertSubview(bgImageView, 1);
    bgImageView->setFrame(root->bounds());
    bgImageView->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
}

// Puts the page dots 4 points and the hint 30 points above the holder's bottom, with the hint's
// frame animation centred on the hint. The hint's bottom constraint is returned so that a caller
// can move it, as placeHomeButtonPadlock does.
ui::LayoutConstraintPtr LockScreenSceneBase::placePageDotsAndHint(const std::shared_ptr<ui::View>& holder) {
    const auto bottom = ui::anchors(holder);
    holder->addSubview(pageImageView);
    pageImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(pageImageView).centerX.constraintEqualTo(bottom.centerX),
                                    ui::anchors(pageImageView).bottom.constraintEqualTo(bottom.bottom, -4)});

    currentHomeText = unlockHintText();
    holder->addSubview(pressHomeLabel);
    pressHomeLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto hint = ui::anchors(pressHomeLabel);
    const auto hintBottom = hint.bottom.constraintEqualTo(bottom.bottom, -30);
    ui::LayoutConstraint::activate({hint.centerX.constraintEqualTo(bottom.centerX), hintBottom});
    pressHomeLabel->setNumberOfLines(0);
    pressHomeLabel->setTextAlignment(ui::TextAlignment::Center);
    pressHomeLabel->setText(currentHomeText);
    holder->addSubview(pressHomeAnimationImageView);
    pressHomeAnimationImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(pressHomeAnimationImageView).centerX.constraintEqualTo(hint.centerX),
                                    ui::anchors(pressHomeAnimationImageView).centerY.constraintEqualTo(hint.centerY)});
    return hintBottom;
}

LockScreenSceneBase::DateStackConstraints LockScreenSceneBase::placeDateStack(const std::shared_ptr<ui::StackView>& stack,
                                                                           const std::shared_ptr<ui::View>& holder) {
    holder->addSubview(stack);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto edges = ui::anchors(stack);
    // 196 points above the top of the screen: the clock waits out of sight until the owner of the
    // returned constraints gives it its place. The clock's height is returned for the same reason,
    // as other fonts need another height than 80.
    DateStackConstraints placed{edges.bottom.constraintEqualTo(ui::anchors(view()).top, -196),
                                ui::anchors(timeLabel).height.constraintEqualToConstant(80)};
    ui::LayoutConstraint::activate({placed.bottom, edges.centerX.constraintEqualTo(ui::anchors(holder).centerX), placed.timeHeight});
    stack->setAxis(ui::LayoutAxis::Vertical);
    stack->setDistribution(ui::StackViewDistribution::Fill);
    stack->setAlignment(ui::StackViewAlignment::Center);
    timeLabel->setFont(ui::Font::systemFont(87, ui::FontWeight::Light));
    dateLabel->setFont(ui::Font::systemFont(18));
    for (const auto& label : {timeLabel, dateLabel}) {
        label->setTextColor(ui::Color::whiteColor());
        label->setTextAlignment(ui::TextAlignment::Center);
        stack->addArrangedSubview(label);
    }
    return placed;
}

void LockScreenSceneBase::placeTopAndBottomBars() {
    const auto& root = view();
    root->addSubview(topBar);
    // Index 0 puts the bottom bar behind whatever the root already holds, while the top bar goes
    // in front.
    root->insertSubview(bottomBarImageView, 0);
    bottomBarImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(bottomBarImageView).centerX.constraintEqualTo(ui::anchors(root).centerX),
                                    ui::anchors(bottomBarImageView).bottom.constraintEqualTo(ui::anchors(root).bottom, -10)});
}

// Stands the padlock right above the clock on home button phones. It ties the padlock to
// timeLabel, so the date stack must already be in the same view tree when the constraints are
// activated.
void LockScreenSceneBase::placeHomeButtonPadlock(ui::LayoutConstraint& hintBottom) {
    const auto& root = view();
    root->addSubview(topLockImageView);
    hintBottom.setConstant(-32);
    topLockImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto screen = ui::anchors(root), padlock = ui::anchors(topLockImageView);
    const double height = root->frame().height();
    // The gap to the clock depends on the screen's height: at 810 points the padlock ends where
    // the clock begins, at 690 it reaches 10 points lower, and at 930 it stays 10 points clear.
    ui::LayoutConstraint::activate({
        padlock.centerX.constraintEqualTo(screen.centerX),
        padlock.bottom.constraintEqualTo(ui::anchors(timeLabel).top, (810 - height) / 12),
        padlock.width.constraintEqualToConstant(38), padlock.height.constraintEqualToConstant(38),
    });
    // The clock can stand higher than the padlock's bound allows: above the screen until the set-up places
    // it (a preload lays it out there), and under the top card of a notification list pushed up. The padlock
    // then follows it rather than give up its size or hold the clock back.
    auto belowTheTop = padlock.top.constraintGreaterThanOrEqualTo(screen.top, 32);
    belowTheTop->setPriority(ui::layout_priority::required - 1);
    belowTheTop->setActive(true);
    topLockImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    pageImageView->setImage(screenLook().picture(QStringLiteral("icon_lock_page_iphone_legacy")));
}

// Pins the two round shortcuts to the lower corners and keeps the constraints in groups, so that
// placeShortcutsAsIn can change sizes and distances later without building them again. The circles
// must already be in the holder's view tree, as nothing is added here.
void LockScreenSceneBase::placeShortcutCircles(const std::shared_ptr<ui::View>& holder, const ui::LayoutAnchor& bottom,
                                               double bottomSpace, double inset, double side) {
    const auto edges = ui::anchors(holder), left = ui::anchors(leftBlurSlideView), right = ui::anchors(rightBlurSlideView);
    shortcutBottoms_ = {left.bottom.constraintEqualTo(bottom, -bottomSpace), right.bottom.constraintEqualTo(bottom, -bottomSpace)};
    // The right inset runs from the circle to the holder's edge, the left one from the edge to the
    // circle, so one positive number moves both inwards.
    shortcutInsets_ = {left.left.constraintEqualTo(edges.left, inset), edges.right.constraintEqualTo(right.right, inset)};
    circleSides_ = {left.width.constraintEqualToConstant(side), left.height.constraintEqualToConstant(side),
                    right.width.constraintEqualToConstant(side), right.height.constraintEqualToConstant(side)};
    for (const auto& placed : {shortcutBottoms_, shortcutInsets_, circleSides_}) ui::LayoutConstraint::activate(placed);
}

// Centres each icon on its circle. Only the sides are kept for later, as the centring holds for
// any size. Circles and icons need a common ancestor before this runs.
void LockScreenSceneBase::placeShortcutIcons(double lightSide, double cameraSide) {
    const auto left = ui::anchors(leftBlurSlideView), right = ui::anchors(rightBlurSlideView);
    const auto light = ui::anchors(lightSlideImageView), camera = ui::anchors(cameraSlideImageView);
    lightSides_ = {light.width.constraintEqualToConstant(lightSide), light.height.constraintEqualToConstant(lightSide)};
    cameraSides_ = {camera.width.constraintEqualToConstant(cameraSide), camera.height.constraintEqualToConstant(cameraSide)};
    for (const auto& placed : {lightSides_, cameraSides_}) ui::LayoutConstraint::activate(placed);
    ui::LayoutConstraint::activate({
        light.centerX.constraintEqualTo(left.centerX), light.centerY.constraintEqualTo(left.centerY),
        camera.centerX.constraintEqualTo(right.centerX), camera.centerY.constraintEqualTo(right.centerY),
    });
    for (const auto& icon : {lightSlideImageView, cameraSlideImageView}) icon->setContentMode(ui::ContentMode::ScaleAspectFit);
}

// Moves the placed shortcuts to another look's measures by changing constants only. The bottom
// distance is negated, as those constraints count downwards from their anchor; groups that were
// never filled are empty and are passed over.
void LockScreenSceneBase::placeShortcutsAsIn(const LockShortcutsLook& look) {
    const std::pair<const std::vector<ui::LayoutConstraintPtr>&, double> constants[] = {
        {shortcutBottoms_, -look.bottom}, {shortcutInsets_, look.inset}, {circleSides_, look.side},
        {lightSides_, look.lightIcon}, {cameraSides_, look.cameraIcon}};
    for (const auto& [placed, constant] : constants) {
        for (const auto& constraint : placed) constraint->setConstant(constant);
    }
}

void LockScreenSceneBase::placeTopRightSlideView() {
    const auto& root = view();
    root->addSubview(topRightSlideView);
    const double width = root->frame().width();
    // On a new iPad the bar is 60 wide and ends 20 points from the right edge; elsewhere it is 44
    // wide and ends 36 points from it.
    topRightSlideView->setFrame(lockDevice_.newIPad ? ui::Rect{{width - 80, 28}, {60, 2}} : ui::Rect{{width - 80, 40}, {44, 2}});
    topRightSlideView->layer()->setCornerRadius(1);
    topRightSlideView->setClipsToBounds(true);
}

void LockScreenSceneBase::pinTopRightSlideViewUnder(const ScenePlayerStatusBarView& bar) {
    StatusBarIcons::pinUnderRightIcons(topRightSlideView, bar);
}

void LockScreenSceneBase::pinTopRightSlideViewUnderStatusBar() { StatusBarIcons(*host()).pinUnderRightIcons(topRightSlideView); }

void LockScreenSceneBase::placeBackgroundOverlay(const std::shared_ptr<ui::ImageView>& overlay) {
    const auto& root = view();
    // The overlay has to lie above the background picture but below everything else. Without a
    // background in a view tree the bottom of the root is that place. It starts transparent, so
    // showing it is left to whoever raises its alpha.
    if (const auto& background = backgroundImageView(); background && background->superview()) {
        background->superview()->insertSubviewAbove(overlay, background);
    } else {
        root->insertSubview(overlay, 0);
    }
    pinEdgesToSuperview(overlay);
    overlay->setImage(screenLook().picture(LockScreenAssets::notificationOverlay));
    overlay->setContentMode(ui::ContentMode::ScaleToFill);
    overlay->setAlpha(0);
}

// Must run before the dots are shown: showFilledDots and showPasscodeKeypad draw with the two dot
// pictures stored here.
void LockScreenSceneBase::applyKeypadLook() {
    const ScreenLook shown = screenLook();
    keypadEmergencyLabel->setTextColor(shown.color(ui::Color::whiteColor()));
    keypadCancelLabel->setTextColor(shown.color(ui::Color::whiteColor()));
    keypadImage = shown.picture(QStringLiteral("keypad_dot"));
    keypadOnImage = shown.picture(QStringLiteral("keypad_dot_on"));
}

// Three sets of frames: home button phones get the big padlock and the small one, Face ID devices
// without an island get the swipe frames when asked, and all others get the plain ones. Black lock
// screen text also recolours the frames, to blue for the swipe set and to black for the others.
void LockScreenSceneBase::loadPadlockFrames(bool swipeFrames) {
    const ScreenLook shown = screenLook();
    const bool black = isBlackText();
    if (!lockDevice_.faceID) {
        loadHomeButtonUnlockFrames(black ? std::optional(ui::Color::black()) : std::nullopt);
        return;
    }
    if (swipeFrames && !lockDevice_.dynamicIsland) {
        unlockImages = LockFrames::sequence(shown, "unlock_swipe_os17_%04d", 0, 42, black ? std::optional(ui::Color(0, 0, 1, 1)) : std::nullopt);
    } else {
        unlockImages = LockFrames::sequence(shown, "unlock_plain_os16_%03d", 60, 120, black ? std::optional(ui::Color::black()) : std::nullopt);
    }
    // The first frame is the still that shows until showUnlocked runs the rest; an empty list
    // clears the picture instead of reading past its end.
    topLockImageView->setImage(unlockImages.empty() ? ui::Image() : unlockImages.front());
}

void LockScreenSceneBase::loadHomeButtonUnlockFrames(const std::optional<ui::Color>& tint) {
    // Recolouring and calibrating the frames is skipped while neither the calibration colour nor
    // the tint has changed.
    if (framesOutOfDate(homeButtonFramesMade_, tint)) {
        const ScreenLook shown = screenLook();
        bigUnlockImages = LockScreenAssets::bigUnlockFrames(shown, tint);
        unlockImages = LockFrames::sequence(shown, "Velkaro - Unlock Anim-%03d.png", 0, 41, tint);
    }
    // Set on every call, even when the frames are kept, because placeKeypad takes this picture
    // away while the keypad is up.
    topBar->setImage(unlockImages.empty() ? ui::Image() : unlockImages.front());
}

// Asks and records in one go: a true answer stores the new key at once, so the caller has to make
// its frames then, as the next call with the same colours answers false. An empty key differs from
// any colours, so the first call is always true.
bool LockScreenSceneBase::framesOutOfDate(std::optional<FramesMade>& key, const std::optional<ui::Color>& tint) const {
    const FramesMade now{host()->calibrationColor(), tint};
    if (key == now) return false;
    key = now;
    return true;
}

void LockScreenSceneBase::placeFaceIDLabel() {
    const auto& root = view();
    root->addSubview(faceIDLabel);
    faceIDLabel->setHidden(true);
    faceIDLabel->setText(screenLook().language().faceID());
    faceIDLabel->setFont(ui::Font::boldSystemFont(20));
    faceIDLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(faceIDLabel).centerX.constraintEqualTo(ui::anchors(root).centerX),
                                    ui::anchors(faceIDLabel).centerY.constraintEqualTo(ui::anchors(root).centerY)});
}

// The keypad's view is fetched here, which loads it. A call before useLook would therefore fix the
// layout too early.
std::vector<std::shared_ptr<ui::View>> LockScreenSceneBase::keypadViews() const {
    return {keypadView->view(), keypadEmergencyLabel, keypadCancelLabel, keypadDotsStackView, keypadEnterLabel, keypadRequiredLabel};
}

void LockScreenSceneBase::hidePasscodeKeypad() {
    for (const auto& keypadPart : keypadViews()) keypadPart->setHidden(true);
}

bool LockScreenSceneBase::isBlackText() const { return host()->lockScreenTextColor() == ui::Color::black(); }

ScreenLook LockScreenSceneBase::screenLook() const { return ScreenLook::of(*this); }

QString LockScreenSceneBase::unlockHintText() const {
    // The namespace is needed: inside the class the plain name means this member, which hides the
    // free function and takes no arguments.
    return velkaro::unlockHintText(screenLook().language(), LockScreenLook::forLook(screenLook().look()), lockDevice_);
}

// The colours and dot pictures come first, then the lock picture is put back to full size, as an
// earlier step may have moved it, and the blur is set last for the step's own start.
void LockScreenSceneBase::prepareLockStep(bool blurredBackground) {
    applyKeypadLook();
    bgImageView->setFrame(view()->bounds());
    applyLockWallpaper();
    setBackgroundBlurred(blurredBackground);
}

void LockScreenSceneBase::showFilledDots(int filled) {
    PasscodeKeypadMotion::showFilledDots(*keypadDotsStackView, filled, keypadOnImage, keypadImage);
}

void LockScreenSceneBase::mountKeypadViews(bool withRequiredLabel) {
    const auto& root = view();
    const auto& keypad = keypadView->view();
    // The list names what gets placed afresh. keypadRequiredLabel joins only when asked for;
    // otherwise its old constraints and its parent are left alone.
    std::vector<std::shared_ptr<ui::View>> placed{keypad, keypadEmergencyLabel, keypadCancelLabel, keypadDotsStackView,
                                                  keypadEnterLabel, passcodeTopView, passcodeTopCenterView};
    if (withRequiredLabel) placed.push_back(keypadRequiredLabel);
    // Each show places the keypad afresh, so nothing piles up across cues.
    for (const auto& view : placed) {
        removePlacementConstraints(*view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    // The title's parts are nested, dots and labels in the centre view and that in the top view,
    // so the whole block can be centred in the space over the keys.
    root->addSubview(keypad);
    root->addSubview(keypadEmergencyLabel);
    root->addSubview(keypadCancelLabel);
    passcodeTopCenterView->addSubview(keypadDotsStackView);
    passcodeTopCenterView->addSubview(keypadEnterLabel);
    if (withRequiredLabel) passcodeTopCenterView->addSubview(keypadRequiredLabel);
    passcodeTopView->addSubview(passcodeTopCenterView);
    root->addSubview(passcodeTopView);
}

// Builds the passcode page from the bottom up: the keypad near the lower safe edge, the title
// block in the room between the keypad and titleTop. Inside the block the title, the status line
// and the dots form a chain with gaps of 8 and 20 points, so the block's height follows its texts.
void LockScreenSceneBase::placeKeypad() {
    mountKeypadViews(true);
    const auto& root = view();
    const auto& keypad = keypadView->view();

    const KeypadPlacement placement = keypadPlacement();
    const auto screen = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto top = ui::anchors(passcodeTopView), centre = ui::anchors(passcodeTopCenterView);
    const auto enter = ui::anchors(keypadEnterLabel), required = ui::anchors(keypadRequiredLabel);
    const auto dots = ui::anchors(keypadDotsStackView), pad = ui::anchors(keypad);
    const auto emergency = ui::anchors(keypadEmergencyLabel), cancel = ui::anchors(keypadCancelLabel);
    // A subclass can name a view under which the title has to stay; without one the title's room
    // starts at the screen's top.
    const auto titleTop = placement.titleBelow ? ui::anchors(placement.titleBelow).bottom : screen.top;
    ui::LayoutConstraint::activate({
        centre.centerX.constraintEqualTo(top.centerX), centre.centerY.constraintEqualTo(top.centerY),
        top.centerX.constraintEqualTo(screen.centerX), top.top.constraintEqualTo(titleTop), top.bottom.constraintEqualTo(pad.top),
        enter.top.constraintEqualTo(centre.top), enter.bottom.constraintEqualTo(required.top, -8),
        required.bottom.constraintEqualTo(dots.top, -20), dots.bottom.constraintEqualTo(centre.bottom),
        enter.left.constraintEqualTo(centre.left), enter.right.constraintEqualTo(centre.right),
        required.left.constraintEqualTo(centre.left), required.right.constraintEqualTo(centre.right),
        dots.left.constraintEqualTo(centre.left), dots.right.constraintEqualTo(centre.right),
        emergency.left.constraintEqualTo(safe.left, 20), emergency.bottom.constraintEqualTo(safe.bottom, -placement.cornerBottom),
        cancel.right.constraintEqualTo(safe.right, -20), cancel.bottom.constraintEqualTo(safe.bottom, -placement.cornerBottom),
        pad.left.constraintEqualTo(screen.left, 20), pad.right.constraintEqualTo(screen.right, -20),
        pad.bottom.constraintLessThanOrEqualTo(safe.bottom),
    });
    // Only a wish, at priority 250: when the wanted distance can't be had, the required bound
    // above, not below the safe edge, still holds.
    activate(pad.bottom.constraintEqualTo(safe.bottom, -placement.keypadBottom), 250);
    if (!lockDevice_.faceID && !lockDevice_.iPad) {
        // With the keypad up the large padlock takes over from the small frame in the top bar, so
        // the two must be swapped together.
        topLockImageView->setImage(bigUnlockImages.empty() ? ui::Image() : bigUnlockImages.front());
        topBar->setImage(ui::Image());
        // Goes with the title's placement when the keypad is placed again.
        activate(ui::anchors(topLockImageView).bottom.constraintLessThanOrEqualTo(enter.top, -4));
    }
}

// Brings up the passcode keypad: dots and entry are reset for the code, the views placed, then the
// lock screen's parts fade out as the keypad drops in. The switches it uses, such as keyDigits and
// enableAnyTap, must be read before. The caller sets passcodeMode, without which raw touches are
// not taken as typing.
void LockScreenSceneBase::showPasscodeKeypad(long long code) {
    PasscodeKeypadMotion::rebuildDots(*keypadDotsStackView, keyDigits, view()->frame().width(), screenLook().picture(QStringLiteral("keypad_dot")),
                                      keypadImage);
    entry->begin({code, keyDigits, enableAnyTap, alwaysFailPasscode, forceAdvance});
    // The star and pound buttons are null until the keypad's view has loaded.
    keypadView->loadViewIfNeeded();
    keypadView->starKeyButton->setHidden(true);
    keypadView->poundKeyButton->setHidden(true);
    placeKeypad();
    if (const auto island = host()->dynamicIslandImageView()) view()->bringSubviewToFront(island);
    // Laid out before the animation starts, or the parts would also slide in from wherever they
    // stood before.
    view()->layoutIfNeeded();

    const double duration = PasscodeKeypadMotion::entranceDuration(faceIDMode);
    const auto parts = keypadViews();
    for (const auto& keypadPart : parts) {
        // Visible but transparent, since a hidden view would show nothing of the fade that
        // follows.
        keypadPart->setHidden(false);
        keypadPart->setAlpha(0);
    }
    // The hint's frames are drawn over its line: they leave with it, not to run on under the keypad.
    pressHomeAnimationImageView->setHidden(true);
    const auto weak = weakSelf<LockScreenSceneBase>();
    const std::vector<std::shared_ptr<ui::View>> lockScreenParts = {leftBlurSlideView, rightBlurSlideView, cameraSlideImageView,
                                                                    lightSlideImageView, pressHomeLabel};
    // Read now, while it still says how the keypad was reached: playFaceIDAttempt clears
    // faceIDMode right after this call.
    const bool fromFar = faceIDMode;
    ui::View::animate(
        duration, 0, interactiveAnimation,
        foundation::guard(weak, [parts, lockScreenParts, fromFar](LockScreenSceneBase& screen) {
            screen.setBackgroundBlurred(true);
            for (const auto& part : lockScreenParts) part->setAlpha(0);
            for (const auto& part : parts) {
                part->setAlpha(1);
                part->layer()->addAnimation(PasscodeKeypadMotion::dropIn(fromFar), PasscodeKeypadMotion::dropKey);
            }
        }),
        [lockScreenParts](bool) {
            // Hidden at the end and not at the start, so that the fade can be seen.
            for (const auto& part : lockScreenParts) part->setHidden(true);
        });
    PasscodeKeypadMotion::zoomKeys(*keypadView, duration);

    // Either the screen's recogniser or the keys take touches, never both, or one tap would count
    // twice. With enableAnyTap the keys are live and report their own digit; without it a touch
    // anywhere goes through keypadTouchBegan and the entry lights the key.
    touchGesture->setEnabled(!enableAnyTap);
    keypadView->view()->setUserInteractionEnabled(enableAnyTap);
    keypadView->useForNormalButton = enableAnyTap;
    for (const auto& key : keypadView->allVibrancyButtons) key->canSelect = !enableAnyTap;
    keypadView->didPressCallback = enableAnyTap ? foundation::guard(weak, [](LockScreenSceneBase& screen, int digit) {
        screen.enterPasscodeDigit(digit);
    })
                                                : std::function<void(int)>();
}

void LockScreenSceneBase::shakeFailedPasscode() {
    topLockImageView->layer()->addAnimation(PasscodeKeypadMotion::padlockShake(), PasscodeKeypadMotion::shakeKey);
    keypadDotsStackView->layer()->addAnimation(PasscodeKeypadMotion::dotsShake(), PasscodeKeypadMotion::shakeKey);
}

// Decides what a tap on the lock face means, in this order: start the failed Face ID attempt or go
// straight to the keypad, open the keypad for a passcode, or end the step. Once passcodeMode is
// set a tap does nothing here, as the keypad's own paths handle it.
void LockScreenSceneBase::handleTap(ui::GestureRecognizer& sender) {
    if (!enableTapToContinue || entry->isSuspended() || faceIDMode) return;
    if (failedFaceID && !passcodeMode) {
        if (useFaceID) {
            playFaceIDAttempt();
        } else {
            auto bounce = keyframes(QStringLiteral("position.y"), {0, -20, 0}, {0, 0.4, 1}, 0.3);
            // The values are offsets from where the view stands, up 20 points and back within 0.3
            // seconds, so its real position is untouched.
            bounce->additive = true;
            view()->layer()->addAnimation(bounce, bounceKey);
            showPasscodeKeypad(passcode);
        }
        // Set while the Face ID attempt is still playing too, so that a second tap can't start
        // another; until it is over faceIDMode keeps touches from counting as digits.
        passcodeMode = true;
        return;
    }
    if (usePasscode && !passcodeMode) {
        timeLabel->setHidden(true);
        dateLabel->setHidden(true);
        showPasscodeKeypad(passcode);
        passcodeMode = true;
    }
    if (passcodeMode) return;
    // Only the part of the screen below the tapRegion share ends the step: with a share of 0.5 on
    // a height of 800 a tap at 500 counts and one at 300 does not.
    if (sender.location(view().get()).y > tapRegion * view()->frame().height()) callDidEndAction();
}

// Repeats the conditions under which handleTap leads to the keypad, so the two have to be changed
// together or awaitedTouch would announce a tap that does something else.
bool LockScreenSceneBase::tapOpensKeypad() const {
    return enableTapToContinue && !faceIDMode && !entry->isSuspended() && !passcodeMode && (usePasscode || failedFaceID);
}

double LockScreenSceneBase::keypadArrivalTime() const {
    // A failed Face ID attempt brings the keypad only after its continuation.
    const bool attempt = failedFaceID && useFaceID;
    return (attempt ? faceIDContinuation : 0) + PasscodeKeypadMotion::entranceDuration(attempt);
}

// Tells which touch would move the screen on at this moment: the tap or swipe that leads to the
// keypad, or the next digit's key. Nothing is awaited before the view loads, during a Face ID
// attempt or when the entry expects no digit.
std::optional<AwaitedTouch> LockScreenSceneBase::awaitedTouch() const {
    const auto shown = viewIfLoaded();
    if (!shown) return std::nullopt;
    if (tapOpensKeypad()) {
        // High on the screen, where a tap neither ends the step nor reaches a shortcut.
        const ui::Rect bounds = shown->bounds();
        // Half of the tapRegion share lies well above the line below which handleTap would end the
        // step.
        const ui::Point high = shown->convertPoint({bounds.midX(), bounds.height() * tapRegion / 2}, nullptr);
        const double arrival = std::max(keypadArrivalTime(), AwaitedTouch::defaultResultTime);
        if (!swipeGesture || !swipeGesture->isEnabled()) return AwaitedTouch::tapAt(high).resultingAfter(arrival);
        // With "Swipe to Unlock" only a swipe leaves the lock face: a third of the screen the way it goes.
        const unsigned way = swipeGesture->direction();
        const double across = bounds.width() / 3, down = bounds.height() / 3;
        // The direction is a set of bits, tested in the order up, down, left; whatever remains
        // goes right. On a screen 390 by 840 that makes a stroke of 280 points up or down, or 130
        // sideways.
        const ui::Point stroke = way & ui::SwipeDirectionUp      ? ui::Point{0, -down}
                                 : way & ui::SwipeDirectionDown  ? ui::Point{0, down}
                                 : way & ui::SwipeDirectionLeft  ? ui::Point{-across, 0}
                                                                 : ui::Point{across, 0};
        const ui::Point middle = shown->convertPoint({bounds.midX(), bounds.midY()}, nullptr);
        return AwaitedTouch::swipe(middle, middle + stroke).resultingAfter(arrival);
    }
    // passcodeMode alone is not enough: some looks set it while the keypad has yet to be mounted,
    // and a key outside any view can't be touched.
    if (!passcodeMode || faceIDMode || !keypadView->isViewLoaded() || !keypadView->viewIfLoaded()->superview()) return std::nullopt;
    const auto digit = entry->awaitedDigit();
    const auto key = digit ? keypadView->keyButton(*digit) : nullptr;
    if (!key) return std::nullopt;
    // On the touch path the keys take no touches: the screen's own recogniser types whatever is touched.
    return enableAnyTap ? AwaitedTouch::tapReaching(*key) : AwaitedTouch::tapOn(*key);
}

void LockScreenSceneBase::keypadTouchBegan(TouchGestureRecognizer& sender) {
    // A mounted keypad makes the touch a digit. Without one the touch is treated as a tap on the
    // lock face and ends the step if it is low enough.
    if (keypadView->view()->superview()) {
        entry->touchBegan();
        return;
    }
    if (sender.location(view().get()).y > tapRegion * view()->frame().height()) callDidEndAction();
}

// Shows the Face ID label rising and fading over a blurred background, then hands over to the
// keypad after faceIDContinuation. faceIDMode stays set in between and shuts out taps and typing.
void LockScreenSceneBase::playFaceIDAttempt() {
    faceIDLabel->setTextColor(keypadRequiredLabel->textColor().withAlpha(0.66));
    faceIDLabel->setHidden(false);
    ui::View::animate(0.2, 0, interactiveAnimation,
                      foundation::guard(weakSelf<LockScreenSceneBase>(), [](LockScreenSceneBase& screen) { screen.setBackgroundBlurred(true); }));
    faceIDMode = true;
    // The label's own alpha stays 0 and the additive fade lifts it from there, so it is invisible
    // again as soon as the animation goes. Of the 1.5 seconds it takes 0.3 to come in, stays until
    // 1.35 and then leaves.
    faceIDLabel->setAlpha(0);
    const std::vector<ui::MediaTimingFunction> easing(4, ui::MediaTimingFunction::easeOut());
    auto fade = keyframes(QStringLiteral("opacity"), {0, 1, 1, 0}, {0, 0.2, 0.9, 1}, 1.5, easing);
    auto rise = keyframes(QStringLiteral("position.y"), {500, 0, 0, 500}, {0, 0.2, 0.9, 1}, 1.5, easing);
    fade->additive = rise->additive = true;
    faceIDLabel->layer()->addAnimation(fade, QStringLiteral("facea"));
    faceIDLabel->layer()->addAnimation(rise, QStringLiteral("face"));
    after<LockScreenSceneBase>(faceIDContinuation, [](LockScreenSceneBase& screen) {
        screen.faceIDLabel->setHidden(true);
        // The keypad must be shown before the flag is cleared, since showPasscodeKeypad picks the
        // entrance and its length by faceIDMode.
        screen.showPasscodeKeypad(screen.passcode);
        screen.faceIDMode = false;
    });
}

void LockScreenSceneBase::endFaceIDAttempt() {
    faceIDMode = false;
    faceIDLabel->layer()->removeAllAnimations();
    faceIDLabel->setHidden(true);
}

// Puts the screen into its unlocked state: new hint text and an open padlock, played as an
// animation only when asked. The new text is stored and not shown directly; animateUnlockHint
// picks it up on its next round.
void LockScreenSceneBase::showUnlocked(bool animated) {
    useSwipe = true;
    const ScreenLook shown = screenLook();
    const auto& language = shown.language();
    const bool faceID = lockDevice_.faceID;
    currentHomeText = faceID ? language.swipeUpToOpen() : language.pressHomeToOpen();
    const auto& target = faceID ? topLockImageView : topBar;
    target->setAnimationImages(unlockImages);
    // The last frame becomes the still picture, so the padlock stays open once the frames have
    // run, or at once without them.
    target->setImage(unlockImages.empty() ? ui::Image() : unlockImages.back());
    if (!animated) return;
    target->setAnimationDuration(faceID ? 0.5 : 2.0);
    target->setAnimationRepeatCount(1);
    target->startAnimating();
    if (faceID) return;
    pressHomeAnimationImageView->stopAnimating();
    pressHomeAnimationImageView->setAnimationImages(pressHomeToOpenImages);
    pressHomeAnimationImageView->startAnimating();
}

void LockScreenSceneBase::animateUnlockHint() {
    // Not while the screen is being prepared or is out of sight, and not over a round that is
    // still running. This is also what ends the loop that animationDidStop keeps going.
    if (host()->isPreparing() || !isVisible || pressHomeLabel->layer()->animation(hintKey)) return;
    pressHomeLabel->setAlpha(0);
    pressHomeLabel->layer()->removeAllAnimations();
    pressHomeLabel->setText(currentHomeText);
    const double height = view()->frame().height();
    const ui::MediaTimingFunction slowing = ui::MediaTimingFunction::easeOut();
    const std::vector<ui::MediaTimingFunction> timing = {ui::MediaTimingFunction::linear(), slowing, slowing, slowing};
    // One round lasts 8 seconds: the hint waits unseen for 4, rises by 20 points until 5.6, is
    // fully visible from 6 to 6.4 and gone at 7.2. The label's own alpha is 0, so it stays
    // invisible between rounds.
    auto rise = keyframes(QStringLiteral("position.y"), {height - 30, height - 30, height - 50, height - 50, height - 50},
                          {0, 0.5, 0.7, 0.8, 0.9}, 8, timing);
    auto fade = keyframes(QStringLiteral("opacity"), {0, 0, 1, 1, 0}, {0, 0.5, 0.75, 0.8, 0.9}, 8, timing);
    auto group = std::make_shared<ui::AnimationGroup>();
    group->animations = {rise, fade};
    group->duration = 8;
    group->delegate = std::static_pointer_cast<ui::AnimationDelegate>(self<LockScreenSceneBase>());
    pressHomeLabel->layer()->addAnimation(group, hintKey);
}

// The end of one hint round starts the next, whether it ran out or was cut short. The visibility
// test in animateUnlockHint stops the chain once the screen has left.
void LockScreenSceneBase::animationDidStop(const ui::Animation&, bool) {
    const auto weak = weakSelf<LockScreenSceneBase>();
    // Started again from the main queue: the layer is still busy taking the old group off.
    afterDelay(0, foundation::guard(weak, [](LockScreenSceneBase& screen) { screen.animateUnlockHint(); }));
}

// Returns the shared parts to a known state before a step reads its cue: the device is read again
// first, the keypad and any Face ID attempt are cleared away, and typed digits are forgotten.
void LockScreenSceneBase::startBaseStep(const SettingsByName&) {
    lockDevice_ = currentMetrics<LockScreenDevice>();
    hidePasscodeKeypad();
    endFaceIDAttempt();
    setStatusBarLockMode(true);
    entry->clear();
}

void LockScreenSceneBase::didSwipe(ui::GestureRecognizer&) { callDidEndAction(); }

bool LockScreenSceneBase::shouldAdvanceOnNextCommand() const {
    if (!useTransition) return true;
    // With the transition the screen answers the command itself, so that its modifiers carry the move.
    const_cast<LockScreenSceneBase*>(this)->callDidEndAction();
    return false;
}

LockScreenSceneBase::TransitionKind LockScreenSceneBase::transitionAnimationType(const std::shared_ptr<Cue>& cue) const {
    // The screen's own slide-and-fade modifiers carry the move; the library's automatic type cross-fades.
    if (useTransition) return TransitionKind::Fade;
    return ScenePlayerViewController::transitionAnimationType(cue);
}

// Enter goes through the same decisions as a tap, the position test included, with the tap
// recogniser standing in as the sender.
void LockScreenSceneBase::handleEnterKey() { handleTap(*tapGesture); }

void LockScreenSceneBase::endScene(bool sameScreenFollows) {
    ScenePlayerViewController::endScene(sameScreenFollows);
    // The timers go in either case, since a pending unlock or hint belongs to the step that set
    // it.
    for (auto* timer : {&unlockTimer_, &textAnimationDelay_}) {
        if (*timer) (*timer)->invalidate();
        timer->reset();
    }
    // When the same screen follows, the status bar's lock mode and the keypad views are kept for
    // the next cue. Otherwise both are given back, and the constraints go before the views leave
    // their parents.
    if (sameScreenFollows) return;
    setStatusBarLockMode(false);
    for (const auto& keypadPart : keypadViews()) {
        removePlacementConstraints(*keypadPart);
        keypadPart->removeFromSuperview();
    }
}

void LockScreenSceneBase::viewWillAppear(bool animated) {
    ScenePlayerViewController::viewWillAppear(animated);
    // Set before the hint is started, as animateUnlockHint refuses to run on a screen that is not
    // visible.
    isVisible = true;
    animateUnlockHint();
    setStatusBarLockMode(true);
}

void LockScreenSceneBase::viewDidAppear(bool animated) {
    ScenePlayerViewController::viewDidAppear(animated);
    if (useTransition) applyTransitionModifiers();
}

void LockScreenSceneBase::viewWillDisappear(bool animated) {
    ScenePlayerViewController::viewWillDisappear(animated);
    isVisible = false;
}

void LockScreenSceneBase::setStatusBarLockMode(bool locked) { StatusBarIcons(*host()).setLockScreenMode(locked); }

void LockScreenSceneBase::setStatusBarMiddleSpace(double width) {
    host()->changeStatusBar([width](StatusBarState& state) { state.middleSpaceWidth = width; });
    // Laid out at once, so that inside an animation the icons move with the gap.
    if (const auto bar = host()->statusBar()) {
        if (const auto barView = bar->view()) barView->layoutIfNeeded();
    }
}

void LockScreenSceneBase::animateStatusBarGap(double width, double duration, double delay) {
    ui::View::animate(duration, delay, 0, foundation::guard(weakSelf<LockScreenSceneBase>(), [width](LockScreenSceneBase& screen) {
                          screen.setStatusBarMiddleSpace(width);
                      }));
}

void LockScreenSceneBase::applyTransitionModifiers() { setSlideUpExit(*view()); }

// A switch missing from the cue leaves the member as an earlier step set it. For the digits on
// means 4 and off means 6. This has to run before readPasscode, which may show the keypad with
// these values straight away.
void LockScreenSceneBase::readEntrySwitches(const LockScreenSettings& read) {
    if (const auto four = read.useFourDigits.onIfSet()) keyDigits = *four ? 4 : 6;
    if (const auto on = read.useFaceID.onIfSet()) useFaceID = *on;
    if (const auto on = read.failedUnlock.onIfSet()) failedFaceID = *on;
    if (const auto on = read.advanceAfterPasscode.onIfSet()) forceAdvance = *on;
    if (const auto on = read.failedPasscode.onIfSet()) alwaysFailPasscode = *on;
    if (const auto on = read.anyPasscode.onIfSet()) enableAnyTap = *on;
    if (const auto text = read.statusLabel.textIfSet()) keypadRequiredLabel->setText(*text);
}

// Home button phones play the hint as picture frames after a delay and need nothing more. Face ID
// devices use the text label with its repeating animation and hide the frames.
void LockScreenSceneBase::startUnlockHint(const LockScreenSettings& read, bool showsHintLine) {
    currentHomeText = unlockHintText();
    pressHomeLabel->setTextAlignment(ui::TextAlignment::Center);
    pressHomeLabel->setText(currentHomeText);
    if (!lockDevice_.faceID) {
        loadHintFrames();
        startHintFrames(read.delayForBottomText.number());
        return;
    }
    const bool iPad = lockDevice_.iPad;
    pressHomeLabel->setFont(ui::Font::boldSystemFont(iPad ? 20 : 13));
    if (iPad) pressHomeLabel->setNumberOfLines(0);
    // A running round has to go first: animateUnlockHint returns early when it finds one, and the
    // new text would wait for its end.
    pressHomeLabel->layer()->removeAllAnimations();
    animateUnlockHint();
    pressHomeAnimationImageView->setHidden(true);
    if (showsHintLine) pressHomeLabel->setHidden(false);
}

// Returns whether the cue asks for a passcode, and resets both flags first so that an earlier
// cue's passcode can't linger.
bool LockScreenSceneBase::readPasscode(const LockScreenSettings& read) {
    usePasscode = false;
    passcodeMode = false;
    if (!read.usePasscode.on()) return false;
    usePasscode = true;
    // Kept as a number, so a code of 0042 becomes 42; the number of places comes from keyDigits,
    // which is passed to the entry beside it.
    passcode = static_cast<long long>(read.passcode.number());
    if (LockScreenLook::forLook(screenLook().look()).passcodeKeypadAtOnce) {
        timeLabel->setHidden(true);
        dateLabel->setHidden(true);
        // A keypad up at once takes the first touch as a digit, not as the tap that would bring it up again
        // and forget what was typed.
        if (!failedFaceID) {
            showPasscodeKeypad(passcode);
            passcodeMode = true;
        }
    }
    return true;
}

void LockScreenSceneBase::showStepTexts() {
    const ScreenLook shown = screenLook();
    if (LockScreenLook::forLook(shown.look()).hidesLockParts) {
        // These parts are made transparent and not hidden, so code elsewhere that only changes
        // their hidden state does not bring them back.
        for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{pressHomeLabel, topLockImageView, lightSlideImageView,
                                                                                 cameraSlideImageView, leftBlurSlideView, rightBlurSlideView}) {
            part->setAlpha(0);
        }
    }
    timeLabel->setText(shown.shortTime());
    dateLabel->setText(shown.date());
    keypadEnterLabel->setTextColor(shown.color(ui::Color::whiteColor()));
    keypadRequiredLabel->setTextColor(shown.color(ui::Color::whiteColor()));
}

void LockScreenSceneBase::showStrokedClock() {
    const QString time = screenLook().shortTime();
    timeLabel->setText(time);
    timeLabel->setAttributedText(ui::AttributedString(time, {.strokeWidth = -1.0}));
}

// The cases are tried in order and the first that fits wins. A notched phone 800 points high gets
// 160 + 40 = 200. The 20 point space needs the setting and both texts to be a single blank, so the
// clock and date texts must be set before this is asked.
double LockScreenSceneBase::topSpace(const LockScreenSettings& read, double newIPadTop) {
    if (lockDevice_.newIPad) return newIPadTop;
    if (lockDevice_.smallPhone) return 180;
    const double share = 0.2 * view()->frame().height();
    if (lockDevice_.notchedPhone) return share + 40;
    const QString blank = QStringLiteral(" ");
    if (read.removeSpaceOnTop.on() && timeLabel->text() == blank && dateLabel->text() == blank) return 20;
    return share;
}

// Reads the switch in three states: on turns on both flags, off turns off both, and a cue that
// does not set it gets no slide but keeps hasNextTransition. Without a lock cue nothing changes.
void LockScreenSceneBase::readUseTransition(const LockScreenCue* lockCue) {
    if (!lockCue) return;
    // The cue's own switch, not the merged settings.
    const auto own = lockScreenSettingsTable().read(lockCue->settingsByName()).useTransition;
    useTransition = own && own.on();
    hasNextTransition = own ? own.on() : true;
    // Modifiers left from an earlier cue would still move the view, so they are cleared when the
    // slide is off.
    if (!useTransition) ui::SharedElementTransition::clearModifiers(*view());
}

void LockScreenSceneBase::readListSwitches(const NotificationScreenSettings& read) {
    if (const auto transition = read.useTransition.onIfSet()) useTransition = hasNextTransition = *transition;
    if (const auto tap = read.tapToContinue.onIfSet()) enableTapToContinue = *tap;
    // The counts fall back to 1 when the cue leaves them out, so a cue before it that asked for
    // more taps or fingers has no effect here.
    tapGesture->setNumberOfTapsRequired(read.numberOfTaps ? int(read.numberOfTaps.number()) : 1);
    tapGesture->setNumberOfTouchesRequired(read.numberOfFingers ? int(read.numberOfFingers.number()) : 1);
}

void LockScreenSceneBase::hideShortcutsWhenAsked(const NotificationScreenSettings& read) {
    if (const auto hide = read.hideBottomIcons.onIfSet()) {
        for (const std::shared_ptr<ui::View>& part :
             std::initializer_list<std::shared_ptr<ui::View>>{leftBlurSlideView, rightBlurSlideView, lightSlideImageView, cameraSlideImageView}) {
            // Works both ways: a switch set to off shows the shortcuts again, while a missing one
            // leaves them as they are.
            part->setHidden(*hide);
        }
    }
}

// Builds both hint animations as a lead-in, a long hold, an ending and a short hold. With all
// pictures present the unlock hint has 31 + 200 + 12 + 60 = 303 frames and the open hint 300,
// about ten seconds at LockFrames::framesPerSecond.
void LockScreenSceneBase::loadHintFrames() {
    if (!framesOutOfDate(hintFramesMade_, std::nullopt)) return;
    const ScreenLook shown = screenLook();
    pressHomeToUnlockImages = LockFrames::sequence(shown, "press_to_unlock_anim%02d", 0, 30);
    LockFrames::hold(pressHomeToUnlockImages, 200);
    const auto unlockEnd = LockFrames::sequence(shown, "press_to_unlock_anim_end%02d", 0, 11);
    pressHomeToUnlockImages.insert(pressHomeToUnlockImages.end(), unlockEnd.begin(), unlockEnd.end());
    LockFrames::hold(pressHomeToUnlockImages, 60);
    pressHomeToOpenImages = LockFrames::sequence(shown, "press_to_open_anim%02d", 0, 27);
    LockFrames::hold(pressHomeToOpenImages, 200);
    const auto openEnd = LockFrames::sequence(shown, "press_to_open_anim_end%02d", 0, 11);
    pressHomeToOpenImages.insert(pressHomeToOpenImages.end(), openEnd.begin(), openEnd.end());
    LockFrames::hold(pressHomeToOpenImages, 60);
}

void LockScreenSceneBase::startHintFrames(double delay) {
    pressHomeAnimationImageView->setAnimationImages(pressHomeToUnlockImages);
    pressHomeAnimationImageView->setAnimationRepeatCount(0);
    // A delay still running from an earlier call would start the frames too soon, so it is dropped
    // before the new one is set.
    if (textAnimationDelay_) textAnimationDelay_->invalidate();
    textAnimationDelay_ = foundation::Clock::shared().schedule(
        delay, foundation::guard(weakSelf<LockScreenSceneBase>(), [](LockScreenSceneBase& screen) { screen.pressHomeAnimationImageView->startAnimating(); }),
        stepLifetime());
    pressHomeAnimationImageView->setHidden(false);
    // The frames and the label share one centre, so only one of the two may be visible.
    pressHomeLabel->setHidden(true);
}

void LockScreenSceneBase::applyWallpapers(const LockScreenSettings& read) {
    // Without a root the wallpapers stay empty and the set-up goes on.
    const auto wallpapers = host();
    unlockBackgroundImageView->setImage(ui::Image(wallpapers->homeImage()));
    bgImageView->setImage(ui::Image(wallpapers->lockImage()));
    for (const auto& wallpaper : {unlockBackgroundImageView, bgImageView}) wallpaper->setContentMode(ui::ContentMode::ScaleAspectFill);
    if (const auto picture = read.backgroundAfterSwipe.as<ImageFileSetting>()) {
        const QImage image = picture->loadImage();
        // The cue's own picture replaces the home picture only if it loads; otherwise the one set
        // above stays.
        if (!image.isNull()) unlockBackgroundImageView->setImage(ui::Image(image));
    }
}

// Replaces the swipe recogniser for the coming cue. Tap and swipe exclude each other: with the
// swipe enabled the tap recogniser is switched off, and the other way round.
void LockScreenSceneBase::installSwipe(bool enabled) {
    // One recogniser at a time, and the tap back on for a cue without the swipe.
    if (swipeGesture) {
        ui::GestureRecognizer::remove(view(), swipeGesture);
        swipeGesture.reset();
    }
    tapGesture->setEnabled(!enabled);
    if (!enabled) return;
    // Up is the default and holds when no cue follows, or when its transition is not one of the
    // three sideways or downward slides.
    unsigned direction = ui::SwipeDirectionUp;
    if (const auto next = host()->nextCue()) {
        // The swipe goes the way the next screen slides in.
        switch (screenSettingsTable().read(next->settingsByName()).transitionType.choice<ScreenTransition>().value_or(ScreenTransition::fade)) {
        case ScreenTransition::slideLeft: direction = ui::SwipeDirectionLeft; break;
        case ScreenTransition::slideRight: direction = ui::SwipeDirectionRight; break;
        case ScreenTransition::slideDown: direction = ui::SwipeDirectionDown; break;
        default: break;
        }
    }
    swipeGesture = std::make_shared<ui::SwipeGestureRecognizer>();
    swipeGesture->setDirection(direction);
    swipeGesture->setNumberOfTouchesRequired(1);
    swipeGesture->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self<LockScreenSceneBase>()));
    swipeGesture->addTarget(self<LockScreenSceneBase>(), &LockScreenSceneBase::didSwipe);
    ui::GestureRecognizer::add(view(), swipeGesture);
}

void LockScreenSceneBase::cancelScheduledUnlock() {
    if (unlockTimer_) unlockTimer_->invalidate();
    unlockTimer_.reset();
}

// Replaces any unlock still waiting. A delay of 0 or less shows the unlocked state at once and
// without animation; a longer one goes through unlockWithTimer.
void LockScreenSceneBase::scheduleUnlock(double delay) {
    cancelScheduledUnlock();
    if (delay <= 0) {
        showUnlocked(false);
        return;
    }
    const auto weak = weakSelf<LockScreenSceneBase>();
    // Tied to the step's lifetime and to a weak screen, so an unlock can't fire into a later step.
    unlockTimer_ = foundation::Clock::shared().schedule(delay, foundation::guard(weak, [](LockScreenSceneBase& screen) {
        screen.unlockWithTimer();
    }), stepLifetime());
}

}  // namespace velkaro
