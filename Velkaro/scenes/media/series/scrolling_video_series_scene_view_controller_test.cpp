/*
 * Runs the video series screen on a test stage against a fake video system, with a folder holding
 * two playable clips among four files. Each test builds a cue with seriesCue, starts a stage and
 * takes the laid-out screen from screenOf. Pumping the stage matters throughout, because a row's
 * video is set only on a turn after the load; checks made before and after a pump tell the two
 * states apart.
 */
#include "Velkaro/scenes/media/series/scrolling_video_series_scene_view_controller.h"

#include "Velkaro/scenes/media/series/series_test_support.h"
#include "Velkaro/scenes/media/series/series_video_cells.h"
#include "platform/media/fake_video_system.h"
#include "platform/ui/layers/layer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);

// A folder of a red-blue clip, a green one, a text file and a file without a video track, in that order.
class ScrollingVideoSeriesTest : public ::testing::Test {
protected:
    // The files are empty; what makes one playable is the clip registered for its address. The
    // text file and d.m4v get none, so two of the four become rows.
    void SetUp() override {
        ScrollingVideoSeriesSceneViewController::registerScreen();
        const QDir folder(pictures.folder());
        folder.mkdir("videos");
        for (const char* name : {"a.MOV", "b.mp4", "c.txt", "d.m4v"}) writeText(folder.filePath("videos"), name, "");
        // The upper-case extension also checks that file types are recognised regardless of case.
        video.system().addClip(QUrl::fromLocalFile(folder.filePath("videos/a.MOV")), {.naturalSize = {64, 48}});
        video.system().addClip(QUrl::fromLocalFile(folder.filePath("videos/b.mp4")), {.naturalSize = {48, 96}, .colors = {green}});
    }

    std::shared_ptr<Cue> seriesCue(const QString& label, QStringList settings = {}) {
        // Contents goes in front of the test's own settings, so callers pass only what differs.
        settings.prepend(setting("Contents", orderedFolder("videos", {"a.MOV", "b.mp4", "c.txt", "d.m4v"})));
        return pictures.cue("ScrollingVideoSeries", label, settings);
    }
    static std::shared_ptr<ScrollingVideoSeriesSceneViewController> screenOf(ScreenStage& stage) {
        const auto screen = stage.shown<ScrollingVideoSeriesSceneViewController>();
        // Lays the window out at once, so that rows exist and have heights when a test asks for
        // them. A null screen is returned as it is, for the caller to assert on.
        if (screen) stage.window()->layoutIfNeeded();
        return screen;
    }
    static double rowHeight(const ScrollingVideoSeriesSceneViewController& screen, int row) {
        return screen.tableView->rectForRow(ui::IndexPath::forRow(row, 0)).size.height;
    }

    // Declared before the pictures and so destroyed after them, as members go in reverse order.
    media::ScopedFakeVideoSystem video;
    MediaTestPictures pictures;
};

TEST_F(ScrollingVideoSeriesTest, TheVideosOfTheFolderAreRowsThatPlayFromTheirStartOnEveryArrival) {
    forEachArrival([&](const QString& label) { return seriesCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = screenOf(stage);
                       ASSERT_TRUE(screen);
                       ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 2);
                       const double width = stage.window()->bounds().size.width;
                       // Heights follow each clip's own shape across the full width: 48 / 64 gives
                       // 0.75 of the width, and 96 / 48 gives twice the width for the second.
                       EXPECT_NEAR(rowHeight(*screen, 0), width * 48 / 64, 0.5);
                       EXPECT_NEAR(rowHeight(*screen, 1), width * 2, 0.5);
                       const auto row = std::dynamic_pointer_cast<SeriesVideoCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
                       ASSERT_TRUE(row);
                       // Gives the row's waiting load its turn; the player is checked only after
                       // that.
                       stage.pump();
                       EXPECT_TRUE(row->fullVideoView->videoPlayer()->isPlaying());
                       stage.pump(0.2);
                       // The point is the middle of the first row, half the width across and half
                       // of 0.75 of the width down. Red is the clip's first colour, so seeing it
                       // shows that play began at the start.
                       EXPECT_TRUE(near(colorAt(stage.render(), width / 2, width * 48 / 64 / 2), red));
                   });
}

