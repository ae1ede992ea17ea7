/*
 * Checks the look's arithmetic with plain values, then drives the screen on a test stage through
 * arrival, scrolling, swiping, a repeated set-up and the closing tap. Tests that expect the
 * navigation bar to be visible first wait for the page load and then pump the stage, because play
 * hides the bar and it returns only after the set-up. Scroll targets are positions from the page's
 * top, so they can be compared directly with the look's numbers.
 */
#include "Velkaro/scenes/social/news/apple_news26_scene_view_controller.h"

#include "Velkaro/scenes/social/news/apple_news_scene_view_controller.h"
#include "Velkaro/scenes/social/news/apple_news_test_fixture.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <QVersionNumber>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = AppleNews26SceneViewController;
using Look = AppleNews26Look;
using Style = StatusBarState::Content;

class AppleNews26Test : public AppleNewsFixture {
protected:
    // Registration goes through AppleNewsSceneViewController, yet the looks used here, os26 and
    // os27, bring up AppleNews26SceneViewController.
    static void SetUpTestSuite() { AppleNewsSceneViewController::registerScreen(); }
    static QString redHeader() { return setting("Header color", colorValue(1, 0, 0)); }
    // The inverse of scrollPosition: the inset is taken off, so that the article then reports
    // exactly y.
    static void scrollTo(Screen& screen, double y) {
        const auto scroll = screen.articleView->webView->scrollView();
        scroll->setContentOffset({0, y - scroll->adjustedContentInset().top});
    }
};

TEST(AppleNews26LookTest, TheTopFadeAndTheStatusBarFollowTheScroll) {
    // The band is 190 high and the fade 60 long, so 220 lies halfway and 250 at the end; 900 shows
    // the upper clamp.
    const struct {
        double y, alpha;
    } fades[] = {{0, 0}, {190, 0}, {220, 0.5}, {250, 1}, {900, 1}};
    for (const auto& f : fades) EXPECT_DOUBLE_EQ(Look::topFadeAlpha(f.y), f.alpha) << f.y;
    // A plain clamp would return NaN here.
    EXPECT_EQ(Look::topFadeAlpha(std::nan("")), 0);

    const ui::Color red(1, 0, 0), white = ui::Color::whiteColor(), black = ui::Color::black();
    // With a safe area of 59 the band leaves the status bar after 190 - 59 = 131, so 131 and 132
    // sit on either side of the change. The two rows with a white header differ by mode: dark
    // content in light mode, light content in dark mode, where the band counts as black.
    const struct {
        double y;
        bool dark;
        ui::Color header, page;
        Style style;
    } styles[] = {{0, false, red, white, Style::light},     {131, false, red, white, Style::light},
                  {132, false, red, white, Style::dark},     {0, false, white, white, Style::dark},
                  {0, true, white, black, Style::light},     {400, true, red, black, Style::light}};
    for (const auto& s : styles) EXPECT_EQ(Look::statusBarStyle(s.y, 59, s.dark, s.header, s.page), s.style) << s.y;
    // These greys sit at and just below the threshold of 0.6, which itself counts as light.
    EXPECT_FALSE(Look::isDarkBackground(ui::Color(0.6, 0.6, 0.6)));
    EXPECT_TRUE(Look::isDarkBackground(ui::Color(0.59, 0.59, 0.59)));
}

TEST(AppleNews26LookTest, TheSearchTabComesWithSystem26) {
    // The look does not read the settings, so an empty set is enough.
    const auto settings = ScrollingPageCue::newsTable().read(SettingsByName{});
    // The current device is shared by the whole process; the scope puts its profile back even when
    // an ASSERT leaves the test early.
    const ui::ScopedDevice restores(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(18));
    // The look stays os26 in both halves, so only the system version can make the difference.
    EXPECT_FALSE(Look::forLook(Appearance::os26, Look::Metrics::forDevice(ui::Device::current()), settings).hasSearchTab);
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    const Look newest = Look::forLook(Appearance::os26, Look::Metrics::forDevice(ui::Device::current()), settings);
    EXPECT_TRUE(newest.hasSearchTab);
    // The search tab is a flag and not an entry in tabs, so the count stays at four. ASSERT stops
    // the test before the indexing below if it does not.
    ASSERT_EQ(newest.tabs.size(), 4u);
    EXPECT_EQ(newest.tabs[1].title, "News+");
    EXPECT_EQ(newest.tabs[2].title, "Audio");
}

