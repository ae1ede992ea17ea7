/*
 * Declares the screen for a step with one running and one held call, taking its cue, settings and
 * look types through the SceneScreen base. A run enters at startRun(), which goes to startCall()
 * for an incoming call and to startPreCall() otherwise. The six grid buttons and their captions
 * sit in two arrays with matching indexes, and handlers and styling reach them by role through
 * look_.roles, so look_ has to hold the wanted look before a role accessor is used. The merge and
 * swap handlers bypass endCall() and go directly to callDidEndAction().
 */
#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/call_sound.h"
#include "Velkaro/scenes/calls/multiple/multiple_call_look.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/uikit/audio_output_table_view_controller.h"
#include "Velkaro/uikit/call_scene_button.h"
#include "Velkaro/uikit/marquee_label.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/stack_view.h"

#include <QUrl>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// Declared by name only, which is enough for pointers and references; code that calls into it
// needs the full definition.
class CuePlayer;

// Two calls at once: the running call's name and time on top, the held call dimmed below it, the
// grid of six round buttons, the end button and the keypad panel. The first tap on the end button
// ends the running call and lets the held one take over; the second ends the step after the
// call-ended pause. Merge and swap end the step at once.
class MultipleCallInProgressSceneViewController
    : public SceneScreen<MultipleCallInProgressCue::Settings, MultipleCallLook, NoRun, CallSceneViewController, MultipleCallInProgressCue> {
public:
    static inline const QString& sceneKey = scene_keys::multipleCallInProgress;
    static void registerScreen();

    // The const pointer members can be set only by their own initializers or the constructor's
    // initializer list, because a const shared_ptr can't be reassigned in the body or in
    // viewDidLoad().
    MultipleCallInProgressSceneViewController();

    // The running call's name and status (time, calling text or call ended), and the held call's.
    const std::shared_ptr<MarqueeLabel> firstNameLabel, firstStatusLabel, secondNameLabel;
    // The const fixes which label this points to, not the label itself: its text, font and alpha
    // can still change.
    const std::shared_ptr<ui::Label> secondTimeLabel;
    // Entries are null until a button is stored in them. Index i here and index i in
    // defaultButtonLabels describe the same grid place, so fill both in the same order.
    std::array<std::shared_ptr<CallSceneButton>, 6> defaultButtons;
    std::array<std::shared_ptr<ui::Label>, 6> defaultButtonLabels;
    // The light plate under the end button.
    const std::shared_ptr<RoundView> endCallButton;
    const std::shared_ptr<ui::Button> callButton;
    // Not const like the labels above: the panel pointers start null and the key list empty, so
    // they can be built after construction.
    std::shared_ptr<ui::View> keypadView;
    std::shared_ptr<ui::StackView> keypadStackView;
    std::vector<std::shared_ptr<CallSceneButton>> keypadButtons;
    const std::shared_ptr<ui::Button> backButtonForKeypad;
    ui::LayoutConstraintPtr buttonWidthConstraint, buttonHeightConstraint, buttonSetCenterY, keypadButtonSize,
        callButtonWidthConstraint, callButtonBottomSpace, endButtonInGridConstraint;
    const std::shared_ptr<AudioOutputTableViewController> outputDeviceListViewController;

    // The held call's group settings.
    SettingsByName cueParameters;
    bool isFirstState = false;
    bool secondCallOnly = false;
    bool willResetGlobalTimer = false;
    foundation::TimerPtr timeTimer, preCallTimer, postCallTimer;
    QString callingText;
    double preCallDuration = 1;
    double postCallDuration = 1;
    qint64 currentTime = 0;
    bool useGlobalTimer = false;
    // An unset optional is distinct from one holding an empty QUrl; check that a value is present
    // before dereferencing.
    std::optional<QUrl> mainCallAudioURL, preCallAudioURL;
    // These asset names are ordinary members, so one instance can replace them without affecting
    // another; the defaults hold until then.
    QString bluetoothSpeakerOffImage = QStringLiteral("SpeakerBluetoothButton_off");
    QString airPodsSpeakerOffImage = QStringLiteral("audio_output_list_airpods");
    QString speakerOffImage = QStringLiteral("SpeakerButton_off12");
    bool isEndCalled = false;
    bool useAudioFile = false;
    bool useOutputList = false;
    QString keyNumberValues;

    // The grid by role; which place plays which role depends on the look.
    std::shared_ptr<CallSceneButton> muteButton() const { return buttonAt(look_.roles.mute); }
    std::shared_ptr<CallSceneButton> keypadButton() const { return buttonAt(look_.roles.keypad); }
    std::shared_ptr<CallSceneButton> audioButton() const { return buttonAt(look_.roles.speaker); }
    // Merge takes the place that the look gives to the add-call role, and swap below takes the
    // FaceTime role's place. Moving either role in the look moves the matching button here.
    std::shared_ptr<CallSceneButton> mergeButton() const { return buttonAt(look_.roles.addCall); }
    std::shared_ptr<CallSceneButton> swapButton() const { return buttonAt(look_.roles.faceTime); }
    // Looked up by fixed place, not by role, so it can return the same object as a role accessor.
    // If look_.roles.mute is bottomLeft, this and muteButton() share one button, and the later
    // change wins.
    std::shared_ptr<CallSceneButton> bottomLeftButton() const { return buttonAt(GridPosition::bottomLeft); }
    std::shared_ptr<CallSceneButton> bottomCenterButton() const { return buttonAt(GridPosition::bottomCenter); }
    // None where the end button stands in the contacts place.
    std::shared_ptr<CallSceneButton> contactsButton() const;
    // Uses the same role as muteButton(), which keeps caption and button paired when the look
    // rearranges the grid.
    std::shared_ptr<ui::Label> muteLabel() const { return labelAt(look_.roles.mute); }
    std::shared_ptr<ui::Label> keypadLabel() const { return labelAt(look_.roles.keypad); }
    std::shared_ptr<ui::Label> audioLabel() const { return labelAt(look_.roles.speaker); }
    std::shared_ptr<ui::Label> mergeLabel() const { return labelAt(look_.roles.addCall); }
    std::shared_ptr<ui::Label> swapLabel() const { return labelAt(look_.roles.faceTime); }
    std::shared_ptr<ui::Label> contactsLabel() const;
    std::shared_ptr<ui::Label> endLabel() const;

    // Base code that asks for the caller labels gets the running call's pair; the held call's
    // labels aren't reachable through these two overrides.
    std::shared_ptr<MarqueeLabel> callerNameLabel() const override { return firstNameLabel; }
    std::shared_ptr<MarqueeLabel> callerTypeLabel() const override { return firstStatusLabel; }

    void startCall();
    void startPreCall();
    void endCall();
    void showCallTime();
    void tickCallTime();
    void showKeypad();
    void hideKeypad(bool animated);
    void activateHeldCall();
    void chooseAudioRoute(int row, const AudioOutputItem& item);
    void audioListWillDisappear();

    void endScene(bool sameScreenFollows) override;
    bool shouldAdvanceOnNextCommand() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // Declines the base's name area, as this screen supplies its own name and status labels.
    bool buildsNameArea() const override { return false; }

private:
    // The enum value is used directly as the array index, so a place with value 4 reads
    // defaultButtons[4]. operator[] does no range check, so GridPosition values passed here must
    // stay within 0 to 5.
    std::shared_ptr<CallSceneButton> buttonAt(GridPosition place) const { return defaultButtons[static_cast<std::size_t>(place)]; }
    std::shared_ptr<ui::Label> labelAt(GridPosition place) const { return defaultButtonLabels[static_cast<std::size_t>(place)]; }
    ui::Image picture(const QString& name) const;
    // The running scene's call clock and last route.
    SharedScreenState callState() const;
    void buildCallLabels();
    void buildEndButton();
    void buildKeypad();
    void applyNameFonts(const CallGroup::Settings& first, const CallGroup::Settings& held);
    void applyIcons();
    void applyCaptionsAndSizes(bool keepsAudioCaption);
    void applyOS16Icons();
    bool setUpAudioOutputList(const CallGroup::Settings& values, bool remembersLast);
    void presentAudioList();
    // Omitted arguments arrive as nullopt, which differs from passing a margin of 0 or an explicit
    // colour.
    void setIcon(CallSceneButton& button, const QString& asset, std::optional<double> margin = std::nullopt,
                 std::optional<ui::Color> selectedColor = std::nullopt);
    void applyKeypadPanelState(double gridAlpha, double panelAlpha);
    void dimAfterCallEnd();
    // isIncomingCall is read at the moment of the call, so it must be settled before the run
    // starts.
    void startRun() { isIncomingCall ? startCall() : startPreCall(); }
    void scheduleTimeTimer();

    // Actions.
    void didTapGridButton(ui::Control& sender, bool inside);
    void didTapVolume(ui::Control&);
    void didTapKey(ui::Control& key);
    void didTapKeypad(ui::Control&) { showKeypad(); }
    void didTapBackButtonForKeypad(ui::Control&);
    // Swap and merge run the same action, so nothing passed on from here tells which of the two
    // was tapped.
    void swapCall(ui::Control&) { callDidEndAction(); }
    void didAddTap(ui::Control&) { callDidEndAction(); }
    void disconnect(ui::Control&);

    // Private in this class but still reachable through the base's virtual call.
    void play(const Step& step) override;

    // Members are initialized in declaration order, so look_ is constructed after the labels,
    // arrays and constraints above. Initializers of those members must not read it or call a role
    // accessor.
    MultipleCallLook look_;
    MultipleCallCaptions captions_;
    CallSound sound_;
};

}  // namespace velkaro
