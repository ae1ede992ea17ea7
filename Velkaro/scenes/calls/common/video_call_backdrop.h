#pragma once

#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/scenes/calls/common/video_call_state.h"
#include "Velkaro/scenes/calls/common/video_call_tracking_marks.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/background_video_view.h"
#include "platform/ui/controls/image_view.h"

#include <memory>

namespace velkaro {

// What stands behind a video call's controls: the other side (a solid colour with a picture and the
// tracking marks on it, and its video over that), the live camera picture above it, and the picture's
// dark backing. The call screens each own one and drive it from their steps.
class VideoCallBackdrop {
public:
    // Which of "Selfie Solid Color" and "Enable darker camera view" decides last whether the backing shows.
    enum class BackingDecidedBy { darkerCameraView, selfieColor };

    explicit VideoCallBackdrop(BackingDecidedBy backingDecidedBy);

    // The other side, pinned to root's edges, and the backing, laid out by frame once the picture comes in.
    void installIn(const std::shared_ptr<ui::View>& root);
    // The live picture into root over the whole screen with the backing right above it, the other side's
    // colour rearmost and its video right above that; all keep their pins.
    void arrangeIn(const std::shared_ptr<ui::View>& root);
    // A step's other side, marks, camera frame rate and backing; a missing setting keeps what was there.
    // The other side stays hidden until the call runs.
    void apply(const VideoCallSettings& values, VideoCallState& state, const ScreenLook& look);
    // The step's "In progress video", loaded paused at its start.
    void loadVideo(const VideoCallSettings& values);
    void showOtherSide() { otherSide->setHidden(false); }

    // The other side's solid colour; its picture and the marks lie on it.
    const std::shared_ptr<ui::View> otherSide;
    const std::shared_ptr<ui::ImageView> otherSidePicture;
    const std::shared_ptr<BackgroundVideoView> otherSideVideo;
    // Dims the live picture and stands in for it when the camera is off; it follows the picture's frame.
    const std::shared_ptr<ui::View> backing;
    VideoCallTrackingMarks marks;

private:
    BackingDecidedBy backingDecidedBy_;
};

}  // namespace velkaro
