/*
 * Lays out and runs a ringing call: the slide track with its dial, the decline and accept buttons,
 * the two shortcuts and the animations that answer. The view tree and its constraints are built
 * once; apply then runs for a cue, works out look_ and metrics_, clears what an earlier cue left
 * behind and changes the constants of the kept constraints. Gestures and taps read that look, so
 * apply has to come before them. The pan and the dial touch share the track state and move one
 * constraint, chosen by the look. Ways of answering finish in callDidEndAction, and delayed work
 * is tied to the current step.
 */
#include "Velkaro/scenes/calls/common/ringing_call_body.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/vibrancy_effect.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_guide.h"

#include <numbers>

namespace velkaro {

namespace {

const QString classicDialPicture = QStringLiteral("slidetoanswer_dial");
const QString hangUpFadePicture = QStringLiteral("button_call_hang_os15_animation");
const QString imageFadeKey = QStringLiteral("ImageFade");

// The storyboard's sizes; the set-up changes only the constants it names.
constexpr double callButtonSide = 76;
constexpr double shortcutIconSide = 30;
constexpr double trackHeight = 76;
constexpr double trackSideSpace = 28;
constexpr double classicCaptionSize = 14;
// A button font size of 14 gives captions of 15 points, and 28 gives 30.
constexpr double captionFontFactor = 15.0 / 14.0;
constexpr double slideFadeDuration = 0.2;
// 135 degrees, the turn that the copied accept picture or dial makes on its way to the middle.
constexpr double answerTurn = 3 * std::numbers::pi / 4;
constexpr double buttonAnswerDuration = 0.3;
constexpr double pressDuration = 0.09;
constexpr double dialSpringDuration = 0.6;
constexpr double dialSpringDamping = 0.38;
constexpr double dialImageDissolve = 0.15;
constexpr double shimmerStartDelay = 0.1;
// Serves both as the wait before the status bar gap closes and as the length of that closing, so
// the gap is gone 0.4 seconds after the slide's end run starts.
constexpr double islandGapDelay = 0.2;
constexpr double voicemailFade = 0.3;


std::shared_ptr<ui::Label> makeLabel(double size) {
    auto label = ui::make<ui::Label>();
    label->setFont(ui::Font::systemFont(size));
    label->setTextColor(ui::Color::whiteColor());
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

template <class View>
std::shared_ptr<View> addLaidOut(const std::shared_ptr<ui::View>& parent, std::shared_ptr<View> view) {
    // Must be off before constraints are added; otherwise the constraints made from the view's
    // frame would clash with them.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    return view;
}

// Activates the constraint and hands it back, so that a caller can keep it and change its constant
// for a later look.
ui::LayoutConstraintPtr required(ui::LayoutConstraintPtr constraint) { return activate(std::move(constraint)); }

void setConstant(const ui::LayoutConstraintPtr& constraint, double constant) {
    if (constraint) constraint->setConstant(constant);
}

void setAlpha(const std::shared_ptr<ui::View>& view, double alpha) {
    if (view) view->setAlpha(alpha);
}

// A plate that lies 1 point beyond each edge of the content view it sits in.
void placePlate(const std::shared_ptr<ui::ImageView>& plate, const std::shared_ptr<ui::View>& contentView, std::size_t index) {
    // apply comes here again for later cues; a plate already in place is left alone so that its
    // edges are not pinned twice.
    if (plate->superview() == contentView) return;
    plate->removeFromSuperview();
    plate->setUserInteractionEnabled(false);
    contentView->insertSubview(plate, index);
    pinEdgesToSuperview(plate, -1);
}

}  // namespace

bool RingingCallSlideGestures::shouldRecognizeSimultaneously(ui::GestureRecognizer& a, ui::GestureRecognizer& b) {
    // The body owns this delegate, so the delegate holds the body weakly to avoid a cycle. Once
    // the body is gone the answer is no.
    const auto body = body_.lock();
    return body && body->slideGesturesRecognizeTogether(a, b);
}

// These views exist from construction but are not in the tree yet. Some are added by
// buildViewsOfTheScreen; the plates, press views, gleam, backdrops and dial glass are added when a
// look first needs them.
RingingCallBody::RingingCallBody(CallSceneViewController& screen)
    : acceptAnimationView(ui::make<ui::ImageView>()),
      slideLabel(ui::make<ui::Label>()),
      voicemailCenterlabelStackView(ui::make<ui::StackView>()),
      messageButtonBlurView(ui::make<ui::VisualEffectView>()),
      remindMeButtonBlurView(ui::make<ui::VisualEffectView>()),
      slideGleamLabel(ui::make<ShimmerLabel>()),
      slideDialGlassView(ui::make<ui::VisualEffectView>()),
      slidePlateView(ui::make<ui::ImageView>()),
      messageButtonPlateView(ui::make<ui::ImageView>()),
      remindMeButtonPlateView(ui::make<ui::ImageView>()),
      declinePressView(ui::make<ui::ImageView>()),
      acceptPressView(ui::make<ui::ImageView>()),
      screen_(screen) {}

// The storyboard scene "IncomingCall", built in code: track, call buttons, shortcuts, info mark.
void RingingCallBody::buildStoryboardScene() {
    const auto& root = view();
    // The order matters: the call buttons are anchored to the track, and the shortcuts to both the
    // track and the call buttons.
    buildSlideTrack(root);
    buildCallButtons(root);
    buildShortcuts(root);
    infoImageView = addLaidOut(root, ui::make<ui::ImageView>());
    const auto info = ui::anchors(infoImageView), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    required(info.top.constraintEqualTo(safe.top, 12));
    required(info.trailing.constraintEqualTo(safe.trailing, -20));
    required(info.width.constraintEqualToConstant(24));
    required(info.height.constraintEqualToConstant(24));
}

void RingingCallBody::buildSlideTrack(const std::shared_ptr<ui::View>& root) {
    slideToAnswerView = addLaidOut(root, ui::make<ui::View>());
    const auto trackAnchors = ui::anchors(slideToAnswerView), rootAnchors = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // Centred, so the leading space a look sets holds on both sides.
    const auto leading = required(trackAnchors.leading.constraintEqualTo(rootAnchors.leading, trackSideSpace));
    // The screen holds this weakly, which is why applyLookLayout locks it before use.
    screen_.sliderLeftConstraint = leading;
    // Leading space and centre together fix the width: in a root 390 points wide, a space of 28
    // leaves a track of 334.
    required(trackAnchors.centerX.constraintEqualTo(rootAnchors.centerX));
    // Measured from the track's bottom to the safe area, so a larger constant lifts the track.
    slideBottomConstraint = required(safe.bottom.constraintEqualTo(trackAnchors.bottom, 80));
    slideCallHeightConstraint = required(trackAnchors.height.constraintEqualToConstant(trackHeight));

    slideVisualEffectView = addLaidOut(slideToAnswerView, ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark)));
    pinEdgesToSuperview(slideVisualEffectView);
    // Subviews of an effect view belong in its content view, so the vibrancy view nests in the
    // blur's content and the white view in the vibrancy's.
    slideVibrancyEffectView = addLaidOut(slideVisualEffectView->contentView(), ui::make<ui::VisualEffectView>());
    pinEdgesToSuperview(slideVibrancyEffectView);
    slideToAnswerWhiteView = addLaidOut(slideVibrancyEffectView->contentView(), ui::make<ui::View>());
    pinEdgesToSuperview(slideToAnswerWhiteView);

    slideToAnswerShimmeringView = addLaidOut(slideToAnswerView, ui::make<ShimmeringView>());
    const auto shimmer = ui::anchors(slideToAnswerShimmeringView);
    required(shimmer.centerY.constraintEqualTo(trackAnchors.centerY));
    required(shimmer.height.constraintEqualTo(trackAnchors.height));

