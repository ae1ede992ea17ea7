#include "platform/media/threaded_media_player.h"

#include "platform/media/ending_threads.h"
#include "platform/media/test_audio_fixture.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <latch>
#include <vector>

namespace media {
namespace {

using testing::tone;
using testing::wavBytes;

class ThreadedMediaPlayerTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    QUrl shortSound = QUrl::fromLocalFile(folder.write("short.wav", wavBytes(tone(0.2), 44100)));
    QUrl longSound = QUrl::fromLocalFile(folder.write("long.wav", wavBytes(tone(0.4), 44100)));
};

// A source replaced before it has loaded tells nothing of itself; the last one tells its length, plays, and its
// end and state reach the main thread.
TEST_F(ThreadedMediaPlayerTest, OnlyTheLastSourceIsHeardOfAndPlaysToItsEnd) {
    ThreadedMediaPlayer player({.pictures = false, .whenGiven = [](ThreadSidePlayer& side) {
                                    if (std::exchange(side.playsWhenGiven, false)) side.player.play();
                                }});
    std::vector<qint64> durations;
    std::vector<QMediaPlayer::MediaStatus> statuses;
    player.durationHandler = [&](qint64 milliseconds) { durations.push_back(milliseconds); };
    player.statusHandler = [&](QMediaPlayer::MediaStatus status) { statuses.push_back(status); };
    player.setVolume(0);
    player.load(longSound);
    player.load(shortSound);
    EXPECT_EQ(player.state().mediaStatus, QMediaPlayer::LoadingMedia);
    player.run([](ThreadSidePlayer& side) {
        if (side.sourceWaits()) side.playsWhenGiven = true;
        else side.player.play();
    });
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return player.state().mediaStatus == QMediaPlayer::EndOfMedia; }));
    ASSERT_FALSE(durations.empty());
    // A source starts without a length, until it is read.
    for (const qint64 duration : durations) EXPECT_TRUE(duration == 0 || std::abs(duration - 200) <= 20) << duration;
    EXPECT_NEAR(durations.back(), 200, 20);
    EXPECT_NEAR(player.state().duration, 200, 20);
    EXPECT_EQ(statuses.back(), QMediaPlayer::EndOfMedia);
}

// A source given again after it has loaded is one the backend already holds, and tells it no length anew:
// each loading still ends on the sound's length.
TEST_F(ThreadedMediaPlayerTest, ASourceGivenAgainTellsItsLengthAgain) {
    ThreadedMediaPlayer player({.pictures = false, .whenGiven = {}});
    std::vector<qint64> durations;
    player.durationHandler = [&](qint64 milliseconds) { durations.push_back(milliseconds); };
    player.setVolume(0);
    for (const QUrl& sound : {longSound, longSound, shortSound, shortSound}) {
        durations.clear();
        player.load(sound);
        const qint64 length = sound == longSound ? 400 : 200;
        ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !durations.empty() && durations.back() > 0; }))
            << sound.fileName().toStdString();
        EXPECT_NEAR(durations.back(), length, 20) << sound.fileName().toStdString();
        EXPECT_NEAR(player.state().duration, length, 20);
    }
}

// A thread that stays busy past the patience is caught: the current source is reported invalid once, and
// the next source gets a thread of its own that plays it.
TEST_F(ThreadedMediaPlayerTest, ACaughtThreadIsLeftBehindAndTheNextSourceGetsANewOne) {
    ThreadedMediaPlayer player({.pictures = false, .whenGiven = {}, .tellsWithinCalls = false, .patience = std::chrono::milliseconds(0)});
    std::vector<QMediaPlayer::MediaStatus> statuses;
    player.statusHandler = [&](QMediaPlayer::MediaStatus status) { statuses.push_back(status); };
    const auto started = std::make_shared<std::latch>(1);
    const auto released = std::make_shared<std::latch>(1);
    player.run([started, released](ThreadSidePlayer&) {
        started->count_down();
        released->wait();
    });
    started->wait();
    player.run([](ThreadSidePlayer& side) { side.player.play(); });
    player.run([](ThreadSidePlayer& side) { side.player.play(); });
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !statuses.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(statuses, (std::vector{QMediaPlayer::InvalidMedia}));
    EXPECT_EQ(player.state().mediaStatus, QMediaPlayer::InvalidMedia);

    player.load(shortSound);
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return player.state().mediaStatus == QMediaPlayer::LoadedMedia; }));
    EXPECT_NEAR(player.state().duration, 200, 20);
    released->count_down();
}

// Going waits for nothing: the thread, still busy, ends on its own afterwards and is joined.
TEST_F(ThreadedMediaPlayerTest, GoingLeavesABusyThreadToEndOnItsOwn) {
    auto& ending = EndingThreads::shared();
    ending.joinAll();
    const auto started = std::make_shared<std::latch>(1);
    const auto released = std::make_shared<std::latch>(1);
    {
        ThreadedMediaPlayer player({.pictures = false, .whenGiven = {}});
        player.load(shortSound);
        // The work handed over is done at once; what it leaves on the thread's loop holds the thread.
        player.run([started, released](ThreadSidePlayer& side) {
            QMetaObject::invokeMethod(&side.player, [started, released] {
                started->count_down();
                released->wait();
            }, Qt::QueuedConnection);
        });
        started->wait();
    }
    EXPECT_EQ(ending.count(), 1u);

    released->count_down();
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ending.count() == 0; }));
}

}  // namespace
}  // namespace media
