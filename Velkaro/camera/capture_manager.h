#pragma once

#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/camera/render_view.h"
#include "platform/foundation/dispatch.h"
#include "platform/imaging/color_calibration.h"
#include "platform/media/camera_system.h"
#include "platform/media/audio_input.h"
#include "platform/media/movie_writer.h"
#include "platform/ui/values/color.h"

#include <QPointF>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace velkaro {

class CameraSource;

// The forced interface orientation the screen showing the camera asks for.
enum class CaptureOrientation { none, portrait, landscapeLeft, landscapeRight };

// The one live-camera engine: chooses the lens, the format and the frame rate, runs each frame through the
// colour calibration on its serial "Camera" queue into the preview container, and records calibrated
// frames. Screens reach it through the camera front end; every call comes on the main thread.
class CaptureManager : public std::enable_shared_from_this<CaptureManager> {
public:
    enum class CameraLens { normal, ultrawide, telephoto };
    enum class RecordResolution { r720, r1080, r4k };

    explicit CaptureManager(std::shared_ptr<media::CameraSystem> system);
    virtual ~CaptureManager();
    CaptureManager(const CaptureManager&) = delete;
    CaptureManager& operator=(const CaptureManager&) = delete;

    // Called once by the owner after creation.
    void setupCapture();
    void discoverCameras();

    // Format choice: the widest field of view, then the tallest, then the widest picture, then the highest rate.
    static bool isBetterFormat(const media::CameraFormat& best, const media::CameraFormat& candidate);
    void selectBestFormat();
    void updateFrameRate();
    void configureFormatForFrameRate();
    void rebuildPipeline();
    void start();
    // synchronously: returns once the capture queue has stopped the camera source.
    void stop(bool synchronously);
    void applyPreferredLens();
    void flipCamera();
    void setFlashlightOn(bool on);
    // On at full level or off; a device without a torch or one that cannot be locked stays as it is.
    static void switchTorch(media::CameraDevice& device, bool on);
    void focus(QPointF point);

    // On the capture queue. An unfinished recording is finished (and delivered) first, never dropped.
    void startMovieRecording(const QString& path);
    // Takes the recording in progress once, whoever asks first: finished, its file goes to done (none when
    // it failed). False when there was none.
    bool finishMovieRecording(std::function<void(std::optional<QString>)> done);
    bool isRecording() const;
    // What recordings hear (the microphone, or silence without one); none records no sound. Main thread.
    std::shared_ptr<media::AudioInput> audioInput() const;
    void setAudioInput(std::shared_ptr<media::AudioInput> input);

    // A snapshot of the preview, mirrored when asked or for the front camera; null without one.
    QImage captureImage(bool mirrored) const;
    virtual void capturePhoto(const std::function<void(std::optional<QString>, QImage)>& completion);

    foundation::DispatchQueue& queue() const { return *queue_; }
    const std::shared_ptr<RenderContainerView>& filteredImageView() const { return filteredImageView_; }
    const std::shared_ptr<RenderView>& renderView() const { return renderView_; }

    const std::shared_ptr<media::CameraDevice>& currentCamera() const { return currentCamera_; }
    void setCurrentCamera(std::shared_ptr<media::CameraDevice> camera);
    const std::shared_ptr<media::CameraDevice>& backCamera() const { return backCamera_; }
    const std::shared_ptr<media::CameraDevice>& frontCamera() const { return frontCamera_; }
    const std::shared_ptr<media::CameraDevice>& ultrawideCamera() const { return ultrawideCamera_; }
    const std::shared_ptr<media::CameraDevice>& telephotoCamera() const { return telephotoCamera_; }
    bool isFrontCamera() const;

    const ui::Color& calibratedColor() const { return calibratedColor_; }
    void setCalibratedColor(const ui::Color& color);
    CaptureOrientation orientation() const { return orientation_; }
    void setOrientation(CaptureOrientation orientation);

    CameraLens preferredLens = CameraLens::normal;
    RecordResolution resolution = RecordResolution::r720;
    bool enableRecordFilter = true;
    bool didUpdate = true;
    int fps = 60;
    bool isLivePhotoEnabled = false;
    bool isFlashlightOn = false;
    bool isForceRotated = false;
    // Told, on a background thread, when a recording ends other than through finishMovieRecording: the
    // capture session stopped, or a new recording replaced it.
    void setDidEndRecordCallback(std::function<void(std::optional<QString>)> callback);
    // Finishes the recording in progress as one that was replaced, and blocks until every finishing
    // recording has been delivered. Capture queue only: what it waits for never waits for main.
    void finishPendingMovie();

    bool isRunning() const { return isRunning_; }
    bool isStarted() const { return isStarted_; }
    // The calibration factors of the preview and of recordings.
    imaging::RgbaColor filterFactors() const;
    imaging::RgbaColor recordFilterFactors() const;
    // The movie size of the current resolution and orientation, width first.
    QSize movieSize() const;
    // Frames the chain dropped because the queue was still busy with earlier ones.
    int droppedFrames() const { return droppedFrames_; }

protected:
    virtual void configurePhotoOutput() {}

private:
    friend class CameraSource;
    std::shared_ptr<media::CameraDevice> lensCamera(CameraLens lens) const;
    std::function<void(std::optional<QString>)> endRecordCallback() const;
    void logLockFailure(const QString& error) const;
    void captureDidStop();
    // Queue side of a frame: calibrated for the preview and, while recording, for the movie.
    void processFrame(const std::shared_ptr<CameraSource>& source, const QImage& frame, double time);

    std::shared_ptr<media::CameraSystem> system_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::shared_ptr<RenderContainerView> filteredImageView_;
    std::shared_ptr<RenderView> renderView_;
    std::shared_ptr<media::CameraDevice> ultrawideCamera_, telephotoCamera_, backCamera_, frontCamera_, currentCamera_;
    ui::Color calibratedColor_ = ui::Color::whiteColor();
    CaptureOrientation orientation_ = CaptureOrientation::none;
    std::atomic<bool> isRunning_ = false;
    std::atomic<bool> isStarted_ = false;
    std::atomic<int> framesInFlight_ = 0;
    std::atomic<int> droppedFrames_ = 0;

    // The camera source belongs to the queue.
    std::shared_ptr<CameraSource> camera_;

    mutable std::mutex mutex_;
    imaging::RgbaColor filter_;
    imaging::RgbaColor recordFilter_;
    std::shared_ptr<media::MovieWriter> movieOutput_;
    std::shared_ptr<media::AudioInput> audioInput_;
    std::function<void(std::optional<QString>)> didEndRecordCallback_;
    int finishingMovies_ = 0;
    std::condition_variable finished_;
};

// The capture manager the front end makes: it adds a still-photo output to the session.
class CaptureManager9 : public CaptureManager {
public:
    using CaptureManager::CaptureManager;
    bool hasPhotoOutput() const { return photoOutputAttached_; }

protected:
    void configurePhotoOutput() override { photoOutputAttached_ = true; }

private:
    std::atomic<bool> photoOutputAttached_ = false;
};

// With a photo output that also captures live photos when they are wanted.
class CaptureManager10 : public CaptureManager {
public:
    using CaptureManager::CaptureManager;
    bool capturesLivePhotos() const { return livePhotos_; }

protected:
    void configurePhotoOutput() override { livePhotos_ = isLivePhotoEnabled; }

private:
    std::atomic<bool> livePhotos_ = false;
};

}  // namespace velkaro
