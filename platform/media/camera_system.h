#pragma once

#include "platform/media/camera_device.h"

#include <QImage>

#include <functional>
#include <memory>

namespace media {

// Runs one device: while running, every captured picture goes to the frame handler (on whatever thread
// the source delivers on). A stop, asked for or not, is told through didStopRunning.
class CameraCaptureSession {
public:
    virtual ~CameraCaptureSession() = default;
    virtual void startRunning() = 0;
    virtual void stopRunning() = 0;
    virtual bool isRunning() const = 0;

    std::function<void(const QImage&)> frameHandler;
    std::function<void()> didStopRunning;
};

// The cameras of this machine: the devices it offers and a session for one of them.
class CameraSystem {
public:
    virtual ~CameraSystem() = default;
    virtual QList<std::shared_ptr<CameraDevice>> devices() const = 0;
    // The first device of that type and position; none when there is none.
    std::shared_ptr<CameraDevice> defaultDevice(CameraDeviceType type, CameraPosition position) const;
    // Fails (none) for a device of another system.
    virtual std::unique_ptr<CameraCaptureSession> makeSession(const std::shared_ptr<CameraDevice>& device) = 0;
    // Whether this is the real camera, not the test pattern.
    virtual bool isHardware() const = 0;

    // The machine's camera through QtMultimedia when it has a video input, else the test pattern;
    // VELKARO_CAMERA=pattern always takes the pattern. Tests install their own.
    static std::shared_ptr<CameraSystem> shared();
    static void setShared(std::shared_ptr<CameraSystem> system);
};

}  // namespace media
