/*
 * Plays Instagram and TikTok live cues on a test stage and checks the viewer badge, the comment
 * column and the torch as time and key presses move on. Cues are put together from named settings,
 * and comments come from text files written before play. Time is moved with pump, so the expected
 * numbers follow from the timer intervals: a comment rate of 2 means a new row each half second.
 * Where a timer's phase after play is not known, a test first reads the current count or settles
 * on a comment, then checks the change from there.
 */
#include "Velkaro/scenes/social/live/live_play_scene_view_controller.h"

#include "Velkaro/scenes/social/live/live_test_stage.h"
#include "Velkaro/scenes/social/live/live_viewer_count.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

QString viewers(qint64 start) { return setting(QStringLiteral("Starting Viewers"), number(start, 100000)); }
QString rate(double perSecond) { return setting(QStringLiteral("Comment Rate"), decimal(perSecond)); }
// The same setting as a whole number instead of a decimal, so both forms of the value are covered.
QString wholeRate(qint64 perSecond) { return setting(QStringLiteral("Comment Rate"), number(perSecond)); }

// Rows count from one, as currentCommentCount does: with one row in, the newest text is c1.
QString commentNumber(int row) { return QStringLiteral("c%1").arg(row); }

// The newest row shown, or nothing before the first.
QString newestComment(LiveStreamSceneViewController& screen) {
    // last() must not be called on an empty list, so the empty case is answered first.
    const QStringList shown = shownComments(screen);
    return shown.isEmpty() ? QString() : shown.last();
}

// The viewer badge widens for a long number, on the camera and the viewing screens of both apps: the
// count is read whole, never cut short with an ellipsis, and the badge stays clear of the close button.
TEST(LivePlayTest, TheViewerBadgeShowsEveryCountWhole) {
    struct Screen {
        const char* tag;
        const char* mode;
    };
    const Screen screens[] = {{"InstagramLive", "Viewing"}, {"TiktokLive", "Viewing"}, {"InstagramLive", "Recording"}, {"TiktokLive", "Recording"}};
    for (const Screen& shown : screens) {
        // 998 has no thousands dot, 1000 is the first count with one and 100000 is the longest, so
        // the badge is measured at three widths.
        for (const qint64 count : {998, 1000, 100000}) {
            SCOPED_TRACE(std::string(shown.tag) + " " + shown.mode + " " + std::to_string(count));
            LiveStage live;
            // An increase of 0 keeps the badge at the starting count, so its text can be compared
            // exactly.
            live.play({live.cue(QString::fromLatin1(shown.tag), QStringLiteral("live"),
                                {setting(QStringLiteral("Starting Mode"), choice(QString::fromLatin1(shown.mode))), viewers(count),
                                 setting(QStringLiteral("Viewers Increasing"), number(0))})});
            const auto screen = live.screen();
            ASSERT_TRUE(screen);
            const ui::Label& label = *screen->countLabelView;
            EXPECT_EQ(label.text(), liveViewerText(count));
            // A frame narrower than the intrinsic width would mean a shortened text; the 0.01
            // absorbs rounding in the layout.
            EXPECT_GE(label.frame().size.width + 0.01, label.intrinsicContentSize().width);
            EXPECT_LE(screen->countRootView->frame().maxX(), screen->closeButton->frame().minX());
        }
    }
}

// Comment rows come in without separator lines between them, each laid out whole (its texts beside its
// picture) also while it slides in at twenty a second.
TEST(LivePlayTest, CommentRowsShowNoSeparatorsAndComeInLaidOut) {
    for (const double perSecond : {2.0, 20.0}) {
        SCOPED_TRACE(perSecond);
        LiveStage live;
        live.writeComments(QStringLiteral("comments.txt"), 40);
        auto& stage = live.play({live.cue(QStringLiteral("InstagramLive"), QStringLiteral("watch"),
                                          {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing"))),
                                           liveData(QStringLiteral("comments.txt")), rate(perSecond)})});
        const auto screen = live.screen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->tableView->separatorStyle(), ui::TableViewCellSeparatorStyle::None);
        // At 2 a second a row comes every 0.5 seconds, at 20 every 0.05. Ten frames of 0.03 cover
        // 0.3 seconds, so the fast rate brings in several rows and the frames catch them on their
        // way.
        for (int frame = 0; frame < 10; ++frame) {
            stage.pump(0.03);
            stage.render();
            for (const auto& cell : screen->tableView->visibleCells()) {
                const auto row = std::dynamic_pointer_cast<LiveCommentCell>(cell);
                ASSERT_TRUE(row);
                // A cell without comment text has nothing to compare.
                if (row->commentLabel->text().isEmpty()) continue;
                EXPECT_GT(row->nameLabel->frame().minX(), row->iconView->frame().maxX()) << row->commentLabel->text().toStdString();
                EXPECT_GT(row->commentLabel->frame().minX(), row->iconView->frame().maxX());
            }
        }
    }
}

