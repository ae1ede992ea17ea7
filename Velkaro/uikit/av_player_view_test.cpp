/*
 * Tests two player views by the colour a host renders at their centre. The first group runs on a
 * virtual clock and a fake video system: a test loads a video, checks the placeholder at once,
 * then lets pending work run and checks the picture that replaces it. The template fixture gives
 * both views the same clips, and volume and URL tell a kept player from a new one. The last group
 * plays a generated clip with real decoding and waits on the main loop instead of the clock.
 */
#include "Velkaro/uikit/av_player_view.h"
#include "Velkaro/uikit/av_player_view2.h"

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

#include <vector>

namespace velkaro {
namespace {

using ui::Rect;

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

QImage solid(const QColor& colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Calibration that takes the red out of every picture.
struct RedlessPlayer : testing::RecordingPlayer {
    // The first factor scales red, so (255, 0, 0) comes out as (0, 0, 0): a calibrated red picture
    // is expected to be black.
    std::optional<imaging::ColorMatrixFilter> makeCalibrationFilter() const override {
        return imaging::ColorMatrixFilter({0, 1, 1, 1});
    }
};

// Clips of one second at ten pictures a second, each half a colour, on the virtual clock; the views fill a
// 64 × 48 root, so its centre shows what the view shows.
template <class PlayerView>
class PlayerViewTest : public ::testing::Test {
protected:
    // Nothing is registered for the missing clip, so a load of it gives a video without pictures.
    // The portrait clip carries a 90 degree turn, which swaps 64 × 48 into 48 × 64.
    void SetUp() override {
        video.system().addClip(redBlue, {});
        video.system().addClip(greenYellow, {.colors = {green, yellow}});
        video.system().addClip(portrait, {.rotationDegrees = 90, .colors = {green, yellow}});
        root->addSubview(view);
    }

    // Called without an argument it moves the clock by nothing and only runs work that is already
    // due, which is how a test steps from the placeholder to the first ready picture.
    void pass(double seconds = 0) {
        clock.advance(seconds);
        clock.clock().runPending();
    }
    // The white backing shows wherever the views draw nothing, so an empty view reads as white
    // unless the root has a background.
    QColor shown() const { return host.render(ui::Color::whiteColor()).pixelColor(32, 24); }

    // Members are built in this order and destroyed in reverse: clock and video system must stand
    // before a view is made and outlast it.
    foundation::ScopedVirtualClock clock;
    media::ScopedFakeVideoSystem video;
    const QUrl redBlue = QUrl::fromLocalFile(QStringLiteral("/clips/red-blue.mov"));
    const QUrl greenYellow = QUrl::fromLocalFile(QStringLiteral("/clips/green-yellow.mov"));
    const QUrl portrait = QUrl::fromLocalFile(QStringLiteral("/clips/portrait.mov"));
    const QUrl missing = QUrl::fromLocalFile(QStringLiteral("/clips/missing.mov"));
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 64, 48));
    std::shared_ptr<PlayerView> view = ui::make<PlayerView>(Rect(0, 0, 64, 48));
    ui::OffscreenHost host{root, {64, 48}, 1};
    int ends = 0;
};

using AVPlayerViewTest = PlayerViewTest<AVPlayerView>;
using AVPlayerView2Test = PlayerViewTest<AVPlayerView2>;

TEST_F(AVPlayerViewTest, ThePlaceholderShowsUntilTheFirstPictureIsReady) {
    const struct {
        const char* name;
        QUrl previous;
        bool useLastVideoImage;
        QColor placeholder;
    } cases[] = {
        {"the new video's first picture", redBlue, false, green},
        {"where the previous video stands", redBlue, true, blue},
        {"a previous video without pictures", missing, true, green},
    };
    for (const auto& c : cases) {
        view = ui::make<AVPlayerView>(Rect(0, 0, 64, 48));
        root->addSubview(view);
        view->loadVideo(c.previous);
        view->videoPlayer()->play();
        // The clip lasts one second, so after 1.5 it stands on its last picture, blue; the missing
        // one has nothing to stand on and the third case falls back to green.
        pass(1.5);
        view->useLastVideoImage = c.useLastVideoImage;
        view->loadVideo(greenYellow);
        EXPECT_EQ(shown(), c.placeholder) << c.name;
        EXPECT_FALSE(view->videoPlayer()->isPlaying()) << c.name;
        pass();
        EXPECT_EQ(shown(), green) << c.name;
        // Placeholder and first picture are both green in two cases; the emptied image layer
        // proves that the green now comes from the player.
        EXPECT_TRUE(view->imageLayer()->contents().isNull()) << c.name;
        view->removeFromSuperview();
    }
}

TEST_F(AVPlayerViewTest, IgnoringThePlaceholderKeepsThePlayerAndTakesTheNewVideoALittleLater) {
    EXPECT_EQ(view->naturalVideoSize(), ui::Size());
    view->loadVideo(redBlue);
    view->videoPlayer()->play();
    pass(1.5);
    view->videoPlayer()->setVolume(0.3f);

    view->ignoreVideoImage = true;
    view->loadVideo(portrait);
    // The load's seek and pause reach the old video.
    pass();
    // The old video had ended on blue; red means it was sent back to its start while the new one
    // still waits.
    EXPECT_EQ(shown(), red);
    EXPECT_EQ(view->naturalVideoSize(), ui::Size(64, 48));
    EXPECT_EQ(view->videoPlayer()->volume(), 0.3f);
    // A hundredth of a second is enough for the waiting video to be taken; the kept volume shows
    // that the same player took it.
    pass(0.01);
    EXPECT_EQ(view->videoPlayer()->url(), portrait);
    EXPECT_EQ(shown(), green);
    EXPECT_FALSE(view->videoPlayer()->isPlaying());
    EXPECT_EQ(view->videoPlayer()->currentTime(), 0);
    // A portrait recording shows at its turned size.
    EXPECT_EQ(view->naturalVideoSize(), ui::Size(48, 64));
    EXPECT_EQ(view->videoPlayer()->volume(), 0.3f);

    // A load with a placeholder starts a new player: a volume set before it is lost.
    view->ignoreVideoImage = false;
    view->loadVideo(redBlue);
    EXPECT_EQ(view->videoPlayer()->url(), redBlue);
    EXPECT_EQ(view->videoPlayer()->volume(), 1.0f);
}

TEST_F(AVPlayerViewTest, ARepeatingVideoReportsEveryPassAndFirstPlayStartsOnceReady) {
    std::vector<double> reportedAt;
    view->didEndCallback = [&] { reportedAt.push_back(clock.clock().now()); };
    view->setShouldRepeat(true);
    view->firstPlay = true;
    view->loadVideo(redBlue);
    EXPECT_FALSE(view->videoPlayer()->isPlaying());
    pass();
    EXPECT_TRUE(view->videoPlayer()->isPlaying());
    EXPECT_FALSE(view->firstPlay);
    // The one-second clip ends at 1, 2 and 3 seconds, and 3.05 lies 0.05 into the fourth pass, in
    // the red half.
    pass(3.05);
    ASSERT_EQ(reportedAt.size(), 3u);
    // The index hides the fixture's pass() within this loop.
    for (std::size_t pass = 0; pass < reportedAt.size(); ++pass) EXPECT_NEAR(reportedAt[pass], pass + 1.0, 1e-6);
    EXPECT_TRUE(view->videoPlayer()->isPlaying());
    EXPECT_EQ(shown(), red);

    // A shown video loaded again with firstPlay plays again once its first picture is ready.
    view->setShouldRepeat(false);
    view->firstPlay = true;
    view->loadVideo(greenYellow);
    EXPECT_FALSE(view->videoPlayer()->isPlaying());
    pass();
    EXPECT_TRUE(view->videoPlayer()->isPlaying());
    pass(1.5);
    EXPECT_EQ(reportedAt.size(), 4u);
    EXPECT_EQ(shown(), yellow);
}

TEST_F(AVPlayerViewTest, CalibrationReachesThePlaceholderWithUseFilterAndThePicturesOfACalibratedLoad) {
    const auto calibrating = std::make_shared<RedlessPlayer>();
    view->calibration = KitCalibration(calibrating);
    const struct {
        const char* name;
        bool calibratedLoad;
        bool useFilter;
        QColor placeholder;
        QColor picture;
    } cases[] = {
        {"a calibrated load with the filter", true, true, black, black},
        {"a plain load with the filter", false, true, black, red},
        {"a calibrated load without the filter", true, false, red, black},
        {"a plain load without the filter", false, false, red, red},
    };
    for (const auto& c : cases) {
        // Set before the load, because the placeholder is made during it. useFilter decides the
        // placeholder's colour and the kind of load the picture's, so the four cases cover each
        // pairing.
        view->useFilter = c.useFilter;
        if (c.calibratedLoad) {
            view->loadCalibratedVideo(media::VideoAsset::open(redBlue));
        } else {
            view->loadVideo(redBlue);
        }
        EXPECT_EQ(shown(), c.placeholder) << c.name;
        pass();
        EXPECT_EQ(shown(), c.picture) << c.name;
    }
    // Without an asset nothing changes.
    const auto loaded = view->playerItem();
    view->loadCalibratedVideo(nullptr);
    EXPECT_EQ(view->playerItem(), loaded);
}

TEST_F(AVPlayerViewTest, AViewThatIsGoneHearsNoLaterEnd) {
    view->didEndCallback = [&] { ++ends; };
    view->loadVideo(redBlue);
    const auto player = view->videoPlayer();
    player->play();
    pass(0.95);
    // Gone with a new video still waiting to be taken.
    view->ignoreVideoImage = true;
    view->loadVideo(greenYellow);
    player->play();
    std::weak_ptr<AVPlayerView> gone = view;
    // The root and the fixture each own the view, so both must let go; the test's own reference to
    // the player keeps that alive for the checks.
    view->removeFromSuperview();
    view.reset();
    ASSERT_TRUE(gone.expired());

    // Long enough for the old clip to end and for the waiting load to fall due, so the silence and
    // the unchanged URL show that both died with the view.
    pass(2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player->url(), redBlue);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AVPlayerView2Test, TheStoredPicturesAreThePlaceholders) {
    auto file = std::make_shared<VideoFileCache>();
    file->asset = media::VideoAsset::open(redBlue);
    // White and yellow do not occur in the red and blue clip, so a placeholder cannot pass for a
    // picture of the video.
    file->firstImage = solid(white);
    file->lastImage = solid(yellow);
    // Black behind the view tells the stored white picture from the host's white backing, and an
    // empty view then reads as black.
    root->setBackgroundColor(ui::Color::black());

    view->loadVideoFile(file);
    EXPECT_EQ(shown(), white);
    pass();
    EXPECT_EQ(shown(), red);
    EXPECT_EQ(view->videoFile(), file);

    view->useLastVideoImage = true;
    view->loadVideoFile(file);
    EXPECT_EQ(shown(), yellow);
    pass();
    EXPECT_EQ(shown(), red);

    // Ignored, or without a stored picture, the image layer keeps what it holds and the player stays.
    view->videoPlayer()->setVolume(0.3f);
    view->ignoreVideoImage = true;
    view->loadVideoFile(file);
    EXPECT_EQ(shown(), black);
    pass();
    EXPECT_EQ(shown(), red);
    EXPECT_EQ(view->videoPlayer()->volume(), 0.3f);

    // Without a file or an asset nothing changes.
    const auto loaded = view->playerItem();
    view->loadVideoFile(nullptr);
    view->loadVideoFile(std::make_shared<VideoFileCache>());
    EXPECT_EQ(view->playerItem(), loaded);
    EXPECT_EQ(view->videoFile(), file);
}

TEST_F(AVPlayerView2Test, FirstPlayStartsOverAtEveryChangeOfReadinessAndStaysSet) {
    auto file = std::make_shared<VideoFileCache>();
    file->asset = media::VideoAsset::open(portrait);
    view->firstPlay = true;
    view->loadVideoFile(file);
    EXPECT_FALSE(view->videoPlayer()->isPlaying());
    pass();
    EXPECT_TRUE(view->videoPlayer()->isPlaying());
    EXPECT_EQ(view->videoSize(), ui::Size(48, 64));
    pass(0.75);
    EXPECT_EQ(shown(), yellow);

    // firstPlay was set once, before the first load; the second one starts by itself again, from 0
    // and not from the 0.75 seconds reached.
    view->loadVideoFile(file);
    pass();
    EXPECT_TRUE(view->videoPlayer()->isPlaying());
    EXPECT_EQ(view->videoPlayer()->currentTime(), 0);
    EXPECT_EQ(shown(), green);
    EXPECT_TRUE(view->firstPlay);
}

// Real playback of the clip fixture, on the machine's decoders.
class PlayerViewPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto made = media::testing::makePlayableVideoFixture(folder.filePath("clip.mov"), fixture);
        // GTEST_SKIP returns from SetUp, so clip is set only when the fixture was made, and the
        // test body is not run without it.
        if (!made) GTEST_SKIP() << made.error().toStdString();
        clip = *made;
    }
    // Decoders under a loaded machine can be slow: the bound only guards against a hang.
    static bool waitFor(const std::function<bool()>& done) { return testsupport::runMainLoopUntil(done, 120000); }
    bool showsNear(const QColor& colour) const {
        return media::testing::colourNear(host.render(ui::Color::whiteColor()).pixelColor(32, 24), colour);
    }

    testsupport::TempFolder folder;
    media::testing::VideoFixture fixture;
    QUrl clip;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 64, 48));
    ui::OffscreenHost host{root, {64, 48}, 1};
};

