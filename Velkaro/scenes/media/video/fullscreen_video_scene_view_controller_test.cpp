/*
 * Checks the full-screen video by running cues on a test stage against a fake video system. The
 * tests read both the state of the player and the colour in the middle of the rendered window; as
 * the clip changes colour every half second, the colour tells which part is on screen. Settings
 * are given by name and value, as a cue carries them, and the stage is pumped where time has to
 * pass.
 */
#include "Velkaro/scenes/media/video/fullscreen_video_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/media/fake_video_system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// In the order of the clip: red from 0, green from 0.5, blue from 1.0 and yellow from 1.5 seconds.
const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0);

// The name given here has to match a clip registered with the fake system, as SetUp does for
// clip.mov.
QString videoFile(const QString& fileName) {
    return QStringLiteral(R"({"TypeID": "VideoFileSetting", "FileName": "%1"})").arg(fileName);
}

// Two-second clips of four colours, half a second each, played by the fake video system.
class FullscreenVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stage needs the screen in the registry before it can show a cue of this kind.
        FullscreenVideoSceneViewController::registerScreen();
        video.system().addClip(QUrl::fromLocalFile(QDir(pictures.folder()).filePath("clip.mov")),
                               {.duration = 2, .colors = {red, green, blue, yellow}});
    }

    std::shared_ptr<Cue> videoCue(const QString& label, QStringList settings = {}) {
        settings.prepend(setting("Video file", videoFile("clip.mov")));
        return pictures.cue("FullscreenVideo", label, settings);
    }
    static std::shared_ptr<FullscreenVideoSceneViewController> screenOf(ScreenStage& stage) {
        return stage.shown<FullscreenVideoSceneViewController>();
    }
    static QColor middle(ScreenStage& stage) {
        const ui::Size size = stage.window()->bounds().size;
        return colorAt(stage.render(), size.width / 2, size.height / 2);
    }

    media::ScopedFakeVideoSystem video;
    MediaTestPictures pictures;
};

TEST_F(FullscreenVideoTest, AutoplayPlaysTheVideoOnEveryArrival) {
    forEachArrival([&](const QString& label) { return videoCue(label, {setting("Autoplay", toggle(true))}); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = screenOf(stage);
                       ASSERT_TRUE(screen);
                       EXPECT_TRUE(screen->isPlaying);
                       EXPECT_TRUE(screen->avMovieView->videoPlayer()->isPlaying());
                       // Any colour but black will do: it proves that a picture is drawn, wherever
                       // playback has got to.
                       EXPECT_FALSE(near(middle(stage), Qt::black));
                   });
}

// However the cue before it handed over, the next video starts where "Start At" says once it has come.
TEST_F(FullscreenVideoTest, StartAtHoldsAfterEveryKindOfHandOver) {
    // The choice is set on the first cue because endScene goes by the flags of the step that is
    // leaving.
    for (const char* handOver : {"Auto", "Next Video First Image", "None"}) {
        SCOPED_TRACE(handOver);
        ScreenStage stage({videoCue("first", {setting("Transition Cache Image", choice(handOver))}),
                           videoCue("second", {setting("Start At", decimal(1.2))})});
        stage.start();
        stage.next();
        ASSERT_EQ(stage.current(), QStringLiteral("second"));
        // Gives the second video time to load, since the seek waits for it.
        stage.pump(0.5);
        const auto screen = screenOf(stage);
        ASSERT_TRUE(screen);
        // The tolerance allows 1.09 to 1.31 seconds, all of it within the blue part from 1.0 to
        // 1.5, so the colour check below agrees with the time.
        EXPECT_NEAR(screen->avMovieView->videoPlayer()->currentTime(), 1.2, 0.11);
        EXPECT_TRUE(near(middle(stage), blue));
    }
}

TEST_F(FullscreenVideoTest, EachTapActionDoesWhatItsNameSays) {
    struct Case {
        const char* action;
        int taps;
        bool playing;
        bool ended;
    };
    // Autoplay is not set, so every case starts paused. A second tap undoes Play/Pause, changes
    // nothing for Start Only, and ends the step for Start then Continue.
    const Case cases[] = {
        {"Play/Pause", 1, true, false},          {"Play/Pause", 2, false, false}, {"Next Cue", 1, false, true},
        {"Ignore", 1, false, false},             {"Start Only", 2, true, false},  {"Start then Continue", 1, true, false},
        {"Start then Continue", 2, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.action) + " × " + std::to_string(test.taps));
        ScreenStage stage({videoCue("video", {setting("Tap action", choice(test.action))}), makeCue("Instructions", "after")});
        stage.start();
        const auto screen = screenOf(stage);
        ASSERT_TRUE(screen);
        for (int tap = 0; tap < test.taps; ++tap) {
            stage.tap(*stage.window());
            // Two taps take 1 second in all, half the length of the clip, so reaching the end of
            // the video cannot be what changed the state.
            stage.pump(0.5);
        }
        EXPECT_EQ(stage.current(), test.ended ? QStringLiteral("after") : QStringLiteral("video"));
        // Once the step has ended another screen is showing, so the player is asked only in the
        // other cases.
        if (!test.ended) { EXPECT_EQ(screen->avMovieView->videoPlayer()->isPlaying(), test.playing); }
    }
}

