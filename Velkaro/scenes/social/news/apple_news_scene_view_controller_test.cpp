/*
 * Checks the page text on its own, then plays whole scenes on a stage and inspects the screen they
 * bring up: constraint constants, alphas, and pixels of the rendered view. The fixture's article
 * picture has a red lower half, which tells picture, page colour and bar background apart. Page
 * loads take time, so the tests wait for an arrival or a counted load, and then pump the stage,
 * before they look. Cases that depend on the look name their appearance outright.
 */
#include "Velkaro/scenes/social/news/apple_news_scene_view_controller.h"

#include "Velkaro/scenes/kit/cover_picture_check.h"
#include "Velkaro/scenes/social/news/apple_news_page.h"
#include "Velkaro/scenes/social/news/apple_news_test_fixture.h"
#include "platform/web/page_reader.h"
#include "platform/web/test_pages.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = AppleNewsSceneViewController;

class AppleNewsTest : public AppleNewsFixture {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
};

TEST(AppleNewsPageTest, PagesAreWrittenExactlyAndAnyNameReadsBack) {
    // The comparison is byte for byte, so a changed space or attribute in the page text fails here
    // too.
    EXPECT_EQ(AppleNewsPage::imagePageHTML("page.png", "7fff00").toUtf8(), web::testing::singlePage("page.png", "7fff00"));
    EXPECT_EQ(AppleNewsPage::articlePageHTML("page.png", "ffffff", "ff0000", false).toUtf8(),
              web::testing::articlePage("page.png", "ffffff", "ff0000", std::nullopt));
    EXPECT_EQ(AppleNewsPage::articlePageHTML("page.png", "000000", "ff0000", true).toUtf8(),
              web::testing::articlePage("page.png", "000000", "ff0000", QByteArray("news26_header_logo.png")));
    // The names cover different kinds of escaping: quotes and angle brackets would break the HTML,
    // # and ? would cut the address short, and a bare % would be taken for the start of an escape.
    for (const QString& name : {QStringLiteral("a \"quoted\" <b>.png"), QStringLiteral("no#fragment?query.png"), QStringLiteral("100%.png")}) {
        SCOPED_TRACE(name.toStdString());
        for (const QString& page : {AppleNewsPage::imagePageHTML(name, "ffffff"), AppleNewsPage::articlePageHTML(name, "ffffff", "000000", true)}) {
            const auto read = web::readPageText(page);
            ASSERT_TRUE(read) << read.error().reason.toStdString();
            // The second page holds two pictures; the one read back has to be the article's, not
            // the logo.
            EXPECT_EQ(read->imageSource, name);
        }
    }
}

TEST_F(AppleNewsTest, EveryArrivalShowsTheArticleUnderShownBars) {
    Loads loads;
    forEachArrival([&](const QString& label) { return news(label, {logoSetting()}); },
                   [&](ScreenStage& stage, Arrival arrival) {
                       if (arrival == Arrival::first) {
                           const auto first = arrive<Screen>(stage);
                           ASSERT_TRUE(first);
                           // Counting starts after the first arrival, so that first load is not
                           // among those counted: coming back to the same screen waits for one
                           // load, the other arrivals for two.
                           loads.watch(*first->webView);
                       } else {
                           loads.waitFor(stage, arrival == Arrival::sameScreenAgain ? 1 : 2);
                           stage.pump(1);
                       }
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       EXPECT_EQ(screen->topToolBarTopLayout->constant(), 0);
                       EXPECT_TRUE(screen->bars.isExpanded());
                       EXPECT_EQ(screen->topCenterImageView->alpha(), 1);
                       EXPECT_FALSE(screen->topCenterImageView->image().pixels().isNull());
                       EXPECT_EQ(screen->bottomBarBottomLayout->constant(), 0);
                       ASSERT_EQ(screen->bottomToolBar->items().size(), 5u);
                       EXPECT_EQ(screen->bottomToolBar->items()[2]->title(), "Sports");
                       EXPECT_EQ(screen->bottomToolBar->selectedItem(), screen->bottomToolBar->items()[0]);
                       const double width = screen->view()->bounds().size.width;
                       const double top = screen->webView->scrollView()->contentInset().top;
                       // The picture is as high as it is wide and starts below the top inset. At a
                       // width of 390, row 312 lies in its red lower half, and row 468 is past its
                       // end, where the white page shows.
                       EXPECT_EQ(pixel(stage, *screen->view(), {width / 2, top + width * 0.8}), red);
                       EXPECT_EQ(pixel(stage, *screen->view(), {width / 2, top + width * 1.2}), white);
                   },
                   QStringLiteral("Instructions"), Appearance::os18);
}