    slideToAnswerLabel = addLaidOut(slideToAnswerView, makeLabel(20));
    const auto text = ui::anchors(slideToAnswerLabel);
    slideToAnswerLabelCenterXConstraint = required(text.centerX.constraintEqualTo(trackAnchors.centerX, 20));
    required(text.centerY.constraintEqualTo(trackAnchors.centerY));
    // The shimmer takes its centre and width from the label, so shifting the label for a look
    // moves both together.
    required(shimmer.centerX.constraintEqualTo(text.centerX));
    required(shimmer.width.constraintEqualTo(text.width));

    // The dial sits in a lane that the classic looks slide; the glass looks slide the dial in it.
    slideLaneView_ = addLaidOut(slideToAnswerView, ui::make<ui::View>());
    slideLaneView_->setUserInteractionEnabled(false);
    const auto lane = ui::anchors(slideLaneView_);
    leftSpaceForSlidingView = required(lane.leading.constraintEqualTo(trackAnchors.leading, 0));
    required(lane.top.constraintEqualTo(trackAnchors.top));
    required(lane.bottom.constraintEqualTo(trackAnchors.bottom));
    // The lane has no width; its leading edge is what the dial hangs on, so changing
    // leftSpaceForSlidingView carries the dial along.
    required(lane.width.constraintEqualToConstant(0));

    slideToAnswerImageView = addLaidOut(slideToAnswerView, ui::make<ui::ImageView>());
    const auto dial = ui::anchors(slideToAnswerImageView);
    slideDialLeadingConstraint = required(dial.leading.constraintEqualTo(lane.leading, 4));
    // The dial is square and centred vertically, so this inset also sets its size: a track 76 high
    // with an inset of 4 gives a dial of 68 by 68. Leading and top insets are changed together to
    // keep the space around it even.
    slideDialTopConstraint = required(dial.top.constraintEqualTo(trackAnchors.top, 4));
    required(dial.centerY.constraintEqualTo(trackAnchors.centerY));
    required(dial.width.constraintEqualTo(dial.height));
    slideToAnswerImageView->setImage(picture(classicDialPicture));
}

void RingingCallBody::buildCallButtons(const std::shared_ptr<ui::View>& root) {
    const auto trackAnchors = ui::anchors(slideToAnswerView);
    declineButton = addLaidOut(root, ui::make<ui::Button>(ui::ButtonType::Custom));
    acceptButton = addLaidOut(root, ui::make<ui::Button>(ui::ButtonType::Custom));
    for (const auto& button : {declineButton, acceptButton}) {
        const auto own = ui::anchors(button);
        required(own.width.constraintEqualToConstant(callButtonSide));
        required(own.height.constraintEqualToConstant(callButtonSide));
        button->setAdjustsImageWhenHighlighted(false);
    }
    const auto decline = ui::anchors(declineButton), accept = ui::anchors(acceptButton);
    declineLeftSpaceConstraint = required(decline.leading.constraintEqualTo(trackAnchors.leading, 0));
    // A trailing constant moves the button inwards when negative, so applyLookLayout passes the
    // side inset with its sign turned.
    answerRightSpaceConstraint = required(accept.trailing.constraintEqualTo(trackAnchors.trailing, 0));
    // Just this vertical constraint is kept, because the accept button follows the decline
    // button's centre.
    callButtonCenterYConstraint = required(decline.centerY.constraintEqualTo(trackAnchors.centerY, 0));
    required(accept.centerY.constraintEqualTo(decline.centerY));

    declineLabel = addLaidOut(root, makeLabel(classicCaptionSize));
    acceptLabel = addLaidOut(root, makeLabel(classicCaptionSize));
    declineLabelTopConstraint = required(ui::anchors(declineLabel).top.constraintEqualTo(decline.bottom, 8));
    acceptLabelTopConstraint = required(ui::anchors(acceptLabel).top.constraintEqualTo(accept.bottom, 8));
    required(ui::anchors(declineLabel).centerX.constraintEqualTo(decline.centerX));
    required(ui::anchors(acceptLabel).centerX.constraintEqualTo(accept.centerX));

    declineButton->addTarget(shared_from_this(), &RingingCallBody::decline,
                             ui::ControlEventTouchUpInside, QStringLiteral("decline:"));
    acceptButton->addTarget(shared_from_this(), &RingingCallBody::accept,
                            ui::ControlEventTouchUpInside, QStringLiteral("accept:"));
    // The parts an unlocked phone shows instead of the track. applyWasLocked shows or hides them
    // as a set, and playAcceptAnimation fades them out together.
    unlockedParts = {acceptButton, declineButton, acceptLabel, declineLabel};
}

void RingingCallBody::buildShortcuts(const std::shared_ptr<ui::View>& root) {
    const auto trackAnchors = ui::anchors(slideToAnswerView);
    remindButton = addLaidOut(root, ui::make<ui::Button>(ui::ButtonType::Custom));
    messageButton = addLaidOut(root, ui::make<ui::Button>(ui::ButtonType::Custom));
    remindMeLabel = addLaidOut(root, makeLabel(classicCaptionSize));
    messageLabel = addLaidOut(root, makeLabel(classicCaptionSize));
    for (const auto& button : {remindButton, messageButton}) {
        required(ui::anchors(button).width.constraintEqualToConstant(shortcutIconSide));
        required(ui::anchors(button).height.constraintEqualToConstant(shortcutIconSide));
    }
    const auto remind = ui::anchors(remindButton), message = ui::anchors(messageButton);
    const auto remindCaption = ui::anchors(remindMeLabel), messageCaption = ui::anchors(messageLabel);
    // Each shortcut stands over its call button, shifted by the look's offset.
    remindButtonCenterXConstraint = required(ui::anchors(declineButton).centerX.constraintEqualTo(remind.centerX, 0));
    // The call button comes first in the equation, so a constant of 10 puts the shortcut 10 points
    // left of its button and -10 puts it 10 points right.
    messageButtonCenterXConstraint = required(ui::anchors(acceptButton).centerX.constraintEqualTo(message.centerX, 0));
    remindMeTopSpaceConstraint = required(remindCaption.top.constraintEqualTo(remind.bottom, 8));
    required(message.centerY.constraintEqualTo(remind.centerY));
    required(messageCaption.top.constraintEqualTo(remindCaption.top));
    // The row's height above the track hangs on the remind caption alone; the message button and
    // its caption are aligned to the remind side.
    remindMeBottomSpaceConstraint = required(trackAnchors.top.constraintEqualTo(remindCaption.bottom, 56));
    required(remindCaption.centerX.constraintEqualTo(remind.centerX));
    required(messageCaption.centerX.constraintEqualTo(message.centerX));
}

void RingingCallBody::build() {
    buildStoryboardScene();
    buildViewsOfTheScreen();
}

