/*
 * Runs the video record step: play reads the cue into members, moves the shared camera's preview
 * under the overlays and shows the idle look, and taps, Enter or the auto start then drive
 * startRecording and stopRecording. The camera controller is shared with other screens, so
 * endScene stops the recording and puts the lens back. State changes at once while the pictures
 * and label text follow on the next turn, and a stopped recording may still be written after that.
 * isRecording_ and isSaving_ together decide which presses count.
 */
#include "Velkaro/scenes/media/camera/video_record_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/scenes/media/camera/camera_preview.h"
#include "Velkaro/scenes/media/camera/video_record_taps.h"
#include "Velkaro/scenes/kit/capture_orientation.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"


namespace velkaro {

namespace {

// Serves as both the first delay and the repeat of the timecode timer, so the count moves in whole
// seconds.
constexpr double timecodeInterval = 1.0;
constexpr double timecodeFontSize = 100;
// The label is this much wider than its share of the screen, so a zero width still has room.
constexpr double timecodeExtraWidth = 100;
constexpr double autoStartDelay = 0.1;
// The frame of a saved recording that becomes the last photo.
constexpr double thumbnailTime = 1.0;

// A null picture becomes an empty image, which clears the overlay and leaves the bare camera
// visible.
ui::Image shown(const QImage& picture) { return picture.isNull() ? ui::Image() : ui::Image(picture); }

// A setting that is missing or is no image file gives a null image, so a cue without a picture
// also drops the one from the cue before.
QImage loadedImage(const SettingRead& setting) {
    const auto file = setting.as<ImageFileSetting>();
    return file ? file->loadImage() : QImage();
}

}  // namespace

// The look passed to the factory is ignored: the same screen serves each appearance.
void VideoRecordSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<VideoRecordSceneViewController>(); });
}

// Only makes the views. buildViews puts them in the tree and play fills them, so both depend on
// this having run.
void VideoRecordSceneViewController::setUp() {
    SceneScreen::setUp();
    cameraRootView_ = ui::make<ui::View>();
    overlayImageView_ = ui::make<ui::ImageView>();
    timecodeLabel_ = ui::make<ui::Label>();
    solidColorView_ = ui::make<ui::View>();
    solidColorLabel_ = ui::make<ui::Label>();
}

void VideoRecordSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    buildViews();
}

// The order of the addSubview calls is the stacking order: camera, overlay picture, timecode, then
// the cover on top. An opaque cover therefore hides the timecode too.
void VideoRecordSceneViewController::buildViews() {
    view()->addSubview(cameraRootView_);
    pinEdgesToSuperview(cameraRootView_);
    overlayImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    view()->addSubview(overlayImageView_);
    pinEdgesToSuperview(overlayImageView_);
    timecodeLabel_->setTextColor(ui::Color::whiteColor());
    // A placeholder. This label is placed by frame in layoutTimecodeLabel, unlike its neighbours,
    // which are held by constraints.
    timecodeLabel_->setFrame({0, 0, 100, 100});
    timecodeLabel_->setAdjustsFontSizeToFitWidth(true);
    timecodeLabel_->setTextAlignment(ui::TextAlignment::Left);
    timecodeLabel_->setNumberOfLines(1);
    view()->addSubview(timecodeLabel_);
    view()->addSubview(solidColorView_);
    pinEdgesToSuperview(solidColorView_);
    solidColorView_->setHidden(true);
    solidColorView_->addSubview(solidColorLabel_);
    solidColorLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto label = ui::anchors(solidColorLabel_), cover = ui::anchors(solidColorView_);
    ui::LayoutConstraint::activate({label.centerX.constraintEqualTo(cover.centerX), label.centerY.constraintEqualTo(cover.centerY)});

    // The view owns the recognizers and the screen owns the view, so a strong reference in their
    // actions would form a cycle and keep the screen alive.
    const auto weak = weakSelf<VideoRecordSceneViewController>();
    const auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(foundation::guard(weak, [](VideoRecordSceneViewController& screen, ui::GestureRecognizer& recognizer) {
        screen.handleTap(recognizer.location(screen.view().get()));
    }));
    view()->addGestureRecognizer(tap);
    const auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    pinch->addAction(foundation::guard(weak, [](VideoRecordSceneViewController& screen, ui::GestureRecognizer& recognizer) {
        const auto& gesture = static_cast<ui::PinchGestureRecognizer&>(recognizer);
        const auto state = gesture.state();
        // A cancelled or failed pinch is not passed on, so its level is never stored and the next
        // pinch starts from the last one that ended.
        if (state == ui::GestureRecognizerState::Began || state == ui::GestureRecognizerState::Changed ||
            state == ui::GestureRecognizerState::Ended) {
            screen.handleZoom(gesture.scale(), state == ui::GestureRecognizerState::Ended);
        }
    }));
    cameraRootView_->addGestureRecognizer(pinch);
}

void VideoRecordSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    host()->setHomeBarHidden(true);
}

void VideoRecordSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    // The label's frame is a share of the view's bounds, so it has to be worked out again when
    // they change.
    if (enableTimecode_) layoutTimecodeLabel();
}

// Values read through an IfSet call or behind an if keep what an earlier cue on this screen gave
// them when the new cue leaves them out. Those read with on(), and the two pictures, are written
// afresh each time. A new setting should pick one of the two ways on purpose.
void VideoRecordSceneViewController::play(const Step& step) {
    const auto camera = MessagesCameraController::shared();
    const auto& manager = camera->captureManager();
    const auto& read = step.settings;
    startCameraUnlessPreparing(*camera, step.host);
    camera->applyFrameRate();
    if (const auto resolution = read.saveCameraResolution.choice<RecordResolutionChoice>()) recordResolution_ = recordResolution(*resolution);
    if (const auto hide = read.hideTimecodeAtIdle.onIfSet()) hideTimeCodeAtIdle_ = *hide;
    if (const auto filter = read.recordWithColorFilter.onIfSet()) enableRecordFilter_ = *filter;
    if (const auto lens = read.cameraLens.choice<CameraLensChoice>()) applyLensChoice(*camera, *lens);
    // Compares against back alone: a source that is set but yields no known choice is an empty
    // optional, which differs from back and so counts as the other side.
    if (read.inputSource) faceCamera(*camera, read.inputSource.choice<VideoRecordCue::InputSource>() != VideoRecordCue::InputSource::back);
    movePreviewInto(cameraRootView_, *camera);

    idleImage_ = loadedImage(read.idle);
    recordImage_ = loadedImage(read.recording);
    applyFrameRate(*camera, read.frameRate.numberIfSet());
    readLook(step);
    saveToDevice_ = read.saveToDevice.on();
    ignoreTaps_ = read.ignoreTaps.on();
    if (read.afterRecord) afterRecordEndsStep_ = read.afterRecord.choice<VideoRecordCue::AfterRecord>() == VideoRecordCue::AfterRecord::nextCue;
    if (const auto show = read.showTimecode.onIfSet()) enableTimecode_ = *show;
    // The frame shares must be read before the layout that multiplies by them. With the timecode
    // off the label is hidden outright, since an earlier cue may have left it showing.
    if (enableTimecode_) {
        readTimecodeFrame(step);
        layoutTimecodeLabel();
    } else {
        timecodeLabel_->setHidden(true);
    }
    showIdleLook();

    if (const auto torch = read.flashlight.onIfSet()) manager->setFlashlightOn(*torch);
    manager->setOrientation(captureOrientationFor(forceOrientation));
    // Comes after the lens, source, frame rate and orientation have been handed over, so the
    // rebuild meets this cue's values.
    manager->rebuildPipeline();
    // Calls startRecording and not the toggle: if Enter already started a recording within the 0.1
    // seconds, the delayed call returns early instead of stopping it.
    if (read.autoStartRecording.on()) {
        after<VideoRecordSceneViewController>(autoStartDelay, [](VideoRecordSceneViewController& screen) { screen.startRecording(); });
    }
}

