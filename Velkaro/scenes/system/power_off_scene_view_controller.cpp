/*
 * Registers the power-off key for both generations of the screen and plays the older one, whose
 * three tracks are worked by dragging a knob. The views are made in setUp, placed in viewDidLoad
 * and put back to rest by play at each step, so they must be made and placed before play runs.
 * Drags change the constants of a few kept constraints, and the tracks follow through layout. A
 * knob let go at its end finishes the step; short of it, the knob is animated back. While the
 * power knob slides, a still picture stands in for its blurred track.
 */
#include "Velkaro/scenes/system/power_off_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/system/power_off_os27_scene_view_controller.h"
#include "Velkaro/scenes/system/system_pictures.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/vibrancy_effect.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/rendering/renderer.h"
#include "platform/ui/views/window.h"

namespace velkaro {

namespace {

using L = PowerOffLook;

// A cancelled drag counts as let go too, so an interrupted slide is settled like a finished one
// instead of leaving the knob where it was. The handlers treat every other state they pass here as
// a drag still going on.
bool isReleased(const ui::GestureRecognizer& gesture) {
    return gesture.state() == ui::GestureRecognizerState::Ended || gesture.state() == ui::GestureRecognizerState::Cancelled;
}

// The handlers take the base recognizer type, so the pan is found by a cast; another kind of
// gesture reads as no movement.
double horizontalTranslation(const ui::GestureRecognizer& gesture, const ui::View* in) {
    const auto* pan = dynamic_cast<const ui::PanGestureRecognizer*>(&gesture);
    return pan ? pan->translation(in).x : 0;
}

// The default radius is half the track's height, which makes its ends half circles. The caller has
// to add the track to a view and constrain it, since autoresizing is turned off.
std::shared_ptr<ui::VisualEffectView> makeTrack(ui::BlurEffectStyle style, double cornerRadius = L::buttonHeight / 2) {
    auto track = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(style));
    track->setCornerConfiguration(ui::CornerConfiguration::fixed(cornerRadius));
    track->layer()->setMasksToBounds(true);
    track->setTranslatesAutoresizingMaskIntoConstraints(false);
    return track;
}

std::shared_ptr<ui::Label> makeLabel(const QString& text, const ui::Font& font) {
    auto label = ui::make<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(ui::Color::whiteColor());
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

}  // namespace

// One key serves both screens: the factory runs when a screen is wanted and chooses by look, so
// callers need not know that there are two. The pictures are registered first, before a screen can
// be made that asks for them.
void PowerOffSceneViewController::registerScreen() {
    registerSystemPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance look) -> std::shared_ptr<ScenePlayerViewController> {
        switch (PowerOffLook::bodyForLook(look)) {
        case PowerOffLook::Body::afterOS26: return ui::make<PowerOffSceneOS27ViewController>();
        case PowerOffLook::Body::upToOS26: break;
        }
        return ui::make<PowerOffSceneViewController>();
    });
}

// Makes the views that the build methods, trackWidth and play rely on. They have no parent yet;
// viewDidLoad adds them, so this has to run before it.
void PowerOffSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    powerOffEffectView = makeTrack(ui::BlurEffectStyle::SystemThinMaterialLight);
    medicalIDEffectView = makeTrack(ui::BlurEffectStyle::Light);
    sosEffectView = makeTrack(ui::BlurEffectStyle::Light);
    slideToUnlockView = ui::make<ShimmeringView>();
    powerOffDescriptionLabel = ui::make<ui::Label>();
    blackView = ui::make<ui::View>();
}

// The emergency track is the one to measure, as both its ends are fixed to the screen. The other
// two have their left end tied to a knob and grow narrower during a drag, though at rest all three
// are equally wide. The value holds after a layout pass.
double PowerOffSceneViewController::trackWidth() const { return sosEffectView->frame().size.width; }

