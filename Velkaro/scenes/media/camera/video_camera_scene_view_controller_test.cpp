/*
 * Plays a VideoCamera cue at the head of a short cue list, then presses Enter, hands over a photo
 * or moves to the next cue, and checks the current cue and the state of the embedded camera app.
 * The fixture does the registration, the system version and the cue list; each test reads the
 * screen and its camera back from the stage. The device is shared by the whole process, so changes
 * to its model or system have to be undone between tests.
 */
#include "Velkaro/scenes/media/camera/video_camera_scene_view_controller.h"

#include "Velkaro/scenes/media/camera/camera_scene_test_support.h"
#include "platform/ui/controllers/alert_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QVersionNumber>

namespace velkaro {
namespace {

using testing::choice;
using testing::makeCue;
using testing::setting;
using testing::toggle;

// The video camera on the test pattern in the newest look, on a phone of system 26, then a wait.
struct VideoCamera : testing::CameraSceneFixture {
    // Registration and the system version come before play, because the first cue makes the screen
    // and may raise its alert at once. The camera cue goes in front of the cues given, so a test
    // names only what follows it.
    explicit VideoCamera(QStringList settings, CueList after = {makeCue("Sleep", "after")}, Appearance look = Appearance::os26,
                         int system = 26) {
        VideoCameraSceneViewController::registerScreen();
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        after.insert(after.begin(), makeCue("VideoCamera", "camera", settings));
        play(after, look);
    }
    std::shared_ptr<VideoCameraSceneViewController> screen() const { return stage->shown<VideoCameraSceneViewController>(); }
    // A movies folder that does not exist yet counts as 0, since QDir lists nothing for a missing
    // directory.
    int savedMovies() const {
        return int(QDir(QDir(libraryFolder()).filePath(PhotoLibrary::moviesFolderName())).entryList(QDir::Files).size());
    }
};

// The camera app's header shows over the live picture in video mode, below the island or notch; a
// home-button phone shows its own video camera.
TEST(VideoCameraSceneTest, TheHeaderShowsBelowTheSafeAreaAndTheHomeButtonPhoneFilmsToo) {
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(model);
        // Declared before the scene and so destroyed after it: the stage is gone before the device
        // changes back.
        const ui::ScopedDevice device(*ui::Device::preset(model));
        VideoCamera scene({});
        const auto screen = scene.screen();
        ASSERT_TRUE(screen);
        const auto camera = screen->cameraViewController();
        const auto& window = scene.stage->window();
        const auto header = camera->headerContainerView();
        // Pending layout has to run first, or the converted rectangle could come from frames that
        // are out of date.
        window->layoutIfNeeded();
        const ui::Rect strip = header->convertRect(header->bounds(), window.get());
        EXPECT_DOUBLE_EQ(strip.minY(), window->safeAreaInsets().top);
        EXPECT_FALSE(header->isHidden());
        EXPECT_EQ(header->alpha(), 1);
        const auto& wheel = camera->modeSelectionView();
        // The mode wheel may be hidden, and then its text is not checked. An index out of range
        // gives an empty string from value(), which fails the comparison instead of stopping the
        // run.
        if (!wheel->isHidden()) {
            EXPECT_EQ(wheel->textList().value(wheel->currentIndex()), "VIDEO");
        }
        EXPECT_EQ(camera->takeButtonShapeLayer()->superlayer(), camera->takeButton()->layer()) << "the red shutter";
    }
}

TEST(VideoCameraSceneTest, EnterRecordsIntoTheLibraryAndTheThumbnailShowsItsFrameWhileTheStepGoesOn) {
    // With "Stay in cue" off a photo would end the step, so still being on "camera" at the end
    // shows that a recording is treated differently.
    VideoCamera scene({setting("Save to Device", toggle(true)), setting("Stay in cue", toggle(false))});
    const auto screen = scene.screen();
    ASSERT_TRUE(screen);
    const auto camera = screen->cameraViewController();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->useVideoMode);
    EXPECT_TRUE(camera->hedaerView()) << "the camera app carries its header bar";
    scene.stage->key(Qt::Key_Return);
    EXPECT_TRUE(camera->isRecording());
    scene.runCamera(1.5);
    scene.stage->key(Qt::Key_Return);
    EXPECT_FALSE(camera->isRecording());
    // The movie and the thumbnail both arrive some time after the stop, so the wait needs both and
    // assumes no order between them.
    ASSERT_TRUE(scene.pumpUntil([&] { return scene.savedMovies() == 1 && !camera->lastPhotoImageView()->image().isNull(); }));
    EXPECT_FALSE(camera->lastPhotoImageView()->isHidden());
    EXPECT_EQ(scene.stage->current(), "camera") << "a recording never ends the step";
}

