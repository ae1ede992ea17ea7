/*
 * Plays a cue's video inside a scroll view that zooms it, with an overlay picture fixed on top.
 * The view tree and gestures are built once in viewDidLoad; play then applies the settings of each
 * step, in an order where later calls rely on earlier ones. Margins, fill, seeking, skip length
 * and overlays change only when a step sets them and otherwise stay as the step before left them.
 * Toggling, overlays and tap actions go by isPlaying, the controller's own record, and endScene
 * prepares the picture that the next video takes over from.
 */
#include "Velkaro/scenes/media/video/fullscreen_video_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/touch_gesture_recognizer.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QFileInfo>

#include <algorithm>

namespace velkaro {

namespace {

using VideoFill = FullscreenVideoCue::VideoFill;
using TapAction = FullscreenVideoCue::TapAction;

// The volume a step starts from before its "Volume" setting.
constexpr float defaultVolume = 0.5;

// Taps and fingers a tap recogniser takes.
int tapCount(const SettingRead& setting) { return static_cast<int>(std::clamp(setting.number(), 1.0, 5.0)); }

// The first gravity is for the still picture standing in for the video, the second for the video
// itself. They are kept alike so that one replaces the other without a jump in size.
std::pair<ui::ContentsGravity, ui::VideoGravity> gravitiesOf(VideoFill fill) {
    switch (fill) {
    case VideoFill::aspectFit: return {ui::ContentsGravity::ResizeAspect, ui::VideoGravity::ResizeAspect};
    case VideoFill::aspectFill: return {ui::ContentsGravity::ResizeAspectFill, ui::VideoGravity::ResizeAspectFill};
    case VideoFill::scaleFill: return {ui::ContentsGravity::Resize, ui::VideoGravity::Resize};
    }
    // Reached only by a value outside the enumerators, which then fills like aspectFill.
    return {ui::ContentsGravity::ResizeAspectFill, ui::VideoGravity::ResizeAspectFill};
}

// A setting that holds no image file gives a null picture, which showOverlay takes as no overlay.
QImage overlayOf(const SettingRead& setting) {
    const auto image = setting.as<ImageFileSetting>();
    return image ? image->loadImage() : QImage();
}

}  // namespace

void FullscreenVideoSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<FullscreenVideoSceneViewController>(); });
}

void FullscreenVideoSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
    avMovieView = ui::make<AVPlayerView>();
    overlayImageView = ui::make<ui::ImageView>();
    rootView = ui::make<ui::View>();
}

void FullscreenVideoSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Keeps the scroll view from adding insets of its own, which would shift the video away from
    // the margins set here.
    scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    root->addSubview(scrollView);
    const auto edges = ui::anchors(root), scroll = ui::anchors(scrollView);
    // These four are kept as members because applyMargins changes their constants for later steps.
    topConstraint = scroll.top.constraintEqualTo(edges.top);
    bottomConstraint = scroll.bottom.constraintEqualTo(edges.bottom);
    leftConstraint = scroll.left.constraintEqualTo(edges.left);
    rightConstraint = scroll.right.constraintEqualTo(edges.right);
    ui::LayoutConstraint::activate({topConstraint, bottomConstraint, leftConstraint, rightConstraint});
    scrollView->setMinimumZoomScale(1);
    scrollView->setMaximumZoomScale(maximumZoomScale);

    rootView->addSubview(avMovieView);
    pinEdgesToSuperview(avMovieView);
    // Stays hidden until loadVideo shows it.
    avMovieView->setHidden(true);
    rootView->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView->addSubview(rootView);
    pinEdgesToSuperview(rootView);
    const auto content = ui::anchors(rootView);
    // Pinned edges alone do not give the scroll content a size. Tying it to the scroll view's own
    // size makes the video fill it exactly at scale 1, with nothing to scroll until it is zoomed.
    ui::LayoutConstraint::activate({content.height.constraintEqualTo(scroll.height), content.width.constraintEqualTo(scroll.width)});
    // As delegate, the controller names rootView as the view to zoom.
    scrollView->setDelegate(self<FullscreenVideoSceneViewController>());
    addPinchZoom(scrollView);

    const auto weak = weakSelf<FullscreenVideoSceneViewController>();
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<FullscreenVideoSceneViewController>(), &FullscreenVideoSceneViewController::didTap);
    tapGesture->setDelegate(weak);
    root->addGestureRecognizer(tapGesture);

    const auto scrub = OCTouchGestureRecognizer::create();
    scrub->touchesMovedBlock = foundation::guard(weak, [](FullscreenVideoSceneViewController& self, const ui::Touches& touches,
                                                          const ui::Event&) { self.scrubToTouch(touches); });
    scrub->touchesEndedBlock = foundation::guard(
        weak, [](FullscreenVideoSceneViewController& self, const ui::Touches&, const ui::Event&) { self.endScrub(); });
    root->addGestureRecognizer(scrub);

    // The overlay covers the scroll view, so it must let touches through for the pinch to reach
    // it.
    overlayImageView->setUserInteractionEnabled(false);
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // Added to the root and not to rootView, so the overlay keeps its size and place while the
    // video zooms.
    root->addSubview(overlayImageView);
    pinEdgesToSuperview(overlayImageView);
}

void FullscreenVideoSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    host()->setHomeBarHidden(true);
}

void FullscreenVideoSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    // A step that leaves this unset keeps the choice of the step before.
    if (const auto on = settings.enableSeek.onIfSet()) enableSeek = *on;
    applyMargins(step);
    applyContentMode(step);
    // Undoes the mirroring an earlier step may have set. It has to come before loadVideo, which
    // may mirror the view again.
    avMovieView->setTransform(ui::AffineTransform());
    loadVideo(step);
    startVibration(settings.vibrate.choice<VibratePattern>());
    // Both flags are read in endScene, when this step hands over. With no choice made they stay
    // false, and the next video on this screen starts from the last picture of this one.
    firstImageThumbnail = ignoreThumbnail = false;
    if (const auto image = settings.transitionCacheImage.choice<FullscreenVideoCue::TransitionImage>()) {
        firstImageThumbnail = *image == FullscreenVideoCue::TransitionImage::nextVideoFirstImage;
        ignoreThumbnail = *image == FullscreenVideoCue::TransitionImage::none;
    }
    // A seek made while the new video is still coming would be lost: it waits for the video.
    avMovieView->seekWhenLoaded(settings.startAt.numberIfSet().value_or(0));
    // The length given last stays in force for the arrow keys; until a step sets one it is 1
    // second.
    if (const auto skip = settings.skipAhead.numberIfSet()) forwardDuration = *skip;
    avMovieView->firstPlay = false;
    if (settings.autoplay.on()) {
        avMovieView->firstPlay = true;
        // When a playing video hands over on the same screen, isPlaying is still true and
        // startPlayback would do nothing. Clearing it makes sure the new video is told to play.
        isPlaying = false;
        startPlayback();
    } else {
        // Pauses only if the step before left isPlaying set; otherwise it changes nothing.
        stopPlayback();
    }
    applyEndAction(step);
    applyOverlays(step);
    applyTapAction(step);
    const auto& player = avMovieView->videoPlayer();
    // Set anew for each step, so a volume does not carry over. The setting is a percentage: 80
    // becomes 0.8.
    player->setVolume(defaultVolume);
    if (const auto volume = settings.volume.numberIfSet()) player->setVolume(static_cast<float>(*volume / 100));
    tapGesture->setNumberOfTapsRequired(tapCount(settings.numberOfTaps));
    tapGesture->setNumberOfTouchesRequired(tapCount(settings.numberOfFingers));
}

void FullscreenVideoSceneViewController::applyMargins(const Step& step) {
    const auto& settings = step.settings;
    if (const auto top = settings.topSpace.numberIfSet()) topConstraint->setConstant(*top);
    // The bottom and right constraints measure from the far edges of the root, so a space of 20
    // needs a constant of -20 to move inwards.
    if (const auto bottom = settings.bottomSpace.numberIfSet()) bottomConstraint->setConstant(-*bottom);
    if (const auto left = settings.leftSpace.numberIfSet()) leftConstraint->setConstant(*left);
    if (const auto right = settings.rightSpace.numberIfSet()) rightConstraint->setConstant(-*right);
}

