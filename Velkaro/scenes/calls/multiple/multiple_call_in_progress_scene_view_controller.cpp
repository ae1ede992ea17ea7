/*
 * Runs a screen with two calls at once: the first in progress with its time counting, the second
 * on hold and dimmed below it. viewDidLoad builds the views once, and play then applies each
 * step's look, texts, icons and timers to those same views, so it also has to undo what the step
 * before left. startPreCall shows the calling text for a while, then startCall starts the
 * one-second count. The end button first hands the screen over to the held call through
 * activateHeldCall, and a second press goes to endCall. isFirstState tells these parts which call
 * is live and so which label gets the time.
 */
#include "Velkaro/scenes/calls/multiple/multiple_call_in_progress_scene_view_controller.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/picture_memo.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/calls/common/call_button_grid.h"
#include "Velkaro/scenes/calls/common/call_keypad_panel.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/popover_configuration.h"
#include "Velkaro/uikit/popover_presentation_controller.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The column of labels from the top: the first name starts 40 below the safe area, its status 4
// below the name, the held name 22 below that status and the held status 4 below the held name.
constexpr double nameTop = 40;
constexpr double sideInset = 30;
constexpr double statusGap = 4;
constexpr double heldCallGap = 22;
constexpr double firstNameSize = 30;
constexpr double statusSize = 18;
constexpr double heldNameSize = 22;
constexpr double heldTimeSize = 15;
// The least room between the held call's status and the grid, which gives up its centred place for it on
// a short screen.
constexpr double heldStatusToGrid = 16;
constexpr double keypadBottomGap = 24;
constexpr double panelFade = 0.2;
constexpr double dimmedAlpha = 0.5;
constexpr double paddedIconMargin = 40;
constexpr double audioListWidth = 250;
constexpr double audioListDrop = 28;
constexpr double mouseStatusSize = 20;
// Row numbers in the route list. setUpAudioOutputList puts the phone and the speaker ahead of the
// step's own routes, so a row above speakerRoute comes from the step's file.
constexpr int phoneRoute = 0;
constexpr int speakerRoute = 1;
// As the picture name in a route's row, this word picks the picture named on the next line instead
// of a file from the step's asset folder.
const QString airPodsIconName = QStringLiteral("AirPods");
const QString ownAirPodsPicture = QStringLiteral("audio_output_list_airpods");
const QString speakerIconName = QStringLiteral("SpeakerButton_off13");

// A sound setting's file when its name is set and the file is there.
std::optional<QUrl> soundFile(const SettingRead& read) {
    // A setting that gives no audio file, an empty name and a path that is missing or leads to a
    // folder all end the same way, with no value, so callers handle a broken choice like one never
    // made.
    const auto file = read.as<AudioFileSetting>();
    if (!file || file->fileName.isEmpty() || !QFileInfo(file->path).isFile()) return std::nullopt;
    return QUrl::fromLocalFile(file->path);
}

}  // namespace

void MultipleCallInProgressSceneViewController::registerScreen() {
    registerCallPictures();
    // The factory leaves the appearance it is handed unused: the screen reads its look in
    // viewDidLoad and again with each step.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<MultipleCallInProgressSceneViewController>(); });
}

// These views exist from construction on but have no superview and no constraints until
// viewDidLoad. The grid's buttons and the keypad's keys are made only there, so nothing may touch
// them earlier.
MultipleCallInProgressSceneViewController::MultipleCallInProgressSceneViewController()
    : SceneScreen(MultipleCallInProgressCue::settingsTable()),
      firstNameLabel(ui::make<MarqueeLabel>()),
      firstStatusLabel(ui::make<MarqueeLabel>()),
      secondNameLabel(ui::make<MarqueeLabel>()),
      secondTimeLabel(ui::make<ui::Label>()),
      endCallButton(ui::make<RoundView>()),
      callButton(ui::make<ui::Button>()),
      backButtonForKeypad(ui::make<ui::Button>()),
      outputDeviceListViewController(ui::make<AudioOutputTableViewController>()) {}

// Null while the look puts the end button in the grid, so callers have to test the result.
// contactsLabel follows the same rule and endLabel the opposite one: a look offers at most one of
// those two captions.
std::shared_ptr<CallSceneButton> MultipleCallInProgressSceneViewController::contactsButton() const {
    return look_.roles.endInGrid ? nullptr : buttonAt(look_.roles.contacts);
}

std::shared_ptr<ui::Label> MultipleCallInProgressSceneViewController::contactsLabel() const {
    return look_.roles.endInGrid ? nullptr : labelAt(look_.roles.contacts);
}

std::shared_ptr<ui::Label> MultipleCallInProgressSceneViewController::endLabel() const {
    return look_.roles.endInGrid ? labelAt(GridPosition::bottomCenter) : nullptr;
}

ui::Image MultipleCallInProgressSceneViewController::picture(const QString& name) const { return screenLook().picture(name); }

SharedScreenState MultipleCallInProgressSceneViewController::callState() const { return host()->sharedState(); }

// The order of the build steps matters. The grid's upper limit is tied to secondTimeLabel, so the
// labels come first; the end button is aligned with the grid's bottom centre button, so it follows
// the grid; the keypad hangs from the end button, so it comes last.
void MultipleCallInProgressSceneViewController::viewDidLoad() {
    const ScreenLook look = screenLook();
    look_ = buildLook();
    captions_ = MultipleCallCaptions::forLook(look.look(), look.language());
    CallSceneViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black());
    addChild(outputDeviceListViewController);
    outputDeviceListViewController->setUpTableView(screenLook().followingKit());
    buildCallLabels();
    const CallButtonGrid grid(view(), screenLook().followingKit());
    defaultButtons = grid.buttons;
    defaultButtonLabels = grid.captions;
    buttonWidthConstraint = grid.buttonWidth;
    buttonHeightConstraint = grid.buttonHeight;
    // Kept, like the two size constraints, so that a step's look can move or resize the whole grid
    // by changing a constant instead of building it again.
    buttonSetCenterY = grid.centerY;
    // The labels keep their height: the grid's centring gives way first.
    grid.centerY->setPriority(ui::layout_priority::defaultHigh - 1);
    ui::LayoutConstraint::activate(
        {ui::anchors(grid.set).top.constraintGreaterThanOrEqualTo(ui::anchors(secondTimeLabel).bottom, heldStatusToGrid)});
    buildEndButton();
    buildKeypad();

    // Which place plays which role follows the look of each step, so a place's tap is sorted out when
    // it comes: the audio, keypad, merge and swap places act, the others keep toggling.
    const auto self = this->self<MultipleCallInProgressSceneViewController>();
    const unsigned toggleEvents = ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel;
    for (const auto& button : defaultButtons) {
        // The button is its own target for these events. Left in place, that would flip the
        // selected state on each release, on top of whatever didTapGridButton does.
        button->removeTarget(button, toggleEvents);
        // The handler is given the sender but not the event, so each button gets two actions: one
        // passes true for a release inside, the other false for a release outside or a cancelled
        // touch.
        for (const bool inside : {true, false}) {
            button->addAction(lifetime(), foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
                [inside](MultipleCallInProgressSceneViewController& screen, ui::Control& sender) { screen.didTapGridButton(sender, inside); }),
                inside ? ui::ControlEventTouchUpInside : ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel, "didTapGridButton:");
        }
    }
    callButton->addTarget(self, &MultipleCallInProgressSceneViewController::disconnect, ui::ControlEventTouchUpInside, "disconnect:");
}

