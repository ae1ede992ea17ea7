/*
 * Plays a Signal video call from ringing through connecting to the running call, or starts it as
 * an outgoing or running one. The views are built once at load, and play() resets them for each
 * step, because the screen is reused. An accepted call goes through callDidEndAction() to
 * moveToInProgress(), whose delayed steps end in beginCallInProgress() and the call timer; a
 * declined one ends the step. The flags in state decide which of these moves are allowed, while
 * isIconListVisible and inCornerWindow_ decide where applyCameraFrame() puts the camera picture.
 * endScene() stops the timers, recording, camera and sound.
 */
#include "Velkaro/scenes/calls/signal/signal_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/scenes/calls/common/call_view_layout.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"


#include <algorithm>


namespace velkaro {

namespace {

constexpr double bannerWidthOnPad = 340;
constexpr double bannerInset = 8;
constexpr double bannerPadInset = 10;
constexpr double bannerCornerRadius = 28;
constexpr double bannerTextInset = 20;
constexpr double bannerButtonSide = 48;
constexpr double bannerButtonGap = 20;
constexpr double bottomRowHeight = 60;
constexpr double bottomRowLift = 32;
constexpr double bottomRowSpacing = 16;
constexpr double ringingButtonSide = 64;
constexpr double ringingLabelGap = 8;
constexpr double ringingLabelsLift = 80;
constexpr double noAudioLift = 30;
constexpr double cameraCornerRadius = 8;
constexpr double belowCallLine = 10;
const ui::Color lightGray = ui::Color::white(2.0 / 3);

// Brings pointers to different view classes to one type, so that they can stand in one braced
// list. A null pointer stays null, which is why the loops over such lists test each part.
std::shared_ptr<ui::View> asView(const std::shared_ptr<ui::View>& view) { return view; }

}  // namespace

void SignalSceneViewController::registerScreen() {
    registerCallPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<SignalSceneViewController>(); });
}

SignalSceneViewController::SignalSceneViewController()
    : SceneScreen(VideoCallSettings::table()),
      topIconListView(ui::make<ui::View>()),
      topIconUserNameLabel(ui::make<ui::Label>()),
      topIconFaceTimeLabel(ui::make<ui::Label>()),
      topIconAcceptButton(ui::make<RoundButton>()),
      topIconDeclineButton(ui::make<RoundButton>()),
      bottomButtonStackView(ui::make<ui::StackView>()),
      switchButton(ui::make<RoundButton>()),
      videoButton(ui::make<RoundButton>()),
      micButton(ui::make<RoundButton>()),
      endButton(ui::make<RoundButton>()),
      incomingAnswerButton(ui::make<RoundButton>()),
      incomingDeclineButton(ui::make<RoundButton>()),
      incomingAnswerNoAudioButton(ui::make<RoundButton>()),
      incomingAnswerLabel(ui::make<ui::Label>()),
      incomingDeclineLabel(ui::make<ui::Label>()),
      incomingAnswerNoAudioLabel(ui::make<ui::Label>()) {}

std::shared_ptr<RenderContainerView> SignalSceneViewController::cameraPicture() const { return videoCallCameraPicture(); }

ui::Image SignalSceneViewController::picture(const QString& name) const { return screenLook().picture(name); }

// Has to run before the view loads, since viewDidLoad() builds the ringing body made here. The
// screen owns that body, so its handlers hold the screen weakly; a strong hold would keep both
// alive for good.
void SignalSceneViewController::setUp() {
    CallSceneViewController::setUp();
    ringing_ = std::make_shared<RingingCallBody>(*this);
    ringing_->showsButtonPressEffect = false;
    ringing_->onAccept = foundation::guard(weakSelf<SignalSceneViewController>(),
                                           [](SignalSceneViewController& screen, ui::Button& button) { screen.ringing().playAcceptAnimation(button); });
    ringing_->onDecline = foundation::guard(weakSelf<SignalSceneViewController>(), [](SignalSceneViewController& screen) { screen.declineCall(); });
}

// View loading: the call's name area and the ringing body, then the backdrop with its marks, the banner,
// the in-call row and the three ringing buttons.
void SignalSceneViewController::viewDidLoad() {
    CallSceneViewController::viewDidLoad();
    ringing_->build();
    const auto& root = view();
    // buildBanner() reads the look for its edges and offsets, so it is needed before the first
    // step. play() later replaces it with the step's own.
    look_ = buildLook();
    backdrop.installIn(root);
    buildBanner(root);
    buildBottomButtons(root);
    buildRingingButtons(root);

    // hideControls() returns at once when this flag is down. Raising it first makes the call below
    // really turn the new controls transparent and leave the flag at false.
    isIconListVisible = true;
    animateCameraFrame(controlsDuration);
    hideControls(false, controlsDuration);
    tapGesture = std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weakSelf<SignalSceneViewController>(), [](SignalSceneViewController& screen, ui::GestureRecognizer& tap) {
            if (tap.state() == ui::GestureRecognizerState::Recognized) screen.didTap();
        }));
    root->addGestureRecognizer(tapGesture);
}

