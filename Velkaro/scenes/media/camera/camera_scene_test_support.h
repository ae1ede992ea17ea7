#pragma once

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/devices/device_services.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>

#include <memory>

namespace velkaro::testing {

// A camera scene on the test pattern: the shared camera's documents and the photo library in a
// temporary folder, the library allowed, and pictures for the cues' file settings.
class CameraSceneFixture {
public:
    CameraSceneFixture() {
        services_->setStatus(devices::Permission::PhotoLibrary, devices::AuthorizationStatus::Authorized);
        devices::DeviceServices::setShared(services_);
        PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(libraryFolder()));
        MessagesCameraController::setShared(MessagesCameraController::create(
            std::make_shared<media::PatternCameraSystem>(), sceneOf([this] { return stage ? stage->scene().player : nullptr; }),
            folder.path()));
    }
    ~CameraSceneFixture() {
        if (stage) MessagesCameraController::shared()->stop(true);
        stage.reset();
        MessagesCameraController::setShared(nullptr);
        PhotoLibrary::setShared(nullptr);
        devices::DeviceServices::setShared(nullptr);
    }

    void play(CueList cues, Appearance look = Appearance::os18) {
        stage = std::make_unique<ScreenStage>(std::move(cues), look);
        stage->start();
    }
    std::shared_ptr<ScenePlayer> player() const { return stage->scene().player; }
    QString libraryFolder() const { return folder.filePath(QStringLiteral("library")); }
    // The photos the library holds now.
    int savedPhotos() const {
        return int(QDir(QDir(libraryFolder()).filePath(PhotoLibrary::photosFolderName())).entryList(QDir::Files).size());
    }
    // Moves the clock on frame by frame until done says so, within limit seconds on it. Before each frame
    // the workers (the library's saving, the capture queue) finish with the clock still and their answers
    // are taken, so an answer lands at the same time on the clock however long the thread took; one that
    // never comes fails instead of being passed by.
    bool pumpUntil(const std::function<bool()>& done, double limit = 5) { return pumpUntil(*stage, done, limit); }
    static bool pumpUntil(ScreenStage& on, const std::function<bool()>& done, double limit = 5) {
        for (double passed = 0;; passed += frame) {
            if (!awaitWorkers()) return false;
            if (done()) return true;
            if (passed >= limit) return false;
            runFrame(on);
        }
    }

    // Moves the clock on frame by frame, letting each camera frame through the capture queue.
    void runCamera(double seconds) {
        for (double passed = 0; passed < seconds; passed += frame) runFrame(*stage);
    }

    testsupport::TempFolder folder;
    MediaTestPictures pictures;
    std::unique_ptr<ScreenStage> stage;

private:
    static constexpr double frame = 1.0 / 30;
    // Real time the workers are given; it only guards against a hang.
    static constexpr int workerWaitMilliseconds = 20000;

    static void runFrame(ScreenStage& on) {
        on.pump(frame);
        MessagesCameraController::shared()->captureManager()->queue().sync([] {});
    }
    // Every worker done with the clock still: the capture queue and a movie it is finishing, the pool's
    // threads (the library's saving), and what they sent to the main queue taken; an answer may hand a
    // worker more.
    static bool awaitWorkers() {
        const auto& capture = MessagesCameraController::shared()->captureManager();
        do {
            capture->queue().sync([&capture] {
                if (!capture->isRecording()) capture->finishPendingMovie();
            });
            if (!QThreadPool::globalInstance()->waitForDone(workerWaitMilliseconds)) return false;
            QCoreApplication::processEvents();
        } while (QThreadPool::globalInstance()->activeThreadCount() > 0);
        return true;
    }

    std::shared_ptr<devices::FakeDeviceServices> services_ = std::make_shared<devices::FakeDeviceServices>();
};

}  // namespace velkaro::testing