void VideoRecordSceneViewController::readLook(const Step& step) {
    const auto& read = step.settings;
    // The cover starts hidden for each cue, so a cue that does not ask for it never inherits it,
    // while its colour, opacity and font size do carry over.
    solidColorView_->setHidden(true);
    if (const auto solid = read.useSolidColor.onIfSet()) solidColorView_->setHidden(!*solid);
    // The cover's colour is the designer's, shown as given.
    if (const auto color = read.solidColor.as<ColorSetting>()) {
        solidColorView_->setBackgroundColor(ui::Color(color->red, color->green, color->blue, color->alpha));
    }
    if (const auto opacity = read.labelOpacity.numberIfSet()) solidColorLabel_->setAlpha(*opacity);
    if (const auto size = read.labelSize.numberIfSet()) solidColorLabel_->setFont(ui::Font::systemFont(*size));
    if (const auto idle = read.idleLabel.textIfSet()) {
        idleLabelText_ = *idle;
        solidColorLabel_->setText(idleLabelText_);
    }
    if (const auto recording = read.recordLabel.textIfSet()) recordLabelText_ = *recording;
    // The label lives inside the cover, so showing it alone means showing the cover with a clear
    // background. This has to follow the solid colour above, which would otherwise tint the camera
    // picture.
    if (read.alwaysShowLabel.on() && solidColorView_->isHidden()) {
        solidColorView_->setBackgroundColor(ui::Color::clear());
        solidColorView_->setHidden(false);
    }
}

// The settings are percentages and the frame holds fractions: a width of 50 is stored as 0.5. A
// side left out keeps its earlier value.
void VideoRecordSceneViewController::readTimecodeFrame(const Step& step) {
    const auto& read = step.settings;
    ui::Rect& frame = timecodePercentageFrame_;
    if (const auto x = read.timecodeOriginX.numberIfSet()) frame.origin.x = *x / 100;
    if (const auto y = read.timecodeOriginY.numberIfSet()) frame.origin.y = *y / 100;
    if (const auto width = read.timecodeSizeWidth.numberIfSet()) frame.size.width = *width / 100;
    if (const auto height = read.timecodeSizeHeight.numberIfSet()) frame.size.height = *height / 100;
}

// Timecode.

void VideoRecordSceneViewController::startTimecode() {
    // currentTimecode_ holds the number to show next. The start shows 0 and moves it to 1, then
    // the first tick a second later shows 1 and moves it to 2. An old timer is invalidated first,
    // or two would advance the same count.
    if (!enableTimecode_) return;
    currentTimecode_ = 0;
    if (timecodeTimer_) timecodeTimer_->invalidate();
    const auto weak = weakSelf<VideoRecordSceneViewController>();
    timecodeTimer_ = foundation::Clock::shared().schedule(
        timecodeInterval,
        foundation::guard(weak,
                          [](VideoRecordSceneViewController& screen) {
                              screen.updateTimecodeText();
                              ++screen.currentTimecode_;
                          }),
        stepLifetime(), timecodeInterval);
    updateTimecodeText();
    ++currentTimecode_;
    timecodeLabel_->setHidden(false);
}

void VideoRecordSceneViewController::stopTimecode() {
    // The pointer is emptied as well as the timer stopped, so a second call finds nothing to
    // invalidate and a later layout pass treats the timecode as idle.
    if (const auto timer = std::exchange(timecodeTimer_, nullptr)) timer->invalidate();
    currentTimecode_ = 0;
    updateTimecodeText();
    timecodeLabel_->setHidden(hideTimeCodeAtIdle_);
}

void VideoRecordSceneViewController::updateTimecodeText() {
    timecodeLabel_->setText(recordingClockText(currentTimecode_));
    timecodeLabel_->setTextColor(ui::Color::whiteColor());
}