// On a phone with a home indicator the tab bar's background reaches the screen's bottom edge: the red
// article under the strip shows through it as it does through the bar, never bare.
TEST_F(AppleNewsTest, TheTabBarsBackgroundReachesTheBottomEdge) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone14,2"));
    ScreenStage stage({news("a")}, Appearance::os18);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    // The offset set below puts picture row 0.8 of the width at the screen's bottom edge. With 390
    // by 844 points it is 312 - 844 = -532; a bar starting 78 points above the edge then begins
    // over row 234, still within the red rows 195 to 390.
    const ui::Rect bounds = screen->view()->bounds();
    // The picture's red half, from half its width down to its width, lies under the bar and the strip.
    screen->webView->scrollView()->setContentOffset({0, bounds.size.width * 0.8 - bounds.size.height});
    stage.pump(0.5);
    const ui::Rect bar = screen->bottomToolBar->frame();
    // Makes sure that there is a strip below the bar at all; without one the last comparison would
    // prove nothing.
    ASSERT_LT(bar.maxY(), bounds.maxY() - 10);
    // Sampled 2 points from the left edge, away from the tabs' icons and titles, so the colour is
    // that of the background alone.
    const QRgb underBar = pixel(stage, *screen->view(), {2, bar.minY() + 4});
    EXPECT_NE(underBar, red);
    EXPECT_EQ(pixel(stage, *screen->view(), {2, bounds.maxY() - 4}), underBar);
}

// The root's cover picture stands over the article until the loading delay has passed since it loaded, in
// both looks of the app;
// the screen comes up some seconds after the first load, well within a delay of thirty.
TEST_F(AppleNewsTest, TheCoverPictureGoesTheLoadingDelayAfterTheArticleHasLoaded) {
    const struct {
        Appearance look;
        std::optional<double> delay;
    } cases[] = {{Appearance::os18, 30}, {Appearance::os18, std::nullopt}, {Appearance::os26, 30}, {Appearance::os27, std::nullopt}};
    for (const auto& [look, delay] : cases) {
        // Look and delay are packed into one number for the trace; a missing delay reads as 0.
        SCOPED_TRACE(appearanceRawValue(look) * 100 + int(delay.value_or(0)));
        QStringList settings;
        if (delay) settings << setting("Loading Delay", decimal(*delay));
        ScreenStage stage({news("a", settings)}, look);
        layCoverPicture(stage);
        stage.start();
        // Asks for the base class because the looks in the table bring up two different screen
        // classes.
        ASSERT_TRUE(arrive<ScenePlayerViewController>(stage));
        // With a delay the cover must still stand on arrival. The load came before the arrival, so
        // pumping the full delay from here is enough to outlast it. Without a delay the cover must
        // be gone already.
        if (delay) {
            EXPECT_TRUE(showsCoverPicture(stage));
            stage.pump(*delay);
        }
        EXPECT_FALSE(showsCoverPicture(stage));
    }
}

TEST_F(AppleNewsTest, WithoutAPictureNothingShowsAndTheNextCommandStillMovesOn) {
    ScreenStage stage({makeCue("Instructions", "before"), news("a", {}, false), makeCue("Instructions", "after")}, Appearance::os18);
    stage.start();
    stage.next();
    ASSERT_EQ(stage.current(), "a");
    // The step has become current although no screen of this class came up for it, so the next
    // command has something to leave.
    EXPECT_FALSE(stage.shown<Screen>());
    stage.next();
    EXPECT_EQ(stage.current(), "after");
}

TEST_F(AppleNewsTest, EachSetUpCompletesOnceAcrossTwoLoads) {
    ScreenStage stage({news("a")}, Appearance::os17);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    Loads loads;
    // Watching begins once the first load is over, so load 1 below belongs to the second set-up.
    loads.watch(*screen->webView);
    const auto cue = stage.scene().player->currentCue;
    int completions = 0;
    // Runs the set-up again on the same screen with the same cue, this time with a completion that
    // can be counted.
    screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++completions; });
    loads.waitFor(stage, 1);
    stage.pump(1);
    EXPECT_EQ(completions, 1);
    // This page is loaded by hand, outside a set-up. The completion was used up by the load
    // before, so the count has to stay at 1.
    screen->webView->loadHTMLString(AppleNewsPage::imagePageHTML("x.png", "ffffff"), QUrl());
    loads.waitFor(stage, 2);
    stage.pump(1);
    EXPECT_EQ(completions, 1);
}

// A finger pushes the article up: the bars slide away, the icons fade out and the tabs leave; pulled
// down, all comes back.
TEST_F(AppleNewsTest, PushedUpTheBarsSlideAwayAndComeBack) {
    ScreenStage stage({news("a")}, Appearance::os18);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    const ui::Point middle = screen->webView->convertPoint({100, 400}, stage.window().get());
    // Both drags are longer than the portrait collapse distance of 24, so the position stops at
    // -24 on the way up and at 0 on the way back. With a tab bar height of 44, the bottom constant
    // checked last is 88 and then 0.
    const struct {
        double travel, position, alpha;
    } drags[] = {{-60, -24, 0}, {60, 0, 1}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.travel);
        stage.fingers().pan(middle, {middle.x, middle.y + d.travel}, 0.3);
        // Longer than the settling animation of 0.2 seconds, so the constants and alphas are read
        // at rest.
        stage.pump(0.5);
        EXPECT_DOUBLE_EQ(screen->topToolBarTopLayout->constant(), d.position);
        EXPECT_DOUBLE_EQ(screen->topToolBarBottomLayout->constant(), d.position + screen->topBarHeight);
        EXPECT_DOUBLE_EQ(screen->leftStackView->alpha(), d.alpha);
        EXPECT_DOUBLE_EQ(screen->topCenterImageView->alpha(), d.alpha);
        EXPECT_DOUBLE_EQ(screen->bottomBarBottomLayout->constant(), -d.position / 24 * 2 * screen->bottomBarHeight);
    }
}