// Makes a round knob with a centred picture and sends its drags to the given handler. The
// constraint handed back through left is already active, and moving the knob means changing its
// constant. The vertical place is left to the caller, who ties the knob to its track.
std::shared_ptr<ui::View> PowerOffSceneViewController::makeKnob(const ui::Color& color, const QString& picture,
                                                                 ui::LayoutConstraintPtr& left,
                                                                 void (PowerOffSceneViewController::*handler)(ui::GestureRecognizer&)) {
    const auto& root = view();
    auto knob = ui::make<ui::View>();
    knob->setBackgroundColor(color);
    knob->layer()->setCornerRadius(L::knobSize / 2);
    knob->layer()->setMasksToBounds(true);
    root->addSubview(knob);
    knob->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto icon = ui::make<ui::ImageView>(screenLook().picture(picture));
    knob->addSubview(icon);
    icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(knob), image = ui::anchors(icon);
    // A first value; returnToRest adds the gap between knob and track before a step is shown.
    left = own.left.constraintEqualTo(ui::anchors(root).left, L::sideSpace);
    ui::LayoutConstraint::activate({left, own.width.constraintEqualToConstant(L::knobSize), own.height.constraintEqualToConstant(L::knobSize),
                                    image.centerX.constraintEqualTo(own.centerX), image.centerY.constraintEqualTo(own.centerY)});
    // The screen owns the knob and the knob owns this recognizer, so the callback holds the screen
    // weakly; a strong hold would be a cycle that keeps both alive.
    knob->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>(
        foundation::guard(weakSelf<PowerOffSceneViewController>(),
                          [handler](PowerOffSceneViewController& screen, ui::GestureRecognizer& pan) { (screen.*handler)(pan); })));
    return knob;
}

// Parent and track are separate because the power text lives inside a vibrancy view but is centred
// on the whole track. The label is added before its constraints are activated, as the two views
// need a common ancestor by then.
std::shared_ptr<ui::Label> PowerOffSceneViewController::addTrackText(const std::shared_ptr<ui::View>& parent,
                                                                      const std::shared_ptr<ui::View>& track, const QString& text,
                                                                      double size) {
    auto label = makeLabel(text, ui::Font::systemFont(size, ui::FontWeight::Medium));
    parent->addSubview(label);
    const auto own = ui::anchors(label), around = ui::anchors(track);
    ui::LayoutConstraint::activate({own.centerY.constraintEqualTo(around.centerY), own.centerX.constraintEqualTo(around.centerX, L::textOffset)});
    return label;
}

// The order of the calls matters. The Medical ID track is placed against the emergency track,
// which must be in the view first. The black cover comes after the tracks and the cancel button so
// that it lies over them, and the track's picture is inserted right beneath that cover.
void PowerOffSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    applyLockWallpaper();
    setBackgroundBlurred(true);
    buildPowerTrack();
    buildSosTrack();
    buildCancel();
    buildMedicalIDTrack();
    const auto& root = view();
    blackView->setBackgroundColor(ui::Color::black());
    blackView->setAlpha(0);
    root->addSubview(blackView);
    pinEdgesToSuperview(blackView);
    buildPowerTrackPicture();
    // Lifted above the black cover, so the knob stays visible while the rest fades.
    root->bringSubviewToFront(powerOffView);
}

