/*
 * Plays registered clips by arithmetic on frame numbers, with timers of the shared clock in place
 * of a decoder. The system and its playbacks share one State, so a playback can outlive the system
 * that made it. load() copies the clip out of it, and from then on position_ and that copy decide
 * what is shown. Playing moves from frame to frame by tick(), while load, seek and step schedule a
 * single picture; both get their images from pictureOf(), as pictureAt() does.
 */
#include "platform/media/fake_video_system.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace media {

namespace {

// Frame times are multiples of the picture interval; this much rounding still counts as on one.
constexpr double timeTolerance = 1e-9;

// A rate of zero, below zero or NaN counts as 1, which keeps the divisions by it finite.
double framesPerSecond(const FakeVideoClip& clip) { return clip.framesPerSecond > 0 ? clip.framesPerSecond : 1; }

qint64 frameCount(const FakeVideoClip& clip) {
    // A part of a frame at the end counts as one: 1.05 s at 10 a second gives 11. Even an empty
    // clip has one frame, so there is a last index to clamp to.
    return std::max<qint64>(1, qint64(std::ceil(std::max(clip.duration, 0.0) * framesPerSecond(clip) - timeTolerance)));
}

// The frame shown at a time, the last one at or past the end.
qint64 frameIndex(const FakeVideoClip& clip, double seconds) {
    // Written as a negation so that NaN, like a negative time, gives the first frame.
    if (!(seconds > 0)) return 0;
    // At 10 a second, 0.25 s lies in frame 2. The end of a 1 s clip computes frame 10, which the
    // next line brings back to 9.
    const double frame = std::floor(std::min(seconds, clip.duration) * framesPerSecond(clip) + timeTolerance);
    return std::min(qint64(frame), frameCount(clip) - 1);
}

double frameTime(const FakeVideoClip& clip, qint64 frame) { return double(frame) / framesPerSecond(clip); }

}  // namespace

// The mutex guards clips and repeatsEndNotices; the two counters are atomic and are read without
// it.
struct FakeVideoSystem::State {
    mutable std::mutex mutex;
    std::map<QUrl, FakeVideoClip> clips;
    bool repeatsEndNotices = false;
    std::atomic<int> livePlaybacks = 0;
    std::atomic<int> loads = 0;

    // Returns a copy made under the lock, so the caller can go on using it while addClip()
    // replaces the entry.
    std::optional<FakeVideoClip> clip(const QUrl& url) const {
        std::lock_guard lock(mutex);
        const auto found = clips.find(url);
        if (found == clips.end()) return std::nullopt;
        return found->second;
    }
    bool repeats() const {
        std::lock_guard lock(mutex);
        return repeatsEndNotices;
    }
};

namespace {

class FakeVideoPlayback : public VideoPlayback {
public:
    explicit FakeVideoPlayback(std::shared_ptr<FakeVideoSystem::State> system) : system_(std::move(system)) {
        ++system_->livePlaybacks;
    }
    ~FakeVideoPlayback() override { --system_->livePlaybacks; }

    void load(const QUrl& url) override {
        ++system_->loads;
        // Comes before clip_ changes: tick() dereferences clip_, which is empty after a URL
        // without a clip.
        stopTicking();
        clip_ = system_->clip(url);
        position_ = 0;
        showPictureSoon();
    }

    void play() override {
        if (!clip_ || playing_) return;
        // At the end, playing starts over, and the first picture has to be asked for because
        // tick() begins with the frame after it.
        if (position_ >= clip_->duration) {
            position_ = 0;
            showPictureSoon();
        }
        playing_ = true;
        startTicking();
    }

    void pause() override { stopTicking(); }

    bool isPlaying() const override { return playing_; }

    void seek(double seconds) override {
        if (!clip_) return;
        // NaN is replaced first, since std::clamp would pass it through.
        position_ = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, clip_->duration);
        showPictureSoon();
        // Starts the interval afresh, so the picture sought stays for a whole one before the next
        // tick.
        if (playing_) startTicking();
    }

    void step(int count) override {
        pause();
        if (!clip_) return;
        // From 0.25 s at 10 a second, a step of 1 goes from frame 2 to frame 3, at 0.3 s. Steps
        // beyond either end stay on the first or last frame.
        const qint64 frame = std::clamp<qint64>(frameIndex(*clip_, position_) + count, 0, frameCount(*clip_) - 1);
        position_ = frameTime(*clip_, frame);
        showPictureSoon();
    }

    double currentTime() const override { return position_; }
    double duration() const override { return clip_ ? clip_->duration : 0; }
    void setVolume(float) override {}

private:
    // Needs a clip. The old timer is invalidated first, so that a seek while playing does not
    // leave two of them advancing the position.
    void startTicking() {
        if (frameTimer_) frameTimer_->invalidate();
        const double interval = 1 / framesPerSecond(*clip_);
        frameTimer_ = foundation::Clock::shared().schedule(interval, [this] { tick(); }, lifetime_.token(), interval);
    }