TEST_F(PlayerViewPlaybackTest, AVPlayerViewShowsThePlaceholderThenTheVideo) {
    const auto view = ui::make<AVPlayerView>(Rect(0, 0, 64, 48));
    root->addSubview(view);
    int ends = 0;
    view->didEndCallback = [&] { ++ends; };
    view->loadVideo(clip);
    EXPECT_TRUE(showsNear(fixture.firstColor));
    // Still in time after the load: the test relies on readiness arriving only once the main loop
    // runs.
    view->firstPlay = true;
    ASSERT_TRUE(waitFor([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(showsNear(fixture.lastColor));
    EXPECT_EQ(view->naturalVideoSize(), ui::Size(64, 48));

    // The next video shows the picture this one ended on until its own first picture is ready.
    view->useLastVideoImage = true;
    view->loadVideo(clip);
    EXPECT_TRUE(showsNear(fixture.lastColor));
    ASSERT_TRUE(waitFor([&] { return view->videoPlayer()->isReadyForDisplay(); }));
    EXPECT_TRUE(showsNear(fixture.firstColor));
}

TEST_F(PlayerViewPlaybackTest, AVPlayerView2PlaysAPreparedVideo) {
    const auto view = ui::make<AVPlayerView2>(Rect(0, 0, 64, 48));
    root->addSubview(view);
    auto file = std::make_shared<VideoFileCache>();
    file->asset = media::VideoAsset::open(clip);
    file->loadFrames({});
    view->useLastVideoImage = true;
    view->loadVideoFile(file);
    EXPECT_TRUE(showsNear(fixture.lastColor));
    ASSERT_TRUE(waitFor([&] { return view->videoPlayer()->isReadyForDisplay(); }));
    // The placeholder was the last colour, so seeing the first one here means that the wait below
    // can end only by playback reaching the last.
    EXPECT_TRUE(showsNear(fixture.firstColor));
    view->videoPlayer()->play();
    ASSERT_TRUE(waitFor([&] { return showsNear(fixture.lastColor); }));
}

}  // namespace
}  // namespace velkaro
