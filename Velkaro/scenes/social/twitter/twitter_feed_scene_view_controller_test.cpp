/*
 * Plays feed cues on a test stage and checks the screen through its public views. Each test builds
 * a stage from one or more cues, starts it and takes the shown screen; stage.next() moves to the
 * following cue, and tests that do so keep using the same screen to see what carries over. The
 * fixture's helpers write the thread file and make rows, so expected texts and counts come from
 * post() and the order of the names. Geometry is compared with worked numbers, and drawing through
 * rendered pixels.
 */
#include "Velkaro/scenes/social/twitter/twitter_feed_scene_view_controller.h"

#include "Velkaro/scenes/social/twitter/social_feed_test_fixture.h"
#include "Velkaro/scenes/social/twitter/social_post_view.h"
#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"
#include "Velkaro/scenes/social/twitter/twitter_tweet_image_table_view_cell.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = TwitterFeedSceneViewController;

class TwitterFeedTest : public SocialFeedFixture {
protected:
    // Registered once for the whole suite, before a stage asks for the screen by its key.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // Three posts, of which only the second has a picture. Without settings the first step keeps
    // the screen's defaults: the X look and no repeat.
    std::shared_ptr<Cue> feed(const QString& label, QStringList settings = {}) const {
        return feedCue(QStringLiteral("TwitterFeed"), label,
                       {post("Anna", "first post"), post("Ben", "with a picture", "red.png"), post("Carla", "third")},
                       std::move(settings));
    }
    // Asks the screen itself for a cell, so it also reaches rows that aren't visible. Such a cell
    // need not be laid out; tests that need frames ask the table instead.
    static std::shared_ptr<TwitterTweetTableViewCell> row(Screen& screen, int index) {
        return std::dynamic_pointer_cast<TwitterTweetTableViewCell>(
            screen.cellForRow(*screen.chrome.tableView, ui::IndexPath::forRow(index, 0)));
    }
    static double barHeight(Screen& screen) { return screen.chrome.topToolBar->frame().size.height; }
    // Scrolls the list up by distance points from rest.
    static void scrollUp(Screen& screen, double distance) {
        const auto& table = screen.chrome.tableView;
        // At rest the offset is minus the top inset, so each call measures from rest and not from
        // where the last one ended. With an inset of 104, a distance of 10 gives -94.
        table->setContentOffset({0, distance - table->contentInset().top});
    }
};

TEST_F(TwitterFeedTest, TheBarCollapsesByDeviceAndLookAndTheIconRowFadesOnTheWay) {
    struct Case {
        const char* model;
        bool useX;
        double full, minimum;
    };
    // The classic rows are the plain device heights, 64 and 44, 84 and 44, 104 and 64. Each X row
    // adds 40 to both for the top tabs.
    const Case cases[] = {{"iPhone12,8", true, 104, 84},  {"iPhone12,8", false, 64, 44},  {"iPhone14,2", true, 124, 84},
                          {"iPhone14,2", false, 84, 44},  {"iPhone16,1", true, 144, 104}, {"iPhone16,1", false, 104, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.useX ? " X" : " classic"));
        // Set before the stage is made, so that the screen reads its metrics from this device.
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        ScreenStage stage({feed("a", {setting("Use X", toggle(c.useX))})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_DOUBLE_EQ(barHeight(*screen), c.full);
        EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->alpha(), 1);
        // Half of the way from full to minimum: for 104 and 84 that is 10 points, which leaves a
        // bar of 94 and an icon row at half its opacity.
        scrollUp(*screen, (c.full - c.minimum) / 2);
        EXPECT_DOUBLE_EQ(barHeight(*screen), (c.full + c.minimum) / 2);
        EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->alpha(), 0.5);
        // The icon row hangs from the bar's bottom edge, on the top tabs in the X look.
        EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->frame().maxY(), barHeight(*screen) - (c.useX ? 40 : 0));
        // Far beyond the 20 or 40 points the bar can travel, so it has to stop at its minimum.
        scrollUp(*screen, 500);
        EXPECT_DOUBLE_EQ(barHeight(*screen), c.minimum);
        EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->alpha(), 0);
        // The tabs stay opaque while the icons fade, because the screen sets fadesTopTabs to
        // false.
        EXPECT_DOUBLE_EQ(screen->chrome.topTabBarView->alpha(), 1);
        // Pulls the list 80 points below rest. The bar returns to its full height but doesn't
        // stretch past it.
        scrollUp(*screen, -80);
        EXPECT_DOUBLE_EQ(barHeight(*screen), c.full);
    }
}

