#include "Velkaro/model/video_file_cache.h"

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
