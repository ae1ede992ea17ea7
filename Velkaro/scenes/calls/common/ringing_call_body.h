#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/scenes/calls/common/call_button_glass.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/ringing_call_look.h"
#include "Velkaro/scenes/calls/common/slide_to_answer_track.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/shimmer_label.h"
#include "Velkaro/uikit/shimmering_view.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class RingingCallBody;

// The two slide recognisers run together on the track; the body answers through this.
class RingingCallSlideGestures : public ui::GestureRecognizerDelegate {
public:
    explicit RingingCallSlideGestures(std::weak_ptr<RingingCallBody> body) : body_(std::move(body)) {}
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer& a, ui::GestureRecognizer& b) override;

private:
    std::weak_ptr<RingingCallBody> body_;
};

// A ringing call's body on a call screen: accept and decline (or, when the phone was locked, the slide
// to answer), two shortcut buttons, the info mark, how each answer plays, and the ringing itself (the
// blinking torch, the island's unlock frames). Each look draws its own buttons, track and answer. The
// screen that owns it builds it once when its view loads, applies it at each step, and says what an
// accept and a decline do.
class RingingCallBody : public std::enable_shared_from_this<RingingCallBody> {
public:
    static inline const QString islandFrameFormat = QStringLiteral("dynamic_island_unlock_%1");
    static constexpr int firstIslandFrame = 22;
    static constexpr int lastIslandFrame = 36;
    static constexpr double islandUnlockDuration = 11.0 / 15.0;
    static constexpr double islandGapWidth = 200;
    static constexpr double blinkInterval = 0.5;
    static constexpr double flashDuration = 0.05;
    // The press swell of the os27 call buttons.
    static constexpr double pressScale = 73.0 / 63.0;
    static constexpr double trackScaleWhileDragging = 45.0 / 46.0;

    // The body of screen, which owns it and outlives it.
    explicit RingingCallBody(CallSceneViewController& screen);

    // What the owner does on a tap on accept (or the next-step command) and on a tap on decline.
    std::function<void(ui::Button&)> onAccept;
    std::function<void()> onDecline;
    // False for an owner whose accept and decline show no press swell.
    bool showsButtonPressEffect = true;

    // The views, in the order the body builds them.
    std::shared_ptr<ui::VisualEffectView> slideVisualEffectView;
    std::shared_ptr<ui::ImageView> infoImageView;
    std::shared_ptr<ui::VisualEffectView> slideVibrancyEffectView;
    std::shared_ptr<ui::Label> acceptLabel;
    std::shared_ptr<ui::Label> declineLabel;
    std::shared_ptr<ui::Button> acceptButton;
    std::shared_ptr<ui::Button> declineButton;
    std::shared_ptr<ui::ImageView> slideToAnswerImageView;
    ui::LayoutConstraintPtr leftSpaceForSlidingView;
    std::vector<std::shared_ptr<ui::View>> unlockedParts;
    std::shared_ptr<ui::View> slideToAnswerView;
    std::shared_ptr<ui::Label> slideToAnswerLabel;
    std::shared_ptr<ui::View> slideToAnswerWhiteView;
    std::shared_ptr<ShimmeringView> slideToAnswerShimmeringView;
    std::shared_ptr<ui::Button> messageButton;
    std::shared_ptr<ui::ImageView> acceptAnimationView;
    std::shared_ptr<ui::Button> remindButton;
    std::shared_ptr<ui::PanGestureRecognizer> slideGesture;
    std::shared_ptr<ui::LongPressGestureRecognizer> slideTouchGesture;
    ui::LayoutConstraintPtr remindMeBottomSpaceConstraint;
    ui::LayoutConstraintPtr remindMeTopSpaceConstraint;
    ui::LayoutConstraintPtr slideBottomConstraint;
    ui::LayoutConstraintPtr slideCallHeightConstraint;
    ui::LayoutConstraintPtr answerRightSpaceConstraint;
    ui::LayoutConstraintPtr declineLeftSpaceConstraint;
    std::shared_ptr<ui::Label> messageLabel;
    std::shared_ptr<ui::Label> remindMeLabel;
    ui::LayoutConstraintPtr slideDialLeadingConstraint;
    ui::LayoutConstraintPtr slideDialTopConstraint;
    ui::LayoutConstraintPtr remindButtonCenterXConstraint;
    ui::LayoutConstraintPtr messageButtonCenterXConstraint;
    ui::LayoutConstraintPtr slideToAnswerLabelCenterXConstraint;
    ui::LayoutConstraintPtr callButtonCenterYConstraint;
    ui::LayoutConstraintPtr declineLabelTopConstraint;
    ui::LayoutConstraintPtr acceptLabelTopConstraint;
    std::shared_ptr<ui::Label> slideLabel;
    foundation::TimerPtr blinkTimer;
    std::shared_ptr<ui::StackView> voicemailCenterlabelStackView;
    std::shared_ptr<ui::VisualEffectView> messageButtonBlurView;
    std::shared_ptr<ui::VisualEffectView> remindMeButtonBlurView;
    std::shared_ptr<ShimmerLabel> slideGleamLabel;
    std::shared_ptr<ui::VisualEffectView> slideDialGlassView;
    std::shared_ptr<ui::ImageView> slidePlateView;
    std::shared_ptr<ui::ImageView> messageButtonPlateView;
    std::shared_ptr<ui::ImageView> remindMeButtonPlateView;
    std::shared_ptr<ui::ImageView> declinePressView;
    std::shared_ptr<ui::ImageView> acceptPressView;
    std::optional<ui::Font> slideLabelDefaultFont;
    ui::Image slideDialDefaultImage;
    bool ignoreDynamicIslandUnlock = false;

