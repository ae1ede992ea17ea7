/*
 * Carries camera frames from a device's session through a colour filter to an on-screen view and,
 * during a recording, to a movie. The main thread picks the device and runs the session, while a
 * serial capture queue holds the current source and filters its frames; a mutex covers the
 * filters, the movie writer, the audio input and the end callback. A change of device or
 * orientation only sets didUpdate, and rebuildPipeline() then replaces view and source.
 * setupCapture() has to find the cameras before start() has anything to run.
 */
#include "Velkaro/camera/capture_manager.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"

#include <QDebug>

#include <cmath>
#include <utility>

namespace velkaro {

namespace {

const QString queueLabel = QStringLiteral("Camera");
const QString videoRangeSubtype = QStringLiteral("420v");
constexpr int smallestFormatWidth = 1920;
// From a build until its capture starts.
constexpr double startDelay = 0.1;
// Frames waiting on the queue beyond this are dropped, so a slow machine lags by no more than this.
constexpr int framesInFlightLimit = 2;

// A frame-rate range's bounds as the device rate is compared with them: the fraction dropped.
bool rangeHolds(const media::CameraFormat& format, int fps) {
    if (format.videoSupportedFrameRateRanges.isEmpty()) return false;
    // Only the first range counts here, while highestRate() looks at them all. Bounds of 2.5 and
    // 29.97 become 2 and 29, so 29 passes and 30 does not.
    const auto& range = format.videoSupportedFrameRateRanges.front();
    return int(std::trunc(range.minFrameRate)) <= fps && fps <= int(std::trunc(range.maxFrameRate));
}

// A format without ranges gives 0 and so loses an otherwise equal comparison to one with a
// positive rate.
double highestRate(const media::CameraFormat& format) {
    double highest = 0;
    for (const auto& range : format.videoSupportedFrameRateRanges) highest = std::max(highest, range.maxFrameRate);
    return highest;
}

// The colour's own alpha is dropped: the fourth factor is fixed at 1.
imaging::RgbaColor factorsOf(const ui::Color& color) { return {float(color.red()), float(color.green()), float(color.blue()), 1}; }

// Compares identity, and two missing devices count as the same: with neither a current nor a front
// camera, applyPreferredLens() returns at once.
bool sameDevice(const std::shared_ptr<media::CameraDevice>& a, const std::shared_ptr<media::CameraDevice>& b) {
    return a == b;
}

}  // namespace

// The head of the chain: one device's session, linked to a render view and to the recording. Its session
// is a main-thread object; everything else about it belongs to the capture queue.
class CameraSource : public std::enable_shared_from_this<CameraSource> {
public:
    CameraSource(std::weak_ptr<CaptureManager> manager, std::shared_ptr<media::CameraDevice> device)
        : manager_(std::move(manager)), device_(std::move(device)) {}

    const std::shared_ptr<media::CameraDevice>& device() const { return device_; }

    // Queue side. The session follows asynchronously on the main queue, so the queue never waits for it.
    void startCapture() {
        capturing_ = true;
        sessionFollows();
    }
    // The flag falls at once on the queue, so frames queued behind this are discarded by
    // processFrame() even though the session itself stops later, on main.
    void stopCapture() {
        capturing_ = false;
        sessionFollows();
    }
    bool isCapturing() const { return capturing_; }

    void linkPreview(std::shared_ptr<RenderView> view) {
        std::lock_guard lock(mutex_);
        preview_ = std::move(view);
    }
    void removeAllTargets() {
        std::lock_guard lock(mutex_);
        preview_.reset();
    }
    std::shared_ptr<RenderView> preview() const {
        std::lock_guard lock(mutex_);
        return preview_.lock();
    }

