/*
 * Tests the playback without a screen. The free functions are checked against tables of values,
 * the imitation against a virtual clock that the tests advance by hand, and the real sound by
 * running the main loop until the player reports. The fixtures hold loose controls, a player, a
 * step lifetime and a count of how often the step was ended, and that count is what most run tests
 * turn on.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_playback.h"

#include "Velkaro/uikit/audio_player.h"
#include "platform/media/test_audio_fixture.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkaro {
namespace {

TEST(NowPlayingPlaybackTest, FormatsTimesAsMinutesOrHoursRoundedToTheSecond) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 59.5 rounds up into the next minute and 3599.4 stays just under the hour. 1e300 is finite
    // but too large to count, and negative times read as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"},    {59.5, "1:00"},   {61, "1:01"}, {3599.4, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"},
        {nan, "0:00"},  {inf, "0:00"},    {-inf, "0:00"}, {1e300, "0:00"}, {-0.05, "0:00"},  {-75, "0:00"},
        {36000, "10:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatPlaybackTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(NowPlayingPlaybackTest, TimeLabelsHoldEveryTimeTheSoundShowsAndStayAsWideAsZeroesUnderTenMinutes) {
    const ui::Font font = ui::Font::systemFont(12, ui::FontWeight::Medium);
    // Measured through a real label, so the widths are compared with what a label needs for its
    // text.
    const auto textWidth = [&font](const QString& text) {
        const auto label = ui::make<ui::Label>();
        label->setFont(font);
        label->setText(text);
        return label->intrinsicContentSize().width;
    };
    const double zeroes = std::ceil(textWidth(QStringLiteral("00:00")));
    // 599 s shows at most "-9:59", which is narrower than "00:00". 754 s needs "-12:34" and 40000
    // s "-11:06:40", so those set the width themselves.
    const std::pair<double, bool> cases[] = {{0, true}, {100, true}, {599, true}, {754, false}, {3725, false}, {40000, false}};
    for (const auto& [duration, asZeroes] : cases) {
        SCOPED_TRACE(duration);
        const double width = playbackTimeLabelWidth(font, duration);
        EXPECT_EQ(width == zeroes, asZeroes);
        EXPECT_EQ(width, std::ceil(width));
        // The last second and the end are included because the remaining time is then at its
        // shortest and the elapsed time at its longest.
        for (const double elapsed : {0.0, duration / 2, duration - 1, duration}) {
            EXPECT_LE(textWidth(formatPlaybackTime(elapsed)), width);
            EXPECT_LE(textWidth(u'-' + formatPlaybackTime(duration - elapsed)), width);
        }
    }
}

TEST(NowPlayingPlaybackTest, ADurationIsAFiniteNonNegativeNumberWithNothingAroundIt) {
    // "1e400" is well formed but too large for a double, so it is refused like "inf".
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"300", 300},        {"300.5", 300.5},    {"1e2", 100},        {"0", 0},            {"nan", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"-1", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt},
        {"5s", std::nullopt}, {"1,5", std::nullopt}, {"", std::nullopt},  {"1e400", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(durationInSeconds(QString::fromLatin1(text)), seconds) << text;
}

class NowPlayingPlaybackRunTest : public ::testing::Test {
protected:
    // Declared first so that it is in place when the playback below reads the shared clock for its
    // initial start time. Members go in reverse order, so the playback stops its timer before this
    // clock goes.
    foundation::ScopedVirtualClock clock;
    NowPlayingControls controls{ui::make<ui::Slider>(), ui::make<ui::Label>(), ui::make<ui::Label>(), ui::make<ui::Button>(),
                                ui::make<ui::Slider>()};
    // Stands in for the screen as the owner of the player's callbacks; the playback asks only for
    // a weak pointer to something.
    std::shared_ptr<int> screen = std::make_shared<int>(0);
    std::shared_ptr<AudioPlayer> audio = std::make_shared<AudioPlayer>();
    std::unique_ptr<foundation::Lifetime> step = std::make_unique<foundation::Lifetime>();
    NowPlayingPlayback playback{controls, audio};
    int ends = 0;

    // Each call begins a new step with a lifetime of its own on the same playback, so anything the
    // playback keeps between steps shows up in the tests.
    void setUp(NowPlayingPlayback::Setup setup) {
        step = std::make_unique<foundation::Lifetime>();
        playback.setUp(setup, step->token(), screen, [this] { ++ends; });
    }
    void imitate(const char* duration) { setUp({.durationText = QString::fromLatin1(duration)}); }
    QString elapsed() const { return controls.currentTimeLabel->text(); }
    QString remaining() const { return controls.restTimeLabel->text(); }
};

TEST_F(NowPlayingPlaybackRunTest, MoreThanFiveMinutesIsAPodcast) {
    // 300.5 s is over the limit and its label rounds up to 5:01; 4000 s is 1 h, 6 min and 40 s.
    const std::tuple<const char*, bool, const char*> cases[] = {{"300", false, "-5:00"}, {"300.5", true, "-5:01"}, {"4000", true, "-1:06:40"}};
    for (const auto& [duration, podcast, rest] : cases) {
        imitate(duration);
        EXPECT_EQ(playback.podcastMode(), podcast) << duration;
        EXPECT_EQ(remaining(), QString::fromLatin1(rest)) << duration;
    }
}

TEST_F(NowPlayingPlaybackRunTest, ImitatedPlaybackRunsFromTheSliderPausesAndResumes) {
    imitate("100");
    // Half of 100 s: playing has to start at 50, read back from the slider.
    controls.timeSlider->setValue(0.5);
    playback.didPressPlay();
    EXPECT_TRUE(controls.playButton->isSelected());
    // The extra 0.05 s keeps the check between two ticks. The last tick was at 2.0 s, hence 52
    // elapsed and 48 left.
    clock.advance(2.05);  // the 20th tick
    EXPECT_EQ(elapsed(), "0:52");
    EXPECT_EQ(remaining(), "-0:48");
    EXPECT_NEAR(controls.timeSlider->value(), 0.52, 1e-6);
    playback.didPressPlay();
    EXPECT_FALSE(controls.playButton->isSelected());
    // Time that passes while paused must not count, since the next press takes a new start time.
    clock.advance(5.0);
    EXPECT_EQ(elapsed(), "0:52");
    playback.didPressPlay();
    clock.advance(1.0);
    // The tick due at exactly 1.0 s may or may not have come, but 52.9 and 53 both read "0:53".
    EXPECT_EQ(elapsed(), "0:53");
    EXPECT_EQ(ends, 0);
}

TEST_F(NowPlayingPlaybackRunTest, TheImitationEndsTheStepOnceAtItsEnd) {
    imitate("1");
    playback.didPressPlay();
    // The last tick so far was at 0.9 s, short of the one second.
    clock.advance(0.95);
    EXPECT_EQ(ends, 0);
    clock.advance(0.2);  // the first tick at or past one second
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(controls.playButton->isSelected());
    EXPECT_FALSE(playback.isImitating());
    clock.advance(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(NowPlayingPlaybackRunTest, AZeroDurationEndsAtTheFirstTickWithTheSliderAtItsStart) {
    imitate("0");
    playback.didPressPlay();
    // The tick finds t = 0.1, already past a duration of 0, so it ends the step. The remaining
    // time of -0.1 s reads as zero.
    clock.advance(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(controls.timeSlider->value(), 0.0);
    EXPECT_EQ(remaining(), "-0:00");
}

TEST_F(NowPlayingPlaybackRunTest, AnImitationStillRunningWhenItsStepEndsEndsNothing) {
    imitate("1");
    playback.didPressPlay();
    // The step ends while the timer is still set, 2 s are then allowed to pass, and the end
    // function must stay uncalled.
    step->end();
    clock.advance(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(NowPlayingPlaybackRunTest, BackwardAndForwardJumpInPodcastsAndGoToTheEndsOtherwise) {
    struct Case {
        const char* duration;
        double at;
        bool forward;
        double expected;
    } cases[] = {
        {"600", 10, false, 0},  {"600", 100, false, 85}, {"600", 590, true, 600},
        {"600", 100, true, 130}, {"120", 60, false, 0},  {"120", 60, true, 120},
    };
    for (const auto& c : cases) {
        imitate(c.duration);
        const double duration = *durationInSeconds(QString::fromLatin1(c.duration));
        // The slider takes a fraction, so the position is divided by the duration here and
        // multiplied back for the check.
        controls.timeSlider->setValue(c.at / duration);
        c.forward ? playback.didPressForward() : playback.didPressBackward();
        EXPECT_NEAR(controls.timeSlider->value() * duration, c.expected, 1e-9) << c.duration << " at " << c.at;
    }
}

TEST_F(NowPlayingPlaybackRunTest, ForwardDuringTheImitationEndsTheStepAtTheNextTick) {
    imitate("120");
    playback.didPressPlay();
    clock.advance(0.5);
    // The jump only moves the position to 120; reaching the end is noticed by the timer, hence no
    // end until the next tick.
    playback.didPressForward();
    EXPECT_EQ(ends, 0);
    clock.advance(0.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(NowPlayingPlaybackRunTest, ANumberThatIsNotADurationKeepsThePreviousOne) {
    imitate("90");
    for (const char* bad : {"nan", "inf", "-4", "soon"}) {
        imitate(bad);
        EXPECT_EQ(playback.audioDuration(), 90) << bad;
    }
    // No duration text at all must keep the 90 as well, just like one that does not parse.
    setUp({});
    EXPECT_EQ(playback.audioDuration(), 90);
    EXPECT_EQ(controls.volumeSlider->value(), 1.0);
}

class NowPlayingSoundTest : public NowPlayingPlaybackRunTest {
protected:
    testsupport::TempFolder folder;
    // Written into the folder above, which must therefore be declared before it.
    QString sound = folder.write("tone.wav", media::testing::wavBytes(media::testing::tone(1.3), 44100));
};

TEST_F(NowPlayingSoundTest, ASoundPlaysToItsEndOnceAndItsOwnLengthWins) {
    std::vector<bool> podcastModes;
    // Set before the set-up, because showing the total already calls it there.
    playback.podcastModeChanged = [&](bool podcast) { podcastModes.push_back(podcast); };
    setUp({.soundPath = sound, .durationText = QStringLiteral("500")});
    EXPECT_TRUE(playback.useAudioFile());
    EXPECT_FALSE(audio->isPlaying());
    // The length shows at set-up, read from the file's header before the player has read the file.
    EXPECT_NEAR(playback.audioDuration(), 1.3, 0.05);
    // 1.3 s rounds to 1.
    EXPECT_EQ(remaining(), "-0:01");
    EXPECT_FALSE(playback.podcastMode());
    ASSERT_FALSE(podcastModes.empty());
    EXPECT_FALSE(podcastModes.back());
    EXPECT_EQ(controls.volumeSlider->value(), 1.0);
    controls.volumeSlider->setValue(0.3);
    playback.didChangeVolume();
    EXPECT_FLOAT_EQ(audio->volume(), 0.3f);
    playback.didPressPlay();
    EXPECT_TRUE(controls.playButton->isSelected());
    // The sound plays in real time and not on the virtual clock, so the test has to wait on the
    // main loop.
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    EXPECT_FALSE(controls.playButton->isSelected());
    // No second end, neither from the clock past the sound's length nor from anything the player's thread
    // told before a round trip to it: work handed over is done after everything it had before.
    clock.advance(2);
    audio->setVolume(audio->volume());
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
}

TEST_F(NowPlayingSoundTest, ASoundThatEndsAfterItsStepEndsNothing) {
    setUp({.soundPath = sound});
    playback.didPressPlay();
    step->end();
    // The sound plays on after its step; the wait lasts until the player has stopped, so its end
    // has had the chance to count.
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !audio->isPlaying(); }));
    EXPECT_EQ(ends, 0);
}

TEST_F(NowPlayingSoundTest, AMissingFileImitatesAndLeavesTheSharedPlayerAlone) {
    // An empty path, a file that does not exist and a folder: none of them is a regular file, so
    // each falls back to the 30 s imitation.
    for (const QString& path : {QString(), folder.filePath("missing.wav"), folder.path()}) {
        setUp({.soundPath = path, .durationText = QStringLiteral("30")});
        EXPECT_FALSE(playback.useAudioFile()) << qPrintable(path);
        EXPECT_TRUE(audio->playerItem().isEmpty());
        EXPECT_EQ(playback.audioDuration(), 30);
    }
    // During an imitation the volume slider moves without reaching the player, which keeps its
    // full volume.
    controls.volumeSlider->setValue(0.3);
    playback.didChangeVolume();
    EXPECT_EQ(audio->volume(), 1.0f);
}

}  // namespace
}  // namespace velkaro