TEST(AppleNewsLookTest, LandscapeCollapsesHalfAsFarAndTheDarkHeaderHasItsOwnIcons) {
    const auto settings = [](bool dark) {
        return ScrollingPageCue::newsTable().read(makeCue("AppleNews", "a", {setting("Use Dark Header", toggle(dark))})->settingsByName());
    };
    // Just the landscape flag differs from the defaults; the other cases pass untouched metrics,
    // which means portrait.
    AppleNewsMetrics landscape;
    landscape.landscape = true;
    EXPECT_EQ(AppleNewsLook::forLook(Appearance::os18, landscape, settings(false)).collapseDistance, 12);
    EXPECT_EQ(AppleNewsLook::forLook(Appearance::os18, {}, settings(false)).collapseDistance, 24);
    EXPECT_EQ(AppleNewsLook::forLook(Appearance::os18, {}, settings(true)).rightIcons,
              QStringList({"button_news_share_dark", "button_news_more_dark"}));
    EXPECT_EQ(AppleNewsLook::forLook(Appearance::os18, {}, settings(false)).leftIcons,
              QStringList({"button_news_back", "button_news_like"}));
    EXPECT_FALSE(AppleNewsLook::usesNewestScreen(Appearance::os18));
    EXPECT_TRUE(AppleNewsLook::usesNewestScreen(Appearance::os26));
}

TEST_F(AppleNewsTest, ADarkHeaderGivesWayToTheLightOneOfTheNextArticle) {
    ScreenStage stage({news("a", {setting("Use Dark Header", toggle(true))}), news("b", {setting("Use Dark Header", toggle(false))})},
                      Appearance::os18);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->topToolBar->barTintColor(), ui::Color::black());
    EXPECT_EQ(screen->topToolBar->backgroundEffect(), ui::BlurEffectStyle::Dark);
    EXPECT_EQ(screen->bottomToolBar->backgroundEffect(), ui::BlurEffectStyle::ExtraLight);
    stage.next();
    // Waits for the cue and the tint together, since the cue's name alone does not show that the
    // bars have been filled for the second article.
    ASSERT_TRUE(stage.turnUntil([&] { return stage.current() == "b" && screen->topToolBar->barTintColor() != ui::Color::black(); }));
    EXPECT_EQ(screen->topToolBar->backgroundEffect(), ui::BlurEffectStyle::ExtraLight);
    // The same screen has now played two steps; two icons a side and four in all show that the
    // first article's were removed.
    EXPECT_EQ(screen->leftStackView->subviews().size(), 2u);
    EXPECT_EQ(screen->rightStackView->subviews().size(), 2u);
    EXPECT_EQ(screen->iconViews.size(), 4u);
}

TEST_F(AppleNewsTest, TheScrollBarRunsBelowTheTopBar) {
    // An article long enough to scroll.
    QImage tall(100, 1000, QImage::Format_RGB32);
    // At 100 by 1000 the picture is ten times as high as wide: shown 390 points wide it runs to
    // 3900, well beyond the screen.
    tall.fill(red);
    // Replaces the article picture under its existing name, and has to happen before the stage
    // starts, because the page loads a copy of the file.
    ASSERT_TRUE(tall.save(folder.filePath("a \"page\".png"), "PNG"));
    ScreenStage stage({news("a")}, Appearance::os18);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    const auto scroll = screen->webView->scrollView();
    scroll->beginDragging();
    scroll->dragTo({0, -1});
    screen->view()->layoutIfNeeded();
    const auto bar = scroll->scrollIndicatorLayer(true);
    ASSERT_TRUE(bar);
    // The indicator's frame is in content coordinates and moves with the scrolling, so the content
    // offset is taken off to get its place on the screen.
    const double barTop = bar->frame().origin.y - scroll->contentOffset().y, pageStart = scroll->adjustedContentInset().top;
    // Near the start of its track, which begins under the bar.
    EXPECT_GE(barTop, pageStart);
    EXPECT_LT(barTop, pageStart + 20);
    scroll->endDragging({0, 0});
}

TEST_F(AppleNewsTest, TheConfiguredTapEndsTheStep) {
    ScreenStage stage({news("a", {setting("Tap Type to Continue", choice("Double Tap"))}), makeCue("Instructions", "after")}, Appearance::os18);
    stage.start();
    const auto screen = arrive<Screen>(stage);
    ASSERT_TRUE(screen);
    const ui::Point middle = screen->webView->convertPoint({100, 300}, stage.window().get());
    // A single tap must not end a step that asks for a double one. The second of pumping after it
    // keeps this tap from counting as the first half of the pair that follows.
    stage.tap(middle);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "a");
    stage.tap(middle);
    stage.tap(middle);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

}  // namespace
}  // namespace velkaro
