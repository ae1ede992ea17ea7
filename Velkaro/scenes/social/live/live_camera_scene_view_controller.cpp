/*
 * Runs a live stream screen over the shared camera, from preview to live to close. The play method
 * reads the step's settings, puts the camera picture in the media area and, when the step starts
 * live, begins recording and goes live; otherwise the record button or Enter does so later. The
 * flags saveToFile, isRecordingToFile and isSaving together decide whether a recording may start
 * or stop. Saving ends in a callback, so a step can be over before the flags clear.
 */
#include "Velkaro/scenes/social/live/live_camera_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/social/live/instagram_live_scene_view_controller.h"
#include "Velkaro/scenes/social/live/tiktok_live_scene_view_controller.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_engine.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double thumbnailTime = 1;
// The capture manager keeps its rate as a 32-bit number; beyond this no camera goes.
constexpr double fastestFrameRate = 240;

}  // namespace

void LiveCameraSceneViewController::registerScreens() {
    SceneScreenRegistry::registerScreen(scene_keys::instagramLive, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> {
        return ui::make<InstagramLiveSceneViewController>();
    });
    SceneScreenRegistry::registerScreen(scene_keys::tiktokLive, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> {
        return ui::make<TiktokLiveSceneViewController>();
    });
}

LiveCameraSceneViewController::LiveCameraSceneViewController(const LiveStreamStyle& style,
                                                             const SettingsTable<LiveStreamCue::Settings>& table)
    : LiveStreamSceneViewController(style, table), liveIconImageView(ui::make<ui::ImageView>()), recordButton(ui::make<ui::Button>()) {}

// The base class sets up the overlay first; buildControls then places this screen's own views, and
// the table's offset is adjusted last.
void LiveCameraSceneViewController::viewDidLoad() {
    LiveStreamSceneViewController::viewDidLoad();
    recordButton->addTarget(self<LiveCameraSceneViewController>(), &LiveCameraSceneViewController::didTapRecord,
                            ui::ControlEventTouchUpInside, "didTapRecord:");
    buildControls();
    tableViewBottomOffset->setConstant(-8);
}

void LiveCameraSceneViewController::play(const Step& step) {
    readViewerSettings(step);
    // Keeps the count as the step gave it, because viewerCount moves on with the stream. A step
    // without the setting leaves the earlier start value in place.
    if (step.settings.startingViewers.numberIfSet()) startViewerCount = viewerCount;
    applyVersion(step);
    startCamera(step);
    const auto& values = step.settings;
    // An unset mode keeps the current one, which is live on a new screen.
    if (values.startingMode) recordingMode = values.startingMode.choice<LiveStartingMode>() == LiveStartingMode::recording;
    updateModeVisibility();
    const auto front = MessagesCameraController::shared();
    // A rate that is not finite is skipped, and the rest are clamped before the cast so that they
    // fit an int: 1000 becomes 240, 0.5 becomes 1 and 29.97 becomes 29.
    if (const auto fps = values.fps.numberIfSet(); fps && std::isfinite(*fps)) {
        front->setFrameRate(static_cast<int>(std::clamp(*fps, 1.0, fastestFrameRate)));
        front->applyFrameRate();
    }
    if (const auto filter = values.recordWithColorFilter.onIfSet()) recordWithFilter = *filter;
    if (const auto resolution = values.saveCameraResolution.choice<SaveCameraResolution>()) {
        // Any choice other than 4K or 1080 records at 720; with no choice the earlier resolution
        // stays.
        recordResolution = *resolution == SaveCameraResolution::r4k     ? CaptureManager::RecordResolution::r4k
                           : *resolution == SaveCameraResolution::r1080 ? CaptureManager::RecordResolution::r1080
                                                                        : CaptureManager::RecordResolution::r720;
    }
    showPreview();
    // Unlike the filter, the resolution and the X icon setting, this one does not carry over: a
    // step that leaves out "Record Video" does not record.
    saveToFile = false;
    if (const auto record = values.recordVideo.onIfSet()) saveToFile = *record;
    if (const auto disable = values.disableXIcon.onIfSet()) disableXIcon = *disable;
    // switchCamera flips to the other side rather than choosing one, so it is called only when the
    // wanted side differs from the current one.
    if (const auto useFront = values.frontCamera.onIfSet(); useFront && *useFront != front->isFrontCamera()) {
        front->switchCamera();
    }
    // Comes after the resolution, filter and preview steps: startSavingRecording hands the first
    // two to the capture manager and takes a snapshot of the media area. In preview mode this
    // waits for the record button or Enter.
    if (saveToFile && recordingMode) startSavingRecording();
    setUpStream(step);
    if (recordingMode) startLiveMode();
    finishSetUp(step);
}

