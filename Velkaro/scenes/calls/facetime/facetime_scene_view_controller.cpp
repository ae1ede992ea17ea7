/*
 * Runs a FaceTime call from ringing to the end screen and keeps the camera picture, the controls
 * and the buttons over the picture in step with it. viewDidLoad builds the views once for a fixed
 * form, and play then resets and configures them for every step. From there the call moves through
 * moveToInProgress, endConnecting and beginCallInProgress, driven by taps and timers. Most layout
 * passes through applyCameraFrame, which reads the call state, so the flags must be set before it
 * is called.
 */
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/scenes/calls/common/call_view_layout.h"
#include "Velkaro/scenes/calls/common/video_call_camera.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/view_constraints.h"
#include "Velkaro/uikit/view_fade_driver.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

#include <QStringList>
#include <algorithm>

namespace velkaro {

namespace {

// The full values serve a picture that fills the view, cornerButtonInset a picture in its corner.
// layoutBottomButtons switches between them.
constexpr double fullButtonWidth = 48;
constexpr double fullButtonInset = 20;
constexpr double fullButtonBottom = -32;
constexpr double cornerButtonInset = 8;
constexpr double connectingFade = 0.2;
constexpr double labelDissolve = 0.3;
constexpr double endFadeDuration = 0.5;
constexpr double glassRemindMeSide = 18;
const ui::Color lightGray = ui::Color::white(2.0 / 3);

}  // namespace

void FaceTimeSceneViewController::registerScreen() {
    registerCallPictures();
    // The classic shutter is the camera app's.
    registerCameraScreenPictures();
    // The look passed in is not needed here, since the screen builds its own look when its view
    // loads.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<FaceTimeSceneViewController>(); });
}

// The views are made here but not placed, so the form's body can lay them out while the view
// loads.
FaceTimeSceneViewController::FaceTimeSceneViewController()
    : SceneScreen(VideoCallSettings::table()),
      topIconListView(ui::make<ui::View>()),
      topIconUserImageView(ui::make<RoundImageView>()),
      topIconUserNameLabel(ui::make<ui::Label>()),
      topIconFaceTimeLabel(ui::make<ui::Label>()),
      bottomIconListStackView(ui::make<ui::StackView>()),
      bottomLeftEffectButton(ui::make<RoundButton>()),
      bottomCenterAlbumButton(ui::make<RoundButton>()),
      bottomRightFlipButton(ui::make<RoundButton>()),
      bottomLeftBlurView(ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      bottomCenterBlurView(ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      bottomRightBlurView(ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      bottomIconListView(ui::make<ui::View>()),
      closeButton(ui::make<ui::Button>()),
      effectButton(ui::make<ui::Button>()),
      muteButton(ui::make<ui::Button>()),
      flipButton(ui::make<ui::Button>()),
      shutterButton(ui::make<ui::Button>()),
      overlayEndBlurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemThickMaterialDark))),
      overlayEndImageView(ui::make<ui::ImageView>()) {}

std::shared_ptr<RenderContainerView> FaceTimeSceneViewController::cameraPicture() const { return videoCallCameraPicture(); }

// View loading: the call's name area and the ringing body, then the backdrop with its marks, the form's top bar, the
// buttons over the camera picture, the bottom panel, the shutter and the end screen.
void FaceTimeSceneViewController::viewDidLoad() {
    CallSceneViewController::viewDidLoad();
    ringing_->build();
    const auto& root = view();
    // The form and its body are fixed here for the life of the view. play later replaces look_
    // with the step's look, but the body stays the one built now.
    look_ = buildLook();
    form_ = look_.form;
    body_ = FaceTimeBody::make(form_, *this);

    // The backdrop goes in first: the buttons placed below are constrained to its backing.
    backdrop.installIn(root);
    body_->build(root);
    placeBottomButtons();
    body_->buildLowerControls(root);

    // hideControls returns early when the controls count as hidden and the shutter is not opaque.
    // Setting the flag makes this first hide take effect.
    isIconListVisible = true;
    hideControls(false, false, controlsDuration);
    const auto self = this->self<FaceTimeSceneViewController>();
    // The root holds the recognizer and the screen holds the root, so the handler keeps only a
    // weak reference to the screen. A strong one would keep all of them alive.
    tapGesture = std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen, ui::GestureRecognizer& tap) {
            if (tap.state() == ui::GestureRecognizerState::Recognized) screen.toggleControls();
        }));
    root->addGestureRecognizer(tapGesture);
    // Added after the controls so that the end screen covers them. Both stay hidden until
    // showEndScreen.
    for (const std::shared_ptr<ui::View>& overlay : {std::static_pointer_cast<ui::View>(overlayEndBlurView),
                                                    std::static_pointer_cast<ui::View>(overlayEndImageView)}) {
        root->addSubview(overlay);
        pinEdgesToSuperview(overlay);
        overlay->setHidden(true);
    }
    // The panel's flip button and the one over the picture share one action.
    for (const auto& button : {flipButton, std::static_pointer_cast<ui::Button>(bottomRightFlipButton)}) {
        button->addTarget(self, &FaceTimeSceneViewController::flip, ui::ControlEventTouchUpInside, "flip:");
    }
    bottomLeftEffectButton->addTarget(self, &FaceTimeSceneViewController::didTouchBottomLeftButton, ui::ControlEventTouchUpInside,
                                      "didTouchBottomLeftButton:");
}