    // Queue side. Only the newest calibrated frame waits for the main thread: one that comes while an
    // older one still waits takes its place, so a busy main thread holds one frame, not a backlog.
    void showOnPreview(QImage frame) {
        if (!preview()) return;
        {
            std::lock_guard lock(mutex_);
            waitingFrame_ = std::move(frame);
            // The exchange gives the earlier flag: false for the first frame, which goes on to
            // post a turn on main, true while a turn is still pending, which will then pick up the
            // frame just stored.
            if (std::exchange(framePosted_, true)) return;
        }
        foundation::DispatchQueue::main().async([self = shared_from_this()] {
            QImage shown;
            {
                std::lock_guard lock(self->mutex_);
                // Taking the frame and clearing the flag under one lock means a frame that comes
                // later posts a turn of its own and is not left lying.
                std::swap(shown, self->waitingFrame_);
                self->framePosted_ = false;
            }
            // Outside the locked block because preview() takes the same mutex, which is not
            // recursive.
            if (const auto view = self->preview()) view->showFrame(shown);
        });
    }

private:
    // Main may have given the queue a start right after a stop (a new step's), or the reverse. The session
    // follows the flag as the queue holds it once it has run all main gave it until main took this turn:
    // a stop overtaken by a start leaves the session and a recording begun since running, at any load,
    // rather than as far as the queue happened to have got when main looked.
    void sessionFollows() {
        foundation::DispatchQueue::main().async([self = shared_from_this()] {
            const auto manager = self->manager_.lock();
            if (!manager) return;
            // For a stop and a start queued in one turn of main, the flag is true again by the
            // time this middle step reads it. Both requests then end in runSession(true), which
            // leaves a running session alone.
            manager->queue().async([self] {
                // The source is captured strongly, so one that rebuildPipeline() has already
                // replaced lives long enough to have its session stopped.
                foundation::DispatchQueue::main().async([self, run = self->isCapturing()] { self->runSession(run); });
            });
        });
    }

    // Repeated requests are harmless, as a session is only started when stopped and stopped when
    // running. It is made at the first start; if none could be made, the next start tries again.
    void runSession(bool run) {
        const auto manager = manager_.lock();
        if (!manager) return;
        if (run) {
            if (!session_) makeSession(*manager);
            if (session_ && !session_->isRunning()) session_->startRunning();
        } else if (session_ && session_->isRunning()) {
            session_->stopRunning();
        }
    }

    // The source owns the session, so both handlers hold the source weakly: a strong pointer would
    // form a cycle that keeps the two alive.
    void makeSession(CaptureManager& manager) {
        session_ = manager.system_->makeSession(device_);
        if (!session_) return;
        std::weak_ptr<CameraSource> weak = shared_from_this();
        session_->frameHandler = [weak](const QImage& frame) {
            // Whether the source still captures is the queue's to say, in its order: read here, it would be
            // as far as the queue had got.
            const auto source = weak.lock();
            if (!source) return;
            const auto owner = source->manager_.lock();
            if (!owner) return;
            // With two frames waiting, a third is dropped here. processFrame() takes its frame off
            // the count as it begins, so the one being filtered is not counted.
            if (owner->framesInFlight_ >= framesInFlightLimit) {
                ++owner->droppedFrames_;
                return;
            }
            ++owner->framesInFlight_;
            // Taken on arrival, so time spent waiting on the queue does not shift the frame's
            // place in the movie.
            const double time = foundation::Clock::shared().now();
            owner->queue().async([source, owner, frame, time] { owner->processFrame(source, frame, time); });
        };
        session_->didStopRunning = [weak] {
            if (const auto source = weak.lock()) {
                if (const auto owner = source->manager_.lock()) owner->captureDidStop();
            }
        };
    }