TEST(VideoCameraSceneTest, APhotoIsKeptAsAPortraitCropAndEndsTheStepUnlessTheCueStays) {
    const struct {
        bool stay;
        const char* currentAfter;
    } cases[] = {{false, "after"}, {true, "camera"}};
    for (const auto& row : cases) {
        VideoCamera scene({setting("Stay in cue", toggle(row.stay))});
        // The crop keeps the full width and cuts the height to 4:3: 900 * 4 / 3 = 1200, so 400 of
        // the 1600 rows go.
        scene.screen()->cameraViewController()->didTakeShotAction(QImage(900, 1600, QImage::Format_RGB32));
        scene.stage->pump(0.1);
        EXPECT_EQ(scene.player()->lastPhotoImage.size(), QSize(900, 1200)) << row.stay;
        EXPECT_EQ(scene.stage->current(), row.currentAfter);
    }
}

TEST(VideoCameraSceneTest, ALaterCueKeepsTheFirstCuesCameraAppSettings) {
    // The two cues disagree on both settings, so "Pro" and false after the move can only come from
    // the first one.
    VideoCamera scene({setting("Zoom Mode", choice("Pro")), setting("Save to Device", toggle(false))},
                      {makeCue("VideoCamera", "again", {setting("Zoom Mode", choice("Air")), setting("Save to Device", toggle(true))}),
                       makeCue("Sleep", "after")});
    const auto camera = scene.screen()->cameraViewController();
    scene.stage->next();
    ASSERT_EQ(scene.stage->current(), "again");
    EXPECT_EQ(scene.screen()->cameraViewController(), camera);
    EXPECT_EQ(camera->zoomListMode, "Pro");
    EXPECT_FALSE(camera->saveToDevice);
}

TEST(VideoCameraSceneTest, AnOlderLookOrSystemShowsTheErrorAlertAndTheCameraStillWorks) {
    // Look and system are each wrong once while the other is right, so either alone must raise the
    // alert. The last row shows that a look newer than os26 passes.
    const struct {
        Appearance look;
        int system;
        bool alert;
    } cases[] = {{Appearance::os18, 26, true}, {Appearance::os26, 18, true}, {Appearance::os27, 26, false}};
    for (const auto& row : cases) {
        VideoCamera scene({}, {makeCue("Sleep", "after")}, row.look, row.system);
        const auto screen = scene.screen();
        ASSERT_TRUE(screen);
        const auto alert = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
        EXPECT_EQ(bool(alert), row.alert) << int(row.look) << row.system;
        if (alert) {
            EXPECT_EQ(alert->message(), "This cue requires iOS 26 theme and device.");
        }
        // The key is pressed while the alert, if there is one, is still presented: it must not
        // keep Enter from the camera.
        scene.stage->key(Qt::Key_Return);
        EXPECT_TRUE(screen->cameraViewController()->isRecording());
        ui::Device::current().setSystemVersion(QVersionNumber(26));
    }
}

TEST(VideoCameraSceneTest, TheSameScreenAgainAndAfterAnotherHostsTheOneCameraAppAndRecords) {
    VideoCameraSceneViewController::registerScreen();
    testing::CameraSceneFixture fixture;
    // Holding the first camera keeps it alive across arrivals, so a new camera could not pass the
    // comparison by reusing its address.
    std::shared_ptr<MessagesCameraViewController> first;
    testing::forEachArrival([&](const QString& label) { return makeCue("VideoCamera", label, {}); },
                            [&](testing::ScreenStage& stage, testing::Arrival) {
                                const auto screen = stage.shown<VideoCameraSceneViewController>();
                                ASSERT_TRUE(screen);
                                const auto camera = screen->cameraViewController();
                                if (!first) first = camera;
                                EXPECT_EQ(camera, first);
                                EXPECT_TRUE(camera->view()->isDescendant(*screen->view()));
                                stage.key(Qt::Key_Return);
                                EXPECT_TRUE(camera->isRecording());
                                // Stopping here leaves the shared camera app idle, so the next
                                // arrival's first press starts a recording again.
                                stage.key(Qt::Key_Return);
                                EXPECT_FALSE(camera->isRecording());
                            },
                            QStringLiteral("Instructions"), Appearance::os26);
}

}  // namespace
}  // namespace velkaro
