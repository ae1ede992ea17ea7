/*
 * Runs the playback on a virtual clock, so minutes of simulated time pass without waiting. Sound
 * tests write small WAV files to a temporary folder and call the shared player's callbacks by
 * hand; the playback receives those through the main queue, so each is followed by a pump before
 * anything is checked. Simulated tests count the ticks through the changed callback.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_playback.h"

#include "Velkaro/scenes/phone/voicemail/voicemail_duration.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/media/test_audio_fixture.h"

#include "testsupport/temp_folder.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class VoicemailPlaybackTest : public ::testing::Test {
protected:
    // The audio player is shared by the whole process, so a sound left playing would reach into
    // the next test.
    void TearDown() override { AudioPlayer::shared()->stop(); }

    // Simulated playback of a message of the stated length, started.
    std::shared_ptr<VoicemailPlayback> simulated(const QString& stated) {
        auto playback = VoicemailPlayback::create();
        playback->setDuration(parseVoicemailDuration(stated));
        // The callback is stored inside the playback itself. Capturing a shared_ptr would make a
        // cycle, and the playback would never be destroyed when its owner lets go.
        playback->changed = [this, weak = std::weak_ptr<VoicemailPlayback>(playback)] {
            const auto p = weak.lock();
            // Only a rise of the time counts as a tick, so the notices for play and pause, which
            // leave the time alone, aren't counted.
            if (p && p->currentTime() > lastTime) ++ticks;
            if (p) lastTime = p->currentTime();
        };
        playback->setPlaying(true);
        return playback;
    }

    QString sound(const char* name, double seconds) const {
        return folder.write(QString::fromLatin1(name), media::testing::wavBytes(media::testing::tone(seconds), 44100));
    }

    void pump(double seconds = 0) { foundation::pumpMainLoop(clock.clock(), seconds); }

    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    int ticks = 0;
    double lastTime = 0;
};

// Sixty ticks for five seconds come from adding 0.1 in floating point: the sixtieth sum is just
// under 6 and still cuts to 5, while the next would be about 6.1 and ends the run. Texts that give
// no valid length run like 0:00, for ten ticks.
TEST_F(VoicemailPlaybackTest, ASimulatedRunMovesTenthBySecondUntilItPassesTheStatedLength) {
    struct Case {
        const char* stated;
        int ticks;
        const char* shownAtEnd;
    };
    for (const Case c : {Case{"0:05", 60, "0:05"}, Case{"0:00", 10, "0:00"}, Case{"nonsense", 10, "0:00"}, Case{"0:-5", 10, "0:00"}}) {
        SCOPED_TRACE(c.stated);
        ticks = 0;
        lastTime = 0;
        const auto playback = simulated(QString::fromLatin1(c.stated));
        ASSERT_TRUE(playback->isSimulating());
        clock.advance(30);
        EXPECT_FALSE(playback->isPlaying());
        EXPECT_FALSE(playback->isSimulating());
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(voicemailTimeText(static_cast<std::int64_t>(playback->currentTime()), false), QString::fromLatin1(c.shownAtEnd));
        EXPECT_EQ(voicemailRemainingText(playback->duration() - static_cast<std::int64_t>(playback->currentTime()), false),
                  QStringLiteral("-0:00"));
        // The thumb rests at the slider's far end.
        EXPECT_GT(playback->currentTime(), static_cast<double>(playback->duration()) + 0.9);
        EXPECT_LT(playback->currentTime(), static_cast<double>(playback->duration()) + 1);
    }
}

// Ten additions of 0.1 end just under 1, so the shown second changes on the eleventh tick.
TEST_F(VoicemailPlaybackTest, TwoThirtyShowsItsFirstSecondAfterTheEleventhTickAndRestartsAfterItsEnd) {
    const auto playback = simulated(QStringLiteral("2:30"));
    EXPECT_EQ(voicemailRemainingText(playback->duration(), false), QStringLiteral("-2:30"));
    for (int tick = 1; tick <= 10; ++tick) clock.advance(VoicemailPlayback::tickInterval);
    ASSERT_EQ(ticks, 10);
    EXPECT_EQ(voicemailTimeText(static_cast<std::int64_t>(playback->currentTime()), false), QStringLiteral("0:00"));
    clock.advance(VoicemailPlayback::tickInterval);
    EXPECT_EQ(voicemailTimeText(static_cast<std::int64_t>(playback->currentTime()), false), QStringLiteral("0:01"));
    // Longer than the 151 seconds or so that the run can last, so it ends by itself.
    clock.advance(200);
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_EQ(static_cast<std::int64_t>(playback->currentTime()), 150);
    // One more tick would cut to 151, past the stated 150, so start sets the time back to 0.
    playback->setPlaying(true);
    EXPECT_EQ(playback->currentTime(), 0);
    clock.advance(VoicemailPlayback::tickInterval);
    EXPECT_NEAR(playback->currentTime(), 0.1, 1e-9);
}

TEST_F(VoicemailPlaybackTest, SeekingMovesTheTimeByTheSliderFractionAndHoldsOffReports) {
    const QString file = sound("a.wav", 3);
    const auto playback = VoicemailPlayback::create();
    playback->load(file);
    playback->setDuration(150);
    playback->seekTo(playback->sliderMaximum() / 2, playback->sliderMaximum());
    EXPECT_DOUBLE_EQ(playback->currentTime(), 0.5f * 150.0);
    playback->seekTo(playback->sliderMaximum(), playback->sliderMaximum());
    // The slider's far end is 150.9, but the fraction 1 is applied to the stated length, which
    // gives 150.
    EXPECT_DOUBLE_EQ(playback->currentTime(), 150);

    playback->seekTo(0, playback->sliderMaximum());
    playback->setPlaying(true);
    const auto& sounds = AudioPlayer::shared();
    EXPECT_TRUE(sounds->isPlaying());
    EXPECT_EQ(sounds->playerItem(), QUrl::fromLocalFile(file));
    ASSERT_TRUE(sounds->timeChangeCallback);
    sounds->timeChangeCallback(1.2);
    pump();
    EXPECT_DOUBLE_EQ(playback->currentTime(), 1.2);
    // During a drag both the report of 2.4 and the end notice are dropped, so the time stays at
    // 1.2 and the playback still counts as playing.
    playback->isSeeking = true;
    sounds->timeChangeCallback(2.4);
    sounds->handleItemEnd();
    pump();
    EXPECT_DOUBLE_EQ(playback->currentTime(), 1.2);
    EXPECT_TRUE(playback->isPlaying());
}

// The second end notice finds the playback already paused at 0, so setPlaying returns early and
// the state stays the same.
TEST_F(VoicemailPlaybackTest, TheEndNoticeTwiceLeavesOnePausedStart) {
    const auto playback = VoicemailPlayback::create();
    playback->load(sound("a.wav", 1));
    playback->setDuration(5);
    int changes = 0;
    playback->changed = [&changes] { ++changes; };
    playback->setPlaying(true);
    AudioPlayer::shared()->timeChangeCallback(4.0);
    pump();
    ASSERT_DOUBLE_EQ(playback->currentTime(), 4.0);
    for (int notice = 0; notice < 2; ++notice) {
        SCOPED_TRACE(notice);
        AudioPlayer::shared()->handleItemEnd();
        pump();
        EXPECT_FALSE(playback->isPlaying());
        EXPECT_EQ(playback->currentTime(), 0);
        EXPECT_FALSE(AudioPlayer::shared()->isPlaying());
    }
    // A late time report of the ended sound moves nothing.
    AudioPlayer::shared()->timeChangeCallback(1.0);
    pump();
    EXPECT_EQ(playback->currentTime(), 0);
    // Playing again from within a tenth of the end seeks back first; from the start it plays on.
    playback->setCurrentTime(4.95);
    // 4.95 plus 0.1 cuts to 5, which reaches the stated 5 seconds and triggers the seek.
    playback->setPlaying(true);
    EXPECT_TRUE(AudioPlayer::shared()->isPlaying());
    EXPECT_GT(changes, 0);
}

TEST_F(VoicemailPlaybackTest, ASimulatedRunDiesWithItsOwnerAndPausesNoOtherSound) {
    const auto playing = VoicemailPlayback::create();
    playing->load(sound("other.wav", 2));
    playing->setDuration(2);
    playing->setPlaying(true);
    ASSERT_TRUE(AudioPlayer::shared()->isPlaying());

    // Taken after the first sound has started, so the difference shows the simulated run's timer
    // alone.
    const int before = clock.clock().pendingTimerCount();
    auto silent = simulated(QStringLiteral("0:05"));
    EXPECT_EQ(clock.clock().pendingTimerCount(), before + 1);
    clock.advance(1);
    // This playback has no file, so it never owns the shared sound and its pause ends only its
    // timer.
    silent->setPlaying(false);
    EXPECT_TRUE(AudioPlayer::shared()->isPlaying()) << "the simulated pause stopped another message's sound";
    EXPECT_TRUE(playing->isPlaying());

    silent->setPlaying(true);
    // Resets the shared_ptr, not the playback: the last owner goes, and the destructor has to
    // invalidate the running timer.
    silent.reset();
    EXPECT_EQ(clock.clock().pendingTimerCount(), before);
    clock.advance(10);
    EXPECT_TRUE(AudioPlayer::shared()->isPlaying());
}

}  // namespace
}  // namespace velkaro
