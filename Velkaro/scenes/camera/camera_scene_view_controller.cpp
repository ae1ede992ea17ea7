#include "Velkaro/scenes/camera/camera_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

void CameraSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<CameraSceneViewController>(); });
}

void CameraSceneViewController::play(const Step& step) {
    didSetupStatusBar = true;
    const auto front = MessagesCameraController::shared();
    front->captureManager()->selectBestFormat();
    view()->setBackgroundColor(ui::Color::black());
    const CameraCue::Settings& read = step.settings;
    if (!cameraViewController_) embedCamera(step);
    if (const auto useLast = read.useLastPhoto.onIfSet()) cameraViewController_->lastPhotoImageView()->setHidden(!*useLast);
    cameraViewController_->startPreview(true);
    if (const auto selfie = read.defaultSelfieCamera.onIfSet()) {
        front->isSelfieForSim = *selfie;
        if (*selfie != front->isFrontCamera()) front->switchCamera();
    }
    cameraViewController_->buildInterface();
    if (const auto stay = read.stayInCue.onIfSet()) stayInCue_ = *stay;
}

// The first set-up makes the camera app and keeps it for the screen's life; its zoom list and flash are
// those of that first cue.
void CameraSceneViewController::embedCamera(const Step& step) {
    cameraViewController_ = ui::make<MessagesCameraViewController>(
        CameraScreenContext{step.screenLook.followingKit(), step.screenLook.sharedLanguage(), host()});
    if (const auto mode = step.settings.zoomMode.textIfSet()) cameraViewController_->zoomListMode = *mode;
    if (const auto flash = step.settings.flashOn.onIfSet()) cameraViewController_->isFlashOn = *flash;
    cameraViewController_->applyCalibratedColors(step.host.calibrationColor());
    addChild(cameraViewController_);
    view()->addSubview(cameraViewController_->view());
    pinEdgesToSuperview(cameraViewController_->view());
    const auto weak = weakSelf<CameraSceneViewController>();
    cameraViewController_->didTakeShotAction = foundation::guard(weak, [](CameraSceneViewController& screen, std::optional<QImage> image) {
        screen.didTakeShot(image);
    });
    cameraViewController_->didSkipAction = foundation::guard(weak, [](CameraSceneViewController& screen) {
        if (!screen.stayInCue_) screen.callDidEndAction();
    });
}

void CameraSceneViewController::didTakeShot(const std::optional<QImage>& image) {
    const QImage photo = image ? image->scaled(photoFrameSize(image->size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
    // The photo is kept even when the step ended meanwhile, so it is bound to the screen, not the step.
    foundation::DispatchQueue::main().async(foundation::guard(weakSelf<CameraSceneViewController>(), [photo](CameraSceneViewController& screen) {
        screen.host()->sharedState().keepTakenPhoto(photo);
        const auto& thumbnail = screen.cameraViewController_->lastPhotoImageView();
        thumbnail->setImage(photo.isNull() ? ui::Image() : ui::Image(photo));
        thumbnail->setContentMode(ui::ContentMode::ScaleAspectFill);
        if (!screen.stayInCue_) screen.callDidEndAction();
    }));
}

void CameraSceneViewController::handleEnterKey() {
    if (cameraViewController_) cameraViewController_->record();
}

}  // namespace velkaro
