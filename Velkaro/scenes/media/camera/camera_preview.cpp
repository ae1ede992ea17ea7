/*
 * Moves the one camera preview between holder views and turns a cue's camera choices into calls on
 * the controller and its capture manager, leaving the camera alone where nothing needs to change.
 */
#include "Velkaro/scenes/media/camera/camera_preview.h"

#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

// Far past what any camera delivers, and safely a whole number.
constexpr double maximumFrameRate = 1000;
// The frames after the move that lay the picture out again for its new holder.
constexpr int relayoutFrames = 5;

}  // namespace

void movePreviewInto(const std::shared_ptr<ui::View>& holder, MessagesCameraController& camera) {
    const auto& preview = camera.captureManager()->filteredImageView();
    // The old placement goes before the preview leaves its holder, and pinning waits until it has
    // a new superview to pin to.
    removePlacementConstraints(*preview);
    preview->removeFromSuperview();
    holder->insertSubview(preview, 0);
    pinEdgesToSuperview(preview);
    // The holder is laid out first, so the reload finds the preview at its new size.
    holder->layoutIfNeeded();
    preview->needsToReload = relayoutFrames;
    preview->reloadRenderView();
}

void startCameraUnlessPreparing(MessagesCameraController& camera, const ScreenHost& host) {
    if (camera.isRunning() || host.isPreparing()) return;
    camera.start(true);
}

void faceCamera(MessagesCameraController& camera, bool front) {
    const auto position = camera.currentCameraPosition();
    const bool facesFront = position == CameraPosition::front;
    // Switching is a toggle, so it is called only when the side differs; any position but front
    // counts as not front.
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

CaptureManager::RecordResolution recordResolution(RecordResolutionChoice choice) {
    using R = CaptureManager::RecordResolution;
    return choice == RecordResolutionChoice::r4k ? R::r4k : choice == RecordResolutionChoice::r1080 ? R::r1080 : R::r720;
}

void applyFrameRate(MessagesCameraController& camera, std::optional<double> framesPerSecond) {
    // Written as a negated range so that NaN is refused too. The cast drops the fraction: 29.97
    // becomes 29.
    if (!framesPerSecond || !(*framesPerSecond >= 1 && *framesPerSecond <= maximumFrameRate)) return;
    camera.setFrameRate(static_cast<int>(*framesPerSecond));
}

QImage portraitCrop(const QImage& photo) {
    if (photo.isNull()) return {};
    // Keeps the width and sets the height to four thirds of it: 1080 wide gives 1440 high.
    const double width = photo.width();
    return resized(ui::Image(photo), false, true, width, width * 4 / 3, 1).pixels();
}

}  // namespace velkaro
