/*
 * Plays picture series cues on a test stage and checks the result by row counts, rendered colours
 * and the cue that is current. Each picture has one plain colour, so the colour in the middle of a
 * row tells which picture it shows. SetUp writes the pictures and the action list, seriesCue and
 * withButtons build cues from them, and screenOf lays out the window before a test measures or
 * renders. Most behaviour is driven through simulated fingers and the stage's clock, so the order
 * of taps and pumps matters.
 */
#include "Velkaro/scenes/media/series/scrolling_image_series_scene_view_controller.h"

#include "Velkaro/scenes/media/series/series_image_cells.h"
#include "Velkaro/scenes/media/series/series_test_support.h"
#include "platform/ui/scrolling/scroll_indicators.h"

#include <set>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QColor red(230, 20, 20), green(20, 200, 40), blue(30, 40, 220);

// Three pictures of a folder: a wide red, a square green, a tall blue.
class ScrollingImageSeriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScrollingImageSeriesSceneViewController::registerScreen();
        QDir(pictures.folder()).mkdir("series");
        pictures.write("series/a.png", 200, 100, red);
        pictures.write("series/b.png", 100, 100, green);
        pictures.write("series/c.png", 100, 200, blue);
        // Kept outside the series folder, so it serves as a button's picture without becoming a
        // fourth row.
        pictures.write("trash.png", 10, 10, Qt::white);
        // The fields between tabs are the label, red, green and blue, the picture and the action.
        // The second line leaves its picture empty.
        writeText(pictures.folder(), "actions.txt", "Hide\t255\t0\t0\ttrash\tDelete\nMore\t0\t0\t255\t\tNext Cue\n");
    }

    std::shared_ptr<Cue> seriesCue(const QString& label, QStringList settings = {}) {
        // The files are listed in a fixed order, since the tests tell rows apart by position: red
        // 0, green 1, blue 2.
        settings.prepend(setting("Contents", orderedFolder("series", {"a.png", "b.png", "c.png"})));
        return pictures.cue("ScrollingImageSeries", label, settings);
    }
    QStringList withButtons(QStringList settings = {}) {
        // The asset folder is the pictures folder itself, where trash.png lies.
        settings << setting("Action Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "."})")
                 << setting("Action List", textFile("actions.txt"));
        return settings;
    }
    // The screen shown, laid out as the next frame shows it.
    static std::shared_ptr<ScrollingImageSeriesSceneViewController> screenOf(ScreenStage& stage) {
        // Gives null when another kind of screen is showing, which the tests check before going
        // on.
        const auto screen = stage.shown<ScrollingImageSeriesSceneViewController>();
        if (screen) stage.window()->layoutIfNeeded();
        return screen;
    }
    // The colour in the middle of each row on screen, top to bottom.
    static std::vector<QColor> rowColors(ScreenStage& stage) {
        std::vector<QColor> colors;
        const auto screen = screenOf(stage);
        const QImage rendered = stage.render();
        for (const auto& path : screen->tableView->indexPathsForVisibleRows()) {
            const auto cell = screen->tableView->cellForRow(path);
            // The render covers the window, so the cell's frame is converted to window coordinates
            // before its middle is looked up.
            const ui::Rect frame = cell->convertRect(cell->bounds(), stage.window().get());
            colors.push_back(colorAt(rendered, frame.midX(), frame.midY()));
        }
        return colors;
    }

    MediaTestPictures pictures;
};

bool sameColors(const std::vector<QColor>& shown, const std::vector<QColor>& expected) {
    // A different count fails at once, so an expected list also states how many rows are visible.
    if (shown.size() != expected.size()) return false;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (!near(shown[index], expected[index])) return false;
    }
    return true;
}

TEST_F(ScrollingImageSeriesTest, EveryPictureIsARowAsWideAsTheScreenOnEveryArrival) {
    forEachArrival([&](const QString& label) { return seriesCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = screenOf(stage);
                       ASSERT_TRUE(screen);
                       const double width = stage.window()->bounds().size.width;
                       ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
                       // Heights follow from the aspects: at a width of 390 the red picture of 200
                       // by 100 gets 195 and the blue one of 100 by 200 gets 780.
                       EXPECT_NEAR(screen->tableView->rectForRow(ui::IndexPath::forRow(0, 0)).size.height, width / 2, 0.5);
                       EXPECT_NEAR(screen->tableView->rectForRow(ui::IndexPath::forRow(2, 0)).size.height, width * 2, 0.5);
                       const auto colors = rowColors(stage);
                       // Only two rows are asked for: the third starts one and a half widths down,
                       // and its middle, a further width below, can lie off the screen.
                       ASSERT_GE(colors.size(), 2u);
                       EXPECT_TRUE(near(colors[0], red));
                       EXPECT_TRUE(near(colors[1], green));
                   });
}

