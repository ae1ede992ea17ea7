#pragma once

#include <QImage>
#include <QSize>
#include <QTransform>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace media {

// A video file and what its tracks tell before playing: playability, length, the stored picture size and the
// rotation a recording asks for. Opening and frame grabs decode on a worker thread of their own and block
// the caller until done (bounded by decodeTimeout); they never need the main thread, so any thread may call.
class VideoAsset {
public:
    // Reads the file's tracks. An asset that cannot be read is still made, but it is not playable.
    static std::shared_ptr<const VideoAsset> open(const QUrl& url);

    const QUrl& url() const { return url_; }
    // Whether the file holds a video track that decodes.
    bool isPlayable() const { return playable_; }
    // Seconds; 0 when unknown.
    double duration() const { return duration_; }
    // Picture size of the video track as stored, before the preferred transform.
    QSize naturalSize() const { return naturalSize_; }
    // The rotation that shows the recording upright.
    QTransform preferredTransform() const;

    // The picture shown at the given time, upright; a time at or past the end gives the last picture.
    // Absent when the file cannot be decoded.
    std::optional<QImage> frameAt(double seconds) const;

    static constexpr std::chrono::milliseconds decodeTimeout{15000};

private:
    explicit VideoAsset(QUrl url) : url_(std::move(url)) {}

    QUrl url_;
    bool playable_ = false;
    double duration_ = 0;
    QSize naturalSize_;
    int rotationDegrees_ = 0;
};

}  // namespace media