TEST_F(FullscreenVideoTest, AFrameStepOnTheLastPictureEndsTheStep) {
    ScreenStage stage({videoCue("video", {setting("Tap action", choice("Advance One Frame")), setting("Start At", decimal(1.5))}),
                       makeCue("Instructions", "after")});
    stage.start();
    stage.tap(*stage.window());
    EXPECT_EQ(stage.current(), QStringLiteral("video"));
    // One step from 1.5 lands near 1.6, well short of the end at 2, so the cue stays.
    EXPECT_NEAR(screenOf(stage)->avMovieView->videoPlayer()->currentTime(), 1.6, 0.05);
    // Standing at the full length leaves 0 seconds, which is below lastFrameTolerance, so the next
    // tap ends the step.
    screenOf(stage)->avMovieView->videoPlayer()->seek(2);
    stage.pump(0.1);
    stage.tap(*stage.window());
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

TEST_F(FullscreenVideoTest, TheEndActionLoopsPausesOrEndsTheStep) {
    struct Case {
        const char* end;
        bool playing;
        bool ended;
    };
    // Pause sets neither repeating nor a callback in applyEndAction, so the player just stops at
    // the end of the clip.
    for (const Case& test : {Case{"Loop", true, false}, Case{"Pause", false, false}, Case{"Continue", false, true}}) {
        SCOPED_TRACE(test.end);
        ScreenStage stage({videoCue("video", {setting("Autoplay", toggle(true)), setting("End action", choice(test.end))}),
                           makeCue("Instructions", "after")});
        stage.start();
        // Passes the 2 seconds of the clip once; a looping video is then half a second into its
        // second round.
        stage.pump(2.5);
        EXPECT_EQ(stage.current(), test.ended ? QStringLiteral("after") : QStringLiteral("video"));
        if (!test.ended) { EXPECT_EQ(screenOf(stage)->avMovieView->videoPlayer()->isPlaying(), test.playing); }
    }
}

TEST_F(FullscreenVideoTest, ArrowKeysJumpBySkipAhead) {
    // Differs from the default of 1 second, so the test notices if the setting is not applied.
    ScreenStage stage({videoCue("video", {setting("Skip ahead", decimal(0.75))})});
    stage.start();
    const auto& player = screenOf(stage)->avMovieView->videoPlayer();
    stage.key(Qt::Key_Up);
    EXPECT_NEAR(player->currentTime(), 0.75, 0.05);
    // Goes up to 1.5 and back down to 0.75, which lies in the green part from 0.5 to 1.0.
    stage.key(Qt::Key_Up);
    stage.key(Qt::Key_Down);
    EXPECT_NEAR(player->currentTime(), 0.75, 0.05);
    EXPECT_TRUE(near(middle(stage), green));
}

TEST_F(FullscreenVideoTest, TheLastRecordingPlaysMirroredInsteadOfTheFile) {
    QTemporaryDir home;
    const QByteArray before = qgetenv("VELKARO_HOME");
    // The recording is looked up in this folder, so a temporary one keeps the test apart from real
    // recordings.
    qputenv("VELKARO_HOME", home.path().toUtf8());
    const QString recording = QDir(home.path()).filePath("temp.mov");
    // Creates an empty file, which is enough: its pictures come from the clip registered for the
    // same path.
    QFile(recording).open(QIODevice::WriteOnly);
    // Yellow from the start, while the cue's own file begins with red, so the colour tells which
    // of the two is playing.
    video.system().addClip(QUrl::fromLocalFile(recording), {.colors = {yellow}});
    ScreenStage stage({videoCue("video", {setting("Use Last Recorded Video", toggle(true)),
                                          setting("Flip Last Recorded Video", toggle(true))})});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(near(middle(stage), yellow));
    // Mirroring cannot be seen in a single colour, so the transform itself is compared.
    EXPECT_EQ(screen->avMovieView->transform(), ui::AffineTransform::scale(-1, 1));
    qputenv("VELKARO_HOME", before);
}

}  // namespace
}  // namespace velkaro