// Compares the sender with the buttons that hold the acting roles in the present look. Those act
// on a release inside and ignore the rest, while a button without such a role toggles on both
// kinds of call: a finger that slides off swap does nothing, one that slides off mute still flips
// it.
void MultipleCallInProgressSceneViewController::didTapGridButton(ui::Control& sender, bool inside) {
    const auto isRole = [&sender](const std::shared_ptr<CallSceneButton>& button) { return button.get() == &sender; };
    const bool acts = isRole(swapButton()) || isRole(audioButton()) || isRole(keypadButton()) || isRole(bottomLeftButton());
    if (!acts) {
        // The cast relies on this handler being wired to the grid's own buttons alone, as
        // viewDidLoad does.
        static_cast<CallSceneButton&>(sender).toggleSelection();
    } else if (!inside) {
        return;
    } else if (isRole(swapButton())) {
        swapCall(sender);
    } else if (isRole(audioButton())) {
        didTapVolume(sender);
    } else if (isRole(keypadButton())) {
        didTapKeypad(sender);
    } else {
        didAddTap(sender);
    }
}

void MultipleCallInProgressSceneViewController::buildCallLabels() {
    const auto& root = view();
    const auto edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The three arrays run in step, one entry per label. Index 0 hangs from the safe area and each
    // later label from the bottom of the one before: secondNameLabel, at index 2, starts 22 below
    // firstStatusLabel. A label that grows taller therefore moves those under it and, through the
    // least gap set in viewDidLoad, can push the grid down.
    std::vector<ui::LayoutConstraintPtr> constraints;
    const std::shared_ptr<ui::View> column[] = {firstNameLabel, firstStatusLabel, secondNameLabel, secondTimeLabel};
    const double gaps[] = {nameTop, statusGap, heldCallGap, statusGap};
    const double sizes[] = {firstNameSize, statusSize, heldNameSize, heldTimeSize};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& label = column[i];
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(label);
        const auto own = ui::anchors(label);
        constraints.push_back(i == 0 ? own.top.constraintEqualTo(safe.top, gaps[i])
                                     : own.top.constraintEqualTo(ui::anchors(column[i - 1]).bottom, gaps[i]));
        constraints.push_back(own.left.constraintEqualTo(edges.left, sideInset));
        // Offsets grow to the right, so an inset from the right edge is negative: the label ends
        // 30 short of it.
        constraints.push_back(own.right.constraintEqualTo(edges.right, -sideInset));
    }
    // A braced list needs elements of one type. secondTimeLabel is a plain Label and not a
    // MarqueeLabel, so it cannot join this loop and gets the same alignment and colour below.
    for (const auto& label : {firstNameLabel, firstStatusLabel, secondNameLabel}) {
        label->setTextAlignment(ui::TextAlignment::Center);
        label->setTextColor(ui::Color::whiteColor());
    }
    firstNameLabel->setFont(ui::Font::systemFont(sizes[0]));
    firstStatusLabel->setFont(ui::Font::systemFont(sizes[1]));
    secondNameLabel->setFont(ui::Font::systemFont(sizes[2]));
    secondTimeLabel->setFont(ui::Font::systemFont(sizes[3]));
    secondTimeLabel->setTextAlignment(ui::TextAlignment::Center);
    secondTimeLabel->setTextColor(ui::Color::whiteColor());
    ui::LayoutConstraint::activate(constraints);
}

void MultipleCallInProgressSceneViewController::buildEndButton() {
    const auto& root = view();
    callButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    callButton->setImage(picture(QStringLiteral("button_call_hang_os15")), ui::ControlStateNormal);
    root->addSubview(callButton);
    const auto edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto own = ui::anchors(callButton);
    callButtonWidthConstraint = own.width.constraintEqualToConstant(74);
    callButtonBottomSpace = own.bottom.constraintEqualTo(safe.bottom, -70);
    // Made here but left inactive; play switches it with the look. While it is active
    // callButtonBottomSpace still holds the end button in place, so it is the grid, whose centring
    // has the lower priority, that moves to line up.
    endButtonInGridConstraint = own.centerY.constraintEqualTo(ui::anchors(bottomCenterButton()).centerY);
    // The height follows the width, and the plate below follows both, so changing
    // callButtonWidthConstraint alone resizes the whole end button and keeps it square.
    ui::LayoutConstraint::activate({own.centerX.constraintEqualTo(edges.centerX), callButtonWidthConstraint,
                                    own.height.constraintEqualTo(own.width), callButtonBottomSpace});

    endCallButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The plate is only a faint backdrop: it lies under the end button, shares its centre and
    // size, and takes no touches.
    endCallButton->setUserInteractionEnabled(false);
    endCallButton->layer()->setBackgroundColor(screenLook().color(ui::Color::white(1, 0.15)));
    root->insertSubviewBelow(endCallButton, callButton);
    const auto plate = ui::anchors(endCallButton);
    ui::LayoutConstraint::activate({plate.centerX.constraintEqualTo(own.centerX), plate.centerY.constraintEqualTo(own.centerY),
                                    plate.width.constraintEqualTo(own.width), plate.height.constraintEqualTo(own.height)});
}

