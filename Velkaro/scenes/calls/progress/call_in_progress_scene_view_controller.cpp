/*
 * Runs the call screen from dialling to hang-up. The views are built once in viewDidLoad; each
 * step then passes through valuesForStep and play, which restyle those same views, so play must
 * undo what an earlier look or ending left behind. The call itself goes from startRun through an
 * optional startPreCall to startCall and endCall, with timers between the phases. Grid places are
 * reached through role accessors because the look decides which place is mute, audio or keypad.
 * Audio routes live in outputDeviceListViewController, whether a popover or a menu shows them.
 */
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/calls/common/call_button_grid.h"
#include "Velkaro/scenes/calls/common/call_keypad_panel.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/scenes/calls/progress/call_audio_routes.h"
#include "Velkaro/scenes/calls/progress/call_ending_animation.h"
#include "Velkaro/scenes/calls/progress/call_grid_plates.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/audio_output_list.h"
#include "Velkaro/uikit/kit_assets.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/answering_guard.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <QFileInfo>
#include <QPainter>

#include <utility>

namespace velkaro {

namespace {

constexpr double keypadBottomGap = 24;
constexpr double infoSide = 28;
// Distances from the end button's bottom up to the safe area's bottom, used where
// endButtonFollowsKeypad is set. Showing the keypad takes the button from 52 to 36, which is 16
// points lower.
constexpr double hiddenKeypadBottomSpace = 52;
constexpr double shownKeypadBottomSpace = 36;
constexpr double keypadFadeDuration = 0.2;
constexpr double callEndedTextDelay = 0.5;
constexpr double os17BackgroundZoom = 1.05;
constexpr double os17ZoomDuration = 0.5;
constexpr double gridButtonPressScale = 25.0 / 21.0;
constexpr double releaseDuration = 0.09;
constexpr double audioButtonFadeDuration = 0.1;
const QString audioTitle = QStringLiteral("Audio");
const QString storyboardEndButtonImage = QStringLiteral("button_call_hang_os15");
const QString endButtonImageOs26 = QStringLiteral("button_call_hang3_os26");
const QString endButtonImageOs27 = QStringLiteral("button_call_hang3_os27");
const QString endButtonTapImageOs27 = QStringLiteral("button_call_hang3_tap_os27");
const QString plateImageOs27 = QStringLiteral("call_button_bg_os27");
const QString pressedPlateImageOs27 = QStringLiteral("call_button_bg_tap_os27");
const QString speakerIconOs27 = QStringLiteral("call_speaker_icon_os27");
const ui::Color endGlassTint{0.82, 0.2, 0.2, 1};
const ui::Color os27MuteRed{1, 59 / 255.0, 64 / 255.0, 1};
const ui::Color os17KeyBackground{0.17, 0.17, 0.19, 1};

// A sound setting's file when its name is set and the file is there.
std::optional<QUrl> soundFile(const SettingRead& read) {
    const auto file = read.as<AudioFileSetting>();
    if (!file || file->fileName.isEmpty() || !QFileInfo(file->path).isFile()) return std::nullopt;
    return QUrl::fromLocalFile(file->path);
}

// The button's pictures are drawn on a canvas larger than the button: shown scaled to its bounds.
void fitPictureToButton(ui::Button& button) {
    const ui::Image picture = button.image(ui::ControlStateNormal);
    const ui::Rect bounds = button.bounds();
    if (picture.isNull() || bounds.width() <= 0) return;
    const ui::Size size = picture.size();
    const double dx = std::max(0.0, (size.width - bounds.width()) / 2), dy = std::max(0.0, (size.height - bounds.height()) / 2);
    button.setImageEdgeInsets({dy, dx, dy, dx});
    button.imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
}

}  // namespace

void CallInProgressSceneViewController::registerScreen() {
    registerCallPictures();
    // The os27 plates are the kit's.
    ui::AssetCatalog::shared().addFolder(KitAssets::folder);
    // Gives the cue a way to draw a button's normal and selected pictures into its cache.
    // applyIcons later uses that cached pair for padded looks instead of rendering the icon again.
    CallInProgressCue::drawButton() = [](CallButtonPicture& cache) {
        const CallSceneButtonCache drawn = makeCallSceneButtonCache(cache.image, cache.selectedColor, false, {}, false, {});
        cache.normalImage = drawn.normalImage;
        cache.selectedImage = drawn.selectedImage;
    };
    ui::StoryboardRegistry::shared().registerController(storyboardName, sceneKey, [] {
        return ui::make<CallInProgressSceneViewController>();
    });
    // The cast relies on the registration just above, which creates this class under the same
    // storyboard name and key.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::static_pointer_cast<ScenePlayerViewController>(
            ui::StoryboardRegistry::shared().instantiate(storyboardName, sceneKey));
    });
}

CallInProgressSceneViewController::CallInProgressSceneViewController()
    : SceneScreen(CallInProgressCue::settingsTable()),
      outputDeviceListViewController(ui::make<AudioOutputTableViewController>()) {}

CallGridRoles CallInProgressSceneViewController::roles() const { return look().roles; }

// Null when the look puts the end button in the grid, since the contacts place is then not used.
// Callers have to check it. For a given look at most one of contactsLabel and endLabel is
// non-null.
std::shared_ptr<ui::Label> CallInProgressSceneViewController::contactsLabel() const {
    return roles().endInGrid ? nullptr : labelAt(roles().contacts);
}

std::shared_ptr<ui::Label> CallInProgressSceneViewController::endLabel() const {
    return roles().endInGrid ? labelAt(GridPosition::bottomCenter) : nullptr;
}

QString CallInProgressSceneViewController::speakerLabelText() const {
    return look().routeCaptionIsAudio ? audioTitle : screenLook().language().audio();
}

ui::Image CallInProgressSceneViewController::picture(const QString& name) const {
    return screenLook().picture(name);
}

