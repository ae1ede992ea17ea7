/*
 * Runs the alarm whose Stop is a knob slid along a track. viewDidLoad builds the buttons, the
 * slider and the icon, and play puts the step's label and sound in and rearranges the lock
 * screen's clock stack. The knob's position lives in one constraint, which the drag changes and
 * from which the dimming and the decision to stop are worked out. The alarm's clock is laid over
 * the inherited one again whenever the base resets it. Snooze ends the step at once, while a
 * finished slide silences the sound first and ends the step after its animation.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os26_view_controller.h"

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/uikit/inline_image_text.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

#include <algorithm>

namespace velkaro {

namespace {

using L = AlarmOS26Look;

// The caps keep the picture's outer 26 points unstretched on each side, and only the middle tiles
// to fill the button's width. A missing picture is passed on as it is.
ui::Image capped(const ui::Image& image) {
    const double cap = L::snoozeCapInset;
    return image.isNull() ? image : image.resizable({cap, cap, cap, cap}, ui::ImageResizingMode::Tile);
}

}  // namespace

AlarmSceneOS26ViewController::AlarmSceneOS26ViewController() : SceneScreenOn(AlarmCue::settingsTable()) {}

void AlarmSceneOS26ViewController::viewDidLoad() {
    const auto& root = view();
    blackView->setBackgroundColor(ui::Color::black());
    root->addSubview(blackView);
    pinEdgesToSuperview(blackView);
    LockScreenOS26SceneViewController::viewDidLoad();
    // Under everything, the wallpapers the lock screen puts at the back included.
    root->sendSubviewToBack(blackView);

    const ScreenLook shown = screenLook();
    snoozeButton = ui::make<CrossFadeImageButton>(capped(shown.picture(L::snoozeNormalPicture)),
                                                  capped(shown.picture(L::snoozeHighlightedPicture)), AlarmLook::snoozeTitle);
    root->setBackgroundColor(ui::Color::black());
    root->addSubview(snoozeButton);
    snoozeButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The slider is built after Snooze is added, so its dimming cover lies above Snooze, and
    // before the constraints below, which tie Snooze to the track.
    buildSlider();
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto snooze = ui::anchors(snoozeButton), track = ui::anchors(stopButtonView);
    // Snooze hangs from the track, 20 above its top, and the track stands 20 above the safe area,
    // so both move together. The track's own height is set in buildSlider.
    ui::LayoutConstraint::activate({
        snooze.centerX.constraintEqualTo(edges.centerX), snooze.height.constraintEqualToConstant(L::stopButtonHeight),
        snooze.left.constraintEqualTo(safe.left, L::stopButtonSideInset), snooze.right.constraintEqualTo(safe.right, -L::stopButtonSideInset),
        snooze.bottom.constraintEqualTo(track.top, -L::stopButtonSideInset),
        track.left.constraintEqualTo(edges.left, L::stopButtonSideInset), track.right.constraintEqualTo(edges.right, -L::stopButtonSideInset),
        track.bottom.constraintEqualTo(safe.bottom, -L::stopButtonSideInset),
    });
    snoozeButton->addTarget(self<AlarmSceneOS26ViewController>(), &AlarmSceneOS26ViewController::end, ui::ControlEventTouchUpInside,
                            QStringLiteral("end"));

    stopLabel->setText(L::stopText);
    stopLabel->setFont(ui::Font::systemFont(L::stopTextSize));
    stopLabel->setTextAlignment(ui::TextAlignment::Center);
    stopLabel->setTextColor(L::stopTextColor);
    stopLabel->whiteLabel()->setTextColor(ui::Color::whiteColor());
    stopLabel->shimmerDuration = L::shimmerDuration;
    stopLabel->shimmerLocations = {0.25, 0.5, 0.75};
    stopLabel->startShimmer();

    // Progress 0 makes the black cover fully clear; without this call it would start out opaque
    // and hide the screen.
    updateStopDragDimming(0);
    pageImageView->setHidden(true);
    const auto frames = LockFrames::sequence(shown, L::iconFrameFormat, L::firstIconFrame, L::lastIconFrame);
    // The icon keeps its picture's size, also beside an empty label.
    animationImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    animationImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Without frames the icon gets a zero size, as front may not be called on an empty list.
    const ui::Size iconSize = frames.empty() ? ui::Size{} : frames.front().size();
    const auto icon = ui::anchors(animationImageView);
    ui::LayoutConstraint::activate({icon.width.constraintEqualToConstant(iconSize.width), icon.height.constraintEqualToConstant(iconSize.height)});
    animationImageView->setAnimationImages(frames);
    // Both end frames count: 55 - 0 + 1 = 56 frames at 60 a second make a round of about 0.93
    // seconds.
    animationImageView->setAnimationDuration((L::lastIconFrame - L::firstIconFrame + 1) / L::iconFramesPerSecond);
    // Zero stands for repeating without end.
    animationImageView->setAnimationRepeatCount(0);
    // The label leaves its inherited place here; play puts it back beside the icon.
    dateLabel->removeFromSuperview();
    animationImageView->startAnimating();
    holdStack = true;
}

void AlarmSceneOS26ViewController::buildSlider() {
    const auto& root = view();
    dimmingCover->setBackgroundColor(ui::Color::black());
    // The cover lies over Snooze, so it must let touches through to it.
    dimmingCover->setUserInteractionEnabled(false);
    root->addSubview(dimmingCover);
    pinEdgesToSuperview(dimmingCover);
    // Added after the cover, these three keep their full strength while the rest darkens. The
    // button comes last, above its glass, so that it gets the touches.
    for (const std::shared_ptr<ui::View>& part :
         std::initializer_list<std::shared_ptr<ui::View>>{stopButtonView, stopDragGlassView, stopDragButton}) {
        root->addSubview(part);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    stopButtonView->addSubview(stopLabel);
    stopLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    stopButtonView->setBackgroundColor(L::trackColor);
    stopButtonView->layer()->setCornerRadius(L::stopButtonHeight / 2);
    stopButtonView->setClipsToBounds(true);

    // The glass is only decoration for the knob and leaves the touches to the button and its pan.
    stopDragGlassView->setUserInteractionEnabled(false);
    stopDragGlassView->setBackgroundColor(std::nullopt);
    // Where the system draws glass, the disc takes a capsule shape and the effect; elsewhere it is
    // only clipped round, with no effect set.
    if (currentMetrics<AlarmMetrics>().glassSystem) {
        stopDragGlassView->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        stopDragGlassView->setEffect(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Clear));
    } else {
        stopDragGlassView->layer()->setCornerRadius(L::stopButtonHeight / 2);
        stopDragGlassView->setClipsToBounds(true);
    }
    stopDragButton->setImage(screenLook().picture(L::knobPicture), ui::ControlStateNormal);
    stopDragButton->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    stopDragButton->setAdjustsImageWhenHighlighted(false);
    // Half of 80 gives a radius of 40, which turns the square button into a circle.
    stopDragButton->layer()->setCornerRadius(L::stopButtonHeight / 2);
    stopDragButton->setClipsToBounds(true);

    const auto track = ui::anchors(stopButtonView), text = ui::anchors(stopLabel);
    const auto knob = ui::anchors(stopDragButton), disc = ui::anchors(stopDragGlassView);
    // The constant is the knob's distance from the track's leading edge and the slider's only
    // stored position. The glass disc is tied to the knob's leading edge, so changing this one
    // number moves both.
    stopDragLeadingConstraint = knob.leading.constraintEqualTo(track.leading, 0);
    ui::LayoutConstraint::activate({
        track.height.constraintEqualToConstant(L::stopButtonHeight),
        text.centerX.constraintEqualTo(track.centerX), text.centerY.constraintEqualTo(track.centerY),
        stopDragLeadingConstraint, disc.leading.constraintEqualTo(knob.leading),
        disc.centerY.constraintEqualTo(track.centerY), knob.centerY.constraintEqualTo(track.centerY),
        disc.width.constraintEqualToConstant(L::stopButtonHeight), disc.height.constraintEqualToConstant(L::stopButtonHeight),
        knob.width.constraintEqualToConstant(L::stopButtonHeight), knob.height.constraintEqualToConstant(L::stopButtonHeight),
    });
    const auto screen = self<AlarmSceneOS26ViewController>();
    stopDragButton->addTarget(screen, &AlarmSceneOS26ViewController::beginStopDragPress, ui::ControlEventTouchDown,
                              QStringLiteral("beginStopDragPress"));
    // All three ways a press can finish lead to the same handler, so the enlarged knob isn't left
    // standing when the finger lifts outside it or the touch is taken away.
    stopDragButton->addTarget(screen, &AlarmSceneOS26ViewController::cancelStopDragPress,
                              ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel,
                              QStringLiteral("cancelStopDragPress"));
    // The screen owns the button, which holds the recognizer, so the handler keeps only a weak
    // reference; a strong one would close a cycle and keep the screen alive.
    stopDragButton->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>(
        foundation::guard(weakSelf<AlarmSceneOS26ViewController>(),
                          [](AlarmSceneOS26ViewController& alarm, ui::GestureRecognizer& pan) { alarm.handleStopDrag(pan); })));
}

void AlarmSceneOS26ViewController::play(const Step& step) {
    LockScreenOS26SceneViewController::play(step.base);
    applyLockWallpaper();
    setBackgroundBlurred(true);
    const AlarmCue::Settings& alarm = step.settings;
    // The text is also kept in alarmText, because applyAlarmClock writes the label anew from there
    // on each pass. A step without a label keeps the earlier text.
    if (const auto label = alarm.label.textIfSet()) {
        dateLabel->setText(*label);
        alarmText = *label;
    }
    ringing.setUp(alarm);
    pressHomeLabel->removeFromSuperview();
    pressHomeAnimationImageView->removeFromSuperview();
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             leftBlurSlideView, rightBlurSlideView, lightSlideImageView, cameraSlideImageView}) {
        part->setHidden(true);
    }
    if (touchGesture) view()->removeGestureRecognizer(touchGesture);

    // The icon row stands above the clock.
    dateStackView->removeArrangedSubview(h);
    h->setAxis(ui::LayoutAxis::Horizontal);
    h->setSpacing(L::rowSpacing);
    h->addArrangedSubview(animationImageView);
    h->addArrangedSubview(dateLabel);
    h->setAlignment(ui::StackViewAlignment::Center);
    h->setDistribution(ui::StackViewDistribution::EqualSpacing);
    // The row goes in before the clock, which places it above.
    dateStackView->addArrangedSubview(h);
    dateStackView->addArrangedSubview(timeLabel);
    if (topViewHeight) topViewHeight->setConstant(L::topViewHeight);
    // The lock screen's own bar is hidden whatever the setting says; the switch below works on the
    // host's bars instead.
    fakeHomeBar->setHidden(true);
    applyFakeHomeBarSwitch(step.base.settings);
    // This comes last, since it writes the label from alarmText and lays out the stack as arranged
    // above.
    applyAlarmLayout();
}

// An unset switch leaves the host's bars as they are, and so does a device without a home
// indicator. On hides the real bar and shows the fake one; off does the reverse, so the two don't
// show together.
void AlarmSceneOS26ViewController::applyFakeHomeBarSwitch(const ScreenSettings& own) {
    if (!currentMetrics<AlarmMetrics>().homeIndicator) return;
    const auto on = own.fakeHomeBar.onIfSet();
    if (!on) return;
    const auto shell = host();
    shell->setHomeBarHidden(*on);
    // Without a cue the fake bar is asked for without hiding by itself.
    if (*on) shell->showFakeHomeBar(cue && cue->fakeHomeBarAutoHides());
    else shell->hideFakeHomeBar();
}

void AlarmSceneOS26ViewController::applyAlarmLayout() {
    applyAlarmClock();
    resetStopDrag();
}

// The lock screen sets its own clock again at every set-up with a glass clock, also when the alarm follows
// itself without appearing anew: the alarm's clock goes back on top of it each time.
void AlarmSceneOS26ViewController::applyClockFonts() {
    LockScreenOS26SceneViewController::applyClockFonts();
    applyAlarmClock();
}

// Runs from play, before each appearance and after the base's font set-up, so it sets fixed values
// instead of adjusting the current ones, and repeating it changes nothing further.
void AlarmSceneOS26ViewController::applyAlarmClock() {
    dateStackView->setSpacing(L::stackSpacing);
    dateLabel->setFont(dateLabel->font().withSize(L::labelFontSize));
    dateLabel->setText(alarmText);
    glassTimeLabel->usesBackdropGain = false;
    glassTimeLabel->backdropGainLabel->removeFromSuperview();
    const ScreenLook shown = screenLook();
    // The time is drawn with digit pictures whose names start with the prefix; digits are scaled
    // by 1.32 and the colon by 0.92, so the colon looks smaller beside them.
    const InlineImageText clock{.prefix = L::clockDigitPrefix,
                                .heightFactor = 1.0,
                                .baselineOffset = 0,
                                .spacing = L::clockKerning,
                                .digitScale = L::digitScale,
                                .colonScale = L::colonScale};
    setTextWithInlineImages(*timeLabel, shown.shortTime(), clock, [&shown](const QString& name) { return shown.picture(name); });
    if (timeHeightConstraint) timeHeightConstraint->setConstant(L::timeHeight);
    dateLabel->setTextColor(shown.color(L::labelColor));
    dateLabel->setAlpha(1);
}

void AlarmSceneOS26ViewController::updateGlassClock(GlassClock::Completion completion) {
    // The alarm's clock is its own digit pictures in the label; the glass digits stay away.
    glassClock()->view()->setHidden(true);
    timeLabel->setAlpha(1);
    // The completion is called at once, with false because no animation ran, so a caller waiting
    // for it can go on.
    if (completion) completion(false);
}

void AlarmSceneOS26ViewController::viewWillAppear(bool animated) {
    LockScreenOS26SceneViewController::viewWillAppear(animated);
    // A screen that appears again starts with the knob at the beginning of the track, even if an
    // earlier slide left it at the end.
    applyAlarmLayout();
}

void AlarmSceneOS26ViewController::viewDidAppear(bool animated) {
    LockScreenOS26SceneViewController::viewDidAppear(animated);
    applyTransitionModifiers();
    // The sound loaded in play starts only now, and only if the player still holds it for this
    // screen.
    ringing.start();
}

void AlarmSceneOS26ViewController::endScene(bool sameScreenFollows) {
    // After a finished slide this is a second stop, which leaves alone a sound that another screen
    // has loaded since.
    ringing.stop();
    LockScreenOS26SceneViewController::endScene(sameScreenFollows);
}

void AlarmSceneOS26ViewController::end(ui::Control&) {
    // The pending unlock goes first, so that it can't fire once Snooze has ended the step.
    cancelScheduledUnlock();
    ringing.endStep();
}

// The knob's leading edge can move by the track's width less the knob's own: a track 350 wide
// leaves 350 - 80 = 270. Before layout the width is 0 and the result is held at 0, which
// handleStopDrag takes as not ready.
double AlarmSceneOS26ViewController::maximumTravel() const {
    return std::max(0.0, stopButtonView->bounds().size.width - L::stopButtonHeight);
}

void AlarmSceneOS26ViewController::setKnobScale(double scale) {
    stopDragButton->setTransform(ui::AffineTransform::scale(scale, scale));
}

void AlarmSceneOS26ViewController::beginStopDragPress(ui::Control&) {
    // The shimmer rests while the knob is held; letting go or finishing the slide starts it again.
    stopLabel->shimmerMaskLayer()->removeAnimation(ShimmerLabel::shimmerKey);
    const auto weak = weakSelf<AlarmSceneOS26ViewController>();
    ui::View::animate(L::pressDuration, 0, ui::AnimationOptionCurveEaseOut,
                      foundation::guard(weak, [](AlarmSceneOS26ViewController& alarm) { alarm.setKnobScale(L::pressedKnobScale); }));
}

void AlarmSceneOS26ViewController::cancelStopDragPress(ui::Control&) {
    // During a drag the release belongs to handleStopDrag, which shrinks the knob itself. Going on
    // here would shrink it under the moving finger.
    if (isStopDragActive) return;
    const auto weak = weakSelf<AlarmSceneOS26ViewController>();
    ui::View::animate(
        L::pressDuration, 0, ui::AnimationOptionCurveEaseOut,
        foundation::guard(weak, [](AlarmSceneOS26ViewController& alarm) { alarm.setKnobScale(1); }),
        foundation::guard(weak, [](AlarmSceneOS26ViewController& alarm, bool) { alarm.stopLabel->startShimmer(); }));
}

void AlarmSceneOS26ViewController::handleStopDrag(ui::GestureRecognizer& gesture) {
    const double travel = maximumTravel();
    auto* pan = dynamic_cast<ui::PanGestureRecognizer*>(&gesture);
    // Beyond this check the offset is divided by travel, so a track without room has to leave
    // here.
    if (travel <= 0 || !stopDragLeadingConstraint || !pan) return;
    switch (gesture.state()) {
    case ui::GestureRecognizerState::Began:
    case ui::GestureRecognizerState::Changed: {
        isStopDragActive = true;
        // The translation is set back to zero after each change, so moved is the distance since
        // the last event and is added to the stored offset. With a travel of 270, an offset of 100
        // and a move of 30 give 130, while 260 and 30 are held at 270.
        const double moved = pan->translation(stopButtonView.get()).x;
        const double constant = std::clamp(stopDragLeadingConstraint->constant() + moved, 0.0, travel);
        stopDragLeadingConstraint->setConstant(constant);
        pan->setTranslation({0, 0}, stopButtonView.get());
        // Halfway, at 135 of 270, the progress is 0.5 and the cover's alpha 0.375.
        updateStopDragDimming(constant / travel);
        view()->layoutIfNeeded();
        return;
    }
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled:
    case ui::GestureRecognizerState::Failed: break;
    default: return;
    }
    isStopDragActive = false;
    // With a travel of 270 the knob must get to at least 264.6. The test looks at the position
    // alone, so a cancelled or failed drag that got this far stops the alarm too.
    if (stopDragLeadingConstraint->constant() / travel >= L::stopDragCompletionThreshold) {
        completeStopDrag();
        return;
    }
    // The new offset shows only at the next layout. The layoutIfNeeded inside the animation block
    // makes the knob glide back instead of jumping.
    stopDragLeadingConstraint->setConstant(0);
    const auto weak = weakSelf<AlarmSceneOS26ViewController>();
    ui::View::animate(
        L::returnDuration, 0, ui::AnimationOptionCurveEaseOut,
        foundation::guard(weak,
                          [](AlarmSceneOS26ViewController& alarm) {
                              alarm.setKnobScale(1);
                              alarm.updateStopDragDimming(0);
                              alarm.view()->layoutIfNeeded();
                          }),
        foundation::guard(weak, [](AlarmSceneOS26ViewController& alarm, bool) { alarm.stopLabel->startShimmer(); }));
}

void AlarmSceneOS26ViewController::completeStopDrag() {
    // From the threshold on, the knob covers the last stretch by itself, moved by the layout pass
    // in the animation below.
    stopDragLeadingConstraint->setConstant(maximumTravel());
    // The sound stops now, not when the knob has settled: by then another screen may be ringing.
    ringing.stop();
    cancelScheduledUnlock();
    // The token is taken before the animation starts, so it stands for the step that was stopped.
    // If that step has ended by the time the knob settles, the completion doesn't end the one
    // after it.
    const foundation::LifetimeToken step = stepLifetime();
    const auto weak = weakSelf<AlarmSceneOS26ViewController>();
    ui::View::animate(
        L::completeDuration, 0, ui::AnimationOptionCurveEaseOut,
        foundation::guard(weak,
                          [](AlarmSceneOS26ViewController& alarm) {
                              alarm.setKnobScale(1);
                              alarm.updateStopDragDimming(1);
                              alarm.view()->layoutIfNeeded();
                          }),
        foundation::guard(weak, [step](AlarmSceneOS26ViewController& alarm, bool) {
            alarm.stopLabel->startShimmer();
            if (!step.hasEnded()) alarm.callDidEndAction();
        }));
}

void AlarmSceneOS26ViewController::updateStopDragDimming(double progress) {
    // Fading each view on its own would let the wallpapers stacked beneath show through one another.
    dimmingCover->setAlpha(1 - L::dimmedAlpha(progress));
}

void AlarmSceneOS26ViewController::resetStopDrag() {
    if (stopDragLeadingConstraint) stopDragLeadingConstraint->setConstant(0);
    setKnobScale(1);
    updateStopDragDimming(0);
    // The zero offset is laid out right away, without waiting for a later pass.
    view()->layoutIfNeeded();
    stopLabel->startShimmer();
}

}  // namespace velkaro
