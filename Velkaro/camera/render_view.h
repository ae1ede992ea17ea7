#pragma once

#include "platform/ui/views/view.h"

#include <QImage>

#include <functional>
#include <optional>

namespace velkaro {

// The end of the camera chain: shows each calibrated frame as its contents, stretched to its frame (the
// container sizes it to the frame's aspect), and tells its hook after each one.
class RenderView : public ui::View {
public:
    // Main thread.
    void showFrame(const QImage& frame);
    // The pixel size of the frame shown; none until the first frame.
    std::optional<QSize> currentFrameSize() const { return frameSize_; }
    const QImage& currentFrame() const { return frame_; }

    std::function<void()> didRenderFrame;
    // The frame is all it shows: the renderer places the picture as it is.
    bool drawsLayer() const override { return false; }

private:
    QImage frame_;
    std::optional<QSize> frameSize_;
};

}  // namespace velkaro
