#pragma once

#include "platform/media/camera_system.h"

namespace media {

// The machine's video inputs through QtMultimedia. V4L2 names no lens: the first input counts as the back
// wide-angle camera, an input facing the user as the front one, and the others take the back lenses in
// the order ultra-wide, telephoto.
class QtCameraSystem : public CameraSystem {
public:
    QtCameraSystem();
    // Whether the machine has a video input at all.
    static bool hasVideoInput();

    QList<std::shared_ptr<CameraDevice>> devices() const override { return devices_; }
    std::unique_ptr<CameraCaptureSession> makeSession(const std::shared_ptr<CameraDevice>& device) override;
    bool isHardware() const override { return true; }

private:
    QList<std::shared_ptr<CameraDevice>> devices_;
};

}  // namespace media