TEST(LivePlayTest, CommentsComeInAtTheRateOneRowATimeAndStopAfterTheLast) {
    LiveStage live;
    live.writeComments(QStringLiteral("comments.txt"), 5);
    auto& stage = live.play({live.cue(QStringLiteral("TiktokLive"), QStringLiteral("watch"),
                                      {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing"))),
                                       liveData(QStringLiteral("comments.txt")), rate(2)})});
    const auto screen = live.screen<TiktokLivePlaySceneViewController>();
    ASSERT_TRUE(screen);
    // Waits until a comment has just come in, so the next tick is a full interval away and the
    // half second below holds exactly one.
    settleAfterNextComment(stage, *screen);
    const int before = screen->currentCommentCount;
    // At most three rows may be in by now, so the next tick shows the fourth at the latest and the
    // last one is still to come.
    ASSERT_LT(before, 4);
    EXPECT_EQ(newestComment(*screen), commentNumber(before));
    // The next comes half a second later.
    stage.pump(0.5);
    EXPECT_EQ(screen->currentCommentCount, before + 1);
    EXPECT_EQ(newestComment(*screen), commentNumber(before + 1));
    // Five seconds hold ten ticks, more than the rows left. showNextComment returns once the next
    // row would be the sixth, so the count stays at five.
    stage.pump(5);
    EXPECT_EQ(screen->currentCommentCount, 5);
    EXPECT_EQ(newestComment(*screen), commentNumber(5));
    // A second start while one runs leaves the one timer and its rate.
    screen->startCommentTimer();
    // The timer outlives the last comment: showNextComment shows no further row but leaves it
    // running, and startCommentTimer returns at once when it finds it so.
    EXPECT_TRUE(screen->isCommentTimerRunning());
}

TEST(LivePlayTest, LoopingCommentsShowTheFirstAgainAfterTheLast) {
    LiveStage live;
    live.writeComments(QStringLiteral("three.txt"), 3);
    auto& stage = live.play({live.cue(QStringLiteral("InstagramLive"), QStringLiteral("watch"),
                                      {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing"))),
                                       liveData(QStringLiteral("three.txt")), wholeRate(1),
                                       setting(QStringLiteral("Loop Comments"), toggle(true))})});
    const auto screen = live.screen<InstagramLivePlaySceneViewController>();
    ASSERT_TRUE(screen);
    // Looping gives the table its fixed large row count at once instead of three rows; cellForRow
    // then picks the comment by remainder.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), LiveStreamSceneViewController::loopRowCount);
    // Three seconds at one a second use up the three comments, so the next to come in is a repeat.
    stage.pump(3);
    settleAfterNextComment(stage, *screen);
    const int rows = screen->currentCommentCount;
    ASSERT_GE(rows, 4);
    // Row numbers start at one and the comments repeat in threes: with 4 rows in, (4 - 1) % 3 + 1
    // gives c1.
    EXPECT_EQ(newestComment(*screen), commentNumber((rows - 1) % 3 + 1));
    stage.pump(1);
    // One row further on: 4 % 3 + 1 gives c2.
    EXPECT_EQ(newestComment(*screen), commentNumber(rows % 3 + 1));
}

// A rate of nothing, or less, brings no comment in and starts no timer.
TEST(LivePlayTest, ACommentRateOfZeroStartsNoTimer) {
    LiveStage live;
    live.writeComments(QStringLiteral("comments.txt"), 5);
    auto& stage = live.play({live.cue(QStringLiteral("TiktokLive"), QStringLiteral("watch"),
                                      {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing"))),
                                       liveData(QStringLiteral("comments.txt")), rate(0)})});
    const auto screen = live.screen<TiktokLivePlaySceneViewController>();
    ASSERT_TRUE(screen);
    stage.pump(3);
    EXPECT_FALSE(screen->isCommentTimerRunning());
    // The rows are in the table all the same, held below the column by its top inset; none of them
    // may be in view.
    EXPECT_TRUE(shownComments(*screen).isEmpty());
}

