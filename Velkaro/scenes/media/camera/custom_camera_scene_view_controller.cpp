/*
 * Shows the live camera under an overlay picture and turns each accepted press into a photo. A
 * step's play sets the shared camera, the overlays and the tap area; the view's tap, the Enter key
 * and the host's tap area then all come to pressShutter. That shows the shutter picture and leaves
 * takePhoto to run 0.4 s later, whose JPEG comes back over the main queue to handlePhotoData.
 * There the photo is kept, saved if asked, and the step's tap action runs last. From takePhoto
 * until the photo is handled, didTapView_ turns presses away.
 */
#include "Velkaro/scenes/media/camera/custom_camera_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/camera/camera_preview.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/answering_guard.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"


namespace velkaro {

namespace {

constexpr double shutterDuration = 0.4;

// A null picture gives an empty image, so a scene without an overlay leaves the live preview
// uncovered.
ui::Image shown(const QImage& picture) { return picture.isNull() ? ui::Image() : ui::Image(picture); }

// No value means the setting holds no image file, so callers keep what they have. A file that is
// set gives a value even when its picture is null, so callers that need pixels check isNull too.
std::optional<QImage> loadedImage(const SettingRead& setting) {
    const auto file = setting.as<ImageFileSetting>();
    return file ? std::optional(file->loadImage()) : std::nullopt;
}

}  // namespace

void CustomCameraSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<CustomCameraSceneViewController>(); });
}

void CustomCameraSceneViewController::setUp() {
    SceneScreen::setUp();
    // Made once, before the first play, because loadOverlays gives it a picture before it has a
    // superview.
    overlayImageView_ = ui::make<ui::ImageView>();
}

void CustomCameraSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // The weak reference keeps the recognizer, which the screen's own view holds, from keeping the
    // screen alive.
    tap->addAction(foundation::guard(weakSelf<CustomCameraSceneViewController>(),
                                     [](CustomCameraSceneViewController& screen, ui::GestureRecognizer&) { screen.pressShutter(); }));
    view()->addGestureRecognizer(tap);
}

void CustomCameraSceneViewController::play(const Step& step) {
    const auto camera = MessagesCameraController::shared();
    startCameraUnlessPreparing(*camera, step.host);
    didTapView_ = false;
    view()->setBackgroundColor(ui::Color::black());
    const auto& read = step.settings;
    // The side is settled before the lens, since a lens choice takes effect only while a back
    // camera is active.
    if (const auto selfie = read.selfie.onIfSet()) faceCamera(*camera, *selfie);
    if (const auto lens = read.cameraLens.choice<CameraLensChoice>()) applyLensChoice(*camera, *lens);
    saveToDevice_ = read.saveToDevice.on();
    // Cleared first, because the screen may be playing another cue and must not keep the former
    // cue's action.
    tapAction_ = nullptr;
    if (read.tapAction.choice<CustomCameraCue::TapAction>() == CustomCameraCue::TapAction::gotoNextCue) {
        tapAction_ = [this] { callDidEndAction(); };
    }
    loadOverlays(step);
    installTapArea(step);
    movePreviewInto(view(), *camera);
    overlayImageView_->setClipsToBounds(true);
    overlayImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    // On a further step the overlay is still in the view: it is taken out with its constraints, so
    // that they don't pile up and it comes back above the preview.
    if (overlayImageView_->superview()) {
        removePlacementConstraints(*overlayImageView_);
        overlayImageView_->removeFromSuperview();
    }
    overlayImageView_->setUserInteractionEnabled(false);
    view()->addSubview(overlayImageView_);
    pinEdgesToSuperview(overlayImageView_);
}

// A later cue without a picture keeps the one an earlier cue gave.
void CustomCameraSceneViewController::loadOverlays(const Step& step) {
    if (const auto standby = loadedImage(step.settings.standbyOverlay)) {
        overlayImage_ = *standby;
        overlayImageView_->setImage(shown(overlayImage_));
    }
    if (const auto shutter = loadedImage(step.settings.shutterClicked)) shutterImage_ = *shutter;
}

