#include "Velkaro/camera/messages_camera_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "platform/devices/device_services.h"
#include "platform/media/test_audio_fixture.h"
#include "platform/media/video_asset.h"
#include "platform/ui/values/device.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cmath>
#include <latch>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

struct Outcome {
    bool done = false;
    bool success = false;
    QString error;
};

MessagesCameraController::SaveCompletion into(Outcome& outcome) {
    return [&outcome](bool success, const QString& error) { outcome = {true, success, error}; };
}

int moviesIn(const PhotoLibrary& library) {
    return int(QDir(QDir(library.folder()).filePath(PhotoLibrary::moviesFolderName())).entryList(QDir::Files).size());
}

// Records the calibrated pattern for a second.
void recordASecond(CameraTestRig& rig, bool save) {
    rig.front->setColor(ui::Color(1, 0.5, 1));
    rig.front->start(false);
    rig.run(0.2);
    rig.front->startRecording(save);
    rig.settle();
    rig.run(1.0);
}

TEST(MessagesCameraControllerTest, RecordingHoldsTheCalibratedPatternAndIsSavedOnce) {
    CameraTestRig rig;
    recordASecond(rig, true);
    Outcome outcome;
    rig.front->stopRecording(true, 0, into(outcome));
    ASSERT_TRUE(rig.waitFor([&] { return outcome.done; }));
    EXPECT_TRUE(outcome.success) << outcome.error.toStdString();
    EXPECT_EQ(moviesIn(*rig.library), 1);

    const auto movie = media::VideoAsset::open(QUrl::fromLocalFile(rig.front->recordingPath()));
    ASSERT_TRUE(movie->isPlayable());
    EXPECT_EQ(movie->naturalSize(), QSize(720, 1280));
    const auto frame = movie->frameAt(0.5);
    ASSERT_TRUE(frame);
    // A quarter in lies the green stripe; the calibration halves its green (the encoding's colour
    // conversion moves it a little: full green would come back near 255, a doubled calibration near 64).
    const QColor green = frame->pixelColor(frame->width() / 4, frame->height() / 4);
    EXPECT_LT(green.red(), 32);
    EXPECT_GT(green.green(), 100);
    EXPECT_LT(green.green(), 175);
    EXPECT_LT(green.blue(), 32);
    // The thumbnail became the last photo, on the main thread, within 600 × 600.
    ASSERT_TRUE(rig.waitFor([&] { return !rig.player->lastPhotoImage.isNull(); }));
    EXPECT_LE(std::max(rig.player->lastPhotoImage.width(), rig.player->lastPhotoImage.height()), 600);
    EXPECT_EQ(rig.player->lastPhotoImage, rig.player->lastPhotoImage2);

    // Stopping again finds no recording: no second save, and the completion says why.
    Outcome again;
    rig.front->stopRecording(true, 0, into(again));
    ASSERT_TRUE(rig.waitFor([&] { return again.done; }));
    EXPECT_FALSE(again.success);
    EXPECT_EQ(moviesIn(*rig.library), 1);
}

TEST(MessagesCameraControllerTest, RecordingsCarryWhatTheInputHeardForAsLongAsThePictures) {
    using Sound = media::GeneratedAudioInput::Sound;
    const struct {
        Sound sound;
        double minimumLevel, maximumLevel;  // root mean square
    } cases[] = {{Sound::tone, 0.25, 0.45}, {Sound::silence, 0, 0.01}};
    for (const auto& row : cases) {
        CameraTestRig rig;
        rig.manager().setAudioInput(std::make_shared<media::GeneratedAudioInput>(row.sound));
        rig.front->start(false);
        rig.run(0.2);
        rig.front->startRecording(false);
        rig.settle();
        rig.run(2.0);
        Outcome outcome;
        rig.front->stopRecording(false, 0, into(outcome));
        ASSERT_TRUE(rig.waitFor([&] { return outcome.done; }));
        ASSERT_TRUE(QFileInfo::exists(rig.front->recordingPath())) << "kept, not saved";

        const std::vector<float> sound = media::testing::decodedSound(rig.front->recordingPath());
        // Two seconds, less the first frame's wait and the encoder's edges.
        EXPECT_NEAR(double(sound.size()) / media::standInSampleRate, 2.0, 0.2) << int(row.sound);
        double energy = 0;
        // Swings between clearly above and clearly below zero, so the encoding's faint noise counts for none.
        int crossings = 0;
        int side = 0;
        for (const float sample : sound) {
            energy += double(sample) * sample;
            const int now = sample > 0.1f ? 1 : sample < -0.1f ? -1 : side;
            if (side != 0 && now != side) ++crossings;
            side = now;
        }
        const double level = sound.empty() ? -1 : std::sqrt(energy / double(sound.size()));
        EXPECT_GE(level, row.minimumLevel) << int(row.sound);
        EXPECT_LE(level, row.maximumLevel) << int(row.sound);
        if (row.sound == Sound::tone) {
            // A 441 Hz tone crosses zero 882 times a second.
            EXPECT_NEAR(crossings / (double(sound.size()) / media::standInSampleRate), 882, 30);
        }
    }
}

TEST(MessagesCameraControllerTest, WithoutSavingTheFileStaysAndTheCompletionStillRuns) {
    CameraTestRig rig;
    recordASecond(rig, false);
    Outcome outcome;
    rig.front->stopRecording(false, 0, into(outcome));
    ASSERT_TRUE(rig.waitFor([&] { return outcome.done; }));
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(QFileInfo::exists(rig.front->recordingPath()));
    EXPECT_EQ(moviesIn(*rig.library), 0);
    EXPECT_TRUE(rig.player->lastPhotoImage.isNull());
}

