/*
 * Plays steps with live camera screens on a test stage and checks what is visible, the viewer
 * count, the recording flags and the hearts. Each test builds its own LiveStage, plays one or more
 * cues, then drives the screen by taps, keys and pumped time. Camera flips and saving finish later
 * than the call that starts them, so those tests wait on a condition instead of checking at once.
 */
#include "Velkaro/scenes/social/live/live_camera_scene_view_controller.h"

#include "Velkaro/scenes/social/live/instagram_live_scene_view_controller.h"
#include "Velkaro/scenes/social/live/live_test_stage.h"
#include "Velkaro/scenes/social/live/tiktok_live_scene_view_controller.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

QString mode(const char* name) { return setting(QStringLiteral("Starting Mode"), choice(QString::fromLatin1(name))); }
QString viewers(qint64 start) { return setting(QStringLiteral("Starting Viewers"), number(start, 100000)); }
QString recordVideo(bool on) { return setting(QStringLiteral("Record Video"), toggle(on)); }

TEST(LiveCameraTest, EachModeShowsItsControlsOnEachScreenAndLook) {
    struct Case {
        const char* tag;
        Appearance look;
        const char* startingMode;
        bool record, badge, close, comments, chevron;
    };
    // The last five columns are the expected visibility of the record button, viewer badge, close
    // button, comment table and chevron. The InstagramLive rows differ by look only in the
    // chevron: in preview it shows on os18 but not on os17 or os26, and live it shows on os26 but
    // not on os17.
    const Case cases[] = {
        {"InstagramLive", Appearance::os17, "Pre-Recording", true, true, true, false, false},
        {"InstagramLive", Appearance::os17, "Recording", false, true, true, true, false},
        {"InstagramLive", Appearance::os26, "Pre-Recording", true, true, true, false, false},
        {"InstagramLive", Appearance::os26, "Recording", false, true, true, true, true},
        {"InstagramLive", Appearance::os18, "Pre-Recording", true, true, true, false, true},
        {"TiktokLive", Appearance::os17, "Pre-Recording", true, false, false, false, false},
        {"TiktokLive", Appearance::os26, "Recording", false, true, true, true, false},
    };
    for (const Case& check : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(std::string(check.tag) + " " + check.startingMode + " look " + std::to_string(int(check.look)));
        // A new stage for each row keeps the mode and views of one case out of the next.
        LiveStage live;
        live.play({live.cue(QString::fromLatin1(check.tag), QStringLiteral("live"), {mode(check.startingMode)})}, check.look);
        const auto screen = live.screen<LiveCameraSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(showsOnScreen(*screen->recordButton), check.record);
        EXPECT_EQ(showsOnScreen(*screen->countRootView), check.badge);
        EXPECT_EQ(showsOnScreen(*screen->closeButton), check.close);
        EXPECT_EQ(showsOnScreen(*screen->tableView), check.comments);
        EXPECT_EQ(showsOnScreen(*screen->chevronView), check.chevron);
        // The camera picture fills the media area in both modes.
        const auto& preview = MessagesCameraController::shared()->captureManager()->filteredImageView();
        EXPECT_EQ(preview->superview(), screen->mediaRootView);
    }
}

