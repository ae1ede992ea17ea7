/*
 * Fetches the live picture of the shared camera front end, places it in a call's screen, shapes
 * its shadow and records it. The picture belongs to the shared capture manager, so placing it in
 * one screen takes it away from whichever screen held it before. A recording lasts from a
 * successful start to the first finish, and a single flag tracks it.
 */
#include "Velkaro/scenes/calls/common/video_call_camera.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/layer.h"

#include <QPainterPath>

namespace velkaro {

std::shared_ptr<RenderContainerView> videoCallCameraPicture() {
    return MessagesCameraController::shared()->captureManager()->filteredImageView();
}

void placeVideoCallCameraPicture(const std::shared_ptr<ui::View>& root, const std::shared_ptr<ui::View>& dimmingView) {
    const auto picture = videoCallCameraPicture();
    // Both views go in at index 1: the picture, inserted second, pushes the dimming view up to
    // index 2. Swapping the two inserts would put the dimming behind the picture.
    root->insertSubview(dimmingView, 1);
    removeAllConstraints(*picture);
    picture->removeFromSuperview();
    root->insertSubview(picture, 1);
    root->layoutIfNeeded();
    picture->reloadRenderView();
    // With its constraints removed the picture is placed by its frame alone, so the mask has to
    // count again before the frame is set.
    picture->setTranslatesAutoresizingMaskIntoConstraints(true);
    picture->setFrame(root->bounds());
    dimmingView->setFrame(picture->frame());
    root->layoutIfNeeded();
    picture->layoutIfNeeded();
    // Laid out again at the screen's size: the layout above still had the size of the screen it came from.
    picture->reloadRenderView();
    picture->layoutIfNeeded();
    if (const auto& shown = picture->renderView()) shown->layoutIfNeeded();
}

void applyVideoCallPictureFrame(RenderContainerView& picture, ui::View& backing) {
    const auto& shadow = *backing.layer();
    const auto layer = picture.layer();
    layer->setShadowOpacity(shadow.shadowOpacity());
    layer->setShadowRadius(shadow.shadowRadius());
    layer->setShadowColor(shadow.shadowColor());
    layer->setShadowOffset(shadow.shadowOffset());
    QPainterPath shape;
    const ui::Rect bounds = picture.bounds();
    // The path is in the layer's own coordinates, so it starts at 0,0 wherever the picture sits.
    // Size and corner radius are read once here; after either changes this has to run again.
    shape.addRoundedRect(QRectF(0, 0, bounds.width(), bounds.height()), layer->cornerRadius(), layer->cornerRadius());
    layer->setShadowPath(shape);
    backing.setFrame(picture.frame());
    backing.layer()->setCornerRadius(layer->cornerRadius());
}

bool VideoCallRecording::start(SaveCameraResolution resolution, bool withFilter) {
    const auto front = MessagesCameraController::shared();
    const auto captureManager = front->captureManager();
    // Both values go in before startRecording, which takes neither as an argument.
    captureManager->resolution = static_cast<CaptureManager::RecordResolution>(resolution);
    captureManager->enableRecordFilter = withFilter;
    recording_ = front->startRecording(true);
    if (!recording_) {
        writeDiagnosticLine(QStringLiteral("%1: nothing to save: the camera does not run or there is no documents folder").arg(screenName_));
    }
    return recording_;
}

void VideoCallRecording::finish(std::function<void()> done) {
    if (!recording_) {
        if (done) done();
        return;
    }
    // Cleared before asking, so the screen's end after the call's end does not finish it again.
    recording_ = false;
    // The callback holds copies of the name and done instead of this, so it does not depend on the
    // recording object still being there when the file is finished.
    MessagesCameraController::shared()->stopRecording(
        true, thumbnailTime, [name = screenName_, done = std::move(done)](bool success, const QString& error) {
            if (!success) writeDiagnosticLine(QStringLiteral("%1: the recording was not saved: %2").arg(name, error));
            if (done) done();
        });
}

}  // namespace velkaro
