#include "Velkaro/camera/screen/messages_camera_view_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The camera app screen in a phone window on the pattern camera.
struct CameraScreen {
    explicit CameraScreen(Appearance look, const char* device = "iPhone16,1") : scopedDevice(*ui::Device::preset(device)) {
        MessagesCameraController::setShared(rig.front);
        rig.player->setAppearance(look);
        screen = ui::make<MessagesCameraViewController>(rig.player);
        screen->setCameraTorch = [this](bool on) { torch.push_back({rig.clock.clock().now(), on}); };
        const ui::Size size = ui::Device::current().screenSize();
        window = ui::make<ui::Window>(ui::Rect{{0, 0}, size});
        screen->showAsRoot(window);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        screen->startPreview(true);
        screen->buildInterface();
        rig.run(0.3);
    }
    ~CameraScreen() { MessagesCameraController::setShared(nullptr); }
    QStringList header() const {
        QStringList names;
        for (const auto& view : screen->headerImageViews()) names << (view->image().isNull() ? "-" : "picture");
        return names;
    }

    ui::ScopedDevice scopedDevice;
    CameraTestRig rig;
    std::shared_ptr<MessagesCameraViewController> screen;
    std::shared_ptr<ui::Window> window;
    std::vector<std::pair<double, bool>> torch;
};

TEST(MessagesCameraScreenTest, EachLookGroupDressesTheScreenAndStartsThePreviewOnce) {
    for (const auto look : {Appearance::os14, Appearance::os17, Appearance::os18, Appearance::os26, Appearance::os27}) {
        CameraScreen stage(look);
        const auto& screen = *stage.screen;
        EXPECT_TRUE(screen.isRunning());
        EXPECT_EQ(MessagesCameraController::shared()->captureManager()->filteredImageView()->superview(), screen.cameraAreaView())
            << int(look);
        EXPECT_EQ(int(screen.headerImageViews().size()), int(screen.currentLook().headerItems.size() + screen.currentLook().leftHeader.size() +
                                                        screen.currentLook().centerHeader.size() + screen.currentLook().rightHeader.size()))
            << int(look);
        EXPECT_EQ(screen.zoomBlurView()->isHidden(), screen.currentLook().zoomIcon.isEmpty()) << int(look);
        const auto view = MessagesCameraController::shared()->captureManager()->renderView();
        stage.screen->startPreview(true);
        EXPECT_EQ(MessagesCameraController::shared()->captureManager()->renderView(), view) << "a second start does nothing";
        EXPECT_FALSE(view->currentFrame().isNull()) << "the live picture runs";
    }
}

TEST(MessagesCameraScreenTest, PinchZoomsWithinOneToFiveAndLabelsIt) {
    CameraScreen stage(Appearance::os14);
    const auto camera = MessagesCameraController::shared()->captureManager()->currentCamera();
    const struct {
        double scale;
        bool ended;
        const char* label;
        double zoom;
    } steps[] = {{0.2, true, "1×", 1}, {1.52, false, "2×", 2.04}, {1.75, true, "2.5×", 2.5}, {4, true, "5×", 5}};
    for (const auto& step : steps) {
        stage.screen->zoomGesture(step.scale, step.ended);
        EXPECT_EQ(stage.screen->zoomLabel()->text(), QString::fromUtf8(step.label)) << step.scale;
        EXPECT_NEAR(camera->videoZoomFactor(), step.zoom, 1e-9) << step.scale;
    }
}

TEST(MessagesCameraScreenTest, FlashPhotoFollowsThePreFlashTimings) {
    CameraScreen stage(Appearance::os18);
    stage.screen->isFlashOn = true;
    const double start = stage.rig.clock.clock().now();
    stage.screen->record();
    stage.rig.run(0.7, 0.05);
    ASSERT_GE(stage.torch.size(), 3u);
    EXPECT_EQ(stage.torch[0], (std::pair{start, true}));
    EXPECT_NEAR(stage.torch[1].first - start, 0.5, 1e-6);
    EXPECT_FALSE(stage.torch[1].second);
    EXPECT_NEAR(stage.torch[2].first - start, 0.6, 1e-6);
    EXPECT_TRUE(stage.torch[2].second);
    ASSERT_TRUE(stage.rig.waitFor([&] {
        stage.rig.settle();
        return stage.torch.size() == 4;
    }));
    EXPECT_FALSE(stage.torch[3].second) << "off when the photo arrives";
    EXPECT_FALSE(stage.screen->lastPhotoImageView()->image().isNull());
}

TEST(MessagesCameraScreenTest, RecordingClockRunsOnlyForAStartedRecording) {
    CameraScreen stage(Appearance::os26);
    stage.screen->useVideoMode = true;
    stage.screen->buildInterface();
    // An imitated recording needs no camera; stopped, an hour of clock passes without an hour of frames.
    stage.rig.front->stop(true);
    stage.rig.settle();
    stage.screen->record();
    EXPECT_TRUE(stage.screen->isRecording());
    EXPECT_EQ(stage.screen->recordCountLabel()->text(), "00:00:00");
    // The half-second clock last ticked at 1 h 2 min 5.5 s.
    stage.rig.clock.advance(3725.7);
    EXPECT_EQ(stage.screen->recordCountLabel()->text(), "01:02:05");
    stage.screen->record();
    EXPECT_FALSE(stage.screen->isRecording());
    EXPECT_FALSE(QFileInfo::exists(stage.rig.front->recordingPath())) << "without saving nothing is recorded";

    // With saving on but the camera stopped the recording cannot start: no clock.
    stage.screen->saveToDevice = true;
    stage.screen->record();
    EXPECT_FALSE(stage.screen->isRecording());
}

TEST(MessagesCameraScreenTest, FrontZoomTogglesOnlyOnTheFrontCameraAfterOs17) {
    CameraScreen older(Appearance::os17);
    older.rig.front->switchCamera();
    older.screen->tapZoom();
    EXPECT_TRUE(older.screen->isFrontZoomed()) << "os17 does nothing";
    CameraScreen stage(Appearance::os18);
    stage.screen->tapZoom();
    EXPECT_TRUE(stage.screen->isFrontZoomed()) << "the back camera does nothing";
    stage.rig.front->switchCamera();
    stage.screen->tapZoom();
    EXPECT_FALSE(stage.screen->isFrontZoomed());
    EXPECT_EQ(stage.rig.manager().currentCamera()->videoZoomFactor(), 1.0);
    stage.screen->tapZoom();
    EXPECT_EQ(stage.rig.manager().currentCamera()->videoZoomFactor(), 1.5);
}

}  // namespace
}  // namespace velkaro