// Builds what lasts as long as the screen. Looks change from step to step, so nothing here depends
// on one for good: the touch handlers are installed for every look and test the current look when
// they fire.
void CallInProgressSceneViewController::viewDidLoad() {
    CallSceneViewController::viewDidLoad();
    addChild(outputDeviceListViewController);
    outputDeviceListViewController->setUpTableView(screenLook().followingKit());
    view()->setBackgroundColor(ui::Color::black());
    keypadBlurTint = ui::make<ui::View>();
    keypadBlurTint->setBackgroundColor(ui::Color::white(1, 0.5));
    keypadBlurTint->setUserInteractionEnabled(false);
    keypadBlurTint->setAlpha(0);
    keypadBlurTint->setFrame(view()->bounds());
    keypadBlurTint->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    // Just above the wallpaper, under the blur that softens it.
    view()->insertSubviewAbove(keypadBlurTint, backgroundImageView());
    // The order matters: the end button is tied to the grid's bottom-centre place, and the keypad
    // to the end button and its backdrop.
    buildGrid();
    buildEndButton();
    buildKeypad();
    // The menus belong to the screen and keep these callbacks, so the callbacks hold the screen
    // weakly; a strong reference would let the screen keep itself alive.
    const auto weak = weakSelf<CallInProgressSceneViewController>();
    os27Menus.setCalibration(menuCalibration());
    os27Menus.setRouteActions({
        .select = foundation::guard(weak, [](CallInProgressSceneViewController& screen, int row) {
            screen.outputDeviceListViewController->selectRow(row);
        }),
        .dismissed = foundation::guard(weak, [](CallInProgressSceneViewController& screen) {
            if (const auto& closing = screen.outputDeviceListViewController->willDisappear) closing();
        }),
        .finishedDismissing = foundation::guard(weak, [](CallInProgressSceneViewController& screen) {
            screen.speakerButton()->setAlpha(1);
        }),
    });

    // Which place plays which role follows the look of each step, so the places' taps are sorted out
    // when they come: the audio, add-call and keypad buttons act, the others toggle themselves.
    const auto self = this->self<CallInProgressSceneViewController>();
    const unsigned toggleEvents = ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel;
    for (const auto& button : defaultButtons) {
        // Takes away the button's own toggle. Left in place, it would act on the same touch as
        // didTapGridButton and toggle mute twice.
        button->removeTarget(button, toggleEvents);
        button->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
            [](CallInProgressSceneViewController& screen, ui::Control& sender) { screen.didTapGridButton(sender, true); }),
            ui::ControlEventTouchUpInside, "didTapGridButton:");
        // Lifts outside the button and cancelled touches are passed on too, because the toggle
        // removed above listened to them. The audio, add-call and keypad roles ignore them through
        // the false argument.
        button->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
            [](CallInProgressSceneViewController& screen, ui::Control& sender) { screen.didTapGridButton(sender, false); }),
            ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel, "didTapGridButton:");
    }
    const unsigned pressEvents = ui::ControlEventTouchDown | ui::ControlEventTouchDownRepeat | ui::ControlEventTouchDragEnter;
    const unsigned releaseEvents = ui::ControlEventTouchDragExit | ui::ControlEventTouchUpInside |
                                   ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel;
    for (const auto& button : defaultButtons) {
        button->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
            [](CallInProgressSceneViewController& screen, ui::Control& sender) {
                if (!screen.look().platesAndMenus) return;
                auto& pressed = static_cast<CallSceneButton&>(sender);
                ui::View::animate(callButtonPressDuration, 0, ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                                  [&pressed] { pressed.setOS27Pressed(true, gridButtonPressScale); });
            }), pressEvents, "buttonDidPress:");
        button->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
            [](CallInProgressSceneViewController& screen, ui::Control& sender) {
                if (!screen.look().platesAndMenus) return;
                auto& released = static_cast<CallSceneButton&>(sender);
                ui::View::animate(releaseDuration, 0, ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                                  [&released] { released.setOS27Pressed(false, gridButtonPressScale); });
            }), releaseEvents, "buttonDidRelease:");
    }
    callButton->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen, ui::Control&) {
            if (!screen.look().platesAndMenus) return;
            pressCallEndButton(*screen.callButton, *screen.endButtonPressView);
        }), pressEvents, "endButtonDidPress:");
    callButton->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen, ui::Control&) {
            // Once the ending animation has begun, the button is meant to stay pressed, so a
            // release that arrives late must not shrink it.
            if (!screen.look().platesAndMenus || screen.run_.isOS27CallEnding) return;
            ui::View::animate(releaseDuration, 0, ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState, [&screen] {
                screen.callButton->setTransform(ui::AffineTransform::identity());
                screen.endButtonPressView->setAlpha(0);
            });
        }), releaseEvents, "endButtonDidRelease:");
    callButton->addTarget(self, &CallInProgressSceneViewController::disconnect, ui::ControlEventTouchUpInside, "disconnect:");
}

// Copies the grid's views and constraints into members, because every step changes the constants
// of these same constraints rather than building a new grid.
void CallInProgressSceneViewController::buildGrid() {
    const auto& root = view();
    const CallButtonGrid grid(root, screenLook().followingKit());
    buttonSet = grid.set;
    defaultButtons = grid.buttons;
    defaultButtonLabels = grid.captions;
    buttonSetSideConstraint = grid.sideConstraint;
    buttonSetCenterY = grid.centerY;
    buttonSetHeightConstraint = grid.heightConstraint;
    buttonWidthConstraint = grid.buttonWidth;
    buttonHeightConstraint = grid.buttonHeight;
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));

    infoImageView = ui::make<ui::ImageView>();
    infoImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    infoImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    root->addSubview(infoImageView);
    const auto info = ui::anchors(infoImageView);
    ui::LayoutConstraint::activate({info.right.constraintEqualTo(safe.right, -20), info.top.constraintEqualTo(safe.top, 20),
                                    info.width.constraintEqualToConstant(infoSide), info.height.constraintEqualToConstant(infoSide)});
}

void CallInProgressSceneViewController::buildEndButton() {
    const auto& root = view();
    callButton = ui::make<ui::Button>();
    callButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The looks before os15 keep this picture.
    callButton->setImage(picture(storyboardEndButtonImage), ui::ControlStateNormal);
    root->addSubview(callButton);
    const auto edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto own = ui::anchors(callButton);
    callButtonWidthConstraint = own.width.constraintEqualToConstant(74);
    callButtonBottomSpace = own.bottom.constraintEqualTo(safe.bottom, -70);
    // Created but not activated: play switches it on for looks whose end button sits in the grid.
    // It needs the grid's buttons to exist already.
    endButtonInGridConstraint = own.centerY.constraintEqualTo(ui::anchors(buttonAt(GridPosition::bottomCenter)).centerY);
    // Height is tied to width, so later code resizes the round button through
    // callButtonWidthConstraint alone.
    ui::LayoutConstraint::activate({own.centerX.constraintEqualTo(edges.centerX), callButtonWidthConstraint,
                                    own.height.constraintEqualTo(own.width), callButtonBottomSpace});

    // In spite of its name this is the backdrop and not the button that is tapped. It takes no
    // touches and copies callButton's centre and size, so it stands in the same place when
    // callButton is hidden at the end of a call.
    endCallButton = ui::make<RoundView>();
    endCallButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    endCallButton->setUserInteractionEnabled(false);
    endCallButton->layer()->setBackgroundColor(screenLook().color(ui::Color::white(1, 0.15)));
    root->insertSubviewBelow(endCallButton, callButton);
    const auto backdrop = ui::anchors(endCallButton);
    ui::LayoutConstraint::activate({backdrop.centerX.constraintEqualTo(own.centerX), backdrop.centerY.constraintEqualTo(own.centerY),
                                    backdrop.width.constraintEqualTo(own.width), backdrop.height.constraintEqualTo(own.height)});

    // The held picture lies over the button at alpha 0; pressing fades it in, and releasing or a
    // new step brings it back to 0.
    endButtonPressView = ui::make<ui::ImageView>();
    endButtonPressView->setUserInteractionEnabled(false);
    endButtonPressView->setContentMode(ui::ContentMode::ScaleAspectFit);
    endButtonPressView->setTranslatesAutoresizingMaskIntoConstraints(false);
    endButtonPressView->setAlpha(0);
    callButton->addSubview(endButtonPressView);
    pinEdgesToSuperview(endButtonPressView);
}

void CallInProgressSceneViewController::buildKeypad() {
    const auto& root = view();
    const CallKeypadPanel panel(*root, screenLook().followingKit());
    keypadView = panel.view();
    keypadStackView = panel.stackView();
    keypadButtons = panel.keys();
    keypadButtonSize = panel.keySize();
    const auto self = this->self<CallInProgressSceneViewController>();
    for (const auto& key : keypadButtons) {
        key->addTarget(self, &CallInProgressSceneViewController::didTapKey, ui::ControlEventTouchUpInside, "didTapKey:");
    }
    std::vector<ui::LayoutConstraintPtr> constraints;
    const auto pad = ui::anchors(keypadView), edges = ui::anchors(root), end = ui::anchors(callButton);
    // The keypad hangs from the end button's top, so it moves along whenever the end button's
    // bottom space changes.
    constraints.insert(constraints.end(), {pad.centerX.constraintEqualTo(edges.centerX), pad.bottom.constraintEqualTo(end.top, -keypadBottomGap)});

    backButtonForKeypad = ui::make<ui::Button>();
    backButtonForKeypad->setTranslatesAutoresizingMaskIntoConstraints(false);
    backButtonForKeypad->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    root->addSubview(backButtonForKeypad);
    const auto back = ui::anchors(backButtonForKeypad);
    // The column comes from the key at index 3 and the row from the backdrop, which shares the end
    // button's centre and is laid out even while hidden.
    constraints.insert(constraints.end(), {back.centerX.constraintEqualTo(ui::anchors(keypadButtons[3]).centerX),
                                           back.centerY.constraintEqualTo(ui::anchors(endCallButton).centerY)});
    // Activated last, when the back button is already in the same view tree as the views it is
    // tied to.
    ui::LayoutConstraint::activate(constraints);
    backButtonForKeypad->addAction(lifetime(), foundation::guard(weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen, ui::Control&) {
            screen.hideKeypad(true);
            // Typed digits took over the name label, so closing the keypad puts the caller's name
            // back.
            if (const auto name = screen.callerNameLabel()) name->setText(screen.sourceNameText);
        }), ui::ControlEventTouchUpInside, "didTapBackButtonForKeypad:");
}