// Needs the storyboard views in place: it attaches gestures to the track, reads the lane's
// constant and adds targets to the shortcut buttons.
void RingingCallBody::buildViewsOfTheScreen() {
    const auto& root = view();
    const auto body = shared_from_this();
    root->addSubview(acceptAnimationView);
    acceptAnimationView->setHidden(true);

    gestureDelegate_ = std::make_shared<RingingCallSlideGestures>(weak_from_this());
    slideGesture = std::make_shared<ui::PanGestureRecognizer>();
    slideGesture->addTarget(body, &RingingCallBody::didSlideUnlockView);
    slideGesture->setDelegate(gestureDelegate_);
    ui::GestureRecognizer::add(slideToAnswerView, slideGesture);
    slideTouchGesture = std::make_shared<ui::LongPressGestureRecognizer>();
    slideTouchGesture->addTarget(body, &RingingCallBody::didTouchSlideDial);
    // With no minimum duration the press begins at touch-down, so the glass dial can react before
    // the finger has moved far enough for a pan.
    slideTouchGesture->setMinimumPressDuration(0);
    slideTouchGesture->setCancelsTouchesInView(false);
    // Shares the pan's delegate, which lets the two recognise together; otherwise the touch, which
    // begins first, could keep the pan from starting.
    slideTouchGesture->setDelegate(gestureDelegate_);
    ui::GestureRecognizer::add(slideToAnswerView, slideTouchGesture);

    const double width = root->bounds().size.width;
    slideLabel->setFrame({0, 0, width, 100});
    slideLabel->setTextAlignment(ui::TextAlignment::Center);
    // A root 320 points wide gets 17-point text, and one 375 wide gets 20. The visible track label
    // takes over the same font below.
    slideLabel->setFont(ui::Font::systemFont(width > 320 ? 20 : 17));
    slideLabel->setText(QStringLiteral("slide to answer"));
    slideLabel->setTextColor(ui::Color::whiteColor());
    slideLabel->sizeToFit();
    slideToAnswerLabel->setFont(slideLabel->font());
    slideToAnswerShimmeringView->setContentView(slideLabel);

    slideToAnswerView->setClipsToBounds(true);
    // Half the height rounds the ends fully. apply sets it again after layout, since a look may
    // change the track's height.
    slideToAnswerView->layer()->setCornerRadius(slideToAnswerView->frame().size.height / 2);
    // Records where the lane rests before a slide; slideDialRestPosition returns this value for
    // the classic looks.
    track.setStart(leftSpaceForSlidingView->constant());

    remindButton->addTarget(body, &RingingCallBody::didTapRemind, ui::ControlEventTouchUpInside,
                            QStringLiteral("didTapRemind:"));
    messageButton->addTarget(body, &RingingCallBody::didTapMessage, ui::ControlEventTouchUpInside,
                             QStringLiteral("didTapMessage:"));

    const ScreenLook screenLook = this->screenLook();
    const Language& language = screenLook.language();
    auto tapToView = makeLabel(20);
    tapToView->setText(language.tapToView());
    auto voicemail = makeLabel(20);
    voicemail->setText(language.voicemail());
    voicemail->setAlpha(0.5);
    voicemailCenterlabelStackView->setAxis(ui::LayoutAxis::Vertical);
    voicemailCenterlabelStackView->setAlignment(ui::StackViewAlignment::Center);
    voicemailCenterlabelStackView->setSpacing(4);
    voicemailCenterlabelStackView->addArrangedSubview(tapToView);
    voicemailCenterlabelStackView->addArrangedSubview(voicemail);
    addLaidOut(root, voicemailCenterlabelStackView);
    const auto centre = ui::anchors(voicemailCenterlabelStackView);
    required(centre.centerX.constraintEqualTo(ui::anchors(root).centerX));
    required(centre.centerY.constraintEqualTo(ui::anchors(messageButton).centerY, 8));
    // Laid out from the start but transparent until sendToVoicemail fades it in; apply makes it
    // transparent again.
    voicemailCenterlabelStackView->setAlpha(0);
}

ui::Image RingingCallBody::picture(const QString& name) const { return screenLook().picture(name); }

// The views that fade as one when a call is answered or sent to voicemail. Plates need no entry
// here, as they sit inside the blur views and fade with them.
std::vector<std::shared_ptr<ui::View>> RingingCallBody::shortcutViews() const {
    return {messageButton, remindButton, messageLabel, remindMeLabel, messageButtonBlurView, remindMeButtonBlurView};
}

// Depends on the track being hidden, which applyWasLocked decides, so within apply it gives the
// right answer after that call and not before.
bool RingingCallBody::showsOS27CallButtons() const { return look_.glassDial && slideToAnswerView->isHidden(); }

// Picks the constraint that a slide moves: the dial's own leading space for the glass looks, the
// lane's for the classic ones. Dragging, snapping back and finishing all go through it, so they
// move the same thing.
ui::LayoutConstraintPtr RingingCallBody::slideDialConstraint() const {
    if (look_.glassDial && slideDialLeadingConstraint) return slideDialLeadingConstraint;
    return leftSpaceForSlidingView;
}

// The value slideDialConstraint has at rest. It must follow the same choice of look, or the dial
// would come back to a position meant for the other constraint.
double RingingCallBody::slideDialRestPosition() const {
    return look_.glassDial ? slideDialInset() : track.start();
}

ui::Image RingingCallBody::defaultSlideDialImage() const {
    return look_.glassDial ? picture(QStringLiteral("slidetoanswer_dial_os27")) : slideDialDefaultImage;
}

// Puts a cue's settings on the views that build made. It works in stages: look and metrics,
// clearing of earlier state, texts and pictures, the lock state, constants and colours, and last
// the layout pass. Later stages read or override what earlier ones set, so their order must be
// kept.
void RingingCallBody::apply(const CallGroup::Settings& values, const SettingsByName& settings) {
    const ScreenLook screenLook = this->screenLook();
    const auto& host = this->host();
    const bool french = dynamic_cast<const FrenchLanguage*>(&screenLook.language()) != nullptr;
    metrics_ = currentMetrics<RingingCallMetrics>();
    // The look is worked out from the metrics, so these come first; the rest of this method and
    // the later gestures read both members.
    look_ = RingingCallLook::forLook(screenLook.look(), metrics_, values);
    const Language& language = screenLook.language();

    // Undoes sendToVoicemail, which leaves the shortcuts at 0, the call type label at 0.5 and the
    // voicemail stack at 1.
    for (const auto& shortcut : shortcutViews()) setAlpha(shortcut, 1);
    const auto typeLabel = screen_.callerTypeLabel();
    setAlpha(typeLabel, 1);
    voicemailCenterlabelStackView->setAlpha(0);

    // An earlier answer may have left its turned or fading copy here; picture, animations and
    // rotation are cleared so that none of it shows in this cue.
    acceptAnimationView->setHidden(true);
    acceptAnimationView->setImage({});
    acceptAnimationView->layer()->removeAllAnimations();
    acceptAnimationView->setTransform({});

    // The track is the default. It gives way to the call buttons when the cue sets wasLocked to
    // off, further down.
    slideToAnswerView->setHidden(false);
    slideToAnswerLabel->setAlpha(1);
    slideToAnswerShimmeringView->setAlpha(1);
    slideToAnswerShimmeringView->setHidden(false);

    infoImageView->setImage(ui::Symbol::image(QStringLiteral("info.circle")));
    infoImageView->setTintColor(host->calibrationColor());
    slideToAnswerLabel->setText(language.slideToAnswer());
    slideLabel->setText(language.slideToAnswer());
    infoImageView->setHidden(!look_.voicemailShortcuts);

    applyShortcutBackdrops();
    // With voicemail shortcuts the two places change meaning: the remind button carries the
    // message caption, and the message button carries the voicemail one.
    remindMeLabel->setText(look_.voicemailShortcuts ? language.message() : language.remindMe());
    messageLabel->setText(look_.voicemailShortcuts ? language.voicemail() : language.message());
    declineLabel->setText(language.decline());
    acceptLabel->setText(language.accept());

    acceptButton->setImage(picture(look_.acceptImage), ui::ControlStateNormal);
    declineButton->setImage(picture(look_.declineImage), ui::ControlStateNormal);
    if (look_.glassButtons) {
        glass_.show(*acceptButton, screenLook.rawPicture(QStringLiteral("button_call_accept_os26")), *declineButton,
                    screenLook.rawPicture(QStringLiteral("button_call_hang2_os26")), look_.filledCallGlass);
    } else {
        // An earlier cue with glass buttons may have put glass on these same buttons, so a look
        // without it has to take it off.
        glass_.remove(*acceptButton);
        glass_.remove(*declineButton);
        if (look_.callTypeFontSize && typeLabel) typeLabel->setFont(ui::Font::systemFont(*look_.callTypeFontSize));
    }
    for (const std::shared_ptr<ui::View>& shortcut : std::initializer_list<std::shared_ptr<ui::View>>{messageButtonBlurView, remindMeButtonBlurView, messageButton, remindButton}) {
        shortcut->setHidden(false);
        shortcut->setAlpha(1);
    }

    if (const auto size = values.buttonFontSize.numberIfSet()) {
        const ui::Font font = ui::Font::systemFont(*size * captionFontFactor);
        for (const auto& caption : {acceptLabel, declineLabel, messageLabel, remindMeLabel}) caption->setFont(font);
    }
    for (const auto& shortcut : shortcutViews()) setAlpha(shortcut, 1);
    if (values.blinkFlashlight.on()) startFlashlightBlink();
    // An unset value leaves the message shortcut showing; it goes when the setting is present and
    // off. Because the captions trade places with voicemail shortcuts, the views to hide are then
    // those on the remind side.
    if (values.showMessageIcon && !values.showMessageIcon.on()) {
        const bool swapped = look_.voicemailShortcuts;
        for (const auto& hidden : swapped ? std::vector<std::shared_ptr<ui::View>>{remindButton, remindMeLabel, remindMeButtonBlurView}
                                          : std::vector<std::shared_ptr<ui::View>>{messageButton, messageLabel, messageButtonBlurView}) {
            hidden->setAlpha(0);
        }
    }
    // Has to run before applyLookLayout, whose button positions depend on whether the track is
    // hidden. An unset value leaves the track shown and the call buttons as they are.
    if (const auto wasLocked = values.wasLocked.onIfSet()) applyWasLocked(*wasLocked);

    // A look that gives no value for a space keeps the constant now in force.
    setConstant(remindMeTopSpaceConstraint, look_.remindMeTopSpace.value_or(remindMeTopSpaceConstraint->constant()));
    setConstant(remindMeBottomSpaceConstraint, look_.remindMeBottomSpace.value_or(remindMeBottomSpaceConstraint->constant()));
    setConstant(slideCallHeightConstraint, look_.slideCallHeight.value_or(slideCallHeightConstraint->constant()));
    setConstant(slideBottomConstraint, look_.slideBottom.value_or(slideBottomConstraint->constant()));
    slideToAnswerView->layoutIfNeeded();

    slideVibrancyEffectView->setEffect(std::make_shared<ui::VibrancyEffect>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light)));
    remindButton->setImage(picture(look_.remindImage), ui::ControlStateNormal);
    // Of the pictures set here, just the message one depends on the language, by way of the French
    // check above.
    messageButton->setImage(picture(look_.messageImageIn(french)), ui::ControlStateNormal);

    const ui::Color textColor = screenLook.color(host->lockScreenTextColor());
    for (const auto& label : {slideToAnswerLabel, declineLabel, acceptLabel, remindMeLabel, messageLabel}) label->setTextColor(textColor);
    for (const auto& caller : {screen_.callerNameLabel(), typeLabel}) {
        if (caller) caller->setTextColor(textColor);
    }

    // The frame still has its old height until layout runs, and the radius below is taken from it:
    // a height of 76 gives 38.
    view()->layoutIfNeeded();
    slideToAnswerView->layer()->setCornerRadius(slideToAnswerView->frame().size.height / 2);
    // Comes after the general text colour and the info mark, because it overrides both: the mark
    // is hidden, vibrancy goes and the track text becomes half-transparent white.
    if (look_.plainTrackText) {
        infoImageView->setHidden(true);
        slideVibrancyEffectView->setEffect(nullptr);
        slideToAnswerLabel->setTextColor(ui::Color::white(1, 0.5));
    }
    applyLookLayout(settings);
    // The highlight starts a moment after the screen comes up; a step that ends first drops it.
    after(shimmerStartDelay, [](RingingCallBody& body) {
        body.slideToAnswerShimmeringView->setShimmering(true);
    });
}