    // Weak, because the manager holds its source in camera_, and a strong pointer back would keep
    // both alive.
    std::weak_ptr<CaptureManager> manager_;
    std::shared_ptr<media::CameraDevice> device_;
    std::unique_ptr<media::CameraCaptureSession> session_;
    std::atomic<bool> capturing_ = false;
    // Guards preview_, waitingFrame_ and framePosted_, which the queue and the main thread share.
    mutable std::mutex mutex_;
    // Weak, so a source does not keep a replaced view alive; once the view is gone,
    // showOnPreview() does nothing.
    std::weak_ptr<RenderView> preview_;
    QImage waitingFrame_;
    bool framePosted_ = false;
};

// The manager must be owned by a shared_ptr: queued work reaches it through weak_from_this(),
// which is empty otherwise, and the blocks would return without effect.
CaptureManager::CaptureManager(std::shared_ptr<media::CameraSystem> system)
    : system_(std::move(system)),
      queue_(foundation::DispatchQueue::makeSerial(queueLabel)),
      filteredImageView_(ui::make<RenderContainerView>()),
      renderView_(ui::make<RenderView>()),
      audioInput_(media::recordingAudioInput()) {}

std::shared_ptr<media::AudioInput> CaptureManager::audioInput() const {
    std::lock_guard lock(mutex_);
    return audioInput_;
}

void CaptureManager::setAudioInput(std::shared_ptr<media::AudioInput> input) {
    std::lock_guard lock(mutex_);
    audioInput_ = std::move(input);
}

// Work still queued for the source finds the manager gone; the session ends with the source.
CaptureManager::~CaptureManager() = default;

void CaptureManager::setupCapture() {
    discoverCameras();
    filteredImageView_->setRenderView(renderView_);
}

void CaptureManager::discoverCameras() {
    // A back camera marks the search as done; while there is none, a later call searches again.
    if (backCamera_) return;
    using media::CameraDeviceType;
    using media::CameraPosition;
    backCamera_ = system_->defaultDevice(CameraDeviceType::builtInWideAngle, CameraPosition::back);
    ultrawideCamera_ = system_->defaultDevice(CameraDeviceType::builtInUltraWide, CameraPosition::back);
    telephotoCamera_ = system_->defaultDevice(CameraDeviceType::builtInTelephoto, CameraPosition::back);
    frontCamera_ = system_->defaultDevice(CameraDeviceType::builtInWideAngle, CameraPosition::front);
    setCurrentCamera(backCamera_);
}

// Only records the change. The caller follows with rebuildPipeline(), which does nothing unless
// didUpdate is set, and choosing the same device again does not set it.
void CaptureManager::setCurrentCamera(std::shared_ptr<media::CameraDevice> camera) {
    if (camera != currentCamera_) didUpdate = true;
    currentCamera_ = std::move(camera);
}

bool CaptureManager::isFrontCamera() const {
    return currentCamera_ && currentCamera_->position() == media::CameraPosition::front;
}

// The colour is kept for later rebuilds, while filter_ is what the queue reads for the next frame.
// A recording under way keeps the factors it copied at its start.
void CaptureManager::setCalibratedColor(const ui::Color& color) {
    calibratedColor_ = color;
    std::lock_guard lock(mutex_);
    filter_ = factorsOf(color);
}

void CaptureManager::setOrientation(CaptureOrientation orientation) {
    if (orientation != orientation_) didUpdate = true;
    orientation_ = orientation;
}

imaging::RgbaColor CaptureManager::filterFactors() const {
    std::lock_guard lock(mutex_);
    return filter_;
}

imaging::RgbaColor CaptureManager::recordFilterFactors() const {
    std::lock_guard lock(mutex_);
    return recordFilter_;
}

void CaptureManager::logLockFailure(const QString& error) const {
    qWarning().noquote() << "Could not set active format";
    qWarning().noquote() << error;
}

// Field of view outranks size: 1920 by 1080 at 70 degrees beats 3840 by 2160 at 65. A full tie
// gives false, so the search in selectBestFormat() keeps the earlier format.
bool CaptureManager::isBetterFormat(const media::CameraFormat& best, const media::CameraFormat& candidate) {
    if (candidate.videoFieldOfView != best.videoFieldOfView) return candidate.videoFieldOfView > best.videoFieldOfView;
    if (candidate.height != best.height) return candidate.height > best.height;
    if (candidate.width != best.width) return candidate.width > best.width;
    return highestRate(candidate) > highestRate(best);
}

void CaptureManager::selectBestFormat() {
    if (!currentCamera_) return;
    const auto& formats = currentCamera_->formats();
    if (!formats.isEmpty()) {
        int best = 0;
        for (int index = 1; index < formats.size(); ++index)
            if (isBetterFormat(formats[best], formats[index])) best = index;
        // Only the winner is tested. If it has another subtype or is too narrow, the active format
        // stays and no runner-up is tried.
        if (formats[best].mediaSubtype == videoRangeSubtype && formats[best].width >= smallestFormatWidth) {
            std::weak_ptr<CaptureManager> weak = weak_from_this();
            // Waited for: the session reads the format on the main thread, frame by frame, so the new one
            // takes effect at the same frame however long the queue takes.
            queue_->sync([weak, device = currentCamera_, best] {
                const auto self = weak.lock();
                if (!self) return;
                if (const auto locked = device->lockForConfiguration(); !locked) {
                    self->logLockFailure(locked.error());
                    return;
                }
                device->setActiveFormat(best);
                device->unlockForConfiguration();
            });
        }
    }
    // Reached whether or not a format was set, but it acts only when a device or orientation
    // change is pending.
    rebuildPipeline();
}

void CaptureManager::updateFrameRate() {
    if (!currentCamera_) return;
    // When the active format cannot hold fps, the device keeps the rate it has; finding another
    // format is the work of configureFormatForFrameRate().
    const auto format = currentCamera_->activeFormat();
    // A format without frame-rate ranges carries no rate to set.
    if (!format || !rangeHolds(*format, fps)) return;
    if (const auto locked = currentCamera_->lockForConfiguration(); !locked) {
        logLockFailure(locked.error());
        return;
    }
    currentCamera_->setFrameRate(fps);
    currentCamera_->unlockForConfiguration();
}

// Keeps the active format if it can run at fps, otherwise moves to the first listed format that
// can and is wide enough. Where none fits, nothing changes.
void CaptureManager::configureFormatForFrameRate() {
    if (!currentCamera_) return;
    const auto active = currentCamera_->activeFormat();
    if (active && !active->videoSupportedFrameRateRanges.isEmpty()) {
        // A lock refused here is not logged; control falls through to the search below, whose
        // block asks for the lock again.
        if (rangeHolds(*active, fps) && active->mediaSubtype == videoRangeSubtype && currentCamera_->lockForConfiguration()) {
            currentCamera_->setFrameRate(fps);
            currentCamera_->unlockForConfiguration();
            return;
        }
    }
    const auto& formats = currentCamera_->formats();
    for (int index = 0; index < formats.size(); ++index) {
        const auto& format = formats[index];
        if (!rangeHolds(format, fps) || format.width < smallestFormatWidth || format.mediaSubtype != videoRangeSubtype) continue;
        // The device already runs this format at this rate, so a rebuild would only interrupt the
        // picture.
        if (currentCamera_->frameRate() == fps && currentCamera_->activeFormatIndex() == index) return;
        std::weak_ptr<CaptureManager> weak = weak_from_this();
        // Waited for, as the best format is.
        queue_->sync([weak, device = currentCamera_, index, rate = fps] {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto locked = device->lockForConfiguration(); !locked) {
                self->logLockFailure(locked.error());
                return;
            }
            device->setActiveFormat(index);
            device->setFrameRate(rate);
            device->unlockForConfiguration();
            foundation::DispatchQueue::main().async([weak] {
                if (const auto manager = weak.lock()) {
                    // The device is the same one, so setCurrentCamera() has not set the mark;
                    // without it here, rebuildPipeline() would return at once. Both belong to
                    // main, hence the hop.
                    manager->didUpdate = true;
                    manager->rebuildPipeline();
                }
            });
        });
        return;
    }
}

