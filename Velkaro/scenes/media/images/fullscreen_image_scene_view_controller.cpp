/*
 * Shows one picture in a zooming scroll view under an overlay image, and refits it as steps, sizes
 * and zoom change. Views are made in setUp and wired in viewDidLoad; each step then goes through
 * play, which sets picture, margins, taps, sound, time and overlay before laying the picture out.
 * layoutImage sizes the image view by hand, while constraints place the scroll view around it, and
 * centerContent turns the spare room into insets. A sound is loaded in play but started in
 * viewDidAppear, with useFile carrying the answer between them. endScene gives the status bar its
 * time back unless the same kind of screen follows.
 */
#include "Velkaro/scenes/media/images/fullscreen_image_scene_view_controller.h"

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QFileInfo>

#include <algorithm>

namespace velkaro {

namespace {

// A picture as an image view shows it: none for one that did not decode.
ui::Image shown(const QImage& picture) { return picture.isNull() ? ui::Image() : ui::Image(picture); }

// Taps and fingers a tap recogniser takes.
int tapCount(const SettingRead& setting) { return static_cast<int>(std::clamp(setting.number(), 1.0, 5.0)); }

// No cue, or a cue without a transition choice, counts as not cutting, so the status bar then
// changes with its usual animation.
bool cutsIn(const std::shared_ptr<Cue>& cue) {
    if (!cue) return false;
    return screenSettingsTable().read(cue->settingsByName()).transitionType.choice<ScreenTransition>() == ScreenTransition::cut;
}

}  // namespace

void FullscreenImageSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<FullscreenImageSceneViewController>(); });
}

void FullscreenImageSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
    imageView = ui::make<ui::ImageView>();
    overlayImageView = ui::make<ui::ImageView>();
}

void FullscreenImageSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());

    scrollView->setDelegate(self<FullscreenImageSceneViewController>());
    scrollView->setMinimumZoomScale(minimumZoomScale);
    scrollView->setMaximumZoomScale(maximumZoomScale);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    // centerContent owns the insets; automatic safe-area insets added to them would push the
    // picture off centre.
    scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    scrollView->setClipsToBounds(true);
    // Touches stay off until play has read the zoom setting.
    scrollView->setUserInteractionEnabled(false);
    imageView->setClipsToBounds(true);
    imageView->setBackgroundColor(ui::Color::clear());
    imageView->setContentMode(ui::ContentMode::ScaleToFill);
    scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(scrollView);
    scrollView->addSubview(imageView);

    // The four constraints are kept so that play can move the margins by their constants. The
    // image view gets none, since layoutImage places it by bounds, centre and transform.
    const auto edges = ui::anchors(root), scroll = ui::anchors(scrollView);
    topConstraint = scroll.top.constraintEqualTo(edges.top);
    bottomConstraint = scroll.bottom.constraintEqualTo(edges.bottom);
    leftConstraint = scroll.left.constraintEqualTo(edges.left);
    rightConstraint = scroll.right.constraintEqualTo(edges.right);
    ui::LayoutConstraint::activate({topConstraint, bottomConstraint, leftConstraint, rightConstraint});

    addPinchZoom(scrollView);

    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<FullscreenImageSceneViewController>(), &FullscreenImageSceneViewController::didTap);
    tapGesture->setCancelsTouchesInView(false);
    root->addGestureRecognizer(tapGesture);

    overlayImageView->setUserInteractionEnabled(false);
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Added last, the overlay lies above the scroll view; with its interaction off, pinches still
    // reach the picture beneath.
    root->addSubview(overlayImageView);
}