// Rebuilds the round backdrops behind the two shortcuts, for looks with voicemail shortcuts; other
// looks return at once. Views are reused, while their constraints are made anew for the current
// button size.
void RingingCallBody::applyShortcutBackdrops() {
    if (!look_.voicemailShortcuts) return;
    // The old width and height must be off before new ones come, or two fixed sizes would compete
    // when the button size changes.
    ui::LayoutConstraint::deactivate(backdropConstraints_);
    backdropConstraints_.clear();
    const bool dark = screenLook().isDark();
    for (const auto& backdrop : {messageButtonBlurView, remindMeButtonBlurView}) {
        ui::removeAllConstraints(*backdrop);
        backdrop->removeFromSuperview();
        if (look_.backdrop == RingingCallLook::ShortcutBackdrop::playerBlur) {
            applyPlayerBlurStyle(*backdrop, look_.look, dark);
            backdrop->setBackgroundColor(ui::Color::clear());
        } else {
            backdrop->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Regular));
            backdrop->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
        }
    }
    // This style reaches beyond the shortcuts: the track gets the same blur and its shimmer is
    // hidden.
    if (look_.backdrop == RingingCallLook::ShortcutBackdrop::playerBlur) {
        applyPlayerBlurStyle(*slideVisualEffectView, look_.look, dark);
        slideVisualEffectView->setBackgroundColor(ui::Color::clear());
        slideToAnswerLabel->setTextColor(ui::Color::whiteColor());
        slideToAnswerShimmeringView->setHidden(true);
    }
    const double side = shortcutButtonSize();
    const auto& root = view();
    for (const auto& [backdrop, button] : {std::pair{messageButtonBlurView, messageButton}, std::pair{remindMeButtonBlurView, remindButton}}) {
        // Goes directly below its button so that the icon stays visible and the button keeps
        // getting the touches.
        root->insertSubviewBelow(backdrop, button);
        backdrop->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(backdrop), over = ui::anchors(button);
        for (auto constraint : {own.width.constraintEqualToConstant(side), own.height.constraintEqualToConstant(side),
                                own.centerX.constraintEqualTo(over.centerX), own.centerY.constraintEqualTo(over.centerY)}) {
            backdropConstraints_.push_back(required(std::move(constraint)));
        }
        // Half the side makes a circle: a side of 60 gives a radius of 30.
        backdrop->setCornerConfiguration(ui::CornerConfiguration::fixed(side / 2));
        backdrop->setClipsToBounds(true);
    }
}

std::shared_ptr<ui::VisualEffectView> RingingCallBody::glassBackdrop(const ui::Button& button) const { return glass_.backdrop(button); }

std::shared_ptr<ui::View> RingingCallBody::pressOverlay(const ui::Button& button) const { return glass_.overlay(button); }

// Switches between the two ways of answering. A locked phone shows the track with its gestures on
// and hides the call buttons; an unlocked one does the reverse. Both branches set both groups,
// since the previous cue may have been of the other kind.
void RingingCallBody::applyWasLocked(bool wasLocked) {
    const auto& host = this->host();
    if (wasLocked) {
        if (metrics_.hasDynamicIsland) {
            host->updateDynamicIslandPosition();
            loadIslandFrames();
            // Opens a gap in the middle of the status bar. playIslandUnlock closes it during a
            // slide answer, and end() sets it back to 0.
            host->changeStatusBar([](StatusBarState& state) { state.middleSpaceWidth = islandGapWidth; });
        }
        // Both phones slide: a cue shown unlocked before left the pan off.
        slideToAnswerView->setHidden(false);
        slideToAnswerView->setUserInteractionEnabled(true);
        slideGesture->setEnabled(true);
        slideTouchGesture->setEnabled(true);
        for (const auto& part : unlockedParts) part->setHidden(true);
        if (metrics_.lockInStatusBar) host->changeStatusBar([](StatusBarState& state) { state.showsLock = true; });
    } else {
        for (const auto& part : unlockedParts) {
            part->setHidden(false);
            // Answering with the accept button leaves these parts transparent and that button
            // hidden, so both properties are restored.
            part->setAlpha(1);
        }
        // Hiding the track is also what showsOS27CallButtons looks at to choose the button layout.
        slideToAnswerView->setHidden(true);
        slideToAnswerView->setUserInteractionEnabled(false);
        slideGesture->setEnabled(false);
        slideTouchGesture->setEnabled(false);
    }
}

