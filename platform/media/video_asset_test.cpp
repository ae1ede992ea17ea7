#include "platform/media/video_asset.h"
#include "platform/media/test_video_fixture.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace media {
namespace {

void expectColourNear(const QImage& image, const QColor& expected) {
    const QColor actual = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_TRUE(testing::colourNear(actual, expected)) << actual.name().toStdString() << " for " << expected.name().toStdString();
}

TEST(VideoAssetTest, ReadsTracksAndTakesThePictureAtATime) {
    testsupport::TempFolder folder;
    const testing::VideoFixture fixture;
    const auto path = testing::makeVideoFixture(folder.filePath("clip.mov"), fixture);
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
    for (const auto& [seconds, colour, startTime] : cases) {
        const auto picture = asset->pictureAt(seconds);
        ASSERT_TRUE(picture.has_value()) << seconds;
        EXPECT_EQ(picture->image.size(), fixture.size) << seconds;
        expectColourNear(picture->image, colour);
        EXPECT_NEAR(picture->startTime, startTime, 0.01) << seconds;
        EXPECT_NEAR(picture->endTime, startTime + 0.1, 0.01) << seconds;
    }
    EXPECT_TRUE(asset->frameAt(0.75).has_value());
}

TEST(VideoAssetTest, FilesThatDoNotDecodeAreNotPlayableAndGiveNoPictures) {
    testsupport::TempFolder folder;
    const QString urls[] = {folder.filePath("missing.mov"), folder.write("junk.mov", "not a video at all")};
    for (const QString& path : urls) {
        const auto asset = VideoAsset::open(QUrl::fromLocalFile(path));
        EXPECT_FALSE(asset->isPlayable()) << path.toStdString();
        EXPECT_FALSE(asset->frameAt(0).has_value()) << path.toStdString();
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
    EXPECT_EQ(asset->naturalSize(), fixture.size);
    EXPECT_EQ(asset->preferredTransform(), QTransform().rotate(90));
    const auto first = asset->frameAt(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), fixture.size.transposed());
}

}  // namespace
}  // namespace media
