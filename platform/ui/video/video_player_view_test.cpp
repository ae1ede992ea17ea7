#include "platform/ui/video/video_player_view.h"

#include "platform/media/test_video_fixture.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

QColor centre(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

class VideoPlayerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto clip = media::testing::makePlayableVideoFixture(folder.filePath("clip.mov"), fixture);
        if (!clip) GTEST_SKIP() << clip.error().toStdString();
        url = *clip;
    }

    testsupport::TempFolder folder;
    media::testing::VideoFixture fixture;
    QUrl url;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 100, 100));
    std::shared_ptr<VideoPlayerView> view = ui::make<VideoPlayerView>(Rect(0, 0, 100, 100));
};

TEST_F(VideoPlayerViewTest, PlaysThePicturesAsContentsAndEndsOnce) {
    root->addSubview(view);
    int ends = 0;
    view->didEndCallback = [&ends] { ++ends; };
    view->loadVideo(url);
    EXPECT_EQ(view->url(), url);
    EXPECT_FALSE(view->isPlaying());
    view->play();
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return view->framesShown() > 0; }));
    EXPECT_EQ(view->layer()->contents().size(), fixture.size);
    EXPECT_TRUE(media::testing::colourNear(centre(view->layer()->contents()), fixture.firstColor));

    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(media::testing::colourNear(centre(view->layer()->contents()), fixture.lastColor));

    // Filling the view crops the 4:3 picture to the square; fitting leaves bands above and below.
    OffscreenHost host(root, {100, 100}, 1);
    view->setVideoGravity(VideoGravity::ResizeAspectFill);
    EXPECT_TRUE(media::testing::colourNear(host.render(Color::whiteColor()).pixelColor(50, 2), fixture.lastColor));
    view->setVideoGravity(VideoGravity::ResizeAspect);
    EXPECT_EQ(host.render(Color::whiteColor()).pixelColor(50, 2), QColor(Qt::white));
    EXPECT_TRUE(media::testing::colourNear(host.render(Color::whiteColor()).pixelColor(50, 50), fixture.lastColor));
}

TEST_F(VideoPlayerViewTest, ALoadStartsOverAndFiltersReachEveryPicture) {
    view->setFrameFilter([](const QImage& picture) {
        QImage tinted = picture;
        tinted.fill(Qt::green);
        return tinted;
    });
    view->loadVideo(QUrl::fromLocalFile(folder.filePath("missing.mov")));
    view->loadVideo(url);
    view->play();
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return view->framesShown() > 0; }));
    EXPECT_TRUE(media::testing::colourNear(centre(view->layer()->contents()), Qt::green));
    view->pause();
    EXPECT_FALSE(view->isPlaying());

    // A new load drops the old pictures until its own arrive.
    view->loadVideo(url);
    EXPECT_EQ(view->framesShown(), 0);
    EXPECT_TRUE(view->layer()->contents().isNull());
}

}  // namespace
}  // namespace ui
