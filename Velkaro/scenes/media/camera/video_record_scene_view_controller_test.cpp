/*
 * Drives the video record screen on a test stage and judges it mostly by the middle pixel, which
 * is red when idle and blue when recording, and by the cue that is current afterwards. The
 * VideoRecord fixture puts the record cue before the cues a test supplies and gives it both
 * overlay pictures. Time moves only as a test pumps the stage or runs the camera, so the tests can
 * separate what happens at once from what waits for the next turn or for a file to be written.
 */
#include "Velkaro/scenes/media/camera/video_record_scene_view_controller.h"

#include "Velkaro/scenes/media/camera/camera_scene_test_support.h"
#include "Velkaro/scenes/media/video/fullscreen_video_scene_view_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace velkaro {
namespace {

using testing::choice;
using testing::colorAt;
using testing::decimal;
using testing::imageFile;
using testing::makeCue;
using testing::near;
using testing::number;
using testing::setting;
using testing::toggle;

// Far apart in red and blue, so the comparison by nearness cannot take one for the other.
const QColor idleColor(200, 30, 30), recordingColor(30, 30, 200);

// The video record screen with a red idle and a blue recording overlay; the cues after it follow.
struct VideoRecord : testing::CameraSceneFixture {
    // The pictures are written to disk first, because the cue refers to them by path. The list of
    // following cues matters to the recording as well: a later cue that replays it makes the
    // screen write a real file.
    explicit VideoRecord(QStringList settings, CueList after = {makeCue("Sleep", "after")}) {
        VideoRecordSceneViewController::registerScreen();
        settings << setting("Idle", imageFile(pictures.write("idle.png", 30, 60, idleColor)))
                 << setting("Recording", imageFile(pictures.write("recording.png", 30, 60, recordingColor)));
        after.insert(after.begin(), pictures.cue("VideoRecord", "record", settings));
        play(after);
    }
    std::shared_ptr<VideoRecordSceneViewController> screen() const { return stage->shown<VideoRecordSceneViewController>(); }
    // The overlay is fitted with its shape kept and sits centred, so the middle shows it even
    // where the 1:2 picture leaves margins at the edges.
    QColor middle() const {
        const ui::Rect bounds = stage->window()->bounds();
        return colorAt(stage->render(), bounds.midX(), bounds.midY());
    }
    // A tap at fractions of the screen's width and height.
    void tapAt(double fx, double fy) {
        const ui::Rect bounds = stage->window()->bounds();
        stage->tap(ui::Point{bounds.width() * fx, bounds.height() * fy});
    }
    QString recording() const { return QDir(folder.path()).filePath("temp.mov"); }
};

TEST(VideoRecordSceneTest, TheRecordAreaTogglesTheLookAndTheTimecodeCountsWhatALayoutLeavesRunning) {
    VideoRecord scene({setting("Show Timecode", toggle(true)), setting("Hide Timecode At Idle", toggle(true)),
                       setting("Timecode Origin X", decimal(10)), setting("Timecode Size Width", decimal(50)),
                       setting("Timecode Size Height", decimal(10))});
    const auto screen = scene.screen();
    ASSERT_TRUE(screen);
    const auto& label = screen->timecodeLabel();
    EXPECT_TRUE(near(scene.middle(), idleColor));
    EXPECT_TRUE(label->isHidden());
    // Together with the tap at 0.59 further down, this brackets the upper edge of the record area
    // on an upright phone.
    scene.tapAt(0.5, 0.61);
    EXPECT_TRUE(near(scene.middle(), recordingColor));
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "00:00:00");
    scene.stage->pump(1.0);
    EXPECT_EQ(label->text(), "00:00:01");
    // Forces the pass that calls layoutTimecodeLabel during a recording. If that reset the count,
    // the next second would show 00:00:01 again instead of 00:00:02.
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    scene.stage->pump(1.0);
    EXPECT_EQ(label->text(), "00:00:02") << "a layout pass does not start the count again";
    scene.tapAt(0.5, 0.59);
    EXPECT_TRUE(near(scene.middle(), recordingColor)) << "above the record area a tap focuses";
    scene.tapAt(0.5, 0.9);
    EXPECT_TRUE(near(scene.middle(), idleColor));
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(QFileInfo::exists(scene.recording())) << "nothing saves or plays the recording, so none is written";
    EXPECT_EQ(scene.stage->current(), "record");
}

