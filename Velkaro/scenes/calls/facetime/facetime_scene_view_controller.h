#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/call_sound.h"
#include "Velkaro/scenes/calls/common/ringing_call_body.h"
#include "Velkaro/scenes/calls/common/video_call_backdrop.h"
#include "Velkaro/scenes/calls/common/video_call_camera.h"
#include "Velkaro/scenes/calls/common/video_call_state.h"
#include "Velkaro/scenes/calls/facetime/facetime_body.h"
#include "Velkaro/scenes/calls/facetime/facetime_look.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

class RenderContainerView;

// A FaceTime video call over the live camera: it rings in or out on its ringing body, connects,
// and runs with the other side's video behind and the local camera picture in a corner, the call's
// controls shown and hidden by a tap, and an end screen when asked. The controls take one of three forms,
// fixed when the view loads, each drawn by a body of its own: a blurred panel, a bar of round buttons, or glass.
class FaceTimeSceneViewController : public SceneScreen<VideoCallSettings, FaceTimeLook, NoRun, CallSceneViewController> {
public:
    static inline const QString& sceneKey = scene_keys::faceTime;
    static constexpr double hideAfter = 6.0;
    static constexpr double controlsDuration = 0.3;
    static constexpr double cornerMoveDuration = 0.7;
    static constexpr double reloadOffDelay = 0.1;

    static void registerScreen();

    // The ringing call's views and answers.
    RingingCallBody& ringing() const { return *ringing_; }

    // The form built when the view loaded.
    FaceTimeForm form() const { return form_; }
    bool usesGlassDesign() const { return form_ == FaceTimeForm::glass; }

    // The call's state.
    VideoCallState state;
    bool isIconListVisible = false;
    bool isOS15Mode = false;
    bool useEndScreen = false;
    bool isEndScreen = false;
    foundation::TimerPtr outgoingTimer;
    foundation::TimerPtr hideTimer;
    ui::Point cameraLocation;

    // The views every form lays out; its body makes the rest.
    // The darker-camera setting has the last word on the camera picture's backing.
    VideoCallBackdrop backdrop{VideoCallBackdrop::BackingDecidedBy::darkerCameraView};
    const std::shared_ptr<ui::View> topIconListView;
    const std::shared_ptr<RoundImageView> topIconUserImageView;
    const std::shared_ptr<ui::Label> topIconUserNameLabel;
    const std::shared_ptr<ui::Label> topIconFaceTimeLabel;
    // The glass form's column of in-call buttons.
    const std::shared_ptr<ui::StackView> bottomIconListStackView;
    const std::shared_ptr<RoundButton> bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton;
    const std::shared_ptr<RoundVisualEffectView> bottomLeftBlurView, bottomCenterBlurView, bottomRightBlurView;
    const std::shared_ptr<ui::View> bottomIconListView;
    const std::shared_ptr<ui::Button> closeButton, effectButton, muteButton, flipButton;
    const std::shared_ptr<ui::Button> shutterButton;
    const std::shared_ptr<ui::VisualEffectView> overlayEndBlurView;
    const std::shared_ptr<ui::ImageView> overlayEndImageView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    ui::AttributedString facetimeVideoAttributedText;
    std::optional<QString> callerNameText;

    FaceTimeSceneViewController();

    // The live camera picture, the shared front end's one view.
    std::shared_ptr<RenderContainerView> cameraPicture() const;
    ui::Rect cameraFrame();
    void applyCameraFrame();
    void layoutBottomButtons();
    // The form's body, made when the view loads.
    const FaceTimeBody& body() const { return *body_; }
    void showControls(bool animated, bool fadeStyle, double duration);
    void hideControls(bool animated, bool fadeStyle, double duration);
    void toggleControls();
    void showEndScreen();
    void toggleBackgroundVideo();
    void moveToInProgress(bool animated);
    void beginCallInProgress(bool animated);

    // Actions.
    void endCall(ui::Control&);
    void close(ui::Control&) { endStep(); }
    void flip(ui::Control&);
    void didTouchBottomLeftButton(ui::Control&);
    void toggleHighlight(ui::Control& sender);
    void toggleMic(ui::Control& sender) { body_->toggleMic(sender); }
    void callButtonDidPress(ui::Control& sender) { body_->callButtonHeld(sender, true); }
    void callButtonDidRelease(ui::Control& sender) { body_->callButtonHeld(sender, false); }
    void endButtonDidPress(ui::Control&) { body_->endButtonHeld(true); }
    void endButtonDidRelease(ui::Control&) { body_->endButtonHeld(false); }

    void callDidEndAction() override;
    bool shouldAdvanceOnNextCommand() const override { return ringing_->answerOnCommand(); }
    void endScene(bool sameScreenFollows) override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

protected:
    void setUp() override;
    void play(const Step& step) override;
    bool isIncomingCallScreen() const override { return true; }
    bool keepsRegularNameWeight() const override { return true; }

private:
    friend class FaceTimeBody;
    friend class FaceTimeGlassBody;
    friend class FaceTimeClassicBody;
    friend class FaceTimeRoundButtonsBody;
    friend class FaceTimeBlurredPanelBody;

    void answer(ui::Button& button);
    void declineCall();
    void placeBottomButtons();
    void applyControlBar();
    void applyRemindMe();
    // The controls that fade frame by frame on a tap, outside the animation.
    std::vector<std::shared_ptr<ui::View>> fadedControls() const;
    bool isFadedControl(const std::shared_ptr<ui::View>& view) const;
    void fadeControls(double alpha, double duration);
    void cancelControlFades();
    void applyStart(VideoCallStart start, const VideoCallSettings& values);
    void outgoingTimerFired();
    void endConnecting();
    void showCornerButtons();
    void inProgressLayout();
    void animateCameraPicture(double duration, const std::function<void()>& layout);
    void setStatusBarVisible(bool visible);
    std::vector<std::shared_ptr<ui::View>> answerControls() const;
    // The call line, the caller's name and the picture beside them, shown while ringing.
    std::vector<std::shared_ptr<ui::View>> callerLines() const;
    // The step ends now, whatever the call's state.
    void endStep();
    ui::Image picture(const QString& name) const { return screenLook().picture(name); }

    FaceTimeForm form_ = FaceTimeForm::blurredPanel;
    FaceTimeLook look_;
    std::unique_ptr<FaceTimeBody> body_;
    std::shared_ptr<RingingCallBody> ringing_;
    CallSound ringtone_;
    ui::LayoutConstraintPtr topIconTopConstraint;
    double topIconTopVisibleOffset = 0;
    double topIconTopInvisibleOffset = 0;
    ui::LayoutConstraintPtr bottomIconListViewBottomConstraint;
    ui::LayoutConstraintPtr bottomLeftEffectButtonXOffset, bottomRightFlipButtonXOffset;
    ui::LayoutConstraintPtr bottomLeftEffectButtonYOffset, bottomCenterAlbumButtonYOffset, bottomRightFlipButtonYOffset;
    ui::LayoutConstraintPtr bottomLeftWidth, bottomCenterWidth, bottomRightWidth;
    ui::LayoutConstraintPtr bottomLeftEffectButtonRatio, bottomLeftEffectButtonPillHeight;
    ui::Rect lastFrame_;
    VideoCallRecording recording_{QStringLiteral("FaceTime")};
};

}  // namespace velkaro
