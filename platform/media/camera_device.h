#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <expected>
#include <optional>

namespace media {

enum class CameraDeviceType { builtInWideAngle, builtInUltraWide, builtInTelephoto };
// The numbers the camera screens compare with (front = 2).
enum class CameraPosition { unspecified = 0, back = 1, front = 2 };

struct FrameRateRange {
    double minFrameRate = 0;
    double maxFrameRate = 0;
};

struct CameraFormat {
    int width = 0;
    int height = 0;
    float videoFieldOfView = 0;
    // "420v": bi-planar 4:2:0, video range; "420f" full range; other subtypes as the source names them.
    QString mediaSubtype;
    QList<FrameRateRange> videoSupportedFrameRateRanges;
    bool supportsStandardStabilization = false;
};

// One capture device and the configuration it takes while locked. The configuration lives here; the
// session that runs the device reads it.
class CameraDevice {
public:
    CameraDevice(QString uniqueID, CameraDeviceType type, CameraPosition position, QList<CameraFormat> formats,
                 bool hasTorch);
    virtual ~CameraDevice() = default;

    const QString& uniqueID() const { return uniqueID_; }
    CameraDeviceType deviceType() const { return type_; }
    CameraPosition position() const { return position_; }
    const QList<CameraFormat>& formats() const { return formats_; }
    int activeFormatIndex() const { return activeFormat_; }
    std::optional<CameraFormat> activeFormat() const;

    virtual std::expected<void, QString> lockForConfiguration();
    void unlockForConfiguration() { locked_ = false; }
    bool isLocked() const { return locked_; }

    // The calls below take effect only on a locked device.
    void setActiveFormat(int index);
    // Both frame durations are 1/fps; 0 runs at the format's own highest rate.
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return frameRate_; }
    // The rate frames come at: the set rate, else the active format's highest.
    double effectiveFrameRate() const;

    bool hasTorch() const { return hasTorch_; }
    bool isTorchOn() const { return torchOn_; }
    std::expected<void, QString> setTorchModeOn(float level);
    void setTorchModeOff();

    double minAvailableVideoZoomFactor() const { return 1; }
    double maxAvailableVideoZoomFactor() const { return maxZoom_; }
    void setMaxAvailableVideoZoomFactor(double factor) { maxZoom_ = factor; }
    double videoZoomFactor() const { return zoom_; }
    // Clamped to the device's range: a factor outside it is never passed on.
    void setVideoZoomFactor(double factor);
    void rampToVideoZoomFactor(double factor, float rate);

    bool isContinuousAutoFocusSupported() const { return true; }
    QPointF focusPointOfInterest() const { return focusPoint_; }
    QPointF exposurePointOfInterest() const { return exposurePoint_; }
    void setFocusAndExposurePoint(QPointF point);

    // How many configurations were applied; a device a session runs restarts it on a change.
    int configurationVersion() const { return version_; }

private:
    QString uniqueID_;
    CameraDeviceType type_;
    CameraPosition position_;
    QList<CameraFormat> formats_;
    bool hasTorch_;
    int activeFormat_ = 0;
    int frameRate_ = 0;
    bool locked_ = false;
    bool torchOn_ = false;
    double zoom_ = 1;
    double maxZoom_ = 10;
    QPointF focusPoint_{0.5, 0.5};
    QPointF exposurePoint_{0.5, 0.5};
    int version_ = 0;
};

}  // namespace media
