#include "Velkaro/model/video_file_cache.h"

#include "platform/foundation/concurrent_each.h"

#include <QUrl>

namespace velkaro {

std::shared_ptr<const VideoFileCache> VideoFileCache::open(const QString& path, const CalibrationContext& context) {
    auto asset = media::VideoAsset::open(QUrl::fromLocalFile(path));
    if (!asset || !asset->isPlayable()) return nullptr;
    auto video = std::make_shared<VideoFileCache>();
    video->asset = std::move(asset);
    video->loadFrames(context);
    return video;
}

std::vector<std::shared_ptr<const VideoFileCache>> VideoFileCache::openAll(const QStringList& paths, const CalibrationContext& context) {
    std::vector<std::shared_ptr<const VideoFileCache>> videos(static_cast<std::size_t>(paths.size()));
    foundation::forEachConcurrently(videos.size(), [&](std::size_t index) { videos[index] = open(paths[static_cast<qsizetype>(index)], context); });
    return videos;
}

void VideoFileCache::loadFrames(const CalibrationContext& context) {
    if (!asset) return;
    const auto calibrationFilter = imaging::makeCalibrationFilter(context.calibration);
    const auto takeFrame = [&](double seconds) -> std::optional<QImage> {
        auto frame = asset->frameAt(seconds);
        if (frame && calibrationFilter) return calibrationFilter->apply(*frame);
        return frame;
    };
    auto first = takeFrame(0);
    if (!first) return;
    firstImage = std::move(first);
    if (auto last = takeFrame(asset->duration())) lastImage = std::move(last);
}

}  // namespace velkaro