// Works in two queue blocks with a step on the calling thread between them: the first stops and
// unlinks the old source, the second builds the new one. The serial queue keeps them in that
// order.
void CaptureManager::rebuildPipeline() {
    if (!didUpdate || !currentCamera_) return;
    std::weak_ptr<CaptureManager> weak = weak_from_this();
    queue_->async([weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->filteredImageView_->showBlankView();
        if (self->camera_) {
            self->camera_->stopCapture();
            self->camera_->removeAllTargets();
        }
        // Until the new source has started, setFlashlightOn() only remembers the wish and leaves
        // the torch alone.
        self->isStarted_ = false;
    });
    // A fresh view keeps frames of the old source, which may still be waiting for main, out of the
    // new picture.
    renderView_ = ui::make<RenderView>();
    // Cleared before the queued work runs, so a second call without a further change does not
    // build again.
    didUpdate = false;
    filteredImageView_->setRenderView(renderView_);
    // Device and view are captured as they are now; another change before this block runs cannot
    // pair one build's view with the next one's device.
    queue_->async([weak, device = currentCamera_, view = renderView_] {
        const auto self = weak.lock();
        if (!self) return;
        auto source = std::make_shared<CameraSource>(weak, device);
        self->camera_ = source;
        const bool mirrored = device->position() == media::CameraPosition::front;
        foundation::DispatchQueue::main().async([view, mirrored] {
            // Turns the front camera's picture left to right on screen only. The frames handed to
            // the movie are not flipped by this.
            view->setTransform(ui::AffineTransform::scale(mirrored ? -1 : 1, 1));
        });
        self->configurePhotoOutput();
        source->linkPreview(view);
        {
            std::lock_guard lock(self->mutex_);
            self->filter_ = factorsOf(self->calibratedColor_);
        }
        // Timers belong to the main thread; the delayed start comes back to the queue from there.
        foundation::DispatchQueue::main().async([weak, source] {
            const auto owner = weak.lock();
            if (!owner) return;
            owner->queue_->asyncAfter(startDelay, [weak, source] {
                const auto manager = weak.lock();
                // During the delay the manager may have gone, been stopped, or been rebuilt with
                // another source. Without these tests a stopped or replaced source would begin to
                // capture.
                if (!manager || !manager->isRunning_ || manager->camera_ != source) return;
                source->startCapture();
                manager->isStarted_ = true;
                foundation::DispatchQueue::main().async([weak] {
                    // Applies a wish made before the start, now that isStarted_ lets
                    // setFlashlightOn() reach the device.
                    if (const auto main = weak.lock()) main->setFlashlightOn(main->isFlashlightOn);
                });
            });
        });
    });
    // The rate belongs to the device, which main configures.
    updateFrameRate();
}