TEST(LiveCameraTest, WithoutAStartingModeTheFirstRunGoesLiveAndTheRecordButtonStartsTheStream) {
    LiveStage live;
    auto& stage = live.play({live.cue(QStringLiteral("InstagramLive"), QStringLiteral("first"), {viewers(10)}),
                             live.cue(QStringLiteral("InstagramLive"), QStringLiteral("preview"), {mode("Pre-Recording"), viewers(10)})});
    auto screen = live.screen<InstagramLiveSceneViewController>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(showsOnScreen(*screen->bottomView));
    // The count starts at 10 and has already ticked once by the time play returns.
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("11"));
    stage.next();
    // The screen is looked up again because the second step may be played by another controller
    // object.
    screen = live.screen<InstagramLiveSceneViewController>();
    EXPECT_TRUE(showsOnScreen(*screen->recordButton));
    // No viewer ticks before the stream.
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("10"));
    // The tap goes through didTapRecord, which starts the viewer timer that preview mode left
    // idle; the count then moves from 10 to 11.
    stage.tap(*screen->recordButton);
    stage.window()->layoutIfNeeded();
    EXPECT_FALSE(showsOnScreen(*screen->recordButton));
    EXPECT_TRUE(showsOnScreen(*screen->bottomView));
    stage.pump(1);
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("11"));
    // Live, the record button and Enter change nothing on Instagram.
    stage.key(Qt::Key_Return);
    // In live mode Enter is passed to liveEnterKey, which does nothing unless a screen overrides
    // it, and this screen does not.
    EXPECT_TRUE(screen->recordingMode);
}

TEST(LiveCameraTest, TiktokEnterGoesBackToThePreviewWithTheStartingViewersAndLiveAgain) {
    LiveStage live;
    auto& stage = live.play({live.cue(QStringLiteral("TiktokLive"), QStringLiteral("live"), {mode("Recording"), viewers(500)})});
    const auto screen = live.screen<TiktokLiveSceneViewController>();
    ASSERT_TRUE(screen);
    stage.pump(2);
    // Two pumped seconds after the start at 500, three ticks have been counted.
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("503"));
    stage.key(Qt::Key_Return);
    EXPECT_FALSE(screen->recordingMode);
    // Going back to the preview drops the three ticks and shows the step's own start value again.
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("500"));
    EXPECT_TRUE(showsOnScreen(*screen->recordButton));
    EXPECT_FALSE(showsOnScreen(*screen->closeButton));
    stage.pump(2);
    // Two more seconds without a change show that the viewer timer has stopped, not just that the
    // label was reset.
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("500"));
    EXPECT_FALSE(screen->isCommentTimerRunning());
    stage.key(Qt::Key_Return);
    stage.pump(1);
    // Counting begins again from 500, not from the 503 reached before.
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("501"));
    // Enter drives the stream here, never the torch.
    EXPECT_EQ(live.torch->switches, 0);
}

