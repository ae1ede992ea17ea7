/*
 * Sets up what call screens share and applies it again at each step. viewDidLoad stores the look
 * and builds the name area; startBaseStep then reads the look and the call settings afresh and
 * writes texts, fonts, pictures, wallpaper and blur from them. Helpers such as callerNameLabel and
 * showBubblePicture work from the stored callLook_, so a step must refresh it before it calls
 * them. Several results, the texts among them, keep their former value when a cue leaves the
 * setting out.
 */
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/layout/stack_view.h"


namespace velkaro {

namespace {

constexpr double profilePictureSide = 61;
constexpr double leftPictureInset = 14;
constexpr double rightPictureInset = 10;
constexpr double nameStackGap = 12;
constexpr double nameStackTop = 65;
constexpr double nameStackMinimumTop = 20;
constexpr double posterNameStackTop = 40;
// Weaker than the other name-area constraints, which keep their default priority, so the stack can
// leave its wished top while the minimum top still holds.
constexpr float nameStackTopPriority = 100;
constexpr double nameFontSize = 24;
constexpr double typeFontSize = 18;
constexpr double posterNameSize = 75;
constexpr double posterTypeSize = 50;

// The picture file read whole, as large as a data file may be; null when it cannot be read or decoded.
QImage readBubblePicture(const ImageFileSetting& setting) { return QImage::fromData(readDataFileBytes(setting.path)); }

}  // namespace

ScreenLook CallSceneViewController::screenLook() const { return ScreenLook::of(*this); }

CallSceneLook CallSceneViewController::callLookOf(velkaro::Appearance look) {
    return CallSceneLook::forLook(look, currentMetrics<ScreenMetrics>());
}

// The stack holds sourceName above sourceType, so a look with the name below puts the name in
// sourceType. Go through this method and callerTypeLabel rather than the members. The result is
// null when no name area was built and the subclass set no labels.
std::shared_ptr<MarqueeLabel> CallSceneViewController::callerNameLabel() const {
    return callLook_.nameBelowType ? sourceType : sourceName;
}

// Must stay the exact opposite of callerNameLabel, or both texts would land in one label.
std::shared_ptr<MarqueeLabel> CallSceneViewController::callerTypeLabel() const {
    return callLook_.nameBelowType ? sourceName : sourceType;
}

void CallSceneViewController::viewDidLoad() {
    // Stored before any view is built, so callLook() already answers for this look while the rest
    // loads.
    callLook_ = callLookOf(screenLook().look());
    ScenePlayerViewController::viewDidLoad();
    if (buildsNameArea()) buildNameArea();
    for (const auto& label : {sourceName, sourceType}) {
        // A screen whose buildsNameArea() is false gets no labels or pictures from here, hence the
        // null checks in both loops.
        if (label) label->setText(QString());
    }
    for (const auto& picture : {leftProfileImageView, profileImageView}) {
        if (!picture) continue;
        // Aspect fill lets a picture that is not square spill over its frame; clipping cuts off
        // the excess.
        picture->setClipsToBounds(true);
        picture->setContentMode(ui::ContentMode::ScaleAspectFill);
    }
}

// Lays out a row of left picture, name stack and right picture, and keeps the constraints that
// later steps change. The stack takes the room the pictures leave: with the left one 61 wide it
// starts at 14 + 61 + 12 = 87 from the left edge, and with that width at 0 it starts at 26.
void CallSceneViewController::buildNameArea() {
    const auto& root = view();
    const auto edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    std::vector<ui::LayoutConstraintPtr> constraints;

    leftProfileImageView = ui::make<CircleImageView>();
    profileImageView = ui::make<CircleImageView>();
    for (const auto& picture : {leftProfileImageView, profileImageView}) {
        picture->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(picture);
    }
    const auto left = ui::anchors(leftProfileImageView), right = ui::anchors(profileImageView);
    leftProfileImageWidth = left.width.constraintEqualToConstant(profilePictureSide);
    leftConstraint = left.left.constraintEqualTo(edges.left, leftPictureInset);
    profilePictureWidth = right.width.constraintEqualToConstant(profilePictureSide);
    // The constant is added to the edge, so an inset from the right must be negative;
    // startBaseStep negates it in the same way.
    rightConstraint = right.right.constraintEqualTo(edges.right, -rightPictureInset);
    // Width is tied to height, so changing the width constant alone resizes the whole square, down
    // to nothing at 0.
    constraints.insert(constraints.end(), {leftProfileImageWidth, left.width.constraintEqualTo(left.height), leftConstraint,
                                           profilePictureWidth, right.width.constraintEqualTo(right.height), rightConstraint});

    sourceName = ui::make<MarqueeLabel>();
    sourceType = ui::make<MarqueeLabel>();
    sourceName->setFont(ui::Font::systemFont(nameFontSize));
    sourceType->setFont(ui::Font::systemFont(typeFontSize));
    const auto stack = ui::make<ui::StackView>();
    stack->setAxis(ui::LayoutAxis::Vertical);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& label : {sourceName, sourceType}) {
        label->setTextColor(ui::Color::whiteColor());
        stack->addArrangedSubview(label);
    }
    root->addSubview(stack);
    const auto names = ui::anchors(stack);
    sourceTopSpaceConstraint = names.top.constraintEqualTo(safe.top, nameStackTop);
    sourceTopSpaceConstraint->setPriority(nameStackTopPriority);
    constraints.insert(constraints.end(),
                       {names.left.constraintEqualTo(left.right, nameStackGap), names.right.constraintEqualTo(right.left, -nameStackGap),
                        sourceTopSpaceConstraint, names.top.constraintGreaterThanOrEqualTo(safe.top, nameStackMinimumTop),
                        left.centerY.constraintEqualTo(names.centerY), right.centerY.constraintEqualTo(names.centerY)});
    // By now the pictures and the stack all sit under root, the common ancestor that constraints
    // between them need.
    ui::LayoutConstraint::activate(constraints);
}