TEST(LivePlayTest, TheBadgeStartsAtTheStartingViewersAndMovesEachInterval) {
    // interval is the time to one tick and increment what that tick adds; cases without "Viewers
    // Increasing" expect 1.
    struct Case {
        const char* tag;
        QStringList settings;
        double interval;
        qint64 increment;
    };
    const QString viewing = setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing")));
    const QString interval = QStringLiteral("Seconds Between Viewer Increase");
    // 999 goes to 1000 and gains the dot, 1003 falls to 1001, and the case with 2 seconds shows
    // that Instagram uses the interval setting.
    const Case cases[] = {
        {"InstagramLive", {viewing, viewers(999)}, 1, 1},
        {"InstagramLive", {viewing, viewers(1003), setting("Viewers Increasing", number(-2))}, 1, -2},
        {"InstagramLive", {viewing, viewers(5), setting(interval, decimal(2))}, 2, 1},
        // The TikTok stream ticks every second whatever the Instagram interval says.
        {"TiktokLive", {viewing, viewers(1234567), setting(interval, decimal(5))}, 1, 1},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.settings.join(u' ').toStdString());
        LiveStage live;
        auto& stage = live.play({live.cue(QString::fromLatin1(check.tag), QStringLiteral("watch"), check.settings)});
        const auto screen = live.screen();
        ASSERT_TRUE(screen);
        // Read from the screen and not from the case, since a tick may already have passed during
        // play.
        const std::int64_t before = screen->viewerCount;
        EXPECT_EQ(screen->countLabelView->text(), liveViewerText(before));
        stage.pump(check.interval);
        EXPECT_EQ(screen->countLabelView->text(), liveViewerText(before + check.increment));
    }
}

// An interval of nothing starts no viewer timer: the badge keeps its starting number.
TEST(LivePlayTest, AViewerIntervalOfZeroKeepsTheStartingNumber) {
    LiveStage live;
    auto& stage = live.play({live.cue(QStringLiteral("InstagramLive"), QStringLiteral("watch"),
                                      {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing"))), viewers(1003),
                                       setting(QStringLiteral("Seconds Between Viewer Increase"), decimal(0))})});
    const auto screen = live.screen();
    ASSERT_TRUE(screen);
    // startViewerTimer gets no usable interval from 0 and returns without a timer, so three
    // seconds change nothing.
    stage.pump(3);
    EXPECT_EQ(screen->countLabelView->text(), QStringLiteral("1.003"));
    EXPECT_FALSE(screen->isViewerTimerRunning());
}

TEST(LivePlayTest, TheTiktokTorchFollowsTheSettingAndEnterAndGoesOffAtTheEnd) {
    // Both setting names reach the same torch flag: the set-up reads Flashlight first and
    // Flashright when that one is not set.
    for (const char* name : {"Flashlight", "Flashright"}) {
        SCOPED_TRACE(name);
        LiveStage live;
        auto& stage = live.play({live.cue(QStringLiteral("TiktokLive"), QStringLiteral("watch"),
                                          {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing"))),
                                           setting(QString::fromLatin1(name), toggle(true))}),
                                 makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
        EXPECT_TRUE(live.torch->on);
        stage.key(Qt::Key_Return);
        EXPECT_FALSE(live.torch->on);
        // Switched on again before leaving, so the last check shows the end of the scene putting
        // the torch out and not the key.
        stage.key(Qt::Key_Return);
        EXPECT_TRUE(live.torch->on);
        stage.next();
        EXPECT_EQ(stage.current(), QStringLiteral("after"));
        EXPECT_FALSE(live.torch->on);
    }
}

// Shown again, the screen plays as it did: the badge from its cue, comments from the start; a cue
// without "Starting Viewers" goes on from where the last run stopped.
TEST(LivePlayTest, EachArrivalStartsTheStreamAfresh) {
    LiveStage live;
    live.writeComments(QStringLiteral("comments.txt"), 4);
    const QString viewing = setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing")));
    forEachArrival(
        [&](const QString& label) {
            QStringList settings{viewing, liveData(QStringLiteral("comments.txt")), wholeRate(1)};
            // Only A2 leaves out the starting viewers, so its badge goes on from the count the
            // screen still holds.
            if (label != QStringLiteral("A2")) settings << viewers(40);
            return live.cue(QStringLiteral("InstagramLive"), label, settings);
        },
        [&](ScreenStage& stage, Arrival arrival) {
            const auto screen = stage.shown<InstagramLivePlaySceneViewController>();
            ASSERT_TRUE(screen);
            stage.window()->layoutIfNeeded();
            // Within the first second or two of the step.
            const std::int64_t start = arrival == Arrival::sameScreenAgain ? 42 : 40;
            EXPECT_GE(screen->viewerCount, start);
            // One tick may have passed before the check, hence two allowed counts.
            EXPECT_LE(screen->viewerCount, start + 1);
            EXPECT_EQ(screen->countLabelView->text(), liveViewerText(screen->viewerCount));
            // The set-up puts the count back to 0, so at one comment a second no more than one row
            // can be in yet.
            EXPECT_LE(screen->currentCommentCount, 1);
            settleAfterNextComment(stage, *screen);
            EXPECT_EQ(newestComment(*screen), commentNumber(screen->currentCommentCount));
            EXPECT_LE(screen->currentCommentCount, 2);
            EXPECT_TRUE(showsOnScreen(*screen->liveIconImageView));
        });
}

}  // namespace
}  // namespace velkaro
