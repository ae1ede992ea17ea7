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
    // While a scope is alive (one scene's preparation), each file is opened once, however many cues and
    // passes ask for it, and files asked for ahead are opened in the background meanwhile. A read takes
    // seconds of waiting on its decoder, little processor: the reads of a scene go on together.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The video at path with its pictures taken; none when the file holds no video track that decodes.
    static std::shared_ptr<const VideoFileCache> open(const QString& path, const CalibrationContext& context);
    // The videos at paths, in their order, opened together; a file without a video that decodes is left out.
    static std::vector<std::shared_ptr<const VideoFileCache>> openEach(const QStringList& paths, const CalibrationContext& context);
    // Within a scope, starts opening the files in the background, uncalibrated, so that whoever opens one
    // later waits only for that one; outside any scope nothing happens.
    static void openAhead(const QStringList& paths);

    // Takes the pictures at the start and at the end, upright and calibrated like every shown picture.
    // Without an asset nothing happens; when the start cannot be taken neither picture is set; when only the
    // end cannot, lastImage keeps what it held. Decodes synchronously, but never waits on the main queue.
    void loadFrames(const CalibrationContext& context);

    std::optional<QImage> firstImage;
    std::optional<QImage> lastImage;
    std::shared_ptr<const media::VideoAsset> asset;
};

}  // namespace velkaro
