/*
 * Runs the sound player and the recorder on short generated tones, mostly against the real media
 * backend. Two kinds of time are at work: loading, decoding and playing to the end need the main
 * loop, so those tests wait with runMainLoopUntil, while the player's time callback and the
 * recorder's input follow a virtual clock that a test advances by hand. The player tests share a
 * fixture that claims the player and records its statuses and ends; the recorder tests build their
 * own input.
 */
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/audio_recorder.h"

#include "platform/media/test_audio_fixture.h"
#include "platform/media/test_stress_rounds.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using media::testing::tone;
using media::testing::wavBytes;

class AudioPlayerTest : public ::testing::Test {
protected:
    // Stands before player because members are built in order, and the player's constructor
    // schedules its time callback on the shared clock.
    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    QUrl shortSound = QUrl::fromLocalFile(folder.write("short.wav", wavBytes(tone(0.2), 44100)));
    // Stands in for the screen that owns the callbacks; only its lifetime matters, not the number.
    std::shared_ptr<int> screen = std::make_shared<int>(0);
    AudioPlayer player;
    std::vector<bool> statuses;
    int ends = 0;

    void SetUp() override {
        // Claiming clears the callbacks, so it has to come before they are set.
        player.claim(screen);
        player.playStatusChangeCallback = [this](bool playing) { statuses.push_back(playing); };
        player.didEndCallback = [this] { ++ends; };
    }
};

TEST_F(AudioPlayerTest, PlaysAFileToItsEndAndReportsTheEndOnce) {
    double duration = 0;
    player.durationChangeCallback = [&](double seconds) { duration = seconds; };
    player.setVolume(0.25f);
    player.playURL(shortSound);
    EXPECT_EQ(player.playerItem(), shortSound);
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    EXPECT_NEAR(duration, 0.2, 0.02);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
    // True comes from playURL, false from the pause that handleItemEnd makes before it reports the
    // end.
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
    EXPECT_EQ(player.volume(), 0.25f);
}

TEST_F(AudioPlayerTest, RepeatPlaysAgainFromTheStartAndStaysPlaying) {
    player.enableRepeat = true;
    player.playURL(shortSound);
    // Each pass through the sound counts as an end, so a second one shows that it really started
    // over.
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends >= 2; }));
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_TRUE(player.playerItem().isEmpty());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, OnlyLocalFilesPlayAndLoadingDoesNotPlay) {
    for (const QUrl& url : {QUrl("https://example.com/a.wav"), QUrl(), QUrl::fromLocalFile("")}) {
        player.playURL(url);
        EXPECT_TRUE(player.playerItem().isEmpty()) << url.toString().toStdString();
    }
    EXPECT_TRUE(statuses.empty());
    player.loadURL(shortSound);
    EXPECT_EQ(player.playerItem(), shortSound);
    // The flag was false already, yet loadURL still reports it; the refused URLs above reported
    // nothing.
    EXPECT_EQ(statuses, (std::vector<bool>{false}));
    // Every assignment is reported, also an unchanged one.
    player.pause();
    EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
}

// A sound given while the last one still loads waited on the decoder's own threads, which could
// wait on ours: switching quickly must neither hang nor lose the sound last asked for.
TEST_F(AudioPlayerTest, SoundsSwitchedWhileLoadingEndOnTheLastAskedFor) {
    const QUrl longSound = QUrl::fromLocalFile(folder.write("long.wav", wavBytes(tone(0.5), 44100)));
    double duration = 0;
    player.durationChangeCallback = [&](double seconds) { duration = seconds; };
    for (int round = 0; round < 30; ++round) {
        // Even rounds play the short sound and then load the long one, odd rounds the reverse,
        // with a limit of 0, 1 or 2 ms for events in between, so the switch meets the load at
        // different stages.
        player.playURL(round % 2 ? longSound : shortSound);
        QCoreApplication::processEvents(QEventLoop::AllEvents, round % 3);
        player.loadURL(round % 2 ? shortSound : longSound);
    }
    player.playURL(longSound);
    EXPECT_EQ(player.playerItem(), longSound);
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    // The loop asked for sixty sounds before this one, and none of them may add an end. The length
    // of 0.5 s tells the long sound from the short one.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(duration, 0.5, 0.02);
    EXPECT_NEAR(player.duration(), 0.5, 0.02);
    EXPECT_FALSE(player.isPlaying());
}

