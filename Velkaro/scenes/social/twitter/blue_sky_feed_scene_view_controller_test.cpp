/*
 * Plays BlueSky feed cues on a test stage and reads the result from the live screen: bar frames,
 * alphas, rows and the label of the current step. Each test builds a stage from cues, starts it,
 * and asks it for the shown screen before touching the chrome. Scrolling is done by setting the
 * list's content offset, so the bar moves through the same path as under a finger. Tests that
 * depend on bar heights fix the device first, because the full and minimum heights differ by
 * model.
 */
#include "Velkaro/scenes/social/twitter/blue_sky_feed_scene_view_controller.h"

#include "Velkaro/scenes/social/twitter/blue_sky_tweet_table_view_cell.h"
#include "Velkaro/scenes/social/twitter/social_feed_test_fixture.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = BlueSkyFeedSceneViewController;

// Registers the screen once for the whole suite, before a stage has to find it for a cue.
class BlueSkyFeedTest : public SocialFeedFixture {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // Three posts that differ where the rows do: the first carries an extra tab-separated field,
    // the second has no name but a picture, the third is plain.
    std::shared_ptr<Cue> feed(const QString& label, QStringList settings = {}) const {
        return feedCue(QStringLiteral("BlueSkyFeed"), label,
                       {post("Anna", "first") + QStringLiteral("\tReposted by Ben"), post("", "no name", "red.png"),
                        post("Carla", "third")},
                       std::move(settings));
    }
    // Asks the screen for the cell instead of the table, so a row that is not visible can be read
    // too. Gives null if the cell is of another type.
    static std::shared_ptr<BlueSkyTweetTableViewCell> row(Screen& screen, int index) {
        return std::dynamic_pointer_cast<BlueSkyTweetTableViewCell>(
            screen.cellForRow(*screen.chrome.tableView, ui::IndexPath::forRow(index, 0)));
    }
    static double barHeight(Screen& screen) { return screen.chrome.topToolBar->frame().size.height; }
    // At rest the offset is minus the top inset, so distance counts from there: with an inset of
    // 144, a distance of 30 sets the offset to -114.
    static void scrollUp(Screen& screen, double distance) {
        const auto& table = screen.chrome.tableView;
        table->setContentOffset({0, distance - table->contentInset().top});
    }
};

