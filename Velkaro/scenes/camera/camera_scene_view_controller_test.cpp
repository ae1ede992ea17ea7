#include "Velkaro/scenes/camera/camera_scene_view_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/media/pattern_camera.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"
#include "testsupport/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::makeCue;
using testing::setting;
using testing::toggle;

// The camera scene on the test pattern, with the photo library in a temporary folder.
struct CameraScene {
    explicit CameraScene(const QStringList& settings, Appearance look = Appearance::os18) {
        PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(folder.filePath("library")));
        MessagesCameraController::setShared(MessagesCameraController::create(
            std::make_shared<media::PatternCameraSystem>(), sceneOf([this] { return stage ? stage->scene().player : nullptr; }),
            folder.path()));
        CameraSceneViewController::registerScreen();
        stage = std::make_unique<testing::ScreenStage>(
            CueList{makeCue("Photo", "shot", settings), makeCue("Sleep", "after")});
        stage->scene().player->setAppearance(look);
        stage->start();
        stage->pump(0.5);
    }
    ~CameraScene() {
        stage.reset();
        MessagesCameraController::setShared(nullptr);
        PhotoLibrary::setShared(nullptr);
    }
    std::shared_ptr<CameraSceneViewController> screen() const { return stage->shown<CameraSceneViewController>(); }
    std::shared_ptr<ScenePlayer> player() const { return stage->scene().player; }
    // Enter, then the photo library's answer from its worker, waited for with the clock still, and the
    // hop back to main.
    ::testing::AssertionResult shoot() {
        stage->key(Qt::Key_Return);
        foundation::turnUntilQueuesIdle();
        if (player()->lastPhotoImage.isNull())
            return ::testing::AssertionFailure() << "the photo never came back from the library";
        stage->pump(0.1);
        return ::testing::AssertionSuccess();
    }

    testsupport::TempFolder folder;
    std::unique_ptr<testing::ScreenStage> stage;
};

TEST(CameraSceneTest, EnterTakesAPhotoThatBecomesTheLastPhotoAndEndsTheStep) {
    CameraScene scene({setting("Stay in cue", toggle(false)), setting("Default Selfie Camera", toggle(false))});
    const auto screen = scene.screen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->cameraViewController());
    EXPECT_FALSE(MessagesCameraController::shared()->isFrontCamera());
    ASSERT_TRUE(scene.shoot());
    const QImage& photo = scene.player()->lastPhotoImage;
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.height(), photo.width() * 4 / 3);
    EXPECT_EQ(scene.player()->lastPhotoImage2, photo);
    EXPECT_EQ(scene.stage->current(), "after");
    EXPECT_FALSE(screen->cameraViewController()->lastPhotoImageView()->image().isNull());
}

TEST(CameraSceneTest, StayInCueKeepsTheCameraAndTheSelfieSettingPicksTheFrontCamera) {
    CameraScene scene({setting("Stay in cue", toggle(true)), setting("Default Selfie Camera", toggle(true))});
    EXPECT_TRUE(MessagesCameraController::shared()->isFrontCamera());
    EXPECT_TRUE(MessagesCameraController::shared()->isSelfieForSim);
    ASSERT_TRUE(scene.shoot());
    EXPECT_FALSE(scene.player()->lastPhotoImage.isNull());
    EXPECT_EQ(scene.stage->current(), "shot");
}

TEST(CameraSceneTest, ShotsAreFramedFourThirdsHighAndNoImageStillEndsTheStep) {
    CameraScene scene({});
    const auto screen = scene.screen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->stayInCue()) << "a cue without settings leaves the screen's own values";
    EXPECT_EQ(screen->cameraViewController()->zoomListMode, "Default");
    const auto& action = screen->cameraViewController()->didTakeShotAction;
    ASSERT_TRUE(action);
    action(QImage(1080, 1920, QImage::Format_RGB32));
    scene.stage->pump(0.1);
    EXPECT_EQ(scene.player()->lastPhotoImage.size(), QSize(1080, 1440));
    EXPECT_EQ(scene.stage->current(), "after");

    CameraScene again({});
    again.screen()->cameraViewController()->didTakeShotAction(std::nullopt);
    again.stage->pump(0.1);
    EXPECT_TRUE(again.player()->lastPhotoImage.isNull());
    EXPECT_TRUE(again.screen() == nullptr || again.stage->current() == "after");
}

TEST(CameraSceneTest, TheCameraShowsItsHomeBarWhileTheRootsIsOpaqueAndFromOs26FadesIt) {
    const struct {
        Appearance look;
        bool fakeHomeBar;
        double alphaShown, alphaLater;  // once on screen, and two and a half seconds on
    } cases[] = {{Appearance::os26, true, 1, 0}, {Appearance::os18, true, 1, 1}, {Appearance::os26, false, 0, 0}};
    for (const auto& row : cases) {
        CameraScene scene({setting("Fake Home Bar", toggle(row.fakeHomeBar))}, row.look);
        const auto camera = scene.screen()->cameraViewController();
        const auto& bar = camera->fakeHomeBar();
        EXPECT_FALSE(bar->isHidden()) << int(row.look);
        EXPECT_EQ(bar->alpha(), row.alphaShown) << int(row.look) << row.fakeHomeBar;
        scene.stage->pump(2.5);
        EXPECT_EQ(bar->alpha(), row.alphaLater) << int(row.look) << row.fakeHomeBar;
    }
}

TEST(CameraSceneTest, EnterBeforeTheFirstSetUpDoesNothing) {
    foundation::ScopedVirtualClock clock;
    const testsupport::TempFolder folder;
    PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(folder.filePath("library")));
    const auto screen = ui::make<CameraSceneViewController>();
    const auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
    screen->showAsRoot(window);
    const QImage before = ui::OffscreenHost(window).render();
    const auto viewsBefore = screen->view()->subviews();
    screen->handleEnterKey();
    foundation::pumpMainLoop(clock.clock(), 1);
    EXPECT_TRUE(ui::OffscreenHost(window).render() == before) << "no camera came up and no shutter blinked";
    EXPECT_EQ(screen->view()->subviews(), viewsBefore);
    EXPECT_TRUE(QDir(folder.filePath("library")).isEmpty()) << "no photo was saved";
    PhotoLibrary::setShared(nullptr);
}

}  // namespace
}  // namespace velkaro