// Prepares the unlock animation and shows its first picture, but does not start it;
// playIslandUnlock does that. Does nothing when the host has no island view.
void RingingCallBody::loadIslandFrames() {
    const auto island = host()->dynamicIslandImageView();
    if (!island) return;
    const ScreenLook screenLook = this->screenLook();
    std::vector<ui::Image> frames;
    for (int number = firstIslandFrame; number <= lastIslandFrame; ++number) {
        // The number is padded with zeros to three digits, so 7 becomes 007.
        const QString name = islandFrameFormat.arg(number, 3, 10, QLatin1Char('0'));
        // Numbers without an asset are skipped, so the run can have fewer frames than the range;
        // with none at all the view gets an empty image.
        if (ChromeAssets::contains(name)) frames.push_back(screenLook.picture(ChromeAssets::image(name)));
    }
    island->setImage(frames.empty() ? ui::Image() : frames.front());
    island->setAnimationImages(frames);
    island->setAnimationRepeatCount(1);
    island->setAnimationDuration(islandUnlockDuration);
    island->setHidden(false);
}

void RingingCallBody::startFlashlightBlink() {
    // A timer from an earlier apply is stopped first; otherwise two would flash the torch side by
    // side.
    if (blinkTimer) blinkTimer->invalidate();
    blinkTimer = foundation::Clock::shared().schedule(
        blinkInterval, foundation::guard(weak_from_this(), [](RingingCallBody& body) {
            body.blinkFlashlightOnce();
        }),
        stepLifetime(), blinkInterval);
}

void RingingCallBody::blinkFlashlightOnce() {
    Torch::shared().setOn(true);
    // Remembers that the torch is on, because the delayed switch-off is lost if the step ends
    // first; stopRinging uses the flag to turn the torch off then.
    torchLit_ = true;
    after(flashDuration, [](RingingCallBody& body) {
        Torch::shared().setOn(false);
        body.torchLit_ = false;
    });
}

// May be called twice: the timer is dropped and the torch flag cleared on the first call, so the
// second leaves the torch alone.
void RingingCallBody::stopRinging() {
    if (blinkTimer) blinkTimer->invalidate();
    blinkTimer.reset();
    // The step's torch-off goes with the step; a flash still lit goes off now.
    if (std::exchange(torchLit_, false)) Torch::shared().setOn(false);
}

// Undoes what applyWasLocked changed on the host, namely the island, the lock mark and the status
// bar gap, since the host is not part of this body. It does so without asking whether the cue was
// locked, then stops the flashing.
void RingingCallBody::end() {
    const auto& host = this->host();
    if (const auto island = host->dynamicIslandImageView()) {
        island->stopAnimating();
        island->setHidden(true);
    }
    host->changeStatusBar([](StatusBarState& state) {
        state.showsLock = false;
        state.middleSpaceWidth = 0;
    });
    stopRinging();
}

// Returns true when the caller should carry on by itself, and false when an answer has been
// started here. A visible accept button is treated as tapped; otherwise the dial runs to the end
// as if slid.
bool RingingCallBody::answerOnCommand() {
    if (!screen_.enableOrderProceeByRemote) return true;
    // The root asks and the screen answers by acting: the call is taken, the step ends on its own.
    if (!acceptButton->isHidden()) {
        onAccept(*acceptButton);
        return false;
    }
    if (slideToAnswerImageView->isHidden()) return true;
    finishSlideToAnswer();
    return false;
}

void RingingCallBody::viewDidLayoutSubviews() {
    // Layout during a drag can follow a change of the dial's glass, so its blur is brought back to
    // 0 here for as long as the drag lasts.
    if (track.isDragging()) clearSlideDialGlassBlur();
}

void RingingCallBody::viewDidDisappear() {
    // Drops the drag without animation, since the screen is going away. For classic looks this
    // call does nothing, so the dial's position and the texts are restored separately below.
    setSlideDialDragging(false, false);
    setConstant(slideDialConstraint(), slideDialRestPosition());
    slideToAnswerLabel->setAlpha(1);
    slideToAnswerShimmeringView->setAlpha(1);
}

// Answering, declining and the shortcuts.

void RingingCallBody::accept(ui::Control& sender) {
    if (auto* button = dynamic_cast<ui::Button*>(&sender)) onAccept(*button);
}

void RingingCallBody::decline(ui::Control&) { onDecline(); }

// Ends the call in the way the look asks: directly within the tap, one turn later, or after a copy
// of the accept button has turned into the middle. The first two leave the views as they are.
void RingingCallBody::playAcceptAnimation(ui::Button& button) {
    switch (look_.buttonAnswer) {
    case RingingCallLook::ButtonAnswer::atOnce: callDidEndAction(); return;
    case RingingCallLook::ButtonAnswer::nextTurn:
        after(0, [](RingingCallBody& body) { body.callDidEndAction(); });
        return;
    case RingingCallLook::ButtonAnswer::turnIntoPlace: break;
    }
    const auto& root = view();
    // The rotation from an earlier run is cleared before the frame is set, because a frame is not
    // meaningful on a view that has a transform.
    acceptAnimationView->setTransform({});
    acceptAnimationView->setImage(button.image(ui::ControlStateNormal));
    // The button's frame is in its superview's coordinates, while the copy lies in the root.
    acceptAnimationView->setFrame(button.superview()->convertRect(button.frame(), root.get()));
    // Keeps the picture at its own size in the middle while the frame around it changes.
    acceptAnimationView->layer()->setContentsGravity(ui::ContentsGravity::Center);
    acceptAnimationView->setHidden(false);
    button.setHidden(true);
    const double side = declineButton->frame().size.height;
    const double width = root->bounds().size.width;
    // The completion is bound to the step and holds the body weakly, so a cue change during the
    // run does not let it end the following step.
    ui::View::animate(buttonAnswerDuration, [this, side, width] {
        for (const auto& part : unlockedParts) part->setAlpha(0);
        for (const auto& shortcut : shortcutViews()) setAlpha(shortcut, 0);
        const ui::Rect frame = acceptAnimationView->frame();
        // Centres the copy: with a root 390 wide and a side of 76 its left edge lands at 157. It
        // also rises by 4 points.
        acceptAnimationView->setFrame({width / 2 - side / 2, frame.origin.y - 4, side, side});
        acceptAnimationView->setTransform(acceptAnimationView->transform().rotatedBy(answerTurn));
    }, foundation::bound(stepLifetime(), foundation::guard(weak_from_this(),
                                                           [](RingingCallBody& body, bool) { body.callDidEndAction(); })));
}

void RingingCallBody::remindMe() {
    if (look_.shortcutsAnswer) callDidEndAction();
}

// Changes the screen to its voicemail state and leaves the step running; unlike remindMe it does
// not call callDidEndAction. The next apply undoes the fades.
void RingingCallBody::sendToVoicemail() {
    if (!look_.shortcutsAnswer) return;
    const auto typeLabel = screen_.callerTypeLabel();
    if (typeLabel) typeLabel->setText(screenLook().language().voicemail());
    ui::View::animate(voicemailFade, [this, typeLabel] {
        for (const auto& shortcut : shortcutViews()) setAlpha(shortcut, 0);
        setAlpha(typeLabel, 0.5);
        voicemailCenterlabelStackView->setAlpha(1);
    });
}

// Press feedback of the os27 call buttons.

void RingingCallBody::callButtonDidPress(ui::Control& sender) {
    if (auto* button = dynamic_cast<ui::Button*>(&sender)) pressCallButton(*button);
}

void RingingCallBody::callButtonDidRelease(ui::Control& sender) {
    if (auto* button = dynamic_cast<ui::Button*>(&sender)) releaseCallButton(*button);
}

void RingingCallBody::pressCallButton(ui::Button& button) { animatePress(button, true); }

void RingingCallBody::releaseCallButton(ui::Button& button) { animatePress(button, false); }