TEST_F(BlueSkyFeedTest, TheBarCollapsesByDeviceAndBothRowsFadeTogether) {
    struct Case {
        const char* model;
        double full, minimum;
    };
    // The bar can give up 60 points on the first model and 80 on the other two, which makes the
    // halfway scroll below 30, 40 and 40 points.
    for (const Case& c : {Case{"iPhone12,8", 104, 44}, Case{"iPhone14,2", 124, 44}, Case{"iPhone16,1", 144, 64}}) {
        SCOPED_TRACE(c.model);
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        ScreenStage stage({feed("a")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_DOUBLE_EQ(barHeight(*screen), c.full);
        ASSERT_TRUE(screen->chrome.topTabBarView->superview());
        EXPECT_EQ(screen->chrome.topTabBarView->arrangedSubviews().size(), 3u);
        EXPECT_EQ(screen->chrome.bottomView->arrangedSubviews().size(), 5u);
        scrollUp(*screen, (c.full - c.minimum) / 2);
        EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->alpha(), 0.5);
        EXPECT_DOUBLE_EQ(screen->chrome.topTabBarView->alpha(), 0.5);
        // Far more than the bar can give up, so the height stops at the minimum, where the alpha
        // reaches 0.
        scrollUp(*screen, 1000);
        EXPECT_DOUBLE_EQ(barHeight(*screen), c.minimum);
        EXPECT_DOUBLE_EQ(screen->chrome.topTabBarView->alpha(), 0);
    }
}

TEST_F(BlueSkyFeedTest, ThirtyPointsUpOnAPlainPhoneShowsTheBarHalfFaded) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone12,8"));
    ScreenStage stage({feed("a")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    scrollUp(*screen, 30);
    // 104 less 30 is 74; of the 60 points between 104 and 44, 30 are left, hence the alpha of 0.5.
    EXPECT_DOUBLE_EQ(barHeight(*screen), 74);
    EXPECT_DOUBLE_EQ(screen->chrome.topTabBarView->alpha(), 0.5);
    // The tab row hangs from the bar's bottom edge, the icon row on top of it.
    EXPECT_DOUBLE_EQ(screen->chrome.topTabBarView->frame().maxY(), 74);
    // The 40 point tab row takes the bar's lower part, from 34 to 74, so the icon row ends at 34.
    EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->frame().maxY(), 34);
    EXPECT_DOUBLE_EQ(screen->chrome.iconView->frame().size.width, 20);
}

TEST_F(BlueSkyFeedTest, RowsHideAnEmptyNameAndAnEmptyExtraLineAndShowPictures) {
    // Repeat is on so that the list has a row 3, past its three posts.
    ScreenStage stage({feed("a", {setting("Repeat", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    auto first = row(*screen, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->replyLabel->text(), "Reposted by Ben");
    EXPECT_FALSE(first->replyLabel->superview()->isHidden());
    EXPECT_FALSE(first->userNameLabel->isHidden());
    EXPECT_TRUE(first->contentImageView->isHidden());
    const auto second = row(*screen, 1);
    // Only the display name's label is hidden for an empty name; the screen name's label still
    // gets its text.
    EXPECT_TRUE(second->userNameLabel->isHidden());
    EXPECT_EQ(second->screenNameLabel->text(), "@");
    // The label sits in a row of its own, and it is that row which is hidden, not the label.
    EXPECT_TRUE(second->replyLabel->superview()->isHidden());
    EXPECT_EQ(second->contentImageView->image().pixels().pixel(3, 3), qRgb(255, 0, 0));
    // Three posts repeat in file order, so row 3 is post 0 again.
    EXPECT_EQ(row(*screen, 3)->contentLabel->attributedText().string(), "first");
}

TEST_F(BlueSkyFeedTest, ShortLinesAreSkippedAndAnEmptyListUnderRepeatShowsNoRows) {
    // The first cue's line with two fields is dropped, leaving one post. The second has no posts
    // at all, where Repeat must give 0 rows and not the endless count.
    ScreenStage stage({feedCue("BlueSkyFeed", "short", {"a\tb", post("Ben", "kept")}),
                       feedCue("BlueSkyFeed", "empty", {}, {setting("Repeat", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->chrome.tableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(row(*screen, 0)->userNameLabel->text(), "Ben");
    stage.next();
    // Read through the screen found before the step changed: the next feed cue is shown by the
    // same screen, which has to drop the earlier post.
    EXPECT_EQ(screen->chrome.tableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(screen->chrome.tableView->visibleCells().empty());
    EXPECT_FALSE(stage.render().isNull());
}

TEST_F(BlueSkyFeedTest, TapToContinueDecidesWhetherATapOnAPostEndsTheStep) {
    // The second cue leaves the setting out on purpose: it follows a step that turned it off on
    // the same screen, and the value carries over. The third turns it on again.
    ScreenStage stage({feed("off", {setting("Tap to continue", toggle(false))}), feed("still off"), feed("on", {setting("Tap to continue", toggle(true))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    for (const char* label : {"off", "still off"}) {
        ASSERT_EQ(stage.current(), label);
        const auto first = screen->chrome.tableView->cellForRow(ui::IndexPath::forRow(0, 0));
        ASSERT_TRUE(first);
        stage.tap(*first);
        EXPECT_EQ(stage.current(), label);
        // The row may flash, but it must not stay selected once the tap is over.
        EXPECT_FALSE(screen->chrome.tableView->indexPathForSelectedRow());
        stage.next();
    }
    ASSERT_EQ(stage.current(), "on");
    stage.tap(*screen->chrome.tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    EXPECT_EQ(stage.current(), "after");
}

TEST_F(BlueSkyFeedTest, EveryArrivalStartsAtTheTopWithTheBarWhole) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
    // Runs the same checks for each way of arriving at the feed that the fixture knows.
    forEachArrival([&](const QString& label) { return feed(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       EXPECT_DOUBLE_EQ(barHeight(*screen), 144);
                       EXPECT_DOUBLE_EQ(screen->chrome.topTabBarView->alpha(), 1);
                       EXPECT_EQ(screen->chrome.topTabBarView->arrangedSubviews().size(), 3u);
                       const auto first = screen->chrome.tableView->cellForRow(ui::IndexPath::forRow(0, 0));
                       ASSERT_TRUE(first);
                       EXPECT_EQ(std::dynamic_pointer_cast<BlueSkyTweetTableViewCell>(first)->userNameLabel->text(), "Anna");
                       // Scrolled away during the step, the next arrival starts at the top again; without a
                       // setting a tap on a post ends the step.
                       scrollUp(*screen, 200);
                       // After the scroll the first row may be out of view, so the tap goes to the
                       // last visible one.
                       const auto shown = screen->chrome.tableView->visibleCells();
                       ASSERT_FALSE(shown.empty());
                       // Taken before the tap, since the tap is expected to change the current
                       // step.
                       const QString label = stage.current();
                       stage.tap(*shown.back());
                       EXPECT_NE(stage.current(), label);
                   });
}

}  // namespace
}  // namespace velkaro