void FaceTimeSceneViewController::setUp() {
    CallSceneViewController::setUp();
    // Has to exist before the view loads, because viewDidLoad builds its views.
    ringing_ = std::make_shared<RingingCallBody>(*this);
    ringing_->showsButtonPressEffect = false;
    // The screen owns the ringing body, so the callbacks hold the screen weakly to avoid a cycle.
    ringing_->onAccept = foundation::guard(weakSelf<FaceTimeSceneViewController>(),
                                           [](FaceTimeSceneViewController& screen, ui::Button& button) { screen.answer(button); });
    ringing_->onDecline = foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen) { screen.declineCall(); });
}

// A step, after the call base's share: the ringing body rings, then the camera picture, the controls of
// the form, the step's settings and its start.
void FaceTimeSceneViewController::play(const Step& step) {
    startRingingVibration();
    const auto front = MessagesCameraController::shared();
    front->start(false);
    const VideoCallSettings& values = step.settings;
    look_ = step.look;
    // An earlier step may have faded these to 0 and then hidden them when its call connected, so
    // both properties are put back.
    for (const auto& part : answerControls()) {
        part->setAlpha(1);
        part->setHidden(false);
    }
    // The call base has just given the call type its look's alpha, or left it to this screen.
    const bool typeFaded = looksSetCallTypeAlpha();
    for (const auto& part : callerLines()) {
        // The call type keeps the alpha the look gave it, and is only made visible again.
        if (!typeFaded || part != callerTypeLabel()) part->setAlpha(1);
        part->setHidden(false);
    }
    const CallGroup::Settings& call = callSettings();
    const bool lockedOnIsland = call.wasLocked.on() && look_.metrics.hasDynamicIsland && look_.boldCallerName;
    // The indicator turned on here belongs to the status bar, outside this screen, and endScene
    // takes it off again.
    if (lockedOnIsland) {
        ringing().ignoreDynamicIslandUnlock = true;
        host()->changeStatusBar([](StatusBarState& bar) { bar.enableMicIndicator = true; });
    }
    // A video call's cue plays with its own settings.
    ringing_->apply(call, step.cue ? step.cue->settingsByName() : SettingsByName{});
    ringtone_.ringCustomRingtone(*this, call);
    const ScreenLook& screenLook = step.screenLook;
    const ui::Color white = screenLook.color(ui::Color::whiteColor());

    if (look_.firstNameOnly && !usePoster) setConstant(sourceTopSpaceConstraint, 81.66);
    if (!look_.firstNameOnly) setConstant(ringing().declineLabelTopConstraint, 12);
    if (look_.boldCallerName) {
        // An iPad keeps the regular weight and a fainter call type.
        const ui::FontWeight weight = look_.metrics.isPad ? ui::FontWeight::Regular : ui::FontWeight::Bold;
        // Changes the weight alone: the point size is read back from the current font.
        if (const auto name = callerNameLabel()) name->setFont(ui::Font::systemFont(name->label()->font().pointSize(), weight));
        if (const auto type = callerTypeLabel(); type && look_.metrics.isPad) type->setAlpha(0.5);
    }
    applyRemindMe();
    body_->prepareStep();
    for (const auto& button : {effectButton, muteButton, flipButton, closeButton}) button->setTitleColor(white, ui::ControlStateNormal);
    overlayEndBlurView->setHidden(true);
    overlayEndImageView->setHidden(true);
    // Starts with all six hidden. showCornerButtons and beginCallInProgress bring back those that
    // the form and the state call for.
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton, bottomLeftBlurView, bottomCenterBlurView, bottomRightBlurView}) {
        part->setHidden(true);
    }
    // Sets isOS15Mode, which the shutter placement and hideControls further down depend on, so it
    // must come before them.
    applyControlBar();

    // Left set from a declined call, it would make accept end this step instead of connecting it.
    state.didDecline = false;
    backdrop.backing->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    setBackgroundBlurred(false);
    front->applyFrameRate();
    if (!front->isFrontCamera()) front->switchCamera();
    backdrop.arrangeIn(view());
    if (isOS15Mode && !usesGlassDesign()) {
        // The classic shutter stands behind the live picture until the call runs.
        view()->insertSubviewAbove(shutterButton, backdrop.otherSideVideo);
        shutterButton->setAlpha(1);
    }
    const auto captureManager = front->captureManager();
    backdrop.apply(values, state, screenLook);
    cameraPicture()->setHidden(!state.useLiveCamera);
    // A first position, computed without the bar. Each later cameraFrame call replaces it.
    cameraLocation = look_.cameraLocation({.bounds = view()->bounds().size, .widthPercent = state.cameraViewWidthPer,
                                           .heightPercent = state.cameraViewHeightPer, .location = state.cameraViewLocation});
    // A missing or unrecognised source counts as the front camera.
    const auto input = values.inputSource ? values.inputSource.choice<CameraInputSource>().value_or(CameraInputSource::front)
                                          : CameraInputSource::front;
    // Switches when the wanted side and the current side differ. Back wanted with front active
    // compares true with true and switches; front wanted with front active compares false with
    // true and does not.
    if ((input == CameraInputSource::back) == front->isFrontCamera()) front->switchCamera();

    isEndScreen = false;
    useEndScreen = values.useEndScreen.on();
    if (const auto overlay = values.endScreenOverlay.as<ImageFileSetting>()) overlayEndImageView->setImage(ui::Image(overlay->loadImage()));
    overlayEndImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    state.clearCallFlags();
    hideControls(false, false, controlsDuration);

    body_->applyCallButtons();
    // The size is 0 for looks before os16, which leaves the caption fonts as they are.
    if (look_.captionFontSize > 0) {
        for (const auto& label : {ringing().acceptLabel, ringing().declineLabel}) label->setFont(ui::Font::systemFont(look_.captionFontSize));
        if (ringing().slideToAnswerView->isHidden() && !look_.os27Glass) setConstant(ringing().slideCallHeightConstraint, 72);
    }
    // Must stay ahead of applyStart: a step that starts in progress shows the shutter there, and
    // hiding it afterwards would undo that.
    if (!usesGlassDesign()) shutterButton->setHidden(true);
    backdrop.loadVideo(values);
    applyStart(VideoCallState::start(values), values);

    // A new chain would end a recording the step starts; the call screens stay in portrait, so it is
    // rebuilt only when the camera was turned for another screen.
    if (captureManager->orientation() != CaptureOrientation::portrait) {
        captureManager->setOrientation(CaptureOrientation::portrait);
        captureManager->rebuildPipeline();
    }
    cameraPicture()->setNeedsReload();
    if (state.save) {
        recording_.start(state.recordResolution, state.recordWithFilter);
    }
    // Three cases: unset changes nothing, on collapses both pictures to zero width and centres the
    // text, and off shows the left picture if there is one.
    if (const auto hide = values.hideBubbleProfilePic.onIfSet()) {
        if (*hide) {
            setConstant(leftProfileImageWidth, 0);
            setConstant(profilePictureWidth, 0);
            for (const auto& label : {callerNameLabel(), callerTypeLabel()}) {
                if (label) label->setTextAlignment(ui::TextAlignment::Center);
            }
        } else if (leftProfileImageView) {
            leftProfileImageView->setHidden(false);
        }
    }
}