// The banner hangs on one vertical constraint that later moves it in and out of sight. On an iPad
// it ties the bottom edge to the safe area's bottom, so a positive constant pushes the banner
// down; on a phone it ties the top edges, so a negative one pushes it up.
void SignalSceneViewController::buildBanner(const std::shared_ptr<ui::View>& root) {
    const auto self = this->self<SignalSceneViewController>();
    laidOut(root, topIconListView);
    const auto banner = ui::anchors(topIconListView), edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // Both offsets are kept as fields because play() and placeBannerOutOfSight() work out their
    // constants from them.
    topIconTopVisibleOffset = look_.bannerVisibleOffset();
    topIconTopInvisibleOffset = look_.bannerInvisibleOffset();
    std::vector<ui::LayoutConstraintPtr> constraints{banner.height.constraintEqualToConstant(bannerHeight)};
    if (look_.isPad) {
        topIconTopConstraint = banner.bottom.constraintEqualTo(safe.bottom, topIconTopVisibleOffset);
        constraints.insert(constraints.end(), {banner.width.constraintEqualToConstant(bannerWidthOnPad),
                                               banner.left.constraintEqualTo(edges.left, bannerPadInset)});
    } else {
        topIconTopConstraint = banner.top.constraintEqualTo(safe.top, topIconTopVisibleOffset);
        constraints.insert(constraints.end(), {banner.left.constraintEqualTo(edges.left, bannerInset),
                                               banner.right.constraintEqualTo(edges.right, -bannerInset)});
    }
    constraints.push_back(topIconTopConstraint);
    topIconListView->layer()->setCornerRadius(bannerCornerRadius);
    topIconListView->setClipsToBounds(true);
    topIconListView->setBackgroundColor(ui::Color::clear());
    const auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    topIconListView->addSubview(blur);
    pinEdgesToSuperview(blur);

    const auto texts = laidOut(topIconListView, ui::make<ui::StackView>());
    texts->setAxis(ui::LayoutAxis::Vertical);
    texts->setDistribution(ui::StackViewDistribution::EqualSpacing);
    texts->setSpacing(0);
    texts->addArrangedSubview(topIconUserNameLabel);
    texts->addArrangedSubview(topIconFaceTimeLabel);
    const auto stack = ui::anchors(texts);
    constraints.insert(constraints.end(), {stack.centerY.constraintEqualTo(banner.centerY), stack.left.constraintEqualTo(banner.left, bannerTextInset)});
    topIconUserNameLabel->setText(QStringLiteral("Test"));
    topIconUserNameLabel->setFont(ui::Font::systemFont(26, ui::FontWeight::Semibold));
    // This line shows nothing of the call yet; play() builds the step's own text and picture in
    // its place.
    ui::AttributedString placeholder;
    makeImageAttachmentString(placeholder, paddedWithInsets(picture(QStringLiteral("icon_facetime_video_label_os15")), {0, 0, 0, 4}), true);
    placeholder.append(ui::AttributedString(QStringLiteral("Test")));
    makeImageAttachmentString(placeholder, paddedWithInsets(picture(QStringLiteral("icon_facetime_arrow_label_os15")), {0, 4, 0, 0}), true);
    topIconFaceTimeLabel->setAttributedText(placeholder);
    topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
    topIconFaceTimeLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Light));

    for (const auto& [button, image] : {std::pair{topIconAcceptButton, QStringLiteral("icon_signal_incoming_top_accept")},
                                        std::pair{topIconDeclineButton, QStringLiteral("icon_signal_incoming_top_decline")}}) {
        laidOut(topIconListView, button);
        button->setImage(picture(image), ui::ControlStateNormal);
        const auto own = ui::anchors(button);
        constraints.insert(constraints.end(), {own.width.constraintEqualToConstant(bannerButtonSide),
                                               own.height.constraintEqualToConstant(bannerButtonSide), own.centerY.constraintEqualTo(banner.centerY)});
    }
    // The accept button hangs on the banner's right edge and the decline button on the accept
    // button. In a banner 374 points wide accept spans 306 to 354 and decline 238 to 286.
    constraints.push_back(ui::anchors(topIconAcceptButton).right.constraintEqualTo(banner.right, -bannerButtonGap));
    constraints.push_back(ui::anchors(topIconDeclineButton).right.constraintEqualTo(ui::anchors(topIconAcceptButton).left, -bannerButtonGap));
    // Activated together once the views are in place, since a constraint between two views needs
    // them to share an ancestor.
    ui::LayoutConstraint::activate(constraints);
    // The banner's buttons take the same handlers as the large ones from buildRingingButtons(), so
    // a call is answered or declined alike from either place.
    topIconAcceptButton->addTarget(self, &SignalSceneViewController::fireOutgoing, ui::ControlEventTouchUpInside, "fireOutgoing:");
    topIconDeclineButton->addTarget(self, &SignalSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
}

