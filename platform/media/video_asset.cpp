#include "platform/media/video_asset.h"

namespace media {

std::shared_ptr<const VideoAsset> VideoAsset::open(const QUrl& url) {
    std::shared_ptr<VideoAsset> asset(new VideoAsset(url, VideoSystem::shared()));
    asset->tracks_ = asset->system_->readTracks(url);
    return asset;
}

QTransform VideoAsset::preferredTransform() const { return QTransform().rotate(tracks_.rotationDegrees); }

std::optional<QImage> VideoAsset::frameAt(double seconds) const {
    auto picture = pictureAt(seconds);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

std::optional<VideoPicture> VideoAsset::pictureAt(double seconds) const {
    if (!tracks_.playable) return std::nullopt;
    // Every row and placeholder of a video asks for its start; one decode serves them all.
    if (!(seconds > 0)) return firstPicture(std::launch::deferred).get();
    return system_->pictureAt(url_, seconds);
}

void VideoAsset::readFirstPictureAhead() const {
    if (tracks_.playable) static_cast<void>(firstPicture(std::launch::async));
}

std::shared_future<std::optional<VideoPicture>> VideoAsset::firstPicture(std::launch how) const {
    const std::lock_guard lock(firstPictureMutex_);
    if (!firstPicture_.valid()) {
        firstPicture_ = std::async(how, [system = system_, url = url_] { return system->pictureAt(url, 0); }).share();
    }
    return firstPicture_;
}

}  // namespace media