// The control bar the look uses: the top bar from os15 on, the bottom panel before.
void FaceTimeSceneViewController::applyControlBar() {
    // Much of the later code branches on this flag instead of the look, so it is refreshed for
    // each step before anything else here.
    isOS15Mode = look_.topBarControls;
    topIconListView->setHidden(!isOS15Mode);
    bottomIconListView->setHidden(isOS15Mode);
    if (!isOS15Mode) return;
    const ScreenLook screenLook = this->screenLook();
    const ui::Color white = screenLook.color(ui::Color::whiteColor());
    bottomLeftEffectButton->setImage(picture(look_.bottomLeftImage), ui::ControlStateNormal);
    bottomCenterAlbumButton->setImage(picture(look_.bottomCenterImage), ui::ControlStateNormal);
    bottomRightFlipButton->setImage(picture(QStringLiteral("facetime_button_flip_icon")), ui::ControlStateNormal);
    // The bar is unhidden but transparent. showControls raises its alpha once the call rings out
    // or runs.
    bottomIconListStackView->setAlpha(0);
    topIconListView->setAlpha(0);

    const CallGroup::Settings& call = callSettings();
    if (const auto bubble = call.bubbleProfilePic.as<ImageFileSetting>()) topIconUserImageView->setImage(ui::Image(bubble->loadImage()));
    if (const auto name = call.callerName.textIfSet()) {
        const QStringList words = name->split(u' ', Qt::SkipEmptyParts);
        // From os27 on a name of two words keeps the first. A name made of spaces has no words, so
        // it is set whole instead of reading past the end of an empty list.
        topIconUserNameLabel->setText(look_.firstNameOnly && !words.isEmpty() ? words.front() : *name);
        callerNameText = topIconUserNameLabel->text();
    }
    body_->applyBarPictures();
    topIconFaceTimeLabel->setTextColor(screenLook.color(lightGray));
    topIconUserNameLabel->setTextColor(white);

    // The line is built as camera icon, then call type, then an arrow for looks before os16. The
    // padding of 4 points is part of the icon images, so no spaces are needed in the text.
    ui::AttributedString line;
    makeImageAttachmentString(line, paddedWithInsets(picture(QStringLiteral("icon_facetime_video_label_os15")), {0, 0, 0, 4}), true);
    ui::AttributedString type(sourceText, {.font = ui::Font::systemFont(16)});
    if (!look_.connectsOnAccept) {
        makeImageAttachmentString(type, paddedWithInsets(picture(QStringLiteral("icon_facetime_arrow_label_os15")), {0, 4, 0, 0}), true);
    }
    line.append(type);
    alignParagraphs(line, ui::TextAlignment::Left);
    topIconFaceTimeLabel->setAttributedText(line);
    topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
    // Kept because connecting overwrites the label with plain text, and endConnecting puts this
    // line back.
    facetimeVideoAttributedText = line;

    const bool leftPicture = leftProfileImageView && !leftProfileImageView->image().isNull();
    for (const auto& label : {callerNameLabel(), callerTypeLabel()}) {
        if (!label) continue;
        // Three outcomes: left beside a picture from os17 on, centred for the other looks from
        // os16 on, and left before os16.
        label->setTextAlignment(look_.labelledCells && leftPicture ? ui::TextAlignment::Left
                                : look_.connectsOnAccept          ? ui::TextAlignment::Center
                                                                  : ui::TextAlignment::Left);
    }
    // The same cases that centre the text also give up the picture's width, so the text is centred
    // without a gap beside it. An os16 look does this even when a picture is set.
    if (look_.connectsOnAccept && !(look_.labelledCells && leftPicture)) setConstant(leftProfileImageWidth, 0);
    backdrop.backing->layer()->setShadowOpacity(0.5);
    backdrop.backing->layer()->setShadowRadius(10);
    backdrop.backing->layer()->setShadowColor(ui::Color::black());
    backdrop.backing->layer()->setShadowOffset({0, 0});
}