void MultipleCallInProgressSceneViewController::buildKeypad() {
    const auto& root = view();
    const CallKeypadPanel panel(*root, screenLook().followingKit());
    keypadView = panel.view();
    keypadStackView = panel.stackView();
    keypadButtons = panel.keys();
    keypadButtonSize = panel.keySize();
    const auto self = this->self<MultipleCallInProgressSceneViewController>();
    for (const auto& key : keypadButtons) {
        key->addTarget(self, &MultipleCallInProgressSceneViewController::didTapKey, ui::ControlEventTouchUpInside, "didTapKey:");
    }
    backButtonForKeypad->setTranslatesAutoresizingMaskIntoConstraints(false);
    backButtonForKeypad->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    root->addSubview(backButtonForKeypad);
    const auto pad = ui::anchors(keypadView), edges = ui::anchors(root), end = ui::anchors(callButton);
    const auto back = ui::anchors(backButtonForKeypad);
    // Index 11 is the twelfth key, so the panel has to supply at least twelve. The back button
    // stands in that key's column, level with the end button, and the pad ends 24 above the end
    // button.
    ui::LayoutConstraint::activate({pad.centerX.constraintEqualTo(edges.centerX), pad.bottom.constraintEqualTo(end.top, -keypadBottomGap),
                                    back.centerX.constraintEqualTo(ui::anchors(keypadButtons[11]).centerX),
                                    back.centerY.constraintEqualTo(end.centerY)});
    backButtonForKeypad->addTarget(self, &MultipleCallInProgressSceneViewController::didTapBackButtonForKeypad,
                                   ui::ControlEventTouchUpInside, "didTapBackButtonForKeypad:");
}

// Renders the button's icon images from one named picture, with empty room added around it first
// when a margin is given, and then sets up the background for the new icon.
void MultipleCallInProgressSceneViewController::setIcon(CallSceneButton& button, const QString& asset, std::optional<double> margin,
                                                        std::optional<ui::Color> selectedColor) {
    const ui::Image icon = picture(asset);
    button.renderIconImages(margin ? paddedCallIcon(icon, *margin) : icon, selectedColor);
    button.setUpBackground();
}

// Applies one step to views that may still show the last one. Values read with an IfSet call
// change only when the step gives them: a step without a calling duration keeps the
// preCallDuration of the step before. State that must not carry over is therefore put back by hand
// near the top.
void MultipleCallInProgressSceneViewController::play(const Step& step) {
    const ScreenLook& screen = step.screenLook;
    look_ = step.look;
    captions_ = MultipleCallCaptions::forLook(screen.look(), screen.language());
    const Language& language = screen.language();
    const CallGroup::Settings& values = callSettings();
    const MultipleCallInProgressCue::Settings& own = step.settings;

    // An end button in the grid lies over the bottom centre place, so that place's own button has
    // to be hidden, and shown again for a look that keeps the end button below the grid.
    endButtonInGridConstraint->setActive(look_.roles.endInGrid);
    bottomCenterButton()->setHidden(look_.roles.endInGrid);
    for (const auto& key : keypadButtons) key->isToggleButton = false;
    // setUpAudioOutputList switches this off when a step has a route list, so it must be on again
    // before a step that has none.
    audioButton()->canSelect = true;
    // A tick left from the last step would count on and write its time over the texts set below.
    if (timeTimer) timeTimer->invalidate();
    timeTimer = nullptr;
    for (const auto& caption : defaultButtonLabels) caption->setAlpha(1);
    firstNameLabel->setAlpha(1);
    firstStatusLabel->setAlpha(look_.dimsCallStatus ? dimmedAlpha : 1);
    // Each step begins with the first call live, even when the step before had already gone over
    // to the held one.
    isFirstState = true;
    callButton->setHidden(false);
    if (look_.endButtonImage) callButton->setImage(picture(*look_.endButtonImage), ui::ControlStateNormal);

    shareCallElements(*firstNameLabel, *firstStatusLabel, *callButton);
    // With this set, the lower call reads as ended instead of on hold, and disconnect no longer
    // hands over to it.
    if (const auto only = own.secondCallOnly.onIfSet()) secondCallOnly = *only;
    secondTimeLabel->setText(language.hold());
    if (secondCallOnly) secondTimeLabel->setText(captions_.callEnded);

    // The held call has a settings map of its own, read through the same table as the first
    // call's. A step without a cue gives an empty map, which leaves the held name as it was.
    const SettingsByName held = step.cue ? MultipleCallInProgressCue::heldCallSettings(*step.cue) : SettingsByName{};
    const CallGroup::Settings heldValues = CallGroup::groupTable().read(held);
    applyNameFonts(values, heldValues);
    if (const auto name = heldValues.callerName.textIfSet()) secondNameLabel->setText(*name);
    if (look_.marksProfilePicture && leftProfileImageView)
        ui::SharedElementTransition::setIdentifier(*leftProfileImageView, QStringLiteral("ProfileImageView"));
    isEndCalled = false;
    // Undoes what a finished call or an open keypad did to the grid: dimAfterCallEnd leaves the
    // buttons at half alpha, showKeypad at none, and startPreCall may have disabled two of them.
    for (const auto& button : defaultButtons) {
        button->setAlpha(1);
        button->setEnabled(true);
        button->setUpBackground();
    }
    bluetoothSpeakerOffImage = QStringLiteral("SpeakerBluetoothButton_off");
    airPodsSpeakerOffImage = ownAirPodsPicture;
    speakerOffImage = speakerIconName;
    applyIcons();
    secondTimeLabel->setAlpha(dimmedAlpha);
    secondNameLabel->setAlpha(dimmedAlpha);

    const bool listMade = look_.offersRouteList && setUpAudioOutputList(values, look_.remembersLastRoute && own.defaultLastAudio.on());
    bool switchAudioOn = false;
    // Without a route list, the audio button itself stands for the wireless route: it gets that
    // route's icon and is shown as pressed further down. Bluetooth wins when both flags are set.
    if (enableBluetooth || enableAirPods) {
        if (!listMade) {
            setIcon(*audioButton(), enableBluetooth ? bluetoothSpeakerOffImage : airPodsSpeakerOffImage);
            audioLabel()->setText(language.audio());
            switchAudioOn = true;
        }
    } else {
        applyCaptionsAndSizes(listMade);
    }
    // Comes after the plain captions and sizes because it replaces several of them with those of
    // the padded grid.
    if (look_.padsIcons) applyOS16Icons();
    audioButton()->setUpBackground();
    // Read only now, when the grid's side is final: either of the two methods above may just have
    // changed it, and the end button is to match.
    callButtonWidthConstraint->setConstant(buttonWidthConstraint->constant());
    // Visible by default, so a label hidden by an earlier step comes back unless this step's
    // timerVisibility hides it again.
    firstStatusLabel->setHidden(false);
    if (switchAudioOn || values.autoEnableAudioButton.on()) {
        const auto audio = audioButton();
        // The press played through without a tap; a button that does not toggle keeps only the state.
        audio->prepareSelectionImages();
        audio->setSelected(true);
        audio->toggleSelection();
    }
    for (const auto& key : keypadButtons) key->applyCalibratedColors();
    if (const auto seconds = values.preCallingDuration.numberIfSet()) preCallDuration = *seconds;
    if (const auto seconds = values.callEndedDuration.numberIfSet()) postCallDuration = *seconds;
    if (const auto visible = values.timerVisibility.onIfSet()) firstStatusLabel->setHidden(!*visible);
    if (const auto muted = values.muteState.onIfSet()) muteButton()->setButtonSelected(*muted, true);
    // The fraction is dropped before the look's extra is added: 15.9 with an extra of 1 gives 16,
    // not 16.9. The list below always holds a null, as contactsLabel and endLabel are never both
    // there, hence the test in the loop.
    if (const auto points = values.buttonFontSize.numberIfSet()) {
        for (const auto& caption : {muteLabel(), keypadLabel(), audioLabel(), mergeLabel(), swapLabel(), contactsLabel(), endLabel()}) {
            if (caption) caption->setFont(ui::Font::systemFont(static_cast<qint64>(*points) + look_.buttonFontExtra));
        }
    }

    const auto state = callState();
    const QDateTime now = foundation::Clock::shared().currentDateTime();
    // The count starts from the step's starting time cut to whole seconds, or from 0, but seconds
    // handed on by an earlier screen win. A starting time of 12.7 begins at 12; with 45 seconds
    // handed on it begins at 45. A running global timer replaces either value at the next tick.
    currentTime = static_cast<qint64>(values.startingTime.numberIfSet().value_or(0));
    if (state.handedOnCallSeconds() > 0) currentTime = state.handedOnCallSeconds();
    // Only the step that starts the shared clock restarts it when its call connects.
    willResetGlobalTimer = false;
    if (own.resetGlobalTimer.on()) {
        willResetGlobalTimer = true;
        state.setCallStart(now);
    }
    // A shared clock that is already running keeps its start, so the time goes on from where it
    // was; only a missing start is filled in. A step that leaves this setting out keeps the choice
    // made before it.
    if (const auto global = values.useGlobalTimer.onIfSet()) {
        if (*global && !state.callStart()) {
            willResetGlobalTimer = true;
            state.setCallStart(now);
        }
        useGlobalTimer = *global;
    }
    if (const auto name = values.callerName.textIfSet()) {
        firstNameLabel->setText(*name);
        // Typing on the keypad overwrites the name label, and didTapBackButtonForKeypad restores
        // the name from this copy.
        sourceNameText = *name;
    }
    // activateHeldCall reads these when the first call ends, long after this method has returned.
    cueParameters = held;
    useAudioFile = false;
    mainCallAudioURL.reset();
    if (const auto file = soundFile(values.preCallAudio)) {
        preCallAudioURL = file;
        useAudioFile = true;
    }
    if (const auto file = soundFile(values.incomingAudio)) {
        mainCallAudioURL = file;
        useAudioFile = true;
    }
    // By default the line is the language's word for calling, the source and an ellipsis
    // character, such as "calling mobile…". A text given by the step replaces the whole line,
    // ellipsis included.
    callingText = language.calling() + u' ' + sourceText + QChar(0x2026);
    if (const auto text = values.callingText.textIfSet()) callingText = *text;
    firstStatusLabel->setTextColor(host()->calibrationColor());
    backButtonForKeypad->setTitle(captions_.hideKeypad, ui::ControlStateNormal);
    // For a screen that has not appeared yet, viewWillAppear starts the run instead.
    if (isAppeared) startRun();
}