// Builds the track from back to front: blur, text, shimmer, note line, knob. The track has no
// width of its own: its right end is fixed and its left end hangs on the knob, so a knob moved 100
// points right leaves the track 100 points shorter.
void PowerOffSceneViewController::buildPowerTrack() {
    const auto& root = view();
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    root->addSubview(powerOffEffectView);
    const auto vibrancy = ui::make<ui::VisualEffectView>(
        std::make_shared<ui::VibrancyEffect>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::ExtraLight)));
    // Vibrancy works on what is in its own content view, laid inside the blur's content view, so
    // the text goes there and not straight onto the track.
    powerOffEffectView->contentView()->addSubview(vibrancy);
    pinEdgesToSuperview(vibrancy);
    powerOffLabel = addTrackText(vibrancy->contentView(), powerOffEffectView, L::powerOffText, 18);
    powerOffLabel->setTextColor(L::powerOffTextColor);

    // The same text in the same font as the label beneath, and centred on the same point, so the
    // moving shine falls on the letters.
    const auto shimmerText = ui::make<ui::Label>();
    shimmerText->setText(L::powerOffText);
    shimmerText->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
    shimmerText->setTextColor(ui::Color::whiteColor());
    shimmerText->setTextAlignment(ui::TextAlignment::Center);
    // The content view gets no constraints here, so it needs a size from its text.
    shimmerText->sizeToFit();
    slideToUnlockView->setContentView(shimmerText);
    slideToUnlockView->setShimmering(true);
    root->addSubview(slideToUnlockView);
    slideToUnlockView->setTranslatesAutoresizingMaskIntoConstraints(false);

    // One line made of three pieces in order: a picture, the grey text and a second picture. As a
    // single attributed string it is centred and hidden as a whole.
    ui::AttributedString findable;
    const ui::TextAttributes greyText{.font = ui::Font::systemFont(15), .foregroundColor = L::findableGrey};
    makeImageAttachmentString(findable, screenLook().picture(L::findPicture), true);
    findable.append(L::findableText, greyText);
    makeImageAttachmentString(findable, screenLook().picture(L::disclosurePicture), true);
    powerOffDescriptionLabel->setAttributedText(findable);
    root->addSubview(powerOffDescriptionLabel);
    powerOffDescriptionLabel->setTranslatesAutoresizingMaskIntoConstraints(false);

    // Made after the track, as the track's left end is constrained to it below.
    powerOffView = makeKnob(ui::Color::whiteColor(), L::powerPicture, powerOffLeftConstraint, &PowerOffSceneViewController::didPanPowerOff);
    const auto track = ui::anchors(powerOffEffectView), knob = ui::anchors(powerOffView), shimmer = ui::anchors(slideToUnlockView);
    const auto line = ui::anchors(powerOffDescriptionLabel);
    ui::LayoutConstraint::activate({
        track.height.constraintEqualToConstant(L::buttonHeight), track.right.constraintEqualTo(edges.right, -L::sideSpace),
        track.top.constraintEqualTo(safe.top, L::trackGap), track.left.constraintEqualTo(knob.left, -L::buttonSpaceSize),
        shimmer.width.constraintEqualToConstant(200), shimmer.height.constraintEqualToConstant(200),
        shimmer.centerX.constraintEqualTo(track.centerX, L::textOffset), shimmer.centerY.constraintEqualTo(track.centerY),
        line.centerX.constraintEqualTo(edges.centerX), line.top.constraintEqualTo(track.bottom, L::captionGap),
        knob.centerY.constraintEqualTo(track.centerY),
    });
}

void PowerOffSceneViewController::buildPowerTrackPicture() {
    const auto& root = view();
    powerTrackClip = ui::make<ui::View>();
    powerTrackClip->layer()->setCornerRadius(L::buttonHeight / 2);
    powerTrackClip->layer()->setMasksToBounds(true);
    powerTrackClip->setUserInteractionEnabled(false);
    powerTrackClip->setHidden(true);
    powerTrackClip->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Just beneath the black cover, over the other tracks, which it never overlaps: while the knob slides,
    // all the screen beneath the clip stays as it was, so the frames keep it as one picture.
    root->insertSubviewBelow(powerTrackClip, blackView);
    powerTrackPicture = ui::make<ui::ImageView>();
    powerTrackClip->addSubview(powerTrackPicture);
    powerTrackPicture->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto clip = ui::anchors(powerTrackClip), track = ui::anchors(powerOffEffectView), edges = ui::anchors(root);
    const auto picture = ui::anchors(powerTrackPicture);
    // Kept as members because the place and size are known only once the screen is laid out;
    // showPowerTrackPicture fills them in.
    pictureLeft = picture.left.constraintEqualTo(edges.left);
    pictureTop = picture.top.constraintEqualTo(edges.top);
    pictureWidth = picture.width.constraintEqualToConstant(0);
    pictureHeight = picture.height.constraintEqualToConstant(0);
    // The clip reaches past the track's right end, which the picture holds rounded already.
    ui::LayoutConstraint::activate({clip.left.constraintEqualTo(track.left), clip.right.constraintEqualTo(track.right, L::buttonHeight),
                                    clip.top.constraintEqualTo(track.top), clip.bottom.constraintEqualTo(track.bottom), pictureLeft,
                                    pictureTop, pictureWidth, pictureHeight});
}