// A press changes the state at once and the look on the next turn, so two presses in one turn start and stop.
TEST(VideoRecordSceneTest, TheLookFollowsAPressOnTheNextTurn) {
    VideoRecord scene({});
    const auto screen = scene.screen();
    ASSERT_TRUE(screen);
    // Calls the screen directly, so no turn passes between the press and the checks: the state has
    // already changed while the pixel is still the idle one.
    screen->handleEnterKey();
    EXPECT_TRUE(screen->isRecording());
    EXPECT_TRUE(near(scene.middle(), idleColor));
    scene.stage->pump();
    EXPECT_TRUE(near(scene.middle(), recordingColor));
    screen->handleEnterKey();
    scene.stage->pump();
    EXPECT_FALSE(screen->isRecording());
    EXPECT_TRUE(near(scene.middle(), idleColor));
    // The first press starts and the second stops, with both looks still queued. Only the last one
    // asked for may be painted.
    screen->handleEnterKey();
    screen->handleEnterKey();
    scene.stage->pump();
    EXPECT_FALSE(screen->isRecording());
    EXPECT_TRUE(near(scene.middle(), idleColor));
}

TEST(VideoRecordSceneTest, AfterRecordNextCueEndsOnlyItsOwnCueAndTheRecordingPlaysBack) {
    FullscreenVideoSceneViewController::registerScreen();
    // The variable belongs to the whole process. The inner block destroys the scene before the old
    // value is put back at the end.
    const QByteArray home = qgetenv("VELKARO_HOME");
    {
        VideoRecord scene({setting("After Record", choice("Next Cue"))},
                          {makeCue("FullscreenVideo", "replay", {setting("Use Last Recorded Video", toggle(true))}),
                           makeCue("Sleep", "after")});
        // The folder exists only once the fixture is built, so the variable is set here, ahead of
        // the first press.
        qputenv("VELKARO_HOME", scene.folder.path().toUtf8());
        ASSERT_TRUE(scene.player()->requireVideoSave) << "the later cue asks for a real recording";
        scene.stage->key(Qt::Key_Return);
        scene.runCamera(1.5);
        scene.stage->key(Qt::Key_Return);
        // The step ends when the file is written and not at the key press, so the test has to wait
        // for the cue to change.
        ASSERT_TRUE(scene.pumpUntil([&] { return scene.stage->current() != "record"; }));
        // Gives a second, unwanted end of step time to arrive; it would carry the stage past
        // "replay" to "after".
        scene.stage->pump(0.5);
        EXPECT_EQ(scene.stage->current(), "replay") << "one stop ends one cue";
        const auto replay = scene.stage->shown<FullscreenVideoSceneViewController>();
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->avMovieView->videoPlayer()->url(), QUrl::fromLocalFile(scene.recording()));
        EXPECT_TRUE(MessagesCameraController::movieThumbnail(scene.recording(), 1)) << "the recording is a whole movie";
        EXPECT_EQ(scene.savedPhotos(), 0);
    }
    qputenv("VELKARO_HOME", home);
}

TEST(VideoRecordSceneTest, ASavedRecordingGoesIntoTheLibraryAndItsFrameBecomesTheLastPhoto) {
    // No later cue plays this recording, so the step need not wait for the file, in contrast to
    // the replay test above.
    VideoRecord scene({setting("Save to Device", toggle(true)), setting("After Record", choice("Next Cue"))});
    scene.stage->key(Qt::Key_Return);
    EXPECT_FALSE(scene.player()->lastPhotoImage2.isNull()) << "the start keeps a still of the camera";
    scene.runCamera(1.5);
    scene.stage->key(Qt::Key_Return);
    // Already true right after the key, before the file is in the library. The wait below then
    // covers the save that outlives its step.
    EXPECT_EQ(scene.stage->current(), "after") << "the step ends at the stop, the save goes on behind";
    const QDir movies(QDir(scene.libraryFolder()).filePath(PhotoLibrary::moviesFolderName()));
    ASSERT_TRUE(scene.pumpUntil([&] { return movies.entryList(QDir::Files).size() == 1 && !scene.player()->lastPhotoImage.isNull(); }));
    // Ending the step calls stopRecording once more through endScene. The extra second would let a
    // second copy appear if that call were not turned away.
    scene.stage->pump(1);
    EXPECT_EQ(movies.entryList(QDir::Files).size(), 1) << "saved once";
}

