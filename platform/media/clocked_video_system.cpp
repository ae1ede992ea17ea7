#include "platform/media/clocked_video_system.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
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
    std::map<QUrl, VideoTracks> tracks;
    struct Kept {
        QUrl url;
        double time = 0;
        VideoPicture picture;
    };
    std::deque<Kept> pictures;

    const VideoTracks& tracksOf(const QUrl& url) {
        auto found = tracks.find(url);
        if (found == tracks.end()) found = tracks.emplace(url, decoder->readTracks(url)).first;
        return found->second;
    }

    std::optional<VideoPicture> pictureAt(const QUrl& url, double time) {
        const auto kept = std::ranges::find_if(pictures, [&](const Kept& entry) { return entry.url == url && entry.time == time; });
        if (kept != pictures.end()) return kept->picture;
        auto picture = decoder->pictureAt(url, time);
        if (!picture) return picture;
        pictures.push_back({url, time, *picture});
        if (pictures.size() > keptPictures) pictures.pop_front();
        return picture;
    }

    bool isLive(const ClockedVideoPlayback* playback) const { return std::ranges::find(live, playback) != live.end(); }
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

VideoTracks ClockedVideoSystem::readTracks(const QUrl& url) const { return state_->decoder->readTracks(url); }

std::optional<VideoPicture> ClockedVideoSystem::pictureAt(const QUrl& url, double seconds) const {
    return state_->decoder->pictureAt(url, seconds);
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