void MultipleCallInProgressSceneViewController::applyNameFonts(const CallGroup::Settings& first, const CallGroup::Settings& held) {
    const ui::FontWeight fallback = look_.semiboldNames ? ui::FontWeight::Semibold : ui::FontWeight::Regular;
    const std::pair<const CallGroup::Settings*, std::shared_ptr<MarqueeLabel>> names[] = {{&first, firstNameLabel}, {&held, secondNameLabel}};
    for (const auto& [values, label] : names) {
        // Without a size the label keeps its font, and the style is not looked at either. The size
        // is cut to a whole number and lowered by 6, so 36.5 gives 30. The look's weight is used
        // when the style yields none.
        if (const auto size = values->nameFontSize.numberIfSet()) {
            label->setFont(ui::Font::systemFont(static_cast<qint64>(*size) - 6, nameFontWeight(values->nameFontStyle, ui::FontWeight::Regular).value_or(fallback)));
        }
    }
    // The status lines share the held call's name font.
    secondTimeLabel->setFont(secondNameLabel->label()->font());
    firstStatusLabel->setFont(secondTimeLabel->font());
}

// Needed on every step, since activateHeldCall turns the merge and swap icons into add call and
// FaceTime. Without this, a step played after a hand-over would keep those.
void MultipleCallInProgressSceneViewController::applyIcons() {
    setIcon(*muteButton(), QStringLiteral("MuteButton_off13"));
    setIcon(*keypadButton(), QStringLiteral("KeypadButton_off13"));
    setIcon(*audioButton(), speakerIconName);
    setIcon(*bottomLeftButton(), QStringLiteral("MergeCallsButton_off13"));
    setIcon(*swapButton(), QStringLiteral("SwapButton_off13"));
    if (const auto contacts = contactsButton()) setIcon(*contacts, QStringLiteral("ContactsButton_off13"));
}