// Works on the raw settings because it runs before the base class applies them. A setting that is
// not given falls back to the member, which still holds the value from before this step. A
// microphone dot on an outgoing call with a pre-call time of 3 is held back; with a time of 0, or
// for an incoming call, it is not, since the call connects at once.
bool CallInProgressSceneViewController::shouldHoldMicrophoneDot(const SettingsByName& settings) const {
    if (!CallInProgressLook::holdsMicrophoneDot(screenLook().look())) return false;
    if (screenSettingsTable().read(settings).cameraMicIndicator.choice<StatusBarDotMode>() != StatusBarDotMode::microphone) return false;
    // The dot is already lit, so there is nothing to hold back.
    if (host()->statusBarState().statusDotMode == StatusBarState::Dot::microphone) return false;
    const CallGroup::Settings values = CallGroup::groupTable().read(settings);
    if (values.isIncomingCall.onIfSet().value_or(isIncomingCall)) return false;
    return values.preCallingDuration.numberIfSet().value_or(preCallDuration) > 0;
}

SettingsByName CallInProgressSceneViewController::valuesForStep(const SettingsByName& given) {
    // Before the base set-up, so a "Source Font Size" of this cue still wins.
    posterMove.clear(sourceName.get(), sourceType.get());
    // The base applies the status-bar settings, so the held dot is taken out before it reads them: it
    // waits for the connection.
    holdsMicDot = shouldHoldMicrophoneDot(given);
    return holdsMicDot ? withoutStatusBarDot(given) : given;
}

// Applies one step to views that may still carry another look. Order counts: the style comes
// first, captions and icons set the basic sizes, audio outputs may replace the audio icon, and the
// final styling goes over all of these. The audio button is switched on last.
void CallInProgressSceneViewController::play(const Step& step) {
    const CallInProgressLook& looks = step.look;
    const ScreenLook& screen = step.screenLook;
    const CallGroup::Settings& values = callSettings();
    const CallInProgressCue::Settings& own = step.settings;
    // Kept in a member because route choices made after this step still need it, in
    // applyAudioOutput and updateOS27AudioButton.
    style_ = CallControlsStyle::forLook(screen.look(), screen.language(), looks.largePhone);

    if (usePoster) transitionType = TransitionKind::None;
    infoImageView->setImage(ui::Symbol::image(QStringLiteral("info.circle")));
    infoImageView->setTintColor(screen.color(ui::Color::whiteColor()));
    infoImageView->setHidden(!looks.showsInfo);
    backButtonForKeypad->setTitle(style_.hideKeypad, ui::ControlStateNormal);
    backButtonForKeypad->titleLabel()->setNumberOfLines(0);
    // A timer left from the previous step could otherwise connect or end the call that this step
    // is about to start.
    invalidateTimers();

    // With the end button in the grid, the bottom-centre grid button is hidden but still takes
    // part in layout, where it gives the end button its vertical centre.
    const bool endInGrid = roles().endInGrid;
    endButtonInGridConstraint->setActive(endInGrid);
    buttonAt(GridPosition::bottomCenter)->setHidden(endInGrid);
    for (const auto& caption : defaultButtonLabels) caption->setAlpha(1);
    const bool hidesTexts = step.host.hidesTexts();
    for (const auto& label : {sourceName, sourceType}) label->setAlpha(hidesTexts ? 0 : 1);
    // Skipped while the texts are hidden, since an alpha of 0.5 would bring the caller type back
    // into view.
    if (!hidesTexts && looks.fadesCallerType) callerTypeLabel()->setAlpha(0.5);

    // Undoes endCall, which may have disabled the button or hidden it behind its backdrop.
    callButton->setEnabled(true);
    callButton->setHidden(false);
    endCallButton->setHidden(true);
    // A style without a picture of its own leaves the one the button already shows.
    if (style_.endButtonImage) callButton->setImage(picture(*style_.endButtonImage), ui::ControlStateNormal);
    if (looks.glassEndButton) {
        auto glass = ui::ButtonConfiguration::prominentGlass();
        glass.image = screen.rawPicture(endButtonImageOs26);
        glass.cornerStyle = ui::ButtonConfiguration::CornerStyle::Capsule;
        glass.baseBackgroundColor = endGlassTint;
        glass.baseForegroundColor = ui::Color::whiteColor();
        callButton->setConfiguration(glass);
        callButton->setTintColor(ui::Color::whiteColor());
    }

    shareCallElements(*callerNameLabel(), *callerTypeLabel(), *callButton);
    if (looks.sharesProfilePicture) ui::SharedElementTransition::setIdentifier(*leftProfileImageView, QStringLiteral("ProfileImageView"));

    // The grid.
    const bool unblurredWallpaper = !enableBackgroundBlur;
    // Which place may toggle follows this look's roles, not those of an earlier look that left a place
    // locked: the keypad, contacts and add-call places never toggle, as appearing also has it.
    for (const auto& button : defaultButtons) {
        button->setAlpha(1);
        button->useBlueSelectedImage = false;
        button->setMaskView(nullptr);  // the os26 ending's hole
        button->canSelect = true;
    }
    // Has to come after the loop above, which made every button selectable.
    for (const auto& button : {keypadButton(), contactsButton(), addCallButton()}) button->canSelect = false;
    if (usePoster || unblurredWallpaper) {
        for (const auto& button : defaultButtons) {
            if (button != buttonAt(GridPosition::bottomCenter)) button->useBlurView = true;
        }
        for (const auto& key : keypadButtons) {
            key->useBlurView = true;
            key->setUpBackground();
        }
    }
    for (const auto& button : defaultButtons) button->setUpBackground();
    // Picks the picture and padding that setUpAudioOutputs uses for AirPods, so it has to run
    // before that call. Without the setting, the members keep their earlier values.
    if (const auto source = values.audioSource.choice<CallGroup::AudioSource>()) {
        if (*source == CallGroup::AudioSource::airPods) {
            airPodsSpeakerOffImage = QStringLiteral("audio_output_list_airpods");
            airPodsInsets = 40;
        } else if (*source == CallGroup::AudioSource::airPodsPro) {
            airPodsSpeakerOffImage = QStringLiteral("audio_output_list_airpods_pro");
            airPodsInsets = 20;
            run_.volumeImageAlreadyColored = true;
        }
    }
    applyCaptions(style_, values);
    bluetoothSpeakerOffImage = QStringLiteral("SpeakerBluetoothButton_off");
    applyIcons(style_, step.cue);

    // Only the answer is kept here; acting on it waits until the final styling has given the
    // button its icon and plate.
    const bool switchAudioOn = setUpAudioOutputs(values, own);
    callerTypeLabel()->setHidden(false);
    if (!usePoster && looks.darkKeypadKeys) {
        for (const auto& key : keypadButtons) {
            key->setBackgroundColor(os17KeyBackground);
            key->applyCalibratedColors();
        }
    }

    const auto state = step.host.sharedState();
    // The step's clock is set up before any time is shown. A shared clock is ticked and displayed
    // at once, even before this call connects.
    clock_.beginStep(values.useGlobalTimer.onIfSet(), own.resetGlobalTimer.on(), state,
                     foundation::Clock::shared().currentDateTime());
    if (clock_.usesSharedClock()) updateTime();
    // Durations change only when the step gives them; otherwise the value already in the member
    // stays.
    if (const auto seconds = values.preCallingDuration.numberIfSet()) preCallDuration = *seconds;
    if (const auto seconds = values.callEndedDuration.numberIfSet()) postCallDuration = *seconds;
    if (const auto visible = values.timerVisibility.onIfSet()) callerTypeLabel()->setHidden(!*visible);
    if (const auto muted = values.muteState.onIfSet()) muteButton()->setButtonSelected(*muted, true);
    if (const auto points = values.buttonFontSize.numberIfSet()) {
        for (const auto& caption : defaultButtonLabels) {
            // The size loses its fraction before the style's extra is added: 12.7 with an extra of
            // 1 becomes 13, not 13.7.
            caption->setFont(ui::Font::systemFont(static_cast<qint64>(*points) + style_.buttonFontExtra));
        }
    }
    clock_.startFrom(static_cast<qint64>(values.startingTime.numberIfSet().value_or(0)), state);
    if (const auto name = values.callerName.textIfSet()) {
        callerNameLabel()->setText(*name);
        sourceNameText = *name;
    }
    preCallAudioURL = soundFile(values.preCallAudio);
    mainCallAudioURL = soundFile(values.incomingAudio);
    // One file of the two is enough. endCall and endScene read this flag to know whether a sound
    // has to be stopped.
    run_.useAudioFile = preCallAudioURL || mainCallAudioURL;
    // The default reads as the language's word for calling, the source text and an ellipsis; a
    // text from the step replaces the whole line.
    callingText = screen.language().calling() + u' ' + sourceText + QChar(0x2026);
    if (const auto text = values.callingText.textIfSet()) callingText = *text;

    const ui::Color textColor = screen.color(step.host.lockScreenTextColor());
    for (const auto& label : {callerNameLabel(), callerTypeLabel()}) label->setTextColor(textColor);
    for (const auto& caption : {speakerLabel(), muteLabel(), keypadLabel(), addCallLabel(), faceTimeLabel(), endLabel()}) {
        if (caption) caption->setTextColor(textColor);
    }
    applyFaceTimeState(values);
    // On a screen already showing, viewWillAppear does not come again for a new step, so the run
    // starts here. For the first step the flag is still false and viewWillAppear starts it.
    if (isAppeared) startRun();
    applyFinalStyling(style_);
    applyNameFontStyle(values);
    if (!switchAudioOn) return;
    const auto speaker = speakerButton();
    if (looks.selectsAudioDirectly) {
        speaker->setButtonSelected(true, true);
    } else {
        speaker->prepareSelectionImages();
        speaker->setSelected(true);
        speaker->toggleSelection();
    }
}

