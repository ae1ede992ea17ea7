/*
 * Checks which files BackgroundVideoView accepts, how it loads them and where the end of a video
 * is reported. The first test needs no decodable file, since it looks only at the URL handed to
 * the movie view; the second renders a fake clip on a virtual clock; the third plays a generated
 * clip on the main loop and is skipped if that cannot be made.
 */
#include "Velkaro/uikit/background_video_view.h"

#include "Velkaro/cues/cue_test_support.h"
#include "platform/foundation/clock.h"
#include "platform/media/fake_video_system.h"
#include "platform/media/test_video_fixture.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

// An empty QUrl stands for a movie view that has not been given a video yet.
QUrl loadedUrl(const AVPlayerView& movie) { return movie.playerItem() ? movie.playerItem()->asset->url() : QUrl(); }

TEST(BackgroundVideoViewTest, LoadsOnlyMovieExtensionsInAnyCaseAndAddsTheMovieViewOnce) {
    // No file here decodes: what counts is what the movie view is given.
    media::ScopedFakeVideoSystem video;
    testsupport::TempFolder folder;
    auto view = ui::make<BackgroundVideoView>(Rect(0, 0, 120, 80));
    const auto& movie = view->avMovieView();
    ASSERT_TRUE(movie);
    EXPECT_FALSE(movie->superview());

    // Refused before anything was loaded, so the movie view must not even have been added.
    view->playVideo(QUrl::fromLocalFile(folder.filePath("clip.avi")));
    EXPECT_FALSE(movie->superview());
    EXPECT_FALSE(movie->playerItem());

    const struct {
        const char* file;
        bool loads;
    } cases[] = {
        {"first.MOV", true}, {"second.mp4", true}, {"third.M4v", true}, {"fourth.avi", false},
        {"fifth", false},    {"sixth.mov.txt", false}, {"seventh.mOv", true},
    };
    // Follows the last accepted file: after third.M4v, the three refused names leave it loaded
    // until seventh.mOv.
    QUrl shown;
    for (const auto& [file, loads] : cases) {
        const QUrl url = QUrl::fromLocalFile(folder.filePath(file));
        view->playVideo(url);
        if (loads) shown = url;
        EXPECT_EQ(loadedUrl(*movie), shown) << file;  // a refused file keeps the earlier video
    }
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews().front(), movie);
    EXPECT_FALSE(movie->isHidden());
    EXPECT_EQ(movie->contentMode(), ui::ContentMode::ScaleAspectFill);
    EXPECT_EQ(movie->videoPlayer()->videoGravity(), ui::VideoGravity::ResizeAspectFill);

    // Pinned to every edge, once: a resize carries the movie along.
    view->setFrame(Rect(0, 0, 200, 90));
    // The pins take effect in a layout pass, so the frame is read only after this.
    view->layoutIfNeeded();
    EXPECT_EQ(movie->frame(), Rect(0, 0, 200, 90));
}

TEST(BackgroundVideoViewTest, OnlyTheRealtimeLoadFollowsThePlayersCalibration) {
    struct RedlessPlayer : testing::RecordingPlayer {
        std::optional<imaging::ColorMatrixFilter> makeCalibrationFilter() const override {
            return imaging::ColorMatrixFilter({0, 1, 1, 1});
        }
    };
    foundation::ScopedVirtualClock clock;
    media::ScopedFakeVideoSystem video;
    const QUrl clip = QUrl::fromLocalFile(QStringLiteral("/clips/call.mov"));
    video.system().addClip(clip, {});
    const auto calibrating = std::make_shared<RedlessPlayer>();
    auto view = ui::make<BackgroundVideoView>(Rect(0, 0, 64, 48));
    ui::OffscreenHost host(view, {64, 48}, 1);
    view->avMovieView()->calibration = KitCalibration(calibrating);
    for (const bool realtime : {true, false}) {
        // playVideo reads this while loading, so it has to be set first; the red clip then renders
        // black through the calibrated load and red through the plain one.
        view->usesRealtime = realtime;
        view->playVideo(clip);
        clock.clock().runPending();
        EXPECT_EQ(host.render().pixelColor(32, 24), realtime ? QColor(0, 0, 0) : QColor(255, 0, 0)) << realtime;
    }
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
    // A copy, not a reference: the movie view has to live on when the view that owns it is
    // released below.
    const auto movie = view->avMovieView();
    movie->videoPlayer()->play();
    view->isPlaying = true;
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(movie->videoPlayer()->layer()->contents().isNull());

    // The movie's end callback does not hold the view up.
    std::weak_ptr<BackgroundVideoView> gone = view;
    view.reset();
    EXPECT_TRUE(gone.expired());
    // Calls the callback that the movie still holds: with its view gone it does nothing, and the
    // count stays 1.
    movie->didEndCallback();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace velkaro