void CaptureManager::start() {
    if (isRunning_) return;
    rebuildPipeline();
    std::weak_ptr<CaptureManager> weak = weak_from_this();
    // Runs behind the blocks rebuildPipeline() may just have queued, so camera_ is the new source.
    // With no change pending it starts the existing source again.
    queue_->async([weak] {
        if (const auto self = weak.lock(); self && self->camera_) self->camera_->startCapture();
    });
    isRunning_ = true;
}

// The synchronous form waits only until the queue has marked the source as stopped. The session's
// own stop is posted to main and may still be to come when this returns.
void CaptureManager::stop(bool synchronously) {
    if (!isRunning_) return;
    std::weak_ptr<CaptureManager> weak = weak_from_this();
    const auto block = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (self->camera_) self->camera_->stopCapture();
        self->isStarted_ = false;
    };
    if (synchronously) {
        queue_->sync(block);
    } else {
        queue_->async(block);
    }
    filteredImageView_->showBlankView();
    isRunning_ = false;
}

std::shared_ptr<media::CameraDevice> CaptureManager::lensCamera(CameraLens lens) const {
    switch (lens) {
    case CameraLens::normal: return backCamera_;
    case CameraLens::ultrawide: return ultrawideCamera_;
    case CameraLens::telephoto: return telephotoCamera_;
    }
    return backCamera_;
}

void CaptureManager::applyPreferredLens() {
    // While the front camera is in use a new preferred lens is left for later: flipCamera() reads
    // it on the way back.
    if (sameDevice(currentCamera_, frontCamera_)) return;
    auto target = lensCamera(preferredLens);
    if (!target) target = backCamera_;
    if (target == currentCamera_) return;
    setCurrentCamera(target);
    rebuildPipeline();
}

void CaptureManager::flipCamera() {
    if (!sameDevice(currentCamera_, frontCamera_)) {
        setCurrentCamera(frontCamera_);
    } else {
        auto target = lensCamera(preferredLens);
        // A lens the device lacks is replaced by the wide-angle back camera, as in
        // applyPreferredLens().
        setCurrentCamera(target ? target : backCamera_);
    }
    rebuildPipeline();
}

void CaptureManager::setFlashlightOn(bool on) {
    // Remembered even when the torch cannot be switched yet; the delayed start in
    // rebuildPipeline() applies it again.
    isFlashlightOn = on;
    if (isStarted_ && currentCamera_) switchTorch(*currentCamera_, on);
}