// Margins, content mode, picture and tap switch keep their earlier value when a step leaves them
// unset. The picture and fillsArea_ must be in place before layoutImage, which reads both.
void FullscreenImageSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    applyPicture(step);
    scrollView->setUserInteractionEnabled(settings.enableZoom.on());
    if (const auto top = settings.topSpace.numberIfSet()) topConstraint->setConstant(*top);
    // Bottom and right constants are negated because coordinates grow downwards and rightwards: a
    // bottom space of 100 gives -100, lifting the edge by 100 points.
    if (const auto bottom = settings.bottomSpace.numberIfSet()) bottomConstraint->setConstant(-*bottom);
    if (const auto left = settings.leftSpace.numberIfSet()) leftConstraint->setConstant(*left);
    if (const auto right = settings.rightSpace.numberIfSet()) rightConstraint->setConstant(-*right);
    startVibration(settings.vibrate.choice<VibratePattern>());
    applyTaps(step);
    loadSound(step);
    hideTime(step.host, settings.hideTimeOnStatusBar.on(), cue);
    if (const auto mode = settings.contentMode.choice<ui::ContentMode>()) {
        imageView->setContentMode(*mode);
        // Filling and stretching need the whole area to fill; only a fitted picture keeps its own shape.
        fillsArea_ = *mode != ui::ContentMode::ScaleAspectFit;
    }
    applyOverlay(step);
    layoutImage(true);
}

void FullscreenImageSceneViewController::applyPicture(const Step& step) {
    if (const auto picture = step.settings.imageFile.as<ImageFileSetting>()) imageView->setImage(shown(picture->loadImage()));
    // Read after the file, so the last photo wins when both are set. With the switch on and no
    // photo taken, the view is left empty.
    if (step.settings.useLastPhoto.on()) imageView->setImage(shown(lastPhoto(step)));
}

QImage FullscreenImageSceneViewController::lastPhoto(const Step& step) {
    return step.cue ? step.cue->lastPhotoImage : QImage();
}

void FullscreenImageSceneViewController::applyTaps(const Step& step) {
    const auto& settings = step.settings;
    // Two settings feed one switch; the second read wins when both are set.
    if (const auto on = settings.olderTapToContinue.onIfSet()) tapToContinue = *on;
    if (const auto on = settings.tapToContinue.onIfSet()) tapToContinue = *on;
    // tapCount holds both numbers within 1 to 5, so 0 asks for one tap and 9 for five.
    tapGesture->setNumberOfTapsRequired(tapCount(settings.numberOfTaps));
    tapGesture->setNumberOfTouchesRequired(tapCount(settings.numberOfFingers));
}

void FullscreenImageSceneViewController::loadSound(const Step& step) {
    // Cleared first, so a step without a usable sound does not start the one an earlier step
    // loaded.
    useFile = false;
    const auto sound = step.settings.audio.as<AudioFileSetting>();
    if (!sound || sound->fileName.isEmpty() || !QFileInfo(sound->path).isFile()) return;
    useFile = true;
    AudioPlayer::shared()->loadURL(QUrl::fromLocalFile(sound->path));
}

// Does nothing without a status bar or when the time is already as asked. For a cut, animation is
// turned off together with the change and back on in a second change; if it was off beforehand it
// stays off.
void FullscreenImageSceneViewController::hideTime(ScreenHost& host, bool hidden, const std::shared_ptr<Cue>& transitionCue) {
    if (!host.statusBar() || host.statusBarState().hidesTimeForCue == hidden) return;
    const bool animationOffBefore = host.statusBarState().disableAnimation;
    const bool cut = cutsIn(transitionCue);
    host.changeStatusBar([&](StatusBarState& bar) {
        bar.hidesTimeForCue = hidden;
        bar.disableAnimation = animationOffBefore || cut;
    });
    if (cut && !animationOffBefore) host.changeStatusBar([](StatusBarState& bar) { bar.disableAnimation = false; });
}

void FullscreenImageSceneViewController::endScene(bool sameScreenFollows) {
    // A picture following a picture keeps the time as the first left it.
    if (!sameScreenFollows) {
        const auto host = this->host();
        hideTime(*host, false, host->currentCue());
    }
    SceneScreen::endScene(sameScreenFollows);
}

void FullscreenImageSceneViewController::applyOverlay(const Step& step) {
    const auto& settings = step.settings;
    if (const auto overlay = settings.overlayImageFile.as<ImageFileSetting>()) overlayImageView->setImage(shown(overlay->loadImage()));
    // Unlike the main picture, the overlay keeps the image it has when there is no last photo.
    if (settings.overlayLastPhoto.on() && !lastPhoto(step).isNull()) overlayImageView->setImage(ui::Image(lastPhoto(step)));
    if (const auto color = settings.backgroundColor.as<ColorSetting>()) {
        view()->setBackgroundColor(ui::Color(color->red, color->green, color->blue, color->alpha));
    }
    if (const auto radius = step.look.overlay.cornerRadius) overlayImageView->layer()->setCornerRadius(*radius);
    // The corner radius rounds the image itself only while the view clips, and clipping also trims
    // what aspect fill pushes past the frame.
    overlayImageView->setClipsToBounds(true);
    overlayImageView->setFrame(step.look.overlay.frame);
}