// Shares become points here: in a view 400 wide, an origin of 0.1 and a width of 0.5 give x = 40
// and a width of 400 * 0.5 + 100 = 300. The large font is only an upper limit, since the label
// shrinks its text to fit.
void VideoRecordSceneViewController::layoutTimecodeLabel() {
    timecodeLabel_->setFont(ui::Font::systemFont(timecodeFontSize));
    // A layout pass while recording moves the label but leaves its count running.
    if (!timecodeTimer_ || !timecodeTimer_->isValid()) {
        currentTimecode_ = 0;
        timecodeLabel_->setHidden(hideTimeCodeAtIdle_);
        updateTimecodeText();
    }
    const ui::Rect bounds = view()->bounds();
    const ui::Rect& share = timecodePercentageFrame_;
    timecodeLabel_->setFrame({bounds.width() * share.origin.x, bounds.height() * share.origin.y,
                              bounds.width() * share.size.width + timecodeExtraWidth, bounds.height() * share.size.height});
}

// Taps and pinches.

bool VideoRecordSceneViewController::isLandscape() const {
    // The device lying on its side or a forced landscape is enough on its own to move the record
    // area.
    const auto device = ui::Device::current().orientation();
    return device == ui::DeviceOrientation::LandscapeLeft || device == ui::DeviceOrientation::LandscapeRight ||
           forceOrientation == ForceOrientation::landscapeLeft || forceOrientation == ForceOrientation::landscapeRight;
}

// The checks run in order of precedence: ignored taps, a foreign or missing cue, the record area,
// the reset corner, and focus for what remains. A point in both the record area and the corner
// therefore records.
void VideoRecordSceneViewController::handleTap(ui::Point point) {
    if (ignoreTaps_) return;
    // A tap while another cue carries the step (a wait after this one) ends that step.
    const auto playing = host()->currentCue();
    if (!playing || playing->typeTag() != sceneKey) return callDidEndAction();
    if (isInRecordArea(point, view()->bounds().size, isLandscape())) return toggleRecording();
    const ui::Point inCamera = cameraRootView_->convertPointFrom(point, view().get());
    if (host()->isInResetCorner(mirroredResetCorner(host()->resetMode()), inCamera)) return callDidEndAction();
    const ui::Size area = cameraRootView_->bounds().size;
    // Both sides are divisors below, so a view without a size sets no focus. For a tap a quarter
    // across and halfway down, the focus point is (0.5, 1 - 0.25) = (0.5, 0.75).
    if (area.width <= 0 || area.height <= 0) return;
    // The sensor lies on its side: its x runs down the screen.
    MessagesCameraController::shared()->captureManager()->focus(QPointF(inCamera.y / area.height, 1 - inCamera.x / area.width));
}

void VideoRecordSceneViewController::handleZoom(double scale, bool ended) {
    const auto& camera = MessagesCameraController::shared();
    const auto& device = camera->captureManager()->currentCamera();
    // Without a current camera the maximum is 1.
    const double maximum = device ? device->maxAvailableVideoZoomFactor() : 1;
    currentZoomLevel_ = pinchedZoomLevel(previousZoomLevel_, scale, maximum);
    // The scale counts from the start of the pinch, so the base level may move only when the pinch
    // ends; moving it on each change would apply the same scale repeatedly.
    if (ended) previousZoomLevel_ = currentZoomLevel_;
    camera->setZoomFactor(false, currentZoomLevel_);
}

// Recording.

void VideoRecordSceneViewController::toggleRecording() {
    // While an earlier recording is still being written, a press that lands in startRecording is
    // dropped there.
    if (isRecording_) {
        stopRecording();
    } else {
        startRecording();
    }
}

// Only a recording that is saved, or played back by a later cue, is written.
bool VideoRecordSceneViewController::keepsRecording() const {
    return saveToDevice_ || host()->sharedState().savesVideo();
}

