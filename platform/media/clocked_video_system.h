#pragma once

#include "platform/media/video_system.h"

#include <memory>

namespace media {

// Video played on the shared clock from another system's pictures, for a render: a playback stands where
// the clock time it has played for takes it, and the picture there is decoded with the caller waiting,
// on the clock's next turn after a load, seek or step, and for every playback when showCurrentPictures()
// is called (before a picture is taken). What a picture shows thus depends on the clock alone, never on
// how fast the machine decodes; no sound plays.
class ClockedVideoSystem : public VideoSystem {
public:
    explicit ClockedVideoSystem(std::shared_ptr<VideoSystem> decoder);

    // Every playback shows the picture at its current time, decoding it when the one shown is another.
    void showCurrentPictures();

    VideoTracks readTracks(const QUrl& url) const override;
    std::optional<VideoPicture> pictureAt(const QUrl& url, double seconds) const override;
    // A one-off picture, not shared with any playback: read by the decoder at once.
    std::optional<VideoPicture> thumbnailAt(const QUrl& url, double seconds, QSize bound) const override;
    std::unique_ptr<VideoPlayback> makePlayback(PlaybackHandover handover) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// Installs a clocked system over the shared one for its lifetime and puts the shared one back.
class ScopedClockedVideoSystem {
public:
    ScopedClockedVideoSystem();
    ~ScopedClockedVideoSystem();
    ScopedClockedVideoSystem(const ScopedClockedVideoSystem&) = delete;
    ScopedClockedVideoSystem& operator=(const ScopedClockedVideoSystem&) = delete;

    ClockedVideoSystem& system() { return *system_; }

private:
    std::shared_ptr<VideoSystem> previous_;
    std::shared_ptr<ClockedVideoSystem> system_;
};

}  // namespace media