// Sets texts and the basic 74 point button size. In the plain look the captions are emptied and
// neither keys nor grid buttons can be selected. In the other looks the contacts or end caption is
// filled, depending on which of the two the look has.
void CallInProgressSceneViewController::applyCaptions(const CallControlsStyle& style, const CallGroup::Settings&) {
    if (look().plainControls) {
        for (const auto& key : keypadButtons) key->canSelect = false;
        for (const auto& button : defaultButtons) button->canSelect = false;
        for (const auto& caption : {muteLabel(), keypadLabel(), speakerLabel(), addCallLabel(), faceTimeLabel()}) caption->setText({});
        muteButton()->hideSecondBackground();
        if (const auto font = ui::Font::named(QStringLiteral("HelveticaNeue-Light"), 20)) callerTypeLabel()->setFont(*font);
    } else {
        muteLabel()->setText(style.mute);
        keypadLabel()->setText(style.keypad);
        speakerLabel()->setText(style.speaker);
        addCallLabel()->setText(style.addCall);
        faceTimeLabel()->setText(style.faceTime);
        if (const auto contacts = contactsLabel()) contacts->setText(style.contacts.value_or(QString()));
        if (const auto end = endLabel()) end->setText(style.end.value_or(QString()));
    }
    // The starting size for all looks; applyIcons replaces it afterwards for those with padded
    // icons, so the two calls cannot change places.
    buttonWidthConstraint->setConstant(74);
    buttonHeightConstraint->setConstant(74);
}

// Gives every role its pictures from one table. A style with its own icons wins outright. After
// that, padded looks prefer the pair cached by the cue and otherwise pad and render the icon,
// while older looks render it unpadded.
void CallInProgressSceneViewController::applyIcons(const CallControlsStyle& style, const CallInProgressCue* progressCue) {
    const CallInProgressLook& looks = look();
    speakerOffImage = QStringLiteral("SpeakerButton_off13");
    struct Role {
        std::shared_ptr<CallSceneButton> button;
        const std::optional<CallButtonPicture>* cache;
        QString icon;
        double margin;
        std::optional<ui::Color> tint;
        QString ownIcon;
    };
    const std::optional<ui::Color> redMute = looks.redMute ? std::optional(ui::Color(1, 0, 0, 1)) : std::nullopt;
    const QString& addCall = looks.addCallIcon;
    const CallGridIcons own = style.ownGridIcons.value_or(CallGridIcons{});
    std::vector<Role> icons{
        {muteButton(), progressCue ? &progressCue->muteButtonCache : nullptr, QStringLiteral("MuteButton_off13"), 40, redMute, own.mute},
        {keypadButton(), progressCue ? &progressCue->keyPadButtonCache : nullptr, QStringLiteral("KeypadButton_off13"), 40, {}, own.keypad},
        {speakerButton(), progressCue ? &progressCue->speakerButtonCache : nullptr, speakerOffImage, -1, {}, own.speaker},
        {addCallButton(), progressCue ? &progressCue->callButtonCache : nullptr, addCall, 40, {}, own.addCall},
        {faceTimeButton(), progressCue ? &progressCue->facetimeButtonCache : nullptr, QStringLiteral("FacetimeButton_off13"), 8, {}, own.faceTime},
    };
    if (!roles().endInGrid) {
        icons.push_back({contactsButton(), progressCue ? &progressCue->contactButtonCache : nullptr,
                         QStringLiteral("ContactsButton_off13"), 40, {}, own.contacts});
    }
    for (const Role& role : icons) {
        if (style.ownGridIcons) {
            // Shown as drawn: these buttons never select, so both states are the picture itself.
            const ui::Image icon = picture(role.ownIcon);
            role.button->applyCachedImages({icon, icon});
            role.button->setUpBackground();
            continue;
        }
        const ui::Image icon = picture(role.icon);
        if (looks.paddedIcons) {
            // Three things can be missing: the cue itself, its cached picture, or the image inside
            // it. Any of them leads to rendering the icon here.
            if (role.cache && *role.cache && !(*role.cache)->normalImage.isNull()) {
                role.button->applyCachedImages({(*role.cache)->selectedImage, (*role.cache)->normalImage});
            } else {
                role.button->renderIconImages(role.margin < 0 ? icon : paddedCallIcon(icon, role.margin), role.tint);
            }
        } else {
            role.button->renderIconImages(icon);
        }
        role.button->setUpBackground();
    }
    // Older looks stop here and keep the 74 point buttons; the rest takes the style's own
    // measurements.
    if (!looks.paddedIcons) return;
    buttonWidthConstraint->setConstant(style.gridButtonSide);
    buttonHeightConstraint->setConstant(style.gridButtonHeight);
    buttonSetCenterY->setConstant(style.buttonSetCenterY);
    // Negative because the constraint counts down from the safe area's bottom: a bottom space of
    // 70 becomes -70, which lifts the button.
    callButtonBottomSpace->setConstant(-style.callButtonBottomSpace);
    callButtonWidthConstraint->setConstant(style.callButtonWidth);
    keypadButtonSize->setConstant(style.keypadButtonSide);
}

