#include "Velkaro/model/video_file_cache.h"
#include "platform/media/fake_video_system.h"
#include "platform/media/test_video_fixture.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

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

// The fake's clips, each read counted; a read can be made to wait until a number of reads are under way.
class CountingVideoSystem : public media::FakeVideoSystem {
public:
    media::VideoTracks readTracks(const QUrl& url) const override {
        std::unique_lock lock(mutex_);
        ++reads_[url.fileName()];
        ++underWay_;
        mostAtOnce_ = std::max(mostAtOnce_, underWay_);
        changed_.notify_all();
        // Only a fault keeps the reads from meeting; the limit ends the test then instead of hanging it.
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return underWay_ >= meetAt_; });
        meetAt_ = 0;
        --underWay_;
        lock.unlock();
        return FakeVideoSystem::readTracks(url);
    }
    int readsOf(const QString& name) const {
        const std::lock_guard lock(mutex_);
        const auto found = reads_.find(name);
        return found == reads_.end() ? 0 : found->second;
    }
    // Reads wait until this many are under way together; the most at once is counted afresh.
    void startCounting(int together) {
        const std::lock_guard lock(mutex_);
        meetAt_ = together;
        mostAtOnce_ = 0;
    }
    int mostAtOnce() const {
        const std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }
private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::map<QString, int> reads_;
    mutable int underWay_ = 0;
    mutable int mostAtOnce_ = 0;
    mutable int meetAt_ = 0;
};

class VideoFileCacheScopeTest : public ::testing::Test {
protected:
    VideoFileCacheScopeTest() : previous(media::VideoSystem::shared()) {
        for (const QString& name : {QStringLiteral("a.mov"), QStringLiteral("b.mov"), QStringLiteral("c.mov")})
            videos->addClip(QUrl::fromLocalFile(path(name)), media::FakeVideoClip{});
        media::VideoSystem::setShared(videos);
    }
    ~VideoFileCacheScopeTest() override { media::VideoSystem::setShared(previous); }
    static QString path(const QString& name) { return QStringLiteral("/clips/") + name; }

    std::shared_ptr<media::VideoSystem> previous;
    std::shared_ptr<CountingVideoSystem> videos = std::make_shared<CountingVideoSystem>();
};

// Within one preparation every cue and pass asking for a file gets the one open of it, the files asked for
// ahead among them; outside it each open reads again.
TEST_F(VideoFileCacheScopeTest, AFileIsOpenedOncePerPreparation) {
    {
        const VideoFileCache::Scope scope;
        VideoFileCache::openAhead({path("a.mov"), path("b.mov")});
        const auto first = VideoFileCache::open(path("a.mov"), {});
        const auto again = VideoFileCache::open(path("a.mov"), {});
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, again);
        EXPECT_TRUE(first->firstImage.has_value());
        const auto both = VideoFileCache::openEach({path("b.mov"), path("a.mov")}, {});
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(both[1], first);
    }
    EXPECT_EQ(videos->readsOf("a.mov"), 1);
    EXPECT_EQ(videos->readsOf("b.mov"), 1);
    VideoFileCache::open(path("a.mov"), {});
    VideoFileCache::open(path("a.mov"), {});
    EXPECT_EQ(videos->readsOf("a.mov"), 3);
}

// A read is mostly waiting on a decoder: the files of a series, and those asked for ahead, are read together,
// in their order, a file that holds no video left out.
TEST_F(VideoFileCacheScopeTest, TheFilesOfASeriesAreReadTogether) {
    const struct {
        const char* name;
        bool scoped;
    } cases[] = {{"without a preparation", false}, {"within one", true}};
    for (const auto& c : cases) {
        videos->startCounting(3);
        std::optional<VideoFileCache::Scope> scope;
        if (c.scoped) scope.emplace();
        const auto opened = VideoFileCache::openEach({path("c.mov"), path("none.mov"), path("a.mov"), path("b.mov")}, {});
        ASSERT_EQ(opened.size(), 3u) << c.name;
        EXPECT_EQ(opened[0]->asset->url().fileName(), QStringLiteral("c.mov")) << c.name;
        EXPECT_EQ(opened[2]->asset->url().fileName(), QStringLiteral("b.mov")) << c.name;
        EXPECT_GE(videos->mostAtOnce(), 3) << c.name;
    }
    {
        const VideoFileCache::Scope scope;
        videos->startCounting(2);
        VideoFileCache::openAhead({path("a.mov"), path("b.mov")});
        EXPECT_NE(VideoFileCache::open(path("b.mov"), {}), nullptr);
        EXPECT_NE(VideoFileCache::open(path("a.mov"), {}), nullptr);
    }
    EXPECT_GE(videos->mostAtOnce(), 2);
}

}  // namespace
}  // namespace velkaro
