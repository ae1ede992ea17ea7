/*
 * Checks opening, picture grabs and sharing of video assets in two ways. The plain tests go
 * through whatever video system is shared and read files in a temporary folder. The fixture tests
 * put a counting fake in its place, so they can assert exact numbers of track reads and decodes.
 * The fake must be installed before a file is opened, because an asset keeps the system it was
 * opened with.
 */
#include "platform/media/video_asset.h"
#include "platform/media/test_video_fixture.h"
#include "testsupport/temp_folder.h"

#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>

namespace media {
namespace {

// Compares the centre pixel alone, with a tolerance, so it suits pictures filled with one colour.
void expectColourNear(const QImage& image, const QColor& expected) {
    const QColor actual = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_TRUE(testing::colourNear(actual, expected)) << actual.name().toStdString() << " for " << expected.name().toStdString();
}

TEST(VideoAssetTest, ReadsTracksAndTakesThePictureAtATime) {
    testsupport::TempFolder folder;
    const testing::VideoFixture fixture;
    const auto path = testing::makeVideoFixture(folder.filePath("clip.mov"), fixture);
    // Where no clip can be made the test is skipped with the reason, not failed.
    if (!path) GTEST_SKIP() << path.error().toStdString();

    const auto asset = VideoAsset::open(QUrl::fromLocalFile(*path));
    ASSERT_TRUE(asset->isPlayable());
    EXPECT_NEAR(asset->duration(), 1.0, 0.15);
    EXPECT_EQ(asset->naturalSize(), fixture.size);
    EXPECT_TRUE(asset->preferredTransform().isIdentity());

    // The second colour starts at 0.5 s; a picture stands for a tenth of a second.
    const struct {
        double seconds;
        QColor colour;
        double startTime;
    } cases[] = {{0, fixture.firstColor, 0}, {0.75, fixture.lastColor, 0.7}, {asset->duration(), fixture.lastColor, 0.9}};
    // At 0.75 s the picture shown runs from 0.7 to 0.8; asking at the full duration, about 1 s,
    // gives the last one, 0.9 to 1.0.
    for (const auto& [seconds, colour, startTime] : cases) {
        const auto picture = asset->pictureAt(seconds);
        ASSERT_TRUE(picture.has_value()) << seconds;
        EXPECT_EQ(picture->image.size(), fixture.size) << seconds;
        expectColourNear(picture->image, colour);
        EXPECT_NEAR(picture->startTime, startTime, 0.01) << seconds;
        EXPECT_NEAR(picture->endTime, startTime + 0.1, 0.01) << seconds;
    }
    EXPECT_TRUE(asset->frameAt(0.75).has_value());
    // A one-off read of the file, without opening it, finds the same pictures.
    for (const double seconds : {0.75, asset->duration()}) {
        EXPECT_EQ(VideoAsset::frameOfFile(QUrl::fromLocalFile(*path), seconds), asset->frameAt(seconds)) << seconds;
    }
}

TEST(VideoAssetTest, FilesThatDoNotDecodeAreNotPlayableAndGiveNoPictures) {
    testsupport::TempFolder folder;
    // The first path is never written; the second exists but holds plain text.
    const QString urls[] = {folder.filePath("missing.mov"), folder.write("junk.mov", "not a video at all")};
    for (const QString& path : urls) {
        const auto asset = VideoAsset::open(QUrl::fromLocalFile(path));
        EXPECT_FALSE(asset->isPlayable()) << path.toStdString();
        EXPECT_FALSE(asset->frameAt(0).has_value()) << path.toStdString();
        // frameAt stops at the asset's playable flag, while this call reads no tracks and has to
        // learn of the failure from the decoder itself.
        EXPECT_FALSE(VideoAsset::frameOfFile(QUrl::fromLocalFile(path), 0.5).has_value()) << path.toStdString();
    }
}

TEST(VideoAssetTest, RotatedRecordingsComeOutUpright) {
    testsupport::TempFolder folder;
    testing::VideoFixture fixture;
    fixture.rotationDegrees = 90;
    const auto path = testing::makeVideoFixture(folder.filePath("turned.mov"), fixture);
    if (!path) GTEST_SKIP() << path.error().toStdString();

    const auto asset = VideoAsset::open(QUrl::fromLocalFile(*path));
    ASSERT_TRUE(asset->isPlayable());
    // The stored size stays unturned; only the transform and the pictures carry the rotation.
    EXPECT_EQ(asset->naturalSize(), fixture.size);
    EXPECT_EQ(asset->preferredTransform(), QTransform().rotate(90));
    const auto first = asset->frameAt(0);
    ASSERT_TRUE(first.has_value());
    // A quarter turn swaps width and height.
    EXPECT_EQ(first->size(), fixture.size.transposed());
}

// Counts the decodes asked of it and tells each picture by the thread that decoded it.
class CountingVideoSystem : public VideoSystem {
public:
    // Any URL is playable here, one second long, 8×8 and unturned, so these tests need no file on
    // disk.
    VideoTracks readTracks(const QUrl&) const override {
        ++trackReads;
        return {true, 1, {8, 8}, 0};
    }
    std::optional<VideoPicture> pictureAt(const QUrl&, double seconds) const override {
        ++decodes;
        // Released after the count goes up but before the picture is returned, so a test that
        // acquires it knows a decode has begun, not that it has finished.
        decoded.release();
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QThread::currentThread() == mainThread ? Qt::red : Qt::blue);
        return VideoPicture{image, seconds, seconds + 0.1};
    }
    std::unique_ptr<VideoPlayback> makePlayback(PlaybackHandover) override { return nullptr; }