// The set-up lays the rows out without waiting for their players: each row's video is set on the next turn
// and plays from its start then if the row was played meanwhile; two loads in one turn leave the later video,
// and a row paused while its load waits stays paused.
TEST_F(ScrollingVideoSeriesTest, ARowsVideoIsSetOnTheNextTurnAndPlaysIfTheRowWasPlayedMeanwhile) {
    ScreenStage stage({seriesCue(QStringLiteral("series"))});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->videos.size(), 2u);
    const auto row = std::dynamic_pointer_cast<SeriesVideoCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(row);
    // Finishes the load made by the set-up, so that the loads below start from a row that already
    // holds and plays the first video.
    stage.pump();
    ASSERT_EQ(row->fullVideoView->videoFile(), screen->videos[0]);
    EXPECT_TRUE(row->fullVideoView->videoPlayer()->isPlaying());

    row->video.load(row->fullVideoView, screen->videos[1]);
    EXPECT_TRUE(row->video.isLoading());
    // Until the next turn the view still holds the old file, although a new load has been
    // accepted.
    EXPECT_EQ(row->fullVideoView->videoFile(), screen->videos[0]);
    // The row shows the new video's stored first picture while its player waits.
    ASSERT_TRUE(screen->videos[1]->firstImage.has_value());
    EXPECT_EQ(row->fullVideoView->imageLayer()->contents(), *screen->videos[1]->firstImage);
    row->video.playFromStart(*row->fullVideoView);
    // Replaces the load of the second video before it had its turn. After the pump the first video
    // is in place and isLoading is false, so the replaced load has left nothing behind.
    row->video.load(row->fullVideoView, screen->videos[0]);
    row->video.playFromStart(*row->fullVideoView);
    stage.pump();
    EXPECT_FALSE(row->video.isLoading());
    EXPECT_EQ(row->fullVideoView->videoFile(), screen->videos[0]);
    EXPECT_TRUE(row->fullVideoView->videoPlayer()->isPlaying());

    row->video.load(row->fullVideoView, screen->videos[1]);
    row->video.playFromStart(*row->fullVideoView);
    // Withdraws the play request made on the line before. The pump still sets the second video,
    // which shows that pausing stops the playing and not the load.
    row->video.pause(*row->fullVideoView);
    stage.pump();
    EXPECT_EQ(row->fullVideoView->videoFile(), screen->videos[1]);
    EXPECT_FALSE(row->fullVideoView->videoPlayer()->isPlaying());
}

TEST_F(ScrollingVideoSeriesTest, LoopScrollRepeatsTheVideosAndLoopAloneDoesNot) {
    struct Case {
        QStringList settings;
        int rows;
    };
    // In the second case Loop is on but Loop Scroll is explicitly off and wins, leaving the 2 real
    // rows. In the third Loop Scroll is unset, so Loop decides and gives the full 10000.
    const Case cases[] = {{{setting("Loop Scroll", toggle(true))}, 10000},
                          {{setting("Loop", toggle(true)), setting("Loop Scroll", toggle(false))}, 2},
                          {{setting("Loop", toggle(true))}, 10000}};
    for (const Case& test : cases) {
        ScreenStage stage({seriesCue("one", test.settings)});
        stage.start();
        const auto screen = screenOf(stage);
        EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), test.rows);
        // With two entries and nothing deleted, row 4 wraps round to entry 0, since 4 divided by 2
        // leaves no remainder.
        if (test.rows == 10000) { EXPECT_EQ(screen->positions.entryOfRow(4, 2), 0); }
    }
}

// A video whose first picture could not be taken gets the height its own size asks, and one with no size
// the plain row's; neither divides by nothing.
TEST_F(ScrollingVideoSeriesTest, ARowWithoutAFirstPictureTakesTheVideosOwnSize) {
    // Turned by 90 degrees, the 64 by 32 clip shows as 32 by 64, so its aspect is 2 and its row
    // twice as high as the screen is wide. Ignoring the turn would give half the width.
    const QUrl turned = QUrl::fromLocalFile(QDir(pictures.folder()).filePath("turned.mov"));
    video.system().addClip(turned, {.naturalSize = {64, 32}, .rotationDegrees = 90});
    ScreenStage stage({seriesCue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    auto withoutPicture = std::make_shared<VideoFileCache>();
    withoutPicture->asset = media::VideoAsset::open(turned);
    // The first entry has an asset but no picture; the second has neither, so it has no aspect and
    // takes emptyRowHeight. The list is swapped behind the table's back, so the reload and layout
    // below are needed before the heights are read.
    screen->videos = {withoutPicture, std::make_shared<VideoFileCache>()};
    screen->tableView->reloadData();
    stage.window()->layoutIfNeeded();
    const double width = stage.window()->bounds().size.width;
    EXPECT_NEAR(rowHeight(*screen, 0), width * 2, 0.5);
    EXPECT_NEAR(rowHeight(*screen, 1), ScrollingVideoSeriesSceneViewController::emptyRowHeight, 0.5);
}

TEST_F(ScrollingVideoSeriesTest, AHorizontalSeriesPlaysScreenSizedPagesThatTheTapDoesNotReach) {
    // The cue that follows gives Next Cue somewhere to go. Without it, staying on the first cue
    // after the tap would prove nothing.
    ScreenStage stage({seriesCue("one", {setting("Scroll Direction", choice("Horizontal")), setting("Tap Type", choice("Single Tap")),
                                         setting("Tap Action", choice("Next Cue"))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = screenOf(stage);
    // The table is emptied and the strip holds both videos, so the same entries are never counted
    // in both views.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(screen->collectionView->numberOfItemsInSection(0), 2);
    // Time for the page's load to have its turn and for its video to start before the centre of
    // the screen is sampled.
    stage.pump(0.2);
    const ui::Size size = stage.window()->bounds().size;
    EXPECT_FALSE(near(colorAt(stage.render(), size.width / 2, size.height / 2), Qt::black));
    stage.tap(*stage.window());
    // The stage is still on the series cue, so the tap on the window did not trigger the action.
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
}

}  // namespace
}  // namespace velkaro