// Needs no manager state, so CameraTorch can use it for the back camera whichever camera is
// current. A failure to light is logged and still reaches the unlock below.
void CaptureManager::switchTorch(media::CameraDevice& device, bool on) {
    if (!device.hasTorch()) return;
    if (const auto locked = device.lockForConfiguration(); !locked) {
        qWarning().noquote() << locked.error();
        return;
    }
    if (on) {
        if (const auto lit = device.setTorchModeOn(1.0f); !lit) qWarning().noquote() << lit.error();
    } else {
        device.setTorchModeOff();
    }
    device.unlockForConfiguration();
}

void CaptureManager::focus(QPointF point) {
    if (!currentCamera_ || !currentCamera_->lockForConfiguration()) return;
    if (currentCamera_->isContinuousAutoFocusSupported()) currentCamera_->setFocusAndExposurePoint(point);
    currentCamera_->unlockForConfiguration();
}

QSize CaptureManager::movieSize() const {
    QSize landscape;
    switch (resolution) {
    case RecordResolution::r720: landscape = {1280, 720}; break;
    case RecordResolution::r1080: landscape = {1920, 1080}; break;
    case RecordResolution::r4k: landscape = {3840, 2160}; break;
    }
    const bool wide = orientation_ == CaptureOrientation::landscapeLeft || orientation_ == CaptureOrientation::landscapeRight ||
                      isForceRotated;
    // For r1080 this gives 1920 by 1080 in landscape or when rotation is forced, and 1080 by 1920
    // otherwise.
    return wide ? landscape : landscape.transposed();
}

void CaptureManager::startMovieRecording(const QString& path) {
    {
        std::lock_guard lock(mutex_);
        // A copy made once: recalibrating during the recording changes the preview but not the
        // movie's colours.
        recordFilter_ = enableRecordFilter ? filter_ : imaging::whiteColor;
    }
    // An unfinished recording is finished and handed on as one the session ended, not lost; the new one
    // may write the same file only once the old one is complete and delivered.
    finishPendingMovie();
    // An effective rate of 29.97 becomes 30. One that rounds to 0 is raised to 1 when the writer
    // is created below.
    const int rate = currentCamera_ ? int(std::lround(currentCamera_->effectiveFrameRate())) : fps;
    const auto input = audioInput();
    // Without an input the default format reports zero channels and a zero sample rate.
    const QAudioFormat sound = input ? input->format() : QAudioFormat();
    auto writer = media::MovieWriter::create({path, movieSize(), std::max(1, rate), sound.channelCount(), sound.sampleRate()});
    if (!writer) {
        qWarning().noquote() << writer.error();
        // movieOutput_ is still empty here, so isRecording() stays false, and the earlier
        // recording has already been finished.
        return;
    }
    if ((*writer)->hasAudio()) {
        // The inputs deliver on main; the movie takes their samples from there until it finishes.
        std::weak_ptr<media::MovieWriter> movie = *writer;
        foundation::DispatchQueue::main().async([input, movie] {
            const auto started = input->start([movie](const float* samples, std::size_t frames) {
                if (const auto target = movie.lock()) target->appendAudio(samples, frames);
            });
            if (!started) qWarning().noquote() << started.error();
        });
    }
    std::lock_guard lock(mutex_);
    // From here on processFrame() finds the writer; frames handled earlier are not in the movie.
    movieOutput_ = std::move(*writer);
}

