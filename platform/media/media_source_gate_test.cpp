#include "platform/media/media_source_gate.h"

#include "platform/media/test_audio_fixture.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QAudioOutput>

#include <gtest/gtest.h>

namespace media {
namespace {

using testing::tone;
using testing::wavBytes;

// Sources given while the last one loads wait, the newest replacing the others, and reach the player
// once the loading has ended; a source given while none loads reaches it at once.
TEST(MediaSourceGateTest, TheNewestSourceWaitsUntilTheLastHasLoaded) {
    testsupport::TempFolder folder;
    const QUrl first = QUrl::fromLocalFile(folder.write("first.wav", wavBytes(tone(0.2), 44100)));
    const QUrl second = QUrl::fromLocalFile(folder.write("second.wav", wavBytes(tone(0.3), 44100)));
    const QUrl third = QUrl::fromLocalFile(folder.write("third.wav", wavBytes(tone(0.4), 44100)));
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    int given = 0;
    MediaSourceGate gate(player, [&] { ++given; });

    gate.setSource(first);
    EXPECT_EQ(player.source(), first);
    ASSERT_EQ(player.mediaStatus(), QMediaPlayer::LoadingMedia);
    gate.setSource(second);
    gate.setSource(third);
    EXPECT_TRUE(gate.sourceWaits());
    EXPECT_EQ(player.source(), first);

    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return given > 0 && player.mediaStatus() == QMediaPlayer::LoadedMedia; }));
    EXPECT_EQ(given, 1);
    EXPECT_FALSE(gate.sourceWaits());
    EXPECT_EQ(player.source(), third);
    EXPECT_NEAR(player.duration() / 1000.0, 0.4, 0.02);

    gate.setSource(second);
    EXPECT_FALSE(gate.sourceWaits());
    EXPECT_EQ(player.source(), second);
}

}  // namespace
}  // namespace media