// A stop given at once after the start, before the capture queue has begun the recording, still finds
// and saves it.
TEST(MessagesCameraControllerTest, AStopRightAfterTheStartSavesTheRecording) {
    CameraTestRig rig;
    rig.front->start(false);
    rig.run(0.2);
    ASSERT_TRUE(rig.front->startRecording(true));
    Outcome outcome;
    rig.front->stopRecording(true, 0, into(outcome));
    ASSERT_TRUE(rig.waitFor([&] {
        rig.settle();
        return outcome.done;
    }));
    EXPECT_TRUE(outcome.success) << outcome.error.toStdString();
    EXPECT_EQ(moviesIn(*rig.library), 1);
}

// A stop given without waiting and a start right after it (a new step's) leave the camera running however
// far the capture queue has got when the main thread takes the stop's turn: the session is not started
// afresh, so the same frame shows at the same time on the clock, and a recording begun meanwhile runs on.
TEST(MessagesCameraControllerTest, AStopOvertakenByAStartLeavesTheCameraRunningAtAnyQueueSpeed) {
    struct Outcome {
        int marker;
        bool recording;
        int movies;
    };
    const auto stopAndStart = [](bool queueHeldUp) {
        CameraTestRig rig;
        // Frames out of step with the stop's time, so a session started afresh at it shows other ones.
        rig.front->setFrameRate(25);
        rig.front->start(false);
        rig.run(0.2);
        rig.front->stop(false);
        std::latch reached(1);
        std::latch released(1);
        if (queueHeldUp) {
            rig.manager().queue().async([&] {
                reached.count_down();
                released.wait();
            });
        }
        rig.front->start(false);
        EXPECT_TRUE(rig.front->startRecording(true));
        if (queueHeldUp) {
            // The main thread takes what the stop sent it while the start still waits on the queue.
            reached.wait();
            QCoreApplication::processEvents();
            released.count_down();
        }
        rig.settle();
        rig.run(0.5);
        return Outcome{markerLeft(rig.manager().renderView()->currentFrame()), rig.manager().isRecording(), moviesIn(*rig.library)};
    };
    const Outcome ahead = stopAndStart(false);
    ASSERT_GE(ahead.marker, 0);
    EXPECT_TRUE(ahead.recording);
    EXPECT_EQ(ahead.movies, 0);
    const Outcome behind = stopAndStart(true);
    EXPECT_EQ(behind.marker, ahead.marker) << "the same frame at the same time on the clock";
    EXPECT_TRUE(behind.recording);
    EXPECT_EQ(behind.movies, 0);
}

TEST(MessagesCameraControllerTest, ANewRecordingOrACaptureStopDeliversTheUnfinishedOne) {
    CameraTestRig rig;
    recordASecond(rig, true);
    // A second start finishes and saves the first recording before it replaces the file.
    rig.front->startRecording(true);
    ASSERT_TRUE(rig.waitFor([&] {
        rig.settle();
        return moviesIn(*rig.library) == 1;
    }));
    rig.run(0.5);
    ASSERT_TRUE(rig.manager().isRecording());
    // The session ends on its own: the recording is saved through the end callback, once.
    rig.system->interruptSessions();
    ASSERT_TRUE(rig.waitFor([&] {
        rig.settle();
        return moviesIn(*rig.library) == 2;
    }));
    Outcome outcome;
    rig.front->stopRecording(true, 0, into(outcome));
    ASSERT_TRUE(rig.waitFor([&] { return outcome.done; }));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(moviesIn(*rig.library), 2);
}

TEST(MessagesCameraControllerTest, PhotoIsAJpegOfThePreviewAndSwitchingCoversTheFlip) {
    CameraTestRig rig;
    auto container = rig.manager().filteredImageView();
    container->setFrame({0, 0, 390, 844});
    rig.front->start(false);
    rig.run(1.0);
    QByteArray jpeg;
    rig.front->takeJPEGPhoto([&](QByteArray data, std::optional<QString> movie) {
        jpeg = data;
        EXPECT_FALSE(movie);
    });
    const QImage photo = QImage::fromData(jpeg, "JPG");
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), QSize(390, 844) * ui::Device::current().scale()) << "at the screen's scale";

    std::vector<QString> events;
    rig.front->switchCamera([&](QImage before) { events.push_back(before.isNull() ? "before: none" : "before"); },
                            [&](QImage) { events.push_back(rig.front->isFrontCamera() ? "after: front" : "after: back"); });
    EXPECT_FALSE(rig.front->isFrontCamera()) << "the flip waits for the main queue";
    rig.settle();
    EXPECT_TRUE(rig.front->isFrontCamera());
    EXPECT_EQ(events, std::vector<QString>{"before"});
    rig.clock.advance(0.2);
    rig.settle();
    EXPECT_EQ(events, (std::vector<QString>{"before", "after: front"}));
}

TEST(MessagesCameraControllerTest, SceneSelectionAndWarmUpLeaveTheCameraStopped) {
    CameraTestRig rig;
    rig.front->selectCameraForScene(true);
    EXPECT_EQ(rig.front->currentCameraPosition(), CameraPosition::front);
    EXPECT_EQ(rig.manager().fps, 60);
    rig.front->selectCameraForScene(false);
    EXPECT_EQ(rig.front->currentCameraPosition(), CameraPosition::back);
    rig.front->warmUp(false);
    EXPECT_FALSE(rig.front->isRunning());
    EXPECT_FALSE(rig.manager().isRunning());
    EXPECT_EQ(rig.manager().currentCamera()->activeFormatIndex(), 1) << "the best format was chosen";
}

}  // namespace
}  // namespace velkaro