    // The dial's travel and the glass dial's flags.
    SlideToAnswerTrack track;
    double initialSlidingSpace() const { return track.start(); }
    double limitOfSlidingSpace() const { return track.limit(); }
    bool isDraggingSlideDial() const { return track.isDragging(); }
    bool slidePanDidBegin() const { return track.panBegan(); }
    // The look of the current step.
    const RingingCallLook& look() const { return look_; }

    // Builds the views into the screen's view, over the call base's.
    void build();
    // Sets the body up for a step of the call settings values (settings by name for the name's weight).
    void apply(const CallGroup::Settings& values, const SettingsByName& settings);
    // The step ends: the island and the status bar as they were, the ringing stopped.
    void end();
    // The next-step command: false when the body answers the call itself, the step ending on its own.
    bool answerOnCommand();
    void viewDidLayoutSubviews();
    void viewDidDisappear();

    void startFlashlightBlink();
    void remindMe();
    void sendToVoicemail();
    // The default answer of a tap on accept: the look's turn of the button into place.
    void playAcceptAnimation(ui::Button& button);
    double shortcutButtonSize() const { return look_.shortcutButtonSize; }
    double slideDialInset() const { return look_.slideDialInset; }
    double callButtonSideInset() const { return look_.callButtonSideInset; }
    bool showsOS27CallButtons() const;
    double shortcutButtonOffset() const { return look_.shortcutButtonOffset(showsOS27CallButtons()); }
    double slideDialDraggingInset() const { return look_.slideDialDraggingInset; }
    ui::LayoutConstraintPtr slideDialConstraint() const;
    double slideDialRestPosition() const;
    void applyLookLayout(const SettingsByName& settings);
    void applyButtonPlates();
    void configurePressView(const std::shared_ptr<ui::Button>& button, const std::shared_ptr<ui::ImageView>& pressView,
                            const QString& normalImage, const QString& pressedImage);
    void addPressTargets(const std::shared_ptr<ui::Button>& button);
    void pressCallButton(ui::Button& button);
    void releaseCallButton(ui::Button& button);
    ui::Image defaultSlideDialImage() const;
    void installSlideGleam(const ui::Font& font, bool show);
    void setSlideDialDragging(bool dragging, bool animated);
    bool installSlideDialGlass();
    bool clearSlideDialGlassBlur();
    void finishSlideToAnswer();
    bool slideGesturesRecognizeTogether(ui::GestureRecognizer& a, ui::GestureRecognizer& b) const;
    void handleSlideDialTouch(ui::GestureRecognizer& recognizer);
    void handleSlidePan(ui::GestureRecognizer& recognizer);

    // Actions.
    void accept(ui::Control& sender);
    void decline(ui::Control& sender);
    void didTapRemind(ui::Control&) { remindMe(); }
    void didTapMessage(ui::Control&) { sendToVoicemail(); }
    void callButtonDidPress(ui::Control& sender);
    void callButtonDidRelease(ui::Control& sender);
    void didSlideUnlockView(ui::GestureRecognizer& recognizer) { handleSlidePan(recognizer); }
    void didTouchSlideDial(ui::GestureRecognizer& recognizer) { handleSlideDialTouch(recognizer); }

    // The glass call buttons' backdrops and press overlays (os26 on a glass system).
    std::shared_ptr<ui::VisualEffectView> glassBackdrop(const ui::Button& button) const;
    std::shared_ptr<ui::View> pressOverlay(const ui::Button& button) const;

private:
    void buildStoryboardScene();
    void buildSlideTrack(const std::shared_ptr<ui::View>& root);
    void buildCallButtons(const std::shared_ptr<ui::View>& root);
    void buildShortcuts(const std::shared_ptr<ui::View>& root);
    void buildViewsOfTheScreen();
    void applyShortcutBackdrops();
    void applyWasLocked(bool wasLocked);
    void loadIslandFrames();
    void blinkFlashlightOnce();
    void stopRinging();
    void animatePress(ui::Button& button, bool pressed);
    void runSlideDialInsetStep(double inset, double trackScale, bool dragging);
    void snapDialBack();
    void answerAfterSlide();
    void playIslandUnlock();
    ui::Image picture(const QString& name) const;
    std::vector<std::shared_ptr<ui::View>> shortcutViews() const;

    // The owning screen's, for the body's own code.
    const std::shared_ptr<ui::View>& view() const { return screen_.view(); }
    std::shared_ptr<ScreenHost> host() const { return screen_.host(); }
    foundation::LifetimeToken stepLifetime() const { return screen_.stepLifetime(); }
    ScreenLook screenLook() const { return ScreenLook::of(screen_); }
    void callDidEndAction() { screen_.callDidEndAction(); }
    // fn(body) after a delay while the screen's step lasts.
    template <class F>
    void after(double seconds, F fn) {
        screen_.afterDelay(seconds, foundation::guard(weak_from_this(), std::move(fn)));
    }

    CallSceneViewController& screen_;
    RingingCallMetrics metrics_;
    RingingCallLook look_;
    std::shared_ptr<RingingCallSlideGestures> gestureDelegate_;
    std::shared_ptr<ui::View> slideLaneView_;
    CallButtonGlass glass_;
    std::vector<ui::LayoutConstraintPtr> backdropConstraints_;
    bool torchLit_ = false;
};

}  // namespace velkaro