TEST_F(AppleNews26Test, EveryArrivalShowsTheRedBandAboveTheArticle) {
    forEachArrival(
        [&](const QString& label) { return news(label, {redHeader(), logoSetting()}); },
        [&](ScreenStage& stage, Arrival arrival) {
            // The set-up has finished once the article's load hook has run.
            ASSERT_TRUE(stage.turnUntil([&] {
                // No screen of this type may be up yet, so the pointer is tested before the
                // article is read.
                const auto shown = stage.shown<Screen>();
                return shown && !shown->articleView->pageLoad.isWaiting();
            }));
            // Gives the timer that brings the navigation bar back a chance to run.
            stage.pump(1);
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            // Four tabs from the look and the search tab.
            EXPECT_EQ(screen->tabBar->items().size(), 5u);
            EXPECT_EQ(screen->tabBar->selectedItem(), screen->tabBar->items().front());
            EXPECT_FALSE(screen->tabBar->isUserInteractionEnabled());
            EXPECT_FALSE(screen->navigationBar->isHidden());
            const double width = screen->view()->bounds().size.width;
            // The band's left edge beside the logo, then the article's blue head and red foot.
            EXPECT_EQ(pixel(stage, *screen->view(), {4, 120}), red);
            // The picture starts below the 190 band and scales with the width, so its sample
            // points are fractions of the width: on a screen 390 wide, 190 + 78 = 268.
            EXPECT_EQ(pixel(stage, *screen->view(), {width / 2, 190 + width * 0.2}), blue);
            EXPECT_EQ(pixel(stage, *screen->view(), {width / 2, 190 + width * 0.7}), red);
            // The bar's symbols are white on the band, none of them in the default blue.
            const QImage frame = stage.render();
            const ui::Rect bar = screen->navigationBar->convertRect(screen->navigationBar->bounds(), nullptr);
            // The frame is in pixels and the bar in points. At a scale of 3, a bar from 59 to 103
            // covers the rows 177 to 308.
            const double scale = frame.width() / stage.window()->bounds().size.width;
            int white = 0, bluish = 0;
            for (int y = int(bar.minY() * scale); y < int(bar.maxY() * scale); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const QColor colour = frame.pixelColor(x, y);
                    // Each condition adds 0 or 1. Neither the red band nor a white symbol has more
                    // blue than red, so only a blue tint can raise the second count.
                    white += colour.red() > 230 && colour.green() > 230 && colour.blue() > 230;
                    bluish += colour.blue() > colour.red() + 60;
                }
            }
            EXPECT_GT(white, 0);
            EXPECT_EQ(bluish, 0);
            // The tab bar reaches the bottom edge: below its tabs no article shows.
            const ui::Rect tabs = screen->tabBar->convertRect(screen->tabBar->bounds(), nullptr);
            EXPECT_DOUBLE_EQ(tabs.maxY(), stage.window()->bounds().maxY());
            // Both points lie at the far left, one near the bar's bottom and one near its top;
            // equal colours mean the bar's background runs all the way down.
            EXPECT_EQ(pixel(stage, *screen->view(), {2, tabs.maxY() - 4}), pixel(stage, *screen->view(), {2, tabs.minY() + 4}));
        },
        QStringLiteral("Instructions"), Appearance::os26);
}