// Shrinks or restores a call button and fades its pressed picture in or out. Looks without the
// glass dial have no such feedback, so nothing happens for them.
void RingingCallBody::animatePress(ui::Button& button, bool pressed) {
    if (!look_.glassDial || !showsButtonPressEffect) return;
    // Whatever is not the decline button counts as the accept button.
    const auto& pressView = &button == declineButton.get() ? declinePressView : acceptPressView;
    const double scale = pressed ? pressScale : 1;
    // Starting from the current state lets a quick release turn a half-finished press around
    // without a jump, and touches stay enabled during the run.
    ui::View::animate(pressDuration, 0,
                      ui::AnimationOptionCurveEaseOut | ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionAllowUserInteraction,
                      [&button, pressView, scale, pressed] {
                          button.setTransform(ui::AffineTransform::scale(scale, scale));
                          pressView->setAlpha(pressed ? 1 : 0);
                      });
}

// The per-look layout pass.

void RingingCallBody::applyLookLayout(const SettingsByName& settings) {
    // With a poster this top space is left as it is.
    if (!screen_.usePoster) setConstant(screen_.sourceTopSpaceConstraint, look_.sourceTopSpace);
    const auto typeLabel = screen_.callerTypeLabel();
    if (typeLabel && look_.callTypeAlpha) typeLabel->setAlpha(*look_.callTypeAlpha);
    screen_.applyNameFontStyle(settings);
    if (look_.sliderLeft) setConstant(screen_.sliderLeftConstraint.lock(), *look_.sliderLeft);
    // Turned signs make one inset work for both sides: 20 moves the decline button 20 points right
    // and the accept button 20 points left.
    setConstant(declineLeftSpaceConstraint, callButtonSideInset());
    setConstant(answerRightSpaceConstraint, -callButtonSideInset());
    // An offset of 10 puts the remind button 10 points right of the decline button and the message
    // button 10 points left of the accept button, so both move inwards.
    setConstant(remindButtonCenterXConstraint, -shortcutButtonOffset());
    setConstant(messageButtonCenterXConstraint, shortcutButtonOffset());
    const double centerY = look_.callButtonCenterY(showsOS27CallButtons());
    setConstant(callButtonCenterYConstraint, centerY);
    setConstant(declineLabelTopConstraint, look_.captionTopSpace(showsOS27CallButtons()));
    setConstant(acceptLabelTopConstraint, look_.captionTopSpace(showsOS27CallButtons()));
    // Replaces the space set earlier in apply: a base of 50 with a button centre at 6 gives 56.
    if (look_.voicemailShortcuts) setConstant(remindMeBottomSpaceConstraint, look_.shortcutRowBottomBase + centerY);

    // Taken once, before the first look changes the picture. A later capture could store the glass
    // dial and show it in classic looks.
    if (slideDialDefaultImage.isNull()) slideDialDefaultImage = slideToAnswerImageView->image();
    setConstant(slideDialLeadingConstraint, slideDialInset());
    setConstant(slideDialTopConstraint, slideDialInset());
    // The glass looks move the dial within the lane, so the lane itself must rest at 0; a leftover
    // offset would be added to the dial's position.
    if (look_.glassDial) setConstant(leftSpaceForSlidingView, 0);
    track.reset();

    // A drag leaves the track background scaled and the glass showing if the cue changes in the
    // middle of it.
    slideVisualEffectView->setTransform({});
    slideDialGlassView->setHidden(true);
    slideToAnswerImageView->setContentMode(ui::ContentMode::ScaleToFill);
    slideToAnswerImageView->setImage(defaultSlideDialImage());
    // Classic looks cut the dial and lane off at the rounded ends of the track; with the glass
    // dial they may reach past it.
    slideToAnswerView->setClipsToBounds(!look_.glassDial);

    // Kept from the first pass, so that a look without a size of its own gets the original font
    // back after one that had it.
    if (!slideLabelDefaultFont) slideLabelDefaultFont = slideToAnswerLabel->font();
    const ui::Font font = look_.slideLabelFontSize ? ui::Font::systemFont(*look_.slideLabelFontSize)
                                                   : slideLabelDefaultFont.value_or(ui::Font::systemFont(20));
    slideToAnswerLabel->setFont(font);
    setConstant(slideToAnswerLabelCenterXConstraint, look_.slideLabelCenterX);
    // Follows the font and text of the track label, so both must be set by now; the gleam copies
    // them to lie exactly over the words.
    installSlideGleam(font, look_.glassDial);
    applyButtonPlates();
    if (showsButtonPressEffect) {
        configurePressView(declineButton, declinePressView, QStringLiteral("button_call_hang_os27"), QStringLiteral("button_call_hang_tap_os27"));
        configurePressView(acceptButton, acceptPressView, QStringLiteral("button_call_accept_os27"),
                           QStringLiteral("button_call_accept_tap_os27"));
    }
    view()->layoutIfNeeded();
}

// Puts drawn plates into the blur views of the track and the shortcuts. A look may drop the blur
// effect and keep plates hidden, as an empty image hides its plate.
void RingingCallBody::applyButtonPlates() {
    if (!look_.buttonPlates) return;
    if (look_.platesWithoutEffect) {
        for (const auto& backdrop : {slideVisualEffectView, messageButtonBlurView, remindMeButtonBlurView}) {
            backdrop->setEffect(nullptr);
            backdrop->setBackgroundColor(ui::Color::clear());
            // Plates reach 1 point past the content view's edges, and clipping would cut that rim
            // off.
            backdrop->setClipsToBounds(false);
        }
    }
    const ui::Image shortcutPlate = look_.shortcutPlates ? picture(QStringLiteral("incoming_shortcut_bg_os27")) : ui::Image();
    for (const auto& [backdrop, plate] :
         {std::pair{messageButtonBlurView, messageButtonPlateView}, std::pair{remindMeButtonBlurView, remindMeButtonPlateView}}) {
        // The current number of subviews as the index puts the plate on top; the track's plate
        // below uses 0 and so lies behind the vibrancy view.
        placePlate(plate, backdrop->contentView(), backdrop->contentView()->subviews().size());
        plate->setImage(shortcutPlate);
        plate->setHidden(shortcutPlate.isNull());
    }
    ui::Image trackPlate;
    if (look_.shortcutPlates) {
        const ui::Image plate = picture(QStringLiteral("slidetoanswer_bg_os27"));
        // Leaves two thirds of a point in the middle to be tiled: a picture 76 points wide gives
        // end caps of about 37.67 each, so the round ends keep their shape at whatever width the
        // track has.
        const double cap = (plate.size().width - 2.0 / 3.0) / 2;
        trackPlate = plate.resizable({0, cap, 0, cap}, ui::ImageResizingMode::Tile);
    }
    placePlate(slidePlateView, slideVisualEffectView->contentView(), 0);
    slidePlateView->setImage(trackPlate);
    slidePlateView->setHidden(trackPlate.isNull());
}

void RingingCallBody::configurePressView(const std::shared_ptr<ui::Button>& button,
                                                         const std::shared_ptr<ui::ImageView>& pressView, const QString& normalImage,
                                                         const QString& pressedImage) {
    if (!button) return;
    // A cue change during a press would leave the button shrunken and its pressed picture visible.
    button->setTransform({});
    pressView->setAlpha(0);
    pressView->setHidden(!look_.glassDial);
    if (look_.dropsGlassForPress) glass_.remove(*button);
    if (!look_.glassDial) return;
    button->setImage(picture(normalImage), ui::ControlStateNormal);
    // The pressed picture is added and pinned once; later cues just change its image.
    if (pressView->superview() != button) {
        pressView->removeFromSuperview();
        pressView->setUserInteractionEnabled(false);
        pressView->setContentMode(ui::ContentMode::ScaleAspectFit);
        button->addSubview(pressView);
        pinEdgesToSuperview(pressView);
    }
    pressView->setImage(picture(pressedImage));
    addPressTargets(button);
}

