/*
 * Runs the Instagram feed scene on a stage and checks what it shows after cues, drags, taps and
 * zooms. Each test but the one on a single post's picture builds a ScreenStage from cues, starts
 * it, takes the shown screen and compares its views with expected values. Posts travel as
 * tab-separated lines: a cue carries them, the screen turns them into dataList, and cellForRow
 * fills a cell from an entry. Animations and video loads need time, so a test pumps the stage
 * before reading their result. Tests that name a device or install a fake video system do so
 * before they build the stage.
 */
#include "Velkaro/scenes/social/instagram/instagram_scene_view_controller.h"

#include "Velkaro/scenes/social/instagram/instagram26_scene_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_home26_image_table_view_cell.h"
#include "Velkaro/scenes/social/instagram/instagram_home26_movie_table_view_cell.h"
#include "Velkaro/scenes/social/instagram/instagram_home_movie_table_view_cell.h"
#include "platform/ui/layers/layer.h"
#include "Velkaro/scenes/social/twitter/social_feed_test_fixture.h"
#include "Velkaro/uikit/image_zoom_overlay.h"
#include "platform/media/fake_video_system.h"
#include "platform/media/test_video_fixture.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/values/device.h"

#include <set>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = InstagramSceneViewController;

// Supplies the cue text and cell lookups the tests share. Its helpers call the screen's table and
// scroll methods directly, so a test can ask for a row that is not visible or release a drag at an
// exact velocity.
class InstagramFeedTest : public SocialFeedFixture {
protected:
    // Registration runs once for the suite, before the first test, because the stage finds the
    // screen through it when a cue arrives.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // name, location, thumbnail, media, likes, caption, date, comments
    static QString line(const QString& name, const QString& media, const QString& likes, const QString& comments) {
        // The empty strings hold the location and thumbnail places. Fields are found by position,
        // so leaving one out would move the media name into the wrong column.
        return QStringList{name, QString(), QString(), media, likes, QStringLiteral("hi #sun"), QStringLiteral("1 DAY AGO"), comments}
            .join(u'\t');
    }
    std::shared_ptr<Cue> feed(const QString& label, QStringList settings = {}) const {
        // The three posts cover the count wordings: anna has zero likes and comments, ben has 999
        // likes and 2500 comments for plurals and digit grouping, and carla has one of each. Only
        // anna names a picture.
        return feedCue(QStringLiteral("Instagram"), label,
                       {line("anna", "red.png", "0", "0"), line("ben", "", "999", "2500"), line("carla", "", "1", "1")},
                       std::move(settings));
    }
    static std::shared_ptr<InstagramHomeTableViewCell> row(Screen& screen, int index) {
        // The cell comes from the screen's own data source call and not from the visible cells, so
        // the row is filled for the current step even if the table does not show it. A cell of
        // another kind gives null.
        return std::dynamic_pointer_cast<InstagramHomeTableViewCell>(
            screen.cellForRow(*screen.tableView, ui::IndexPath::forRow(index, 0)));
    }
    static std::shared_ptr<InstagramHome26TableViewCell> row26(Screen& screen, int index) {
        // Gives null unless the newest look built the row, so callers assert on it before they
        // touch the cell.
        return std::dynamic_pointer_cast<InstagramHome26TableViewCell>(
            screen.cellForRow(*screen.tableView, ui::IndexPath::forRow(index, 0)));
    }
    static double barHeight(Screen& screen) { return screen.toolBar->frame().size.height; }
    // A drag of the feed by distance points (up is positive), released with velocity.
    static void drag(Screen& screen, double distance, double velocity) {
        auto& table = *screen.tableView;
        screen.scrollViewWillBeginDragging(table);
        table.setContentOffset({0, table.contentOffset().y + distance});
        // The target is read after the offset has moved, so the release proposes to stay where the
        // drag ended, and the velocity alone carries the direction.
        ui::Point target = table.contentOffset();
        screen.scrollViewWillEndDragging(table, {0, velocity}, target);
    }
};

