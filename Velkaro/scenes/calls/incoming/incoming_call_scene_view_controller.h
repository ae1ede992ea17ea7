#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/incoming/incoming_call_look.h"
#include "Velkaro/scenes/calls/incoming/slide_to_answer_track.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/shimmer_label.h"
#include "Velkaro/uikit/shimmering_view.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <QUrl>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class IncomingCallSceneViewController;

// The two slide recognisers run together on the track; the screen answers through this.
class IncomingCallSlideGestures : public ui::GestureRecognizerDelegate {
public:
    explicit IncomingCallSlideGestures(std::weak_ptr<IncomingCallSceneViewController> screen) : screen_(std::move(screen)) {}
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer& a, ui::GestureRecognizer& b) override;

private:
    std::weak_ptr<IncomingCallSceneViewController> screen_;
};

// The phone ringing with an incoming call: the caller, accept and decline (or, when the phone was
// locked, the slide to answer), two shortcut buttons, and the ringing itself (ringtone, vibration,
// a blinking torch, the island's unlock frames). Each look draws its own buttons, track and answer.
class IncomingCallSceneViewController : public CallSceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::incomingCall;
    static inline const QString storyboardName = QStringLiteral("ScenePlayer");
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

    // Makes the scene key's screens from now on, from the storyboard scene "IncomingCall".
    static void registerScreen();

    // Outlets of the storyboard scene, in its order.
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
    // Views the screen makes itself.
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
    const IncomingCallLook& look() const { return look_; }

    // The overridable operations, in the class's order.
    virtual void startFlashlightBlink();
    virtual void remindMe();
    virtual void sendToVoicemail();
    virtual double shortcutButtonSize() const { return look_.shortcutButtonSize; }
    virtual double slideDialInset() const { return look_.slideDialInset; }
    virtual bool showsButtonPressEffect() const { return true; }
    virtual double callButtonSideInset() const { return look_.callButtonSideInset; }
    virtual bool showsOS27CallButtons() const;
    virtual double shortcutButtonOffset() const { return look_.shortcutButtonOffset(showsOS27CallButtons()); }
    virtual double slideDialDraggingInset() const { return look_.slideDialDraggingInset; }
    virtual ui::LayoutConstraintPtr slideDialConstraint() const;
    virtual double slideDialRestPosition() const;
    virtual void applyLookLayout(const SettingsByName& settings);
    virtual void applyButtonPlates();
    virtual void configurePressView(const std::shared_ptr<ui::Button>& button, const std::shared_ptr<ui::ImageView>& pressView,
                                    const QString& normalImage, const QString& pressedImage);
    virtual void addPressTargets(const std::shared_ptr<ui::Button>& button);
    virtual void pressCallButton(ui::Button& button);
    virtual void releaseCallButton(ui::Button& button);
    virtual ui::Image defaultSlideDialImage() const;
    virtual void installSlideGleam(const ui::Font& font, bool show);
    virtual void setSlideDialDragging(bool dragging, bool animated);
    virtual bool installSlideDialGlass();
    virtual bool clearSlideDialGlassBlur();
    virtual void finishSlideToAnswer();
    virtual bool slideGesturesRecognizeTogether(ui::GestureRecognizer& a, ui::GestureRecognizer& b) const;
    virtual void handleSlideDialTouch(ui::GestureRecognizer& recognizer);
    virtual void handleSlidePan(ui::GestureRecognizer& recognizer);
    virtual void playAcceptAnimation(ui::Button& button);

    // Actions.
    void accept(ui::Control& sender);
    void decline(ui::Control& sender);
    void didTapRemind(ui::Control& sender) { remindMe(); }
    void didTapMessage(ui::Control& sender) { sendToVoicemail(); }
    void callButtonDidPress(ui::Control& sender);
    void callButtonDidRelease(ui::Control& sender);
    void didSlideUnlockView(ui::GestureRecognizer& recognizer) { handleSlidePan(recognizer); }
    void didTouchSlideDial(ui::GestureRecognizer& recognizer) { handleSlideDialTouch(recognizer); }

    // The glass call buttons' backdrops and press overlays (os26 on a glass system).
    std::shared_ptr<ui::VisualEffectView> glassBackdrop(const ui::Button& button) const;
    std::shared_ptr<ui::View> pressOverlay(const ui::Button& button) const;

    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    void endScene(bool sameScreenFollows) override;
    // With "Hang up with Remote" the command answers the ringing call itself.
    bool shouldAdvanceOnNextCommand() const override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

protected:
    void setUp() override;
    bool isIncomingCallScreen() const override { return true; }
    // What the decline button does: the step ends.
    virtual void declineCall() { callDidEndAction(); }

private:
    struct GlassButton {
        std::shared_ptr<ui::VisualEffectView> backdrop;
        std::shared_ptr<ui::View> overlay;
    };

    void buildStoryboardScene();
    void buildSlideTrack(const std::shared_ptr<ui::View>& root);
    void buildCallButtons(const std::shared_ptr<ui::View>& root);
    void buildShortcuts(const std::shared_ptr<ui::View>& root);
    void buildViewsOfTheScreen();
    void applyShortcutBackdrops();
    void applyGlassCallButtons();
    void removeGlass(ui::Button& button);
    void applyWasLocked(bool wasLocked);
    void loadIslandFrames();
    void startRingtone(const QUrl& file);
    void blinkFlashlightOnce();
    void stopRinging();
    void animatePress(ui::Button& button, bool pressed);
    void runSlideDialInsetStep(double inset, double trackScale, bool dragging);
    void snapDialBack();
    void answerAfterSlide();
    void playIslandUnlock();
    void updateSlideDialLayout();
    ui::Image picture(const QString& name) const;
    ui::Image rawPicture(const QString& name) const;
    std::vector<std::shared_ptr<ui::View>> shortcutViews() const;

    IncomingCallMetrics metrics_;
    IncomingCallLook look_;
    std::shared_ptr<IncomingCallSlideGestures> gestureDelegate_;
    std::shared_ptr<ui::View> slideLaneView_;
    std::map<const ui::Button*, GlassButton> glass_;
    std::vector<ui::LayoutConstraintPtr> backdropConstraints_;
    QUrl ringtone_;
    bool torchLit_ = false;
};

}  // namespace velkaro
