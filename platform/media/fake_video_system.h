#pragma once

#include "platform/media/video_system.h"

#include <QColor>
#include <QList>

#include <memory>

namespace media {

// A clip the fake plays: its length, picture rate and stored size, the turn it asks for, and its pictures:
// stretches of one solid colour each, of equal length, in order.
struct FakeVideoClip {
    double duration = 1;
    double framesPerSecond = 10;
    QSize naturalSize{64, 48};
    int rotationDegrees = 0;
    QList<QColor> colors{QColor(255, 0, 0), QColor(0, 0, 255)};
};

// Video without a decoder, for tests: clips registered by URL play on the shared clock (main thread), a
// picture at every frame time, so moving a virtual clock drives playback. A URL without a clip is a file
// that does not decode. As a decoder's would, the picture after a load, seek or step arrives on the
// clock's next turn.
class FakeVideoSystem : public VideoSystem {
public:
    FakeVideoSystem();

    void addClip(const QUrl& url, FakeVideoClip clip);
    // Back ends may tell of one end more than once; told to, the fake tells of each end again on the next turn.
    void setRepeatsEndNotices(bool repeats);
    // Players made and not yet destroyed: each one stands for a decoder a real system would hold.
    int livePlaybacks() const;
    // Loads asked of its players, each one a decoder's set-up in a real system.
    int loads() const;

    // The picture a clip shows at a time: upright, at or past the end the last one.
    static VideoPicture pictureOf(const FakeVideoClip& clip, double seconds);

    VideoTracks readTracks(const QUrl& url) const override;
    std::optional<VideoPicture> pictureAt(const QUrl& url, double seconds) const override;
    std::unique_ptr<VideoPlayback> makePlayback(PlaybackHandover handover) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// Installs a fake as the shared video system for a test's lifetime and puts the previous one back.
class ScopedFakeVideoSystem {
public:
    ScopedFakeVideoSystem();
    ~ScopedFakeVideoSystem();
    ScopedFakeVideoSystem(const ScopedFakeVideoSystem&) = delete;
    ScopedFakeVideoSystem& operator=(const ScopedFakeVideoSystem&) = delete;

    FakeVideoSystem& system() { return *system_; }

private:
    std::shared_ptr<FakeVideoSystem> system_;
    std::shared_ptr<VideoSystem> previous_;
};

}  // namespace media
