/*
 * Stacks the layers behind a video call and updates them from a step's settings. installIn has to
 * run before arrangeIn, which reorders views that are already in root. apply then sets colours,
 * picture, marks and camera rate and hides the other side, until showOtherSide brings it back.
 */
#include "Velkaro/scenes/calls/common/video_call_backdrop.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/calls/common/video_call_camera.h"
#include "Velkaro/uikit/view_constraints.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

ui::Color colorOf(const ColorSetting& color, const ScreenLook& look) {
    return look.color({color.red, color.green, color.blue, color.alpha});
}

}  // namespace

VideoCallBackdrop::VideoCallBackdrop(BackingDecidedBy backingDecidedBy)
    : otherSide(ui::make<ui::View>()),
      otherSidePicture(ui::make<ui::ImageView>()),
      otherSideVideo(ui::make<BackgroundVideoView>()),
      backing(ui::make<ui::View>()),
      backingDecidedBy_(backingDecidedBy) {}

void VideoCallBackdrop::installIn(const std::shared_ptr<ui::View>& root) {
    root->addSubview(otherSide);
    pinEdgesToSuperview(otherSide);
    root->addSubview(otherSideVideo);
    pinEdgesToSuperview(otherSideVideo);
    root->addSubview(backing);
    otherSide->addSubview(otherSidePicture);
    pinEdgesToSuperview(otherSidePicture);
    marks.installIn(otherSide);
}

void VideoCallBackdrop::arrangeIn(const std::shared_ptr<ui::View>& root) {
    placeVideoCallCameraPicture(root, backing);
    // Each call puts its view rearmost, so the one sent last ends up below: the colour lies under
    // the video. Swapping the two lines would cover the video.
    root->sendSubviewToBack(otherSideVideo);
    root->sendSubviewToBack(otherSide);
}

void VideoCallBackdrop::apply(const VideoCallSettings& values, VideoCallState& state, const ScreenLook& look) {
    if (const auto useRaw = values.useRawVideo.onIfSet()) otherSideVideo->usesRealtime = !*useRaw;
    // Has to precede the checks of state.darkerCameraView and state.useLiveCamera below, which
    // would otherwise see the previous step's values.
    state.read(values);
    // A NaN would pass through std::clamp and make the cast to int undefined, so non-finite rates
    // are skipped. Others are held to 1 to 240: 0 becomes 1.
    if (const auto fps = values.fps.numberIfSet(); fps && std::isfinite(*fps)) {
        const auto front = MessagesCameraController::shared();
        front->setFrameRate(static_cast<int>(std::clamp(*fps, 1.0, 240.0)));
        front->applyFrameRate();
    }
    marks.apply(values, [&look](const ui::Color& color) { return look.color(color); });
    if (const auto solid = values.solidColor.as<ColorSetting>()) otherSide->setBackgroundColor(colorOf(*solid, look));
    // Runs once, before or after the selfie colour, and the later write to hidden wins. With the
    // darker view off and a selfie colour set, darkerCameraView hides the backing and selfieColor
    // shows it.
    const auto applyDarker = [&] {
        if (values.darkerCameraView) backing->setHidden(!state.darkerCameraView);
    };
    if (backingDecidedBy_ == BackingDecidedBy::selfieColor) applyDarker();
    if (!state.useLiveCamera) {
        if (const auto selfie = values.selfieSolidColor.as<ColorSetting>()) {
            backing->setBackgroundColor(colorOf(*selfie, look));
            backing->setHidden(false);
        }
    }
    // Cleared first, so a step without an image does not keep the previous step's picture.
    otherSidePicture->setImage({});
    if (const auto image = values.inProgressImageFile.as<ImageFileSetting>()) otherSidePicture->setImage(ui::Image(image->loadImage()));
    if (backingDecidedBy_ == BackingDecidedBy::darkerCameraView) applyDarker();
    otherSide->setHidden(true);
}

void VideoCallBackdrop::loadVideo(const VideoCallSettings& values) {
    if (const auto video = values.inProgressVideoFile.as<VideoFileSetting>()) otherSideVideo->playVideo(QUrl::fromLocalFile(video->path));
}

}  // namespace velkaro
