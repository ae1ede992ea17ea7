#include "platform/media/movie_writer.h"

#include "platform/media/pattern_camera.h"
#include "platform/media/test_audio_fixture.h"
#include "platform/media/video_asset.h"
#include "testsupport/temp_folder.h"

#include <QPainter>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace media {
namespace {

// Two seconds at 30 frames a second: a red first second, a blue second one; with sound, a tone throughout,
// after `leadingSound` seconds of it handed over before the first picture.
QString writeMovie(const QString& path, bool withSound, double leadingSound = 0) {
    MovieWriter::Settings settings{path, {160, 120}, 30};
    if (withSound) {
        settings.audioChannels = 1;
        settings.audioSampleRate = 44100;
    }
    auto writer = MovieWriter::create(settings);
    if (!writer) return writer.error();
    const std::vector<float> tone = testing::tone(2.0);
    const std::vector<float> early = testing::tone(leadingSound);
    if (!early.empty()) (*writer)->appendAudio(early.data(), early.size());
    QImage red(160, 120, QImage::Format_RGB32), blue(160, 120, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    constexpr std::size_t perFrame = 44100 / 30;
    for (int index = 0; index < 60; ++index) {
        (*writer)->appendFrame(index < 30 ? red : blue, 10 + index / 30.0);
        (*writer)->appendAudio(tone.data() + index * perFrame, perFrame);
    }
    std::atomic<bool> done = false;
    QString error;
    (*writer)->finish([&](std::expected<void, QString> outcome) {
        if (!outcome) error = outcome.error();
        done = true;
    });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return error;
}

// A camera frame fitted to the movie, painted in bands at once, is the picture one painter makes of it.
TEST(MovieWriterTest, AFittedPictureIsTheOnePainterPicture) {
    struct Case {
        QSize frame, movie;
    };
    const Case cases[] = {{{1920, 1080}, {2160, 3840}}, {{1080, 1920}, {3840, 2160}}, {{1280, 720}, {720, 1280}},
                          {{1920, 1080}, {1920, 1080}}, {{641, 479}, {1081, 1919}}, {{4032, 3024}, {1080, 1920}}};
    for (const auto& [frameSize, movieSize] : cases) {
        const QImage frame = PatternCameraSystem::frame(frameSize.width(), frameSize.height(), 7, 0.3);
        QImage expected(movieSize, QImage::Format_RGB32);
        expected.fill(Qt::black);
        const QSize scaled = frameSize.scaled(movieSize, Qt::KeepAspectRatioByExpanding);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint((movieSize.width() - scaled.width()) / 2, (movieSize.height() - scaled.height()) / 2), scaled), frame);
        painter.end();
        EXPECT_EQ(MovieWriter::fitted(frame, movieSize), expected) << frameSize.width() << "x" << frameSize.height() << " into "
                                                                    << movieSize.width() << "x" << movieSize.height();
    }
    QImage black(1080, 1920, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(MovieWriter::fitted(QImage(), black.size()), black) << "no frame";
}

// Large pictures handed over faster than the encoder takes them wait for room before they are fitted,
// rather than piling up in memory: no more than two are alive at once, counting the one being fitted and
// the one the encoder still reads, and none is lost.
TEST(MovieWriterTest, PicturesFasterThanTheEncoderWaitForRoom) {
    testsupport::TempFolder folder;
    auto writer = MovieWriter::create({folder.filePath("movie.mov"), {3840, 2160}, 30});
    ASSERT_TRUE(writer) << writer.error().toStdString();
    QImage picture(3840, 2160, QImage::Format_RGB32);
    for (int index = 0; index < 24; ++index) {
        picture.fill(QColor::fromHsv(index * 15, 255, 255));
        (*writer)->appendFrame(picture, index / 30.0);
    }
    EXPECT_LE((*writer)->mostPicturesHeld(), 2);
    EXPECT_EQ((*writer)->framesWritten(), 24);
    std::atomic<bool> done = false;
    (*writer)->finish([&](std::expected<void, QString>) { done = true; });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// A camera frame goes into a 4K movie without a whole fitted copy of it beside the encoder's pictures: what
// the writer maps at once is its two pictures in the encoder's format and a few strips of rows.
TEST(MovieWriterTest, AMoviePictureIsFittedWithoutAWholeCopy) {
    testsupport::TempFolder folder;
    const QSize movie(2160, 3840);
    auto writer = MovieWriter::create({folder.filePath("movie.mov"), movie, 30});
    ASSERT_TRUE(writer) << writer.error().toStdString();
    for (int index = 0; index < 6; ++index) (*writer)->appendFrame(PatternCameraSystem::frame(1920, 1080, index, 0.3), index / 30.0);
    std::atomic<bool> done = false;
    (*writer)->finish([&](std::expected<void, QString>) { done = true; });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::size_t pixels = std::size_t(movie.width()) * std::size_t(movie.height());
    const std::size_t encoderPicture = pixels * 3 / 2, fittedPicture = pixels * 4;
    EXPECT_GE((*writer)->mostPixelBytesHeld(), encoderPicture) << "nothing counted";
    EXPECT_LE((*writer)->mostPixelBytesHeld(), 2 * encoderPicture + fittedPicture / 8);
}

TEST(MovieWriterTest, PicturesKeepTheirTimesWithAndWithoutASoundTrack) {
    for (const bool withSound : {false, true}) {
        testsupport::TempFolder folder;
        const QString path = folder.filePath("movie.mov");
        ASSERT_EQ(writeMovie(path, withSound), QString()) << withSound;
        if (withSound) {
            const std::vector<float> sound = testing::decodedSound(path);
            EXPECT_NEAR(double(sound.size()) / 44100, 2.0, 0.1);
            double energy = 0;
            for (const float sample : sound) energy += double(sample) * sample;
            // A sine of amplitude 0.5 has a root mean square of 0.35.
            EXPECT_NEAR(std::sqrt(energy / double(sound.size())), 0.35, 0.05);
        }

        const auto movie = VideoAsset::open(QUrl::fromLocalFile(path));
        ASSERT_TRUE(movie->isPlayable()) << withSound;
        EXPECT_NEAR(movie->duration(), 2.0, 0.1) << withSound;
        const auto early = movie->frameAt(0.5), late = movie->frameAt(1.5);
        ASSERT_TRUE(early && late);
        EXPECT_GT(early->pixelColor(80, 60).red(), 200) << withSound;
        EXPECT_GT(late->pixelColor(80, 60).blue(), 200) << withSound;
    }
}

TEST(MovieWriterTest, SoundHandedOverBeforeTheFirstPictureIsDropped) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath("movie.mov");
    ASSERT_EQ(writeMovie(path, true, 1.0), QString());
    EXPECT_NEAR(double(testing::decodedSound(path).size()) / 44100, 2.0, 0.1) << "as long as the pictures";

    auto silent = MovieWriter::create({folder.filePath("silent.mov"), {160, 120}, 30});
    ASSERT_TRUE(silent);
    EXPECT_FALSE((*silent)->hasAudio());
    EXPECT_FALSE(MovieWriter::create({folder.filePath("none.mov"), {}, 30, 1, 44100}));
}

}  // namespace
}  // namespace media
