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
    return system_->pictureAt(url_, seconds);
}

}  // namespace media