void MultipleCallInProgressSceneViewController::applyCaptionsAndSizes(bool keepsAudioCaption) {
    // This look shows bare icons: its captions are blanked and its keys and buttons cannot be
    // selected. The early return also leaves the grid's size constraints untouched.
    if (look_.plainMouseGrid) {
        for (const auto& key : keypadButtons) key->canSelect = false;
        for (const auto& button : defaultButtons) button->canSelect = false;
        for (const auto& caption : {muteLabel(), keypadLabel(), audioLabel(), mergeLabel(), swapLabel(), contactsLabel()}) {
            if (caption) caption->setText({});
        }
        muteButton()->hideSecondBackground();
        // The font may not be available by this name; the label then keeps the one it has.
        if (const auto font = ui::Font::named(QStringLiteral("HelveticaNeue-Light"), mouseStatusSize)) firstStatusLabel->setFont(*font);
        return;
    }
    muteLabel()->setText(captions_.mute);
    keypadLabel()->setText(captions_.keypad);
    // A route list's "audio" stays: the speaker caption would name one route of several.
    if (!keepsAudioCaption) audioLabel()->setText(captions_.speaker);
    mergeLabel()->setText(captions_.mergeCalls);
    swapLabel()->setText(captions_.swap);
    // A look without a contacts caption blanks the label, so the text of an earlier step does not
    // stay.
    if (const auto contacts = contactsLabel()) contacts->setText(captions_.contacts.value_or(QString()));
    // The padded grid sets its own side just after; going through 74 would re-solve the layout twice.
    if (!look_.padsIcons) {
        buttonWidthConstraint->setConstant(74);
        buttonHeightConstraint->setConstant(74);
    }
    audioButton()->renderIconImages(picture(speakerOffImage));
}

void MultipleCallInProgressSceneViewController::applyOS16Icons() {
    const Language& language = screenLook().language();
    setIcon(*muteButton(), QStringLiteral("MuteButton_off13"), paddedIconMargin, look_.muteSelectedColor);
    setIcon(*keypadButton(), QStringLiteral("KeypadButton_off13"), paddedIconMargin);
    setIcon(*audioButton(), speakerIconName);
    if (const auto end = endLabel()) end->setText(captions_.end.value_or(QString()));
    // The merge and swap places change their meaning here: with secondCallOnly they offer add call
    // and FaceTime, otherwise merge and swap. Both branches set icons as well as captions, so a
    // step of one kind leaves nothing behind for a step of the other.
    if (secondCallOnly) {
        setIcon(*bottomLeftButton(), look_.secondCallOnlyAddIcon, paddedIconMargin);
        setIcon(*swapButton(), QStringLiteral("FacetimeButton_off13"), paddedIconMargin);
        labelAt(GridPosition::bottomLeft)->setText(captions_.secondCallOnlyAdd);
        swapLabel()->setText(language.faceTime());
    } else {
        labelAt(GridPosition::bottomLeft)->setText(captions_.mergeCalls);
        swapLabel()->setText(captions_.swap);
        setIcon(*bottomLeftButton(), QStringLiteral("MergeCallsButton_off13"));
        setIcon(*swapButton(), QStringLiteral("SwapButton_off13"));
    }
    if (const auto contacts = contactsButton()) setIcon(*contacts, QStringLiteral("ContactsButton_off13"), paddedIconMargin);
    buttonWidthConstraint->setConstant(look_.gridButtonSide);
    buttonHeightConstraint->setConstant(look_.gridButtonSide);
    buttonSetCenterY->setConstant(look_.buttonSetCenterY);
    // The look gives a distance upwards from the safe area's bottom, while the constraint counts
    // downwards, hence the sign: 70 becomes -70.
    callButtonBottomSpace->setConstant(-look_.callButtonBottomSpace);
    keypadButtonSize->setConstant(look_.keypadButtonSide);
}

// Fills the route list from the step's text file, where a row holds a title and, if wanted, a
// picture name. A result of false means that there was no list setting or that it had no lines,
// and nothing has been changed by then.
bool MultipleCallInProgressSceneViewController::setUpAudioOutputList(const CallGroup::Settings& values, bool remembersLast) {
    const auto list = values.audioOutputList.as<TextFileSetting>();
    if (!list) return false;
    const std::vector<QStringList> rows = list->lines();
    if (rows.empty()) return false;
    const CueAssetFolder folder(values.assetFiles.as<AssetFolderSetting>());
    const auto audio = audioButton();
    // A tap now opens the list, so it must not flip the button as well.
    audio->canSelect = false;
    // These two have to stay first and in this order, because phoneRoute and speakerRoute are
    // their row numbers. The first route kept from the file is thus row 2.
    std::vector<AudioOutputItem> items{
        {.title = QStringLiteral("iPhone"), .image = picture(QStringLiteral("audio_output_list_phone")), .selected = false},
        {.title = QStringLiteral("Speaker"), .image = picture(QStringLiteral("audio_output_list_speaker")), .selected = false}};
    // Thousands of rows naming one picture decode it once.
    const ScreenLook shown = screenLook();
    // The memo's loader borrows folder and shown by reference, so both must outlive it; it is used
    // only in the loop below.
    PictureMemo icons([&folder, &shown](const QString& name) -> std::optional<ui::Image> {
        ui::Image icon;
        if (name == airPodsIconName) {
            icon = shown.rawPicture(ownAirPodsPicture);
        } else if (const auto path = folder ? folder.fileNamed(name) : std::nullopt) {
            icon = ui::Image::fromFile(*path);
        }
        // A name without a usable picture gives no value. The route is still listed, and choosing
        // it later leaves the audio button's icon as it is.
        return icon.isNull() ? std::nullopt : std::optional(icon);
    });
    for (const QStringList& row : rows) {
        // Blank lines and rows without a title are skipped, so indexes count the routes kept and
        // not the lines of the file: two routes with a blank line between them are still rows 2
        // and 3.
        if (row.isEmpty() || row.front().isEmpty()) continue;
        AudioOutputItem item{.title = row.front(), .image = std::nullopt, .selected = false};
        if (row.size() > 1) item.image = icons.named(row[1]);
        items.push_back(std::move(item));
    }
    const auto& outputs = outputDeviceListViewController;
    outputs->items = std::move(items);
    audioLabel()->setText(screenLook().language().audio());
    // A step without this setting marks no route at all, even when a last route is remembered.
    // With it, the remembered route takes the setting's place if the caller asked for that.
    if (const auto index = values.defaultAudioOutputIndex.numberIfSet()) {
        int chosen = static_cast<int>(*index);
        const auto state = callState();
        if (const auto last = state.lastAudioInput(); remembersLast && last) chosen = *last;
        const int count = static_cast<int>(outputs->items.size());
        // An index outside the list marks nothing: with the two built-in routes and one from the
        // file, 2 is the last that counts, and 3 or -1 selects no row.
        if (chosen >= 0 && chosen < count) outputs->items[static_cast<std::size_t>(chosen)].selected = true;
        if (look_.listDefaultSetsSpeakerIcon) {
            // The phone and the speaker share the speaker icon. A later route shows its own
            // picture, and one without a picture leaves the icon unchanged.
            if (chosen <= speakerRoute) {
                audio->renderIconImages(screenLook().rawPicture(speakerIconName));
            } else if (chosen < count && outputs->items[static_cast<std::size_t>(chosen)].image) {
                audio->renderIconImages(*outputs->items[static_cast<std::size_t>(chosen)].image);
            }
        }
        if (outputs->tableView) outputs->tableView->reloadData();
    }
    useOutputList = true;
    // The screen owns the list and the list owns these callbacks, so they hold the screen weakly;
    // a strong reference would close a circle and keep both alive.
    outputs->willDisappear = foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
                                               [](MultipleCallInProgressSceneViewController& screen) { screen.audioListWillDisappear(); });
    outputs->didSelect = foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
        [](MultipleCallInProgressSceneViewController& screen, const ui::IndexPath& path, const AudioOutputItem& item) {
            screen.chooseAudioRoute(path.row(), item);
        });
    return true;
}

