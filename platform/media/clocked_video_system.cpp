#include "platform/media/clocked_video_system.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace media {

namespace {

// How long one picture stands until a decoded one tells, for stepping.
constexpr double defaultPictureSeconds = 1.0 / 30;
// Pictures kept decoded: a scene shows the same videos at the same times again and again (each start).
constexpr std::size_t keptPictures = 8;

class ClockedVideoPlayback;

}  // namespace

struct ClockedVideoSystem::State {
    std::shared_ptr<VideoSystem> decoder;
    std::vector<ClockedVideoPlayback*> live;

    // Each read takes its decoder's set-up, a good part of a second: the same file's tracks, and the same
    // picture, asked for by a preparation's worker and by a playback alike, are read once, by whoever asks
    // first; the others wait for that read. A read that fails is not kept: the next caller reads again.
    VideoTracks tracksOf(const QUrl& url) {
        return readOnce(tracks_, url, [&] { return decoder->readTracks(url); }, [](const VideoTracks& read) { return read.playable; });
    }

    std::optional<VideoPicture> pictureAt(const QUrl& url, double time) {
        return readOnce(pictures_, std::pair(url, time), [&] { return decoder->pictureAt(url, time); }, holdsPicture);
    }

    // Starts decoding the picture at the start in the background unless it is read or being read.
    void readFirstPictureAhead(const std::shared_ptr<State>& self, const QUrl& url) {
        const std::lock_guard lock(mutex_);
        auto claimed = claim(pictures_, std::pair(url, 0.0));
        if (!claimed) return;
        foundation::DispatchQueue::global().async([self, url, promise = std::make_shared<std::promise<std::optional<VideoPicture>>>(
                                                                  std::move(*claimed))] {
            self->settle(self->pictures_, std::pair(url, 0.0), *promise, self->decoder->pictureAt(url, 0), holdsPicture);
        });
    }

    bool isLive(const ClockedVideoPlayback* playback) const { return std::ranges::find(live, playback) != live.end(); }

private:
    static bool holdsPicture(const std::optional<VideoPicture>& read) { return read.has_value(); }

    template <typename Key, typename Value>
    struct Reads {
        std::map<Key, std::shared_future<Value>> kept;
        // Oldest first: pictures beyond keptPictures go, tracks stay for the render.
        std::deque<Key> order;
        std::size_t bound = std::numeric_limits<std::size_t>::max();
    };

    // The promise of a read of key for the caller to make, or none when one is kept; under the lock.
    template <typename Key, typename Value>
    std::optional<std::promise<Value>> claim(Reads<Key, Value>& reads, const Key& key) {
        if (reads.kept.contains(key)) return std::nullopt;
        std::promise<Value> promise;
        reads.kept.emplace(key, promise.get_future().share());
        reads.order.push_back(key);
        if (reads.order.size() > reads.bound) {
            reads.kept.erase(reads.order.front());
            reads.order.pop_front();
        }
        return promise;
    }

    // Hands the claimed read's value to those waiting for it, and forgets it if it failed.
    template <typename Key, typename Value, typename Holds>
    void settle(Reads<Key, Value>& reads, const Key& key, std::promise<Value>& promise, const Value& value, const Holds& holds) {
        promise.set_value(value);
        if (holds(value)) return;
        const std::lock_guard lock(mutex_);
        reads.kept.erase(key);
        std::erase(reads.order, key);
    }

    template <typename Key, typename Value, typename Read, typename Holds>
    Value readOnce(Reads<Key, Value>& reads, const Key& key, const Read& read, const Holds& holds) {
        std::unique_lock lock(mutex_);
        auto claimed = claim(reads, key);
        if (!claimed) {
            const auto waited = reads.kept.at(key);
            lock.unlock();
            if (Value value = waited.get(); holds(value)) return value;
            return read();
        }
        lock.unlock();
        Value value = read();
        settle(reads, key, *claimed, value, holds);
        return value;
    }

    std::mutex mutex_;
    Reads<QUrl, VideoTracks> tracks_;
    Reads<std::pair<QUrl, double>, std::optional<VideoPicture>> pictures_{.bound = keptPictures};
};

namespace {

class ClockedVideoPlayback : public VideoPlayback {
public:
    explicit ClockedVideoPlayback(std::shared_ptr<ClockedVideoSystem::State> system) : system_(std::move(system)) {
        system_->live.push_back(this);
    }
    ~ClockedVideoPlayback() override { std::erase(system_->live, this); }

    void load(const QUrl& url) override {
        url_ = url;
        tracks_.reset();
        undecodable_ = false;
        shownFor_.reset();
        pictureSeconds_ = defaultPictureSeconds;
        position_ = 0;
        playing_ = false;
        cancel(endTimer_);
        showSoon();
    }

    void play() override {
        if (playing_) return;
        if (duration() > 0 && position_ >= duration()) {
            position_ = 0;
            showSoon();
        }
        playing_ = true;
        since_ = now();
        scheduleEnd();
    }

