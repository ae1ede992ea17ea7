/*
 * Plays the profile scene on a test stage, with cues built from small files, and checks it through
 * taps, keys and the resulting frames and labels. The fixture's profile helper writes a reply file
 * and makes a cue of three posts; the tests start a stage with such cues, fetch the shown screen
 * and drive it. Animations need stage.pump to advance before their results can be checked. Further
 * tests cover the composer's and header's layout on several devices and the mapping function
 * behind the header's stretch.
 */
#include "Velkaro/scenes/social/twitter/twitter_scene_view_controller.h"

#include "Velkaro/scenes/social/twitter/social_feed_test_fixture.h"
#include "Velkaro/scenes/social/twitter/twitter_tweet_table_view_cell.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = TwitterSceneViewController;

class TwitterProfileTest : public SocialFeedFixture {
protected:
    // Runs once before the first test, so that the stages can find the screen by its scene key.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // A profile of three posts and the given reply lines.
    std::shared_ptr<Cue> profile(const QString& label, const QStringList& replies, QStringList settings = {}) const {
        // The label goes into the file name, so two profiles in one test, such as "a" and "b", do
        // not overwrite each other's replies.
        const QString replyName = label + QStringLiteral("-replies.tsv");
        writeFile(replyName, replies.join(u'\n').toUtf8());
        settings << setting("Reply Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(replyName))
                 << setting("User Name", text("Dana")) << setting("Screen Name", text("@dana"))
                 << setting("User Icon", R"({"TypeID": "ImageFileSetting", "FileName": "red.png"})");
        // The middle post carries a picture, so the rows go through both the text cell and the
        // image cell.
        auto cue = feedCue(QStringLiteral("Twitter"), label,
                           {post("Anna", "first post"), post("Ben", "with a picture", "red.png"), post("Carla", "third")},
                           std::move(settings));
        return cue;
    }
    // Builds one line of the reply file from six tab-separated fields: the target, the text, an
    // empty field and three zeros. An empty target makes a reply that answers nobody.
    static QString reply(const QString& target, const QString& text) {
        return QStringList{target, text, QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}.join(u'\t');
    }
    // Asks the data source directly instead of the table, so rows outside the visible part can be
    // read as well. The result is null if the cell is of another class.
    static std::shared_ptr<TwitterTweetTableViewCell> row(Screen& screen, int index) {
        return std::dynamic_pointer_cast<TwitterTweetTableViewCell>(
            screen.cellForRow(*screen.tableView, ui::IndexPath::forRow(index, 0)));
    }
    static void tapFirstRow(ScreenStage& stage, Screen& screen) {
        // The table needs a layout pass before it has a cell to tap.
        screen.view()->layoutIfNeeded();
        const auto first = screen.tableView->cellForRow(ui::IndexPath::forRow(0, 0));
        // A failed assertion leaves only this helper and not the calling test, which is why
        // callers check the composer themselves afterwards.
        ASSERT_TRUE(first);
        stage.tap(*first);
        // Lets the slide run out, so callers find the composer either fully up or the step already
        // changed.
        stage.pump(0.5);
    }
    // Valid only while a composer is open, as the pointer is not checked.
    static QString typed(Screen& screen) { return screen.replyViewController->textView->text(); }
};

TEST_F(TwitterProfileTest, TwoRepliesAreTypedAndPostedOverThreeTapsAndTheThirdEndsTheStep) {
    // The second reply has no target, which covers the post text without the "Replying to" part.
    forEachArrival(
        [&](const QString& label) { return profile(label, {reply("@anna", "hey"), reply(QString(), "yo")}); },
        [&](ScreenStage& stage, Arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
            tapFirstRow(stage, *screen);
            ASSERT_TRUE(screen->replyViewController);
            // This copy keeps the composer alive after the screen has let go of its own pointer.
            const auto composer = screen->replyViewController;
            EXPECT_DOUBLE_EQ(screen->replyRootView->frame().minY(), 0);
            EXPECT_FALSE(composer->placeholder->isHidden());
            EXPECT_EQ(composer->replyLabel->attributedText().string(), "Replying to @anna");
            EXPECT_EQ(screen->host()->statusBarState().statusBarStyle, StatusBarState::Content::dark);
            // Any key on the keyboard types the next character; the caret follows the text.
            const auto& keyboard = composer->keyboardViewController->view();
            // Taken with no text typed, as the position the caret must move right from.
            const double caretBefore = composer->keyboardViewController->caretView->frame().minX();
            stage.tap(*keyboard);
            EXPECT_EQ(typed(*screen), "h");
            EXPECT_TRUE(composer->placeholder->isHidden());
            EXPECT_GT(composer->keyboardViewController->caretView->frame().minX(), caretBefore);
            // The reply button posts the whole prepared reply, once however often it is pressed.
            stage.tap(*composer->replyButton);
            // This second press comes before any time has passed, while the composer is still
            // there to receive it.
            stage.tap(*composer->replyButton);
            // Nor does the keyboard's finish send it again, typed out while the composer slides away.
            for (int press = 0; press < 4; ++press) composer->keyboardViewController->typeNextCharacter();
            // The presses before this call the keyboard directly because the screen's key handler
            // drops keys once the reply is sent. Of "hey" one letter was typed: two presses
            // complete it, the third reaches the finish and the fourth goes past it.
            stage.pump(0.5);
            EXPECT_FALSE(screen->replyViewController);
            EXPECT_EQ(screen->host()->statusBarState().statusBarStyle, StatusBarState::Content::light);
            // Three posts and one reply; a reply sent twice would give five.
            ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), 4);
            const auto posted = row(*screen, 0);
            EXPECT_EQ(posted->userNameLabel->text(), "Dana");
            EXPECT_EQ(posted->screenNameLabel->text(), "@dana");
            // The full text is posted although only "h" had been typed, since the prepared record
            // is sent.
            EXPECT_EQ(posted->contentLabel->attributedText().string(), "Replying to @anna hey");
            // The reply bears the account's icon from the "User Icon" setting, the red picture.
            EXPECT_EQ(posted->iconView->image().pixels().pixel(2, 2), qRgb(255, 0, 0));
            EXPECT_EQ(row(*screen, 1)->userNameLabel->text(), "Anna");
            // The second reply: typed to the end by keys, then the next key sends it.
            tapFirstRow(stage, *screen);
            ASSERT_TRUE(screen->replyViewController);
            stage.key(Qt::Key_Down);
            stage.key(Qt::Key_Down);
            EXPECT_EQ(typed(*screen), "yo");
            // With "yo" complete this press sends it. The one after it falls into the slide and
            // must change nothing, so the count below is 5.
            stage.key(Qt::Key_Down);
            stage.key(Qt::Key_Down);
            stage.pump(0.5);
            EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 5);
            EXPECT_EQ(row(*screen, 0)->contentLabel->attributedText().string(), "yo");
            // No reply is left and the composer is gone, so no key is awaited.
            EXPECT_FALSE(screen->awaitedKey());
            // Noted before the tap, so that the change of label shows that the step ended.
            const QString label = stage.current();
            tapFirstRow(stage, *screen);
            EXPECT_NE(stage.current(), label);
        });
}