// Unlike the other two, this knob does not travel: its left end is fixed and it grows to the
// right, so a drag changes its width and the track keeps its full size.
void PowerOffSceneViewController::buildSosTrack() {
    const auto& root = view();
    const auto edges = ui::anchors(root);
    root->addSubview(sosEffectView);
    sosDragView = ui::make<ui::View>();
    sosDragView->setBackgroundColor(L::sosRed);
    sosDragView->layer()->setCornerRadius(L::knobSize / 2);
    sosDragView->layer()->setMasksToBounds(true);
    root->addSubview(sosDragView);
    sosDragView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const ui::Image sos = screenLook().picture(L::sosPicture);
    const auto icon = ui::make<ui::ImageView>(sos);
    sosDragView->addSubview(icon);
    icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    sosDragView->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>(foundation::guard(
        weakSelf<PowerOffSceneViewController>(), [](PowerOffSceneViewController& screen, ui::GestureRecognizer& pan) { screen.didPanSos(pan); })));
    // Added after the knob and so drawn over it, which is why didPanSos takes the text away as
    // soon as a drag begins.
    sosLabel = addTrackText(root, sosEffectView, screenLook().language().emergencyCall(), 22);
    const auto caption = makeLabel(L::sosCaption, ui::Font::systemFont(16));
    root->addSubview(caption);
    const auto track = ui::anchors(sosEffectView), knob = ui::anchors(sosDragView), image = ui::anchors(icon), under = ui::anchors(caption);
    sosWidthConstraint = knob.width.constraintEqualToConstant(L::knobSize);
    // The icon keeps to the knob's right end, centred while the knob is round.
    const double iconInset = std::abs(sos.size().width - L::knobSize) / 2;
    // With an icon 30 wide in a knob 60 wide the inset is 15: the icon spans 15 to 45 and is
    // centred. Stretched to 200, the knob carries it at 155 to 185.
    ui::LayoutConstraint::activate({
        track.height.constraintEqualToConstant(L::buttonHeight), track.left.constraintEqualTo(edges.left, L::sideSpace),
        track.right.constraintEqualTo(edges.right, -L::sideSpace), track.centerY.constraintEqualTo(edges.centerY),
        knob.height.constraintEqualToConstant(L::knobSize), sosWidthConstraint,
        knob.left.constraintEqualTo(track.left, L::buttonSpaceSize), knob.centerY.constraintEqualTo(track.centerY),
        image.centerY.constraintEqualTo(knob.centerY), image.right.constraintEqualTo(knob.right, -iconInset),
        under.centerX.constraintEqualTo(edges.centerX), under.top.constraintEqualTo(track.bottom, L::captionGap),
    });
}

// Placed from the bottom up: the text stands on the safe area and the circle above the text.
void PowerOffSceneViewController::buildCancel() {
    const auto& root = view();
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    cancelView = makeTrack(ui::BlurEffectStyle::SystemThinMaterialLight, L::knobSize / 2);
    root->addSubview(cancelView);
    cancelView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(foundation::guard(
        weakSelf<PowerOffSceneViewController>(), [](PowerOffSceneViewController& screen, ui::GestureRecognizer& tap) { screen.end(tap); })));
    cancelLabel = makeLabel(screenLook().language().cancel(), ui::Font::systemFont(16));
    const auto& label = cancelLabel;
    root->addSubview(label);
    const auto close = ui::make<ui::ImageView>(screenLook().picture(L::closePicture));
    // The cross lies over the circle as a sibling, so it must let touches through to reach the tap
    // recognizer on the circle.
    close->setUserInteractionEnabled(false);
    root->addSubview(close);
    close->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto circle = ui::anchors(cancelView), text = ui::anchors(label), image = ui::anchors(close);
    ui::LayoutConstraint::activate({
        circle.width.constraintEqualToConstant(L::knobSize), circle.height.constraintEqualToConstant(L::knobSize),
        circle.centerX.constraintEqualTo(edges.centerX), circle.bottom.constraintEqualTo(text.top, -L::cancelLabelGap),
        text.centerX.constraintEqualTo(circle.centerX), text.bottom.constraintEqualTo(safe.bottom, -L::trackGap),
        image.centerX.constraintEqualTo(circle.centerX), image.centerY.constraintEqualTo(circle.centerY),
    });
}

