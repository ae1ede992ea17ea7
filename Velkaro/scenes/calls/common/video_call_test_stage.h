#pragma once

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QVersionNumber>

#include <memory>
#include <vector>

namespace velkaro::testing {

// Video call cues of Screen's key on the test pattern camera, on a phone and system, each followed by another screen.
template <class Screen>
class VideoCallStage {
public:
    VideoCallStage(Appearance look, const std::vector<QStringList>& calls, const QString& phone = QStringLiteral("iPhone14,2"),
                   int system = 26, bool documents = true)
        : device_(ui::Device::profileFor(phone)) {
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(folder_.filePath(QStringLiteral("library"))));
        MessagesCameraController::setShared(MessagesCameraController::create(
            std::make_shared<media::PatternCameraSystem>(), [this] { return stage_ ? stage_->scene().player : nullptr; },
            documents ? folder_.path() : QString()));
        Screen::registerScreen();
        CueList cues;
        for (int i = 0; i < int(calls.size()); ++i) {
            cues.push_back(makeCue(Screen::sceneKey, QStringLiteral("call%1").arg(i + 1),
                                   QStringList(calls[i]) << setting(QStringLiteral("Caller name"), text(QStringLiteral("Ada Lovelace")))));
            cues.push_back(makeCue(QStringLiteral("Instructions"), QStringLiteral("after%1").arg(i + 1)));
        }
        stage_ = std::make_unique<ScreenStage>(std::move(cues), look);
        stage_->start();
        settleCamera();
    }
    ~VideoCallStage() {
        stage_.reset();
        MessagesCameraController::setShared(nullptr);
        PhotoLibrary::setShared(nullptr);
    }
    ScreenStage& operator*() { return *stage_; }
    ScreenStage* operator->() { return stage_.get(); }
    std::shared_ptr<Screen> screen() const { return stage_->shown<Screen>(); }
    QString libraryMovies() const {
        return QDir(folder_.filePath(QStringLiteral("library"))).filePath(PhotoLibrary::moviesFolderName());
    }
    // Lets the capture queue catch up with the step (a recording it was asked to start).
    void settleCamera() const { MessagesCameraController::shared()->captureManager()->queue().sync([] {}); }
    // Moves the clock on until done says so, the recording's work off the main thread awaited at each step.
    bool waitFor(const std::function<bool()>& done) { return stage_->pumpUntil(done, step, patience); }
    static constexpr double step = 0.05;
    static constexpr double patience = 60;

private:
    ui::ScopedDevice device_;
    testsupport::TempFolder folder_;
    std::unique_ptr<ScreenStage> stage_;
};

}  // namespace velkaro::testing