void SignalSceneViewController::buildBottomButtons(const std::shared_ptr<ui::View>& root) {
    const auto self = this->self<SignalSceneViewController>();
    laidOut(root, bottomButtonStackView);
    std::vector<ui::LayoutConstraintPtr> constraints;
    for (const auto& [button, image] : {std::pair{switchButton, QStringLiteral("button_signal_switch")},
                                        std::pair{videoButton, QStringLiteral("button_signal_video")},
                                        std::pair{micButton, QStringLiteral("button_signal_mic")},
                                        std::pair{endButton, QStringLiteral("button_signal_end")}}) {
        button->setImage(picture(image), ui::ControlStateNormal);
        button->setContentMode(ui::ContentMode::ScaleAspectFit);
        bottomButtonStackView->addArrangedSubview(button);
        // A button's width follows its height, so the row's height sets the size of all four. With
        // buttons as tall as the 60 point row, the row is 4 * 60 + 3 * 16 = 288 points wide.
        constraints.push_back(ui::anchors(button).width.constraintEqualTo(ui::anchors(button).height));
    }
    endButton->setUserInteractionEnabled(true);
    bottomButtonStackView->setAxis(ui::LayoutAxis::Horizontal);
    bottomButtonStackView->setDistribution(ui::StackViewDistribution::EqualSpacing);
    bottomButtonStackView->setSpacing(bottomRowSpacing);
    const auto row = ui::anchors(bottomButtonStackView), edges = ui::anchors(root);
    constraints.insert(constraints.end(), {row.height.constraintEqualToConstant(bottomRowHeight), row.centerX.constraintEqualTo(edges.centerX),
                                           row.bottom.constraintEqualTo(edges.bottom, -bottomRowLift)});
    ui::LayoutConstraint::activate(constraints);
    switchButton->addTarget(self, &SignalSceneViewController::flip, ui::ControlEventTouchUpInside, "flip:");
    endButton->addTarget(self, &SignalSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
}

// Positions build up from the bottom edge: the labels of the answer and decline buttons are fixed
// there and the buttons stand on them. The third label stands above the answer button and carries
// its own button in turn, so a change to the lift of the lower labels moves all three pairs.
void SignalSceneViewController::buildRingingButtons(const std::shared_ptr<ui::View>& root) {
    const auto self = this->self<SignalSceneViewController>();
    const struct {
        std::shared_ptr<ui::Label> label;
        std::shared_ptr<RoundButton> button;
        QString text, image;
    } pairs[] = {{incomingAnswerLabel, incomingAnswerButton, QStringLiteral("Answer"), QStringLiteral("button_signal_incoming_answer")},
                 {incomingAnswerNoAudioLabel, incomingAnswerNoAudioButton, QStringLiteral("Answer without video"),
                  QStringLiteral("button_signal_incoming_answer_no_audio")},
                 {incomingDeclineLabel, incomingDeclineButton, QStringLiteral("Decline"), QStringLiteral("button_signal_incoming_decline")}};
    const auto edges = ui::anchors(root);
    const double width = root->frame().width();
    std::vector<ui::LayoutConstraintPtr> constraints;
    for (const auto& pair : pairs) {
        laidOut(root, pair.label);
        laidOut(root, pair.button);
        pair.button->setImage(picture(pair.image), ui::ControlStateNormal);
        pair.button->setBackgroundColor(ui::Color::clear());
        pair.label->setText(pair.text);
        pair.label->setTextColor(ui::Color::whiteColor());
        const auto button = ui::anchors(pair.button), label = ui::anchors(pair.label);
        constraints.insert(constraints.end(), {button.width.constraintEqualToConstant(ringingButtonSide),
                                               button.height.constraintEqualToConstant(ringingButtonSide),
                                               label.centerX.constraintEqualTo(button.centerX),
                                               label.top.constraintEqualTo(button.bottom, ringingLabelGap)});
    }
    const auto answer = ui::anchors(incomingAnswerButton);
    // On a view 390 points wide the side offset is 0.25 * 390 - 10 = 87.5, which centres the
    // answer button at 282.5 and the decline button at 107.5.
    constraints.insert(constraints.end(),
                       {answer.centerX.constraintEqualTo(edges.centerX, 0.25 * width - 10),
                        ui::anchors(incomingDeclineButton).centerX.constraintEqualTo(edges.centerX, -0.25 * width + 10),
                        ui::anchors(incomingAnswerNoAudioButton).centerX.constraintEqualTo(edges.centerX),
                        ui::anchors(incomingAnswerLabel).bottom.constraintEqualTo(edges.bottom, -ringingLabelsLift),
                        ui::anchors(incomingDeclineLabel).bottom.constraintEqualTo(edges.bottom, -ringingLabelsLift),
                        ui::anchors(incomingAnswerNoAudioLabel).bottom.constraintEqualTo(answer.top, -noAudioLift)});
    ui::LayoutConstraint::activate(constraints);
    incomingAnswerButton->addTarget(self, &SignalSceneViewController::fireOutgoing, ui::ControlEventTouchUpInside, "fireOutgoing:");
    incomingDeclineButton->addTarget(self, &SignalSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
}

// play() shows these again for a new call, and answerViews() adds them to what leaves when a call
// connects. A further ringing view has to be listed here for both to happen.
std::vector<std::shared_ptr<ui::View>> SignalSceneViewController::ringingViews() const {
    return {incomingAnswerButton, incomingAnswerLabel, incomingDeclineButton, incomingDeclineLabel, incomingAnswerNoAudioButton,
            incomingAnswerNoAudioLabel};
}

// Collects what has to go once the call is answered. Parts the ringing body has not made are left
// out, so callers may use each entry without a test. The caller's name is not among them, because
// it belongs to callControls() and stays for the call.
std::vector<std::shared_ptr<ui::View>> SignalSceneViewController::answerViews() const {
    std::vector<std::shared_ptr<ui::View>> views;
    for (const auto& part : {asView(ringing().acceptButton), asView(ringing().declineButton), asView(ringing().slideToAnswerImageView), asView(ringing().acceptAnimationView),
                             asView(ringing().slideToAnswerLabel), asView(profileImageView), asView(ringing().remindButton), asView(ringing().messageButton),
                             asView(ringing().remindMeLabel), asView(ringing().messageLabel), asView(ringing().remindMeButtonBlurView), asView(ringing().messageButtonBlurView),
                             asView(ringing().remindMeButtonPlateView), asView(ringing().messageButtonPlateView)}) {
        if (part) views.push_back(part);
    }
    for (const auto& part : ringingViews()) views.push_back(part);
    return views;
}

// These views fade together when the user taps. The labels and the picture may be missing and are
// tested; the button row is made in the constructor and needs no test.
std::vector<std::shared_ptr<ui::View>> SignalSceneViewController::callControls() const {
    std::vector<std::shared_ptr<ui::View>> views;
    for (const auto& part : {asView(callerTypeLabel()), asView(callerNameLabel()), asView(leftProfileImageView)}) {
        if (part) views.push_back(part);
    }
    views.push_back(bottomButtonStackView);
    return views;
}

// A step, after the call base's share: the ringing body rings, then the banner, the camera picture behind everything but the other
// side's backdrop, the step's settings and its start.
void SignalSceneViewController::play(const Step& step) {
    startRingingVibration();
    const RingingCallBody& ring = ringing();
    // Both properties need resetting: an answered call first fades views to alpha 0 and then hides
    // them, so undoing one alone would leave them unseen.
    for (const auto& part : {asView(ring.acceptButton), asView(ring.declineButton), asView(ring.slideToAnswerImageView), asView(ring.acceptAnimationView),
                             asView(ring.slideToAnswerLabel), asView(profileImageView), asView(callerNameLabel()), asView(leftProfileImageView)}) {
        if (!part) continue;
        part->setAlpha(1);
        part->setHidden(false);
    }
    // A reused screen rings again with its own buttons, which the last call may have hidden.
    for (const auto& part : ringingViews()) {
        part->setAlpha(1);
        part->setHidden(false);
    }
    // Counting starts from zero when this call connects. A timer still running from an earlier
    // call would go on raising the number.
    if (countTimer) countTimer->invalidate();
    countTimer.reset();
    currentTime = 0;
    // A video call's cue plays with its own settings.
    ringing_->apply(callSettings(), step.cue ? step.cue->settingsByName() : SettingsByName{});
    ringtone_.ringCustomRingtone(*this, callSettings());
    const VideoCallSettings& values = step.settings;
    const ScreenLook& screenLook = step.screenLook;
    look_ = step.look;
    const auto front = MessagesCameraController::shared();

    if (ring.slideToAnswerView) ring.slideToAnswerView->setHidden(true);
    // The banner and the large buttons stand in for the ringing body's, its shortcuts and info mark too.
    for (const auto& part : {asView(ring.infoImageView), asView(ring.remindMeButtonBlurView), asView(ring.messageButtonBlurView),
                             asView(ring.remindMeButtonPlateView), asView(ring.messageButtonPlateView)}) {
        if (part) part->setHidden(true);
    }
    front->start(true);
    topIconListView->setHidden(false);
    isOS15Mode = true;
    if (const auto name = callSettings().callerName.textIfSet()) topIconUserNameLabel->setText(*name);
    topIconFaceTimeLabel->setTextColor(screenLook.color(lightGray));
    topIconUserNameLabel->setTextColor(screenLook.color(ui::Color::whiteColor()));
    ui::AttributedString line;
    makeImageAttachmentString(line, paddedWithInsets(picture(QStringLiteral("icon_signal_incoming_top_app")), {0, 0, 0, 4}), true);
    line.append(ui::AttributedString(videoText, {.font = ui::Font::systemFont(16, ui::FontWeight::Light)}));
    topIconFaceTimeLabel->setAttributedText(alignParagraphs(line, ui::TextAlignment::Left));
    topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
    // On a phone the caller's name stands below the banner; an iPad's banner is at the bottom.
    setConstant(sourceTopSpaceConstraint, look_.isPad ? look_.nameTop() : topIconTopVisibleOffset + bannerHeight + look_.nameTop());

    const auto shadow = backdrop.backing->layer();
    shadow->setShadowOpacity(1.0);
    shadow->setShadowRadius(10);
    shadow->setShadowColor(ui::Color::black());
    shadow->setShadowOffset({0, 0});
    // callDidEndAction() reads this flag. Left set by an earlier declined call, it would make
    // accepting the next one end the step instead of connecting it.
    state.didDecline = false;
    backdrop.backing->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    if (const auto& background = backgroundImageView()) background->setImage({});
    setBackgroundBlurred(false);
    front->applyFrameRate();
    // The user can flip the camera during a call, so a new step returns to the front one.
    if (!front->isFrontCamera()) front->switchCamera();
    applyBackdrop(values);

    cameraLocation = SignalCameraWindow{.bounds = view()->bounds().size, .widthPercent = state.cameraViewWidthPer,
                                        .heightPercent = state.cameraViewHeightPer, .location = state.cameraViewLocation,
                                        .top = look_.cameraTop()}
                         .origin();
    // The flags must be cleared before applyStart(): moveToInProgress() returns at once while
    // isInProgress is set, so a value kept from the last call would stop this one from connecting.
    state.clearCallFlags();
    // Until the call runs, the camera picture fills the view. The flag is lowered before
    // hideControls(), which may already place the picture by it.
    inCornerWindow_ = false;
    hideControls(false, controlsDuration);
    // The call line counts as one of the controls, so hideControls() may just have made it
    // transparent, yet it is also needed while the call rings.
    if (const auto line = callerTypeLabel()) line->setAlpha(1);
    backdrop.loadVideo(values);
    applyStart(VideoCallState::start(values), values);

    // The pipeline is rebuilt just when the orientation really changes; a capture that is already
    // upright goes on undisturbed.
    const auto captureManager = front->captureManager();
    if (captureManager->orientation() != CaptureOrientation::portrait) {
        captureManager->setOrientation(CaptureOrientation::portrait);
        captureManager->rebuildPipeline();
    }
    cameraPicture()->setNeedsReload();
    // Recording comes last, so that it starts on the final orientation and camera and does not
    // span a rebuild of the pipeline.
    if (state.save) recording_.start(state.recordResolution, state.recordWithFilter);
}

// The camera picture over the other side's video and backdrop, with the step's colours, image and marks.
void SignalSceneViewController::applyBackdrop(const VideoCallSettings& values) {
    backdrop.arrangeIn(view());
    backdrop.apply(values, state, screenLook());
    // The picture is hidden in a single case: the settings show the live camera while the state
    // does not use it. With showLiveCamera off it stays visible whatever the state says.
    cameraPicture()->setHidden(values.showLiveCamera && !state.useLiveCamera);
}

// A start in progress runs moveToInProgress() without animation. An outgoing start removes the
// ringing views and the banner and may set a timer for the answer. What is left is a ringing call,
// which keeps the banner and the large buttons and hides the ringing body's own.
void SignalSceneViewController::applyStart(VideoCallStart start, const VideoCallSettings& values) {
    if (start == VideoCallStart::inProgress) moveToInProgress(false);
    state.begin(start);
    if (state.isOutgoing) {
        // Comes after state.begin(), because showControls() does nothing unless the call is
        // outgoing or in progress.
        showControls(false, false, controlsDuration);
        for (const auto& part : ringing().unlockedParts) part->setHidden(true);
        for (const auto& part : answerViews()) part->setHidden(true);
        for (const auto& part : {asView(ringing().acceptLabel), asView(ringing().declineLabel), asView(leftProfileImageView)}) {
            if (part) part->setHidden(true);
        }
        putBannerOutOfSight();
        // Without a duration no timer is set, and the call goes on as outgoing until something
        // else ends the step.
        if (const auto seconds = VideoCallState::seconds(values.outgoingDuration); seconds) {
            outgoingTimer = foundation::Clock::shared().schedule(
                *seconds, foundation::guard(weakSelf<SignalSceneViewController>(), [](SignalSceneViewController& screen) { screen.outgoingTimerFired(); }),
                stepLifetime());
        }
    } else if (!state.isInProgress) {
        for (const auto& part : {asView(ringing().acceptButton), asView(ringing().declineButton), asView(ringing().declineLabel), asView(ringing().acceptLabel),
                                 asView(ringing().slideToAnswerImageView), asView(ringing().acceptAnimationView), asView(ringing().slideToAnswerLabel), asView(profileImageView),
                                 asView(ringing().remindButton), asView(ringing().messageButton), asView(leftProfileImageView), asView(ringing().messageLabel),
                                 asView(ringing().remindMeLabel)}) {
            if (part) part->setHidden(true);
        }
        // An earlier call on this screen may have moved the banner away. The flag has to change
        // along with the constant, or the next change of the view's frame would push the banner
        // out again.
        setConstant(topIconTopConstraint, topIconTopVisibleOffset);
        bannerOutOfSight_ = false;
    }
    if (const auto& background = backgroundImageView()) background->setHidden(true);
}

// Lays out first, so that the banner's height is up to date when the distance is worked out.
// Layout callbacks use placeBannerOutOfSight() instead, as forcing a layout from inside one would
// start another.
void SignalSceneViewController::putBannerOutOfSight() {
    view()->layoutIfNeeded();
    placeBannerOutOfSight();
}

void SignalSceneViewController::placeBannerOutOfSight() {
    bannerOutOfSight_ = true;
    // A banner that has not been laid out yet has no height; the constant it is built with takes
    // its place.
    const double height = topIconListView->frame().height() > 0 ? topIconListView->frame().height() : bannerHeight;
    // For a banner of height h this gives -(h + 24) on a plain phone, -(h + 48) on a notched one
    // and 240 - h on an iPad, where a positive value moves it down. With a safe area of 59 points
    // at the top the next step lowers -(h + 48) to -(h + 59).
    double constant = -(height + topIconTopVisibleOffset + topIconTopInvisibleOffset);
    // Under a taller safe area than the notch's (an island phone) the fixed offset would leave its edge showing.
    if (!look_.isPad) constant = std::min(constant, -(height + view()->safeAreaInsets().top));
    setConstant(topIconTopConstraint, constant);
}

// Call states.

void SignalSceneViewController::declineCall() {
    // The flag has to be set before the call below, which would otherwise take a ringing call as
    // accepted and connect it.
    state.didDecline = true;
    callDidEndAction();
}

// A ringing call connects; any other ends the step at once, its recording finishing by itself.
void SignalSceneViewController::callDidEndAction() {
    // All four flags must be down for the call to connect. An incoming-only call therefore ends
    // its step when accepted, and an outgoing or running call ends when its end is asked for.
    if (!state.didDecline && !state.isInProgress && !state.isIncomingOnly && !state.isOutgoing) {
        moveToInProgress(true);
        return;
    }
    recording_.finish();
    endStep();
}

// When its time is up, an outgoing-only call ends without an answer, while another outgoing call
// counts as answered and connects with the animation.
void SignalSceneViewController::outgoingTimerFired() {
    outgoingTimer.reset();
    after<SignalSceneViewController>(0, [](SignalSceneViewController& screen) {
        if (screen.state.isOutgoingOnly) {
            screen.callDidEndAction();
        } else {
            screen.moveToInProgress(true);
        }
    });
}

// Connects the call along one of two routes. The animated one fades the ringing views and then
// goes through the connecting and ringing texts before the camera picture shrinks. The other puts
// the screen straight into the running call, for steps that start there.
void SignalSceneViewController::moveToInProgress(bool animated) {
    // A second tap on accept while the call is still connecting stops here. Without this the chain
    // of delayed steps would run twice.
    if (state.isInProgress) return;
    backdrop.showOtherSide();
    state.isInProgress = true;
    if (const auto& background = backgroundImageView()) background->setHidden(true);
    if (hideTimer) hideTimer->invalidate();
    hideTimer = foundation::Clock::shared().schedule(
        animated ? hideAfterAnswer : hideAfterStart,
        foundation::guard(weakSelf<SignalSceneViewController>(), [](SignalSceneViewController& screen) { screen.hideTimer.reset(); }),
        stepLifetime());
    if (animated) {
        // The list is taken once and copied into both blocks, so the views that fade are the ones
        // hidden afterwards. Hiding them sooner would cut the fade short.
        const auto views = answerViews();
        const auto banner = topIconListView;
        ui::View::animate(answerFade, [this, views, banner] {
            for (const auto& part : views) part->setAlpha(0);
            // This first settles any pending layout and then changes the constraint. The layout of
            // the parent that follows, still inside the animation, is what makes the banner slide
            // instead of jump.
            putBannerOutOfSight();
            if (const auto parent = banner->superview()) parent->layoutIfNeeded();
        }, [views](bool) {
            for (const auto& part : views) part->setHidden(true);
        });
        if (const auto line = callerTypeLabel()) line->setText(connectingText);
        // Each delay starts when the one before it is over, so they add up. With a
        // connectingDuration of 2 and a moveToInProgressDelay of 1, the controls come 2 seconds
        // after the ringing text, and the corner window and the call timer 3 seconds after it.
        after<SignalSceneViewController>(ringingTextDelay, [](SignalSceneViewController& screen) {
            if (const auto line = screen.callerTypeLabel()) line->setText(ringingText);
            screen.after<SignalSceneViewController>(screen.state.connectingDuration, [](SignalSceneViewController& connecting) {
                connecting.showControls(true, connecting.look_.fadesControlsIn, connecting.look_.controlsInDuration);
                connecting.after<SignalSceneViewController>(connecting.state.moveToInProgressDelay, [](SignalSceneViewController& running) {
                    running.beginCallInProgress(true);
                    running.startCountTimer();
                });
            });
        });
        return;
    }
    for (const auto& part : ringing().unlockedParts) part->setHidden(true);
    for (const auto& part : answerViews()) {
        if (part != ringing().remindMeLabel && part != ringing().messageLabel) part->setHidden(true);
    }
    for (const auto& part : {asView(callerNameLabel()), asView(leftProfileImageView)}) {
        if (part) part->setHidden(true);
    }
    putBannerOutOfSight();
    // Comes before showControls(), which places the camera picture again and needs inCornerWindow_
    // set to put it in the corner.
    beginCallInProgress(false);
    showControls(false, false, controlsDuration);
}

// From here on applyCameraFrame() uses the corner window. The flag is set before the frame is
// applied, since either way of applying it reads the flag.
void SignalSceneViewController::beginCallInProgress(bool animated) {
    backdrop.otherSideVideo->setPlaying(true);
    inCornerWindow_ = true;
    if (animated) {
        animateCameraFrame(cornerMoveDuration);
    } else {
        applyCameraFrame();
    }
}

void SignalSceneViewController::startCountTimer() {
    // Stopping the old timer first keeps a single one running; two would count two seconds for
    // each one that passes.
    if (countTimer) countTimer->invalidate();
    countTimer = foundation::Clock::shared().schedule(
        1.0,
        foundation::guard(weakSelf<SignalSceneViewController>(),
                          [](SignalSceneViewController& screen) {
                              // Counts before showing, so the first text, one second into the
                              // call, reads 00:01.
                              ++screen.currentTime;
                              screen.updateCallTimeLabel();
                          }),
        stepLifetime(), 1.0);
}

void SignalSceneViewController::updateCallTimeLabel() {
    const auto line = callerTypeLabel();
    if (!line) return;
    // 75 seconds read 01:15. There is no hour part, so the minutes run on past 59: 3725 seconds
    // read 62:05.
    line->setText(sourceText + QString::asprintf(" %02d:%02d", currentTime / 60, currentTime % 60));
}

// Controls.

void SignalSceneViewController::didTap() {
    // While the call only rings, the controls count as hidden and a tap goes to showControls(),
    // which refuses until the call is outgoing or in progress. Such a tap changes nothing.
    if (isIconListVisible) {
        hideControls(true, controlsDuration);
    } else {
        showControls(true, false, controlsDuration);
    }
}

void SignalSceneViewController::setStatusBarVisible(bool visible) {
    // The status bar belongs to the host, and without one the request is dropped.
    if (const auto screenHost = host()) screenHost->changeStatusBar([visible](StatusBarState& bar) { bar.visible = visible; });
}

void SignalSceneViewController::showControls(bool animated, bool fadeStyle, double duration) {
    // Controls that already show are left alone, a call that is merely ringing has none to show,
    // and shouldShowUI can keep them away for the whole step.
    if (isIconListVisible || !(state.isOutgoing || state.isInProgress) || !state.shouldShowUI) return;
    const auto controls = callControls();
    const auto& root = view();
    const auto change = [controls] {
        for (const auto& part : controls) part->setAlpha(1);
    };
    // The status bar comes back for a running call alone; an outgoing one leaves it as it is. The
    // answer is worked out here, before the animation blocks use it.
    const bool showsBar = state.isInProgress && isRunning;
    if (!animated) {
        change();
        root->layoutIfNeeded();
    } else if (fadeStyle) {
        // Settling the layout beforehand leaves just the alpha to animate, which gives a pure
        // fade. The other animated way does its layout inside the block, so views with a pending
        // move slide to their places.
        root->layoutIfNeeded();
        ui::View::animate(duration, [this, change, showsBar] {
            change();
            if (showsBar) setStatusBarVisible(true);
        });
    } else {
        ui::View::animate(duration, [this, change, showsBar, root] {
            change();
            if (showsBar) setStatusBarVisible(true);
            root->layoutIfNeeded();
        });
    }
    // Set before the camera frame is worked out, because applyCameraFrame() keeps the corner
    // window clear of the call line when this flag is up.
    isIconListVisible = true;
    animateCameraFrame(controlsDuration);
}

// Undoes showControls() and may be called at any time, since it returns at once when nothing
// shows. The alpha, the status bar and the layout change in one block, so the animated and the
// immediate way end in the same state.
void SignalSceneViewController::hideControls(bool animated, double duration) {
    if (!isIconListVisible) return;
    const auto controls = callControls();
    const auto& root = view();
    const auto change = [this, controls, root] {
        for (const auto& part : controls) part->setAlpha(0);
        if (state.isInProgress) setStatusBarVisible(false);
        root->layoutIfNeeded();
    };
    if (animated) {
        ui::View::animate(duration, change);
    } else {
        change();
    }
    // With the flag down, the camera frame worked out next no longer avoids the call line, and a
    // window that had been pushed down returns to its own place.
    isIconListVisible = false;
    animateCameraFrame(controlsDuration);
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
}

// The camera picture.

void SignalSceneViewController::updateCameraLocation() {
    cameraLocation = SignalCameraWindow{.bounds = view()->bounds().size, .widthPercent = state.cameraViewWidthPer,
                                        .heightPercent = state.cameraViewHeightPer, .location = state.cameraViewLocation,
                                        .top = look_.cameraTop()}
                         .origin();
}

void SignalSceneViewController::applyCameraFrame() {
    // Works the place out afresh on each call. The shift below changes cameraLocation itself, so
    // without this a window once moved down would stay there after the controls have gone.
    updateCameraLocation();
    const auto picture = cameraPicture();
    // The picture comes from outside this screen and may sit in another view, in whose coordinates
    // this frame would be wrong.
    if (picture->superview() != view()) return;
    if (inCornerWindow_) {
        // The same percentages give the location its margins, so size and place have to change
        // together. A view of 390 by 844 points at 33 percent gives 128.7 by 278.52.
        const ui::Size size{view()->bounds().width() * state.cameraViewWidthPer / 100, view()->bounds().height() * state.cameraViewHeightPer / 100};
        if (const auto line = callerTypeLabel(); isIconListVisible && line) {
            // While the controls show, a window at the top stays clear of the call line, where it is laid out now.
            view()->layoutIfNeeded();
            // If the call line ends at 120, the limit is 130: a window at 60 moves down to 130,
            // while one near the bottom at 545 keeps its place.
            const double belowLine = line->convertRect(line->bounds(), view().get()).maxY() + belowCallLine;
            if (cameraLocation.y < belowLine) cameraLocation.y = belowLine;
        }
        picture->setFrame({cameraLocation, size});
        picture->layer()->setCornerRadius(cameraCornerRadius);
    } else {
        picture->setFrame(view()->bounds());
    }
    applyVideoCallPictureFrame(*picture, *backdrop.backing);
}

// Moves the camera picture with its frame re-rendered every display frame while it moves.
void SignalSceneViewController::animateCameraFrame(double duration) {
    const auto picture = cameraPicture();
    // Forced reloading starts before the frame changes, so the first moving frame is already drawn
    // anew. It is switched off again when the animation completes, after a last layout at the
    // final size.
    ui::View::animate(duration, 0, ui::AnimationOptionLayoutSubviews, [this, picture] {
        picture->setForceReload(true);
        applyCameraFrame();
    }, [picture](bool) {
        picture->layoutIfNeeded();
        picture->setForceReload(false);
    });
}

void SignalSceneViewController::flip(ui::Control&) { MessagesCameraController::shared()->switchCamera(); }

void SignalSceneViewController::viewDidLayoutSubviews() {
    // The safe area too: the call line the window keeps clear of moves with it once the view is shown.
    const ui::Rect safeFrame = view()->safeAreaLayoutFrame();
    if (view()->frame() != lastFrame_ || safeFrame != lastSafeFrame_) {
        // Saved before the work below, because applyCameraFrame() can force a layout and so bring
        // control back here. The inner call then finds nothing changed and does not start the same
        // work again.
        lastFrame_ = view()->frame();
        lastSafeFrame_ = safeFrame;
        if (bannerOutOfSight_) {
            // The distance depends on the safe area, which may have grown since the banner was
            // moved away. The constraint changes in the middle of a layout, so another pass is
            // requested to apply it.
            placeBannerOutOfSight();
            view()->setNeedsLayout();
        }
        applyCameraFrame();
    }
    CallSceneViewController::viewDidLayoutSubviews();
    ringing_->viewDidLayoutSubviews();
}

void SignalSceneViewController::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    ringing_->viewDidDisappear();
}

// Takes the addresses of the fields, so that each timer is both stopped and dropped. The fields
// may be empty, as with a call that never connected.
void SignalSceneViewController::stopTimers() {
    for (auto* timer : {&countTimer, &outgoingTimer, &hideTimer}) {
        if (*timer) (*timer)->invalidate();
        timer->reset();
    }
}

void SignalSceneViewController::endScene(bool sameScreenFollows) {
    // callDidEndAction() has already finished the recording when the call ended through it; this
    // covers steps that end in another way.
    recording_.finish();
    currentTime = 0;
    backdrop.otherSideVideo->setPlaying(false);
    // Timers go before the camera and the sound are stopped, so none of them can move the call on
    // in a step that is over.
    stopTimers();
    // The stop queues behind the finish on the capture queue, so the recording has its last frame first.
    const auto front = MessagesCameraController::shared();
    if (front->isRunning()) front->stop(false);
    // applyBackdrop() may have hidden the picture. Another screen gets it back visible, while a
    // following step on this one decides anew in its own applyBackdrop().
    if (!sameScreenFollows) cameraPicture()->setHidden(false);
    ringing_->end();
    ringtone_.stop();
    CallSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
