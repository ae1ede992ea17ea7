#include "Velkaro/scenes/camera/camera_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"

namespace velkaro {

void CameraSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<CameraSceneViewController>(); });
}

void CameraSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    ScenePlayerViewController::setupScene(settings, cue);
    didSetupStatusBar = true;
    const auto front = MessagesCameraController::shared();
    front->captureManager()->selectBestFormat();
    view()->setBackgroundColor(ui::Color::black());
    const CameraCue::Settings read = CameraCue::settingsTable().read(settings);
    if (!cameraViewController_) {
        cameraViewController_ = ui::make<MessagesCameraViewController>(player());
        if (const auto mode = read.zoomMode.textIfSet()) cameraViewController_->zoomListMode = *mode;
        if (const auto flash = read.flashOn.onIfSet()) cameraViewController_->isFlashOn = *flash;
        if (const auto owner = player()) cameraViewController_->applyCalibratedColors(owner->calibrateColor());
        addChild(cameraViewController_);
        view()->addSubview(cameraViewController_->view());
        pinEdgesToSuperview(cameraViewController_->view());
        std::weak_ptr<CameraSceneViewController> weak = std::static_pointer_cast<CameraSceneViewController>(shared_from_this());
        cameraViewController_->didTakeShotAction = [weak](std::optional<QImage> image) {
            if (const auto self = weak.lock()) self->didTakeShot(image);
        };
        cameraViewController_->didSkipAction = [weak] {
            if (const auto self = weak.lock(); self && !self->stayInCue_) self->callDidEndAction();
        };
    }
    if (const auto useLast = read.useLastPhoto.onIfSet()) cameraViewController_->lastPhotoImageView()->setHidden(!*useLast);
    cameraViewController_->startPreview(true);
    if (const auto selfie = read.defaultSelfieCamera.onIfSet()) {
        front->isSelfieForSim = *selfie;
        if (*selfie != front->isFrontCamera()) front->switchCamera();
    }
    cameraViewController_->buildInterface();
    if (const auto stay = read.stayInCue.onIfSet()) stayInCue_ = *stay;
}

void CameraSceneViewController::didTakeShot(const std::optional<QImage>& image) {
    const QImage photo = image ? image->scaled(photoFrameSize(image->size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
    std::weak_ptr<CameraSceneViewController> weak = std::static_pointer_cast<CameraSceneViewController>(shared_from_this());
    foundation::DispatchQueue::main().async([weak, photo] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto owner = self->player()) {
            owner->lastPhotoImage = photo;
            owner->lastPhotoImage2 = photo;
        }
        self->cameraViewController_->lastPhotoImageView()->setImage(photo.isNull() ? ui::Image() : ui::Image(photo));
        self->cameraViewController_->lastPhotoImageView()->setContentMode(ui::ContentMode::ScaleAspectFill);
        if (!self->stayInCue_) self->callDidEndAction();
    });
}

void CameraSceneViewController::handleEnterKey() {
    if (cameraViewController_) cameraViewController_->record();
}

}  // namespace velkaro