TEST_F(TwitterFeedTest, TheLooksShowTheirTabsAndTheClassicLookTakesTheTopTabsAway) {
    // The first and last cues both leave "Use X" out: the first gets the default, the last what
    // the classic step before it set.
    ScreenStage stage({feed("x"), feed("classic", {setting("Use X", toggle(false))}), feed("still classic")});
    stage.start();
    auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->chrome.bottomView->arrangedSubviews().size(), 6u);
    ASSERT_TRUE(screen->chrome.topTabBarView->superview());
    EXPECT_EQ(screen->chrome.topTabBarView->arrangedSubviews().size(), 2u);
    // A tab other than the first shows that the bar's width is shared out evenly, here in sixths.
    EXPECT_DOUBLE_EQ(screen->chrome.bottomView->arrangedSubviews()[1]->frame().size.width,
                     screen->view()->bounds().size.width / 6);
    stage.next();
    EXPECT_EQ(screen->chrome.bottomView->arrangedSubviews().size(), 4u);
    EXPECT_FALSE(screen->chrome.topTabBarView->superview());
    // With no row of top tabs beneath it, the icon row reaches down to the bar's own bottom edge.
    EXPECT_DOUBLE_EQ(screen->chrome.topToolBarOverlayView->frame().maxY(), barHeight(*screen));
    // "Use X" left out keeps the classic look.
    stage.next();
    EXPECT_EQ(screen->chrome.bottomView->arrangedSubviews().size(), 4u);
}

TEST_F(TwitterFeedTest, AtTheEndOfTheListTheScrollBarStopsClearOfTheBottomBar) {
    // Repeat makes the list far longer than the screen, so that it has an end to scroll to.
    ScreenStage stage({feed("a", {setting("Repeat", toggle(true))})});
    stage.start();
    stage.render();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& table = screen->chrome.tableView;
    table->setContentOffset(table->maximumContentOffset());
    // The scroll bar is looked at during a drag, and the drag of one point barely moves the list
    // from its end.
    table->beginDragging();
    table->dragTo({0, 1});
    screen->view()->layoutIfNeeded();
    const auto bar = table->scrollIndicatorLayer(true);
    ASSERT_TRUE(bar);
    // The bar's frame is in the content's coordinates; taking off the offset gives its place in
    // the visible part.
    const double barBottom = bar->frame().maxY() - table->contentOffset().y;
    EXPECT_LE(barBottom, table->bounds().size.height - TwitterProfileLook::bottomInsetExtra);
    // The two bounds leave a band of 10 points: the one above fails if the bar runs under the
    // bottom tabs, this one if it stops well short of them.
    EXPECT_GT(barBottom, table->bounds().size.height - TwitterProfileLook::bottomInsetExtra - 10);
    table->endDragging({0, 0});
}

