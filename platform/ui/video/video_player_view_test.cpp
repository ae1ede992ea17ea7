/*
 * Tests the video view twice over: against a fake video system on a virtual clock, where times and
 * picture counts are exact, and against real decoding of a generated clip, where the tests wait
 * for a result and compare colours loosely. The fake half covers end reports, seeking, stepping
 * and the parking of a view out of its window. The real half covers both ways of handing work to
 * the player, the colour matrix and rotation. In the fake tests nothing arrives until pass() is
 * called, so checks placed before it see the state right after the call.
 */
#include "platform/ui/video/video_player_view.h"

#include "platform/foundation/clock.h"
#include "platform/media/fake_video_system.h"
#include "platform/media/test_video_fixture.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/window.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ui {
namespace {

QColor centre(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// One second at ten pictures a second: red for the first half, blue for the second.
class VideoPlayerViewFakeTest : public ::testing::Test {
protected:
    void SetUp() override { video.system().addClip(clip, {}); }

    // Turns the main loop and moves the clock on, running what falls due, the pictures a decoder would send
    // meanwhile included.
    void pass(double seconds = 0) {
        // Queued events run before the clock moves, so work put off to the next turn starts at the
        // old time. With 0 seconds only what is already due arrives.
        QCoreApplication::processEvents();
        clock.advance(seconds);
        clock.clock().runPending();
    }
    QColor shown() const { return centre(view->layer()->contents()); }

    // Members are destroyed in reverse order, so the view and its player go before the fake system
    // and the clock.
    foundation::ScopedVirtualClock clock;
    media::ScopedFakeVideoSystem video;
    const QUrl clip = QUrl::fromLocalFile(QStringLiteral("/clips/clip.mov"));
    std::shared_ptr<VideoPlayerView> view = ui::make<VideoPlayerView>(Rect(0, 0, 64, 48));
    int ends = 0;
};

TEST_F(VideoPlayerViewFakeTest, PicturesShowAsTheyArriveAndEachPassEndsOnce) {
    int readyChanges = 0;
    view->readyForDisplayCallback = [&] { ++readyChanges; };
    view->didEndCallback = [&] { ++ends; };
    view->loadVideo(clip);
    EXPECT_FALSE(view->isReadyForDisplay());
    EXPECT_TRUE(view->layer()->contents().isNull());
    pass();
    EXPECT_TRUE(view->isReadyForDisplay());
    // Only the first picture counts as a change: a fresh view is already not ready, so the load
    // made no call.
    EXPECT_EQ(readyChanges, 1);
    EXPECT_EQ(shown(), red);
    EXPECT_FALSE(view->isPlaying());

    view->play();
    pass(0.55);
    EXPECT_EQ(shown(), blue);
    // While playing, the time is that of the picture shown: pictures come 0.1 s apart, so 0.55 s
    // in, the newest is the one at 0.5.
    EXPECT_DOUBLE_EQ(view->currentTime(), 0.5);
    pass(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view->isPlaying());
    // At the end the time is the full second, not the 0.9 of the last picture.
    EXPECT_DOUBLE_EQ(view->currentTime(), view->duration());
    // A pause at the end must neither move the position nor bring a second report.
    view->pause();
    pass(1);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(view->currentTime(), 1);

    // Playing from the end starts over; a back end that tells of an end twice still makes one report.
    video.system().setRepeatsEndNotices(true);
    view->play();
    pass(0.05);
    EXPECT_EQ(shown(), red);
    // This runs well past the one-second pass. No picture comes between the end and its repeated
    // notice, so the second notice is dropped.
    pass(1.5);
    EXPECT_EQ(ends, 2);

    // A new load is not ready until its first picture.
    view->loadVideo(clip);
    EXPECT_FALSE(view->isReadyForDisplay());
    // The load turned readiness from true to false, which is the second change; the next picture
    // makes the third.
    EXPECT_EQ(readyChanges, 2);
    pass();
    EXPECT_EQ(readyChanges, 3);
}

TEST_F(VideoPlayerViewFakeTest, ALoopingVideoStartsOverAndReportsEveryPass) {
    video.system().setRepeatsEndNotices(true);
    view->setLoops(true);
    // Whether the video plays on at each report.
    std::vector<bool> passes;
    // A true here shows that the restart comes before the report.
    view->didEndCallback = [&] { passes.push_back(view->isPlaying()); };
    view->loadVideo(clip);
    view->play();
    // Three passes of one second end within 3.05 s, and the fourth has just begun with red.
    pass(3.05);
    EXPECT_EQ(passes, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(shown(), red);

    // Looping is looked up when an end arrives, so the pass already running is the last one and
    // stops at 4 s.
    view->setLoops(false);
    pass(1);
    EXPECT_EQ(passes, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(view->isPlaying());
}

TEST_F(VideoPlayerViewFakeTest, SeeksAndStepsShowThePictureThere) {
    view->didEndCallback = [&] { ++ends; };
    view->loadVideo(clip);
    pass();
    // The cases run in order, each from where the one before stopped. The seek to 0.75 shows the
    // picture at 0.7, so three back gives 0.4. A step stops at the last picture, 0.9, while a seek
    // can reach the end, 1.
    const struct {
        const char* move;
        std::function<void()> act;
        double time;
        QColor colour;
    } cases[] = {
        {"seek into the second half", [&] { view->seek(0.75); }, 0.75, blue},
        {"three pictures back", [&] { view->step(-3); }, 0.4, red},
        {"one on", [&] { view->step(1); }, 0.5, blue},
        {"far on stops at the last picture", [&] { view->step(100); }, 0.9, blue},
        {"far back stops at the first", [&] { view->step(-100); }, 0, red},
        {"past the end", [&] { view->seek(5); }, 1, blue},
        {"before the start", [&] { view->seek(-1); }, 0, red},
        {"no number", [&] { view->seek(std::numeric_limits<double>::quiet_NaN()); }, 0, red},
    };
    for (const auto& c : cases) {
        c.act();
        pass();
        EXPECT_DOUBLE_EQ(view->currentTime(), c.time) << c.move;
        EXPECT_EQ(shown(), c.colour) << c.move;
        EXPECT_FALSE(view->isPlaying()) << c.move;
    }
    // Seeking to the end is not playing to it, so nothing is reported.
    EXPECT_EQ(ends, 0);

    // A seek while playing plays on from there; a step pauses.
    view->play();
    view->seek(0.8);
    pass(0.15);
    EXPECT_TRUE(view->isPlaying());
    // From 0.8, another 0.15 s reaches 0.95, where the picture at 0.9 is the newest.
    EXPECT_DOUBLE_EQ(view->currentTime(), 0.9);
    view->step(-1);
    // The step pauses at once, without a turn of the loop.
    EXPECT_FALSE(view->isPlaying());
    view->play();
    // From about 0.8, half a second is enough to pass the end at 1.
    pass(0.5);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerViewFakeTest, ColourMatrixReachesEveryPictureAndVolumeIsClamped) {
    // This matrix takes out red, so the first half turns black and the blue half stays as it is.
    // It is set before there is a player, which must pick it up when it is made.
    view->setColorMatrix(imaging::ColorMatrixFilter({0, 1, 1, 1}));
    view->loadVideo(clip);
    view->play();
    pass(0.05);
    EXPECT_EQ(shown(), QColor(0, 0, 0));
    pass(0.6);
    EXPECT_EQ(shown(), blue);
    view->setColorMatrix(std::nullopt);
    // The filter works during decoding, so the picture already shown stays as it was; the seek
    // asks for a new one.
    view->seek(0);
    pass();
    EXPECT_EQ(shown(), red);

    const std::pair<float, float> volumes[] = {
        {0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& [set, kept] : volumes) {
        view->setVolume(set);
        // The load in between shows that the volume outlasts a change of video.
        view->loadVideo(clip);
        EXPECT_EQ(view->volume(), kept) << set;
    }
}

TEST_F(VideoPlayerViewFakeTest, AFileThatDoesNotDecodeShowsNothingAndNeverEnds) {
    view->didEndCallback = [&] { ++ends; };
    view->loadVideo(QUrl::fromLocalFile(QStringLiteral("/clips/missing.mov")));
    view->play();
    // Two seconds would cover a whole pass if the file did decode.
    pass(2);
    EXPECT_FALSE(view->isReadyForDisplay());
    EXPECT_EQ(view->framesShown(), 0);
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayerViewFakeTest, NothingArrivesForAViewThatIsGone) {
    view->didEndCallback = [&] { ++ends; };
    view->loadVideo(clip);
    view->play();
    // This stops just short of the end at 1, so an end is still due when the view goes.
    pass(0.95);
    std::weak_ptr<VideoPlayerView> gone = view;
    view.reset();
    // Expiry shows that the player's handlers hold no strong reference to the view.
    EXPECT_TRUE(gone.expired());
    pass(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayerViewFakeTest, OutOfItsWindowTheViewLetsItsDecoderGoAndPutBackPlaysOnFromThere) {
    const struct {
        const char* state;
        bool playing;
        double position;
        QColor colour;
        // Where it stands a little over half a second after it is back.
        double later;
        QColor laterColour;
        // Decoders once it is back: a paused view needs none until it is asked for a new picture.
        int decoders;
    } cases[] = {
        {"playing", true, 0.2, red, 0.7, blue, 1},
        {"paused", false, 0.7, blue, 0.7, blue, 0},
    };
    // Each case gets a window and a view of its own, so no record or player carries over.
    for (const auto& c : cases) {
        auto window = ui::make<Window>(Rect(0, 0, 64, 48));
        view = ui::make<VideoPlayerView>(Rect(0, 0, 64, 48));
        window->addSubview(view);
        view->loadVideo(clip);
        view->seek(c.position);
        if (c.playing) view->play();
        pass();
        ASSERT_EQ(video.system().livePlaybacks(), 1) << c.state;

        view->removeFromSuperview();
        // The player goes during the removal itself, with no turn of the loop needed.
        EXPECT_EQ(video.system().livePlaybacks(), 0) << c.state;
        // Time that passes while the view is out must not move its position, change its picture or
        // stop it from counting as playing.
        pass(2);
        EXPECT_EQ(shown(), c.colour) << c.state;
        EXPECT_DOUBLE_EQ(view->currentTime(), c.position) << c.state;
        EXPECT_EQ(view->isPlaying(), c.playing) << c.state;

        window->addSubview(view);
        // This turn runs the put-off return, which only the playing view has asked for.
        pass();
        EXPECT_EQ(video.system().livePlaybacks(), c.decoders) << c.state;
        EXPECT_EQ(shown(), c.colour) << c.state;
        pass(0.55);
        // The playing case goes from 0.2 to 0.75, where the newest picture is the one at 0.7; the
        // paused one stays at 0.7.
        EXPECT_NEAR(view->currentTime(), c.later, 1e-9) << c.state;
        EXPECT_EQ(shown(), c.laterColour) << c.state;
        EXPECT_EQ(view->isPlaying(), c.playing) << c.state;
        // The window holds the view too, so both references have to go before the player count can
        // drop to 0.
        window.reset();
        view.reset();
        EXPECT_EQ(video.system().livePlaybacks(), 0) << c.state;
    }
}

// A reused row's owner loads its video in the turn the row comes back: the view loads only that, not its
// old video first, whether the same one comes back or another.
TEST_F(VideoPlayerViewFakeTest, PutBackAndGivenAVideoInTheSameTurnItLoadsOnlyThat) {
    const QUrl other = QUrl::fromLocalFile(QStringLiteral("/clips/other.mov"));
    const QColor green(0, 255, 0);
    // The other clip starts green, so its first picture cannot be taken for one of the old video.
    video.system().addClip(other, {.colors = {green, red}});
    const struct {
        const char* row;
        bool playing;
        QUrl next;
        QColor first;
    } cases[] = {
        {"playing, the same video", true, clip, red},
        {"playing, another video", true, other, green},
        {"paused, the same video", false, clip, red},
        {"paused, another video", false, other, green},
    };
    for (const auto& c : cases) {
        auto window = ui::make<Window>(Rect(0, 0, 64, 48));
        view = ui::make<VideoPlayerView>(Rect(0, 0, 64, 48));
        window->addSubview(view);
        view->loadVideo(clip);
        // A start away from 0 lets the time check below notice an old position carried over to the
        // new video.
        view->seek(0.7);
        if (c.playing) view->play();
        pass();
        view->removeFromSuperview();
        const int loadsBefore = video.system().loads();

        window->addSubview(view);
        // This comes before the loop turns, so it still finds the put-off return waiting and calls
        // it off.
        view->loadVideo(c.next);
        // Long enough for a play state wrongly carried over to move the time away from 0.
        pass(0.55);
        // A count of 2 would mean that the put-off return had run as well.
        EXPECT_EQ(video.system().loads() - loadsBefore, 1) << c.row;
        EXPECT_EQ(shown(), c.first) << c.row;
        EXPECT_DOUBLE_EQ(view->currentTime(), 0) << c.row;
        // A new video waits paused, even where the old one was playing.
        EXPECT_FALSE(view->isPlaying()) << c.row;
    }
}

TEST_F(VideoPlayerViewFakeTest, OutOfItsWindowAPauseHoldsAndASeekBringsThePictureThere) {
    auto window = ui::make<Window>(Rect(0, 0, 64, 48));
    window->addSubview(view);
    view->loadVideo(clip);
    view->play();
    pass(0.2);
    view->removeFromSuperview();
    // There is no player now, so the pause only changes the record; coming back then starts
    // nothing.
    view->pause();
    window->addSubview(view);
    pass(1);
    EXPECT_FALSE(view->isPlaying());
    EXPECT_DOUBLE_EQ(view->currentTime(), 0.2);

    view->removeFromSuperview();
    // The view is still out of its window: the seek alone makes a player again and brings the
    // picture.
    view->seek(0.75);
    pass();
    EXPECT_EQ(shown(), blue);
    EXPECT_DOUBLE_EQ(view->currentTime(), 0.75);
}

// Real playback of the clip fixture, on the machine's decoders.
class VideoPlayerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto clip = media::testing::makePlayableVideoFixture(folder.filePath("clip.mov"), fixture);
        // A machine that cannot make the clip skips these tests instead of failing them.
        if (!clip) GTEST_SKIP() << clip.error().toStdString();
        url = *clip;
    }
    // Decoders under a loaded machine can be slow: the bound only guards against a hang.
    static bool waitFor(const std::function<bool()>& done) { return testsupport::runMainLoopUntil(done, 120000); }
    bool showsNear(const QColor& colour) const {
        // An empty layer has no centre pixel to read, so it is tested first. Decoded colours are
        // compared loosely because they need not match the source exactly.
        return !view->layer()->contents().isNull() && media::testing::colourNear(centre(view->layer()->contents()), colour);
    }

    testsupport::TempFolder folder;
    media::testing::VideoFixture fixture;
    QUrl url;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 100, 100));
    std::shared_ptr<VideoPlayerView> view = ui::make<VideoPlayerView>(Rect(0, 0, 100, 100));
};

// The same whether the main thread waits for the player's every step or hands them over and goes on.
class VideoPlayerViewHandoverTest : public VideoPlayerViewTest, public ::testing::WithParamInterface<media::PlaybackHandover> {};

TEST_P(VideoPlayerViewHandoverTest, PlaysThePicturesAsContentsAndEndsOnce) {
    // The handover is taken up when the player is made, so it has to be set before the first load.
    view->setPlaybackHandover(GetParam());
    root->addSubview(view);
    int ends = 0;
    view->didEndCallback = [&ends] { ++ends; };
    view->loadVideo(url);
    EXPECT_EQ(view->url(), url);
    EXPECT_FALSE(view->isPlaying());
    view->play();
    ASSERT_TRUE(waitFor([&] { return view->framesShown() > 0; }));
    // The layer gets the picture in the clip's own size; fitting it to the view is left to the
    // gravity.
    EXPECT_EQ(view->layer()->contents().size(), fixture.size);
    EXPECT_TRUE(media::testing::colourNear(centre(view->layer()->contents()), fixture.firstColor));

    ASSERT_TRUE(waitFor([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(showsNear(fixture.lastColor));

    // Filling the view crops the 4:3 picture to the square; fitting leaves bands above and below.
    OffscreenHost host(root, {100, 100}, 1);
    view->setVideoGravity(VideoGravity::ResizeAspectFill);
    // Fitted into 100 by 100, a 4:3 picture is 75 high and leaves bands of 12.5, so the pixel at
    // (50, 2) lies in a band when fitting and in the picture when filling.
    EXPECT_TRUE(media::testing::colourNear(host.render(Color::whiteColor()).pixelColor(50, 2), fixture.lastColor));
    view->setVideoGravity(VideoGravity::ResizeAspect);
    EXPECT_EQ(host.render(Color::whiteColor()).pixelColor(50, 2), QColor(Qt::white));
    EXPECT_TRUE(media::testing::colourNear(host.render(Color::whiteColor()).pixelColor(50, 50), fixture.lastColor));

    // Stopped at the end, a seek still shows the picture there, and so does a step from it.
    view->pause();
    EXPECT_NEAR(view->currentTime(), view->duration(), 0.1);
    view->seek(0.2);
    ASSERT_TRUE(waitFor([&] { return showsNear(fixture.firstColor); }));
    view->step(5);
    ASSERT_TRUE(waitFor([&] { return showsNear(fixture.lastColor); }));
    // Five pictures on from 0.2, at 0.1 s each, is 0.7.
    EXPECT_NEAR(view->currentTime(), 0.7, 0.05);
    // Neither the seek nor the step counts as another pass.
    EXPECT_EQ(ends, 1);
}

// The lambda names the two runs by their handover, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Handovers, VideoPlayerViewHandoverTest,
                         ::testing::Values(media::PlaybackHandover::Waited, media::PlaybackHandover::Queued),
                         [](const auto& info) { return info.param == media::PlaybackHandover::Waited ? "Waited" : "Queued"; });

TEST_F(VideoPlayerViewTest, ALoadStartsOverAndTheColourMatrixReachesEveryPicture) {
    view->setColorMatrix(imaging::ColorMatrixFilter({0, 1, 1, 1}));
    // A load that fails must not keep the one right after it from showing its pictures.
    view->loadVideo(QUrl::fromLocalFile(folder.filePath("missing.mov")));
    view->loadVideo(url);
    ASSERT_TRUE(waitFor([&] { return view->isReadyForDisplay(); }));
    // Without its red the clip's first colour is black, while the last one comes through
    // unchanged.
    EXPECT_TRUE(showsNear(Qt::black));
    view->play();
    ASSERT_TRUE(waitFor([&] { return showsNear(fixture.lastColor); }));
    view->pause();
    EXPECT_FALSE(view->isPlaying());

    // A new load drops the old pictures until its own arrive.
    view->loadVideo(url);
    // The loop has not turned since the load, so no new picture can have arrived and these checks
    // see only what the load cleared.
    EXPECT_EQ(view->framesShown(), 0);
    EXPECT_FALSE(view->isReadyForDisplay());
    EXPECT_TRUE(view->layer()->contents().isNull());
}

// The player filters as it decodes: a matrix changed while the video plays reaches the pictures that follow.
TEST_F(VideoPlayerViewTest, AColourMatrixChangedWhileTheVideoPlaysReachesThePicturesAfterIt) {
    // Blue is taken out at first, which leaves the first colour as it is but would turn the blue
    // half black.
    view->setColorMatrix(imaging::ColorMatrixFilter({1, 1, 0, 1}));
    view->loadVideo(url);
    view->play();
    ASSERT_TRUE(waitFor([&] { return showsNear(fixture.firstColor); }));
    view->setColorMatrix(imaging::ColorMatrixFilter({1, 1, 0.5, 1}));
    // Half of 255 is about 128, a blue that only the second matrix can give.
    ASSERT_TRUE(waitFor([&] { return showsNear(QColor(0, 0, 128)); }));
}

TEST_F(VideoPlayerViewTest, ARotatedRecordingShowsUpright) {
    // SetUp() has already written the upright clip, so the change takes effect in the second file
    // made here.
    fixture.rotationDegrees = 90;
    const auto turned = media::testing::makePlayableVideoFixture(folder.filePath("turned.mov"), fixture);
    ASSERT_TRUE(turned.has_value()) << turned.error().toStdString();
    view->loadVideo(*turned);
    ASSERT_TRUE(waitFor([&] { return view->isReadyForDisplay(); }));
    // A quarter turn swaps width and height, so an unturned picture would fail here.
    EXPECT_EQ(view->layer()->contents().size(), fixture.size.transposed());
}

}  // namespace
}  // namespace ui
