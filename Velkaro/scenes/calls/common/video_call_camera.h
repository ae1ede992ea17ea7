#pragma once

#include "Velkaro/cues/video_call_settings.h"

#include <QString>

#include <functional>
#include <memory>

namespace ui {
class View;
}

namespace velkaro {

class RenderContainerView;

// The shared front end's live picture, as the video calls hold it.
std::shared_ptr<RenderContainerView> videoCallCameraPicture();

// Takes the live picture into root, behind everything but its rearmost view, laid out by its frame over
// the whole screen, with the dimming layer right above it.
void placeVideoCallCameraPicture(const std::shared_ptr<ui::View>& root, const std::shared_ptr<ui::View>& dimmingView);

// The picture takes the backing's shadow, shaped as its rounded frame so the shadow is drawn from the
// shape instead of from a blurred copy of the live picture each frame; the backing follows the frame.
void applyVideoCallPictureFrame(RenderContainerView& picture, ui::View& backing);

// The recording of a video call's live camera into the photo library: started by a set-up, finished
// once, whichever of the call's end and the screen's end comes first.
class VideoCallRecording {
public:
    // Names the screen in the diagnostic lines.
    explicit VideoCallRecording(QString screenName) : screenName_(std::move(screenName)) {}

    // False, with one line on stderr, when the camera does not run or there is no documents folder.
    bool start(SaveCameraResolution resolution, bool withFilter);
    bool isRecording() const { return recording_; }
    // done runs once the file has been saved or has failed, and at once when nothing is recorded.
    void finish(std::function<void()> done = {});

    static constexpr double thumbnailTime = 1.0;

private:
    QString screenName_;
    bool recording_ = false;
};

}  // namespace velkaro