void FullscreenVideoSceneViewController::applyContentMode(const Step& step) {
    const auto fill = step.settings.contentMode.choice<VideoFill>();
    // Without a choice the fill of the step before stays.
    if (!fill) return;
    const auto [placeholder, video] = gravitiesOf(*fill);
    avMovieView->aspectMode1 = placeholder;
    avMovieView->aspectMode2 = video;
    avMovieView->imageLayer()->setContentsGravity(placeholder);
    avMovieView->videoPlayer()->setVideoGravity(video);
    // Drops running layer animations so the new fill shows at once.
    avMovieView->imageLayer()->removeAllAnimations();
    avMovieView->videoPlayer()->layer()->removeAllAnimations();
}

void FullscreenVideoSceneViewController::loadVideo(const Step& step) {
    const auto& settings = step.settings;
    // The recording takes the place of the file only if there is one; otherwise the step falls
    // through to its own video file.
    if (settings.useLastRecordedVideo.on()) {
        if (const auto recorded = SceneFileCoordinator::recordedVideoPath()) {
            avMovieView->loadVideo(QUrl::fromLocalFile(*recorded));
            avMovieView->setHidden(false);
            if (settings.flipLastRecordedVideo.on()) avMovieView->setTransform(ui::AffineTransform::scale(-1, 1));
            return;
        }
    }
    if (const auto video = settings.videoFile.as<VideoFileSetting>(); video && !video->path.isEmpty()) {
        // An unset switch counts as raw; only one explicitly turned off asks for the filter.
        const bool raw = !settings.useRawVideo || settings.useRawVideo.on();
        if (!raw) avMovieView->useFilter = true;
        // The calibrated version is used only for raw playback and only if its file exists; in
        // every other case the original path is loaded.
        const QString path = raw && video->calibratedVideoPath && QFileInfo(*video->calibratedVideoPath).isFile() ? *video->calibratedVideoPath
                                                                                                               : video->path;
        avMovieView->loadVideo(QUrl::fromLocalFile(path));
    }
    avMovieView->setHidden(false);
}

void FullscreenVideoSceneViewController::applyEndAction(const Step& step) {
    // Repeating and the callback are cleared first, so the end of an earlier step cannot act on
    // this video.
    avMovieView->setShouldRepeat(false);
    avMovieView->didEndCallback = nullptr;
    if (const auto end = step.settings.endAction.choice<FullscreenVideoCue::EndAction>()) {
        if (*end == FullscreenVideoCue::EndAction::loop) avMovieView->setShouldRepeat(true);
        if (*end == FullscreenVideoCue::EndAction::next) {
            avMovieView->didEndCallback = foundation::guard(weakSelf<FullscreenVideoSceneViewController>(),
                                                            [](FullscreenVideoSceneViewController& self) { self.callDidEndAction(); });
        }
    }
    // This separate switch can add repeating to the end action but not take it away.
    if (step.settings.loop.on()) avMovieView->setShouldRepeat(true);
}

void FullscreenVideoSceneViewController::applyOverlays(const Step& step) {
    // A set overlay without a picture clears the old one, while an unset overlay keeps it.
    if (step.settings.playOverlay) playImage = overlayOf(step.settings.playOverlay);
    if (step.settings.pauseOverlay) pauseImage = overlayOf(step.settings.pauseOverlay);
    // Playback was started or stopped before this, still with the overlays of the step before, so
    // the right one of the new pair is shown now.
    showOverlay(isPlaying ? playImage : pauseImage);
}