// The camera belongs to the player: it is started only when idle and not while a scene is prepared.
void LiveCameraSceneViewController::startCamera(const Step& step) {
    const auto front = MessagesCameraController::shared();
    if (!front->isRunning() && !step.host.isPreparing()) front->start(true);
    front->applyFrameRate();
}

// The preview view belongs to the shared capture manager and may still sit in another screen, so
// its old constraints and parent are dropped before it is pinned here. Layout runs before the
// reload so that the render view is reloaded at its new size.
void LiveCameraSceneViewController::showPreview() {
    const auto& preview = MessagesCameraController::shared()->captureManager()->filteredImageView();
    ui::removeAllConstraints(*preview);
    preview->removeFromSuperview();
    mediaRootView->addSubview(preview);
    pinEdgesToSuperview(preview);
    mediaRootView->layoutIfNeeded();
    preview->reloadRenderView();
}

void LiveCameraSceneViewController::startLiveMode() {
    recordingMode = true;
    updateModeVisibility();
    startViewerTimer(viewerInterval());
    startCommentTimer();
    after<LiveCameraSceneViewController>(0, [](LiveCameraSceneViewController& screen) { screen.startHeartEmitter(); });
}

void LiveCameraSceneViewController::startSavingRecording() {
    // A second start, a start while the last movie is still being saved, and a start without
    // "Record Video" all do nothing, so callers need not check.
    if (isRecordingToFile || isSaving || !saveToFile) return;
    const auto front = MessagesCameraController::shared();
    host()->sharedState().setLastShot(mediaRootView->snapshot());
    const auto& manager = front->captureManager();
    manager->resolution = recordResolution;
    manager->enableRecordFilter = recordWithFilter;
    // The flag takes the result of the start, so after a failed start it stays false and
    // stopSavingRecording has nothing to stop.
    isRecordingToFile = front->startRecording(true);
}

// Can be called twice for one recording: the close button calls it, and endScene calls it again.
// The second call finds isSaving set, or isRecordingToFile already cleared, and returns.
void LiveCameraSceneViewController::stopSavingRecording() {
    if (!isRecordingToFile || isSaving || !saveToFile) return;
    isSaving = true;
    // The front end answers on the main queue, with or without a file, so the flags always clear; the
    // answer may come after the step, so it is bound to the screen.
    MessagesCameraController::shared()->stopRecording(
        true, thumbnailTime, foundation::guard(weakSelf<LiveCameraSceneViewController>(), [](LiveCameraSceneViewController& screen, bool, const QString&) {
            // Both flags clear together, and only here, so no new recording can start between the
            // stop and the answer.
            screen.isSaving = false;
            screen.isRecordingToFile = false;
        }));
}

void LiveCameraSceneViewController::didTapRecord(ui::Control&) {
    if (recordingMode) return;
    startSavingRecording();
    startLiveMode();
}

void LiveCameraSceneViewController::handleEnterKey() {
    if (!recordingMode) {
        startSavingRecording();
        startLiveMode();
        return;
    }
    liveEnterKey();
}

void LiveCameraSceneViewController::didTapClose(ui::Control&) {
    // A disabled button leaves the recording running as well as the step; the step can still end
    // by other means, through endScene.
    if (disableXIcon) return;
    stopSavingRecording();
    callDidEndAction();
}

void LiveCameraSceneViewController::endScene(bool sameScreenFollows) {
    // Covers steps that end without a tap on the close button, so their recording is stopped and
    // saved too.
    stopSavingRecording();
    stopViewerTimer();
    LiveStreamSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
