#include "Velkaro/camera/capture_manager.h"

#include "Velkaro/camera/camera_test_rig.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using media::CameraDeviceType;
using media::CameraFormat;
using media::CameraPosition;
using media::PatternCameraSystem;

CameraFormat format(int width, int height, float fov, QList<media::FrameRateRange> ranges, const char* subtype = "420v") {
    return {width, height, fov, QString::fromLatin1(subtype), std::move(ranges), false};
}

PatternCameraSystem::Lens backLens(QList<CameraFormat> formats) {
    return {CameraDeviceType::builtInWideAngle, CameraPosition::back, std::move(formats), true};
}

TEST(CaptureManagerTest, BetterFormatTakesFieldOfViewThenHeightThenWidthThenRate) {
    const CameraFormat base = format(1920, 1080, 70, {{1, 30}});
    const struct {
        CameraFormat candidate;
        bool wins;
    } cases[] = {
        {format(1280, 720, 71, {{1, 30}}), true},
        {format(3840, 2160, 69, {{1, 60}}), false},
        {format(1440, 1440, 70, {{1, 30}}), true},
        {format(2000, 1080, 70, {{1, 30}}), true},
        {format(1920, 1080, 70, {{1, 60}}), true},
        {format(1920, 1080, 70, {{1, 30}}), false},
        {format(1920, 1080, 70, {}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptureManager::isBetterFormat(base, c.candidate), c.wins)
            << c.candidate.width << "x" << c.candidate.height << " fov " << c.candidate.videoFieldOfView;
    }
}

TEST(CaptureManagerTest, BestFormatBecomesActiveOnlyWhenWideAndVideoRange) {
    const struct {
        QList<CameraFormat> formats;
        int active;
    } cases[] = {
        // The phone's back camera: the 1080p format has the widest view.
        {PatternCameraSystem::phoneLenses().front().formats, 1},
        // The widest view is only 1280 wide: nothing changes.
        {{format(1920, 1080, 60, {{1, 30}}), format(1280, 720, 80, {{1, 30}})}, 0},
        // Full range is never made active.
        {{format(1280, 720, 60, {{1, 30}}), format(1920, 1080, 80, {{1, 30}}, "420f")}, 0},
        // Formats without rate ranges are compared and chosen without reading a range.
        {{format(1280, 720, 60, {}), format(1920, 1080, 80, {})}, 1},
    };
    for (const auto& c : cases) {
        CameraTestRig rig({backLens(c.formats)});
        auto& manager = rig.manager();
        const auto before = manager.renderView();
        manager.selectBestFormat();
        rig.settle();
        EXPECT_EQ(manager.currentCamera()->activeFormatIndex(), c.active) << c.formats.size();
        EXPECT_NE(manager.renderView(), before) << "the pipeline is rebuilt either way";
    }
}

TEST(CaptureManagerTest, FrameRateIsSetOnlyWhenTheFirstRangeHoldsIt) {
    const struct {
        QList<media::FrameRateRange> ranges;
        int fps;
        int expected;
    } cases[] = {
        {{{1, 30}}, 60, 0},
        {{{1, 60}}, 60, 60},
        {{{1, 29.97}}, 29, 29},
        {{{1, 29.97}}, 30, 0},
        {{{24, 30}, {1, 60}}, 60, 0},
        {{}, 30, 0},
    };
    for (const auto& c : cases) {
        CameraTestRig rig({backLens({format(1920, 1080, 70, c.ranges)})});
        rig.manager().fps = c.fps;
        rig.manager().updateFrameRate();
        EXPECT_EQ(rig.manager().currentCamera()->frameRate(), c.expected) << c.fps;
    }
}

TEST(CaptureManagerTest, FrameRateSearchSkipsFormatsWithoutRanges) {
    CameraTestRig rig({backLens({format(1280, 720, 70, {}), format(1920, 1080, 70, {}), format(1920, 1080, 70, {{1, 60}})})});
    auto& manager = rig.manager();
    manager.fps = 60;
    manager.configureFormatForFrameRate();
    rig.settle();
    EXPECT_EQ(manager.currentCamera()->activeFormatIndex(), 2);
    EXPECT_EQ(manager.currentCamera()->frameRate(), 60);
}

TEST(CaptureManagerTest, FrontOnlyPhoneHasNoCameraUntilTheFlipAndATelephotoFallsBack) {
    CameraTestRig frontOnly({{CameraDeviceType::builtInWideAngle, CameraPosition::front, {format(1920, 1080, 70, {{1, 30}})}}});
    auto& manager = frontOnly.manager();
    EXPECT_FALSE(manager.currentCamera());
    const auto before = manager.renderView();
    manager.rebuildPipeline();
    EXPECT_EQ(manager.renderView(), before);
    manager.flipCamera();
    EXPECT_TRUE(manager.isFrontCamera());
    EXPECT_NE(manager.renderView(), before);

    CameraTestRig phone({PatternCameraSystem::phoneLenses()[0], PatternCameraSystem::phoneLenses()[3]});
    auto& noTelephoto = phone.manager();
    noTelephoto.flipCamera();
    ASSERT_TRUE(noTelephoto.isFrontCamera());
    noTelephoto.preferredLens = CaptureManager::CameraLens::telephoto;
    noTelephoto.applyPreferredLens();
    EXPECT_TRUE(noTelephoto.isFrontCamera()) << "the front camera keeps its lens";
    noTelephoto.flipCamera();
    EXPECT_EQ(noTelephoto.currentCamera(), noTelephoto.backCamera());
}

TEST(CaptureManagerTest, StartRunsOnceAndSynchronousStopEndsFramesBeforeItReturns) {
    CameraTestRig rig;
    auto& manager = rig.manager();
    rig.front->start(false);
    const auto view = manager.renderView();
    rig.front->start(false);
    EXPECT_EQ(manager.renderView(), view) << "a second start does nothing";
    rig.run(0.5);
    EXPECT_TRUE(manager.isStarted());
    ASSERT_TRUE(view->currentFrameSize());
    EXPECT_EQ(*view->currentFrameSize(), QSize(1280, 720));

    rig.front->stop(true);
    EXPECT_FALSE(manager.isStarted());
    EXPECT_FALSE(rig.front->isRunning());
    const QImage last = view->currentFrame();
    rig.run(0.5);
    EXPECT_EQ(view->currentFrame(), last) << "no frame after the stop";
    EXPECT_FALSE(manager.filteredImageView()->blankView()->isHidden());
}

TEST(CaptureManagerTest, ABusyMainThreadIsHandedOnlyTheNewestFrame) {
    CameraTestRig rig;
    rig.front->start(false);
    rig.run(0.2);
    const auto view = rig.manager().renderView();
    int shown = 0;
    view->didRenderFrame = [&shown] { ++shown; };
    const int before = markerLeft(view->currentFrame());
    ASSERT_GE(before, 0);

    // A fifth of a second of frames goes through the capture queue while the main thread runs none of its work.
    constexpr int steps = 6;
    constexpr double interval = 1.0 / 30;
    for (int step = 0; step < steps; ++step) {
        rig.clock.advance(interval);
        rig.manager().queue().sync([] {});
    }
    EXPECT_EQ(shown, 0);
    rig.settle();
    EXPECT_EQ(shown, 1) << "the older frames were replaced while they waited";
    EXPECT_EQ(rig.manager().droppedFrames(), 0);
    const QImage& last = view->currentFrame();
    const int travel = int(steps * interval * (last.width() - last.height() / 10));
    EXPECT_NEAR(markerLeft(last) - before, travel, travel / steps) << "the frame shown is the newest";
}

TEST(CaptureManagerTest, StartWaitsWhileThePlayerPrepares) {
    CameraTestRig rig;
    rig.player->isPreparing = true;
    rig.front->start(true);
    EXPECT_FALSE(rig.front->isRunning());
    rig.player->isPreparing = false;
    rig.front->start(true);
    EXPECT_TRUE(rig.front->isRunning());
}

// Only a calibration makes a filtered copy of each frame; uncalibrated, the preview holds the camera's frame itself.
TEST(CaptureManagerTest, OnlyACalibratedPreviewFiltersTheFrames) {
    const std::pair<ui::Color, QImage::Format> cases[] = {{ui::Color::whiteColor(), QImage::Format_RGB32},
                                                          {ui::Color(0.5, 1, 0.25), QImage::Format_ARGB32_Premultiplied}};
    for (const auto& [color, format] : cases) {
        CameraTestRig rig;
        rig.front->setColor(color);
        rig.front->start(false);
        rig.run(0.5);
        const QImage frame = rig.manager().renderView()->currentFrame();
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(frame.format(), format) << color.red();
        // The white stripe.
        EXPECT_NEAR(frame.pixelColor(40, 100).blue(), color.blue() * 255, 1) << color.red();
    }
}

TEST(CaptureManagerTest, PreviewShowsTheCalibratedPattern) {
    CameraTestRig rig;
    rig.front->setColor(ui::Color(0.5, 1, 0.25));
    rig.front->start(false);
    rig.run(0.5);
    const QImage frame = rig.manager().renderView()->currentFrame();
    ASSERT_FALSE(frame.isNull());
    // The white stripe, multiplied by the calibration.
    const QColor white = frame.pixelColor(40, 100);
    EXPECT_NEAR(white.red(), 128, 1);
    EXPECT_EQ(white.green(), 255);
    EXPECT_NEAR(white.blue(), 64, 1);

    // The snapshot the photos come from shows it too.
    auto container = rig.manager().filteredImageView();
    container->setFrame({0, 0, 390, 844});
    container->reloadRenderView();
    rig.run(0.5);
    const QImage snapshot = rig.front->captureImage(false);
    ASSERT_FALSE(snapshot.isNull());
    const QColor middle = snapshot.pixelColor(snapshot.width() / 4, snapshot.height() / 4);
    // A quarter in, the aspect-filled picture shows the green stripe: no red, no blue, calibrated green.
    EXPECT_LT(middle.red(), 8);
    EXPECT_GT(middle.green(), 240);
    EXPECT_LT(middle.blue(), 8);
}

TEST(CaptureManagerTest, FrontCameraPreviewIsMirroredAndTorchWaitsForTheStart) {
    CameraTestRig rig;
    auto& manager = rig.manager();
    manager.setFlashlightOn(true);
    EXPECT_FALSE(manager.backCamera()->isTorchOn()) << "not started yet";
    rig.front->start(false);
    rig.run(0.2);
    EXPECT_TRUE(manager.backCamera()->isTorchOn());
    rig.front->switchCamera();
    rig.settle();
    EXPECT_EQ(manager.renderView()->transform(), ui::AffineTransform::scale(-1, 1));
}

TEST(CaptureManagerTest, ZoomStaysWithinTheDeviceRange) {
    CameraTestRig rig;
    const auto camera = rig.manager().currentCamera();
    for (const auto& [asked, got] : {std::pair{0.5, 1.0}, {1.5, 1.5}, {5.0, 5.0}, {25.0, 10.0}}) {
        rig.front->setZoomFactor(false, asked);
        EXPECT_EQ(camera->videoZoomFactor(), got) << asked;
    }
}

TEST(CaptureManagerTest, MovieSizeFollowsResolutionAndOrientation) {
    CameraTestRig rig;
    auto& manager = rig.manager();
    manager.resolution = CaptureManager::RecordResolution::r1080;
    EXPECT_EQ(manager.movieSize(), QSize(1080, 1920));
    manager.isForceRotated = true;
    EXPECT_EQ(manager.movieSize(), QSize(1920, 1080));
    manager.isForceRotated = false;
    manager.setOrientation(CaptureOrientation::landscapeLeft);
    manager.resolution = CaptureManager::RecordResolution::r720;
    EXPECT_EQ(manager.movieSize(), QSize(1280, 720));
}

}  // namespace
}  // namespace velkaro
