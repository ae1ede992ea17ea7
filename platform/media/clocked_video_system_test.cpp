#include "platform/media/clocked_video_system.h"

#include "platform/foundation/clock.h"
#include "platform/media/fake_video_system.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <atomic>
#include <thread>

namespace media {
namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// The fake's pictures and tracks, counting what is decoded and read.
class CountingDecoder : public FakeVideoSystem {
public:
    std::optional<VideoPicture> pictureAt(const QUrl& url, double seconds) const override {
        ++decoded;
        return FakeVideoSystem::pictureAt(url, seconds);
    }
    VideoTracks readTracks(const QUrl& url) const override {
        ++tracksRead;
        return FakeVideoSystem::readTracks(url);
    }
    mutable std::atomic<int> decoded = 0;
    mutable std::atomic<int> tracksRead = 0;
};

// One second at ten pictures a second, red for the first half and blue for the second, played on a
// virtual clock.
class ClockedVideoSystemTest : public ::testing::Test {
protected:
    ClockedVideoSystemTest() {
        decoder->addClip(clip, {});
        playback->pictureHandler = [this](const QImage& picture) { shown.push_back(picture.pixelColor(0, 0)); };
        playback->endHandler = [this] { ++ends; };
    }

    void pass(double seconds) {
        clock.advance(seconds);
        clock.clock().runPending();
    }

    foundation::ScopedVirtualClock clock;
    const QUrl clip = QUrl::fromLocalFile(QStringLiteral("/clips/clip.mov"));
    std::shared_ptr<CountingDecoder> decoder = std::make_shared<CountingDecoder>();
    ClockedVideoSystem system{decoder};
    std::unique_ptr<VideoPlayback> playback = system.makePlayback(PlaybackHandover::Queued);
    std::vector<QColor> shown;
    int ends = 0;
};

// The first picture comes on the clock's next turn, a playing video's picture is the one where the clock
// time it played for takes it, decoded only when pictures are asked for, and the end comes at the clock
// time the video ends.
TEST_F(ClockedVideoSystemTest, AVideoPlaysOnTheClockAndShowsThePictureDueWhenAsked) {
    playback->load(clip);
    EXPECT_TRUE(shown.empty()) << "no picture within the load";
    pass(0);
    ASSERT_EQ(shown, std::vector<QColor>{red});
    playback->play();
    pass(0.7);
    EXPECT_EQ(shown.size(), 1u) << "nothing decoded while nobody asks";
    EXPECT_DOUBLE_EQ(playback->currentTime(), 0.7);
    system.showCurrentPictures();
    system.showCurrentPictures();
    EXPECT_EQ(shown, (std::vector<QColor>{red, blue}));
    EXPECT_EQ(decoder->decoded, 2) << "a picture shown already is not decoded again";
    pass(0.29);
    EXPECT_EQ(ends, 0);
    pass(0.02);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_DOUBLE_EQ(playback->currentTime(), 1);
    // From the end, playing starts over.
    playback->play();
    pass(0);
    EXPECT_EQ(shown.back(), red);
    EXPECT_TRUE(playback->isPlaying());
}

// A seek or a step shows the picture where it lands on the next turn; a step pauses; a video that does not
// decode shows nothing, never ends, and is not decoded again at every ask.
TEST_F(ClockedVideoSystemTest, SeeksAndStepsShowTheirPictureAndAnUndecodableVideoNothing) {
    playback->load(clip);
    pass(0);
    playback->seek(0.6);
    pass(0);
    EXPECT_EQ(shown.back(), blue);
    playback->play();
    playback->step(-3);
    pass(0);
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_NEAR(playback->currentTime(), 0.3, 1e-9);
    EXPECT_EQ(shown.back(), red);

    shown.clear();
    playback->load(QUrl::fromLocalFile(QStringLiteral("/clips/none.mov")));
    playback->play();
    pass(5);
    const int decoded = decoder->decoded;
    system.showCurrentPictures();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(decoder->decoded, decoded);
}

// A video opened on a preparation's worker and then played: its tracks are read once and its first picture
// decoded once, beside the tracks, for the worker and the playback alike. A file that does not decode is
// read again at each ask, as a read that failed under load may succeed the next time.
TEST_F(ClockedVideoSystemTest, AFilesTracksAndFirstPictureAreReadOnceForTheWorkerAndThePlayback) {
    std::optional<VideoPicture> opened;
    std::thread worker([&] {
        if (system.readTracks(clip).playable) opened = system.pictureAt(clip, 0);
    });
    worker.join();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->image.pixelColor(0, 0), red);
    playback->load(clip);
    pass(0);
    EXPECT_EQ(shown, std::vector<QColor>{red});
    EXPECT_EQ(decoder->tracksRead, 1);
    EXPECT_EQ(decoder->decoded, 1);

    const QUrl none = QUrl::fromLocalFile(QStringLiteral("/clips/none.mov"));
    EXPECT_FALSE(system.readTracks(none).playable);
    EXPECT_FALSE(system.readTracks(none).playable);
    EXPECT_EQ(decoder->tracksRead, 3);
}

}  // namespace
}  // namespace media