void MultipleCallInProgressSceneViewController::didTapVolume(ui::Control&) {
    const auto audio = audioButton();
    if (!useOutputList) {
        audio->toggleSelection();
        return;
    }
    presentAudioList();
}

void MultipleCallInProgressSceneViewController::presentAudioList() {
    const auto& list = outputDeviceListViewController;
    // A tap while the list is already up is ignored, so it is not presented twice.
    if (list->presentingViewController()) return;
    // The configuration is shared, so it is filled in again at each opening and not relied on to
    // still hold this screen's values.
    const auto& configuration = PopoverConfiguration::shared();
    configuration->arrowSize = {0, 0};
    configuration->cornerRadius = 10;
    configuration->animationDuration = 0.5;
    configuration->backgroundColor = screenLook().color(ui::Color::white(0.83, 1));
    configuration->dimmingViewColor = ui::Color::clear();
    // viewDidLoad made the list a child of this screen. It gives up that place before it is
    // presented in its own right, so at later openings there is no parent to leave.
    if (list->parent()) list->removeFromParent();
    const Popover popover(list);
    popover.setIsNeedPopover(true);
    const auto presentation = popover.popoverPresentationController();
    const auto audio = audioButton();
    const ui::Rect frame = audio->frame();
    const double rowHeight = AudioOutputTableViewController::rowHeight;
    const double wholeHeight = rowHeight * static_cast<double>(list->items.size());
    // The button's frame is in its superview's coordinates, so both possible anchors, 28 below and
    // 28 above the button, are converted to those of the view that the popover is placed in.
    const ui::Point below = audio->superview()->convertPoint({frame.midX(), frame.maxY() + audioListDrop}, view().get());
    const ui::Point above = audio->superview()->convertPoint({frame.midX(), frame.minY() - audioListDrop}, view().get());
    // A list taller than the room it has scrolls within it, whole rows high: its table then makes only the
    // rows that show, not one for every route.
    const auto rowsIn = [rowHeight](double room) { return std::max(rowHeight, std::floor(room / rowHeight) * rowHeight); };
    // Room is rounded down to whole rows, but never below one. If rows were 44 high, 150 points
    // would hold 3 rows, so 132, and 20 points would still give 44.
    const double roomBelow = rowsIn(view()->bounds().height() - view()->safeAreaInsets().bottom - below.y);
    const double roomAbove = rowsIn(above.y - view()->safeAreaInsets().top);
    // Under a button low on the screen (the newest looks' grid) the list would run off the bottom edge and
    // its last routes could not be seen or chosen: it stands above the button instead, where it has more room.
    const bool wholeBelow = below.y + wholeHeight <= view()->bounds().height();
    // Say rows are 44 high, ten routes need 440, the screen is 850 high with insets of 50 and 30,
    // and the anchors lie at 600 below and 480 above. The list cannot stand whole below, as 600 +
    // 440 passes 850. Below there is room for 220, five rows; above for 430, nine rows or 396. The
    // list goes above, 396 high, and scrolls by one row.
    const bool fitsBelow = wholeBelow || roomBelow >= roomAbove;
    const ui::Point anchor = fitsBelow ? below : above;
    const double listHeight = wholeBelow ? wholeHeight : std::min(wholeHeight, fitsBelow ? roomBelow : roomAbove);
    presentation->setSourceView(view());
    presentation->setSourceRect({anchor, {1, 1}});
    // The arrow has no size, so its direction only decides on which side of the anchor the list
    // stands: Up for a list under the button.
    presentation->setArrowDirection(fitsBelow ? PopoverArrowDirection::Up : PopoverArrowDirection::Down);
    list->view()->setClipsToBounds(true);
    list->view()->setBackgroundColor(ui::Color::clear());
    list->setPreferredContentSize({audioListWidth, listHeight});
    present(list, true);
}

void MultipleCallInProgressSceneViewController::chooseAudioRoute(int row, const AudioOutputItem& item) {
    const auto audio = audioButton();
    // Only the phone route switches the audio button off; choosing another one leaves its selected
    // state alone.
    if (row == phoneRoute) audio->setButtonSelected(false, true);
    if (row <= speakerRoute) {
        audio->renderIconImages(screenLook().rawPicture(speakerIconName));
    } else if (item.image) {
        audio->renderIconImages(*item.image);
    }
    outputDeviceListViewController->dismiss(true);
}

void MultipleCallInProgressSceneViewController::audioListWillDisappear() {
    const auto& items = outputDeviceListViewController->items;
    // Here the selected row decides, not the last tap, so the button also goes off when the list
    // closes with the phone still marked. A mark that was never set counts as not selected.
    if (!items.empty() && items.front().selected.value_or(false)) audioButton()->setButtonSelected(false, true);
}