    void pause() override {
        position_ = currentTime();
        playing_ = false;
        cancel(endTimer_);
    }

    bool isPlaying() const override { return playing_; }

    void seek(double seconds) override {
        position_ = clamped(std::isnan(seconds) ? 0 : seconds);
        since_ = now();
        showSoon();
        if (playing_) scheduleEnd();
    }

    void step(int count) override {
        const double last = std::max(0.0, duration() - pictureSeconds_);
        const double target = std::clamp(currentTime() + count * pictureSeconds_, 0.0, last);
        pause();
        position_ = target;
        showSoon();
    }

    double currentTime() const override { return playing_ ? clamped(position_ + now() - since_) : position_; }
    double duration() const override { return tracks_ ? tracks_->duration : 0; }
    void setVolume(float) override {}

    // Decodes the picture at the current time unless it shows already; the handler goes last, as it may
    // destroy the playback.
    void showCurrentPicture() {
        if (url_.isEmpty() || undecodable_) return;
        if (!tracks_) {
            tracks_ = system_->tracksOf(url_);
            undecodable_ = !tracks_->playable;
            if (undecodable_) return;
            if (playing_) scheduleEnd();
        }
        const double time = currentTime();
        if (shownFor_ == time) return;
        const auto picture = system_->pictureAt(url_, time);
        undecodable_ = !picture;
        if (!picture) return;
        shownFor_ = time;
        if (picture->endTime > picture->startTime) pictureSeconds_ = picture->endTime - picture->startTime;
        show(picture->image);
    }

private:
    static double now() { return foundation::Clock::shared().now(); }
    static void cancel(foundation::TimerPtr& timer) {
        if (timer) timer->invalidate();
        timer.reset();
    }

    double clamped(double seconds) const {
        const double end = duration() > 0 ? duration() : std::numeric_limits<double>::infinity();
        return std::clamp(seconds, 0.0, end);
    }

    // As a decoder's would, the picture comes on the clock's next turn.
    void showSoon() {
        cancel(pictureTimer_);
        pictureTimer_ = foundation::Clock::shared().schedule(0, [this] { showCurrentPicture(); }, lifetime_.token());
    }

    // Once the length is known: at the end the playback stops there and tells it.
    void scheduleEnd() {
        cancel(endTimer_);
        if (!playing_ || duration() <= 0) return;
        endTimer_ = foundation::Clock::shared().schedule(std::max(0.0, duration() - currentTime()), [this] {
            endTimer_.reset();
            position_ = duration();
            playing_ = false;
            showSoon();
            if (endHandler) endHandler();
        }, lifetime_.token());
    }

    std::shared_ptr<ClockedVideoSystem::State> system_;
    QUrl url_;
    std::optional<VideoTracks> tracks_;
    bool undecodable_ = false;
    // The time the picture shown was decoded for.
    std::optional<double> shownFor_;
    double pictureSeconds_ = defaultPictureSeconds;
    // Where it stood at since_, and whether it has played on from there.
    double position_ = 0;
    double since_ = 0;
    bool playing_ = false;
    foundation::TimerPtr pictureTimer_;
    foundation::TimerPtr endTimer_;
    // Last, so it goes first: no timer of a destroyed playback fires.
    foundation::Lifetime lifetime_;
};

}  // namespace

ClockedVideoSystem::ClockedVideoSystem(std::shared_ptr<VideoSystem> decoder) : state_(std::make_shared<State>()) {
    state_->decoder = std::move(decoder);
}

void ClockedVideoSystem::showCurrentPictures() {
    const auto playbacks = state_->live;
    for (auto* playback : playbacks) {
        if (state_->isLive(playback)) playback->showCurrentPicture();
    }
}

VideoTracks ClockedVideoSystem::readTracks(const QUrl& url) const {
    // Whoever opens a video asks for its first picture next: it is decoded beside the tracks.
    state_->readFirstPictureAhead(state_, url);
    return state_->tracksOf(url);
}

std::optional<VideoPicture> ClockedVideoSystem::pictureAt(const QUrl& url, double seconds) const { return state_->pictureAt(url, seconds); }

std::optional<VideoPicture> ClockedVideoSystem::thumbnailAt(const QUrl& url, double seconds, QSize bound) const {
    return state_->decoder->thumbnailAt(url, seconds, bound);
}

std::unique_ptr<VideoPlayback> ClockedVideoSystem::makePlayback(PlaybackHandover) {
    return std::make_unique<ClockedVideoPlayback>(state_);
}

ScopedClockedVideoSystem::ScopedClockedVideoSystem()
    : previous_(VideoSystem::shared()), system_(std::make_shared<ClockedVideoSystem>(previous_)) {
    VideoSystem::setShared(system_);
}

ScopedClockedVideoSystem::~ScopedClockedVideoSystem() { VideoSystem::setShared(previous_); }

}  // namespace media
