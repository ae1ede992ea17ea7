/*
 * Captures from the machine's video inputs through QtMultimedia and chooses the camera system the
 * whole process shares. On construction the system turns the inputs into devices with a lens type,
 * a position and a format list. A session copies the device's format and zoom to a QCamera when it
 * starts, then passes frames from the video sink to frameHandler. The shared system is created on
 * first request, with the pattern camera standing in when no input exists or the environment asks
 * for it.
 */
#include "platform/media/qt_camera.h"

#include "platform/media/pattern_camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>
#include <mutex>

namespace media {

namespace {

// Only the exact value "pattern" has an effect: it selects the pattern camera even where a video
// input exists.
const char cameraVariable[] = "VELKARO_CAMERA";

QString subtypeOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    case QVideoFrameFormat::Format_NV12: return QStringLiteral("420v");
    case QVideoFrameFormat::Format_YUV420P: return QStringLiteral("y420");
    case QVideoFrameFormat::Format_YUYV: return QStringLiteral("yuvs");
    case QVideoFrameFormat::Format_Jpeg: return QStringLiteral("jpeg");
    // Other pixel formats keep a distinct name made from Qt's enum number.
    default: return QStringLiteral("raw%1").arg(int(format));
    }
}

class QtDevice : public CameraDevice {
public:
    QtDevice(const QCameraDevice& device, CameraDeviceType type, CameraPosition position, QList<CameraFormat> formats)
        : CameraDevice(QString::fromLatin1(device.id()), type, position, std::move(formats), false), device_(device) {}
    const QCameraDevice& qtDevice() const { return device_; }

private:
    QCameraDevice device_;
};

// The camera, its session and the sink live on the main thread; their signals reach this object there.
class QtSession : public CameraCaptureSession {
public:
    explicit QtSession(std::shared_ptr<QtDevice> device) : device_(std::move(device)), camera_(device_->qtDevice()) {
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        // Invalid frames are dropped before the conversion to an image. The conversion and the
        // handler both run on the main thread, so a slow handler holds up the main loop.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this](const QVideoFrame& frame) {
            if (!frame.isValid() || !frameHandler) return;
            frameHandler(frame.toImage());
        });
        // The one place that reports a stop, whether it was requested or followed an error;
        // stopRunning therefore does not call the handler itself.
        QObject::connect(&camera_, &QCamera::activeChanged, &camera_, [this](bool active) {
            if (!active && didStopRunning) didStopRunning();
        });
        // Stopping an active camera after an error triggers activeChanged, which then tells the
        // owner.
        QObject::connect(&camera_, &QCamera::errorOccurred, &camera_, [this](QCamera::Error error, const QString&) {
            if (error != QCamera::NoError) camera_.stop();
        });
    }

    void startRunning() override {
        // Format and zoom are read from the device only here, so later changes to them reach the
        // camera at the next start.
        applyFormat();
        camera_.setZoomFactor(float(device_->videoZoomFactor()));
        camera_.start();
    }
    void stopRunning() override { camera_.stop(); }
    bool isRunning() const override { return camera_.isActive(); }

private:
    void applyFormat() {
        const auto wanted = device_->activeFormat();
        if (!wanted) return;
        // The first listed format that fits is taken, and its pixel format is not compared.
        // Without a fit, or without an active format, the camera keeps the setting it has.
        for (const auto& format : device_->qtDevice().videoFormats()) {
            if (format.resolution() == QSize(wanted->width, wanted->height) &&
                std::trunc(format.maxFrameRate()) >= device_->effectiveFrameRate() - 0.5) {
                camera_.setCameraFormat(format);
                return;
            }
        }
    }

    // Must stay declared before camera_, whose initialiser reads the device through it.
    std::shared_ptr<QtDevice> device_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
};

// Callers hold sharedMutex() while they use the returned reference, since it gives direct access
// to the pointer that shared() fills and setShared() replaces.
std::shared_ptr<CameraSystem>& sharedSystem() {
    static std::shared_ptr<CameraSystem> system;
    return system;
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

bool QtCameraSystem::hasVideoInput() { return !QMediaDevices::videoInputs().isEmpty(); }

QtCameraSystem::QtCameraSystem() {
    const QList<CameraDeviceType> otherBackLenses = {CameraDeviceType::builtInUltraWide, CameraDeviceType::builtInTelephoto};
    qsizetype nextBackLens = 0;
    bool first = true;
    for (const QCameraDevice& input : QMediaDevices::videoInputs()) {
        QList<CameraFormat> formats;
        for (const QCameraFormat& format : input.videoFormats()) {
            // The field of view is entered as 0 and the last field as false for all inputs.
            formats.append({format.resolution().width(), format.resolution().height(), 0, subtypeOf(format.pixelFormat()),
                            {{format.minFrameRate(), format.maxFrameRate()}}, false});
        }
        CameraDeviceType type = CameraDeviceType::builtInWideAngle;
        CameraPosition position = CameraPosition::back;
        // The first input takes the back wide-angle place even if it faces the user. With five
        // inputs of which only the second is a front camera, the result is back wide-angle, front,
        // ultra-wide and telephoto; the fifth finds no lens left and is skipped.
        if (!first && input.position() == QCameraDevice::FrontFace) {
            position = CameraPosition::front;
        } else if (!first) {
            if (nextBackLens >= otherBackLenses.size()) continue;
            type = otherBackLenses[nextBackLens++];
        }
        first = false;
        devices_.append(std::make_shared<QtDevice>(input, type, position, std::move(formats)));
    }
}

std::unique_ptr<CameraCaptureSession> QtCameraSystem::makeSession(const std::shared_ptr<CameraDevice>& device) {
    auto qtDevice = std::dynamic_pointer_cast<QtDevice>(device);
    // The device must be of this class and also be in this system's own list; one from another
    // QtCameraSystem object gets no session.
    if (!qtDevice || !devices_.contains(device)) return nullptr;
    return std::make_unique<QtSession>(std::move(qtDevice));
}

std::shared_ptr<CameraDevice> CameraSystem::defaultDevice(CameraDeviceType type, CameraPosition position) const {
    // The first match in list order wins, so with two front cameras the later one is reachable
    // only through devices().
    for (const auto& device : devices())
        if (device->deviceType() == type && device->position() == position) return device;
    return nullptr;
}

std::shared_ptr<CameraSystem> CameraSystem::shared() {
    // Held during creation too, so simultaneous first calls get the same system. The mutex is not
    // recursive: a system's constructor must not call shared().
    std::lock_guard lock(sharedMutex());
    auto& system = sharedSystem();
    if (!system) {
        const bool pattern = qgetenv(cameraVariable) == "pattern";
        if (!pattern && QtCameraSystem::hasVideoInput()) {
            system = std::make_shared<QtCameraSystem>();
        } else {
            system = std::make_shared<PatternCameraSystem>();
        }
    }
    return system;
}

void CameraSystem::setShared(std::shared_ptr<CameraSystem> system) {
    std::lock_guard lock(sharedMutex());
    // A null pointer clears the choice, and the next shared() call then makes it afresh. Holders
    // of the previous system keep it alive through their own references.
    sharedSystem() = std::move(system);
}

}  // namespace media
