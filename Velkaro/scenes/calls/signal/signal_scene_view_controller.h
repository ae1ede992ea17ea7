#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/scenes/calls/common/video_call_backdrop.h"
#include "Velkaro/scenes/calls/common/video_call_camera.h"
#include "Velkaro/scenes/calls/common/video_call_state.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/call_sound.h"
#include "Velkaro/scenes/calls/common/ringing_call_body.h"
#include "Velkaro/scenes/calls/signal/signal_look.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <memory>
#include <vector>

namespace velkaro {

class RenderContainerView;

// A Signal video call over the live camera: ringing in under a dimmed picture with a banner and three
// large buttons, ringing out with the controls, then connecting and running with the other side full
// screen, the local picture in a shadowed corner window and the call's duration counting. It rings on a
// ringing body of its own, whose answer buttons its larger ones stand in for.
class SignalSceneViewController : public SceneScreen<VideoCallSettings, SignalLook, NoRun, CallSceneViewController> {
public:
    static inline const QString& sceneKey = scene_keys::signal;
    static inline const QString connectingText = QStringLiteral("Signal Connecting...");
    static inline const QString ringingText = QStringLiteral("Signal Ringing...");
    static inline const QString videoText = QStringLiteral("Signal Video...");
    static constexpr double bannerHeight = 106;
    static constexpr double ringingTextDelay = 2.0;
    static constexpr double controlsDuration = 0.3;
    static constexpr double cornerMoveDuration = 0.7;
    static constexpr double answerFade = 0.2;
    static constexpr double hideAfterAnswer = 8.0;
    static constexpr double hideAfterStart = 6.0;

    static void registerScreen();

    // The ringing call's views and answers.
    RingingCallBody& ringing() const { return *ringing_; }

    VideoCallState state;
    bool isIconListVisible = false;
    bool isOS15Mode = false;
    int currentTime = 0;
    foundation::TimerPtr outgoingTimer;
    foundation::TimerPtr hideTimer;
    foundation::TimerPtr countTimer;
    ui::Point cameraLocation;

    // A selfie colour has the last word on the camera picture's backing.
    VideoCallBackdrop backdrop{VideoCallBackdrop::BackingDecidedBy::selfieColor};
    const std::shared_ptr<ui::View> topIconListView;
    const std::shared_ptr<ui::Label> topIconUserNameLabel;
    const std::shared_ptr<ui::Label> topIconFaceTimeLabel;
    const std::shared_ptr<RoundButton> topIconAcceptButton, topIconDeclineButton;
    const std::shared_ptr<ui::StackView> bottomButtonStackView;
    const std::shared_ptr<RoundButton> switchButton, videoButton, micButton, endButton;
    const std::shared_ptr<RoundButton> incomingAnswerButton, incomingDeclineButton, incomingAnswerNoAudioButton;
    const std::shared_ptr<ui::Label> incomingAnswerLabel, incomingDeclineLabel, incomingAnswerNoAudioLabel;
    ui::LayoutConstraintPtr topIconTopConstraint;
    double topIconTopVisibleOffset = 0;
    double topIconTopInvisibleOffset = 0;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;

    SignalSceneViewController();

    std::shared_ptr<RenderContainerView> cameraPicture() const;
    void showControls(bool animated, bool fadeStyle, double duration);
    void hideControls(bool animated, double duration);
    void outgoingTimerFired();
    void updateCameraLocation();
    void applyCameraFrame();
    void beginCallInProgress(bool animated);
    void updateCallTimeLabel();
    void startCountTimer();
    void moveToInProgress(bool animated);

    // Actions.
    void fireOutgoing(ui::Control&) { outgoingTimerFired(); }
    void close(ui::Control&) { endStep(); }
    void flip(ui::Control&);
    void toggleHighlight(ui::Control& sender) { sender.setSelected(!sender.isSelected()); }
    void didTap();

    void callDidEndAction() override;
    void endScene(bool sameScreenFollows) override;
    bool shouldAdvanceOnNextCommand() const override { return ringing_->answerOnCommand(); }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

protected:
    void setUp() override;
    void play(const Step& step) override;
    bool isIncomingCallScreen() const override { return true; }
    bool keepsRegularNameWeight() const override { return true; }

private:
    void buildBanner(const std::shared_ptr<ui::View>& root);
    void buildBottomButtons(const std::shared_ptr<ui::View>& root);
    void buildRingingButtons(const std::shared_ptr<ui::View>& root);
    void applyBackdrop(const VideoCallSettings& values);
    void applyStart(VideoCallStart start, const VideoCallSettings& values);
    void putBannerOutOfSight();
    // The same on the banner's last laid-out height.
    void placeBannerOutOfSight();
    void animateCameraFrame(double duration);
    void setStatusBarVisible(bool visible);
    // The call line, the caller name and picture, and the bottom row.
    std::vector<std::shared_ptr<ui::View>> callControls() const;
    // The base screen's answer views with this screen's six ringing views.
    std::vector<std::shared_ptr<ui::View>> answerViews() const;
    std::vector<std::shared_ptr<ui::View>> ringingViews() const;
    void stopTimers();
    void declineCall();
    // The step ends now, whatever the call's state.
    void endStep() { CallSceneViewController::callDidEndAction(); }
    ui::Image picture(const QString& name) const;

    std::shared_ptr<RingingCallBody> ringing_;
    CallSound ringtone_;
    SignalLook look_;
    ui::Rect lastFrame_, lastSafeFrame_;
    // The picture leaves the full screen when the call starts running, not when it starts connecting.
    bool inCornerWindow_ = false;
    bool bannerOutOfSight_ = false;
    VideoCallRecording recording_{QStringLiteral("Signal")};
};

}  // namespace velkaro