TEST_F(ScrollingImageSeriesTest, ADraggedListShowsItsScrollBarUnlessTheCueTurnsItOff) {
    for (const bool bars : {true, false}) {
        SCOPED_TRACE(bars);
        ScreenStage stage({seriesCue("one", {setting("Use Scroll Bar", toggle(bars))})});
        stage.start();
        ASSERT_TRUE(screenOf(stage));
        const ui::Rect bounds = stage.window()->bounds();
        // Drags the list up by 200 points, and the render follows directly, while the bar still
        // shows.
        stage.fingers().pan({bounds.midX(), bounds.maxY() - 100}, {bounds.midX(), bounds.maxY() - 300}, 0.3);
        const QImage rendered = stage.render();
        const double column = bounds.maxX() - ui::ScrollIndicators::edgeMargin - ui::ScrollIndicators::thickness / 2;
        // The longest run of points down the bar's column that no picture explains.
        int run = 0, longest = 0;
        for (double y = 0; y < bounds.maxY(); y += 1) {
            const QColor shown = colorAt(rendered, column, y);
            // A point in one of the three colours ends the run, and any other makes it longer, so
            // the bar counts as one long run.
            run = near(shown, red) || near(shown, green) || near(shown, blue) ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        // Two points are allowed for soft ends of the bar. Without a bar, a run of up to two is
        // accepted, as where two pictures meet.
        if (bars) EXPECT_GE(longest, int(ui::ScrollIndicators::minimumLength) - 2);
        else EXPECT_LT(longest, 3);
    }
}

TEST_F(ScrollingImageSeriesTest, DeletingTheMiddleRowTwiceLeavesTheFirstPictureUntilTheNextCue) {
    ScreenStage stage({seriesCue("one", withButtons()), seriesCue("two", withButtons())});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    for (const int rowsLeft : {2, 1}) {
        // Row 1 both times: once green is gone, blue has moved up into its place.
        const auto row = std::dynamic_pointer_cast<SwipeRowCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(1, 0)));
        ASSERT_TRUE(row);
        swipeRowOpen(stage, *row);
        ASSERT_TRUE(row->isOpen());
        ASSERT_EQ(row->actionsView()->buttons().size(), 2u);
        EXPECT_TRUE(tapSwipeButton(stage, *row, "Hide"));
        stage.window()->layoutIfNeeded();
        EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), rowsLeft);
    }
    EXPECT_TRUE(sameColors(rowColors(stage), {red}));
    // Removed rows are recorded by their original numbers, so the second deletion counts as 2
    // although it was made at row 1.
    EXPECT_EQ(screen->positions.removedIndices(), (std::vector<long long>{1, 2}));
    stage.next();
    stage.window()->layoutIfNeeded();
    // The next cue sets the screen up anew and all three rows are back.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
}

TEST_F(ScrollingImageSeriesTest, ANextCueButtonEndsTheStepAndAListWithoutAssetsGivesNoButtons) {
    ScreenStage stage({seriesCue("buttons", withButtons()), seriesCue("no assets", {setting("Action List", textFile("actions.txt"))}),
                       makeCue("Instructions", "after")});
    stage.start();
    auto screen = screenOf(stage);
    auto row = std::dynamic_pointer_cast<SwipeRowCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    swipeRowOpen(stage, *row);
    // The destructive button comes first, outermost.
    EXPECT_TRUE(near(colorAt(stage.render(), stage.window()->bounds().size.width - 10, 40), QColor(255, 0, 0)));
    // The action of More is Next Cue, so the tap ends the step.
    EXPECT_TRUE(tapSwipeButton(stage, *row, "More"));
    ASSERT_EQ(stage.current(), QStringLiteral("no assets"));
    // Fetched again, as the row held so far belongs to the step that has ended.
    row = std::dynamic_pointer_cast<SwipeRowCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    swipeRowOpen(stage, *row);
    // The list of actions is there but no folder for its pictures, so there is nothing to open and
    // the same swipe leaves the row shut.
    EXPECT_FALSE(row->isOpen());
    EXPECT_FALSE(row->actionsView());
}

// Thousands of actions naming one picture hold one copy of it, not a decoded and calibrated one each.
TEST_F(ScrollingImageSeriesTest, ActionsNamingOnePictureShareIt) {
    QString lines;
    // The lines alternate between trash and trash.png, so the name with and without its ending has
    // to lead to the same picture.
    for (int action = 0; action < 3000; ++action) lines += QStringLiteral("Hide\t255\t0\t0\t%1\tDelete\n").arg(action % 2 ? "trash" : "trash.png");
    writeText(pictures.folder(), "many.txt", lines);
    ScreenStage stage({seriesCue("many", {setting("Action Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "."})"),
                                          setting("Action List", textFile("many.txt"))})});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->actionList.size(), 3000u);
    std::set<qint64> shared;
    // Images that share their pixels have the same cacheKey, so one key among 3000 actions means
    // one copy.
    for (const auto& action : screen->actionList) shared.insert(action.image.cacheKey());
    EXPECT_EQ(shared.size(), 1u);
    // Null images share a key as well, so the count alone would also pass if nothing had been
    // loaded.
    EXPECT_FALSE(screen->actionList.front().image.isNull());
}

