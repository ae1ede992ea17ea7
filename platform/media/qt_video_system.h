#pragma once

#include "platform/media/video_system.h"

#include <chrono>

namespace media {

// Video on QtMultimedia (GStreamer): reads and grabs on a thread of their own, plays through a media player
// with a sound output of its own.
class QtVideoSystem : public VideoSystem {
public:
    // Bounds every read and grab, so a stalled decoder never blocks its caller for good.
    static constexpr std::chrono::milliseconds decodeTimeout{15000};

    VideoTracks readTracks(const QUrl& url) const override;
    std::optional<VideoPicture> pictureAt(const QUrl& url, double seconds) const override;
    // Decoded at a half or a quarter of the stored size where the decoder can and the bound allows.
    std::optional<VideoPicture> thumbnailAt(const QUrl& url, double seconds, QSize bound) const override;
    std::unique_ptr<VideoPlayback> makePlayback(PlaybackHandover handover) override;

private:
    std::optional<VideoPicture> readPicture(const QUrl& url, double seconds, QSize bound) const;
};

}  // namespace media