void CallSceneViewController::viewWillAppear(bool animated) {
    ScenePlayerViewController::viewWillAppear(animated);
    // Asks for the look afresh rather than using callLook_, which is only refreshed in viewDidLoad
    // and startBaseStep.
    if (!callLookOf(screenLook().look()).staysPortrait) return;
    enableRotation = false;
    host()->setRotation(false, forceOrientation);
}

void CallSceneViewController::endScene(bool sameScreenFollows) {
    ScenePlayerViewController::endScene(sameScreenFollows);
    // Counterpart of viewWillAppear: the host was locked for these looks only, so it is released
    // for these only.
    if (callLookOf(screenLook().look()).staysPortrait) host()->setRotation(true, ForceOrientation::none);
}

void CallSceneViewController::applyNameFontStyle(const SettingsByName& settings) {
    if (callLook_.boldNameUnlessStyled) applyNameFontStyle(CallGroup::groupTable().read(settings));
}

void CallSceneViewController::applyNameFontStyle(const CallGroup::Settings& values) {
    if (!callLook_.boldNameUnlessStyled) return;
    using Style = CallGroup::NameFontStyle;
    const auto style = values.nameFontStyle.choice<Style>();
    // An unset style goes on to the bold font. A style that is set but yields no choice differs
    // from both values, so it leaves the font alone like Light or Semibold.
    if (values.nameFontStyle && style != Style::regular && style != Style::automatic) return;
    const auto label = callerNameLabel();
    if (!label) return;
    // Takes the point size from the font in place, so this has to run after startBaseStep has set
    // the size.
    label->setFont(ui::Font::systemFont(label->label()->font().pointSize(), ui::FontWeight::Bold));
}

std::optional<ui::FontWeight> CallSceneViewController::nameFontWeight(const SettingRead& style, ui::FontWeight regular) {
    switch (style.choice<CallGroup::NameFontStyle>().value_or(CallGroup::NameFontStyle::automatic)) {
    case CallGroup::NameFontStyle::bold: return ui::FontWeight::Bold;
    case CallGroup::NameFontStyle::semibold: return ui::FontWeight::Semibold;
    case CallGroup::NameFontStyle::regular: return regular;
    case CallGroup::NameFontStyle::light: return ui::FontWeight::Light;
    case CallGroup::NameFontStyle::automatic: break;
    }
    // Empty rather than a weight, so that the caller can put in its own default.
    return std::nullopt;
}

