#pragma once

#include "Velkaro/model/calibration_context.h"
#include "platform/media/video_asset.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The first and last pictures of a video, for screens that show a clip as stills before and after it plays.
class VideoFileCache {
public:
    // The video at path with its pictures taken; none when the file holds no video track that decodes.
    static std::shared_ptr<const VideoFileCache> open(const QString& path, const CalibrationContext& context);
    // Each path's video as open gives it, in the paths' order, the files read side by side: each waits on
    // its decoder far more than it works, and a folder of clips read one after another takes seconds a clip.
    static std::vector<std::shared_ptr<const VideoFileCache>> openAll(const QStringList& paths, const CalibrationContext& context);

    // Takes the pictures at the start and at the end, upright and calibrated like every shown picture.
    // Without an asset nothing happens; when the start cannot be taken neither picture is set; when only the
    // end cannot, lastImage keeps what it held. Decodes synchronously, but never waits on the main queue.
    void loadFrames(const CalibrationContext& context);

    std::optional<QImage> firstImage;
    std::optional<QImage> lastImage;
    std::shared_ptr<const media::VideoAsset> asset;
};

}  // namespace velkaro