void FullscreenImageSceneViewController::viewDidAppear(bool animated) {
    SceneScreen::viewDidAppear(animated);
    if (!useFile) return;
    const auto& sounds = AudioPlayer::shared();
    sounds->setIsPlaying(true);
    if (sounds->playStatusChangeCallback) sounds->playStatusChangeCallback(true);
    sounds->play();
}

// Runs on every layout pass, so the picture is refitted only when the scroll view's size really
// changed, and then without losing the zoom. An empty size is not remembered, so the first real
// one still triggers a fit.
void FullscreenImageSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    const ui::Size size = scrollView->bounds().size;
    if (size.width <= 0 || size.height <= 0) return;
    if (size != lastLayoutSize_) {
        lastLayoutSize_ = size;
        layoutImage(false);
    }
    centerContent();
}

void FullscreenImageSceneViewController::layoutImage(bool resetZoom) {
    const ui::Image& picture = imageView->image();
    if (picture.isNull()) return;
    // Margins set just before are applied now; otherwise the bounds read below would be the old
    // ones.
    view()->layoutIfNeeded();
    const ui::Size bounds = scrollView->bounds().size, natural = picture.size();
    if (bounds.width <= 0 || bounds.height <= 0 || natural.width <= 0 || natural.height <= 0) return;
    // The smaller ratio shows the whole picture: 200 by 100 in 400 by 800 gives min(2, 8) = 2, so
    // 400 by 200. With fillsArea_ the view takes the full 400 by 800 and the content mode shapes
    // the picture inside it.
    const double fit = std::min(bounds.width / natural.width, bounds.height / natural.height);
    const ui::Size fitted = fillsArea_ ? bounds : ui::Size{natural.width * fit, natural.height * fit};
    scrollView->setMinimumZoomScale(minimumZoomScale);
    scrollView->setMaximumZoomScale(maximumZoomScale);
    if (resetZoom) scrollView->setZoomScale(1.0);
    const double zoom = std::max(scrollView->zoomScale(), scrollView->minimumZoomScale());
    // Bounds hold the unzoomed size and the transform the zoom. Half the zoomed size as centre
    // puts the top left corner at the content's origin: 400 by 200 at zoom 2 is centred at (400,
    // 200) in content of 800 by 400.
    imageView->setTransform(ui::AffineTransform::scale(zoom, zoom));
    imageView->setBounds({{0, 0}, fitted});
    imageView->setCenter({fitted.width * zoom / 2, fitted.height * zoom / 2});
    scrollView->setContentSize(fitted * zoom);
    if (!resetZoom && zoom != scrollView->zoomScale()) scrollView->setZoomScale(zoom);
    centerContent();
    if (resetZoom) {
        // The offset starts at minus the insets, so this must follow centerContent: a top inset of
        // 300 needs an offset of -300 for the picture to sit in the middle.
        const ui::EdgeInsets inset = scrollView->contentInset();
        scrollView->setContentOffset({-inset.left, -inset.top});
    }
}

void FullscreenImageSceneViewController::centerContent() {
    const ui::Size bounds = scrollView->bounds().size, content = scrollView->contentSize();
    // Half the spare room goes on each side: content 200 high in bounds of 800 gets 300 above and
    // below. Content larger than the bounds would give a negative number, so it gets 0 and scrolls
    // to its edges.
    const double horizontal = std::max(0.0, (bounds.width - content.width) * 0.5);
    const double vertical = std::max(0.0, (bounds.height - content.height) * 0.5);
    scrollView->setContentInset({vertical, horizontal, vertical, horizontal});
}

void FullscreenImageSceneViewController::didTap(ui::GestureRecognizer&) {
    if (tapToContinue && didEndAction) didEndAction();
}

}  // namespace velkaro
