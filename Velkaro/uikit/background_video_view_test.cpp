#include "Velkaro/uikit/background_video_view.h"

#include "platform/media/test_video_fixture.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

TEST(BackgroundVideoViewTest, LoadsOnlyMovieExtensionsInAnyCaseAndAddsTheMovieViewOnce) {
    testsupport::TempFolder folder;
    auto view = ui::make<BackgroundVideoView>(Rect(0, 0, 120, 80));
    const auto& movie = view->avMovieView();
    ASSERT_TRUE(movie);
    EXPECT_FALSE(movie->superview());

    view->playVideo(QUrl::fromLocalFile(folder.filePath("clip.avi")));
    EXPECT_FALSE(movie->superview());
    EXPECT_TRUE(movie->url().isEmpty());

    const struct {
        const char* file;
        bool loads;
    } cases[] = {
        {"first.MOV", true}, {"second.mp4", true}, {"third.M4v", true}, {"fourth.avi", false},
        {"fifth", false},    {"sixth.mov.txt", false}, {"seventh.mOv", true},
    };
    QUrl shown;
    for (const auto& [file, loads] : cases) {
        const QUrl url = QUrl::fromLocalFile(folder.filePath(file));
        view->playVideo(url);
        if (loads) shown = url;
        EXPECT_EQ(movie->url(), shown) << file;  // a refused file keeps the earlier video
    }
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews().front(), movie);
    EXPECT_FALSE(movie->isHidden());
    EXPECT_EQ(movie->contentMode(), ui::ContentMode::ScaleAspectFill);
    EXPECT_EQ(movie->videoGravity(), ui::VideoGravity::ResizeAspectFill);

    // Pinned to every edge, once: a resize carries the movie along.
    view->setFrame(Rect(0, 0, 200, 90));
    view->layoutIfNeeded();
    EXPECT_EQ(movie->frame(), Rect(0, 0, 200, 90));
}

TEST(BackgroundVideoViewTest, TheEndReachesTheOwnersCallbackWithoutTheMovieKeepingTheView) {
    testsupport::TempFolder folder;
    const auto clip = media::testing::makePlayableVideoFixture(folder.filePath("CALL.MOV"));
    if (!clip) GTEST_SKIP() << clip.error().toStdString();
    const QUrl url = *clip;

    auto view = ui::make<BackgroundVideoView>(Rect(0, 0, 64, 48));
    int ends = 0;
    view->didEndCallback = [&ends] { ++ends; };
    view->playVideo(url);
    const auto movie = view->avMovieView();
    movie->play();
    view->isPlaying = true;
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(movie->layer()->contents().isNull());

    // The movie's end callback does not hold the view up.
    std::weak_ptr<BackgroundVideoView> gone = view;
    view.reset();
    EXPECT_TRUE(gone.expired());
    movie->didEndCallback();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace velkaro