// Sets up the audio button and reports whether it should be switched on at the end of the step. A
// route list that was read comes before Bluetooth, and Bluetooth before AirPods. With a list read
// and Bluetooth enabled, both icon branches are passed over and autoEnableAudioButton gives the
// answer.
bool CallInProgressSceneViewController::setUpAudioOutputs(const CallGroup::Settings& values, const CallInProgressCue::Settings& own) {
    const CallInProgressLook& looks = look();
    bool listRead = false;
    const auto speaker = speakerButton();
    if (looks.readsRouteList) {
        if (const auto items = readCallAudioRoutes(values)) {
            listRead = true;
            // With routes to choose from, a tap opens the list instead of toggling the button.
            speaker->canSelect = false;
            const auto& outputs = outputDeviceListViewController;
            outputs->items = *items;
            useOutputList = true;
            // Both hooks are in place before a default row is chosen below.
            outputs->willDisappear = foundation::guard(weakSelf<CallInProgressSceneViewController>(),
                                                       [](CallInProgressSceneViewController& screen) { screen.audioListClosing(); });
            outputs->didSelect = foundation::guard(weakSelf<CallInProgressSceneViewController>(),
                [](CallInProgressSceneViewController& screen, const ui::IndexPath&, const AudioOutputItem& item) {
                    screen.applyAudioOutput(item);
                });
            if (const auto index = values.defaultAudioOutputIndex.numberIfSet()) {
                int chosen = static_cast<int>(*index);
                const auto last = host()->sharedState().lastAudioInput();
                // The remembered route replaces the step's index but needs that index to be set.
                // With index 0, a remembered 2 and three routes, row 2 is selected. endScene
                // stores -1 when no route was chosen; that fails the range test, and no row is
                // selected here.
                if (own.defaultLastAudio.on() && last) chosen = *last;
                if (chosen >= 0 && chosen < static_cast<int>(outputs->items.size())) outputs->selectRow(chosen);
            }
        }
    }
    bool switchOn = false;
    if (enableBluetooth && !listRead) {
        const ui::Image icon = picture(bluetoothSpeakerOffImage);
        speaker->renderIconImages(looks.paddedIcons ? paddedCallIcon(icon, 20) : icon);
        speakerLabel()->setText(speakerLabelText());
        switchOn = true;
    } else if (enableAirPods && !listRead) {
        const ui::Image icon = picture(airPodsSpeakerOffImage);
        if (looks.paddedIcons) {
            speaker->renderIconImages(paddedCallIcon(icon, airPodsInsets), std::nullopt, run_.volumeImageAlreadyColored);
        } else {
            speaker->renderIconImages(icon);
        }
        speakerLabel()->setText(speakerLabelText());
        switchOn = true;
    } else {
        switchOn = values.autoEnableAudioButton.onIfSet().value_or(false);
    }
    speaker->setUpBackground();
    // Reads the grid width that applyIcons has just set, so it cannot run before it.
    if (looks.endButtonMatchesGrid) callButtonWidthConstraint->setConstant(buttonWidthConstraint->constant());
    return switchOn;
}

void CallInProgressSceneViewController::applyFaceTimeState(const CallGroup::Settings& values) {
    // A call hung up while calling left add-call disabled; the next call starts with it enabled.
    addCallButton()->setEnabled(true);
    const auto faceTime = faceTimeButton();
    faceTime->setEnabled(true);
    const bool unknown = values.unknownFaceTimeStatus.on();
    // Without this setting FaceTime stays enabled with the caption it already has. When it is
    // given, its value picks the video or FaceTime wording, while enabling depends on the unknown
    // status alone.
    if (!values.hideFaceTimeButton || look().plainControls) return;
    if (unknown) {
        faceTime->setEnabled(false);
    } else {
        faceTime->setUpBackground();
    }
    // Remembered for later: the pre-call timer must not enable an unknown FaceTime again, and the
    // plate look picks its icon by it.
    useUnknownFaceTime = unknown;
    const Language& language = screenLook().language();
    faceTimeLabel()->setText(values.hideFaceTimeButton.on() ? language.video() : language.faceTime());
}