TEST_F(AppleNews26Test, TheStatusBarTurnsDarkOnceTheRedBandHasScrolledAway) {
    ScreenStage stage({news("a", {redHeader()})}, Appearance::os26);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    const double safeTop = screen->articleView->safeAreaInsets().top;
    // The red band is still under the status bar, and red counts as dark, so the content is light.
    scrollTo(*screen, 10);
    EXPECT_EQ(stage.scene().root->statusBarState().statusBarStyle, Style::light);
    EXPECT_TRUE(stage.scene().root->statusBarState().visible);
    // One point past 190 - safeTop, since the style changes only beyond that position.
    scrollTo(*screen, 191 - safeTop);
    EXPECT_EQ(stage.scene().root->statusBarState().statusBarStyle, Style::dark);
    // The fade does not depend on the safe area: (220 - 190) / 60 = 0.5.
    scrollTo(*screen, 220);
    EXPECT_DOUBLE_EQ(screen->articleView->topFadeView->alpha(), 0.5);
}

TEST_F(AppleNews26Test, ASwipeUpHidesTheNavigationBarAndASwipeDownBringsItBack) {
    // An article long enough to scroll.
    QImage tall(100, 1000, QImage::Format_RGB32);
    tall.fill(red);
    // Drawn across the full width, this picture is ten times as high as the screen is wide, which
    // leaves ample room to scroll beyond 600. It is saved before the stage that shows it is made.
    ASSERT_TRUE(tall.save(folder.filePath("a \"page\".png"), "PNG"));
    ScreenStage stage({news("a", {redHeader()})}, Appearance::os26);
    stage.start();
    ASSERT_TRUE(stage.turnUntil([&] {
        const auto shown = stage.shown<Screen>();
        return shown && !shown->articleView->pageLoad.isWaiting();
    }));
    stage.pump(1);
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->navigationBar->isHidden());
    const auto scroll = screen->articleView->webView->scrollView();
    // Far enough down that the swipes below cannot reach the top. Being no drag, this move tells
    // no swipe.
    scrollTo(*screen, 600);
    // A positive amount moves the finger up and the content offset forward. The two drag steps
    // belong to one drag, so they tell one swipe.
    const auto swipe = [&](double by) {
        scroll->beginDragging();
        scroll->dragTo({0, -by / 2});
        scroll->dragTo({0, -by});
        scroll->endDragging({0, 0});
        stage.pump(1);
    };
    swipe(100);
    EXPECT_TRUE(screen->navigationBar->isHidden());
    swipe(40);
    EXPECT_TRUE(screen->navigationBar->isHidden()) << "a second swipe up keeps it hidden";
    swipe(-40);
    EXPECT_FALSE(screen->navigationBar->isHidden()) << "down, well short of the top";
    // Had the page reached its top, onScrolledToTop would have shown the bar as well; this proves
    // that the swipe did it.
    EXPECT_GT(screen->articleView->scrollPosition(), 100);
}

TEST_F(AppleNews26Test, EachSetUpCompletesOnceAndTheTapEndsTheStep) {
    // The second cue gives the tap somewhere to go, which the last check reads.
    ScreenStage stage({news("a", {setting("Tap Type to Continue", choice("Single Tap"))}), makeCue("Instructions", "after")},
                      Appearance::os27);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    Loads loads;
    // Watching starts after the arrival, so the first load counted is that of the repeated set-up
    // below.
    loads.watch(*screen->articleView->webView);
    const auto cue = stage.scene().player->currentCue;
    int completions = 0;
    // Sets the same cue up again on the screen already showing, this time with a completion that
    // counts its calls.
    screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++completions; });
    loads.waitFor(stage, 1);
    // A further load after the set-up has finished must not run the completion a second time.
    screen->articleView->webView->loadHTMLString(QStringLiteral("<html></html>"), QUrl());
    loads.waitFor(stage, 2);
    stage.pump(1);
    EXPECT_EQ(completions, 1);
    // The stage taps in window coordinates, so the point is converted from the web view's own.
    stage.tap(screen->articleView->webView->convertPoint({100, 400}, stage.window().get()));
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

}  // namespace
}  // namespace velkaro