// Needs the emergency track in the view already, as this one stands on top of it. The text is
// added before the knob, so the knob slides over it.
void PowerOffSceneViewController::buildMedicalIDTrack() {
    const auto& root = view();
    const auto edges = ui::anchors(root);
    root->addSubview(medicalIDEffectView);
    medicalIDLabel = addTrackText(root, medicalIDEffectView, L::medicalIDText, 22);
    medicalIDView = makeKnob(ui::Color::whiteColor(), L::medicalIDPicture, medicalIDLeftConstraint,
                             &PowerOffSceneViewController::didPanMedicalID);
    const auto track = ui::anchors(medicalIDEffectView), knob = ui::anchors(medicalIDView);
    ui::LayoutConstraint::activate({
        track.height.constraintEqualToConstant(L::buttonHeight), track.right.constraintEqualTo(edges.right, -L::sideSpace),
        track.bottom.constraintEqualTo(ui::anchors(sosEffectView).top, -L::trackGap),
        track.left.constraintEqualTo(knob.left, -L::buttonSpaceSize), knob.centerY.constraintEqualTo(track.centerY),
    });
}

// Runs for each step, also when the screen is already showing, so all that a drag or an earlier
// cue changed has to be set again here.
void PowerOffSceneViewController::play(const Step& step) {
    // Must come before the settings: it shows the Medical ID text, which the setting below may
    // then hide.
    returnToRest();
    applyLockWallpaper();
    setBackgroundBlurred(true);
    if (const auto shown = step.settings.useMedicalID.onIfSet()) {
        // The text and the knob are siblings of the track, not children, so hiding the track alone
        // would leave them on screen.
        for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(medicalIDEffectView), medicalIDView,
                                                      std::static_pointer_cast<ui::View>(medicalIDLabel)}) {
            part->setHidden(!*shown);
        }
    }
    powerOffDescriptionLabel->setHidden(step.settings.hideLocation.on());
    powerOffLabel->setBackgroundColor(ui::Color::clear());
    // Dropped so that the next slide draws the track anew over the wallpaper of this step;
    // showPowerTrackPicture reuses a picture it still finds.
    powerTrackPicture->setImage({});
    sosLabel->setText(step.screenLook.language().emergencyCall());
    cancelLabel->setText(step.screenLook.language().cancel());
}

// Sets the resting values at once, without animation. They must agree with the values to which the
// return animations lead, or the next arrival would differ from a knob that sprang back.
void PowerOffSceneViewController::returnToRest() {
    blackView->setAlpha(0);
    // The value slidePowerKnob gives for a knob at rest: 1 + 0.5.
    powerOffView->setAlpha(1.5);
    // The track's left end lies buttonSpaceSize left of the knob, so this puts it exactly at
    // sideSpace, matching its distance from the right edge.
    powerOffLeftConstraint->setConstant(L::sideSpace + L::buttonSpaceSize);
    medicalIDLeftConstraint->setConstant(L::sideSpace + L::buttonSpaceSize);
    sosWidthConstraint->setConstant(L::knobSize);
    showLivePowerTrack();
    medicalIDLabel->setHidden(false);
    sosLabel->setAlpha(1);
}