// Goes over what captions, icons and audio outputs have set, and clears the traces of an earlier
// ending. The plate look gets its icons and pressed pictures here; other looks leave once the
// plates have been taken away.
void CallInProgressSceneViewController::applyFinalStyling(const CallControlsStyle& style) {
    const CallInProgressLook& looks = look();
    const auto& background = backgroundImageView();
    // Back to normal size first: the zoom then starts from 1 on each step, and a look without it
    // loses the zoom of an earlier one.
    background->setTransform(ui::AffineTransform::identity());
    if (looks.zoomsBackground) {
        ui::View::animate(os17ZoomDuration, [background] {
            background->setTransform(ui::AffineTransform::scale(os17BackgroundZoom, os17BackgroundZoom));
        });
    }
    // Skipped for a style's own icons, because a template would lose their colours and show the
    // tint alone.
    if (looks.templateIcons && !style.ownGridIcons) useTemplateGridIcons(defaultButtons);
    os27Menus.reset();
    prepareMoreBackdrop();
    speakerButton()->setAlpha(1);
    if (!usePoster) sourceTopSpaceConstraint->setConstant(style.nameStackTop);
    if (looks.platesAndMenus) {
        buttonWidthConstraint->setConstant(style.gridButtonSide);
        buttonHeightConstraint->setConstant(style.gridButtonHeight);
        callButtonWidthConstraint->setConstant(style.callButtonWidth);
        callButtonBottomSpace->setConstant(-style.callButtonBottomSpace);
    }
    buttonSetHeightConstraint->setConstant(style.buttonSetHeight);
    updateButtonSetSideConstraint();
    // Appearing puts the home-button phone's end button where the hidden keypad leaves it; a cue on the
    // screen already shown gets the same place.
    if (looks.endButtonFollowsKeypad) callButtonBottomSpace->setConstant(-hiddenKeypadBottomSpace);

    // A call that ended in the plate look left the end button swollen with its held picture
    // showing.
    callButton->setTransform(ui::AffineTransform::identity());
    endButtonPressView->setAlpha(0);
    endButtonPressView->setHidden(!looks.platesAndMenus);
    if (looks.platesAndMenus) {
        // The glass flag holds for looks after os26 too, so play may have given this button a
        // glass configuration. It is removed so that the picture set below is what shows.
        if (looks.glassEndButton) callButton->setConfiguration(std::nullopt);
        callButton->setImage(picture(endButtonImageOs27), ui::ControlStateNormal);
        callButton->setClipsToBounds(false);
        endButtonPressView->setImage(picture(endButtonTapImageOs27));
    }

    // A plate look whose style brings its own icons gets null plates. applyGridPlates still runs
    // for it and takes away the blur and the second plate.
    const bool plates = looks.platesAndMenus && !style.ownGridIcons;
    const ui::Image plate = plates ? picture(plateImageOs27) : ui::Image();
    const ui::Image pressedPlate = plates ? picture(pressedPlateImageOs27) : ui::Image();
    applyGridPlates(defaultButtons, plate, pressedPlate, looks.platesAndMenus);
    if (!plates) return;
    // The audio button already shows a Bluetooth, AirPods or route picture in these cases, and the
    // general speaker icon would overwrite it.
    const bool audioHasOwnIcon = enableBluetooth || enableAirPods || useOutputList;
    const std::pair<std::shared_ptr<CallSceneButton>, QString> os27Icons[] = {
        {speakerButton(), speakerIconOs27},
        {faceTimeButton(), useUnknownFaceTime ? QStringLiteral("call_facetime_unknown_icon_os27") : QStringLiteral("call_facetime_icon_os27")},
        {muteButton(), QStringLiteral("call_mute_icon_os27")},
        {addCallButton(), QStringLiteral("call_more_icon_os27")},
        {keypadButton(), QStringLiteral("call_keypad_icon_os27")},
    };
    for (const auto& [button, name] : os27Icons) {
        if (button == speakerButton() && audioHasOwnIcon) continue;
        button->setTemplateIcon(picture(name).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    }
    // Set after applyGridPlates, which made every selected tint black, and before
    // showGridSelection, which puts the colours on the buttons. In any other order a muted button
    // would not show the red.
    muteButton()->selectedTintColor = screenLook().color(os27MuteRed, 1);
    showGridSelection(defaultButtons);
    updateOS27AudioButton();
}

// Treats the first route as the unlit state. With no route selected, -1 becomes 0, so the plain
// speaker icon shows and the button is unlit. With route 2 selected, the button is lit and shows
// that route's image if it has one.
void CallInProgressSceneViewController::updateOS27AudioButton() {
    if (!look().platesAndMenus || style_.ownGridIcons || !useOutputList || outputDeviceListViewController->items.empty()) return;
    const int chosen = std::max(0, selectedOutputIndex());
    const auto& item = outputDeviceListViewController->items.at(static_cast<std::size_t>(chosen));
    ui::Image icon = picture(speakerIconOs27);
    // Doubling the scale halves the size in points without touching the pixels: 60 pixels at scale
    // 1 are 60 points wide, at scale 2 they are 30.
    if (chosen != 0 && item.image && !item.image->isNull()) icon = screenLook().picture(ui::Image(item.image->pixels(), item.image->scale() * 2));
    const auto speaker = speakerButton();
    speaker->setTemplateIcon(icon);
    if ((chosen != 0) != speaker->isButtonSelected) {
        speaker->isButtonSelected = chosen != 0;
        speaker->applyOS26SelectionColors(speaker->isButtonSelected);
    }
}

void CallInProgressSceneViewController::updateButtonSetSideConstraint() {
    if (!buttonSetSideConstraint) return;
    const auto& root = view();
    const ui::EdgeInsets insets = root->safeAreaInsets();
    const double wanted = callButtonSetSideMargin(look().appearance, root->bounds().width() - insets.left - insets.right);
    // This runs from viewDidLayoutSubviews and asks for another layout itself. Stopping when the
    // change is 0.01 or less keeps those passes from following each other without end.
    if (std::abs(wanted - buttonSetSideConstraint->constant()) <= 0.01) return;
    buttonSetSideConstraint->setConstant(wanted);
    root->setNeedsLayout();
}

int CallInProgressSceneViewController::selectedOutputIndex() const { return chosenRouteIndex(outputDeviceListViewController->items); }

// Shows a chosen route on the audio button. The item's button image is preferred to its list
// image; with neither, the button keeps its picture.
void CallInProgressSceneViewController::applyAudioOutput(const AudioOutputItem& item) {
    const auto speaker = speakerButton();
    const std::optional<ui::Image> buttonIcon = item.buttonImage ? item.buttonImage : item.image;
    if (style_.ownGridIcons) {
        // Its buttons are drawn discs and take no captions: the route stands on the audio button's disc.
        if (buttonIcon) {
            const ui::Image shown = callIconOnOwnPlate(picture(style_.ownGridIcons->speaker), *buttonIcon);
            speaker->applyCachedImages({shown, shown});
        }
    } else {
        if (buttonIcon) speaker->renderIconImages(item.selectedButtonImage.value_or(ui::Image()), std::nullopt, true, *buttonIcon);
        // The general caption goes in first, so a route without a label does not keep the words of
        // the one before it.
        speakerLabel()->setText(speakerLabelText());
        if (item.selectedButtonLabel) speakerLabel()->setText(*item.selectedButtonLabel);
    }
    // Comes after the rendering above, since the plate look replaces that icon with its own
    // template.
    updateOS27AudioButton();
    if (outputDeviceListViewController->presentingViewController()) outputDeviceListViewController->dismiss(true);
}

// The popover lights the audio button while it is open. Closing it on the first route switches the
// button off again, which agrees with the plate look, where route 0 is unlit.
void CallInProgressSceneViewController::audioListClosing() {
    const auto& items = outputDeviceListViewController->items;
    if (!items.empty() && items.front().selected.value_or(false)) speakerButton()->setButtonSelected(false, true);
}

// A tap on the audio button does one of three things: toggle it when there is no route list, open
// the popover in looks without plates, or open the route menu.
void CallInProgressSceneViewController::didTapVolume(ui::Control&) {
    const auto speaker = speakerButton();
    if (!useOutputList) {
        if (speaker->canSelect) speaker->setButtonSelected(!speaker->isButtonSelected, true);
        return;
    }
    if (!look().platesAndMenus) {
        presentAudioList();
        return;
    }
    // A second tap while the menu is open is ignored, so it is not set up and presented again.
    if (os27Menus.routeMenu->isPresented()) return;
    prepareAudioMenu();
    updateAudioMenu();
    view()->bringSubviewToFront(os27Menus.routeMenu);
    // The button fades while the menu is shown and returns through the menu's finishedDismissing
    // callback.
    ui::View::animate(audioButtonFadeDuration, 0, ui::AnimationOptionCurveEaseOut | ui::AnimationOptionBeginFromCurrentState,
                      [speaker] { speaker->setAlpha(0); });
    os27Menus.routeMenu->present();
}

void CallInProgressSceneViewController::prepareAudioMenu() {
    const auto speaker = speakerButton();
    // The layout pass calls this for every look, so the tests for the plate look and the route
    // list belong here and not just with the tap.
    if (!look().platesAndMenus || !useOutputList || !speaker) return;
    os27Menus.prepareRoute(view(), *speaker, audioMenuRows(), screenLook());
}

std::vector<CallAudioMenuView::Row> CallInProgressSceneViewController::audioMenuRows() const {
    return routeMenuRows(outputDeviceListViewController->items);
}

void CallInProgressSceneViewController::updateAudioMenu() {
    if (const auto speaker = speakerButton()) os27Menus.updateRoute(view(), *speaker, audioMenuRows(), screenLook());
}

void CallInProgressSceneViewController::presentAudioList() {
    const auto& list = outputDeviceListViewController;
    if (list->presentingViewController()) return;
    const auto speaker = speakerButton();
    presentRouteListPopover(*this, list, *speaker, screenLook().color(ui::Color::white(0.2, 1)));
    // Lit while the list is open, unless the button cannot be selected; audioListClosing may
    // switch it off again.
    if (!speaker->isButtonSelected && speaker->canSelect) speaker->setButtonSelected(true, true);
}

// The add-call place has two meanings. Without plates it goes straight to callDidEndAction,
// passing over endCall with its ended text, timer and animation. In the plate look it opens the
// More menu.
void CallInProgressSceneViewController::didAddTap(ui::Control&) {
    if (!look().platesAndMenus) {
        callDidEndAction();
        return;
    }
    if (os27Menus.moreMenu->isPresented()) return;
    prepareMoreMenu();
    view()->bringSubviewToFront(os27Menus.moreMenu);
    os27Menus.moreMenu->present(*addCallButton(), look().moreMenuBounces);
}

void CallInProgressSceneViewController::prepareMoreMenu() {
    if (look().platesAndMenus) os27Menus.prepareMore(view(), sourceNameText);
}

std::function<ui::Color(const ui::Color&)> CallInProgressSceneViewController::menuCalibration() {
    // A colour asked for after the screen has gone comes back as it was.
    return foundation::guard(
        weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen, const ui::Color& color) { return screen.screenLook().color(color, 1); },
        [](const ui::Color& color) { return color; });
}