void RingingCallBody::addPressTargets(const std::shared_ptr<ui::Button>& button) {
    const auto body = shared_from_this();
    // Later cues come here again, and a second registration would run each press twice. The action
    // name given below is what this check finds, so the two strings must match.
    if (button->actionsForTarget(body, ui::ControlEventTouchDown).contains(QStringLiteral("callButtonDidPress:"))) return;
    button->addTarget(body, &RingingCallBody::callButtonDidPress,
                      ui::ControlEventTouchDown | ui::ControlEventTouchDownRepeat | ui::ControlEventTouchDragEnter,
                      QStringLiteral("callButtonDidPress:"));
    // Covers the ways a press can end, including a cancelled touch and a finger that slides off,
    // so the button does not stay shrunken. Sliding back onto it presses it again.
    button->addTarget(body, &RingingCallBody::callButtonDidRelease,
                      ui::ControlEventTouchDragExit | ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside |
                          ui::ControlEventTouchCancel,
                      QStringLiteral("callButtonDidRelease:"));
}

// Lays a moving highlight over the track text. Its own text is clear and just the shimmer is
// white, so the label below shows through wherever the highlight is not.
void RingingCallBody::installSlideGleam(const ui::Font& font, bool show) {
    if (!show) {
        slideGleamLabel->setHidden(true);
        slideGleamLabel->shimmerMaskLayer()->removeAnimation(ShimmerLabel::shimmerKey);
        return;
    }
    // Set up once; text and font are copied anew on later calls, because the cue or language may
    // have changed them.
    if (slideGleamLabel->superview() != slideToAnswerLabel) {
        slideGleamLabel->removeFromSuperview();
        slideGleamLabel->setUserInteractionEnabled(false);
        slideGleamLabel->baseTextColor = ui::Color::clear();
        slideGleamLabel->setTextColor(ui::Color::clear());
        slideGleamLabel->shimmerTextColor = ui::Color::whiteColor();
        slideGleamLabel->whiteLabel()->setTextColor(ui::Color::whiteColor());
        slideGleamLabel->setTextAlignment(ui::TextAlignment::Center);
        slideGleamLabel->shimmerDuration = 2.0;
        slideGleamLabel->startShimmer();
        slideToAnswerLabel->addSubview(slideGleamLabel);
        pinEdgesToSuperview(slideGleamLabel);
    }
    slideGleamLabel->setHidden(false);
    slideGleamLabel->setFont(font);
    slideGleamLabel->setText(slideToAnswerLabel->text());
    // Needed even when the label is already in place, since a classic look or a drag removes the
    // animation.
    slideGleamLabel->startShimmer();
}

// The slide.

void RingingCallBody::handleSlidePan(ui::GestureRecognizer& recognizer) {
    // The cast is unchecked, so this must be called with the pan gesture and no other recogniser.
    auto& pan = static_cast<ui::PanGestureRecognizer&>(recognizer);
    const auto state = pan.state();
    const auto dial = slideDialConstraint();
    if (state == ui::GestureRecognizerState::Began) {
        acceptAnimationView->layer()->setContentsGravity(ui::ContentsGravity::Center);
        // Comes before beginPan because for the glass dial it changes the leading inset, and
        // beginPan takes the constant as the starting point of the slide.
        setSlideDialDragging(true, true);
        track.beginPan(dial->constant(), slideToAnswerView->frame().size);
        // Classic looks fade the words out during a slide; glass looks keep them, and the shimmer
        // fades in both.
        const double labelAlpha = look_.glassDial ? 1 : 0;
        ui::View::animate(slideFadeDuration, [this, labelAlpha] {
            slideToAnswerLabel->setAlpha(labelAlpha);
            slideToAnswerShimmeringView->setAlpha(0);
        });
    } else if (SlideToAnswerTrack::endsPan(state)) {
        const double velocity = pan.velocity(slideToAnswerView.get()).x;
        // Decided by how the gesture ended and the sideways speed at that moment; the dial's
        // position is not passed in.
        if (SlideToAnswerTrack::releaseFor(state, velocity) == SlideToAnswerTrack::Release::answer) {
            finishSlideToAnswer();
        } else {
            snapDialBack();
        }
        // The dial is now being animated to its end or back, and the translation below would
        // overwrite that target.
        return;
    }
    if (state == ui::GestureRecognizerState::Began || state == ui::GestureRecognizerState::Changed) {
        dial->setConstant(track.positionFor(pan.translation(slideToAnswerView.get()).x));
    }
}

void RingingCallBody::snapDialBack() {
    // Comes first, since it gives the glass dial its resting picture and inset; the animation
    // below then brings the leading space to the same rest value. For classic looks it does
    // nothing.
    setSlideDialDragging(false, true);
    const auto dial = slideDialConstraint();
    const double rest = slideDialRestPosition();
    ui::View::animate(slideFadeDuration, [this, dial, rest] {
        dial->setConstant(rest);
        slideToAnswerLabel->setAlpha(1);
        slideToAnswerShimmeringView->setAlpha(1);
        view()->layoutIfNeeded();
    });
}

// Runs the dial to the end of the track and then answers. Both a released slide and
// answerOnCommand come here, so it cannot count on a drag having gone before.
void RingingCallBody::finishSlideToAnswer() {
    const auto dial = slideDialConstraint();
    // A limit that is not beyond the rest position would leave the dial in place or pull it back.
    // This happens when no drag has measured the track, so the dial is put in its dragged form and
    // the limit measured now.
    if (look_.glassDial && slideDialRestPosition() >= track.limit()) {
        setSlideDialDragging(true, false);
        track.measureLimit(dial->constant(), slideToAnswerView->frame().size);
    }
    const double limit = track.limit();
    const bool islandUnlock = !ignoreDynamicIslandUnlock && metrics_.hasDynamicIsland;
    ui::View::animate(slideFadeDuration, [this, dial, limit, islandUnlock] {
        dial->setConstant(limit);
        if (islandUnlock) playIslandUnlock();
        // Layout has to run inside the block for the constant's change to be animated; without it
        // the dial would jump.
        view()->layoutIfNeeded();
    }, foundation::bound(stepLifetime(), foundation::guard(weak_from_this(),
                                                           [](RingingCallBody& body, bool) {
        if (body.look_.slideAnswer == RingingCallLook::SlideAnswer::endAfterRun) {
            body.after(0.1, [](RingingCallBody& same) { same.callDidEndAction(); });
        } else {
            body.answerAfterSlide();
        }
    })));
}

void RingingCallBody::playIslandUnlock() {
    const auto& host = this->host();
    if (const auto island = host->dynamicIslandImageView()) {
        island->startAnimating();
        const QString first = islandFrameFormat.arg(0, 3, 10, QLatin1Char('0'));
        // The still picture is what remains once the single run is over, so the first frame comes
        // back then.
        island->setImage(screenLook().picture(ChromeAssets::image(first)));
    }
    after(islandGapDelay, [](RingingCallBody& body) {
        ui::View::animate(islandGapDelay, [&body] {
            body.host()->changeStatusBar([](StatusBarState& state) { state.middleSpaceWidth = 0; });
        });
    });
}