// Returns false, without calling done, when nothing is being recorded. True means the finish was
// begun, and done later gets the path, or nothing if it failed.
bool CaptureManager::finishMovieRecording(std::function<void(std::optional<QString>)> done) {
    std::shared_ptr<media::MovieWriter> writer;
    {
        std::lock_guard lock(mutex_);
        // Taking the writer out under the lock lets just one caller finish it, should a user's
        // stop and the session's end coincide.
        writer = std::exchange(movieOutput_, nullptr);
    }
    if (!writer) return false;
    if (writer->hasAudio()) {
        if (const auto input = audioInput()) foundation::DispatchQueue::main().async([input] { input->stop(); });
    }
    {
        std::lock_guard lock(mutex_);
        // Counted before finish() is called, so finishPendingMovie() cannot see zero while this
        // movie is still being completed.
        ++finishingMovies_;
    }
    std::weak_ptr<CaptureManager> weak = weak_from_this();
    // The handler holds the writer itself, since movieOutput_ no longer does and its path is read
    // on completion.
    writer->finish([weak, writer, done = std::move(done)](std::expected<void, QString> outcome) {
        if (!outcome) qWarning().noquote() << outcome.error();
        // Runs before the count goes down, so whoever waits in finishPendingMovie() goes on only
        // after the movie is delivered. The mutex is not held during the call.
        if (done) done(outcome ? std::optional<QString>(writer->path()) : std::nullopt);
        if (const auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            --self->finishingMovies_;
            self->finished_.notify_all();
        }
    });
    return true;
}

void CaptureManager::finishPendingMovie() {
    finishMovieRecording(endRecordCallback());
    std::unique_lock lock(mutex_);
    // Waits for movies finished through other calls too, not only the one begun above. The mutex
    // is released during the wait, which lets the completion handler lower the count.
    finished_.wait(lock, [this] { return finishingMovies_ == 0; });
}

void CaptureManager::setDidEndRecordCallback(std::function<void(std::optional<QString>)> callback) {
    std::lock_guard lock(mutex_);
    didEndRecordCallback_ = std::move(callback);
}

std::function<void(std::optional<QString>)> CaptureManager::endRecordCallback() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the callback is run without the mutex and may itself call methods that
    // take it.
    return didEndRecordCallback_;
}

bool CaptureManager::isRecording() const {
    std::lock_guard lock(mutex_);
    return movieOutput_ != nullptr;
}

// Called when a session stops. A recording still open is finished and reported through the stored
// callback, and the posted rebuild acts only if a change is pending.
void CaptureManager::captureDidStop() {
    finishMovieRecording(endRecordCallback());
    std::weak_ptr<CaptureManager> weak = weak_from_this();
    foundation::DispatchQueue::main().async([weak] {
        if (const auto self = weak.lock()) self->rebuildPipeline();
    });
}

void CaptureManager::processFrame(const std::shared_ptr<CameraSource>& source, const QImage& frame, double time) {
    // Comes before the early return: a discarded frame must leave the count too, or two of them
    // would block further frames for good.
    --framesInFlight_;
    if (!source->isCapturing()) return;
    imaging::RgbaColor preview, record;
    std::shared_ptr<media::MovieWriter> writer;
    {
        std::lock_guard lock(mutex_);
        preview = filter_;
        record = recordFilter_;
        // The shared copy keeps the writer alive for this frame even if the recording is finished
        // meanwhile.
        writer = movieOutput_;
    }
    // Uncalibrated, the camera's own frame is shown and recorded: a filtered copy would change no pixel.
    const auto filtered = [&frame](const imaging::RgbaColor& factors) {
        return factors == imaging::whiteColor ? frame : imaging::ColorMatrixFilter(factors).apply(frame);
    };
    const QImage shown = filtered(preview);
    // The frame is filtered a second time only when the movie's factors differ from the preview's;
    // otherwise both use the same image.
    if (writer) writer->appendFrame(record == preview ? shown : filtered(record), time);
    source->showOnPreview(shown);
}

QImage CaptureManager::captureImage(bool mirrored) const {
    const QImage snapshot = filteredImageView_->snapshot();
    if (snapshot.isNull()) return {};
    // The front camera's snapshot is flipped left to right whatever the argument says; asking for
    // mirrored does not flip it back.
    return mirrored || isFrontCamera() ? snapshot.mirrored(true, false) : snapshot;
}

void CaptureManager::capturePhoto(const std::function<void(std::optional<QString>, QImage)>& completion) {
    QImage image = captureImage(false);
    if (image.isNull()) image = filteredImageView_->snapshot();
    // The completion runs on the caller's thread before this returns, with no path and only the
    // image, which may be null if nothing is shown.
    if (completion) completion(std::nullopt, image);
}

}  // namespace velkaro