TEST_F(TwitterFeedTest, RowsShowTheirPostsWithPicturesInImageRowsAndRepeatWrapsRound) {
    ScreenStage stage({feed("a", {setting("Repeat", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->chrome.tableView->numberOfRowsInSection(0), Screen::repeatRowCount);
    // Rows 3 and 4 start the list of three over again.
    const char* names[] = {"Anna", "Ben", "Carla", "Anna", "Ben"};
    for (int index = 0; index < 5; ++index) {
        const auto cell = row(*screen, index);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->userNameLabel->text(), names[index]) << index;
        const auto image = std::dynamic_pointer_cast<TwitterTweetImageTableViewCell>(cell);
        // Only Ben's post has a picture, and it comes up at rows 1 and 4, where the index leaves 1
        // after division by 3.
        EXPECT_EQ(image != nullptr, index % 3 == 1) << index;
        if (image) {
            EXPECT_EQ(image->contentImageView->image().pixels().pixel(5, 5), qRgb(255, 0, 0));
        }
    }
    // The handle is "@" and the name in lower case, as post() writes it, and the count is shown as
    // the text it was, not as a number.
    const auto first = row(*screen, 0);
    EXPECT_EQ(first->screenNameLabel->text(), "@anna");
    EXPECT_EQ(first->contentLabel->attributedText().string(), "first post");
    EXPECT_EQ(first->retweetCount->text(), "2.5K");
    // The first visible row is laid out under the bar and its text shows.
    const auto shown = screen->chrome.tableView->cellForRow(ui::IndexPath::forRow(0, 0));
    ASSERT_TRUE(shown);
    // A post view alone never measures less than 72, so a height of 60 or less would mean the row
    // wasn't sized by its content.
    EXPECT_GT(shown->frame().size.height, 60);
}

// Under its text every post shows its reply, repost, like and share icons, each of the first three before
// its count, in both looks.
TEST_F(TwitterFeedTest, APostShowsItsActionIconsBeforeItsCounts) {
    for (const Appearance look : {Appearance::os17, Appearance::os26}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({feed("a")}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto shown = std::dynamic_pointer_cast<TwitterTweetTableViewCell>(screen->chrome.tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
        ASSERT_TRUE(shown);
        // The post view adds its counts directly to itself, so a count's superview leads back to
        // it and its icons.
        const auto post = std::dynamic_pointer_cast<SocialPostView>(shown->replyCount->superview());
        ASSERT_TRUE(post);
        const QImage frame = stage.render();
        // Pixels of the rendered frame per point of the window, needed because the boxes below are
        // in points.
        const double scale = frame.width() / stage.window()->bounds().size.width;
        const std::shared_ptr<ui::Label> counts[] = {shown->replyCount, shown->retweetCount, shown->favoriteCount};
        for (std::size_t action = 0; action < post->actionIcons.size(); ++action) {
            const auto& icon = post->actionIcons[action];
            SCOPED_TRACE(SocialPostView::actionPictures[action].toStdString());
            EXPECT_FALSE(icon->image().isNull());
            // Converting to no view gives window coordinates, which match the rendered frame.
            const ui::Rect box = icon->convertRect(icon->bounds(), nullptr);
            ASSERT_GT(box.size.width, 10);
            // The icon is drawn: some of its pixels are the counts' grey, not the row's white.
            int inked = 0;
            for (int y = int(box.minY() * scale); y < int(box.maxY() * scale); ++y) {
                // Each pixel with a grey value below 200 adds one. The counts' colour comes to
                // about 96 and white to 255, so the limit lies well between them.
                for (int x = int(box.minX() * scale); x < int(box.maxX() * scale); ++x) inked += qGray(frame.pixel(x, y)) < 200;
            }
            EXPECT_GT(inked, 10);
            // Share is the fourth icon and has no count to compare with.
            if (action < std::size(counts)) {
                // By the layout the icon ends 18 points into its quarter and the count starts at
                // 22.
                EXPECT_LE(icon->frame().maxX(), counts[action]->frame().minX());
            }
        }
        EXPECT_EQ(shown->favoriteCount->text(), "30");
    }
}

TEST_F(TwitterFeedTest, ShortLinesAreSkippedAndAnEmptyListUnderRepeatShowsNoRows) {
    // The middle line has two fields where post() writes nine. It has to vanish without leaving a
    // blank row, so Ben moves up to row 1.
    ScreenStage stage({feedCue("TwitterFeed", "short", {post("Anna", "one"), "too\tshort", post("Ben", "two")}),
                       feedCue("TwitterFeed", "empty", {}, {setting("Repeat", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->chrome.tableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(row(*screen, 1)->userNameLabel->text(), "Ben");
    stage.next();
    // Repeat over no posts has to give 0 and not repeatRowCount, or the cells would take a row
    // number modulo 0.
    EXPECT_EQ(screen->chrome.tableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(screen->chrome.tableView->visibleCells().empty());
    EXPECT_FALSE(stage.render().isNull());
}

TEST_F(TwitterFeedTest, AvatarLogoAndDotFollowTheirSettings) {
    // The fixture writes red.png before each test and points the file setting at its own folder.
    ScreenStage stage({feed("a", {setting("User Icon", R"({"TypeID": "ImageFileSetting", "FileName": "red.png"})"),
                                  setting("Use Logo", toggle(false))}),
                       feed("b", {setting("Hide User Icon", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->chrome.iconView->image().pixels().pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_TRUE(screen->chrome.topCenterImageView->isHidden());
    // The first step doesn't mention hiding the avatar, so the dot is still there.
    EXPECT_FALSE(screen->topLeftDotImageView->isHidden());
    EXPECT_DOUBLE_EQ(screen->chrome.iconView->frame().size.width, 28);
    stage.next();
    EXPECT_TRUE(screen->chrome.iconView->isHidden());
    EXPECT_TRUE(screen->topLeftDotImageView->isHidden());
    // Settings left out keep what the last step showed.
    EXPECT_TRUE(screen->chrome.topCenterImageView->isHidden());
    // Hiding the avatar only hides the view; its picture from the first step is still in it.
    EXPECT_EQ(screen->chrome.iconView->image().pixels().pixel(2, 2), qRgb(255, 0, 0));
}

TEST_F(TwitterFeedTest, ATapOnAPostEndsTheStepInEveryArrival) {
    // Fixes the device, so that the X bar's height is known to be 64 + 40 = 104 in every arrival.
    const ui::ScopedDevice device(*ui::Device::preset("iPhone12,8"));
    forEachArrival([&](const QString& label) { return feed(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       EXPECT_DOUBLE_EQ(barHeight(*screen), 104);
                       // The list rests with its first row just under the bar, at minus the bar's
                       // height.
                       EXPECT_DOUBLE_EQ(screen->chrome.tableView->contentOffset().y, -104);
                       const auto first = screen->chrome.tableView->cellForRow(ui::IndexPath::forRow(0, 0));
                       ASSERT_TRUE(first);
                       EXPECT_EQ(std::dynamic_pointer_cast<TwitterTweetTableViewCell>(first)->userNameLabel->text(), "Anna");
                       // Read before the tap, because the tap moves the stage on and the check
                       // below compares the two.
                       const QString label = stage.current();
                       stage.tap(*first);
                       EXPECT_NE(stage.current(), label);
                   });
}

}  // namespace
}  // namespace velkaro