    // Leaves pictureTimer_ alone: a picture asked for by a seek still arrives after a pause.
    void stopTicking() {
        playing_ = false;
        if (frameTimer_) frameTimer_->invalidate();
        frameTimer_.reset();
    }

    // The next frame time: its picture, or the end. The handlers go last: they may destroy the playback.
    void tick() {
        // Counted from the frame number instead of adding the interval, so rounding does not build
        // up and a position between frames returns to the grid: 0.25 s goes to 0.3 s at 10 a
        // second.
        position_ = frameTime(*clip_, frameIndex(*clip_, position_) + 1);
        if (position_ < clip_->duration - timeTolerance) {
            show(FakeVideoSystem::pictureOf(*clip_, position_).image);
            return;
        }
        // Exactly the duration, which is what play() looks for to start over.
        position_ = clip_->duration;
        stopTicking();
        // Scheduled before the first notice, because after tellEnd() this object may be gone.
        if (system_->repeats()) foundation::Clock::shared().schedule(0, [this] { tellEnd(); }, lifetime_.token());
        tellEnd();
    }

    void tellEnd() {
        if (endHandler) endHandler();
    }

    // The picture is made now, for the present position, and only its delivery waits. A newer
    // request replaces one still pending; without a clip, the pending one is just dropped.
    void showPictureSoon() {
        if (pictureTimer_) pictureTimer_->invalidate();
        pictureTimer_.reset();
        if (!clip_) return;
        pictureTimer_ = foundation::Clock::shared().schedule(0, [this, picture = FakeVideoSystem::pictureOf(*clip_, position_).image] {
            show(picture);
        }, lifetime_.token());
    }

    std::shared_ptr<FakeVideoSystem::State> system_;
    std::optional<FakeVideoClip> clip_;
    double position_ = 0;
    bool playing_ = false;
    foundation::TimerPtr frameTimer_;
    foundation::TimerPtr pictureTimer_;
    // Last, so it goes first: no timer of a destroyed playback fires.
    foundation::Lifetime lifetime_;
};

}  // namespace

FakeVideoSystem::FakeVideoSystem() : state_(std::make_shared<State>()) {}

void FakeVideoSystem::addClip(const QUrl& url, FakeVideoClip clip) {
    std::lock_guard lock(state_->mutex);
    state_->clips.insert_or_assign(url, std::move(clip));
}

void FakeVideoSystem::setRepeatsEndNotices(bool repeats) {
    std::lock_guard lock(state_->mutex);
    state_->repeatsEndNotices = repeats;
}

int FakeVideoSystem::livePlaybacks() const { return state_->livePlaybacks; }

int FakeVideoSystem::loads() const { return state_->loads; }

VideoPicture FakeVideoSystem::pictureOf(const FakeVideoClip& clip, double seconds) {
    const qint64 frame = frameIndex(clip, seconds);
    // A quarter turn either way swaps the sides: 64x48 at 90 degrees gives a 48x64 picture.
    const bool turned = clip.rotationDegrees % 180 != 0;
    QImage image(turned ? clip.naturalSize.transposed() : clip.naturalSize, QImage::Format_RGB32);
    // With 10 frames and 2 colours, frame 4 gives 8 / 10 = 0 and frame 5 gives 10 / 10 = 1. The
    // frame is below the count, so the index stays within the list.
    const QColor color = clip.colors.isEmpty() ? QColor(Qt::black)
                                               : clip.colors[qsizetype(frame * clip.colors.size() / frameCount(clip))];
    image.fill(color);
    // The end is cut to the clip's: at 10 a second, the last picture of 1.05 s runs from 1.0 to
    // 1.05.
    return {std::move(image), frameTime(clip, frame), std::min(clip.duration, frameTime(clip, frame + 1))};
}

VideoTracks FakeVideoSystem::readTracks(const QUrl& url) const {
    const auto clip = state_->clip(url);
    if (!clip) return {};
    // The size is given as stored, with the turn beside it, whereas pictureOf() has already
    // swapped the sides.
    return {true, clip->duration, clip->naturalSize, clip->rotationDegrees};
}

std::optional<VideoPicture> FakeVideoSystem::pictureAt(const QUrl& url, double seconds) const {
    const auto clip = state_->clip(url);
    if (!clip) return std::nullopt;
    return pictureOf(*clip, seconds);
}

std::unique_ptr<VideoPlayback> FakeVideoSystem::makePlayback(PlaybackHandover) { return std::make_unique<FakeVideoPlayback>(state_); }

// The previous system is taken before the body installs the fake. Nested scopes have to end in
// reverse order for the first one to come back.
ScopedFakeVideoSystem::ScopedFakeVideoSystem()
    : system_(std::make_shared<FakeVideoSystem>()), previous_(VideoSystem::shared()) {
    VideoSystem::setShared(system_);
}

ScopedFakeVideoSystem::~ScopedFakeVideoSystem() { VideoSystem::setShared(previous_); }

}  // namespace media
