/*
 * Hosts a complete camera screen as a child and hands it the cue's settings. The first play embeds
 * the child; each play then passes on the settings its cue gives and starts the preview. Results
 * come back through three callbacks: a recording refreshes the thumbnail, a shot is cropped and
 * kept as the player's last photo, and a skip keeps nothing. A shot or a skip ends the step unless
 * stayInCue_ holds it, while a recording leaves it running.
 */
#include "Velkaro/scenes/media/camera/video_camera_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/media/camera/camera_preview.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/alert_controller.h"

namespace velkaro {

namespace {

const QString olderLookTitle = QStringLiteral("Error");
const QString olderLookMessage = QStringLiteral("This cue requires iOS 26 theme and device.");
const QString olderLookButton = QStringLiteral("OK");

// Either landscape side counts, as the child and the capture manager are only told whether the
// scene is turned.
bool isLandscape(ForceOrientation orientation) {
    return orientation == ForceOrientation::landscapeLeft || orientation == ForceOrientation::landscapeRight;
}

}  // namespace

void VideoCameraSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<VideoCameraSceneViewController>(); });
}

void VideoCameraSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    ignoreOrientation = true;
}

void VideoCameraSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    host()->setHomeBarHidden(true);
    if (!look().warnsOfOlderLook) return;
    // The performer dismisses it and the camera goes on working.
    const auto alert = ui::make<ui::AlertController>(olderLookTitle, olderLookMessage, ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction::create(olderLookButton, ui::AlertAction::Style::Default));
    present(alert, true);
}

void VideoCameraSceneViewController::play(const Step& step) {
    const auto camera = MessagesCameraController::shared();
    const auto& manager = camera->captureManager();
    const auto& read = step.settings;
    didSetupStatusBar = true;
    step.host.changeStatusBar([](StatusBarState& bar) { bar.hiddenForStep = true; });
    view()->setBackgroundColor(ui::Color::black());
    // Embedding comes first because the lines below use the child. It happens once, so what
    // embedCamera reads (saving, zoom mode, flash) comes from the first cue and stays for later
    // cues on this screen.
    if (!cameraViewController_) embedCamera(step);
    // A setting the cue leaves out changes nothing, so the value in force stays. Resolution and
    // filter are set on the shared capture manager, not on this screen.
    if (const auto resolution = read.saveCameraResolution.choice<RecordResolutionChoice>()) {
        manager->resolution = recordResolution(*resolution);
    }
    if (const auto filter = read.recordWithColorFilter.onIfSet()) manager->enableRecordFilter = *filter;
    applyFrameRate(*camera, read.frameRate.numberIfSet());
    // The setting says to show the last photo and the view asks whether to hide it, hence the
    // negation.
    if (const auto useLast = read.useLastPhoto.onIfSet()) cameraViewController_->lastPhotoImageView()->setHidden(!*useLast);
    if (const auto selfie = read.defaultSelfieCamera.onIfSet()) {
        camera->isSelfieForSim = *selfie;
        faceCamera(*camera, *selfie);
    }
    // Both run on every step, not just the first, once the movie size, frame rate and camera side
    // have been dealt with.
    cameraViewController_->startPreview(true);
    cameraViewController_->buildInterface();
    if (const auto stay = read.stayInCue.onIfSet()) stayInCue_ = *stay;
}

void VideoCameraSceneViewController::embedCamera(const Step& step) {
    const auto& read = step.settings;
    cameraViewController_ = ui::make<MessagesCameraViewController>(
        CameraScreenContext{step.screenLook.followingKit(), step.screenLook.sharedLanguage(), host()});
    // The child's layout and the shared capture manager get the same value; if they differed, the
    // screen and its recordings would disagree about the turn. The manager is also set to false
    // for an upright scene, which clears a former landscape one.
    const bool rotated = isLandscape(forceOrientation);
    cameraViewController_->isRotated = rotated;
    MessagesCameraController::shared()->captureManager()->isForceRotated = rotated;
    if (const auto save = read.saveToDevice.onIfSet()) cameraViewController_->saveToDevice = *save;
    cameraViewController_->useVideoMode = true;
    if (const auto mode = read.zoomMode.textIfSet()) cameraViewController_->zoomListMode = *mode;
    if (const auto flash = read.flashOn.onIfSet()) cameraViewController_->isFlashOn = *flash;
    cameraViewController_->applyCalibratedColors(step.host.calibrationColor());
    addChild(cameraViewController_);
    view()->addSubview(cameraViewController_->view());
    pinEdgesToSuperview(cameraViewController_->view());
    const auto weak = weakSelf<VideoCameraSceneViewController>();
    // The update waits for a main-queue turn. The screen can go away in between, so the inner call
    // is guarded again.
    cameraViewController_->didUpdateRecordAction = foundation::guard(weak, [](VideoCameraSceneViewController& screen) {
        foundation::DispatchQueue::main().async(
            foundation::guard(screen.weakSelf<VideoCameraSceneViewController>(),
                              [](VideoCameraSceneViewController& shown) { shown.didUpdateRecord(); }));
    });
    cameraViewController_->didTakeShotAction = foundation::guard(weak, [](VideoCameraSceneViewController& screen, std::optional<QImage> image) {
        screen.didTakeShot(image);
    });
    // A skip brings no photo and so ends the step directly, without a turn of the queue.
    cameraViewController_->didSkipAction = foundation::guard(weak, [](VideoCameraSceneViewController& screen) {
        if (!screen.stayInCue_) screen.callDidEndAction();
    });
}

// A saved recording's frame became the last photo: the thumbnail shows it; the step goes on.
void VideoCameraSceneViewController::didUpdateRecord() {
    const QImage photo = host()->sharedState().lastPhoto();
    const auto& thumbnail = cameraViewController_->lastPhotoImageView();
    // Without a photo the thumbnail is emptied and hidden; with one it is shown, even if the cue's
    // last-photo setting had hidden it.
    thumbnail->setImage(photo.isNull() ? ui::Image() : ui::Image(photo));
    thumbnail->setHidden(photo.isNull());
}

void VideoCameraSceneViewController::didTakeShot(const std::optional<QImage>& image) {
    // A shot without an image becomes a null photo, which still replaces the last photo and still
    // lets the step end.
    const QImage photo = image ? portraitCrop(*image) : QImage();
    // The crop is done before the hop, so the queued block only stores and shows the result. The
    // photo is kept before the step ends, so the next cue finds it.
    foundation::DispatchQueue::main().async(foundation::guard(weakSelf<VideoCameraSceneViewController>(), [photo](VideoCameraSceneViewController& screen) {
        screen.host()->sharedState().keepTakenPhoto(photo);
        screen.cameraViewController_->lastPhotoImageView()->setImage(photo.isNull() ? ui::Image() : ui::Image(photo));
        if (!screen.stayInCue_) screen.callDidEndAction();
    }));
}

void VideoCameraSceneViewController::handleEnterKey() {
    // Before the first play there is no child yet, and the key does nothing.
    if (cameraViewController_) cameraViewController_->record();
}

void VideoCameraSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    // Brings back the home bar that viewWillAppear hid.
    host()->setHomeBarHidden(false);
}

}  // namespace velkaro