void CallSceneViewController::shareCallElements(ui::View& name, ui::View& status, ui::View& endButton) {
    using Shared = ui::SharedElementTransition;
    // The root marked the view as the target of the zoom the screen before plays into this one.
    if (transitionMark() == TransitionMark::nextScreen) return;
    // The zoom pairs elements by these strings, so a change to one has to be made on the matching
    // screen too.
    Shared::setIdentifier(*view(), QStringLiteral("CallBackground"));
    Shared::setIdentifier(name, QStringLiteral("CallSenderLabel"));
    Shared::setIdentifier(status, QStringLiteral("CallTimeLabel"));
    Shared::setIdentifier(endButton, QStringLiteral("CallButton"));
}

// The look and the settings come first because everything below reads them. usePoster must be
// settled before posterLook, and a large picture must be in place before the blur, since the
// strong blur works on the pixels the background shows.
void CallSceneViewController::startBaseStep(const SettingsByName& settings) {
    callLook_ = callLookOf(screenLook().look());
    const CallSceneLook& look = callLook_;
    callSettings_ = CallGroup::groupTable().read(settings);
    const CallGroup::Settings& values = callSettings_;
    const auto slider = sliderLeftConstraint.lock();
    if (slider && look.sliderInset) slider->setConstant(*look.sliderInset);
    if (look.pictureInset && leftConstraint && rightConstraint) {
        leftConstraint->setConstant(*look.pictureInset);
        rightConstraint->setConstant(-*look.pictureInset);
    }
    // Falls back to false at every step, whereas usePoster on the next line keeps its former value
    // when the cue does not set it.
    emergencyCall = values.emergencyCall.onIfSet().value_or(false);
    usePoster = values.contactPoster.onIfSet().value_or(usePoster);
    // The poster setting alone enlarges nothing; the look has to allow it as well.
    const bool posterLook = look.postersShowLarge && usePoster;
    const auto nameLabel = callerNameLabel(), typeLabel = callerTypeLabel();
    if (const auto name = values.callerName.textIfSet()) {
        if (nameLabel) nameLabel->setText(*name);
        sourceNameText = *name;
    }
    if (const auto source = values.callSource.textIfSet()) {
        if (typeLabel) typeLabel->setText(*source);
        sourceText = *source;
    }

    // The cue's style wins, then the screen's wish for a regular name, then the look's default. An
    // explicit Regular gives regularNameWeight, which a look may set heavier than regular.
    const ui::FontWeight defaultWeight = keepsRegularNameWeight() ? ui::FontWeight::Regular : look.defaultNameWeight;
    const ui::FontWeight nameWeight = nameFontWeight(values.nameFontStyle, look.regularNameWeight).value_or(defaultWeight);
    if (const auto size = values.nameFontSize.numberIfSet(); size && nameLabel) {
        // The cue's size is cut to whole points before the look's extra is added: 40.7 with an
        // extra of 1 gives 41. A poster ignores the number, yet without a size in the cue neither
        // size nor weight is touched.
        const double points = posterLook ? posterNameSize : static_cast<qint64>(*size) + look.nameSizeExtra;
        nameLabel->setFont(ui::Font::systemFont(points, nameWeight));
    }
    enableOrderProceeByRemote = values.hangUpWithRemote.onIfSet().value_or(enableOrderProceeByRemote);
    if (const auto size = values.sourceFontSize.numberIfSet()) {
        const double points = *size + look.sourceSizeExtra;
        // With a poster the stored size and the label's size part ways: a cue size of 16 and an
        // extra of 4 store 28, while the label is set to 50.
        sourceFontSize = posterLook ? points + 8 : points;
        if (typeLabel) {
            typeLabel->setFont(ui::Font::systemFont(posterLook ? posterTypeSize : points, look.sourceWeight));
        }
    }
    isIncomingCall = values.isIncomingCall.onIfSet().value_or(isIncomingCall);
    if (values.audioSource) {
        using Source = CallGroup::AudioSource;
        // Once a source is set both flags are rewritten, so a source that is neither Bluetooth nor
        // AirPods clears them; an unset one keeps both.
        const auto source = values.audioSource.choice<Source>();
        enableBluetooth = source == Source::bluetooth;
        enableAirPods = source == Source::airPods || source == Source::airPodsPro;
    }

    const bool blurWanted = !values.disableWallpaperBlur.onIfSet().value_or(false);
    const auto largePicture = values.largeProfilePic.as<ImageFileSetting>();
    // A picture that fails to load counts as none, so the step falls back to the wallpaper below.
    const QImage large = largePicture ? largePicture->loadImage() : QImage();
    if (!large.isNull()) {
        // An earlier step may have hidden the view for want of a wallpaper.
        backgroundImageView()->setHidden(false);
        setBackgroundImage(large);
    }
    if (!large.isNull() && isIncomingCallScreen()) {
        // Calls the base class directly, since the picture must stay sharp. With a poster and no
        // such picture, neither branch runs and the blur stays as it was.
        ScenePlayerViewController::setBackgroundBlurred(false);
    } else if (!posterLook) {
        setBackgroundBlurred(blurWanted);
    }
    if (large.isNull()) {
        if (const auto locked = values.wasLocked.onIfSet()) {
            *locked ? applyLockWallpaper() : applyHomeWallpaper();
            // No wallpaper takes an earlier cue's picture away: the emptied view would cover the call in its
            // white, so the call stands on the screen's own black as it does before any picture.
            if (backgroundImageView()->image().isNull()) backgroundImageView()->setHidden(true);
        }
    }

    const auto bubble = values.bubbleProfilePic.as<ImageFileSetting>();
    // Called without a picture too, so that the bubble of an earlier cue collapses.
    showBubblePicture(bubble ? readBubblePicture(*bubble) : QImage(), values.bubbleProfilePicSize.number());

    // Animations still on the root layer would otherwise run on into this step.
    view()->layer()->removeAllAnimations();
    // When the look does not decide the alpha, it is left as the screen has it.
    if (typeLabel && looksSetCallTypeAlpha()) typeLabel->setAlpha(look.typeFade == CallerTypeFade::opaque ? 1 : 0.5);
    if (posterLook && sourceTopSpaceConstraint) sourceTopSpaceConstraint->setConstant(posterNameStackTop);
}