void CallInProgressSceneViewController::prepareMoreBackdrop() {
    // Only the os27 look shows the menu, so only it pays for the blur.
    if (!look().platesAndMenus) return;
    os27Menus.moreMenu->blurBackdrop(backgroundImageView()->image().pixels());
}

// Compares the sender with the buttons that hold the roles now, so the same place can act
// differently after a change of look. Whatever is not audio, add-call or keypad falls through to
// its own toggle, also when the touch ended outside.
void CallInProgressSceneViewController::didTapGridButton(ui::Control& sender, bool inside) {
    const auto isRole = [&sender](const std::shared_ptr<CallSceneButton>& button) { return button.get() == &sender; };
    if (isRole(speakerButton())) {
        if (inside) didTapVolume(sender);
    } else if (isRole(addCallButton())) {
        if (inside) didAddTap(sender);
    } else if (isRole(keypadButton())) {
        if (inside) showKeypad();
    } else {
        // The cast holds because viewDidLoad installs this handler on the grid's buttons alone.
        static_cast<CallSceneButton&>(sender).toggleSelection();
    }
}

// Digits collect in one string that replaces the caller's name: keys 1 and then 2 show 12.
// showKeypad clears the string, so each opening starts empty.
void CallInProgressSceneViewController::didTapKey(ui::Control& key) {
    keyNumberValues += CallKeypadPanel::keyText(key.tag());
    if (const auto name = callerNameLabel()) name->setText(keyNumberValues);
}

void CallInProgressSceneViewController::setCallButtonsVisibility(double gridAlpha, double keypadAlpha, double bottomSpace) {
    for (const auto& button : defaultButtons) {
        button->setAlpha(gridAlpha);
        button->blurView->setAlpha(gridAlpha);
    }
    for (const auto& caption : defaultButtonLabels) caption->setAlpha(gridAlpha);
    backButtonForKeypad->setAlpha(keypadAlpha);
    keypadView->setAlpha(keypadAlpha);
    if (look().endButtonFollowsKeypad) callButtonBottomSpace->setConstant(-bottomSpace);
    // Lays out inside the caller's animation block, so the end button's new bottom space is
    // animated together with the fades instead of jumping later.
    view()->layoutIfNeeded();
}

void CallInProgressSceneViewController::showKeypad() {
    if (look().plainControls) return;
    keyNumberValues.clear();
    // The tint lightens a blurred wallpaper; without the blur it stays at 0.
    if (look().keypadLightensBlur) keypadBlurTint->setAlpha(enableBackgroundBlur ? 1 : 0);
    view()->bringSubviewToFront(backButtonForKeypad);
    ui::View::animate(keypadFadeDuration, foundation::guard(weakSelf<CallInProgressSceneViewController>(), [](CallInProgressSceneViewController& screen) {
        screen.setCallButtonsVisibility(0, 1, shownKeypadBottomSpace);
    }));
}

// A grid button set up again after the set-up's styling: the plate look keeps its picture plate and no
// second, tinted one inside.
void CallInProgressSceneViewController::setUpGridButtonAgain(CallSceneButton& button) {
    button.setUpBackground();
    if (!look().platesAndMenus) return;
    button.background2View->layer()->setBackgroundColor(ui::Color::clear());
    button.background2View->layer()->setBorderWidth(0);
}

// Brings the grid back, with or without a fade. The keypad button's background is set up again
// first, and the wallpaper tint goes at once in both cases.
void CallInProgressSceneViewController::hideKeypad(bool animated) {
    setUpGridButtonAgain(*keypadButton());
    keypadBlurTint->setAlpha(0);
    if (!animated) {
        setCallButtonsVisibility(1, 0, hiddenKeypadBottomSpace);
        return;
    }
    ui::View::animate(keypadFadeDuration, foundation::guard(weakSelf<CallInProgressSceneViewController>(), [](CallInProgressSceneViewController& screen) {
        screen.setCallButtonsVisibility(1, 0, hiddenKeypadBottomSpace);
    }));
}

// Puts the screen in its starting state, grid shown and keypad faded out, and then starts the call
// or leaves that to the poster move. The keypad and its back button end up unhidden at alpha 0, so
// showing them later is just a fade.
void CallInProgressSceneViewController::viewWillAppear(bool animated) {
    CallSceneViewController::viewWillAppear(animated);
    backButtonForKeypad->setHidden(true);
    if (!clock_.usesSharedClock()) updateTimeLabel();
    setUpGridButtonAgain(*keypadButton());
    keypadBlurTint->setAlpha(0);
    setCallButtonsVisibility(1, 0, hiddenKeypadBottomSpace);
    keypadView->setAlpha(0);
    keypadView->setHidden(false);
    for (const auto& button : {keypadButton(), contactsButton(), addCallButton()}) button->canSelect = false;
    backButtonForKeypad->setAlpha(0);
    backButtonForKeypad->setHidden(false);
    if (look().keypadMatchesGridGaps) {
        const auto left = buttonAt(GridPosition::topLeft), centre = buttonAt(GridPosition::topCenter);
        // The gap is measured from real positions, so the layout has to be up to date. If the left
        // button ends at x 114 and the centre one begins at 138, the keypad's columns get a gap of
        // 24.
        view()->layoutIfNeeded();
        const double gap = centre->convertPoint({0, 0}, view().get()).x -
                           left->convertPoint({left->bounds().maxX(), 0}, view().get()).x;
        CallKeypadPanel::setColumnGap(*keypadStackView, gap);
    }
    if (look().postersAnimate && usePoster) {
        // The poster move needs laid-out labels, so it is only marked ready here. The requested
        // layout pass plays it, and its completion starts the run, which is why this returns
        // without calling startRun.
        posterMove.ready = true;
        view()->setNeedsLayout();
        return;
    }
    startRun();
}

// An incoming call is already connected and skips the calling phase.
void CallInProgressSceneViewController::startRun() { isIncomingCall ? startCall() : startPreCall(); }

// Runs on every layout pass, so its work has to stand repetition: pictures are fitted again, the
// side margin changes only on a real difference, and the menus are prepared for the current size.
void CallInProgressSceneViewController::viewDidLayoutSubviews() {
    CallSceneViewController::viewDidLayoutSubviews();
    for (const auto& button : defaultButtons) fitPictureToButton(*button);
    // The buttons' margin and the menus follow the step's look: the first step lays them out.
    if (!hasStep()) return;
    updateButtonSetSideConstraint();
    prepareMoreMenu();
    prepareAudioMenu();
    if (posterMove.ready) {
        posterMove.play(*this, sourceName, sourceType, sourceNameText, sourceText, sourceFontSize,
                        foundation::guard(weakSelf<CallInProgressSceneViewController>(),
                                          [](CallInProgressSceneViewController& screen) { screen.startRun(); }));
    }
}

