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

}  // namespace
}  // namespace velkaro