TEST(VideoRecordSceneTest, ATapInTheMirroredResetCornerEndsTheStepUnlessTapsAreIgnored) {
    {
        VideoRecord scene({});
        // The corner is set after the cue has started, which works because the screen asks its
        // host for the reset mode at each tap.
        scene.stage->scene().root->setResetMode("UpperLeft");
        scene.tapAt(0.95, 0.03);
        EXPECT_EQ(scene.stage->current(), "after") << "the upper right mirrors the upper-left reset corner";
    }
    {
        VideoRecord scene({setting("Ignore Taps", toggle(true))});
        scene.stage->scene().root->setResetMode("UpperLeft");
        // One tap in the corner and one in the record area: the setting has to silence both, so
        // neither the cue nor the look may change.
        scene.tapAt(0.95, 0.03);
        scene.tapAt(0.5, 0.9);
        EXPECT_EQ(scene.stage->current(), "record");
        EXPECT_TRUE(near(scene.middle(), idleColor));
    }
}

TEST(VideoRecordSceneTest, APinchZoomsTheCameraNoFurtherThanItCanAndFromTheLastPinch) {
    VideoRecord scene({});
    const auto& camera = MessagesCameraController::shared()->captureManager()->currentCamera();
    ASSERT_TRUE(camera);
    // A known limit makes the clamp visible. The levels run from 1 to 2, then to 4 where the limit
    // holds, then down to 3. The last step starts from the clamped 4, so the excess of the second
    // pinch is not remembered.
    camera->setMaxAvailableVideoZoomFactor(4);
    const auto screen = scene.screen();
    screen->handleZoom(1.5, true);
    EXPECT_DOUBLE_EQ(camera->videoZoomFactor(), 2);
    screen->handleZoom(3, true);
    EXPECT_DOUBLE_EQ(camera->videoZoomFactor(), 4) << "the camera's own maximum";
    screen->handleZoom(0.5, true);
    EXPECT_DOUBLE_EQ(camera->videoZoomFactor(), 3) << "a new pinch starts from the last ended level";
}

TEST(VideoRecordSceneTest, AFrameRateOfNoneKeepsTheOneBefore) {
    // The second cue does set a frame rate, but 0 stands for none, so the 24 from the first cue
    // has to survive it.
    VideoRecord scene({setting("Frame Rate", number(24))},
                      {makeCue("VideoRecord", "again", {setting("Frame Rate", number(0))}), makeCue("Sleep", "after")});
    EXPECT_EQ(MessagesCameraController::shared()->frameRate(), 24);
    scene.stage->next();
    ASSERT_EQ(scene.stage->current(), "again");
    EXPECT_EQ(MessagesCameraController::shared()->frameRate(), 24);
}

TEST(VideoRecordSceneTest, TheSameScreenAgainAndAfterAnotherStartsIdleAndRecords) {
    VideoRecordSceneViewController::registerScreen();
    // The bare fixture supplies only folders and pictures here, since forEachArrival brings its
    // own stage and cues.
    testing::CameraSceneFixture fixture;
    const QString idle = fixture.pictures.write("idle.png", 30, 60, idleColor);
    const QString recording = fixture.pictures.write("recording.png", 30, 60, recordingColor);
    testing::forEachArrival(
        [&](const QString& label) {
            return fixture.pictures.cue("VideoRecord", label,
                                        {setting("Idle", imageFile(idle)), setting("Recording", imageFile(recording))});
        },
        [&](testing::ScreenStage& stage, testing::Arrival) {
            const ui::Rect bounds = stage.window()->bounds();
            EXPECT_TRUE(near(colorAt(stage.render(), bounds.midX(), bounds.midY()), idleColor));
            // The recording is left running on purpose: the next arrival is idle only if leaving
            // the step stopped it and play reset the look.
            stage.key(Qt::Key_Return);
            EXPECT_TRUE(near(colorAt(stage.render(), bounds.midX(), bounds.midY()), recordingColor));
        });
}

}  // namespace
}  // namespace velkaro
