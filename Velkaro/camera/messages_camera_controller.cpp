/*
 * Runs the live camera for the screens by driving a capture manager, with movie recording and JPEG
 * photos on top. The running flag gates the rest: recording is refused until start has set it, and
 * start does nothing while the scene is preparing. Recording work goes to the capture queue in
 * call order, while snapshots around a lens switch, the last photo and save outcomes are handled
 * on the main queue. A finished recording is copied under a name of its own and handed to the
 * photo library. Callbacks hold the controller weakly, so a pending one doesn't keep it alive.
 */
#include "Velkaro/camera/messages_camera_controller.h"

#include "Velkaro/model/scene_file_coordinator.h"
#include "platform/foundation/dispatch.h"
#include "platform/media/video_asset.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QUuid>

#include <mutex>

namespace velkaro {

namespace {

// On Qt's 0 to 100 quality scale for JPEG.
constexpr int jpegQuality = 80;
// In seconds, counted from the flip and not from the request.
constexpr double snapshotAfterSwitchDelay = 0.2;
constexpr int thumbnailSide = 600;

// Guards the pointer returned by sharedController(). It isn't recursive, so code holding it must
// not call shared() or setShared(). As a function-local static it is built on first use, whichever
// thread comes first.
std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference to the slot itself, so read or assign it while holding sharedMutex().
std::shared_ptr<MessagesCameraController>& sharedController() {
    static std::shared_ptr<MessagesCameraController> controller;
    return controller;
}

void onMain(std::function<void()> work) { foundation::DispatchQueue::main().async(std::move(work)); }

}  // namespace

MessagesCameraController::MessagesCameraController(std::shared_ptr<media::CameraSystem> system, Scene scene, QString documents)
    : scene_(std::move(scene)), documents_(std::move(documents)),
      captureManager_(std::make_shared<CaptureManager9>(std::move(system))) {}

std::shared_ptr<MessagesCameraController> MessagesCameraController::create(std::shared_ptr<media::CameraSystem> system,
                                                                           Scene scene, QString documentsDirectory) {
    // The constructor is private, so make_shared can't reach it. The object has to be owned by a
    // shared_ptr all the same: weak_from_this() would otherwise give empty pointers, and the
    // recording callbacks would find no controller.
    std::shared_ptr<MessagesCameraController> controller(
        new MessagesCameraController(std::move(system), std::move(scene), std::move(documentsDirectory)));
    controller->captureManager_->setupCapture();
    return controller;
}

std::shared_ptr<MessagesCameraController> MessagesCameraController::shared() {
    {
        std::lock_guard lock(sharedMutex());
        // The lock ends with this block because setShared() below takes the same mutex; keeping it
        // would deadlock.
        if (const auto& controller = sharedController()) return controller;
    }
    // The empty Scene keeps its default functions, so this controller is never held back by a
    // preparing scene.
    setShared(create(media::CameraSystem::shared(), {}, SceneFileCoordinator::documentsDirectory()));
    std::lock_guard lock(sharedMutex());
    return sharedController();
}

void MessagesCameraController::setShared(std::shared_ptr<MessagesCameraController> controller) {
    {
        std::lock_guard lock(sharedMutex());
        sharedController() = controller;
    }
    // Called after the lock is released, so the base class's own registration doesn't run under
    // this mutex. The slot above took a copy, which leaves the argument free to be moved here.
    CameraFrontEnd::setShared(std::move(controller));
}

void MessagesCameraController::start(bool useBestFormat) {
    if (isRunning_) return;
    // Returns before the flag is set, so a later start, once the scene no longer prepares, still
    // goes through.
    if (scene_.isPreparing()) return;
    isRunning_ = true;
    captureManager_->start();
    if (useBestFormat) {
        // Either branch picks the format after the manager was told to start: the best one the
        // camera offers, or one fitted to the frame rate.
        captureManager_->selectBestFormat();
    } else {
        captureManager_->configureFormatForFrameRate();
    }
}

void MessagesCameraController::stop(bool synchronously) {
    if (!isRunning_) return;
    captureManager_->stop(synchronously);
    isRunning_ = false;
}

std::optional<CameraPosition> MessagesCameraController::currentCameraPosition() const {
    const auto& camera = captureManager_->currentCamera();
    if (!camera) return std::nullopt;
    // Two results only: a position other than front is reported as back.
    return camera->position() == media::CameraPosition::front ? CameraPosition::front : CameraPosition::back;
}

void MessagesCameraController::switchCamera() { captureManager_->flipCamera(); }

void MessagesCameraController::setColor(const ui::Color& color) {
    CameraFrontEnd::setColor(color);
    captureManager_->setCalibratedColor(color);
}

void MessagesCameraController::setFrameRate(int framesPerSecond) {
    CameraFrontEnd::setFrameRate(framesPerSecond);
    // The new rate is stored in the manager before updateFrameRate() is called, so the update runs
    // with it in place.
    captureManager_->fps = framesPerSecond;
    captureManager_->updateFrameRate();
}

void MessagesCameraController::rebuildPipeline() {
    captureManager_->didUpdate = true;
    captureManager_->rebuildPipeline();
}

void MessagesCameraController::applyFrameRate() { captureManager_->configureFormatForFrameRate(); }

void MessagesCameraController::setZoomFactor(bool ramped, double factor) {
    const auto& camera = captureManager_->currentCamera();
    // A failed lock returns here, so unlockForConfiguration() below is reached only with the lock
    // held.
    if (!camera || !camera->lockForConfiguration()) return;
    if (ramped) {
        camera->rampToVideoZoomFactor(factor, 100.0f);
    } else {
        camera->setVideoZoomFactor(factor);
    }
    camera->unlockForConfiguration();
}

QImage MessagesCameraController::captureImage(bool mirrored) const { return captureManager_->captureImage(mirrored); }

// Spreads the switch over separate main queue turns: the first takes the old lens's snapshot, the
// next flips, and a delayed one takes the new picture. Each turn locks the weak pointer again, so
// if the controller goes in between, the remaining steps and their callbacks are dropped.
void MessagesCameraController::switchCamera(std::function<void(QImage)> before, std::function<void(QImage)> after) {
    if (!before && !after) {
        switchCamera();
        return;
    }
    std::weak_ptr<MessagesCameraController> weak = weak_from_this();
    onMain([weak, before = std::move(before), after = std::move(after)] {
        const auto self = weak.lock();
        if (!self) return;
        if (before) before(self->captureImage(false));
        onMain([weak, after] {
            const auto front = weak.lock();
            if (!front) return;
            front->captureManager_->flipCamera();
            foundation::DispatchQueue::main().asyncAfter(snapshotAfterSwitchDelay, [weak, after] {
                if (const auto owner = weak.lock(); owner && after) after(owner->captureImage(false));
            });
        });
    });
}

bool MessagesCameraController::isFrontCamera() const { return captureManager_->isFrontCamera(); }

QString MessagesCameraController::recordingPath() const {
    // An empty path stands for "no documents folder"; startRecording() relies on it to refuse.
    return documents_.isEmpty() ? QString() : QDir(documents_).filePath(SceneFileCoordinator::recordedVideoFileName);
}

void MessagesCameraController::saveMovie(const QString& path, SaveCompletion completion) {
    // The library reads a copy of its own, so the next recording may replace the file at once.
    const QString copy = QDir(documents_).filePath(QStringLiteral(".saving-%1.mov").arg(QUuid::createUuid().toString(QUuid::Id128)));
    if (!QFile::copy(path, copy)) {
        onMain([completion] {
            if (completion) completion(false, QStringLiteral("The recording cannot be read."));
        });
        return;
    }
    // The copy is given away: the library moves it or deletes it, whether the save succeeds or
    // not, so nothing here cleans it up. The library also brings the completion back to the main
    // queue.
    PhotoLibrary::shared()->takeVideo(copy, [completion](const PhotoLibrary::Outcome& outcome) {
        if (completion) completion(outcome.success, outcome.error);
    });
}

void MessagesCameraController::setLastPhoto(const QImage& image) {
    scene_.sharedState().keepTakenPhoto(image);
}

// True means the start was accepted and queued, not that frames are being written yet.
bool MessagesCameraController::startRecording(bool save) {
    const QString path = recordingPath();
    if (path.isEmpty() || !isRunning_) return false;
    std::weak_ptr<MessagesCameraController> weak = weak_from_this();
    captureManager_->setDidEndRecordCallback([weak, save](std::optional<QString> url) {
        // Handles a recording that ends without stopRecording(). Nobody waits for this outcome, so
        // the save gets an empty completion; without saving, the file just stays where it is.
        const auto self = weak.lock();
        if (self && url && save) self->saveMovie(*url, {});
    });
    // The queued block holds the manager and the path, not the controller, so it can run to its
    // end even if the controller is released first.
    const auto manager = captureManager_;
    captureManager_->queue().async([manager, path] {
        // A recording still finishing into the file completes before the file goes.
        manager->finishPendingMovie();
        QFile::remove(path);
        manager->startMovieRecording(path);
    });
    return true;
}

void MessagesCameraController::stopRecording(bool save, double thumbnailTime, SaveCompletion completion) {
    std::weak_ptr<MessagesCameraController> weak = weak_from_this();
    // Captures nothing of the controller, so the caller still gets an answer after the controller
    // is gone.
    const auto fail = [completion](const QString& reason) {
        onMain([completion, reason] {
            if (completion) completion(false, reason);
        });
    };
    const auto delivered = [weak, save, thumbnailTime, completion, fail](std::optional<QString> url) {
        const auto self = weak.lock();
        // The checks run from the most basic failure on, and each ends in exactly one completion.
        // With saving off it stops before the thumbnail, so the last photo stays as it was.
        if (!self) return fail(QStringLiteral("The camera went away."));
        if (!url) return fail(QStringLiteral("The recording failed."));
        if (!save) return fail(QStringLiteral("The recording was kept, not saved."));
        // Made from the recording before the save starts. If no picture can be decoded, a null
        // image is passed on and the movie is saved regardless.
        const auto thumbnail = movieThumbnail(*url, thumbnailTime);
        // The scene's shared state belongs to the main thread.
        onMain([weak, picture = thumbnail.value_or(QImage())] {
            if (const auto owner = weak.lock()) owner->setLastPhoto(picture);
        });
        self->saveMovie(*url, completion);
    };
    // Behind a start still waiting on the capture queue, so a stop given right after it finds its recording.
    captureManager_->queue().async([manager = std::weak_ptr(captureManager_), delivered, fail] {
        const auto owner = manager.lock();
        if (!owner) return fail(QStringLiteral("The camera went away."));
        // A false result means there was no recording to finish, so the failure is reported from
        // here instead of through delivered.
        if (!owner->finishMovieRecording(delivered)) fail(QStringLiteral("There is no recording."));
    });
}

void MessagesCameraController::takeJPEGPhoto(const std::function<void(QByteArray, std::optional<QString>)>& completion) {
    captureManager_->capturePhoto([completion](std::optional<QString>, QImage image) {
        QByteArray data;
        // A null image skips the encoding, and the completion then gets an empty byte array;
        // callers detect failure by that, since the second argument is always nullopt.
        if (!image.isNull()) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPG", jpegQuality);
        }
        if (completion) completion(data, std::nullopt);
    });
}

std::optional<QImage> MessagesCameraController::movieThumbnail(const QString& moviePath, double time) {
    // Decoded no larger than the thumbnail needs: a 4K recording would hold tens of megabytes of pictures.
    const auto frame = media::VideoAsset::frameOfFile(QUrl::fromLocalFile(moviePath), time, QSize(thumbnailSide, thumbnailSide));
    if (!frame || frame->isNull()) {
        qInfo().noquote() << "Failed to generate thumbnail: " + QStringLiteral("the movie cannot be decoded");
        return std::nullopt;
    }
    // Catches a frame that comes back larger than asked for. One of 600 × 450 is returned
    // untouched, while 1200 × 900 is halved to 600 × 450, keeping its shape.
    if (frame->width() <= thumbnailSide && frame->height() <= thumbnailSide) return *frame;
    return frame->scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace velkaro