void MultipleCallInProgressSceneViewController::viewWillAppear(bool animated) {
    CallSceneViewController::viewWillAppear(animated);
    backButtonForKeypad->setHidden(true);
    // A global time is worked out afresh from the clock, so ticking is right for it. A local count
    // is only shown: a tick here would add a second that has not passed.
    useGlobalTimer ? tickCallTime() : showCallTime();
    keypadButton()->setUpBackground();
    applyKeypadPanelState(1, 0);
    // From now on alpha alone puts the panel away, and showKeypad and hideKeypad can fade it. The
    // hidden flag would switch it at once.
    keypadView->setHidden(false);
    keypadButton()->canSelect = false;
    backButtonForKeypad->setHidden(false);
    if (const auto contacts = contactsButton()) contacts->canSelect = false;
    bottomLeftButton()->canSelect = false;
    if (look_.roles.endInGrid) {
        const auto left = buttonAt(GridPosition::topLeft), centre = buttonAt(GridPosition::topCenter);
        // The keypad's columns take the grid's spacing, measured between the right edge of the top
        // left button and the left edge of the top centre one: edges at 106 and 158 give a gap of
        // 52. Layout has to be settled first, or the frames would not yet reflect the constraints.
        view()->layoutIfNeeded();
        const double gap = centre->convertPoint({0, 0}, view().get()).x - left->convertPoint({left->bounds().maxX(), 0}, view().get()).x;
        CallKeypadPanel::setColumnGap(*keypadStackView, gap);
    }
    startRun();
}

void MultipleCallInProgressSceneViewController::viewWillDisappear(bool animated) {
    CallSceneViewController::viewWillDisappear(animated);
    if (timeTimer) timeTimer->invalidate();
    timeTimer = nullptr;
}

void MultipleCallInProgressSceneViewController::startPreCall() {
    if (preCallTimer) preCallTimer->invalidate();
    if (preCallAudioURL) sound_.play(weakSelf<MultipleCallInProgressSceneViewController>(), preCallAudioURL);
    // Without a waiting time the call connects at once, and the calling text and the dimming are
    // skipped.
    if (!(preCallDuration > 0)) {
        startCall();
        return;
    }
    // Merge and swap are blocked while the first call is still being placed. The timer's callback
    // below enables both places and brings their captions back before the call starts.
    bottomLeftButton()->setEnabled(false);
    swapButton()->setEnabled(false);
    for (const auto& dimmed : {labelAt(GridPosition::bottomLeft), swapLabel()}) dimmed->setAlpha(dimmedAlpha);
    firstStatusLabel->setAlpha(dimmedAlpha);
    firstStatusLabel->setText(callingText);
    preCallTimer = foundation::Clock::shared().schedule(preCallDuration, foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
        [](MultipleCallInProgressSceneViewController& screen) {
            if (screen.preCallAudioURL) screen.sound_.stop();
            for (const auto& shown : {screen.labelAt(GridPosition::bottomLeft), screen.swapLabel()}) shown->setAlpha(1);
            screen.bottomLeftButton()->setEnabled(true);
            screen.swapButton()->setEnabled(true);
            screen.preCallTimer = nullptr;
            screen.startCall();
        }), stepLifetime());
}

void MultipleCallInProgressSceneViewController::scheduleTimeTimer() {
    // tickCallTime does not plan the next tick, so the timer itself repeats each second. The old
    // one must go first: two at once would make a local count run twice as fast.
    if (timeTimer) timeTimer->invalidate();
    timeTimer = foundation::Clock::shared().schedule(1, foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
        [](MultipleCallInProgressSceneViewController& screen) { screen.tickCallTime(); }), stepLifetime(), 1);
}

void MultipleCallInProgressSceneViewController::startCall() {
    const auto state = callState();
    // play already started the shared clock when the step was applied. Starting it again here
    // keeps the wait out of the call's time: after 3 seconds of calling, the count still begins at
    // 0 and not at 3.
    if (willResetGlobalTimer) state.setCallStart(foundation::Clock::shared().currentDateTime());
    useGlobalTimer ? tickCallTime() : showCallTime();
    scheduleTimeTimer();
    if (!useAudioFile) return;
    sound_.play(weakSelf<MultipleCallInProgressSceneViewController>(), mainCallAudioURL, false);
}

void MultipleCallInProgressSceneViewController::tickCallTime() {
    const auto state = callState();
    // A global time is measured from the clock's start, so an extra or late call does not distort
    // it. A local time, or a global one without a start, grows by one per call and so depends on
    // being called once a second.
    if (const auto start = useGlobalTimer ? state.callStart() : std::nullopt) {
        currentTime = start->secsTo(foundation::Clock::shared().currentDateTime());
    } else {
        ++currentTime;
    }
    showCallTime();
}

void MultipleCallInProgressSceneViewController::showCallTime() {
    const QString shown = callTimeText(currentTime);
    if (isFirstState) {
        firstStatusLabel->setText(shown);
    } else {
        secondTimeLabel->setText(shown);
    }
}

void MultipleCallInProgressSceneViewController::disconnect(ui::Control&) {
    // There is no other call to hand over to, so a single press is enough, and the pause that
    // endCall allows for the ended text is left out.
    if (secondCallOnly) {
        callDidEndAction();
    } else if (isFirstState) {
        activateHeldCall();
    } else {
        endCall();
    }
}

