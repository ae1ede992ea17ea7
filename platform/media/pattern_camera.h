#pragma once

#include "platform/media/camera_system.h"

#include <QColor>

namespace media {

// A camera that needs no hardware: a phone's four lenses with their formats, and frames of eight colour
// stripes, a marker that crosses the picture once a second and the frame number, made at the device's
// frame rate on the shared clock (main thread). A lock can be made to fail and a stop can be forced,
// so every path of a real camera runs here too.
class PatternCameraSystem : public CameraSystem {
public:
    struct Lens {
        CameraDeviceType type;
        CameraPosition position;
        QList<CameraFormat> formats;
        bool hasTorch = false;
    };

    // The lenses of a recent phone: back wide-angle, ultra-wide and telephoto, front wide-angle.
    static QList<Lens> phoneLenses();
    explicit PatternCameraSystem(const QList<Lens>& lenses = phoneLenses());

    QList<std::shared_ptr<CameraDevice>> devices() const override { return devices_; }
    std::unique_ptr<CameraCaptureSession> makeSession(const std::shared_ptr<CameraDevice>& device) override;
    bool isHardware() const override { return false; }

    // Every device's next lock fails with this message (empty: locks succeed again).
    void setLockFailure(const QString& message);
    // Ends every running session as a device that went away does.
    void interruptSessions();

    // The stripe colours, left to right.
    static const QList<QColor>& stripeColors();
    // The picture of frame number `frame` at `time` seconds, width × height.
    static QImage frame(int width, int height, qint64 frame, double time);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    QList<std::shared_ptr<CameraDevice>> devices_;
};

}  // namespace media