// Sounds given, played, sought and stopped over and over, each given to the decoder
// before the next: the main thread is never held up for good, nearly every sound tells its length unless
// its player was caught and left behind, and after the last round a sound still plays to its end.
TEST_F(AudioPlayerTest, SoundsReloadedManyTimesKeepTheMainThreadFree) {
    const QUrl sounds[] = {shortSound, QUrl::fromLocalFile(folder.write("long.wav", wavBytes(tone(0.5), 44100))),
                           QUrl::fromLocalFile(testsupport::testdataPath(QStringLiteral("lock-os26/media/tone.wav")))};
    const media::testing::LeftBehindPlayers leftBehind;
    player.setVolume(0);
    double duration = 0;
    player.durationChangeCallback = [&](double seconds) { duration = seconds; };
    int told = 0;
    const int count = 4 * media::testing::stressRounds(5);
    for (int round = 0; round < count; ++round) {
        // Cleared first, so that a length told in an earlier round cannot count for this one.
        duration = 0;
        // Parity picks play or load and the remainder by three picks the sound, so six rounds in a
        // row cover each sound both ways.
        if (round % 2) player.playURL(sounds[round % 3]);
        else player.loadURL(sounds[round % 3]);
        told += testsupport::runMainLoopUntil([&] { return duration > 0; });
        // Seeks fall in rounds 1, 4, 7 and so on, stops in rounds 4, 9, 14; round 4 does both.
        if (round % 3 == 1) player.seek(0.1);
        if (round % 5 == 4) player.stop();
        QCoreApplication::processEvents(QEventLoop::AllEvents, round % 3);
    }
    // Sounds played in the loop may have ended already, and the wait below must see a new end.
    ends = 0;
    player.playURL(shortSound);
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    // The backend now and then never reports a sound's length at all (once in some hundreds of loads);
    // lengths lost or players caught more often than that would be a fault of ours.
    EXPECT_GE(told + leftBehind.count(), count * 9 / 10);
}

TEST_F(AudioPlayerTest, AnotherOwnerOrAGoneOwnerSilencesTheCallbacks) {
    std::vector<double> times;
    player.timeChangeCallback = [&](double seconds) { times.push_back(seconds); };
    clock.advance(0.35);
    // The callback is due every 0.1 s, so 0.35 s covers the ticks at 0.1, 0.2 and 0.3.
    EXPECT_EQ(times.size(), 3u);

    // The player holds its owner weakly, so this ends the owner while the callbacks stay set. The
    // next 0.5 s would otherwise bring about five more times, and pause() a false status.
    screen.reset();
    clock.advance(0.5);
    player.pause();
    EXPECT_EQ(times.size(), 3u);
    EXPECT_TRUE(statuses.empty());

    auto next = std::make_shared<int>(1);
    player.claim(next);
    // An empty std::function converts to false, so these show that the new claim removed the
    // callbacks rather than just holding them back.
    EXPECT_FALSE(player.timeChangeCallback);
    EXPECT_FALSE(player.didEndCallback);
    EXPECT_FALSE(player.playStatusChangeCallback);
}

TEST(AudioRecorderTest, TapsTheInputInBlocksPerChannelAndStartsOnce) {
    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    // Long enough for four blocks of 1024; the test takes two, stops, and takes a third after
    // starting again.
    const std::vector<float> samples = tone(4096.0 / 44100);
    auto input = std::make_shared<media::FileAudioInput>(folder.write("voice.wav", wavBytes(samples, 44100)));
    AudioRecorder recorder(input);
    EXPECT_TRUE(recorder.hasInput());
    recorder.stop();  // without a start: nothing
    EXPECT_FALSE(recorder.isPrepared());

    std::vector<float> heard;
    std::vector<std::uint32_t> sizes;
    recorder.setMicCallback([&](const float* const* channels, std::uint32_t frames) {
        sizes.push_back(frames);
        heard.insert(heard.end(), channels[0], channels[0] + frames);
    });
    recorder.start();
    // Returns at once because the recorder is already running.
    recorder.start();
    EXPECT_TRUE(recorder.isRunning());
    EXPECT_TRUE(recorder.isPrepared());
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return input->isDecoded(); }));
    // Two blocks last about 46.4 ms; the extra microsecond keeps rounding from leaving the second
    // one short.
    clock.advance(2 * 1024.0 / 44100 + 1e-6);
    EXPECT_EQ(sizes, (std::vector<std::uint32_t>{1024, 1024}));
    for (std::size_t i = 0; i < heard.size(); i += 101) EXPECT_NEAR(heard[i], samples[i], 1e-3) << i;

    recorder.stop();
    EXPECT_FALSE(recorder.isRunning());
    // A second would hold 43 full blocks, so an input that kept running would show up in sizes.
    clock.advance(1);
    EXPECT_EQ(sizes.size(), 2u);
    recorder.start();
    EXPECT_TRUE(recorder.isRunning());
    clock.advance(1024.0 / 44100 + 1e-6);
    EXPECT_EQ(sizes.size(), 3u);
}

TEST(AudioRecorderTest, WithoutAnInputStartDoesNothing) {
    class Silent : public media::AudioInput {
    public:
        // A default QAudioFormat has no channels and a sample rate of 0, which hasInput() turns
        // down.
        QAudioFormat format() const override { return {}; }
        std::expected<void, QString> start(media::SampleHandler) override {
            ++starts;
            // An empty result means success, so a recorder that got this far would be running;
            // starts staying 0 shows that it returned before asking the input.
            return {};
        }
        void stop() override {}
        int starts = 0;
    };
    auto input = std::make_shared<Silent>();
    AudioRecorder recorder(input);
    recorder.start();
    EXPECT_FALSE(recorder.hasInput());
    EXPECT_FALSE(recorder.isRunning());
    EXPECT_FALSE(recorder.isPrepared());
    EXPECT_EQ(input->starts, 0);
}

}  // namespace
}  // namespace velkaro
