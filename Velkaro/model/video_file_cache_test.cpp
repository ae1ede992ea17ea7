#include "Velkaro/model/video_file_cache.h"
#include "platform/media/test_video_fixture.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

QColor centreColour(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

TEST(VideoFileCacheTest, TakesTheFirstAndLastPicturesThroughTheCalibration) {
    testsupport::TempFolder folder;
    const media::testing::VideoFixture fixture;  // red, then blue
    const auto path = media::testing::makeVideoFixture(folder.filePath("clip.mov"), fixture);
    if (!path) GTEST_SKIP() << path.error().toStdString();

    VideoFileCache cache;
    cache.asset = media::VideoAsset::open(QUrl::fromLocalFile(*path));
    CalibrationContext context;
    context.calibration = {true, {0.5f, 1, 0.25f, 1}};
    cache.loadFrames(context);
    ASSERT_TRUE(cache.firstImage.has_value());
    ASSERT_TRUE(cache.lastImage.has_value());
    EXPECT_EQ(cache.firstImage->size(), fixture.size);
    EXPECT_EQ(cache.lastImage->size(), fixture.size);
    EXPECT_NEAR(centreColour(*cache.firstImage).red(), 128, 16);
    EXPECT_NEAR(centreColour(*cache.firstImage).blue(), 0, 16);
    EXPECT_NEAR(centreColour(*cache.lastImage).blue(), 64, 16);
    EXPECT_NEAR(centreColour(*cache.lastImage).red(), 0, 16);

    cache.loadFrames({});  // calibration off: the raw pictures
    ASSERT_TRUE(cache.firstImage.has_value());
    EXPECT_NEAR(centreColour(*cache.firstImage).red(), 255, 24);
}

TEST(VideoFileCacheTest, WithoutAPictureAtTheStartNothingIsSet) {
    testsupport::TempFolder folder;
    const QImage earlier(2, 2, QImage::Format_RGB32);
    VideoFileCache cache;
    cache.lastImage = earlier;
    cache.loadFrames({});  // no asset
    EXPECT_FALSE(cache.firstImage.has_value());
    cache.asset = media::VideoAsset::open(QUrl::fromLocalFile(folder.write("bad.mov", "no video")));
    cache.loadFrames({});
    EXPECT_FALSE(cache.firstImage.has_value());
    ASSERT_TRUE(cache.lastImage.has_value());
    EXPECT_EQ(cache.lastImage->size(), earlier.size());
}

// A folder of clips read side by side: each path gets its own clip's pictures, in the paths' order, and a
// file that is no video gets none.
TEST(VideoFileCacheTest, OpeningSeveralKeepsEachPathsOwnPicturesInOrder) {
    testsupport::TempFolder folder;
    const QColor colours[] = {{255, 0, 0}, {0, 200, 0}, {0, 0, 255}, {200, 200, 0}};
    QStringList paths;
    for (int clip = 0; clip < 4; ++clip) {
        const media::testing::VideoFixture fixture{.firstColor = colours[clip], .lastColor = colours[3 - clip]};
        const auto path = media::testing::makeVideoFixture(folder.filePath(QStringLiteral("clip-%1.mov").arg(clip)), fixture);
        if (!path) GTEST_SKIP() << path.error().toStdString();
        paths << *path;
        if (clip == 1) paths << folder.write("notes.mov", "no video");
    }
    const auto videos = VideoFileCache::openAll(paths, {});
    ASSERT_EQ(videos.size(), 5u);
    EXPECT_FALSE(videos[2]);
    for (const auto& [index, clip] : {std::pair{0, 0}, {1, 1}, {3, 2}, {4, 3}}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(videos[index] && videos[index]->firstImage && videos[index]->lastImage);
        EXPECT_TRUE(media::testing::colourNear(centreColour(*videos[index]->firstImage), colours[clip]));
        EXPECT_TRUE(media::testing::colourNear(centreColour(*videos[index]->lastImage), colours[3 - clip]));
    }
}

}  // namespace
}  // namespace velkaro
