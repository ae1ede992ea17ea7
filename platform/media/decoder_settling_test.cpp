#include "platform/media/decoder_settling.h"

#include "platform/media/test_audio_fixture.h"
#include "platform/media/test_video_fixture.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QAudioOutput>
#include <QVideoFrame>

#include <gtest/gtest.h>

namespace media {
namespace {

// A player, the sink it decodes into and its settling, as a playback holds them.
struct WatchedPlayer {
    WatchedPlayer() {
        player.setVideoOutput(&sink);
        player.setAudioOutput(&output);
        settling.onSettled([this] { ++settledCount; });
    }
    void load(const QUrl& url) {
        settling.requested();
        player.setSource(url);
    }
    bool waitUntilSettled() {
        const int before = settledCount;
        return testsupport::runMainLoopUntil([&] { return settledCount > before; });
    }

    QVideoSink sink;
    QAudioOutput output;
    QMediaPlayer player;
    DecoderSettling settling{player, sink};
    int settledCount = 0;
};

// A video settles once a picture of the newest request has come: not when its source is set, and not
// again after a seek until a picture has come since.
TEST(DecoderSettlingTest, AVideoSettlesWithThePictureOfTheNewestRequest) {
    testsupport::TempFolder folder;
    const auto clip = testing::makePlayableVideoFixture(folder.filePath(QStringLiteral("clip.mov")));
    if (!clip) GTEST_SKIP() << clip.error().toStdString();
    WatchedPlayer watched;
    EXPECT_TRUE(watched.settling.isSettled()) << "a player without a source has nothing to link";
    EXPECT_EQ(watched.settledCount, 1);

    watched.load(*clip);
    EXPECT_FALSE(watched.settling.isSettled());
    watched.player.pause();
    ASSERT_TRUE(watched.waitUntilSettled());
    EXPECT_TRUE(watched.sink.videoFrame().isValid());
    EXPECT_EQ(watched.settledCount, 2) << "told once a request";

    watched.settling.requested();
    EXPECT_FALSE(watched.settling.isSettled());
    watched.player.setPosition(700);
    watched.player.play();
    ASSERT_TRUE(watched.waitUntilSettled());
    EXPECT_EQ(watched.settledCount, 3);
}

// What never shows a picture settles all the same: a file no decoder reads, and a sound.
TEST(DecoderSettlingTest, WhatShowsNoPictureSettlesOnceLoadedOrFailed) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"broken.mov", QByteArray("not a movie at all")}, {"tone.wav", testing::wavBytes(testing::tone(0.3), 44100)}};
    for (const auto& [name, bytes] : cases) {
        WatchedPlayer watched;
        watched.load(QUrl::fromLocalFile(folder.write(QString::fromLatin1(name), bytes)));
        EXPECT_TRUE(watched.waitUntilSettled()) << name;
        EXPECT_FALSE(watched.sink.videoFrame().isValid()) << name;
    }
}

}  // namespace
}  // namespace media