TEST_F(InstagramFeedTest, TheBarAndItsImagesFollowDeviceAndSettings) {
    struct Case {
        const char* model;
        bool legacy, hideLogo, hideToolBar;
        double open;
    };
    // Each open height is the status bar plus 44: 104 is 60 + 44, 84 is 40 + 44 and 64 is 20 + 44.
    // The second and third rows hide the logo in opposite sets, and the last two hide the tool bar
    // in both sets.
    const Case cases[] = {{"iPhone16,1", false, false, false, 104}, {"iPhone14,2", true, true, false, 84},
                          {"iPhone12,8", false, true, true, 64},    {"iPhone12,8", true, false, true, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Declared before the stage, so the stage is built and torn down while this device is in
        // force.
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        ScreenStage stage({feed("a", {setting("Legacy Mode", toggle(c.legacy)), setting("Hide Logo", toggle(c.hideLogo)),
                                      setting("Hide ToolBar", toggle(c.hideToolBar))})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_DOUBLE_EQ(barHeight(*screen), c.open);
        // The logo is on the left in the newer set and in the centre in the classic one.
        EXPECT_EQ(screen->leftBarImageView->isHidden(), c.hideLogo && !c.legacy);
        EXPECT_EQ(screen->centerBarImageView->isHidden(), c.hideLogo && c.legacy);
        EXPECT_EQ(screen->toolBar->isHidden(), c.hideToolBar);
        // The separate status bar view stands in only when the tool bar is hidden; the two are
        // never shown together.
        EXPECT_EQ(screen->statusBarView->isHidden(), !c.hideToolBar);
        EXPECT_FALSE(screen->rightBarImageView->isHidden());
        // The first post starts under the open bar, or under the status bar without it.
        const auto first = screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0));
        ASSERT_TRUE(first);
        // The cell's origin is converted to the screen's coordinates, so the check covers the
        // table's position, inset and offset together. For the iPhone12,8 cases it expects 64 - 44
        // = 20.
        EXPECT_DOUBLE_EQ(first->convertPoint({0, 0}, screen->view().get()).y,
                         c.hideToolBar ? c.open - 44 : c.open);
        // The height holds in every case, also where the view is hidden.
        EXPECT_DOUBLE_EQ(screen->statusBarView->frame().size.height, c.open - 44);
        // Row 1 is ben with 2500 comments, which shows both the digit grouping and the wording of
        // each set.
        EXPECT_EQ(row(*screen, 1)->commentCountLabel->text(), c.legacy ? "View 2,500 comments" : "View All 2,500 comments");
    }
}

TEST_F(InstagramFeedTest, TheNewestLookShowsItsOwnBarsWhateverLegacyModeSays) {
    struct Case {
        Appearance look;
        bool newest;
    };
    for (const Case& c : {Case{Appearance::os18, false}, Case{Appearance::os26, true}, Case{Appearance::os27, true}}) {
        SCOPED_TRACE(static_cast<int>(c.look));
        // The two feeds give opposite values for both settings, and the last one switches them off
        // by name. The Dialer cue between them makes the second arrival a return from another
        // screen.
        ScreenStage stage({feed("legacy", {setting("Legacy Mode", toggle(true)), setting("Hide Logo", toggle(true))}),
                           makeCue(QStringLiteral("Dialer"), QStringLiteral("other")), feed("again", {setting("Hide Logo", toggle(false)), setting("Legacy Mode", toggle(false))})},
                          c.look);
        stage.start();
        for (int arrival = 0; arrival < 2; ++arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            // The screen is fetched through its base type, and the cast then tells which look was
            // built. A null result is the expected one for os18.
            const auto newest = std::dynamic_pointer_cast<Instagram26SceneViewController>(screen);
            EXPECT_EQ(bool(newest), c.newest);
            // The logo sits in the centre from the newest look on, and in the classic set before it.
            EXPECT_EQ(screen->centerBarImageView->isHidden(), arrival == 0);
            EXPECT_FALSE(screen->leftBarImageView->isHidden());
            EXPECT_GT(screen->leftBarImageView->image().size().width, 0);
            if (newest) {
                // The newest rows show the counts beside their icons; "Legacy Mode" gives them the older, larger picture.
                const auto cell = row26(*screen, 1);
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->commentCountLabel->text(), "2500");
                // The radius is half the picture's side, which makes it a circle: 50 / 2 = 25 in
                // Legacy Mode and 32 / 2 = 16 without it.
                EXPECT_DOUBLE_EQ(cell->profileImageView->layer()->cornerRadius(), arrival == 0 ? 25 : 16);
                // The older tab bar is made transparent and not removed, because its frame still
                // gives the new bottom bar its place, as the frame check below shows.
                EXPECT_DOUBLE_EQ(screen->tabBar->alpha(), 0);
                EXPECT_EQ(newest->bottomIcons->arrangedSubviews().size(), 5u);
                EXPECT_EQ(newest->bottomBar->frame(), screen->tabBar->frame());
                EXPECT_DOUBLE_EQ(screen->leftBarImageView->frame().midY(), screen->rightBarImageView->frame().midY());
                // The icons keep a common centre line, and the right one ends 18 points above the
                // tool bar's lower edge.
                EXPECT_DOUBLE_EQ(screen->rightBarImageView->frame().maxY(), screen->toolBar->frame().maxY() - 18);
            } else {
                EXPECT_DOUBLE_EQ(screen->tabBar->alpha(), 1);
                EXPECT_EQ(row(*screen, 1)->commentCountLabel->text(), arrival == 0 ? "View 2,500 comments" : "View All 2,500 comments");
            }
            // Two steps lead from the first feed past the Dialer cue to the second feed, where the
            // loop checks the other settings.
            stage.next();
            stage.next();
        }
    }
}