TEST(LiveCameraTest, GoingLiveRecordsAndClosingSavesTheMovieToTheLibrary) {
    LiveStage live;
    auto& stage = live.play({live.cue(QStringLiteral("InstagramLive"), QStringLiteral("live"), {mode("Pre-Recording"), recordVideo(true)}),
                             makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
    const auto screen = live.screen<InstagramLiveSceneViewController>();
    ASSERT_TRUE(screen);
    // "Record Video" is on, but play starts a recording only in live mode, so nothing is recorded
    // before the tap.
    EXPECT_FALSE(screen->isRecordingToFile);
    stage.tap(*screen->recordButton);
    EXPECT_TRUE(screen->isRecordingToFile);
    live.settleCamera();
    stage.pump(1);
    // A flip while recording goes on recording into a new file.
    const bool front = MessagesCameraController::shared()->isFrontCamera();
    // Called directly rather than by a tap; the button is passed only because the handler takes a
    // control.
    screen->switchCamera(*screen->switchButton);
    // The flip is not done when switchCamera returns, so the test waits until the camera reports
    // the other side.
    ASSERT_TRUE(live.waitFor([&] { return MessagesCameraController::shared()->isFrontCamera() != front; }));
    stage.pump(1);
    EXPECT_TRUE(screen->isRecordingToFile);
    stage.tap(*screen->closeButton);
    // The tap sets isSaving, and the callback of the stop clears both flags. Only then can the
    // library be expected to hold the movie.
    ASSERT_TRUE(live.waitFor([&] { return !screen->isSaving && !screen->isRecordingToFile; }));
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
    EXPECT_FALSE(live.libraryMovies().isEmpty());
}

// Without a documents folder nothing records: the flags stay clear and closing still ends the step.
TEST(LiveCameraTest, ARecordingThatCannotStartLeavesTheFlagsClearAndTheCloseButtonWorking) {
    LiveStage live(false);
    auto& stage = live.play({live.cue(QStringLiteral("TiktokLive"), QStringLiteral("live"), {mode("Recording"), recordVideo(true)}),
                             makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
    const auto screen = live.screen<TiktokLiveSceneViewController>();
    ASSERT_TRUE(screen);
    // Live mode with "Record Video" on did try to record; the flag is clear because it holds the
    // result of the failed start.
    EXPECT_FALSE(screen->isRecordingToFile);
    stage.tap(*screen->closeButton);
    // With no recording to stop, stopSavingRecording returns before it sets isSaving, so no
    // callback has to be awaited here.
    EXPECT_FALSE(screen->isSaving);
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

TEST(LiveCameraTest, ADisabledCloseButtonNeitherSavesNorAdvances) {
    LiveStage live;
    auto& stage = live.play({live.cue(QStringLiteral("InstagramLive"), QStringLiteral("live"),
                                      {mode("Recording"), recordVideo(true), setting(QStringLiteral("Disable X Icon"), toggle(true))}),
                             makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
    const auto screen = live.screen<InstagramLiveSceneViewController>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isRecordingToFile);
    stage.tap(*screen->closeButton);
    // The tap returns before stopSavingRecording, so the recording that began with the step goes
    // on.
    EXPECT_FALSE(screen->isSaving);
    EXPECT_EQ(stage.current(), QStringLiteral("live"));
    // Moving on by the stage does not use the close button, so the setting does not hold it back;
    // endScene then stops the recording, and the wait below sees it finish.
    stage.next();
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
    ASSERT_TRUE(live.waitFor([&] { return !screen->isSaving && !screen->isRecordingToFile; }));
}

// Pixels of the hearts' red in the 60 points at the screen's right edge, over the middle of its
// height, where they rise.
int heartPixels(const QImage& rendered) {
    int count = 0;
    // Turns points into pixels: at a ratio of 2 the 60 points are 120 pixels. A ratio of zero or
    // less counts as 1.
    const double scale = rendered.devicePixelRatio() > 0 ? rendered.devicePixelRatio() : 1;
    // Covers the rows from 25 % to 85 % of the height, so 200 to 679 in an image 800 pixels high.
    for (int y = rendered.height() / 4; y < rendered.height() * 17 / 20; ++y) {
        for (int x = rendered.width() - int(60 * scale); x < rendered.width(); ++x) {
            const QColor colour = rendered.pixelColor(x, y);
            // High red alone would also match white, so green and blue must be low: (255, 60, 80)
            // counts and (255, 255, 255) does not.
            if (colour.red() > 180 && colour.green() < 110 && colour.blue() < 120) ++count;
        }
    }
    return count;
}

TEST(LiveCameraTest, HeartsRiseOnlyWhileLiveAndStopWithTheStep) {
    LiveStage live;
    auto& stage = live.play({live.cue(QStringLiteral("TiktokLive"), QStringLiteral("preview"), {mode("Pre-Recording")}),
                             makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
    const auto screen = live.screen<TiktokLiveSceneViewController>();
    ASSERT_TRUE(screen);
    stage.pump(1);
    // Exactly zero in the preview shows that nothing else in this strip passes for a heart, so the
    // later count can be put down to the hearts.
    EXPECT_EQ(heartPixels(stage.render()), 0);
    stage.key(Qt::Key_Return);
    stage.pump(1.5);
    // A lower bound, not an exact number, since the hearts need not cover the same pixels in each
    // run.
    EXPECT_GT(heartPixels(stage.render()), 50);
    stage.next();
    // Checks the emitter itself, because the screen that follows would hide any hearts from a
    // rendered image.
    EXPECT_TRUE(screen->emitterLayer->emitterCells().empty());
}

}  // namespace
}  // namespace velkaro