// From os17 on the shortcut beside accept reminds instead; dark on a lock screen with dark text.
void FaceTimeSceneViewController::applyRemindMe() {
    if (!look_.labelledCells) return;
    const ScreenLook screenLook = this->screenLook();
    ringing().messageLabel->setText(screenLook.language().remindMe());
    ui::Image image = picture(QStringLiteral("icon_facetime_remindme_os17"));
    // The picture is tinted before the resize below, so the glass size applies to the tinted copy
    // as well.
    if (host()->lockScreenTextColor() == ui::Color::black()) image = tintedImage(image, screenLook.color(ui::Color::black()));
    if (usesGlassDesign()) image = resizedToScreenScale(image, glassRemindMeSide, glassRemindMeSide);
    ringing().messageButton->setImage(image, ui::ControlStateNormal);
}

// The three buttons over the camera picture, each on its blurred plate, following the picture's backing;
// made once, their constants set by every layout.
void FaceTimeSceneViewController::placeBottomButtons() {
    const auto& root = view();
    std::vector<ui::LayoutConstraintPtr> constraints;
    const std::pair<std::shared_ptr<RoundButton>, std::shared_ptr<RoundVisualEffectView>> pairs[] = {
        {bottomLeftEffectButton, bottomLeftBlurView}, {bottomRightFlipButton, bottomRightBlurView}, {bottomCenterAlbumButton, bottomCenterBlurView}};
    // The plates are all added before the first button, so no plate can cover a button.
    for (const auto& [button, plate] : pairs) laidOut(root, plate);
    for (const auto& button : {bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton}) laidOut(root, button);
    for (const auto& [button, plate] : pairs) {
        const auto own = ui::anchors(button), back = ui::anchors(plate);
        auto square = own.height.constraintEqualTo(own.width);
        // The left button's square constraint is kept by name, so it can be reached after the
        // layout is built. The other two are not kept.
        if (button == bottomLeftEffectButton) bottomLeftEffectButtonRatio = square;
        constraints.insert(constraints.end(), {back.left.constraintEqualTo(own.left), back.right.constraintEqualTo(own.right),
                                               back.top.constraintEqualTo(own.top), back.bottom.constraintEqualTo(own.bottom), square});
    }
    bottomLeftWidth = ui::anchors(bottomLeftEffectButton).width.constraintEqualToConstant(32);
    bottomCenterWidth = ui::anchors(bottomCenterAlbumButton).width.constraintEqualToConstant(32);
    bottomRightWidth = ui::anchors(bottomRightFlipButton).width.constraintEqualToConstant(32);
    const auto backing = ui::anchors(backdrop.backing);
    const auto left = ui::anchors(bottomLeftEffectButton), centre = ui::anchors(bottomCenterAlbumButton), right = ui::anchors(bottomRightFlipButton);
    bottomLeftEffectButtonXOffset = left.left.constraintEqualTo(backing.left, cornerButtonInset);
    bottomLeftEffectButtonYOffset = left.bottom.constraintEqualTo(backing.bottom, -cornerButtonInset);
    bottomCenterAlbumButtonYOffset = centre.bottom.constraintEqualTo(backing.bottom, -cornerButtonInset);
    bottomRightFlipButtonXOffset = right.right.constraintEqualTo(backing.right, -cornerButtonInset);
    bottomRightFlipButtonYOffset = right.bottom.constraintEqualTo(backing.bottom, -cornerButtonInset);
    // The centre button follows the backing's middle and so has no horizontal offset to keep. The
    // other two have one each, which layoutBottomButtons changes.
    constraints.insert(constraints.end(), {bottomLeftWidth, bottomCenterWidth, bottomRightWidth, bottomLeftEffectButtonXOffset,
                                           bottomLeftEffectButtonYOffset, centre.centerX.constraintEqualTo(backing.centerX),
                                           bottomCenterAlbumButtonYOffset, bottomRightFlipButtonXOffset, bottomRightFlipButtonYOffset});
    ui::LayoutConstraint::activate(constraints);
}

// Takes the step into its first state. A call already in progress connects without animation, an
// outgoing one shows the bar and may run a timer, and an incoming one keeps the ringing controls
// that play has just restored.
void FaceTimeSceneViewController::applyStart(VideoCallStart start, const VideoCallSettings& values) {
    if (start == VideoCallStart::inProgress) moveToInProgress(false);
    state.begin(start);
    if (state.isOutgoing) {
        ringing().slideToAnswerView->setHidden(true);
        // Ringing out, the bar (or the glass capsule) carries the name, the call's line and the info mark:
        // the ringing body's own would lie under its buttons and beside its mark.
        ringing().infoImageView->setHidden(true);
        if (isOS15Mode) {
            // Made transparent instead of hidden, since the bar shows the name and the call's line
            // in these looks.
            for (const auto& part : callerLines()) part->setAlpha(0);
        }
        if (look_.connectsOnAccept && state.shouldShowUI && state.useLiveCamera) showCornerButtons();
        // showControls does nothing unless the call is outgoing or in progress, so it has to
        // follow state.begin.
        showControls(false, false, controlsDuration);
        for (const auto& part : ringing().unlockedParts) part->setHidden(true);
        for (const auto& part : answerControls()) part->setHidden(true);
        // Without a duration no timer is set, and the call rings out until something else moves it
        // on.
        if (const auto seconds = VideoCallState::seconds(values.outgoingDuration)) {
            outgoingTimer = foundation::Clock::shared().schedule(
                *seconds, foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen) { screen.outgoingTimerFired(); }),
                stepLifetime());
        }
    } else if (!state.useLiveCamera) {
        backdrop.showOtherSide();
        backdrop.backing->setHidden(false);
        // By now the flag has done its work of hiding the picture in play. Turned on here, it lets
        // the buttons over the picture appear when the call connects later.
        state.useLiveCamera = true;
    }
    if (const auto& background = backgroundImageView()) background->setHidden(true);
}