// The newest look's rows show the same icons in either set, but "Legacy Mode" gives them the older, larger
// profile picture and the older unliked heart.
TEST_F(InstagramFeedTest, TheNewestLookRowsShowTheOlderPictureAndHeartInLegacyMode) {
    struct Case {
        bool legacy;
        double profileSide;
        const char* unlikedHeart;
    };
    // Only the picture's side and the unliked heart depend on the setting, so only they stand in
    // the table. The other three icons are checked against fixed names for both cases.
    for (const Case& c : {Case{false, 32, "instagram_icon_favorite_v2"}, Case{true, 50, "instagram_icon_favorite"}}) {
        SCOPED_TRACE(c.legacy);
        ScreenStage stage({feed("a", {setting("Legacy Mode", toggle(c.legacy))})}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto cell = row26(*screen, 1);
        ASSERT_TRUE(cell);
        // The cell is given the height it asks for at a width of 390 and is laid out at once.
        // Without this the picture's frame would depend on whatever size the cell last had.
        cell->setFrame({0, 0, 390, cell->sizeThatFits({390, 0}).height});
        cell->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(cell->profileImageView->frame().size.width, c.profileSide);
        EXPECT_DOUBLE_EQ(cell->profileImageView->frame().size.height, c.profileSide);
        const auto shows = [](const ui::ImageView& view, const char* asset) {
            // The comparison is by pixel content. The null check matters because two null images
            // compare equal, so an asset missing on both sides would otherwise pass.
            const QImage shown = view.image().pixels(), named = ui::AssetCatalog::shared().image(QString::fromLatin1(asset)).pixels();
            return !shown.isNull() && shown == named;
        };
        EXPECT_TRUE(shows(*cell->likeImageView, c.unlikedHeart));
        EXPECT_TRUE(shows(*cell->commentImageView, "instagram_icon_message_v2"));
        EXPECT_TRUE(shows(*cell->shareImageView, "instagram_tab_send_os26"));
        EXPECT_TRUE(shows(*cell->bookmarkImageView, "instagram_icon_bookmark_v2"));
    }
}

TEST_F(InstagramFeedTest, ADragMovesTheBarAndTheReleaseSnapsItByDirection) {
    // The heights below hold for this device, whose open bar is 104 and closed bar 64.
    const ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
    ScreenStage stage({feed("a")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    auto& table = *screen->tableView;
    screen->scrollViewWillBeginDragging(table);
    // Moving the feed up by 20 takes the same 20 off the bar: 104 - 20 = 84. The logo has already
    // faded out by then, halfway to the closed height.
    table.setContentOffset({0, table.contentOffset().y + 20});
    stage.pump();
    EXPECT_DOUBLE_EQ(barHeight(*screen), 84);
    EXPECT_LE(screen->leftBarImageView->alpha(), 0);
    ui::Point target = table.contentOffset();
    // A release with no velocity at 84, exactly between 64 and 104, closes the bar. The pump
    // afterwards gives the snap time to finish.
    screen->scrollViewWillEndDragging(table, {0, 0}, target);
    stage.pump(0.3);
    EXPECT_DOUBLE_EQ(barHeight(*screen), 64);
    // Pulling down 10 points is less than half of the 40 point travel, yet the bar opens fully,
    // because the direction of the release decides and not the distance.
    drag(*screen, -10, -1);
    stage.pump(0.3);
    EXPECT_DOUBLE_EQ(barHeight(*screen), 104);
    EXPECT_DOUBLE_EQ(screen->leftBarImageView->alpha(), 1);
    // No distance at all, only an upward velocity: the bar must close from the release alone.
    drag(*screen, 0, 1);
    stage.pump(0.3);
    EXPECT_DOUBLE_EQ(barHeight(*screen), 64);
}

TEST_F(InstagramFeedTest, AZoomedPictureDarkensTheScreenUntilItIsPutBack) {
    ScreenStage stage({feed("zoom")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // A pixel near the top left corner is almost white before the zoom, which gives the darkened
    // value below something to differ from.
    EXPECT_GT(stage.render().pixelColor(4, 4).red(), 240);
    // The zoom is announced through the shared overlay and not through a cell or the screen, so
    // this also checks that the screen listens to it.
    ImageZoomOverlay::shared().beginZoom();
    stage.pump(0.2);
    // The view's own alpha goes to 1, so the 0.6 is not found there. The pixel shows the real
    // effect: 255 x 0.4 = 102.
    EXPECT_DOUBLE_EQ(screen->darkOverlayView->alpha(), 1);
    // White under black at 0.6.
    EXPECT_NEAR(stage.render().pixelColor(4, 4).red(), 102, 3);
    ImageZoomOverlay::shared().endZoom();
    stage.pump(0.2);
    EXPECT_DOUBLE_EQ(screen->darkOverlayView->alpha(), 0);
}

// Looping, the feed repeats its posts a million rows and shows no scroll indicator; the next cue without
// it has its three rows and the indicator back.
TEST_F(InstagramFeedTest, LoopImagesRepeatsThePostsAMillionRows) {
    ScreenStage stage({feed("loop", {setting("Loop Images", toggle(true))}), feed("plain", {setting("Loop Images", toggle(false))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // The row count is fixed and does not depend on how many posts the cue has.
    EXPECT_EQ(screen->numberOfRowsInSection(*screen->tableView, 0), 1000000);
    EXPECT_FALSE(screen->tableView->showsVerticalScrollIndicator());
    // A row takes the post at its index modulo the number of posts: 4 mod 3 is 1, ben, and 999999
    // mod 3 is 0, anna.
    EXPECT_EQ(row(*screen, 4)->nameLabel->text(), "ben");
    EXPECT_EQ(row(*screen, 999999)->nameLabel->text(), "anna");
    stage.next();
    // The screen fetched before the step is used again: the next feed cue refills the same screen,
    // so the looping state has to be undone and not just left unset.
    EXPECT_EQ(screen->numberOfRowsInSection(*screen->tableView, 0), 3);
    EXPECT_TRUE(screen->tableView->showsVerticalScrollIndicator());
}

TEST_F(InstagramFeedTest, TheChosenPostEndsTheStepOnceAndLikesStartAfreshEachRun) {
    ScreenStage stage({feed("first", {setting("Index of Item to Tap to Advance", number(2))}), feed("again"),
                       makeCue(QStringLiteral("Dialer"), QStringLiteral("other")), feed("back")});
    stage.start();
    auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // The setting counts posts from 1 and the index from 0, so 2 becomes 1.
    EXPECT_EQ(screen->tapToAdvanceIndex(), 1);
    // This cell is taken from the table and not from the data source, because the tap needs a cell
    // that is really on screen.
    const auto liked = std::dynamic_pointer_cast<InstagramHomeTableViewCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(liked);
    stage.tap(*liked->likeImageView);
    // The post came with 0 likes, so the performer's like makes it one, written in the singular.
    EXPECT_EQ(liked->likeCountLabel->text(), "1 like");
    EXPECT_EQ(liked->likeImageView->image().pixels(), ui::AssetCatalog::shared().image("instagram_icon_favorite_on").pixels());
    // Row 0 is not the chosen one, so selecting it must leave the step running.
    screen->didSelectRow(*screen->tableView, ui::IndexPath::forRow(0, 0));
    stage.pump(0.1);
    EXPECT_EQ(stage.current(), "first");
    screen->didSelectRow(*screen->tableView, ui::IndexPath::forRow(1, 0));
    // The second selection repeats the first before the step has changed. If both counted, the
    // stage would land on the Dialer cue and not on "again".
    screen->didSelectRow(*screen->tableView, ui::IndexPath::forRow(1, 0));
    stage.pump(1);
    EXPECT_EQ(stage.current(), "again");
    EXPECT_EQ(stage.shown<Screen>(), screen);
    // A new run shows the posts unliked, and keeps the chosen row of the step before.
    EXPECT_EQ(row(*screen, 0)->likeCountLabel->text(), "");
    EXPECT_EQ(screen->tapToAdvanceIndex(), 1);
    // The second cue replaces the posts. Appending them would give 6.
    EXPECT_EQ(screen->dataList.size(), 3u);
    // Past the Dialer cue to "back", so the last check covers a feed that is shown after another
    // screen.
    stage.next();
    stage.next();
    screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(row(*screen, 1)->likeCountLabel->text(), "999 likes");
}

TEST_F(InstagramFeedTest, ExtraFontSizeGrowsTheTextOnceHoweverOftenARowIsConfigured) {
    ScreenStage stage({feed("big", {setting("Extra Font Size", number(2))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto cell = row(*screen, 2);
    const double size = cell->dateLabel->font().pointSize();
    // The row was already configured once by the data source. A second pass that added the extra
    // size to the current font would give 16 here and not 14.
    cell->configure(screen->dataList[2], ScreenLook::of(stage.scene().player));
    EXPECT_DOUBLE_EQ(cell->dateLabel->font().pointSize(), size);
    EXPECT_DOUBLE_EQ(size, 14);
}

// A post with a location shows the arrow right after it, one without hides it; the newer set writes the
// likes line bold at the caption's size, the classic set semibold at 14.
TEST_F(InstagramFeedTest, TheLocationHasItsArrowAndTheLikesLineItsSizeInEachSet) {
    for (const bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "classic" : "newer");
        // Written out by hand because the fixture's line() leaves the location empty. The place is
        // the second field.
        const QString located = QStringList{"dana", "Lisbon", QString(), "red.png", "12", "hi", "1 DAY AGO", "0"}.join(u'\t');
        ScreenStage stage({feedCue(QStringLiteral("Instagram"), QStringLiteral("a"), {located, line("ben", "", "999", "2")},
                                   {setting("Legacy Mode", toggle(legacy))})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto withPlace = row(*screen, 0), without = row(*screen, 1);
        // The arrow's place is compared with the label's edge, so the row needs a real size and a
        // finished layout first.
        withPlace->setFrame({0, 0, 390, withPlace->sizeThatFits({390, 0}).height});
        withPlace->layoutIfNeeded();
        const auto& arrow = *withPlace->locationDisclosureImageView;
        EXPECT_FALSE(arrow.isHidden());
        EXPECT_FALSE(arrow.image().isNull());
        EXPECT_GE(arrow.frame().minX(), withPlace->locationLabel->frame().maxX());
        // With the check above, this keeps the arrow's left edge between 0 and 8 points after the
        // location text, so an arrow pinned to the far side of the row would fail.
        EXPECT_LE(arrow.frame().minX(), withPlace->locationLabel->frame().maxX() + 8);
        EXPECT_TRUE(without->locationDisclosureImageView->isHidden());
        EXPECT_DOUBLE_EQ(withPlace->likeCountLabel->font().pointSize(), legacy ? 14 : 15);
        EXPECT_EQ(withPlace->likeCountLabel->font().weight(), legacy ? ui::FontWeight::Semibold : ui::FontWeight::Bold);
    }
}

TEST_F(InstagramFeedTest, CaptionTagsAreLinksAfterTheNameThatOpenNothing) {
    ScreenStage stage({feed("tags")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto cell = row(*screen, 0);
    EXPECT_EQ(cell->captionView->attributedText()->string(), "anna hi #sun");
    // One link means that the name before the caption is not linked. The assert also guards the
    // front() call below, which needs a list that is not empty.
    ASSERT_EQ(cell->captionView->linkModels().size(), 1u);
    const auto& link = cell->captionView->linkModels().front();
    ASSERT_TRUE(link.result && link.result->url);
    EXPECT_EQ(link.result->url->toString(), "hash:sun");
    // Positions count from the start of the whole text: "anna " takes 0 to 4 and "hi " takes 5 to
    // 7, so the tag begins at 8. An offset within the caption alone would be 3.
    EXPECT_EQ(link.result->range.location, 8);
    // A tag's link is the scene's own: tapping it neither ends the step nor leaves the feed.
    cell->captionView->handleLinkTapped(link);
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), "tags");
    EXPECT_EQ(stage.shown<Screen>(), screen);
}

TEST_F(InstagramFeedTest, AVideoPostLoopsAtItsOwnAspectAndAReusedRowWithoutOneStaysStill) {
    // The clip is 80 by 160 and has its extension in capitals, so the row kind must be chosen
    // without regard to case.
    ASSERT_TRUE(media::testing::makeVideoFixture(folder.filePath("clip.MOV"), {.size = {80, 160}}));
    ScreenStage stage({feedCue(QStringLiteral("Instagram"), QStringLiteral("video"),
                               {line("vid", "clip.MOV", "3", "0"), line("gif", "red.gif", "3", "0"), line("pic", "red.png", "3", "0")})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto movie = std::dynamic_pointer_cast<InstagramHomeMovieTableViewCell>(row(*screen, 0));
    ASSERT_TRUE(movie);
    // A moving picture file is still an image row; only the video post gets the movie cell.
    EXPECT_FALSE(std::dynamic_pointer_cast<InstagramHomeMovieTableViewCell>(row(*screen, 1)));
    EXPECT_FALSE(std::dynamic_pointer_cast<InstagramHomeMovieTableViewCell>(row(*screen, 2)));
    movie->setFrame({0, 0, 390, movie->sizeThatFits({390, 0}).height});
    movie->layoutIfNeeded();
    // The height follows the clip's aspect: 390 x 160 / 80 = 780.
    EXPECT_DOUBLE_EQ(movie->movie.movieAreaView->frame().size.height, 780);
    stage.pump();
    EXPECT_TRUE(movie->movie.playerView->videoPlayer()->isPlaying());
    EXPECT_TRUE(movie->movie.playerView->shouldRepeat());
    // The movie cell is filled with the picture post, as reuse could do, and the earlier clip must
    // stop at once, with no pump in between.
    movie->configure(screen->dataList[2], ScreenLook::of(stage.scene().player));
    EXPECT_FALSE(movie->movie.playerView->videoPlayer()->isPlaying());
}

// A thousand video posts naming one clip open players only for the rows that show, and share the one
// opened video; the rows below never open one.
TEST_F(InstagramFeedTest, OnlyTheVideoPostsThatShowOpenPlayers) {
    // Installed before the stage is built, so the players opened by the rows go to the fake, which
    // counts them.
    media::ScopedFakeVideoSystem videos;
    videos.system().addClip(QUrl::fromLocalFile(folder.filePath("clip.mov")), {.naturalSize = {80, 160}});
    // The file holds plain text, so only the fake can play it; a real player would find no video
    // there.
    writeFile(QStringLiteral("clip.mov"), "a clip the fake plays");
    QStringList lines;
    for (int post = 0; post < 1000; ++post) lines << line(QStringLiteral("user%1").arg(post), "clip.mov", "3", "0");
    ScreenStage stage({feedCue(QStringLiteral("Instagram"), QStringLiteral("videos"), lines)});
    stage.start();
    stage.pump();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->dataList.size(), 1000u);
    const auto shown = screen->tableView->visibleCells().size();
    ASSERT_GT(shown, 0u);
    EXPECT_GE(videos.system().livePlaybacks(), 1);
    // The number of visible rows is the upper limit. One player for each post would give 1000.
    EXPECT_LE(videos.system().livePlaybacks(), int(shown)) << shown << " rows show";
    ASSERT_TRUE(screen->dataList.front()->video);
    // The first and last posts hold the same video object, although the last row lies far below
    // the visible ones.
    EXPECT_EQ(screen->dataList.front()->video, screen->dataList.back()->video);
}

// A post's picture is read from its file once: a row shown again gets what was read, equal to a fresh read,
// even after the file has gone; another file reads its own, and a missing one stays empty.
TEST_F(InstagramFeedTest, APostsPictureIsReadOnceAndKeptForItsRows) {
    writeFile(QStringLiteral("blue.png"), testsupport::solidPng(20, 10, qRgb(0, 0, 255)));
    InstagramPost post;
    // One picture is named by a plain path and the other by a file URL, so both forms are covered.
    const QString red = folder.filePath("red.png"), blue = QUrl::fromLocalFile(folder.filePath("blue.png")).toString();
    const ui::Image first = instagram_cells::postPicture(post, red);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixels(), ui::Image::fromFile(red).pixels());
    ASSERT_TRUE(QFile::remove(red));
    // The cache key is the same only for images that share their data, so this proves that the
    // kept image came back. With the file removed, a second read could not succeed.
    EXPECT_EQ(instagram_cells::postPicture(post, red).pixels().cacheKey(), first.pixels().cacheKey());
    const ui::Image other = instagram_cells::postPicture(post, blue);
    EXPECT_EQ(other.pixels(), ui::Image::fromFile(folder.filePath("blue.png")).pixels());
    EXPECT_TRUE(instagram_cells::postPicture(post, folder.filePath("gone.png")).isNull());
    // A post without any media gives an empty picture, just as a missing file does.
    EXPECT_TRUE(instagram_cells::postPicture(post, std::nullopt).isNull());
}

// Posts naming one picture share its read: three hundred posts of one phone-sized picture held three
// hundred decoded copies.
TEST_F(InstagramFeedTest, PostsNamingOnePictureShareOneRead) {
    QStringList lines;
    for (int post = 0; post < 300; ++post) lines << line(QStringLiteral("p%1").arg(post), "red.png", "1", "1");
    ScreenStage stage({feedCue(QStringLiteral("Instagram"), "many", lines, {})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->dataList.size(), 300u);
    const auto& first = *screen->dataList.front();
    ASSERT_EQ(first.pictures.size(), 1u);
    // Collects the addresses of the read objects, not their contents, so posts that share a read
    // add only one entry.
    std::set<const ui::ImageReadAhead*> reads;
    for (const auto& post : screen->dataList) {
        for (const auto& [file, read] : post->pictures) reads.insert(read.get());
    }
    EXPECT_EQ(reads.size(), 1u);
    // The first and last posts are asked for the picture under the same key, and the shared cache
    // key shows that they return one decoded image and not two equal ones.
    EXPECT_EQ(instagram_cells::postPicture(*screen->dataList.back(), first.pictures.begin()->first).pixels().cacheKey(),
              instagram_cells::postPicture(*screen->dataList.front(), first.pictures.begin()->first).pixels().cacheKey());
}

// A row filled takes its height from the video at once and loads it on the next turn; a row filled again or
// gone off screen before then never plays the earlier video.
TEST_F(InstagramFeedTest, ARowShowsBeforeItsVideoLoadsAndALoadOvertakenIsDropped) {
    ASSERT_TRUE(media::testing::makeVideoFixture(folder.filePath("clip.MOV"), {.size = {80, 160}}));
    ASSERT_TRUE(media::testing::makeVideoFixture(folder.filePath("wide.MOV"), {.size = {160, 80}}));
    ScreenStage stage({feedCue(QStringLiteral("Instagram"), QStringLiteral("video"),
                               {line("vid", "clip.MOV", "3", "0"), line("wide", "wide.MOV", "3", "0"), line("pic", "red.png", "3", "0")})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto movie = std::dynamic_pointer_cast<InstagramHomeMovieTableViewCell>(row(*screen, 0));
    ASSERT_TRUE(movie);
    const ScreenLook look = ScreenLook::of(stage.scene().player);
    const auto& player = movie->movie.playerView->videoPlayer();

    // The cell still waits to load clip.MOV when it is given wide.MOV. The height changes without
    // a pump, 390 x 80 / 160 = 195, but nothing plays yet.
    movie->configure(screen->dataList[1], look);
    EXPECT_DOUBLE_EQ(movie->movie.height(390), 195);
    EXPECT_FALSE(player->isPlaying());
    stage.pump();
    EXPECT_TRUE(player->isPlaying());
    // 160 by 80 is the size of wide.MOV, so the load of clip.MOV that was overtaken did not come
    // through.
    EXPECT_EQ(movie->movie.playerView->naturalVideoSize(), ui::Size(160, 80));

    movie->configure(screen->dataList[0], look);
    // Pausing before the pump drops the load just asked for. The player stays still and keeps the
    // size of wide.MOV, not the 80 by 160 of clip.MOV.
    movie->pauseVideo();
    stage.pump();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(movie->movie.playerView->naturalVideoSize(), ui::Size(160, 80));
}

// The newest look's rows, first, again and after another screen: the name alone or above the location and
// its arrow, the counts beside their icons, the like that adds one to a grouped count, the caption after
// the name with its tags linked, and the row kind by the media file's name.
TEST_F(InstagramFeedTest, TheNewestLookRowsShowTheirPostsTexts) {
    ASSERT_TRUE(media::testing::makeVideoFixture(folder.filePath("clip.MOV"), {.size = {80, 160}}));
    const auto lineWith = [](const QString& name, const QString& location, const QString& media, const QString& likes) {
        // The line runs on to a twelfth field, which holds the message count. The three empty ones
        // before it keep it in its place.
        return QStringList{name, location, QString(), media, likes, QStringLiteral("hi #sun and @mo"), QStringLiteral("1 DAY AGO"),
                           QStringLiteral("2500"), QString(), QString(), QString(), QStringLiteral("12")}
            .join(u'\t');
    };
    const auto cueOf = [&](const QString& label) {
        return feedCue(QStringLiteral("Instagram"), label,
                       {lineWith("anna", "Lisbon", "red.png", "999"), lineWith("ben", "", "clip.MOV", "0"), lineWith("carla", "", "gone.mov", "1")});
    };
    // A1 and A2 follow each other directly, while A3 comes after another screen, so the same
    // checks run on a first fill, a refill and a return.
    ScreenStage stage({cueOf("A1"), cueOf("A2"), makeCue(QStringLiteral("Dialer"), QStringLiteral("other")), cueOf("A3")}, Appearance::os26);
    stage.start();
    for (const char* label : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(label);
        // After A2 the stage stands on the Dialer cue, which shows no feed and has to be passed
        // before A3.
        if (stage.current() == "other") stage.next();
        ASSERT_EQ(stage.current(), label);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto located = std::dynamic_pointer_cast<InstagramHome26ImageTableViewCell>(row26(*screen, 0));
        ASSERT_TRUE(located);
        // With a location the name moves to a second label above it, so the plain name label must
        // be hidden or the name would appear twice.
        EXPECT_TRUE(located->nameLabel->isHidden());
        EXPECT_FALSE(located->locationRootView->isHidden());
        EXPECT_EQ(located->nameForLocationLabel->text(), "anna");
        EXPECT_EQ(located->locationLabel->text(), "Lisbon");
        EXPECT_GT(located->locationDisclosureImageView->image().size().width, 0);
        EXPECT_EQ(located->commentCountLabel->text(), "2500");
        EXPECT_EQ(located->messageCountLabel->text(), "12");
        EXPECT_EQ(located->likeCountLabel->text(), "999");
        EXPECT_EQ(located->captionView->attributedText()->string(), "anna hi #sun and @mo");
        QStringList links;
        for (const auto& link : located->captionView->linkModels()) {
            if (link.result && link.result->url) links << link.result->url->toString();
        }
        // A mention is linked under the same "hash:" scheme as a tag, with its sign removed.
        EXPECT_EQ(links, (QStringList{"hash:sun", "hash:mo"}));
        // The 40 x 30 picture fills the width at its own aspect.
        located->setFrame({0, 0, 390, located->sizeThatFits({390, 0}).height});
        located->layoutIfNeeded();
        // 390 x 30 / 40 = 292.5.
        EXPECT_DOUBLE_EQ(located->postImageView->frame().size.height, 292.5);
        // The performer's like: a grouped count one higher, and back.
        located->toggleLike();
        // The count is read as a number, raised and grouped again: 999 becomes "1,000", and the
        // second toggle returns it to the text of the cue.
        EXPECT_EQ(located->likeCountLabel->text(), "1,000");
        located->toggleLike();
        EXPECT_EQ(located->likeCountLabel->text(), "999");

        const auto alone = row26(*screen, 1);
        ASSERT_TRUE(alone);
        EXPECT_FALSE(alone->nameLabel->isHidden());
        EXPECT_TRUE(alone->locationRootView->isHidden());
        // By the file's name: a video row for "MOV" and for a missing ".mov" alike.
        EXPECT_TRUE(std::dynamic_pointer_cast<InstagramHome26MovieTableViewCell>(alone));
        // gone.mov was never written, so the row kind cannot depend on opening the file.
        EXPECT_TRUE(std::dynamic_pointer_cast<InstagramHome26MovieTableViewCell>(row26(*screen, 2)));
        stage.next();
    }
}

}  // namespace
}  // namespace velkaro
