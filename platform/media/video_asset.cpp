#include "platform/media/video_asset.h"

#include "platform/foundation/dispatch.h"

#include <QRectF>

#include <condition_variable>
#include <mutex>

namespace media {

// Decoded by whoever comes first, a read ahead or a caller; a second caller waits for the first.
struct VideoAsset::FirstPicture {
    enum class Stage { Unread, Reading, Read };

    std::optional<VideoPicture> take(const VideoSystem& system, const QUrl& url) {
        std::unique_lock lock(mutex);
        if (stage == Stage::Unread) {
            stage = Stage::Reading;
            lock.unlock();
            auto decoded = system.pictureAt(url, 0);
            lock.lock();
            picture = std::move(decoded);
            stage = Stage::Read;
            read.notify_all();
        }
        read.wait(lock, [this] { return stage == Stage::Read; });
        return picture;
    }

    std::mutex mutex;
    std::condition_variable read;
    Stage stage = Stage::Unread;
    std::optional<VideoPicture> picture;
};

std::shared_ptr<const VideoAsset> VideoAsset::open(const QUrl& url) {
    std::shared_ptr<VideoAsset> asset(new VideoAsset(url, VideoSystem::shared()));
    asset->firstPicture_ = std::make_shared<FirstPicture>();
    asset->tracks_ = asset->system_->readTracks(url);
    return asset;
}

QTransform VideoAsset::preferredTransform() const { return QTransform().rotate(tracks_.rotationDegrees); }

QSizeF VideoAsset::shownSize() const { return preferredTransform().mapRect(QRectF(QPointF(), naturalSize())).size(); }

std::optional<QImage> VideoAsset::frameAt(double seconds) const {
    auto picture = pictureAt(seconds);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

std::optional<QImage> VideoAsset::frameOfFile(const QUrl& url, double seconds) {
    auto picture = VideoSystem::shared()->pictureAt(url, seconds);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

std::optional<VideoPicture> VideoAsset::pictureAt(double seconds) const {
    if (!tracks_.playable) return std::nullopt;
    // Every row and placeholder of a video asks for its start; one decode serves them all.
    if (!(seconds > 0)) return firstPicture_->take(*system_, url_);
    return system_->pictureAt(url_, seconds);
}

void VideoAsset::readFirstPictureAhead() const {
    if (!tracks_.playable) return;
    // The pool bounds how many decoders a long feed starts at once.
    foundation::DispatchQueue::global().async([first = firstPicture_, system = system_, url = url_] { first->take(*system, url); });
}

}  // namespace media
