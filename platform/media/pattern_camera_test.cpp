/*
 * Checks the simulated camera's lenses, its drawn pictures, the memory they use, frame delivery,
 * and the rules for locks, zoom and torch; a last test captures from real hardware where there is
 * some. The picture tests call the static frame function and compare pixels at positions worked
 * out from its layout. The delivery test replaces real time with a virtual clock, so its frame
 * counts are exact. The hardware test instead has to run the main loop until a picture arrives.
 */
#include "platform/media/pattern_camera.h"

#include "platform/foundation/clock.h"
#include "platform/media/qt_camera.h"
#include "testsupport/allocated_bytes.h"
#include "testsupport/main_loop.h"

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(PatternCameraTest, OffersAPhonesFourLensesWithTheirFormats) {
    PatternCameraSystem system;
    const auto back = system.defaultDevice(CameraDeviceType::builtInWideAngle, CameraPosition::back);
    ASSERT_TRUE(back);
    EXPECT_TRUE(system.defaultDevice(CameraDeviceType::builtInUltraWide, CameraPosition::back));
    EXPECT_TRUE(system.defaultDevice(CameraDeviceType::builtInTelephoto, CameraPosition::back));
    EXPECT_TRUE(system.defaultDevice(CameraDeviceType::builtInWideAngle, CameraPosition::front));
    EXPECT_FALSE(system.defaultDevice(CameraDeviceType::builtInTelephoto, CameraPosition::front));
    // The wide-angle back lens must offer two awkward cases: a format with no frame rate range at
    // all, and one whose highest rate is the fraction 29.97.
    bool emptyRanges = false, fractionalRate = false;
    for (const auto& format : back->formats()) {
        emptyRanges |= format.videoSupportedFrameRateRanges.isEmpty();
        for (const auto& range : format.videoSupportedFrameRateRanges) fractionalRate |= range.maxFrameRate == 29.97;
    }
    EXPECT_TRUE(emptyRanges);
    EXPECT_TRUE(fractionalRate);
    EXPECT_FALSE(system.isHardware());
}

TEST(PatternCameraTest, FramesShowTheStripesAndMoveTheMarker) {
    const QImage first = PatternCameraSystem::frame(1920, 1080, 0, 0.0);
    const QImage later = PatternCameraSystem::frame(1920, 1080, 15, 0.5);
    ASSERT_EQ(first.size(), QSize(1920, 1080));
    const auto& colors = PatternCameraSystem::stripeColors();
    for (qsizetype index = 0; index < colors.size(); ++index) {
        // The middle of each stripe: 1920 / 16 = 120 for the first, 360 for the second. Row 270
        // lies above the marker and the number box, so the pure colour shows.
        const int x = int((index * 2 + 1) * 1920 / (colors.size() * 2));
        EXPECT_EQ(first.pixelColor(x, 270), colors[index]) << index;
    }
    // Row 812 is two rows into the marker. At time 0 the marker starts at column 0 and its white
    // centre only at column 27, so column 2 is black. At 0.5 s it has moved to column 906 and the
    // white first stripe shows.
    const int markerRow = 1080 * 3 / 4 + 2;
    EXPECT_EQ(first.pixelColor(2, markerRow), QColor(Qt::black));
    EXPECT_NE(later.pixelColor(2, markerRow), QColor(Qt::black));
    EXPECT_NE(first, PatternCameraSystem::frame(1920, 1080, 1, 0.0));  // the number differs
    EXPECT_TRUE(PatternCameraSystem::frame(0, 1080, 0, 0).isNull());
}

// A frame let go leaves nothing of its size behind: a camera used once in a scene holds no picture for
// the rest of it.
TEST(PatternCameraTest, AFrameLetGoLeavesNoPictureHeld) {
    const QSize size(1920, 1080);
    // A small frame first: the count starts with nothing an earlier test's frames may have left.
    (void)PatternCameraSystem::frame(64, 48, 0, 0);
    const std::size_t before = testsupport::allocatedBytes();
    {
        const QImage frame = PatternCameraSystem::frame(size.width(), size.height(), 3, 0.1);
        ASSERT_EQ(frame.size(), size);
        // While the picture lives, the count must include its 1920 * 1080 * 4 = 8,294,400 bytes;
        // this proves that the measure sees such allocations at all.
        EXPECT_GE(testsupport::allocatedBytes(), before + frame.sizeInBytes());
    }
    const std::size_t after = testsupport::allocatedBytes();
    // The limit is one byte per pixel, a quarter of the picture: small leftovers pass, a kept
    // picture does not.
    EXPECT_LT(after, before + std::size_t(size.width()) * size.height()) << "bytes held: " << after - before;
}