// Moves the knob while the finger is down and settles the slide on release. The position is
// counted from the track's left end at rest, not from the screen's edge.
void PowerOffSceneViewController::didPanPowerOff(ui::GestureRecognizer& pan) {
    const double width = trackWidth();
    const double x = PowerOffSlide::position(width, horizontalTranslation(pan, view().get()));
    if (!isReleased(pan)) {
        slidePowerKnob(x);
        return;
    }
    // The screen stays black here; the next play brings it back to rest.
    if (x >= PowerOffSlide::endPosition(width)) {
        callDidEndAction();
        return;
    }
    const auto weak = weakSelf<PowerOffSceneViewController>();
    // The layout call belongs inside the animation: the new constant takes effect in a layout
    // pass, and a later pass would make the knob jump. The picture stays in place on the way back,
    // and the live track returns when the animation is over.
    ui::View::animate(L::returnDuration, foundation::guard(weak, [](PowerOffSceneViewController& screen) {
                          screen.blackView->setAlpha(0);
                          screen.powerOffView->setAlpha(1.5);
                          screen.powerOffLeftConstraint->setConstant(L::sideSpace + L::buttonSpaceSize);
                          screen.view()->layoutIfNeeded();
                      }),
                      foundation::guard(weak, [](PowerOffSceneViewController& screen, bool) { screen.showLivePowerTrack(); }));
}

// The hidden clip marks the first move of a slide, so the swap to the picture is made once and
// later moves change just two alphas and a constant.
void PowerOffSceneViewController::slidePowerKnob(double position) {
    if (powerTrackClip->isHidden()) showPowerTrackPicture();
    // With r at 1 the cover is clear; at 0.4 the cover is at 0.6 and the knob at 0.9; at 0 the
    // screen is black and the knob half visible.
    const double r = PowerOffSlide::rest(trackWidth(), position);
    blackView->setAlpha(1 - r);
    powerOffView->setAlpha(r + 0.5);
    powerOffLeftConstraint->setConstant(position + L::sideSpace);
}

// Swaps the live blur for its picture. The text is hidden first because it lies inside the track
// and would otherwise be drawn into the picture.
void PowerOffSceneViewController::showPowerTrackPicture() {
    slideToUnlockView->setHidden(true);
    powerOffLabel->setHidden(true);
    const auto& root = view();
    // The track's frame is read next and must reflect the current constraints.
    root->layoutIfNeeded();
    // Where the track lies whole, at rest.
    const ui::Rect whole(L::sideSpace, powerOffEffectView->frame().origin.y, root->bounds().size.width - 2 * L::sideSpace, L::buttonHeight);
    const double scale = currentMetrics<ScreenMetrics>().scale;
    // Rounded outwards to whole pixels so the picture is not resampled. At scale 3, a top of 100.5
    // is pixel 301.5 and becomes 301, and dividing by the scale again places the picture at 100.33
    // points.
    const QRect pixels = QRectF(whole.origin.x * scale, whole.origin.y * scale, whole.size.width * scale, whole.size.height * scale)
                             .toAlignedRect();
    // The live track must still be visible here, since it is what gets drawn; it is hidden at the
    // end. A second slide in the same step finds the picture ready.
    if (powerTrackPicture->image().isNull()) powerTrackPicture->setImage(pictureOfPowerTrack(pixels, scale));
    // Fixed there, the picture is cut by the clip as the track's left end follows the knob.
    pictureLeft->setConstant(pixels.x() / scale);
    pictureTop->setConstant(pixels.y() / scale);
    pictureWidth->setConstant(pixels.width() / scale);
    pictureHeight->setConstant(pixels.height() / scale);
    powerTrackClip->setHidden(false);
    powerOffEffectView->setHidden(true);
}

// Undoes showPowerTrackPicture but keeps the picture for another slide. It does no harm when the
// live track is showing already.
void PowerOffSceneViewController::showLivePowerTrack() {
    powerOffEffectView->setHidden(false);
    powerTrackClip->setHidden(true);
    slideToUnlockView->setHidden(false);
    powerOffLabel->setHidden(false);
}