    // Taken when the fake is made, so it has to be constructed on the thread the test runs on.
    QThread* const mainThread = QThread::currentThread();
    // Mutable because the decoding methods are const, and atomic because a pool thread may count
    // while the test reads.
    mutable std::atomic<int> decodes = 0, trackReads = 0;
    mutable std::counting_semaphore<> decoded{0};
};

class VideoAssetFirstPictureTest : public ::testing::Test {
protected:
    void SetUp() override { VideoSystem::setShared(system); }
    void TearDown() override { VideoSystem::setShared(previous); }
    // Initialised before SetUp runs, so it holds the system from before the fake, which TearDown
    // puts back.
    const std::shared_ptr<VideoSystem> previous = VideoSystem::shared();
    const std::shared_ptr<CountingVideoSystem> system = std::make_shared<CountingVideoSystem>();
};

// Every row showing a video asks for its start; later times are decoded each time.
TEST_F(VideoAssetFirstPictureTest, TheFirstPictureIsDecodedOnceAndKept) {
    auto asset = VideoAsset::open(QUrl::fromLocalFile(QStringLiteral("/clip.mov")));
    const auto first = asset->pictureAt(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(asset->frameAt(0)->pixelColor(0, 0), QColor(Qt::red));
    // A negative time takes the path of the kept picture, which was decoded for time 0, so it
    // starts at 0 and not at -1.
    EXPECT_EQ(asset->pictureAt(-1)->startTime, 0);
    EXPECT_EQ(system->decodes, 1);
    asset->pictureAt(0.5);
    asset->pictureAt(0.5);
    // One decode for the start plus one for each of the two requests at 0.5 s.
    EXPECT_EQ(system->decodes, 3);
    // Opened again while held, as by a hundred rows naming one video: the same asset, its tracks and first
    // picture not read again; once let go, a file opens anew.
    for (int row = 0; row < 100; ++row) {
        const auto again = VideoAsset::open(asset->url());
        EXPECT_EQ(again, asset);
        EXPECT_EQ(again->pictureAt(0)->image, first->image);
    }
    EXPECT_EQ(system->decodes, 3);
    EXPECT_EQ(system->trackReads, 1);
    const QUrl url = asset->url();
    const std::weak_ptr<const VideoAsset> gone = asset;
    // This is the last owner: the table of opened files holds assets weakly, and each handle in
    // the loop went with its turn.
    asset.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(VideoAsset::open(url)->pictureAt(0).has_value());
    // The new asset reads the tracks a second time and, with an empty first picture, decodes a
    // fourth time.
    EXPECT_EQ(system->trackReads, 2);
    EXPECT_EQ(system->decodes, 4);
}

TEST_F(VideoAssetFirstPictureTest, AFirstPictureReadAheadIsDecodedOffTheCallersThread) {
    const auto asset = VideoAsset::open(QUrl::fromLocalFile(QStringLiteral("/clip.mov")));
    // The acquire below holds the test until the pool has begun decoding. Without it frameAt could
    // come first, decode on this thread and give red.
    asset->readFirstPictureAhead();
    // Started elsewhere, the read is waited for rather than done again.
    system->decoded.acquire();
    // A second read ahead finds the picture being read or already there, so it adds no decode.
    asset->readFirstPictureAhead();
    const auto first = asset->frameAt(0);
    ASSERT_TRUE(first.has_value());
    // Blue shows that the picture came from the pool thread, though this thread asked for it.
    EXPECT_EQ(first->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(system->decodes, 1);
}

}  // namespace
}  // namespace media