void CustomCameraSceneViewController::installTapArea(const Step& step) {
    const auto mask = loadedImage(step.settings.shutterTapAreaImage);
    // An empty TapAreaMask hits everywhere, so installing a null picture would claim every touch.
    if (!mask || mask->isNull()) return;
    tapArea_.load(*mask);
    const auto weak = weakSelf<CustomCameraSceneViewController>();
    // The host passes screen fractions to the first callback and calls the second for a press;
    // once the screen is gone, no point is a hit.
    step.host.setOverlayTapArea(
        foundation::guard(
            weak, [](CustomCameraSceneViewController& screen, double fx, double fy) { return screen.tapArea_.isHit(fx, fy); },
            [](double, double) { return false; }),
        foundation::guard(weak, [](CustomCameraSceneViewController& screen) { screen.pressShutter(); }));
}

void CustomCameraSceneViewController::endSetUpWhenReady(std::function<void()> completion) {
    if (completion) {
        // If the screen goes away before that turn, the completion is dropped. The status bar
        // below is released without waiting for it.
        foundation::DispatchQueue::main().async(
            foundation::guard(weakSelf<CustomCameraSceneViewController>(), [completion = std::move(completion)](CustomCameraSceneViewController&) { completion(); }));
    }
    letStatusBarAnimate();
}

void CustomCameraSceneViewController::endScene(bool sameScreenFollows) {
    // The callbacks belong to this scene's mask, so they go before the base class ends the scene.
    host()->setOverlayTapArea(nullptr, nullptr);
    SceneScreen::endScene(sameScreenFollows);
}

// Presses during the shutter's moment each take one more photo; only a photo being handled holds them.
void CustomCameraSceneViewController::pressShutter() {
    if (didTapView_) return;
    overlayImageView_->setImage(shown(shutterImage_));
    // Each press sets its own timer: presses at 0 and 0.2 s take photos at 0.4 and 0.6 s.
    after<CustomCameraSceneViewController>(shutterDuration, [](CustomCameraSceneViewController& screen) { screen.takePhoto(); });
}

void CustomCameraSceneViewController::takePhoto() {
    didTapView_ = true;
    overlayImageView_->setImage(shown(overlayImage_));
    const auto weak = weakSelf<CustomCameraSceneViewController>();
    // The step's token is taken when the photo is asked for, so a late answer is measured against
    // the step that asked.
    MessagesCameraController::shared()->takeJPEGPhoto([weak, step = stepLifetime()](QByteArray jpeg, std::optional<QString>) {
        foundation::DispatchQueue::main().async(
            foundation::guard(weak, [jpeg, step](CustomCameraSceneViewController& screen) { screen.handlePhotoData(jpeg, step); }));
    });
}

// The photo is kept and saved even when its step ended meanwhile; only the tap action belongs to the step.
void CustomCameraSceneViewController::handlePhotoData(const QByteArray& jpeg, const foundation::LifetimeToken& step) {
    const QImage photo = portraitCrop(QImage::fromData(jpeg));
    host()->sharedState().keepTakenPhoto(photo);
    didTapView_ = false;
    // Runs at once without saving, otherwise after the library's answer, whatever the outcome, so
    // a failed save cannot hold up the scene.
    const auto finish = foundation::guard(weakSelf<CustomCameraSceneViewController>(), [step](CustomCameraSceneViewController& screen) {
        if (!step.hasEnded() && screen.tapAction_) screen.tapAction_();
    });
    if (!saveToDevice_) return finish();
    // The library writes the whole frame as delivered, into a file of its own that appears only whole, and
    // says itself when it could not.
    PhotoLibrary::shared()->savePhoto(jpeg, [finish](const PhotoLibrary::Outcome&) { finish(); });
}

}  // namespace velkaro