void FaceTimeSceneViewController::showCornerButtons() {
    // The glass form shows the left button alone, and the others get all three.
    if (!usesGlassDesign()) {
        for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                 bottomCenterAlbumButton, bottomRightFlipButton, bottomCenterBlurView, bottomRightBlurView}) {
            part->setHidden(false);
        }
    }
    bottomLeftEffectButton->setHidden(false);
    bottomLeftBlurView->setHidden(false);
    // Widths and offsets depend on whether the picture fills the view, so they are set again as
    // the buttons appear.
    layoutBottomButtons();
}

// Parts that were not made are left out, so callers can loop without testing for null.
std::vector<std::shared_ptr<ui::View>> FaceTimeSceneViewController::callerLines() const {
    std::vector<std::shared_ptr<ui::View>> lines;
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(sourceType), std::static_pointer_cast<ui::View>(sourceName),
                                                 std::static_pointer_cast<ui::View>(leftProfileImageView)}) {
        if (part) lines.push_back(part);
    }
    return lines;
}

// What belongs to answering, including the caller's picture. play restores this set and
// moveToInProgress removes it, so a part added here takes part in both.
std::vector<std::shared_ptr<ui::View>> FaceTimeSceneViewController::answerControls() const {
    const RingingCallBody& ring = ringing();
    std::vector<std::shared_ptr<ui::View>> controls;
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             ring.acceptButton, ring.declineButton, ring.slideToAnswerImageView, ring.acceptAnimationView, ring.slideToAnswerLabel, profileImageView,
             ring.remindButton, ring.messageButton, ring.remindMeLabel, ring.messageLabel, ring.acceptLabel, ring.declineLabel,
             ring.remindMeButtonBlurView, ring.messageButtonBlurView, ring.slideToAnswerView}) {
        if (part) controls.push_back(part);
    }
    return controls;
}

// Call states.

void FaceTimeSceneViewController::declineCall() {
    // Set first, because callDidEndAction would otherwise take the decline for an answer and
    // connect.
    state.didDecline = true;
    callDidEndAction();
}

// From os16 on accept connects at once; before, the look's answer plays first.
void FaceTimeSceneViewController::answer(ui::Button& button) {
    if (look_.connectsOnAccept) {
        callDidEndAction();
        return;
    }
    ringing_->playAcceptAnimation(button);
}

// An answered call connects; otherwise the step ends, once the recording (with "Save to Device") is saved.
void FaceTimeSceneViewController::callDidEndAction() {
    // One method serves accept, decline and the end of a call. A ringing call that is accepted has
    // all four flags false and connects. Once it runs, isInProgress is true and the same call ends
    // the step.
    if (!state.didDecline && !state.isInProgress && !state.isIncomingOnly && !state.isOutgoing) {
        moveToInProgress(true);
        return;
    }
    if (!state.save) {
        endStep();
        return;
    }
    // The end waits for the saved recording and is tied to this step's lifetime, so a late save is
    // not meant to end a step that follows.
    recording_.finish(foundation::bound(stepLifetime(), foundation::guard(weakSelf<FaceTimeSceneViewController>(),
                                                                         [](FaceTimeSceneViewController& screen) { screen.endStep(); })));
}

// Names the base class on purpose: a plain call would run this class's override, which calls
// endStep again without end.
void FaceTimeSceneViewController::endStep() { CallSceneViewController::callDidEndAction(); }

// With an end screen the step stays open and the picture returns to the full view.
void FaceTimeSceneViewController::endCall(ui::Control&) {
    if (useEndScreen) {
        showEndScreen();
    } else {
        endStep();
    }
}

void FaceTimeSceneViewController::flip(ui::Control&) { MessagesCameraController::shared()->switchCamera(); }

void FaceTimeSceneViewController::didTouchBottomLeftButton(ui::Control& sender) {
    // Glass gives this button the flip picture, and the touch acts to match. In the other forms it
    // does nothing.
    if (usesGlassDesign()) flip(sender);
}

void FaceTimeSceneViewController::toggleHighlight(ui::Control& sender) { sender.setSelected(!sender.isSelected()); }

void FaceTimeSceneViewController::outgoingTimerFired() {
    outgoingTimer.reset();
    // Put off with a zero delay, so the step does not end or connect inside the timer's own
    // callback.
    after<FaceTimeSceneViewController>(0, [](FaceTimeSceneViewController& screen) {
        // A call that is only outgoing ends when its time is up, and any other connects.
        if (screen.state.isOutgoingOnly) {
            screen.callDidEndAction();
        } else {
            screen.moveToInProgress(true);
        }
    });
}

