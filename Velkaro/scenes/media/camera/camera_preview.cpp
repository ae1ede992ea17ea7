#include "Velkaro/scenes/media/camera/camera_preview.h"

#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/views/view.h"

namespace velkaro {

void movePreviewInto(const std::shared_ptr<ui::View>& holder, MessagesCameraController& camera) {
    const auto& preview = camera.captureManager()->filteredImageView();
    removePlacementConstraints(*preview);
    preview->removeFromSuperview();
    holder->insertSubview(preview, 0);
    pinEdgesToSuperview(preview);
    holder->layoutIfNeeded();
    preview->reloadRenderView();
}

void startCameraUnlessPreparing(MessagesCameraController& camera, const std::shared_ptr<CuePlayer>& player) {
    if (camera.isRunning() || (player && player->isPreparing)) return;
    camera.start(true);
}

void faceCamera(MessagesCameraController& camera, bool front) {
    const auto position = camera.currentCameraPosition();
    const bool facesFront = position == CameraPosition::front;
    if (front != facesFront) camera.switchCamera();
}

void applyLensChoice(MessagesCameraController& camera, CameraLensChoice lens) {
    using Lens = CaptureManager::CameraLens;
    const auto& manager = camera.captureManager();
    manager->preferredLens = lens == CameraLensChoice::wide        ? Lens::ultrawide
                             : lens == CameraLensChoice::telephoto ? Lens::telephoto
                                                                   : Lens::normal;
    manager->applyPreferredLens();
}

QImage portraitCrop(const QImage& photo) {
    if (photo.isNull()) return {};
    const double width = photo.width();
    return resized(ui::Image(photo), false, true, width, width * 4 / 3, 1).pixels();
}

}  // namespace velkaro