void CallSceneViewController::startRingingVibration() { startVibration(callSettings_.vibrate.choice<VibratePattern>()); }

bool CallSceneViewController::looksSetCallTypeAlpha() const {
    return callLook_.typeFade == CallerTypeFade::opaque || (callLook_.typeFade == CallerTypeFade::halfUnlessPoster && !usePoster);
}

// Shows the picture on the look's side and collapses the other. At 50 percent the side is 50 / 100
// * 61 = 30.5. A null picture sets both widths to 0 and centres the labels; the image view keeps
// its old image, now without any size.
void CallSceneViewController::showBubblePicture(const QImage& picture, double percentage) {
    const bool shown = !picture.isNull();
    const double side = percentage / 100 * profilePictureSide;
    const bool onTheLeft = callLook_.bubbleOnLeft;
    if (shown) {
        const auto& target = onTheLeft ? leftProfileImageView : profileImageView;
        if (target) target->setImage(ui::Image(picture));
    }
    if (leftProfileImageWidth) leftProfileImageWidth->setConstant(shown && onTheLeft ? side : 0);
    if (profilePictureWidth) profilePictureWidth->setConstant(shown && !onTheLeft ? side : 0);
    for (const auto& label : {sourceName, sourceType}) {
        if (label) label->setTextAlignment(shown ? ui::TextAlignment::Left : ui::TextAlignment::Center);
    }
}

// Adds the strong blur of some looks by replacing the background's picture with a blurred copy.
// The source and its result are both kept, so asking again for the same picture costs no second
// blur.
void CallSceneViewController::setBackgroundBlurred(bool blurred) {
    ScenePlayerViewController::setBackgroundBlurred(blurred);
    if (!blurred || !callLook_.strongWallpaperBlur) return;
    const auto& background = backgroundImageView();
    const QImage shown = background->image().pixels();
    // The view may already show the blurred copy from an earlier call; going on would blur it a
    // second time.
    if (shown.isNull() || shown.cacheKey() == os27BlurredImage.cacheKey()) return;
    // cacheKey identifies the image data, not its look: copies that share data match, but the same
    // file loaded again has a new key and is blurred anew.
    if (shown.cacheKey() != os27BlurSourceImage.cacheKey()) {
        os27BlurSourceImage = shown;
        os27BlurredImage = gaussianBlurredPixels(shown, os27WallpaperBlurSigma);
    }
    background->setImage(ui::Image(os27BlurredImage));
}

}  // namespace velkaro