// Ends the first call and brings the held one forward within the same step: the dimming changes
// sides, the merge and swap places become add call and FaceTime, and the time starts from the held
// call's own settings. It repeats for cueParameters what play did with the first call's timer
// settings.
void MultipleCallInProgressSceneViewController::activateHeldCall() {
    const Language& language = screenLook().language();
    labelAt(GridPosition::bottomLeft)->setText(language.addCall());
    swapLabel()->setText(language.faceTime());
    firstStatusLabel->setText(captions_.callEnded);
    secondNameLabel->setTextColor(firstNameLabel->label()->textColor());
    setIcon(*bottomLeftButton(), QStringLiteral("AddCallButton_off13"));
    setIcon(*swapButton(), QStringLiteral("FacetimeButton_off13"));
    secondNameLabel->setAlpha(1);
    firstNameLabel->setAlpha(dimmedAlpha);
    secondTimeLabel->setText(QStringLiteral("00:00"));
    currentTime = 0;
    // Restarted so that the first tick comes a full second from now, and not at whatever moment
    // the first call's timer was due.
    scheduleTimeTimer();

    const CallGroup::Settings held = CallGroup::groupTable().read(cueParameters);
    const bool knownFaceTime = !held.unknownFaceTimeStatus.on();
    const auto swap = swapButton();
    swap->setEnabled(true);
    if (const auto start = held.startingTime.numberIfSet()) currentTime = static_cast<qint64>(*start);
    const auto state = callState();
    const QDateTime now = foundation::Clock::shared().currentDateTime();
    // resetGlobalTimer belongs to the cue's own table and not to the call group's, so the same map
    // is read a second time through that table.
    if (MultipleCallInProgressCue::settingsTable().read(cueParameters).resetGlobalTimer.on()) state.setCallStart(now);
    if (const auto global = held.useGlobalTimer.onIfSet()) {
        if (*global && !state.callStart()) state.setCallStart(now);
        useGlobalTimer = *global;
    }
    // The swap place changes only when the step gives this setting. On: video icon and video
    // caption. Off with a known status: video icon, FaceTime caption. Off with an unknown status:
    // FaceTime icon and caption, and the button is disabled.
    if (held.hideFaceTimeButton && !look_.plainMouseGrid) {
        const bool video = knownFaceTime || held.hideFaceTimeButton.on();
        const ui::Image normal = picture(video ? QStringLiteral("VideoButton_off12") : QStringLiteral("FacetimeButton_off12"));
        const ui::Image selected = picture(video ? QStringLiteral("VideoButton_on12") : QStringLiteral("FacetimeButton_on12"));
        if (!video) swap->setEnabled(false);
        swapLabel()->setText(held.hideFaceTimeButton.on() ? language.video() : language.faceTime());
        swap->normalImage = normal;
        swap->selectedImage = selected;
        swap->setImage(normal, ui::ControlStateNormal);
        swap->setImage(selected, ui::ControlStateSelected);
        swap->setUpBackground();
    }
    // Has to come before the time is shown: showCallTime would otherwise write it into the first
    // call's status, over the text that says the call has ended.
    isFirstState = false;
    useGlobalTimer ? tickCallTime() : showCallTime();
}

void MultipleCallInProgressSceneViewController::endCall() {
    // Both the end button and a remote command can lead here. The flag lets the first one through,
    // so a second cannot start the closing pause again; play clears it for the next step.
    if (isEndCalled) return;
    isEndCalled = true;
    if (!(postCallDuration > 0)) {
        callDidEndAction();
        return;
    }
    // The count stops first, so that no tick replaces the ended text during the pause.
    if (timeTimer) timeTimer->invalidate();
    timeTimer = nullptr;
    firstStatusLabel->setText(captions_.callEnded);
    if (look_.hidesEndButtonWhenEnded) callButton->setHidden(true);
    if (useAudioFile) {
        sound_.stop();
        useAudioFile = false;
    }
    if (postCallTimer) postCallTimer->invalidate();
    postCallTimer = foundation::Clock::shared().schedule(postCallDuration, foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
        [](MultipleCallInProgressSceneViewController& screen) {
            screen.postCallTimer = nullptr;
            screen.callDidEndAction();
        }), stepLifetime());
    // With the keypad open the grid's alpha is 0, and dimAfterCallEnd would raise it to 0.5 and
    // let the grid show through the keys. So the dimming is done only when the panel is away.
    if (keypadView->alpha() == 0) {
        ui::View::animate(panelFade, foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
            [](MultipleCallInProgressSceneViewController& screen) { screen.dimAfterCallEnd(); }));
    }
}

void MultipleCallInProgressSceneViewController::dimAfterCallEnd() {
    for (const auto& button : defaultButtons) button->setAlpha(dimmedAlpha);
    for (const auto& caption : defaultButtonLabels) caption->setAlpha(dimmedAlpha);
    firstNameLabel->setAlpha(dimmedAlpha);
    firstStatusLabel->setAlpha(dimmedAlpha);
}

bool MultipleCallInProgressSceneViewController::shouldAdvanceOnNextCommand() const {
    // With this flag on, a command to move on ends the call instead and the answer stays false. A
    // repeated command finds isEndCalled set and changes nothing.
    if (!enableOrderProceeByRemote) return true;
    const_cast<MultipleCallInProgressSceneViewController*>(this)->endCall();
    return false;
}

// One method serves both directions: 1 and 0 show the grid, 0 and 1 the keypad. Called within an
// animation it makes the change a fade, and directly it makes the change at once.
void MultipleCallInProgressSceneViewController::applyKeypadPanelState(double gridAlpha, double panelAlpha) {
    for (const auto& button : defaultButtons) button->setAlpha(gridAlpha);
    for (const auto& caption : defaultButtonLabels) caption->setAlpha(gridAlpha);
    backButtonForKeypad->setAlpha(panelAlpha);
    keypadView->setAlpha(panelAlpha);
    view()->layoutIfNeeded();
}

void MultipleCallInProgressSceneViewController::showKeypad() {
    if (look_.plainMouseGrid) return;
    // Each opening starts a new number, so the first key tapped replaces the caller's name instead
    // of adding to old digits.
    keyNumberValues.clear();
    view()->bringSubviewToFront(backButtonForKeypad);
    ui::View::animate(panelFade, foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
        [](MultipleCallInProgressSceneViewController& screen) { screen.applyKeypadPanelState(0, 1); }));
}

void MultipleCallInProgressSceneViewController::hideKeypad(bool animated) {
    keypadButton()->setUpBackground();
    if (!animated) {
        applyKeypadPanelState(1, 0);
        return;
    }
    ui::View::animate(panelFade, foundation::guard(weakSelf<MultipleCallInProgressSceneViewController>(),
        [](MultipleCallInProgressSceneViewController& screen) { screen.applyKeypadPanelState(1, 0); }));
}

void MultipleCallInProgressSceneViewController::didTapKey(ui::Control& key) {
    // The text grows by one key at a time and stands in for the caller's name: tapping 1, 2 and 3
    // shows "123".
    keyNumberValues += CallKeypadPanel::keyText(key.tag());
    firstNameLabel->setText(keyNumberValues);
}

void MultipleCallInProgressSceneViewController::didTapBackButtonForKeypad(ui::Control&) {
    hideKeypad(true);
    firstNameLabel->setText(sourceNameText);
}

void MultipleCallInProgressSceneViewController::endScene(bool sameScreenFollows) {
    // The timers and the sound are stopped before the base class ends the scene, so that no
    // callback of theirs acts on a screen that is going away.
    for (auto* timer : {&timeTimer, &preCallTimer, &postCallTimer}) {
        if (*timer) (*timer)->invalidate();
    }
    timeTimer = nullptr;
    if (useAudioFile) {
        sound_.stop();
        useAudioFile = false;
    }
    CallSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