TEST(PatternCameraTest, SessionDeliversAtTheDeviceRateOnTheClock) {
    // Declared before the session and so destroyed after it: the session's destructor still has to
    // invalidate its timer.
    foundation::ScopedVirtualClock clock;
    PatternCameraSystem system;
    const auto back = system.defaultDevice(CameraDeviceType::builtInWideAngle, CameraPosition::back);
    ASSERT_TRUE(back->lockForConfiguration());
    // The first format allows up to 60 frames a second, so the rate is set explicitly to make one
    // second give 30 frames.
    back->setFrameRate(30);
    back->unlockForConfiguration();
    auto session = system.makeSession(back);
    ASSERT_TRUE(session);
    std::vector<QSize> sizes;
    int stops = 0;
    session->frameHandler = [&](const QImage& frame) { sizes.push_back(frame.size()); };
    session->didStopRunning = [&] { ++stops; };
    session->startRunning();
    clock.advance(1.0);
    EXPECT_EQ(sizes.size(), 30u);
    EXPECT_EQ(sizes.front(), QSize(1280, 720));
    system.interruptSessions();
    EXPECT_FALSE(session->isRunning());
    EXPECT_EQ(stops, 1);
    // Another second must add no frames, which shows that the interruption removed the timer and
    // did not merely change the running state.
    clock.advance(1.0);
    EXPECT_EQ(sizes.size(), 30u);
    // The temporary system has its own shared state, so the identity check refuses this device.
    EXPECT_FALSE(PatternCameraSystem().makeSession(back)) << "a device of another system";
}

TEST(PatternCameraTest, LocksFailWhenToldAndZoomStaysInRange) {
    PatternCameraSystem system;
    const auto back = system.devices().front();
    system.setLockFailure(QStringLiteral("busy"));
    const auto refused = back->lockForConfiguration();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "busy");
    back->setActiveFormat(1);
    EXPECT_EQ(back->activeFormatIndex(), 0) << "an unlocked device takes no configuration";
    system.setLockFailure({});
    ASSERT_TRUE(back->lockForConfiguration());
    // Values inside the range are kept; those outside move to the nearest end, 0.2 to 1 and 50 to
    // 10.
    for (const auto& [asked, got] : {std::pair{0.2, 1.0}, {2.5, 2.5}, {50.0, 10.0}}) {
        back->setVideoZoomFactor(asked);
        EXPECT_EQ(back->videoZoomFactor(), got) << asked;
    }
    EXPECT_TRUE(back->setTorchModeOn(1.0f));
    EXPECT_TRUE(back->isTorchOn());
    // The front lens is listed without a torch.
    EXPECT_FALSE(system.defaultDevice(CameraDeviceType::builtInWideAngle, CameraPosition::front)->setTorchModeOn(1.0f));
}

TEST(QtCameraTest, CapturesFromARealVideoInput) {
    if (!QtCameraSystem::hasVideoInput()) GTEST_SKIP() << "skipped: this machine has no V4L2 video input";
    QtCameraSystem system;
    ASSERT_FALSE(system.devices().isEmpty());
    EXPECT_EQ(system.devices().front()->position(), CameraPosition::back);
    auto session = system.makeSession(system.devices().front());
    QImage frame;
    session->frameHandler = [&](const QImage& image) { frame = image; };
    session->startRunning();
    // Frames arrive through signals on the main thread, so sleeping here would never deliver one.
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !frame.isNull(); }));
    // The handler writes to frame, which is destroyed before session, so capture is stopped while
    // frame still exists.
    session->stopRunning();
}

}  // namespace
}  // namespace media