// Replaces the track by a loose copy of the dial at the same place in the root, then fades it,
// turns it or both. The copy is needed because the track, with the real dial in it, is hidden.
void RingingCallBody::answerAfterSlide() {
    const auto& root = view();
    acceptAnimationView->setAlpha(1);
    acceptAnimationView->setHidden(false);
    acceptAnimationView->setTransform({});
    slideToAnswerView->setHidden(true);
    acceptAnimationView->setImage(slideToAnswerImageView->image());
    // The picture must stretch with the frame, as the dial's size changes to the target side; the
    // button answer uses Center instead.
    acceptAnimationView->layer()->setContentsGravity(ui::ContentsGravity::Resize);
    acceptAnimationView->setFrame(slideToAnswerImageView->superview()->convertRect(slideToAnswerImageView->frame(), root.get()));
    // A short wait leaves the copy in place of the dial before it starts to change.
    after(0.05, [](RingingCallBody& body) {
        const RingingCallLook& look = body.look_;
        const double side = look.slideTurnedSide.value_or(body.declineButton->frame().size.height);
        const auto& copy = body.acceptAnimationView;
        // Looks that only turn the dial keep its picture. Others fade it, to nothing for fadeOut
        // and to the hang-up picture otherwise.
        if (look.slideAnswer != RingingCallLook::SlideAnswer::turnDial) {
            const ui::Image fadeTo = look.slideAnswer == RingingCallLook::SlideAnswer::fadeOut ? ui::Image() : body.picture(hangUpFadePicture);
            auto fade = std::make_shared<ui::Transition>();
            fade->type = ui::TransitionType::Fade;
            fade->duration = look.slideFadeDuration;
            // A transition blends from the layer's content before a change to that after it, so
            // the order is old image, transition, new image.
            copy->setImage(body.slideToAnswerImageView->image());
            copy->layer()->addAnimation(fade, imageFadeKey);
            copy->setImage(fadeTo);
        }
        if (look.slideAnswer == RingingCallLook::SlideAnswer::fadeOut) {
            // No turn follows here; the call ends 0.05 seconds into the fade, which is 0.1 after
            // the copy appeared.
            body.after(0.05, [](RingingCallBody& same) { same.callDidEndAction(); });
            return;
        }
        const double width = body.view()->bounds().size.width;
        ui::View::animate(buttonAnswerDuration, [copy, side, width] {
            const ui::Rect frame = copy->frame();
            // Centred across the root at the same height, without the 4-point rise of the button
            // answer.
            copy->setFrame({width / 2 - side / 2, frame.origin.y, side, side});
            copy->setTransform(copy->transform().rotatedBy(answerTurn));
        }, foundation::bound(body.stepLifetime(), foundation::guard(body.weak_from_this(),
                                                                      [](RingingCallBody& same, bool) { same.callDidEndAction(); })));
    });
}

// The glass dial.

bool RingingCallBody::slideGesturesRecognizeTogether(ui::GestureRecognizer& a, ui::GestureRecognizer& b) const {
    // Allows a pair as soon as the touch gesture is one of the two, in either order; other pairs
    // stay exclusive.
    return slideTouchGesture && (slideTouchGesture.get() == &a || slideTouchGesture.get() == &b);
}

// Brings out the glass dial on touch-down, ahead of a pan. When the finger lifts, the track state
// decides whether the dial shrinks here, as handleSlidePan also ends the drag on its own.
void RingingCallBody::handleSlideDialTouch(ui::GestureRecognizer& recognizer) {
    if (!look_.glassDial) return;
    const auto state = recognizer.state();
    if (state == ui::GestureRecognizerState::Began) {
        track.touchDown();
        setSlideDialDragging(true, true);
    } else if (SlideToAnswerTrack::endsPan(state) && track.touchUpShrinks()) {
        setSlideDialDragging(false, true);
    }
}

void RingingCallBody::setSlideDialDragging(bool dragging, bool animated) {
    // Touch and pan both report the start of a drag; when the state does not change, nothing runs,
    // so the dial's animation is not started twice.
    if (!look_.glassDial || !track.setDragging(dragging)) return;
    ui::Image image;
    double inset = slideDialInset(), trackScale = 1;
    if (dragging) {
        // With live glass behind it the dial needs just the phone glyph, shown at its own size.
        // Otherwise one picture holds glass and glyph together and is stretched to the dial.
        const bool glass = installSlideDialGlass();
        image = picture(glass ? QStringLiteral("phone_glyph_glass_os27") : QStringLiteral("slidetoanswer_glass_dial_os27"));
        slideToAnswerImageView->setContentMode(glass ? ui::ContentMode::Center : ui::ContentMode::ScaleToFill);
        inset = slideDialDraggingInset();
        trackScale = trackScaleWhileDragging;
    } else {
        image = defaultSlideDialImage();
        slideToAnswerImageView->setContentMode(ui::ContentMode::ScaleToFill);
        slideDialGlassView->setHidden(true);
    }
    // The picture dissolves in 0.15 seconds while size and track scale spring for 0.6, so the new
    // picture is already there for most of the movement.
    if (animated) {
        ui::View::transition(slideToAnswerImageView, dialImageDissolve, ui::AnimationOptionTransitionCrossDissolve,
                             [this, image] { slideToAnswerImageView->setImage(image); });
        ui::View::animateWithSpring(dialSpringDuration, 0, dialSpringDamping, 0,
                                    ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionAllowUserInteraction,
                                    [this, inset, trackScale, dragging] { runSlideDialInsetStep(inset, trackScale, dragging); });
    } else {
        slideToAnswerImageView->setImage(image);
        runSlideDialInsetStep(inset, trackScale, dragging);
    }
    if (dragging) {
        // The gleam is transparent during a drag, so its animation stops and starts again
        // afterwards.
        slideGleamLabel->shimmerMaskLayer()->removeAnimation(ShimmerLabel::shimmerKey);
    } else {
        slideGleamLabel->startShimmer();
    }
}

void RingingCallBody::runSlideDialInsetStep(double inset, double trackScale, bool dragging) {
    // With a track 76 high, going from an inset of 4 to -2 makes the dial grow from 68 to 80,
    // because its width follows its height.
    setConstant(slideDialLeadingConstraint, inset);
    setConstant(slideDialTopConstraint, inset);
    slideGleamLabel->setAlpha(dragging ? 0 : 1);
    // Scales the background alone; scaling the track would change the dial and the words with it.
    slideVisualEffectView->setTransform(ui::AffineTransform::scale(trackScale, trackScale));
    // Laying out here puts the new insets inside the caller's animation, or applies them at once
    // when there is none.
    slideToAnswerView->layoutIfNeeded();
}

// Returns false when the system has no live glass, and the caller then uses a drawn picture.
// Otherwise it places the glass once and gives it a new effect for each drag.
bool RingingCallBody::installSlideDialGlass() {
    if (!metrics_.glassSystem) return false;
    if (slideDialGlassView->superview() != slideToAnswerView) {
        slideDialGlassView->removeFromSuperview();
        slideDialGlassView->setUserInteractionEnabled(false);
        // Below the dial picture, so that the glyph stays on top. The edges are tied to the dial,
        // so the glass moves and grows with it.
        slideToAnswerView->insertSubviewBelow(slideDialGlassView, slideToAnswerImageView);
        slideDialGlassView->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(slideDialGlassView), dial = ui::anchors(slideToAnswerImageView);
        ui::LayoutConstraint::activate({own.top.constraintEqualTo(dial.top), own.bottom.constraintEqualTo(dial.bottom),
                                        own.left.constraintEqualTo(dial.left), own.right.constraintEqualTo(dial.right)});
    }
    auto glass = ui::GlassEffect::withStyle(ui::GlassEffectStyle::Clear);
    glass->setInteractive(false);
    slideDialGlassView->setEffect(glass);
    slideDialGlassView->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    slideDialGlassView->setHidden(false);
    slideToAnswerView->layoutIfNeeded();
    clearSlideDialGlassBlur();
    return true;
}

// Returns true when live glass is showing, whether or not its blur had to be changed; a hidden
// view or another effect gives false.
bool RingingCallBody::clearSlideDialGlassBlur() {
    if (slideDialGlassView->isHidden()) return false;
    const auto glass = std::dynamic_pointer_cast<ui::GlassEffect>(slideDialGlassView->effect());
    if (!glass) return false;
    // Writes only on a real change, since viewDidLayoutSubviews calls this repeatedly during a
    // drag. The effect is handed to the view again so that it takes up the new radius.
    if (glass->blurRadius() != 0) {
        glass->setBlurRadius(0);
        slideDialGlassView->setEffect(glass);
    }
    return true;
}

}  // namespace velkaro