// The animated path shows the connecting text, fades the answer controls and waits. The other path
// hides them at once and goes straight to the running call.
void FaceTimeSceneViewController::moveToInProgress(bool animated) {
    // Accept and the outgoing timer can both lead here. A second pass would start a second hide
    // timer and a second wait.
    if (state.isInProgress) return;
    ringing().messageButtonBlurView->setHidden(true);
    ringing().remindMeButtonBlurView->setHidden(true);
    backdrop.showOtherSide();
    // Set before the controls are shown, because showControls refuses to act for an incoming call
    // that is not in progress.
    state.isInProgress = true;
    // The ringing body's info mark would stand beside the bar's own.
    ringing().infoImageView->setHidden(true);
    if (const auto& background = backgroundImageView()) background->setHidden(true);
    body_->beginConnecting(animated);
    if (look_.connectsOnAccept && state.shouldShowUI && state.useLiveCamera) showCornerButtons();
    // Hides the bottom panel by itself after a while. With the top bar the timer fires without
    // hiding anything. It ends with the step, and hideControls cancels it when a tap comes first.
    hideTimer = foundation::Clock::shared().schedule(
        hideAfter, foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen) {
            if (!screen.isOS15Mode) screen.hideControls(true, false, controlsDuration);
            screen.hideTimer.reset();
        }),
        stepLifetime());
    if (animated) {
        const QString connecting = screenLook().language().connecting();
        if (look_.connectsOnAccept) {
            // The connecting text goes where the look keeps the call's line: in the top bar from
            // os16 on, and before that in the ringing view's call type.
            ui::View::transition(topIconFaceTimeLabel, labelDissolve, ui::AnimationOptionTransitionCrossDissolve, [this, connecting] {
                topIconFaceTimeLabel->setText(connecting);
                topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
            });
        } else if (sourceType) {
            sourceType->setText(connecting);
        }
        // Both blocks capture the same list, so exactly the parts that faded are hidden
        // afterwards. Hiding them sooner would cut the fade short.
        const auto controls = answerControls();
        ui::View::animate(connectingFade, [controls] {
            for (const auto& part : controls) part->setAlpha(0);
        }, [controls](bool) {
            for (const auto& part : controls) part->setHidden(true);
        });
        after<FaceTimeSceneViewController>(state.connectingDuration, [](FaceTimeSceneViewController& screen) { screen.endConnecting(); });
        return;
    }
    // These go without a fade, and the caller's own lines go with them since no connecting text is
    // shown.
    for (const auto& part : ringing().unlockedParts) part->setHidden(true);
    for (const auto& part : answerControls()) part->setHidden(true);
    if (sourceName) sourceName->setHidden(true);
    if (leftProfileImageView) leftProfileImageView->setHidden(true);
    beginCallInProgress(false);
    showControls(false, false, controlsDuration);
}

// Brings in the controls, then after moveToInProgressDelay restores the call's line and sends the
// picture to its corner. An animated start therefore waits for connectingDuration and this delay
// in turn.
void FaceTimeSceneViewController::endConnecting() {
    body_->endConnecting();
    // Looks with a top bar fade over 0.5 seconds, and the bottom panel moves in over 0.2.
    showControls(true, look_.topBarControls, look_.topBarControls ? endFadeDuration : connectingFade);
    after<FaceTimeSceneViewController>(state.moveToInProgressDelay, [](FaceTimeSceneViewController& screen) {
        if (screen.look_.connectsOnAccept) {
            ui::View::transition(screen.topIconFaceTimeLabel, labelDissolve, ui::AnimationOptionTransitionCrossDissolve, [&screen] {
                screen.topIconFaceTimeLabel->setAttributedText(screen.facetimeVideoAttributedText);
                screen.topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
            });
        }
        screen.beginCallInProgress(true);
    });
}

void FaceTimeSceneViewController::beginCallInProgress(bool animated) {
    backdrop.otherSideVideo->setPlaying(true);
    // The album button suits a picture that fills the view, so it goes as the picture shrinks. The
    // flip button goes too on an iPad with glass.
    if (isOS15Mode && !backdrop.backing->isHidden() && state.shouldShowUI && state.useLiveCamera) {
        bottomLeftEffectButton->setHidden(false);
        bottomLeftBlurView->setHidden(false);
        bottomCenterAlbumButton->setHidden(true);
        bottomCenterBlurView->setHidden(true);
        const bool hideFlip = usesGlassDesign() && look_.metrics.isPad;
        bottomRightFlipButton->setHidden(hideFlip);
        bottomRightBlurView->setHidden(hideFlip);
    }
    if (!animated) {
        inProgressLayout();
        return;
    }
    animateCameraPicture(cornerMoveDuration, [this] { inProgressLayout(); });
}

// Runs either directly or inside the picture's animation. Laying out at the end makes the changed
// constraints move together with the frame.
void FaceTimeSceneViewController::inProgressLayout() {
    for (const auto& part : callerLines()) part->setAlpha(0);
    if (state.shouldShowUI) shutterButton->setHidden(false);
    applyCameraFrame();
    view()->layoutIfNeeded();
}

// Moves the camera picture with its frame re-rendered every display frame, and for a moment after.
void FaceTimeSceneViewController::animateCameraPicture(double duration, const std::function<void()>& layout) {
    const auto picture = cameraPicture();
    // Reloading is forced from the start of the change and switched off only after a further
    // delay, so the last frames are drawn at the final size. The delayed block holds the picture
    // weakly.
    ui::View::animate(duration, 0, ui::AnimationOptionLayoutSubviews, [picture, layout] {
        picture->setForceReload(true);
        layout();
    }, [picture](bool) {
        picture->layoutIfNeeded();
        foundation::Clock::shared().schedule(reloadOffDelay,
                                             foundation::guard(std::weak_ptr(picture), [](RenderContainerView& shown) { shown.setForceReload(false); }));
    });
}

void FaceTimeSceneViewController::showEndScreen() {
    // Must come before applyCameraFrame: the flag is what makes cameraFrame return the whole view.
    isEndScreen = true;
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             shutterButton, topIconListView, bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton, bottomLeftBlurView,
             bottomCenterBlurView, bottomRightBlurView}) {
        part->setHidden(true);
    }
    for (const auto& mark : backdrop.marks.marks().allTracks()) mark->setHidden(true);
    overlayEndBlurView->setHidden(false);
    overlayEndImageView->setHidden(false);
    applyCameraFrame();
}

void FaceTimeSceneViewController::toggleBackgroundVideo() {
    backdrop.otherSideVideo->setPlaying(!backdrop.otherSideVideo->isPlaying);
}

// Controls.