// The calling phase before the connection. With a duration of 0 or less it goes directly to
// startCall, and neither the calling text nor the disabled buttons appear.
void CallInProgressSceneViewController::startPreCall() {
    if (preCallTimer) preCallTimer->invalidate();
    if (preCallAudioURL) sound_.play(weakSelf<CallInProgressSceneViewController>(), preCallAudioURL, false);
    if (preCallDuration <= 0) {
        startCall();
        return;
    }
    addCallButton()->setEnabled(false);
    faceTimeButton()->setEnabled(false);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{addCallLabel(), faceTimeLabel(), callerTypeLabel()}) {
        view->setAlpha(0.5);
    }
    callerTypeLabel()->setText(callingText);
    preCallTimer = foundation::Clock::shared().schedule(preCallDuration, foundation::guard(weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen) {
            // The ringing sound is stopped before startCall begins the main one.
            if (screen.preCallAudioURL) screen.sound_.stop();
            screen.addCallLabel()->setAlpha(1);
            screen.faceTimeLabel()->setAlpha(1);
            screen.addCallButton()->setEnabled(true);
            // A FaceTime button disabled for an unknown status stays disabled after the call
            // connects.
            if (!screen.useUnknownFaceTime) screen.faceTimeButton()->setEnabled(true);
            screen.preCallTimer = nullptr;
            screen.startCall();
        }), stepLifetime());
}

void CallInProgressSceneViewController::startCall() {
    if (timeTimer) timeTimer->invalidate();
    // The clock is connected before the first time is shown, and the label is written before the
    // timer runs. A shared clock ticks at once; otherwise the label shows the clock's present
    // seconds, and the first tick follows a second later.
    clock_.connect(host()->sharedState(), foundation::Clock::shared().currentDateTime());
    clock_.usesSharedClock() ? updateTime() : updateTimeLabel();
    timeTimer = foundation::Clock::shared().schedule(1, foundation::guard(weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen) { screen.updateTime(); }), stepLifetime(), 1);
    if (run_.useAudioFile) sound_.play(weakSelf<CallInProgressSceneViewController>(), mainCallAudioURL, false);
    if (holdsMicDot) {
        // The dot that valuesForStep kept out of the status bar is lit now. Clearing the flag
        // first means a later startCall does not light it again for the same step.
        holdsMicDot = false;
        host()->changeStatusBar([](StatusBarState& bar) { bar.statusDotMode = StatusBarState::Dot::microphone; });
    }
}

void CallInProgressSceneViewController::updateTime() {
    clock_.tick(host()->sharedState(), foundation::Clock::shared().currentDateTime());
    updateTimeLabel();
}

void CallInProgressSceneViewController::updateTimeLabel() {
    const auto label = callerTypeLabel();
    if (!label) return;
    const QString time = callTimeText(clock_.seconds());
    label->setText(emergencyCall ? screenLook().language().emergencyCall() + QStringLiteral(" - ") + time : time);
}

// Hangs up once; further calls return at the first test. It stops the running timers, shows the
// ended text, and leaves the scene after postCallDuration. With a duration of 0 or less it leaves
// at once, without text or animation.
void CallInProgressSceneViewController::endCall() {
    if (run_.isEndCalled) return;
    run_.isEndCalled = true;
    if (preCallTimer) preCallTimer->invalidate();
    preCallTimer = nullptr;
    if (postCallDuration <= 0) {
        callDidEndAction();
        return;
    }
    if (timeTimer) timeTimer->invalidate();
    timeTimer = nullptr;
    const CallInProgressLook& looks = look();
    const Language& language = screenLook().language();
    if (looks.endingThenEnded) {
        callerTypeLabel()->setText(language.callEnding());
        // Only the text waits this half second; the timer that leaves the scene is started
        // separately below.
        after<CallInProgressSceneViewController>(callEndedTextDelay, [](CallInProgressSceneViewController& screen) {
            if (const auto label = screen.callerTypeLabel()) label->setText(screen.screenLook().language().callEnded());
        });
    } else {
        callerTypeLabel()->setText(language.callEndedLower());
    }
    if (looks.disablesEndButtonOnEnd) callButton->setEnabled(false);
    if (looks.roundBackdropOnEnd) {
        endCallButton->setHidden(false);
        callButton->setHidden(true);
    }
    if (run_.useAudioFile) {
        sound_.stop();
        // Cleared so that endScene does not stop the sound a second time.
        run_.useAudioFile = false;
    }
    if (postCallTimer) postCallTimer->invalidate();
    postCallTimer = foundation::Clock::shared().schedule(postCallDuration, foundation::guard(weakSelf<CallInProgressSceneViewController>(),
        [](CallInProgressSceneViewController& screen) {
            screen.postCallTimer = nullptr;
            screen.callDidEndAction();
        }), stepLifetime());
    // With the keypad open the grid is at alpha 0, and an ending that sets buttons and captions to
    // 0.5 would bring them into view behind the keys. The text and the timer above run either way.
    if (keypadView->alpha() == 0) playEndingAnimation();
}

void CallInProgressSceneViewController::playEndingAnimation() {
    const CallEnding ending = look().ending;
    if (ending == CallEnding::dimmedPlates) {
        // Set before the end button is pressed below, so that its release handler leaves the
        // pressed state alone.
        run_.isOS27CallEnding = true;
        os27Menus.routeMenu->dismiss();
    }
    playCallEnding(ending, {.buttons = defaultButtons, .captions = defaultButtonLabels, .name = callerNameLabel(),
                            .status = callerTypeLabel(), .endButton = callButton, .endButtonPress = endButtonPressView});
}

// With the remote option on, the command to advance hangs up instead and is answered with false;
// the scene then moves on through callDidEndAction. The query is const but has to change the call,
// hence the cast. Repeated commands are harmless, as endCall acts once.
bool CallInProgressSceneViewController::shouldAdvanceOnNextCommand() const {
    if (!enableOrderProceeByRemote) return true;
    const_cast<CallInProgressSceneViewController*>(this)->endCall();
    return false;
}

// Returns the audio button to the plain speaker. Both flags are cleared along with the picture,
// since the next styling would otherwise still count Bluetooth or AirPods as having their own
// icon.
void CallInProgressSceneViewController::handleEnterKey() {
    const auto speaker = speakerButton();
    speaker->renderIconImages(picture(speakerOffImage));
    enableBluetooth = false;
    enableAirPods = false;
    speaker->setUpBackground();
}

// With no route chosen the index is -1, so the first press asks for item 0.
void CallInProgressSceneViewController::handleDownKey() { outputDeviceListViewController->selectItem(selectedOutputIndex() + 1); }

void CallInProgressSceneViewController::handleUpKey() {
    const int selected = selectedOutputIndex();
    // Row 2 asks for 1 and row 0 asks for -1. No chosen route asks for -2, so the list can tell it
    // from stepping up off the first row.
    outputDeviceListViewController->selectItem(selected < 0 ? -2 : selected - 1);
}

// Used between steps and at the scene's end, so no tick, connection or hang-up timer of one step
// fires in the next.
void CallInProgressSceneViewController::invalidateTimers() {
    for (auto* timer : {&timeTimer, &preCallTimer, &postCallTimer}) {
        if (*timer) (*timer)->invalidate();
    }
    timeTimer = nullptr;
}

void CallInProgressSceneViewController::endScene(bool sameScreenFollows) {
    // Saved for a following call that asks for the last audio route; the value is -1 when none was
    // chosen.
    host()->sharedState().setLastAudioInput(selectedOutputIndex());
    // A call left before it connected must not light its dot later.
    holdsMicDot = false;
    invalidateTimers();
    if (run_.useAudioFile) {
        sound_.stop();
        run_.useAudioFile = false;
    }
    CallSceneViewController::endScene(sameScreenFollows);
}

// Just the ticking stops here; the pre-call and post-call timers are left to endScene.
void CallInProgressSceneViewController::viewWillDisappear(bool animated) {
    CallSceneViewController::viewWillDisappear(animated);
    if (timeTimer) timeTimer->invalidate();
    timeTimer = nullptr;
}

}  // namespace velkaro