TEST_F(ScrollingImageSeriesTest, ALoopingListRepeatsThePicturesTenThousandRowsLong) {
    ScreenStage stage({seriesCue("one", withButtons({setting("Loop", toggle(true))}))});
    stage.start();
    const auto screen = screenOf(stage);
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 10000);
    // With three pictures, row 3 shows entry 0, as 3 mod 3 is 0. Once it is removed, the former
    // row 4 takes its place and shows entry 1, as 4 mod 3 is 1, which the last check expects.
    screen->removeRow(3);
    screen->tableView->reloadData();
    stage.window()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 9999);
    EXPECT_EQ(screen->positions.entryOfRow(3, 3), 1);
}

TEST_F(ScrollingImageSeriesTest, AHorizontalSeriesIsAStripOfScreenSizedPages) {
    ScreenStage stage({seriesCue("one", {setting("Scroll Direction", choice("Horizontal")), setting("Tap Type", choice("Single Tap")),
                                         setting("Tap Action", choice("Next Cue"))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = screenOf(stage);
    // In a horizontal series the list reports no rows and is hidden, and the strip holds the
    // pictures instead.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(screen->tableView->isHidden());
    EXPECT_EQ(screen->collectionView->numberOfItemsInSection(0), 3);
    const ui::Size size = stage.window()->bounds().size;
    EXPECT_TRUE(near(colorAt(stage.render(), size.width / 2, size.height / 2), red));
    // The tap sits on the hidden list.
    stage.tap(*stage.window());
    // The tap is set to go to the next cue, yet the step goes on, because a hidden view receives
    // no touches.
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
}

TEST_F(ScrollingImageSeriesTest, ARefreshWaitsItsDelayOnTheClockAndANegativeOneWaitsNothing) {
    for (const int delay : {2, -5}) {
        SCOPED_TRACE(delay);
        ScreenStage stage({seriesCue("one", {setting("Pull to Refresh", toggle(true)), setting("Refresh Delay", number(delay)),
                                             setting("Refresh Action", choice("Next Cue"))}),
                           makeCue("Instructions", "after")});
        stage.start();
        const auto screen = screenOf(stage);
        const ui::Rect bounds = stage.window()->bounds();
        // Pulls the list down by 300 points to start the refresh.
        stage.fingers().pan({bounds.midX(), 200}, {bounds.midX(), 500}, 0.5, 10, 1, 0.1);
        stage.pump(0.3);
        // With a delay of 2 it is still refreshing after 0.3 and after 1.3 seconds, and done by
        // 2.8. With -5 it must already be over after the first 0.3.
        if (delay > 0) {
            ASSERT_TRUE(screen->refreshControl->isRefreshing());
            stage.pump(1);
            EXPECT_EQ(stage.current(), QStringLiteral("one"));
            stage.pump(1.5);
        }
        EXPECT_FALSE(screen->refreshControl->isRefreshing());
        EXPECT_EQ(stage.current(), QStringLiteral("after"));
    }
}

TEST_F(ScrollingImageSeriesTest, ADoubleTapEndsTheStepAndTapTypeNoneRemovesTheTap) {
    ScreenStage stage({seriesCue("double", {setting("Tap Type", choice("Double Tap")), setting("Tap Action", choice("Next Cue"))}),
                       seriesCue("none", {setting("Tap Type", choice("None"))}), makeCue("Instructions", "after")});
    stage.start();
    const ui::Point middle{stage.window()->bounds().midX(), 300};
    stage.tap(middle);
    // Lets the time for a second tap run out, so that this single tap does not join the next one
    // into a double tap.
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), QStringLiteral("double"));
    stage.fingers().tap(middle, 2);
    stage.pump(1);
    ASSERT_EQ(stage.current(), QStringLiteral("none"));
    // The same double tap that ended the step before must do nothing now.
    stage.fingers().tap(middle, 2);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("none"));
    // The recogniser left by the first cue has to be gone, not merely idle.
    EXPECT_FALSE(screenOf(stage)->tapGesture);
}

TEST_F(ScrollingImageSeriesTest, PullToRefreshSwitchedOffDetachesTheControlAnEarlierCueAttached) {
    ScreenStage stage({seriesCue("on", {setting("Pull to Refresh", toggle(true))}), seriesCue("off", {setting("Pull to Refresh", toggle(false))})});
    stage.start();
    const auto screen = screenOf(stage);
    // The control is seen attached first, so the last check proves that the second cue detached it
    // and not that it was never there.
    EXPECT_TRUE(screen->refreshControl->isAttached());
    stage.next();
    ASSERT_EQ(stage.current(), QStringLiteral("off"));
    EXPECT_FALSE(screen->refreshControl->isAttached());
}

}  // namespace
}  // namespace velkaro