void FaceTimeSceneViewController::toggleControls() {
    if (isIconListVisible) {
        // From os16 on a tap fades the controls, and before that it moves them.
        hideControls(true, look_.connectsOnAccept, controlsDuration);
    } else {
        showControls(true, look_.connectsOnAccept, controlsDuration);
    }
}

void FaceTimeSceneViewController::setStatusBarVisible(bool visible) {
    // While ringing the status bar is left as it is, so showing or hiding controls changes it only
    // during a running call.
    if (state.isInProgress) host()->changeStatusBar([visible](StatusBarState& bar) { bar.visible = visible; });
}

void FaceTimeSceneViewController::showControls(bool animated, bool fadeStyle, double duration) {
    // Nothing to do if the controls count as visible, unless the shutter is still transparent, in
    // which case the pass goes on to restore it.
    if (isIconListVisible && shutterButton->alpha() != 0) return;
    if (!(state.isOutgoing || state.isInProgress) || !state.shouldShowUI) return;
    isIconListVisible = true;
    const auto& root = view();
    // Fading needs all three: an animated change, the fade style and the top bar. Then a fade
    // driver changes some alphas and the view animation the rest.
    const bool faded = animated && fadeStyle && isOS15Mode;
    if (faded) {
        fadeControls(1, duration);
    } else {
        cancelControlFades();
    }
    const auto show = [this, root, faded] {
        // Shared by the direct and the animated path, so both end in the same layout.
        setConstant(topIconTopConstraint, topIconTopVisibleOffset);
        if (!isOS15Mode) setConstant(bottomIconListViewBottomConstraint, look_.metrics.isPad ? -20 : 4);
        if (isOS15Mode) {
            for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                     topIconListView, bottomIconListStackView, bottomLeftBlurView, bottomRightBlurView, bottomLeftEffectButton, bottomRightFlipButton}) {
                // A part already being faded is skipped, since setting its alpha here would jump
                // to the end value and spoil the fade.
                if (!faded || !isFadedControl(part)) part->setAlpha(1);
            }
            for (const auto& part : callerLines()) {
                // While ringing out the lines keep the alpha applyStart gave them.
                if (state.isInProgress) part->setAlpha(0);
            }
        } else if (look_.metrics.isPad) {
            bottomIconListView->setAlpha(1);
        }
        if ((state.isInProgress || isOS15Mode) && !faded) shutterButton->setAlpha(1);
        setStatusBarVisible(true);
        // isIconListVisible was set above, so the picture now takes its full corner size and its
        // place below the bar.
        applyCameraFrame();
        root->layoutIfNeeded();
    };
    if (!animated) {
        show();
        return;
    }
    // Without the fade the shutter is back at once; the rest moves in.
    if (!fadeStyle && !look_.metrics.isPad) shutterButton->setAlpha(1);
    animateCameraPicture(duration, show);
}

void FaceTimeSceneViewController::hideControls(bool animated, bool fadeStyle, double duration) {
    // The mirror of the test in showControls: with the flag already false, a fully opaque shutter
    // still lets the pass go on. play depends on this, since it makes the classic shutter opaque
    // before it hides the controls.
    if (!isIconListVisible && shutterButton->alpha() != 1) return;
    isIconListVisible = false;
    const auto& root = view();
    const bool faded = animated && fadeStyle && isOS15Mode;
    if (faded) {
        fadeControls(0, duration);
    } else {
        cancelControlFades();
    }
    const auto hide = [this, root, fadeStyle, faded] {
        if (isOS15Mode && !fadeStyle) {
            // The bar's height is read from its frame, so the layout must be current before the
            // distance off the top is computed.
            root->layoutIfNeeded();
            setConstant(topIconTopConstraint,
                        -(topIconListView->frame().height() + topIconTopVisibleOffset + topIconTopInvisibleOffset));
        }
        // In this style the bar keeps its place and turns transparent, so its top constraint is
        // left alone.
        if (isOS15Mode && fadeStyle) {
            for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                     topIconListView, bottomIconListStackView, bottomLeftBlurView, bottomRightBlurView, bottomLeftEffectButton, bottomRightFlipButton}) {
                if (!faded || !isFadedControl(part)) part->setAlpha(0);
            }
        }
        if (!isOS15Mode) {
            if (look_.metrics.isPad) {
                // An iPad's panel fades where it stands. A phone's panel is pushed down by its own
                // height, which again needs a current layout.
                bottomIconListView->setAlpha(0);
            } else {
                root->layoutIfNeeded();
                setConstant(bottomIconListViewBottomConstraint, bottomIconListView->frame().height());
            }
        }
        if (!faded) shutterButton->setAlpha(0);
        setStatusBarVisible(false);
        root->layoutIfNeeded();
        // With the flag false the picture is drawn at 0.8 of its size and moves up, as the bar no
        // longer takes room.
        applyCameraFrame();
    };
    if (animated) {
        animateCameraPicture(duration, hide);
    } else {
        hide();
    }
    // Once hidden by a tap, the controls must not be hidden again by a timer from the start of the
    // call.
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
}

// The parts whose alpha the fade driver changes. The buttons themselves are not among them, so
// their alpha is set inside the view animation.
std::vector<std::shared_ptr<ui::View>> FaceTimeSceneViewController::fadedControls() const {
    return {topIconListView, bottomIconListStackView, bottomLeftBlurView, shutterButton};
}

bool FaceTimeSceneViewController::isFadedControl(const std::shared_ptr<ui::View>& view) const {
    const auto controls = fadedControls();
    return std::ranges::find(controls, view) != controls.end();
}

void FaceTimeSceneViewController::fadeControls(double alpha, double duration) {
    for (const auto& control : fadedControls()) fadeAlpha(control, alpha, duration, FadeCurve::Linear);
}