TEST_F(TwitterProfileTest, RepeatWrapsRoundAReplyRestartsTheListAndAnEmptyListHasNoRows) {
    // Three steps in a row: repeat on, repeat left out, and repeat on without a single post.
    ScreenStage stage({profile("a", {reply("@anna", "hi")}, {setting("Repeat", toggle(true))}),
                       profile("b", {reply("@anna", "hi")}),
                       feedCue("Twitter", "empty", {}, {setting("Repeat", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->tableView->numberOfRowsInSection(0), Screen::repeatRowCount);
    // Three posts wrap round at row 3, as 3 % 3 = 0 gives the first again.
    EXPECT_EQ(row(*screen, 3)->userNameLabel->text(), "Anna");
    tapFirstRow(stage, *screen);
    // Two presses type "hi" and the third sends it; the tap has already opened the composer.
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.pump(0.5);
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), Screen::repeatRowCount);
    EXPECT_EQ(row(*screen, 0)->contentLabel->attributedText().string(), "Replying to @anna hi");
    // The reply makes four posts, so the wrap now falls on row 4, where 4 % 4 = 0 shows the reply
    // again.
    EXPECT_EQ(row(*screen, 4)->contentLabel->attributedText().string(), "Replying to @anna hi");
    // "Repeat" left out keeps it on; the next set-up starts from the cue's own lists again.
    stage.next();
    EXPECT_EQ(row(*screen, 0)->userNameLabel->text(), "Anna");
    EXPECT_EQ(screen->replyList.size(), 1u);
    stage.next();
    // With no posts the repeat setting must not produce rows, as there would be nothing to take
    // the index modulo of.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(stage.render().isNull());
}

// The reply composer has its bar below the status bar or the island, and its avatar below the bar.
TEST_F(TwitterProfileTest, TheComposerBarSitsBelowTheStatusBarAndTheAvatarBelowIt) {
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(model);
        // Must come before the stage, so that the screen is built with this device's measures. It
        // is also destroyed after the stage, which never outlives its device.
        const ui::ScopedDevice device(*ui::Device::preset(model));
        ScreenStage stage({profile("a", {reply("@anna", "hey")})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        tapFirstRow(stage, *screen);
        const auto composer = screen->replyViewController;
        ASSERT_TRUE(composer);
        composer->view()->layoutIfNeeded();
        const ui::Rect bar = composer->topBar->frame();
        // At least, not exactly: the bar keeps its own top space where that is larger than the
        // safe area.
        EXPECT_GE(bar.minY(), composer->view()->safeAreaInsets().top);
        EXPECT_DOUBLE_EQ(bar.size.height, 44);
        // The layout puts the avatar 12 below the bar, so it must clear the bar's lower edge.
        EXPECT_GE(composer->iconImageView->frame().minY(), bar.maxY());
    }
}

TEST_F(TwitterProfileTest, TheHeaderFollowsTheDeviceTableAndItsStretchMaths) {
    // For each model: the navigation bar's height, the smallest y the collapsed title may have,
    // and the header's full height without a bio.
    struct Case {
        const char* model;
        double bar, titleTop, base;
    };
    // A taller bar makes the header as much taller: the avatar hangs below the bar's buttons.
    const Case cases[] = {{"iPhone16,1", 94, 60, 330}, {"iPhone10,3", 84, 50, 330}, {"iPhone14,2", 84, 50, 320},
                          {"iPhone12,8", 64, 30, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        ScreenStage stage({profile("a", {}, {setting("Header Image", R"({"TypeID": "ImageFileSetting", "FileName": "red.png"})")})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto& header = *screen->headerView;
        EXPECT_DOUBLE_EQ(header.navigationBar->frame().size.height, c.bar);
        EXPECT_DOUBLE_EQ(header.maximumContentHeight(), c.base);
        EXPECT_DOUBLE_EQ(header.frame().size.height, c.base);
        // At rest the table is scrolled up by the whole header, so the offset is the header's
        // height negated.
        EXPECT_DOUBLE_EQ(screen->tableView->contentOffset().y, -c.base);
        screen->view()->layoutIfNeeded();
        // The avatar formula further down divides by this height less 80, so a header that was
        // never laid out is stopped here.
        ASSERT_GT(header.initialHeaderImageHeight, 0);
        EXPECT_TRUE(header.headerBlurImageView->isHidden());
        EXPECT_DOUBLE_EQ(header.userImageView->frame().size.width, 80);
        EXPECT_GE(header.userImageView->frame().minY(), header.backButton->frame().maxY());
        // Without the setting the badge shows.
        EXPECT_FALSE(header.verifiedIcon->isHidden());
        EXPECT_TRUE(header.locationIconView->isHidden());
        // Scrolls so that the header has the given height, then lays out, because the checks read
        // frames.
        const auto pull = [&](double height) {
            screen->tableView->setContentOffset({0, -height});
            screen->view()->layoutIfNeeded();
        };
        pull(c.base * 1.05);
        EXPECT_FALSE(header.headerBlurImageView->isHidden());
        // The blur fades in between 1 and 1.1 times the full height, so 1.05 is half way: 0.05 /
        // 0.1 = 0.5.
        EXPECT_NEAR(header.headerBlurImageView->alpha(), 0.5, 1e-9);
        pull(c.base * 1.2);
        // 1.2 lies beyond the end of that range, and the alpha stops at 1.
        EXPECT_DOUBLE_EQ(header.headerBlurImageView->alpha(), 1);
        // Scrolled up, the avatar shrinks with the banner: from 80 at full height towards 48 at a banner of 80.
        const double initial = header.initialHeaderImageHeight;
        // Takes initial - 96 off the header, which leaves a banner of 96.
        pull(c.base - (initial - 96));
        // The avatar's range is 80 - 48 = 32 and the banner is 96 - 80 = 16 above its lower end.
        // With an initial height of 144 this gives 48 + 32 * 16 / 64 = 56.
        EXPECT_NEAR(header.userImageView->frame().size.width, 48 + 32 * 16 / (initial - 80), 1e-6);
        pull(c.base);
        // Back at full height the avatar has its full size again, so its width follows the current
        // offset and not the way there.
        EXPECT_NEAR(header.userImageView->frame().size.width, 80, 1e-6);
        // Collapsed under the bar, the title moves in and stops at its offset.
        pull(130);
        pull(130);
        EXPECT_TRUE(header.headerImageOnTop);
        // Tested as a lower bound, since the title may be at its final offset or still below it,
        // but not above.
        EXPECT_GE(header.navigationBarTitle->frame().minY(), c.titleTop);
    }
}

TEST_F(TwitterProfileTest, AnEmptyRangeMapsWithoutDividingByZero) {
    EXPECT_DOUBLE_EQ(StretchyHeaderView::map(1.05, 1, 1.1, 0, 1), 0.5);
    // With both ends at 80 the mapping turns into a step: a value at the end gives the upper
    // result, and 79, just below, gives the lower one.
    EXPECT_DOUBLE_EQ(StretchyHeaderView::map(80, 80, 80, 0, 1), 1);
    EXPECT_DOUBLE_EQ(StretchyHeaderView::map(79, 80, 80, 0, 1), 0);
    // A value that is not a number fails ordinary comparisons, so this pins the result to 0 rather
    // than letting it pass into a frame or an alpha.
    EXPECT_DOUBLE_EQ(StretchyHeaderView::clamp01(std::nan("")), 0);
}

TEST_F(TwitterProfileTest, TheProfileScrollsWithoutAScrollBar) {
    // Repeat makes the list long enough to scroll, whatever the height of the three posts.
    ScreenStage stage({profile("a", {}, {setting("Repeat", toggle(true))})});
    stage.start();
    stage.render();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    screen->tableView->beginDragging();
    screen->tableView->dragTo({0, -300});
    screen->tableView->endDragging({0, 0});
    stage.render();
    // Without real movement the check for a hidden bar would prove nothing.
    EXPECT_GT(screen->tableView->contentOffset().y, -screen->tableView->contentInset().top) << "the list moved";
    const auto bar = screen->tableView->scrollIndicatorLayer(true);
    // No bar layer, a hidden one and a fully transparent one all count as no scroll bar.
    EXPECT_TRUE(!bar || bar->isHidden() || bar->opacity() == 0);
}

TEST_F(TwitterProfileTest, SettingsFillTheHeaderAndALongBioRaisesIt) {
    const QString bio = QStringLiteral("A bio long enough to wrap onto a second and a third line of the profile header, "
                                       "so that the header grows by its measured height.");
    ScreenStage stage({profile("a", {}, {setting("Verified User", toggle(false)), setting("Location", text("Berlin")),
                                         setting("Following", text("12")), setting("Followers", text("3.4K")),
                                         setting("Bio", text(bio))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& header = *screen->headerView;
    // The setting has to say false for this; left out, the badge shows.
    EXPECT_TRUE(header.verifiedIcon->isHidden());
    EXPECT_FALSE(header.locationIconView->isHidden());
    // Both counts share one label, set apart by four spaces.
    EXPECT_EQ(header.statsLabel->attributedText().string(), "12 Following    3.4K Followers");
    EXPECT_EQ(header.realNameLabel->text(), "Dana");
    // The sum is 338, more than the tallest header without a bio in the device test, 330, so the
    // bio must have added height.
    EXPECT_GT(header.maximumContentHeight(), 300 + 8 + 30);
}

}  // namespace
}  // namespace velkaro
