/*
 * Runs CallSound against the shared audio player, crossing its ringtone and call sound with a
 * later sound started by someone else, and checks what the player still holds after stop.
 */
#include "Velkaro/scenes/calls/common/call_sound.h"

#include "Velkaro/uikit/audio_player.h"
#include "platform/media/test_audio_fixture.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace velkaro {
namespace {

// The player holds what a call screen started, or what another screen started after it; stopping
// stops only the first.
TEST(CallSoundTest, StopsOnlyASoundItStarted) {
    testsupport::TempFolder folder;
    const auto wav = [&](const QString& name) {
        return QUrl::fromLocalFile(folder.write(name, media::testing::wavBytes(media::testing::tone(3), 44100)));
    };
    const QUrl ringtone = wav(QStringLiteral("ring.wav")), callAudio = wav(QStringLiteral("call.wav")),
               other = wav(QStringLiteral("other.wav"));
    const auto owner = std::make_shared<int>(0);
    const struct {
        const char* name;
        bool rings;
        bool otherTakesOver;
        // True when the player must hold no item after stop; false when the later sound must
        // survive it.
        bool stopped;
    } rows[] = {
        {"its ringtone", true, false, true},
        {"its call sound", false, false, true},
        {"another's sound after its ringtone", true, true, false},
        {"another's sound after its call sound", false, true, false},
    };
    const auto& player = AudioPlayer::shared();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CallSound sound;
        row.rings ? sound.ring(owner, ringtone) : sound.play(owner, callAudio, false);
        EXPECT_EQ(player->playerItem(), row.rings ? ringtone : callAudio);
        if (row.otherTakesOver) player->playURL(other);
        sound.stop();
        EXPECT_EQ(player->playerItem().isEmpty(), row.stopped);
        // The player is shared by the rows, so a sound that outlived stop in a takeover row would
        // otherwise still be loaded when the next row starts.
        player->stop();
    }
}

}  // namespace
}  // namespace velkaro
