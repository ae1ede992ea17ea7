#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/calls/common/call_clock.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/call_sound.h"
#include "Velkaro/scenes/calls/progress/call_poster_name_move.h"
#include "Velkaro/scenes/calls/progress/call_in_progress_look.h"
#include "Velkaro/scenes/calls/progress/call_os27_menus.h"
#include "Velkaro/scenes/calls/common/call_controls_style.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/uikit/audio_output_table_view_controller.h"
#include "Velkaro/uikit/call_scene_button.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/stack_view.h"

#include <QUrl>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class CallInProgressCue;

// What one step of the call keeps: whether it ended, and what it started.
struct CallInProgressRun {
    bool isEndCalled = false;
    bool volumeImageAlreadyColored = false;
    bool useAudioFile = false;
    bool isOS27CallEnding = false;
};

// The call under way: the name, a line that shows the calling text and then counts the call time, a
// grid of six round buttons, the red end button, an in-call keypad and the audio route chooser. A step
// calls (outgoing, for "Pre-Calling Duration"), counts once a second, and on hanging up shows the
// call-ended text for "Call Ended Duration" before it ends.
class CallInProgressSceneViewController
    : public SceneScreen<CallInProgressCue::Settings, CallInProgressLook, CallInProgressRun, CallSceneViewController, CallInProgressCue> {
public:
    static inline const QString& sceneKey = scene_keys::callInProgress;
    static inline const QString storyboardName = QStringLiteral("Main");
    // Makes the scene key's screens from now on and draws the cues' button caches.
    static void registerScreen();

    // The grid in place order (GridPosition) and its captions.
    std::array<std::shared_ptr<CallSceneButton>, 6> defaultButtons;
    std::array<std::shared_ptr<ui::Label>, 6> defaultButtonLabels;
    std::shared_ptr<ui::View> buttonSet;
    // The round backdrop drawn in place of the end button on the os14 and os15 looks.
    std::shared_ptr<RoundView> endCallButton;
    std::shared_ptr<ui::Button> callButton;
    std::shared_ptr<ui::ImageView> endButtonPressView;
    std::shared_ptr<ui::ImageView> infoImageView;
    std::shared_ptr<ui::View> keypadView;
    // White at half strength under the wallpaper's blur while the keypad shows, so the blur lightens.
    std::shared_ptr<ui::View> keypadBlurTint;
    std::shared_ptr<ui::StackView> keypadStackView;
    std::vector<std::shared_ptr<CallSceneButton>> keypadButtons;
    std::shared_ptr<ui::Button> backButtonForKeypad;
    ui::LayoutConstraintPtr buttonWidthConstraint, buttonHeightConstraint, buttonSetCenterY, buttonSetHeightConstraint,
        buttonSetSideConstraint, callButtonWidthConstraint, callButtonBottomSpace, keypadButtonSize;
    // The end button on the bottom-centre place, from os17 on.
    ui::LayoutConstraintPtr endButtonInGridConstraint;

    bool useUnknownFaceTime = false;
    double airPodsInsets = 40;
    foundation::TimerPtr timeTimer, preCallTimer, postCallTimer;
    QString callingText;
    double preCallDuration = 1;
    double postCallDuration = 1;
    std::optional<QUrl> mainCallAudioURL, preCallAudioURL;
    QString bluetoothSpeakerOffImage = QStringLiteral("SpeakerBluetoothButton_off");
    QString airPodsSpeakerOffImage = QStringLiteral("audio_output_list_airpods");
    QString speakerOffImage = QStringLiteral("SpeakerButton_off12");
    bool useOutputList = false;
    const std::shared_ptr<AudioOutputTableViewController> outputDeviceListViewController;
    // The os27 look's route and "More" menus.
    CallOS27Menus os27Menus;
    QString keyNumberValues;
    bool holdsMicDot = false;
    // A poster call's opening, played once the first layout has placed the name stack.
    CallPosterNameMove posterMove;

    CallInProgressSceneViewController();

    // The buttons and captions by role; which place plays which role depends on the look.
    std::shared_ptr<CallSceneButton> muteButton() const { return buttonAt(roles().mute); }
    std::shared_ptr<CallSceneButton> keypadButton() const { return buttonAt(roles().keypad); }
    std::shared_ptr<CallSceneButton> speakerButton() const { return buttonAt(roles().speaker); }
    std::shared_ptr<CallSceneButton> addCallButton() const { return buttonAt(roles().addCall); }
    std::shared_ptr<CallSceneButton> faceTimeButton() const { return buttonAt(roles().faceTime); }
    std::shared_ptr<CallSceneButton> contactsButton() const { return buttonAt(roles().contacts); }
    std::shared_ptr<ui::Label> muteLabel() const { return labelAt(roles().mute); }
    std::shared_ptr<ui::Label> keypadLabel() const { return labelAt(roles().keypad); }
    std::shared_ptr<ui::Label> speakerLabel() const { return labelAt(roles().speaker); }
    std::shared_ptr<ui::Label> addCallLabel() const { return labelAt(roles().addCall); }
    std::shared_ptr<ui::Label> faceTimeLabel() const { return labelAt(roles().faceTime); }
    std::shared_ptr<ui::Label> contactsLabel() const;
    std::shared_ptr<ui::Label> endLabel() const;
    QString speakerLabelText() const;

    // The step's state, for what it shows while it runs.
    const CallInProgressRun& run() const { return run_; }
    const CallClock& clock() const { return clock_; }

    bool shouldHoldMicrophoneDot(const SettingsByName& settings) const;
    void startPreCall();
    void startCall();
    void endCall();
    void updateTime();
    void updateTimeLabel();
    void showKeypad();
    void hideKeypad(bool animated);
    void setCallButtonsVisibility(double gridAlpha, double keypadAlpha, double bottomSpace);
    void updateButtonSetSideConstraint();

    void prepareMoreMenu();
    void prepareMoreBackdrop();
    void prepareAudioMenu();
    void updateAudioMenu();
    std::vector<CallAudioMenuView::Row> audioMenuRows() const;
    void updateOS27AudioButton();

    void didTapKey(ui::Control& key);
    void didTapVolume(ui::Control&);
    void didAddTap(ui::Control&);
    // A grid place's tap, by the role the place plays in this step's look.
    void didTapGridButton(ui::Control& sender, bool inside);
    void disconnect(ui::Control&) { endCall(); }

    void endScene(bool sameScreenFollows) override;
    bool shouldAdvanceOnNextCommand() const override;
    void handleEnterKey() override;
    void handleDownKey() override;
    void handleUpKey() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void play(const Step& step) override;
    SettingsByName valuesForStep(const SettingsByName& given) override;
    CallGridRoles roles() const;
    std::shared_ptr<CallSceneButton> buttonAt(GridPosition place) const { return defaultButtons[static_cast<std::size_t>(place)]; }
    std::shared_ptr<ui::Label> labelAt(GridPosition place) const { return defaultButtonLabels[static_cast<std::size_t>(place)]; }
    ui::Image picture(const QString& name) const;
    void buildGrid();
    void buildEndButton();
    void buildKeypad();
    void startRun();
    void applyCaptions(const CallControlsStyle& style, const CallGroup::Settings& values);
    void applyIcons(const CallControlsStyle& style, const CallInProgressCue* progressCue);
    void applyFaceTimeState(const CallGroup::Settings& values);
    void applyFinalStyling(const CallControlsStyle& style);
    bool setUpAudioOutputs(const CallGroup::Settings& values, const CallInProgressCue::Settings& own);
    void applyAudioOutput(const AudioOutputItem& item);
    void audioListClosing();
    void presentAudioList();
    void playEndingAnimation();
    void setUpGridButtonAgain(CallSceneButton& button);
    int selectedOutputIndex() const;
    std::function<ui::Color(const ui::Color&)> menuCalibration();
    void invalidateTimers();

    CallControlsStyle style_;
    CallClock clock_;
    CallSound sound_;
};

}  // namespace velkaro
