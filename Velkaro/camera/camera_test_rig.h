#pragma once

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/cues/cue_test_support.h"
#include "platform/foundation/clock.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QCoreApplication>
#include <QImage>

#include <memory>

namespace velkaro {

// Where the pattern's crossing marker starts on its row, -1 without one.
inline int markerLeft(const QImage& frame) {
    const int row = frame.height() * 3 / 4 + 1;
    for (int x = 0; x < frame.width(); ++x)
        if ((frame.pixel(x, row) & 0xffffff) == 0) return x;
    return -1;
}

// The scene a test plays, as the front end asks it: the answers of the player the function gives now,
// none without one.
inline MessagesCameraController::Scene sceneOf(std::function<std::shared_ptr<CuePlayer>()> player) {
    return {[player] {
                const auto scene = player();
                return scene && scene->isPreparing;
            },
            [player] { return SharedScreenState(player()); }};
}

// A front end on the test pattern and the virtual clock, with its documents and photo library in a
// temporary folder.
struct CameraTestRig {
    explicit CameraTestRig(QList<media::PatternCameraSystem::Lens> lenses = media::PatternCameraSystem::phoneLenses())
        : system(std::make_shared<media::PatternCameraSystem>(lenses)),
          library(std::make_shared<PhotoLibrary>(folder.filePath(QStringLiteral("library")))),
          front(MessagesCameraController::create(system, sceneOf([this] { return player; }), folder.path())) {
        PhotoLibrary::setShared(library);
    }
    ~CameraTestRig() {
        front->stop(true);
        PhotoLibrary::setShared(nullptr);
        settle();
    }

    CaptureManager& manager() const { return *front->captureManager(); }

    // Lets queued work on the main queue and the capture queue run, without moving the clock.
    void settle() const {
        for (int turn = 0; turn < 20; ++turn) {
            front->captureManager()->queue().sync([] {});
            QCoreApplication::processEvents();
        }
    }
    // Moves the clock on frame by frame, letting each frame through the chain.
    void run(double seconds, double step = 1.0 / 30) {
        for (double passed = 0; passed < seconds - 1e-9; passed += step) {
            clock.advance(step);
            settle();
        }
    }
    // Runs the main loop, clock standing, until done says so; for work on background threads.
    bool waitFor(const std::function<bool()>& done) { return testsupport::runMainLoopUntil(done); }

    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    std::shared_ptr<media::PatternCameraSystem> system;
    std::shared_ptr<PhotoLibrary> library;
    std::shared_ptr<CuePlayer> player = std::make_shared<testing::RecordingPlayer>();
    std::shared_ptr<MessagesCameraController> front;
};

}  // namespace velkaro
