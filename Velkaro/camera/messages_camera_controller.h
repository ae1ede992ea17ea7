#pragma once

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/engine/shared_screen_state.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The one shared camera front end: it owns the capture manager and offers what every screen showing the
// live camera needs: start and stop, frame rate, zoom, the lens switch with snapshots around it, movie
// recording into "temp.mov" with optional saving to the photo library, and JPEG photos.
class MessagesCameraController : public CameraFrontEnd, public std::enable_shared_from_this<MessagesCameraController> {
public:
    // What the front end asks of the scene playing now, at each use, since it outlives scenes: whether
    // the scene runs unseen to prepare (the camera stays off then), and the state its screens share,
    // where a saved recording's frame becomes the last photo. By default there is no scene: the camera
    // always starts and keeps no photo.
    struct Scene {
        std::function<bool()> isPreparing = [] { return false; };
        std::function<SharedScreenState()> sharedState = [] { return SharedScreenState(); };
    };
    using SaveCompletion = std::function<void(bool success, const QString& error)>;

    static std::shared_ptr<MessagesCameraController> create(std::shared_ptr<media::CameraSystem> system, Scene scene,
                                                            QString documentsDirectory);
    // The registered front end; made on the machine's camera on first use when none was.
    static std::shared_ptr<MessagesCameraController> shared();
    // Makes it the front end of the cues' slot too.
    static void setShared(std::shared_ptr<MessagesCameraController> controller);

    bool isRunning() const override { return isRunning_; }
    void start(bool useBestFormat) override;
    void stop(bool synchronously) override;
    std::optional<CameraPosition> currentCameraPosition() const override;
    void switchCamera() override;
    void setColor(const ui::Color& color) override;
    void setFrameRate(int framesPerSecond) override;
    void rebuildPipeline() override;

    void applyFrameRate();
    // Clamped to the current camera's zoom range; nothing without a camera.
    void setZoomFactor(bool ramped, double factor);
    QImage captureImage(bool mirrored) const;
    // With no callback the flip is at once; else a snapshot before it, the flip on a later turn of the
    // main queue, and a new snapshot 0.2 s after it.
    void switchCamera(std::function<void(QImage)> before, std::function<void(QImage)> after);
    bool isFrontCamera() const;

    // Into "temp.mov" of the documents folder. A recording still being finished into it is finished and
    // saved first; the file is replaced only once its save has read it. False, and nothing recorded, when
    // the camera does not run or there is no documents folder.
    bool startRecording(bool save);
    // The completion always runs, on the main queue, with the outcome: false with a reason when there was
    // no recording, its file failed, or saving was off or refused.
    void stopRecording(bool save, double thumbnailTime, SaveCompletion completion);
    void takeJPEGPhoto(const std::function<void(QByteArray, std::optional<QString>)>& completion);
    // The movie's picture at that time, within 600 × 600; none when the file cannot be read.
    static std::optional<QImage> movieThumbnail(const QString& moviePath, double time);

    const std::shared_ptr<CaptureManager9>& captureManager() const { return captureManager_; }
    QString recordingPath() const;
    bool enableLivephoto = false;
    bool isSelfieForSim = false;

private:
    MessagesCameraController(std::shared_ptr<media::CameraSystem> system, Scene scene, QString documents);
    void saveMovie(const QString& path, SaveCompletion completion);
    void setLastPhoto(const QImage& image);

    Scene scene_;
    QString documents_;
    std::shared_ptr<CaptureManager9> captureManager_;
    bool isRunning_ = false;
    // Saves still reading "temp.mov"; a new recording waits for them.
    std::shared_ptr<std::atomic<int>> pendingSaves_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace velkaro
