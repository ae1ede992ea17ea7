#pragma once

#include <QImage>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace media {

// What a video file's tracks tell before it plays.
struct VideoTracks {
    // Whether the file holds a video track that decodes.
    bool playable = false;
    // Seconds; 0 when unknown.
    double duration = 0;
    // Picture size of the video track as stored, before the turn.
    QSize naturalSize;
    // The clockwise turn (0, 90, 180 or 270 degrees) that shows the recording upright.
    int rotationDegrees = 0;
};

// A decoded picture, upright, and the stretch of the video (in seconds) it is shown for.
struct VideoPicture {
    QImage image;
    double startTime = 0;
    double endTime = 0;
};

// What every picture of a playback is made into before it shows (a colour matrix, say). Back ends may run it
// off the main thread, as a picture is decoded: it reads nothing but its own values.
using PictureFilter = std::function<QImage(const QImage&)>;

// Plays one video. Made, driven and destroyed on the main thread; pictures and the end arrive there, and
// none arrives once it is destroyed. A video that cannot be played shows no pictures and never ends:
// nothing is reported.
class VideoPlayback {
public:
    virtual ~VideoPlayback() = default;

    // Every picture arriving from now on has passed through the filter; none hands them over as decoded.
    void setPictureFilter(std::shared_ptr<const PictureFilter> filter) {
        filter_ = std::move(filter);
        filterChanged(filter_);
    }

    // Replaces the video; the new one waits paused at its start, and its first picture arrives once decoded.
    virtual void load(const QUrl& url) = 0;
    // From the end, playing starts over.
    virtual void play() = 0;
    // Stays where it is, also at the end.
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    // Moves to the time (seconds, clamped to the video), playing on if it played; the picture there arrives.
    virtual void seek(double seconds) = 0;
    // Moves by count pictures (back when negative, never past the first or last) and pauses there.
    virtual void step(int count) = 0;
    virtual double currentTime() const = 0;
    // Seconds; 0 until known.
    virtual double duration() const = 0;
    // 0...1.
    virtual void setVolume(float volume) = 0;

    // Every picture shown, upright, through the filter.
    std::function<void(const QImage&)> pictureHandler;
    // Playing reached the end, where the video stops. A back end may tell of one end more than once.
    std::function<void()> endHandler;

protected:
    // Told of each change, for a back end that filters as it decodes.
    virtual void filterChanged(const std::shared_ptr<const PictureFilter>&) {}
    // Hands a decoded picture to pictureHandler through the current filter: filtered is taken as it is when
    // madeBy, the filter that made it, is still the current one (null when the back end filtered nothing).
    void show(const QImage& decoded, const QImage& filtered = {}, const PictureFilter* madeBy = nullptr) {
        if (!pictureHandler) return;
        if (!filter_) pictureHandler(decoded);
        else if (madeBy == filter_.get() && !filtered.isNull()) pictureHandler(filtered);
        else pictureHandler((*filter_)(decoded));
    }

private:
    std::shared_ptr<const PictureFilter> filter_;
};

// Whether the main thread waits for a player to have done each thing it was handed, so that a render
// meets the player where one on the main thread would stand, or hands it over and goes on: a feed's rows
// show a still picture until their videos' first pictures arrive, and never hold up the turn meanwhile.
enum class PlaybackHandover { Waited, Queued };

// The machine's video decoding: reading files and making players. Tests install a fake.
class VideoSystem {
public:
    virtual ~VideoSystem() = default;

    // Both decode synchronously and never wait on the main thread, so any thread may call.
    virtual VideoTracks readTracks(const QUrl& url) const = 0;
    // The picture shown at the time; a time at or past the end gives the last picture. Absent when the
    // file cannot be decoded.
    virtual std::optional<VideoPicture> pictureAt(const QUrl& url, double seconds) const = 0;
    // The same for a thumbnail that needs no more than bound: a back end may decode the picture smaller,
    // each side still at least as long as the bound's longer side.
    virtual std::optional<VideoPicture> thumbnailAt(const QUrl& url, double seconds, QSize bound) const {
        static_cast<void>(bound);
        return pictureAt(url, seconds);
    }

    virtual std::unique_ptr<VideoPlayback> makePlayback(PlaybackHandover handover) = 0;

    // QtMultimedia's decoders unless a test installed another; nullptr puts them back.
    static std::shared_ptr<VideoSystem> shared();
    static void setShared(std::shared_ptr<VideoSystem> system);
};

}  // namespace media
