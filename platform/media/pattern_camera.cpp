/*
 * Simulates a phone's cameras: it draws numbered test pictures and hands them out at the device's
 * frame rate on the shared clock. The system creates its devices around one shared state, which
 * also tells its own devices from those of another system. A session made for such a device runs a
 * repeating timer; each tick reads the device's current configuration, draws a picture and passes
 * it to frameHandler. A forced stop travels the other way: the system keeps weak references to the
 * sessions' stop functions and calls those still alive.
 */
#include "platform/media/pattern_camera.h"

#include "platform/foundation/clock.h"

#include <QPainter>

#include <cmath>
#include <mutex>

namespace media {

namespace {

CameraFormat format(int width, int height, float fieldOfView, const char* subtype, QList<FrameRateRange> ranges) {
    // The last field is true from 1920 pixels of width on: 1920x1080 gets true, 1280x720 false.
    return {width, height, fieldOfView, QString::fromLatin1(subtype), std::move(ranges), width >= 1920};
}

// The stripes are drawn into each frame: filling them costs no more than copying a kept whole-frame
// picture, which would outlive the camera.
void paintStripes(QPainter& painter, int width, int height) {
    const auto& colors = PatternCameraSystem::stripeColors();
    for (qsizetype index = 0; index < colors.size(); ++index) {
        // Multiplying before dividing makes each stripe end where the next begins, and the last
        // end exactly at width. With eight colours and a width of 641, the first covers 0 to 80
        // and the last 560 to 641, so no column stays unpainted.
        const int left = int(index * width / colors.size());
        const int right = int((index + 1) * width / colors.size());
        painter.fillRect(left, 0, right - left, height, colors[index]);
    }
}

}  // namespace

// State that the devices hold on to as well, so it can outlive the system. The mutex guards both
// other fields. The interrupters are weak, so an entry expires with the session that owns its
// function.
struct PatternCameraSystem::Shared {
    std::mutex mutex;
    QString lockFailure;
    std::vector<std::weak_ptr<std::function<void()>>> interrupters;
};

namespace {

class PatternDevice : public CameraDevice {
public:
    PatternDevice(QString id, const PatternCameraSystem::Lens& lens, std::shared_ptr<void> system,
                  std::function<QString()> failure)
        : CameraDevice(std::move(id), lens.type, lens.position, lens.formats, lens.hasTorch),
          system_(std::move(system)), failure_(std::move(failure)) {}

    // The failure message is looked up at each attempt, so a change applies to devices that
    // already exist. A refusal returns before the base class is reached and leaves its lock state
    // untouched.
    std::expected<void, QString> lockForConfiguration() override {
        if (const QString message = failure_(); !message.isEmpty()) return std::unexpected(message);
        return CameraDevice::lockForConfiguration();
    }

    const std::shared_ptr<void>& system() const { return system_; }

private:
    // Serves as an identity: makeSession compares this pointer with its own shared state.
    std::shared_ptr<void> system_;
    std::function<QString()> failure_;
};

class PatternSession : public CameraCaptureSession {
public:
    explicit PatternSession(std::shared_ptr<CameraDevice> device) : device_(std::move(device)) {}
    ~PatternSession() override { stopTimer(); }

    void startRunning() override {
        if (timer_) return;
        scheduleFrames();
    }

    // The timer goes first, so isRunning() is already false when didStopRunning is called. A stop
    // without a running timer notifies nobody, and the destructor ends the timer without notifying
    // either.
    void stopRunning() override {
        if (!timer_) return;
        stopTimer();
        if (didStopRunning) didStopRunning();
    }

    bool isRunning() const override { return timer_ != nullptr; }

    // The session holds the strong reference and the caller should keep only a weak one, because
    // the function captures a bare pointer to this session.
    std::shared_ptr<std::function<void()>> interrupter() {
        auto stop = std::make_shared<std::function<void()>>();
        *stop = [this] { stopRunning(); };
        interrupter_ = stop;
        return stop;
    }

private:
    // Remembers the rate and configuration version the timer was made for, so deliverFrame can
    // notice a change. At 30 frames a second both intervals are 1/30 s.
    void scheduleFrames() {
        rate_ = device_->effectiveFrameRate();
        version_ = device_->configurationVersion();
        timer_ = foundation::Clock::shared().schedule(1 / rate_, [this] { deliverFrame(); }, 1 / rate_);
    }

    void stopTimer() {
        if (timer_) timer_->invalidate();
        timer_.reset();
    }

    void deliverFrame() {
        // A new format or rate takes effect from the next frame on.
        if (device_->configurationVersion() != version_ && device_->effectiveFrameRate() != rate_) {
            // Only a different rate needs a new timer, for example 1/60 s in place of 1/30 s. A
            // different size needs none, since the active format is read again for each frame.
            stopTimer();
            scheduleFrames();
        }
        const auto format = device_->activeFormat();
        if (!format || !frameHandler) return;
        // The number advances only for delivered frames and carries on after a stop and a new
        // start.
        frameHandler(PatternCameraSystem::frame(format->width, format->height, frameNumber_++, foundation::Clock::shared().now()));
    }

