#pragma once

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/devices/device_services.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QDir>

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
            std::make_shared<media::PatternCameraSystem>(), [this] { return stage ? stage->scene().player : nullptr; },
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
    // Moves the clock on in small steps until done says so, letting the library's thread answer.
    bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::runMainLoopUntil([&] {
            stage->pump(0.05);
            return done();
        });
    }

    // Moves the clock on frame by frame, letting each camera frame through the capture queue.
    void runCamera(double seconds) {
        for (double passed = 0; passed < seconds; passed += 1.0 / 30) {
            stage->pump(1.0 / 30);
            MessagesCameraController::shared()->captureManager()->queue().sync([] {});
        }
    }

    testsupport::TempFolder folder;
    MediaTestPictures pictures;
    std::unique_ptr<ScreenStage> stage;

private:
    std::shared_ptr<devices::FakeDeviceServices> services_ = std::make_shared<devices::FakeDeviceServices>();
};

}  // namespace velkaro::testing