ui::Image PowerOffSceneViewController::pictureOfPowerTrack(const QRect& pixels, double scale) {
    // The track as the frame shows it at rest with its text gone, over the wallpaper: what lies beneath
    // it stays for the whole slide, so its blur is made once instead of in every frame.
    const auto& root = view();
    const auto& layers = root->subviews();
    std::vector<std::shared_ptr<ui::View>> above;
    bool past = false;
    for (const auto& subview : layers) {
        // The test comes before the mark is updated, so the track itself is not collected, just
        // what is drawn after it, such as the knob and the note line. Views already hidden are
        // left out, or the loop that restores the others would reveal them.
        if (past && !subview->isHidden()) above.push_back(subview);
        past = past || subview == powerOffEffectView;
    }
    for (const auto& subview : above) subview->setHidden(true);
    // The whole window over black, as its host draws it: what lies under the screen shows through it.
    const auto window = root->window();
    const ui::View& drawn = window ? static_cast<const ui::View&>(*window) : *root;
    // Where the screen's corner lies in the window, as the asked-for pixels are counted from the
    // screen but the frame is drawn from the window. A screen 20 points down at scale 3 shifts the
    // cut by 60 pixels.
    const ui::Point at = root->convertPoint({0, 0}, &drawn);
    const QImage frame = ui::Renderer(scale).render(*drawn.layer(), drawn.bounds().size, ui::Color::black());
    for (const auto& subview : above) subview->setHidden(false);
    QImage part = frame.copy(pixels.translated(qRound(at.x * scale), qRound(at.y * scale)));
    // Marks the pixels as dense, so the image measures in points and not in pixels.
    part.setDevicePixelRatio(scale);
    return ui::Image(part, scale);
}

// The same course as the power slide, but with neither a fade nor a picture: the text goes while
// the knob moves.
void PowerOffSceneViewController::didPanMedicalID(ui::GestureRecognizer& pan) {
    const double width = trackWidth();
    const double x = PowerOffSlide::position(width, horizontalTranslation(pan, view().get()));
    if (!isReleased(pan)) {
        medicalIDLabel->setHidden(true);
        medicalIDLeftConstraint->setConstant(x + L::sideSpace);
        return;
    }
    if (x >= PowerOffSlide::endPosition(width)) {
        callDidEndAction();
        return;
    }
    const auto weak = weakSelf<PowerOffSceneViewController>();
    ui::View::animate(L::returnDuration, foundation::guard(weak, [](PowerOffSceneViewController& screen) {
                          screen.medicalIDLeftConstraint->setConstant(L::sideSpace + L::buttonSpaceSize);
                          // Laid out within the animation so the knob glides back; the text waits
                          // for the end, or the knob would pass over it.
                          screen.view()->layoutIfNeeded();
                      }),
                      foundation::guard(weak, [](PowerOffSceneViewController& screen, bool) { screen.medicalIDLabel->setHidden(false); }));
}

// Uses alpha instead of hiding the text, so that it can fade in again during the return. The first
// event just clears the text; the width follows from the next one on.
void PowerOffSceneViewController::didPanSos(ui::GestureRecognizer& pan) {
    if (pan.state() == ui::GestureRecognizerState::Began) {
        sosLabel->setAlpha(0);
        return;
    }
    const double width = trackWidth();
    const double w = PowerOffSlide::width(width, horizontalTranslation(pan, view().get()));
    if (!isReleased(pan)) {
        sosWidthConstraint->setConstant(w);
        return;
    }
    // Compared as a width, since this knob stretches: the end is reached when it is wide enough,
    // not when its left end has moved.
    if (w >= PowerOffSlide::endWidth(width)) {
        callDidEndAction();
        return;
    }
    // Text and width return together in one animation, and no completion is needed because nothing
    // was swapped or hidden.
    ui::View::animate(L::returnDuration, foundation::guard(weakSelf<PowerOffSceneViewController>(), [](PowerOffSceneViewController& screen) {
                          screen.sosLabel->setAlpha(1);
                          screen.sosWidthConstraint->setConstant(L::knobSize);
                          screen.view()->layoutIfNeeded();
                      }));
}

// Ends the step on a recognized tap and ignores the recognizer's other states.
void PowerOffSceneViewController::end(ui::GestureRecognizer& tap) {
    if (tap.state() == ui::GestureRecognizerState::Recognized) callDidEndAction();
}

}  // namespace velkaro