    std::shared_ptr<CameraDevice> device_;
    foundation::TimerPtr timer_;
    double rate_ = 30;
    int version_ = 0;
    qint64 frameNumber_ = 0;
    std::shared_ptr<std::function<void()>> interrupter_;
};

}  // namespace

QList<PatternCameraSystem::Lens> PatternCameraSystem::phoneLenses() {
    return {
        {CameraDeviceType::builtInWideAngle,
         CameraPosition::back,
         {format(1280, 720, 65.0f, "420v", {{1, 60}}), format(1920, 1080, 70.3f, "420v", {{1, 60}}),
          format(1920, 1440, 69.0f, "420f", {{1, 30}}), format(3840, 2160, 68.0f, "420v", {{1, 29.97}}),
          format(640, 480, 50.0f, "420v", {})},
         true},
        {CameraDeviceType::builtInUltraWide, CameraPosition::back, {format(1920, 1080, 106.0f, "420v", {{1, 30}})}, true},
        {CameraDeviceType::builtInTelephoto, CameraPosition::back, {format(1920, 1080, 25.0f, "420v", {{1, 30}})}, true},
        {CameraDeviceType::builtInWideAngle,
         CameraPosition::front,
         {format(1280, 720, 70.0f, "420v", {{1, 60}}), format(1920, 1080, 70.0f, "420v", {{1, 30}})},
         false},
    };
}

PatternCameraSystem::PatternCameraSystem(const QList<Lens>& lenses) : shared_(std::make_shared<Shared>()) {
    std::weak_ptr<Shared> weak = shared_;
    // The weak reference means the function itself does not keep the state alive; if the state is
    // gone, the empty text lets the lock proceed.
    const auto failure = [weak] {
        const auto state = weak.lock();
        if (!state) return QString();
        std::lock_guard lock(state->mutex);
        return state->lockFailure;
    };
    int number = 0;
    for (const auto& lens : lenses) {
        devices_.append(std::make_shared<PatternDevice>(QStringLiteral("pattern:%1").arg(number++), lens, shared_, failure));
    }
}

std::unique_ptr<CameraCaptureSession> PatternCameraSystem::makeSession(const std::shared_ptr<CameraDevice>& device) {
    const auto pattern = std::dynamic_pointer_cast<PatternDevice>(device);
    // Refuses a device of another class and one that belongs to a different PatternCameraSystem.
    if (!pattern || pattern->system() != shared_) return nullptr;
    auto session = std::make_unique<PatternSession>(device);
    std::lock_guard lock(shared_->mutex);
    shared_->interrupters.push_back(session->interrupter());
    return session;
}

void PatternCameraSystem::setLockFailure(const QString& message) {
    std::lock_guard lock(shared_->mutex);
    shared_->lockFailure = message;
}

void PatternCameraSystem::interruptSessions() {
    // Strong references are gathered under the mutex and called after its release. A
    // didStopRunning handler may call makeSession or setLockFailure, which take the same
    // non-recursive mutex and would otherwise deadlock.
    std::vector<std::shared_ptr<std::function<void()>>> live;
    {
        std::lock_guard lock(shared_->mutex);
        for (const auto& weak : shared_->interrupters)
            if (auto stop = weak.lock()) live.push_back(std::move(stop));
    }
    for (const auto& stop : live) (*stop)();
}

const QList<QColor>& PatternCameraSystem::stripeColors() {
    static const QList<QColor> colors = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                                         QColor(255, 0, 255),   QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(16, 16, 16)};
    return colors;
}

QImage PatternCameraSystem::frame(int width, int height, qint64 frame, double time) {
    if (width <= 0 || height <= 0) return {};
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // A new QImage has uninitialised pixels; the stripes cover the full area, so no separate fill
    // is needed.
    paintStripes(painter, width, height);
    // The marker runs along the lower quarter so the stripes above stay pure.
    const int side = std::max(4, height / 10);
    // The fractional part of the time, also right for negative times: -0.25 gives 0.75. At
    // 1920x1080 the marker is 108 pixels wide, so a phase of 0.5 puts its left edge at 0.5 * (1920
    // - 108) = 906.
    const double phase = time - std::floor(time);
    const int x = int(phase * (width - side));
    painter.fillRect(x, height * 3 / 4, side, side, Qt::black);
    painter.fillRect(x + side / 4, height * 3 / 4 + side / 4, side / 2, side / 2, Qt::white);
    QFont font;
    font.setPixelSize(std::max(8, height / 16));
    painter.setFont(font);
    // At a height of 1080 the number box starts at row 972, below the marker, which spans rows 810
    // to 917.
    const QRect box(0, height - side, width / 4, side);
    painter.fillRect(box, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::number(frame));
    return image;
}

}  // namespace media