// A show or hide without the fade wins over one still fading.
void FaceTimeSceneViewController::cancelControlFades() {
    // Without this a running fade would go on writing its own alpha over the value set next.
    for (const auto& control : fadedControls()) UIViewFadeDriver::fadeDriver(control)->cancel();
}

// The camera picture.

ui::Rect FaceTimeSceneViewController::cameraFrame() {
    // The bar counts as shown only if it is neither hidden by the look nor put away by a tap.
    // Heights are read from current frames, so they are those of the last layout.
    CameraPlacement placement{.bounds = view()->bounds().size,
                                    .widthPercent = state.cameraViewWidthPer,
                                    .heightPercent = state.cameraViewHeightPer,
                                    .location = state.cameraViewLocation,
                                    .inProgress = state.isInProgress,
                                    .endScreen = isEndScreen,
                                    .topBarShown = !topIconListView->isHidden() && isIconListVisible,
                                    .topBarHeight = topIconListView->frame().height(),
                                    .bottomPanelHeight = bottomIconListView->frame().height()};
    placement.buttonColumnTop = body_->buttonColumnTop();
    // Updated even while the picture fills the view, so the member holds the corner the picture
    // would take.
    cameraLocation = look_.cameraLocation(placement);
    return look_.cameraFrame(placement);
}

void FaceTimeSceneViewController::applyCameraFrame() {
    const auto picture = cameraPicture();
    // The picture comes from a shared source and may be standing in another view, in which case
    // its frame is not this screen's to set.
    if (picture->superview() != view()) return;
    const ui::Rect frame = cameraFrame();
    picture->layer()->setCornerRadius(look_.cameraCornerRadius);
    if (look_.continuousCameraCorners) picture->layer()->setCornerCurve(ui::CornerCurve::Continuous);
    picture->setClipsToBounds(true);
    picture->setFrame(frame);
    // Follows setFrame because the button layout compares the picture's frame with the view's
    // bounds.
    layoutBottomButtons();
    picture->setBackgroundColor(ui::Color::black());
    applyVideoCallPictureFrame(*picture, *backdrop.backing);
}

void FaceTimeSceneViewController::layoutBottomButtons() {
    // An exact comparison works because cameraFrame returns these same bounds when the picture is
    // to fill the view.
    const bool full = cameraPicture()->frame() == view()->bounds();
    if (full) {
        setConstant(bottomLeftEffectButtonXOffset, fullButtonInset);
        // Right and bottom offsets are negative, as they count inwards from the backing's far
        // edges.
        setConstant(bottomRightFlipButtonXOffset, -fullButtonInset);
        for (const auto& offset : {bottomLeftEffectButtonYOffset, bottomCenterAlbumButtonYOffset, bottomRightFlipButtonYOffset}) {
            setConstant(offset, fullButtonBottom);
        }
        for (const auto& width : {bottomLeftWidth, bottomCenterWidth, bottomRightWidth}) setConstant(width, fullButtonWidth);
        bottomCenterAlbumButton->setAlpha(1);
        bottomCenterBlurView->setAlpha(1);
    } else {
        // Uses alpha, so the hidden flag stays with the call states and the button returns by
        // itself when the picture fills the view again.
        bottomCenterAlbumButton->setAlpha(0);
        bottomCenterBlurView->setAlpha(0);
        for (const auto& offset : {bottomLeftEffectButtonYOffset, bottomCenterAlbumButtonYOffset, bottomRightFlipButtonYOffset}) {
            setConstant(offset, look_.cornerButtonBottom);
        }
        setConstant(bottomLeftEffectButtonXOffset, cornerButtonInset);
        setConstant(bottomRightFlipButtonXOffset, -cornerButtonInset);
        for (const auto& width : {bottomLeftWidth, bottomCenterWidth, bottomRightWidth}) setConstant(width, look_.cornerButtonWidth);
    }
    // Comes after the shared constants, so the form can replace what was just set for the flip
    // button.
    body_->layoutFlipButton(full, cameraPicture()->frame());
    view()->layoutIfNeeded();
}

void FaceTimeSceneViewController::viewDidLayoutSubviews() {
    // applyCameraFrame lays the view out and can lead back here. Storing the frame first stops
    // that second pass from starting another one.
    if (view()->frame() != lastFrame_) {
        lastFrame_ = view()->frame();
        applyCameraFrame();
    }
    CallSceneViewController::viewDidLayoutSubviews();
    ringing_->viewDidLayoutSubviews();
}

void FaceTimeSceneViewController::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    ringing_->viewDidDisappear();
}

void FaceTimeSceneViewController::endScene(bool sameScreenFollows) {
    // Nothing waits for the recording here, so the callback is empty.
    recording_.finish({});
    backdrop.otherSideVideo->setPlaying(false);
    // Invalidated as well as dropped, so neither fires into a scene that has ended.
    for (auto* timer : {&outgoingTimer, &hideTimer}) {
        if (*timer) (*timer)->invalidate();
        timer->reset();
    }
    const auto front = MessagesCameraController::shared();
    if (front->isRunning()) front->stop(false);
    // The shared picture may have been hidden by this step. It is shown again for other screens,
    // while a following FaceTime step decides for itself in play.
    if (!sameScreenFollows) cameraPicture()->setHidden(false);
    // The mark is the ringing call's; left on it would stand in every later screen's bar.
    if (host()->statusBarState().enableMicIndicator) host()->changeStatusBar([](StatusBarState& bar) { bar.enableMicIndicator = false; });
    // The ringing body and the ringtone stop before the base class ends the scene.
    ringing_->end();
    ringtone_.stop();
    CallSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
