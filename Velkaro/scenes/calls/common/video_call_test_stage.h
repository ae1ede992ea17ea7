#pragma once

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/media/test_audio_fixture.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QUrl>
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
            std::make_shared<media::PatternCameraSystem>(), sceneOf([this] { return stage_ ? stage_->scene().player : nullptr; }),
            documents ? folder_.path() : QString()));
        Screen::registerScreen();
        CueList cues;
        for (int i = 0; i < int(calls.size()); ++i) {
            auto call = makeCue(Screen::sceneKey, QStringLiteral("call%1").arg(i + 1),
                                QStringList(calls[i]) << setting(QStringLiteral("Caller name"), text(QStringLiteral("Ada Lovelace"))));
            for (const auto& entry : call->settings) {
                if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType); file && file->path.isEmpty()) {
                    file->path = folder_.filePath(file->fileName);
                }
            }
            cues.push_back(std::move(call));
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
    // A file the settings name by file name, in the stage's folder.
    QString write(const QString& name, const QByteArray& bytes) { return folder_.write(name, bytes); }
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

// A call with "Custom Ringtone" rings it from its first moment; the step's end stops it, and a call
// without one rings nothing.
template <class Screen>
void expectTheCustomRingtoneRingsUntilTheStepEnds(Appearance look) {
    const QString ringtone = setting(QStringLiteral("Custom Ringtone"), QStringLiteral(R"({"TypeID": "AudioFileSetting", "FileName": "ring.wav"})"));
    VideoCallStage<Screen> stage(look, {{}, {ringtone}});
    const QUrl ring = QUrl::fromLocalFile(stage.write(QStringLiteral("ring.wav"), media::testing::wavBytes(media::testing::tone(3), 44100)));
    const auto& sound = AudioPlayer::shared();
    stage->pump(0.1);
    EXPECT_TRUE(sound->playerItem().isEmpty()) << "the first call names no ringtone";
    stage->next();
    stage->next();
    ASSERT_EQ(stage->current(), "call2");
    stage->pump(0.1);
    EXPECT_EQ(sound->playerItem(), ring);
    stage->next();
    EXPECT_TRUE(sound->playerItem().isEmpty()) << "the step's end stops its ringtone";
}

// The ringing body's accept and decline buttons show their pictures on a screen of their own, with no
// other call screen registered to make them findable.
template <class Screen>
void expectTheRingingButtonsShowTheirPictures(Appearance look) {
    VideoCallStage<Screen> stage(look, {{}});
    const auto screen = stage.screen();
    ASSERT_TRUE(screen);
    for (const auto& button : {screen->ringing().acceptButton, screen->ringing().declineButton}) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->image(ui::ControlStateNormal).isNull());
    }
}

}  // namespace velkaro::testing