void FullscreenVideoSceneViewController::applyTapAction(const Step& step) {
    // Cleared first, so a step without a choice, or one that ignores taps, leaves them without
    // effect.
    tapAction = nullptr;
    const auto action = step.settings.tapAction.choice<TapAction>();
    if (!action) return;
    const auto weak = weakSelf<FullscreenVideoSceneViewController>();
    // The actions are stored in the controller they work on, so they hold it weakly and get it as
    // an argument; capturing nothing is also what lets each lambda turn into a plain function
    // pointer.
    const auto on = [weak](void (*fn)(FullscreenVideoSceneViewController&)) { return foundation::guard(weak, fn); };
    switch (*action) {
    case TapAction::playPause: tapAction = on([](auto& self) { self.togglePlayback(); }); break;
    case TapAction::nextCue:
        tapAction = on([](auto& self) {
            if (self.didEndAction) self.didEndAction();
        });
        break;
    case TapAction::ignore: break;
    // In a video of 2 seconds, a tap at 1.9995 leaves 0.0005, below the tolerance, and ends the
    // step; a tap at 1.5 moves on by one picture.
    case TapAction::advanceOneFrame:
        tapAction = on([](auto& self) {
            const auto& player = self.avMovieView->videoPlayer();
            if (!self.avMovieView->playerItem()) return;
            // A length not known yet is no last picture.
            if (player->duration() > 0 && player->duration() - player->currentTime() < lastFrameTolerance) self.callDidEndAction();
            player->step(1);
        });
        break;
    case TapAction::startOnly: tapAction = on([](auto& self) { self.startPlayback(); }); break;
    // The first tap starts a waiting video and the next one ends the step. If autoplay has already
    // started it, the first tap ends the step.
    case TapAction::startThenContinue:
        tapAction = on([](auto& self) {
            if (self.isPlaying) {
                if (self.didEndAction) self.didEndAction();
                return;
            }
            self.avMovieView->videoPlayer()->play();
            self.showOverlay(self.playImage);
            self.isPlaying = true;
        });
        break;
    }
}

// Changes the player, the overlay and isPlaying together. Code that starts or pauses the player
// elsewhere must keep the three in step as well.
void FullscreenVideoSceneViewController::togglePlayback() {
    if (isPlaying) {
        avMovieView->videoPlayer()->pause();
        showOverlay(pauseImage);
        isPlaying = false;
    } else {
        avMovieView->videoPlayer()->play();
        showOverlay(playImage);
        isPlaying = true;
    }
}

// Does nothing while isPlaying is set, so repeated calls do not turn playback off again.
void FullscreenVideoSceneViewController::startPlayback() {
    if (!isPlaying) togglePlayback();
}

void FullscreenVideoSceneViewController::stopPlayback() {
    if (isPlaying) togglePlayback();
}

void FullscreenVideoSceneViewController::handleUpKey() { seekBy(forwardDuration); }

void FullscreenVideoSceneViewController::handleDownKey() { seekBy(-forwardDuration); }

void FullscreenVideoSceneViewController::seekBy(double seconds) {
    const auto& player = avMovieView->videoPlayer();
    player->seek(player->currentTime() + seconds);
}

void FullscreenVideoSceneViewController::didTap(ui::GestureRecognizer&) {
    // A tap outside the running scene is dropped, as is one for which the step chose no action.
    if (isRunning && tapAction) tapAction();
}

void FullscreenVideoSceneViewController::scrubToTouch(const ui::Touches& touches) {
    if (!enableSeek || touches.empty()) return;
    // The pause overlay stands in during the drag although the player is not paused; endScrub puts
    // the other one back.
    showOverlay(pauseImage);
    const double width = view()->frame().size.width;
    const auto& player = avMovieView->videoPlayer();
    // A view not laid out yet has no width to divide by.
    if (!avMovieView->playerItem() || width <= 0) return;
    // The place across the whole view stands for the place in the video: x of 240 in a width of
    // 320 is 0.75, which is 1.5 seconds into a video of 2.
    const double fraction = touches.front()->location(view().get()).x / width;
    player->seek(fraction * player->duration());
}

void FullscreenVideoSceneViewController::endScrub() {
    // A paused video already shows the right overlay, and without seeking the touch never changed
    // it.
    if (enableSeek && isPlaying) showOverlay(playImage);
}

void FullscreenVideoSceneViewController::showOverlay(const QImage& image) {
    overlayImageView->setImage(image.isNull() ? ui::Image() : ui::Image(image));
}

void FullscreenVideoSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    avMovieView->firstPlay = false;
    avMovieView->ignoreVideoImage = ignoreThumbnail;
    if (sameScreenFollows) {
        // The next video on this screen takes over from the picture standing now, unless this step
        // asked for the new one's first. Playback goes on until play loads that video.
        if (!firstImageThumbnail) avMovieView->useLastVideoImage = true;
    } else {
        avMovieView->useLastVideoImage = false;
        // Another screen follows, so nothing would take the player over; it is paused and the
        // record cleared for the next arrival.
        avMovieView->videoPlayer()->pause();
        isPlaying = false;
    }
    host()->setHomeBarHidden(false);
}

}  // namespace velkaro