void VideoRecordSceneViewController::showIdleLook() {
    isRecording_ = false;
    showLookLater(false);
}

// The state changes at once, so a second press in the same turn finds the recording started.
void VideoRecordSceneViewController::showLookLater(bool recording) {
    recordingLookAsked_ = recording;
    after<VideoRecordSceneViewController>(0, [](VideoRecordSceneViewController& screen) {
        // Reads the member when the turn comes instead of capturing the argument. After a start
        // and a stop in one turn, both queued calls paint the idle look and the recording look
        // never flashes.
        const bool recordingLook = screen.recordingLookAsked_;
        screen.overlayImageView_->setImage(shown(recordingLook ? screen.recordImage_ : screen.idleImage_));
        screen.solidColorLabel_->setText(recordingLook ? screen.recordLabelText_ : screen.idleLabelText_);
    });
}

void VideoRecordSceneViewController::startRecording() {
    // isSaving_ keeps a new recording from starting until the last one has been written.
    if (isRecording_ || isSaving_) return;
    isRecording_ = true;
    showLookLater(true);
    // Renders the camera's root view alone, so the overlay, timecode and cover, which are its
    // siblings, stay out of the still.
    host()->sharedState().setLastShot(ui::OffscreenHost(cameraRootView_).render());
    if (keepsRecording()) {
        const auto camera = MessagesCameraController::shared();
        // Resolution and filter are set before the start, so that the recording opens with them.
        camera->captureManager()->resolution = recordResolution_;
        camera->captureManager()->enableRecordFilter = enableRecordFilter_;
        camera->startRecording(saveToDevice_);
    }
    startTimecode();
}

void VideoRecordSceneViewController::stopRecording() {
    // Makes repeated stops harmless: endScene calls this whether or not anything is recording.
    if (!isRecording_ || isSaving_) return;
    stopTimecode();
    const bool playedLater = host()->sharedState().savesVideo();
    // A recording a later cue plays must be whole before that cue comes.
    const bool endsWhenWritten = afterRecordEndsStep_ && playedLater;
    if (saveToDevice_ || playedLater) {
        isSaving_ = true;
        MessagesCameraController::shared()->stopRecording(
            saveToDevice_, thumbnailTime,
            foundation::guard(weakSelf<VideoRecordSceneViewController>(), [endsWhenWritten, step = stepLifetime()](
                                                                               VideoRecordSceneViewController& screen, bool, const QString&) {
                // Cleared even when the step has ended, or this screen could not record in a later
                // cue. Only ending the step depends on its lifetime: a write that finishes late
                // would otherwise end the step that came after.
                screen.isSaving_ = false;
                if (endsWhenWritten && !step.hasEnded()) screen.callDidEndAction();
            }));
    }
    if (afterRecordEndsStep_) {
        // The recording look stays while the step ends, and the stop that ending brings finds nothing to stop.
        isRecording_ = false;
        // When the file is needed later, the callback above ends the step. When it is only saved,
        // or not written at all, the step ends on the next turn and a save goes on behind it.
        if (!endsWhenWritten) afterDelay(0, [this] { callDidEndAction(); });
    } else {
        after<VideoRecordSceneViewController>(0, [](VideoRecordSceneViewController& screen) { screen.showIdleLook(); });
    }
}

void VideoRecordSceneViewController::endScene(bool sameScreenFollows) {
    // Comes first, while the step's host and settings are still in place, so a running recording
    // is finished with the choices it started under.
    stopRecording();
    const auto camera = MessagesCameraController::shared();
    // The capture manager outlives this screen, so a lens picked by the cue would stay on for the
    // next user of the camera.
    camera->captureManager()->preferredLens = CaptureManager::CameraLens::normal;
    camera->captureManager()->applyPreferredLens();
    SceneScreen::endScene(sameScreenFollows);
    host()->setHomeBarHidden(false);
    // stopRecording returns early when idle, so the timer and label are also reset here on their
    // own.
    stopTimecode();
}

}  // namespace velkaro
