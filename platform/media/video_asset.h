#pragma once

#include "platform/media/video_system.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QTransform>
#include <QUrl>

#include <memory>
#include <optional>

namespace media {

// A video file and what its tracks tell before playing: playability, length, the stored picture size and the
// rotation a recording asks for. Opening and frame grabs decode synchronously through the video system shared when
// it was opened, but never need the main thread, so any thread may call.
class VideoAsset {
public:
    // Reads the file's tracks. An asset that cannot be read is still made, but it is not playable.
    static std::shared_ptr<const VideoAsset> open(const QUrl& url);

    const QUrl& url() const { return url_; }
    // Whether the file holds a video track that decodes.
    bool isPlayable() const { return tracks_.playable; }
    // Seconds; 0 when unknown.
    double duration() const { return tracks_.duration; }
    // Picture size of the video track as stored, before the preferred transform.
    QSize naturalSize() const { return tracks_.naturalSize; }
    // The rotation that shows the recording upright.
    QTransform preferredTransform() const;
    // The upright picture's size: the natural size turned by the preferred transform, never negative.
    QSizeF shownSize() const;

    // The picture shown at the given time, upright; a time at or past the end gives the last picture.
    // Absent when the file cannot be decoded.
    std::optional<QImage> frameAt(double seconds) const;
    // The same with the stretch of time the picture is shown for. The first picture is decoded once and kept.
    std::optional<VideoPicture> pictureAt(double seconds) const;
    // The picture of a file at a time, decoded at once: for a one-off picture, such as a recording's
    // thumbnail, where reading the tracks first would decode the file twice. With a bound, the picture may
    // come smaller, each side still at least as long as the bound's longer side. Absent when it cannot be
    // decoded.
    static std::optional<QImage> frameOfFile(const QUrl& url, double seconds, QSize bound = {});
    // Has the first picture decoded on a background thread, so that whoever shows it later need not wait.
    void readFirstPictureAhead() const;

private:
    VideoAsset(QUrl url, std::shared_ptr<VideoSystem> system) : url_(std::move(url)), system_(std::move(system)) {}

    QUrl url_;
    std::shared_ptr<VideoSystem> system_;
    VideoTracks tracks_;
    // Shared with a read ahead, which may outlive the asset.
    struct FirstPicture;
    std::shared_ptr<FirstPicture> firstPicture_;
};

}  // namespace media
