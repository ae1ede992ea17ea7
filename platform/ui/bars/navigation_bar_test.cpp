/*
 * Checks how a navigation bar sizes itself, places its parts, draws and answers touches as the
 * items on its stack change. The fixture hosts one bar in a plain root view, and push() adds an
 * item and lays the root out, so that frames can be read straight away. Tests then change the item
 * or the bar, lay out again and compare frames; where the height changes, they ask sizeThatFits()
 * and set the bar's frame from the answer. Drawing is checked on pixels rendered offscreen, and
 * taps go through a touch injector that runs on the fixture's virtual clock.
 */
#include "platform/ui/bars/navigation_bar.h"

#include "platform/foundation/clock.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/values/device.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/bars/search_controller.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// In points. The middle that titles are centred on is 195.
constexpr double barWidth = 390;

class NavigationBarTest : public ::testing::Test {
protected:
    // root and bar already exist here, since their default member initialisers run before the
    // constructor's body.
    NavigationBarTest() { root->addSubview(bar); }
    // Pushes without animation and lays out at once. The item is returned so that a test can go on
    // changing it while it is on the bar; such later changes need their own layout before frames
    // are read.
    std::shared_ptr<NavigationItem> push(const QString& title) {
        auto item = std::make_shared<NavigationItem>(title);
        EXPECT_TRUE(bar->pushItem(item, false));
        root->layoutIfNeeded();
        return item;
    }

    // Declared before the views, so it is constructed first and destroyed last, and the virtual
    // time outlives whatever the views do in their destructors.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, barWidth, 200));
    std::shared_ptr<NavigationBar> bar = ui::make<NavigationBar>(Rect(0, 0, barWidth, NavigationBar::barHeight));
};

TEST_F(NavigationBarTest, CentresTheTitleAndPutsTheBackItemAtTheLeft) {
    push("Mailboxes");
    // The first item has nothing below it to go back to, so there is no back button until the
    // second push.
    EXPECT_TRUE(bar->backButton()->isHidden());
    push("Inbox");
    EXPECT_EQ(bar->titleLabel()->text(), "Inbox");
    EXPECT_NEAR(bar->titleLabel()->frame().midX(), barWidth / 2, 0.5);
    EXPECT_NEAR(bar->titleLabel()->frame().midY(), NavigationBar::barHeight / 2, 0.5);
    ASSERT_FALSE(bar->backButton()->isHidden());
    // The button is named after the item below the top one, not after the item being shown.
    EXPECT_EQ(bar->backButton()->currentTitle(), "Mailboxes");
    EXPECT_EQ(bar->backButton()->frame().minX(), NavigationBar::backIndicatorMargin);
    EXPECT_LT(bar->backButton()->frame().maxX(), bar->titleLabel()->frame().minX());
}

TEST_F(NavigationBarTest, ASubtitleLinesUpUnderTheLargeTitleAndMakesTheBarTaller) {
    bar->setPrefersLargeTitles(true);
    const auto item = push("Inbox");
    // Also the y at which the subtitle row starts, since that row comes straight after the
    // standard row and the large title.
    const double large = NavigationBar::barHeight + NavigationBar::largeTitleHeight;
    // An item without a subtitle must not reserve the row for one.
    EXPECT_EQ(bar->sizeThatFits({barWidth, 0}).height, large);
    EXPECT_TRUE(bar->subtitleLabel()->isHidden());

    item->setSubtitle("Updated Just Now");
    // The subtitle makes the fitting height grow by one row. The frame is set from it before
    // layout, so that the row lies within the bar when its label is placed.
    bar->setFrame({0, 0, barWidth, bar->sizeThatFits({barWidth, 0}).height});
    root->layoutIfNeeded();
    EXPECT_EQ(bar->frame().size.height, large + NavigationBar::subtitleHeight);
    EXPECT_FALSE(bar->subtitleLabel()->isHidden());
    EXPECT_EQ(bar->subtitleLabel()->text(), "Updated Just Now");
    EXPECT_EQ(bar->subtitleLabel()->frame(), Rect(NavigationBar::edgeMargin, large, barWidth - 2 * NavigationBar::edgeMargin,
                                                  NavigationBar::subtitleHeight));
    // The text draws in the row under the large title.
    const QImage shown = OffscreenHost(root, {barWidth, 200}, 1).render(Color::whiteColor());
    bool inked = false;
    // Rendered at scale 1, so pixels and points are the same. The scan looks for one pixel darker
    // than 200 on the white backdrop within the subtitle row, and stops after the first column
    // that has one.
    for (int x = 16; x < 150 && !inked; ++x)
        for (int y = int(large); y < int(large + NavigationBar::subtitleHeight); ++y) inked |= qGray(shown.pixel(x, y)) < 200;
    EXPECT_TRUE(inked);

    // A subtitle view takes the text's place at the size it was given, reaching past a smaller holder.
    auto holder = ui::make<View>(Rect(0, 0, 20, 20));
    item->setLargeSubtitleView(holder);
    root->layoutIfNeeded();
    EXPECT_TRUE(bar->subtitleLabel()->isHidden());
    EXPECT_EQ(holder->superview().get(), bar.get());
    // The holder keeps its own 20 by 20 size and takes only its origin from the row, where the
    // label was stretched to the row's full width.
    EXPECT_EQ(holder->frame(), Rect(NavigationBar::edgeMargin, large, 20, 20));

    // Without the large title neither shows, and the bar is as tall as the standard one.
    item->setLargeTitleDisplayMode(LargeTitleDisplayMode::Never);
    root->layoutIfNeeded();
    EXPECT_EQ(bar->sizeThatFits({barWidth, 0}).height, NavigationBar::barHeight);
    // The view is taken off the bar altogether, while the label stays in place and is only hidden.
    EXPECT_EQ(holder->superview(), nullptr);
    EXPECT_TRUE(bar->subtitleLabel()->isHidden());
}

TEST_F(NavigationBarTest, ASearchBarShowsUnderTheTitlesUntilAToolbarTakesItThroughThePlacementItem) {
    bar->setPrefersLargeTitles(true);
    const auto item = push("Inbox");
    const auto search = std::make_shared<SearchController>();
    item->setSearchController(search);
    root->layoutIfNeeded();
    const double titles = NavigationBar::barHeight + NavigationBar::largeTitleHeight;
    // The search row adds to the height on top of the large title, so the fitting height is the
    // sum of the three rows.
    EXPECT_EQ(bar->sizeThatFits({barWidth, 0}).height, titles + NavigationBar::searchRowHeight);
    EXPECT_EQ(search->searchBar()->superview().get(), bar.get());
    EXPECT_EQ(search->searchBar()->frame(), Rect(0, titles, barWidth, NavigationBar::searchRowHeight));

    // In a toolbar the field takes the room its neighbours leave, and the bar gives up the row.
    auto toolbar = ui::make<Toolbar>(Rect(0, 150, barWidth, Toolbar::barHeight));
    root->addSubview(toolbar);
    const auto compose = BarButtonItem::withSystemItem(BarButtonSystemItem::Compose);
    // Asking the item for its placement button creates it, and showing that button in a toolbar is
    // what moves the search bar. The bar itself is not told anything directly.
    toolbar->setItems({item->searchBarPlacementBarButtonItem(), BarButtonItem::flexibleSpace(), compose});
    root->layoutIfNeeded();
    toolbar->layoutIfNeeded();
    EXPECT_TRUE(item->isSearchBarPlaced());
    EXPECT_EQ(bar->sizeThatFits({barWidth, 0}).height, titles);
    const auto holder = item->searchBarPlacementBarButtonItem()->customView();
    EXPECT_EQ(search->searchBar()->superview(), holder);
    EXPECT_EQ(holder->frame().minX(), Toolbar::edgeMargin);
    // Two spacings, because the flexible space stands between the field and the compose button.
    // The field stretches and leaves that space no width, so only the gaps on its two sides
    // remain.
    EXPECT_NEAR(holder->frame().maxX() + Toolbar::interitemSpacing * 2, compose->view()->frame().minX(), 1e-9);
    EXPECT_NEAR(compose->view()->frame().maxX(), barWidth - Toolbar::edgeMargin, 1e-9);

    // Out of the toolbar, it comes back under the titles.
    toolbar->setItems({compose});
    root->layoutIfNeeded();
    EXPECT_FALSE(item->isSearchBarPlaced());
    EXPECT_EQ(search->searchBar()->superview().get(), bar.get());
}

// The row goes up with the content scrolled under the bar, as far as its height, and comes back when
// the content is pulled down again; a row that is not meant to hide stays.
TEST_F(NavigationBarTest, TheSearchRowGoesUpWithTheContentAndComesBack) {
    bar->setPrefersLargeTitles(true);
    const auto item = push("Inbox");
    const auto search = std::make_shared<SearchController>();
    item->setSearchController(search);
    // The height with the search row fully shown. A content offset of -full puts the top of the
    // content right under the bar, so the offsets below are counted from there.
    const double full = NavigationBar::barHeight + NavigationBar::largeTitleHeight + NavigationBar::searchRowHeight;
    auto scroll = ui::make<ScrollView>(Rect(0, 0, barWidth, 600));
    scroll->setContentSize({barWidth, 5000});
    root->insertSubview(scroll, 0);
    const struct {
        double scrolled;  // past the content's rest right under the full bar
        bool hides;
        // Expected bar height, search bar height and search bar alpha. The row loses a point for
        // each point scrolled, between 0 and 52, and its alpha is the share still shown: at 13 it
        // is 52 - 13 = 39 high, and 39 / 52 = 0.75. Pulling down by 80 does not stretch it past
        // 52.
        double height, searchHeight, alpha;
    } cases[] = {{0, true, full, 52, 1},          {26, true, full - 26, 26, 0.5}, {52, true, full - 52, 0, 0},
                 {300, true, full - 52, 0, 0},    {13, true, full - 13, 39, 0.75}, {-80, true, full, 52, 1},
                 {300, false, full, 52, 1}};
    // The cases run on one bar, so they also check that the row follows the offset back and forth:
    // it goes from wholly hidden at 300 to partly shown at 13, and returns in full once hiding is
    // turned off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scrolled);
        item->setHidesSearchBarWhenScrolling(c.hides);
        scroll->setContentOffset({0, -full + c.scrolled});
        // The bar learns the offset from this call, so it must come after the offset is set and
        // before the height is asked for.
        bar->contentDidScroll(*scroll);
        const double height = bar->sizeThatFits({barWidth, 0}).height;
        bar->setFrame({0, 0, barWidth, height});
        root->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(height, c.height);
        // The top edge stays where it is and the row shrinks from below, so the titles above do
        // not move.
        EXPECT_EQ(search->searchBar()->frame().minY(), full - NavigationBar::searchRowHeight);
        EXPECT_DOUBLE_EQ(search->searchBar()->frame().height(), c.searchHeight);
        EXPECT_DOUBLE_EQ(search->searchBar()->alpha(), c.alpha);
    }
    // A row partly gone comes to rest wholly shown or wholly gone, by the nearer.
    item->setHidesSearchBarWhenScrolling(true);
    // Half of the 52 point row is 26, so 20 goes back to 0 and 30 goes on to 52. A rest of -1
    // marks the offsets where the row is already wholly shown or wholly gone and no resting offset
    // is expected.
    for (const auto& [scrolled, rest] : {std::pair{20.0, 0.0}, {30.0, 52.0}, {0.0, -1.0}, {52.0, -1.0}}) {
        SCOPED_TRACE(scrolled);
        scroll->setContentOffset({0, -full + scrolled});
        bar->contentDidScroll(*scroll);
        const auto resting = bar->searchRowRestingOffset(scroll->contentOffset());
        // An assertion that ends the test, since a missing or unexpected value makes the
        // comparison below meaningless.
        ASSERT_EQ(resting.has_value(), rest >= 0);
        if (resting) {
            // The answer is a content offset and not a distance scrolled, hence the -full.
            EXPECT_DOUBLE_EQ(resting->y, -full + rest);
        }
    }
}

// Without a large title the search row still lies inside the bar, under the standard row that keeps
// the title and the items.
TEST_F(NavigationBarTest, UnderASmallTitleTheSearchBarTakesTheRowBelowTheTitle) {
    const auto item = push("Contacts");
    item->setRightBarButtonItem(BarButtonItem::withSystemItem(BarButtonSystemItem::Add));
    const auto search = std::make_shared<SearchController>();
    item->setSearchController(search);
    const double height = bar->sizeThatFits({barWidth, 0}).height;
    EXPECT_EQ(height, NavigationBar::barHeight + NavigationBar::searchRowHeight);
    bar->setFrame({0, 0, barWidth, height});
    root->layoutIfNeeded();
    EXPECT_EQ(search->searchBar()->frame(), Rect(0, NavigationBar::barHeight, barWidth, NavigationBar::searchRowHeight));
    // The bar is now taller than its standard row, so centring on the bar's whole height would put
    // the title and the button too low. Both must be centred on the top row only.
    EXPECT_NEAR(bar->titleLabel()->frame().midY(), NavigationBar::barHeight / 2, 1e-9);
    EXPECT_NEAR(item->rightBarButtonItem()->view()->frame().midY(), NavigationBar::barHeight / 2, 1e-9);
}

TEST_F(NavigationBarTest, BackTitleComesFromTheItemBelow) {
    struct Case {
        QString title;
        // No value means that no back title was set, which differs from one that is set but has no
        // text.
        std::optional<QString> backButtonTitle;
        QString backItemTitle;
        QString expected;
    };
    // In order of precedence: the back bar button item's title wins over the back button title,
    // which wins over the item's own title, and the default stands in when the item has none.
    const Case cases[] = {
        {"Mailboxes", std::nullopt, {}, "Mailboxes"},
        {"Mailboxes", QString("Back to all"), {}, "Back to all"},
        {"Mailboxes", QString(), {}, ""},
        {"Mailboxes", QString("ignored"), "Close", "Close"},
        {"", std::nullopt, {}, NavigationItem::defaultBackTitle},
    };
    for (const auto& c : cases) {
        auto below = std::make_shared<NavigationItem>(c.title);
        below->setBackButtonTitle(c.backButtonTitle);
        if (!c.backItemTitle.isEmpty()) below->setBackBarButtonItem(BarButtonItem::withTitle(c.backItemTitle));
        // Replaces the whole stack, so nothing from the previous case is left below the top item.
        // The button's title is read without a layout.
        bar->setItems({below, std::make_shared<NavigationItem>("Top")}, false);
        EXPECT_EQ(bar->backButton()->currentTitle(), c.expected) << c.title.toStdString();
    }
}

TEST_F(NavigationBarTest, SideItemsKeepTheTitleClearAndLeftItemsReplaceTheBackButton) {
    push("Mailboxes");
    auto top = push("Inbox");
    auto edit = BarButtonItem::withSystemItem(BarButtonSystemItem::Edit);
    auto wide = BarButtonItem::withTitle("A rather long action title");
    // The first item goes outermost: edit ends at the bar's edge margin and wide lies to its left.
    top->setRightBarButtonItems({edit, wide});
    top->setTitle("A title long enough to be pushed aside");
    root->layoutIfNeeded();
    auto editView = edit->view();
    auto wideView = wide->view();
    EXPECT_EQ(editView->frame().maxX(), barWidth - NavigationBar::edgeMargin);
    EXPECT_DOUBLE_EQ(wideView->frame().maxX(), editView->frame().minX() - NavigationBar::interitemSpacing);
    // A title this long cannot stay centred at its full width, so it has to give way on both sides
    // instead of running under the items or the back button.
    EXPECT_LE(bar->titleLabel()->frame().maxX(), wideView->frame().minX());
    EXPECT_GE(bar->titleLabel()->frame().minX(), bar->backButton()->frame().maxX());

    auto done = BarButtonItem::withSystemItem(BarButtonSystemItem::Done);
    top->setLeftBarButtonItem(done);
    root->layoutIfNeeded();
    // A left item takes the back button's place by default, so it starts at the edge margin.
    EXPECT_TRUE(bar->backButton()->isHidden());
    EXPECT_EQ(done->view()->frame().minX(), NavigationBar::edgeMargin);
    top->setLeftItemsSupplementBackButton(true);
    root->layoutIfNeeded();
    EXPECT_FALSE(bar->backButton()->isHidden());
    // With both shown, the back button keeps the outer place and the left item moves inwards
    // behind it.
    EXPECT_DOUBLE_EQ(done->view()->frame().minX(), bar->backButton()->frame().maxX() + NavigationBar::interitemSpacing);
    top->setHidesBackButton(true);
    // Hiding wins over supplementing, and takes effect without another layout.
    EXPECT_TRUE(bar->backButton()->isHidden());
}

TEST_F(NavigationBarTest, TitleViewTakesTheTitlesPlace) {
    auto item = push("Photos");
    auto titleView = ui::make<View>(Rect(0, 0, 120, 30));
    item->setTitleView(titleView);
    root->layoutIfNeeded();
    EXPECT_TRUE(bar->titleLabel()->isHidden());
    EXPECT_EQ(titleView->superview(), bar);
    // The view keeps its own size and is centred on the row: x is 195 - 60 = 135 and y is (44 -
    // 30) / 2 = 7.
    EXPECT_EQ(titleView->frame(), Rect(barWidth / 2 - 60, 7, 120, 30));
    // Clearing the view takes it off the bar and brings the label back at once, before any layout.
    item->setTitleView(nullptr);
    EXPECT_EQ(titleView->superview(), nullptr);
    EXPECT_FALSE(bar->titleLabel()->isHidden());
}

// A title view taller than the row is centred on it whole, reaching above and below the bar, as
// with large titles too, where the row is the top one; side items stay within the row.
TEST_F(NavigationBarTest, TallTitleViewsAreCentredOnTheRowUnclipped) {
    struct Case {
        double height;
        bool large;
        double top;
    };
    // The top is (44 - height) / 2, which turns negative for views taller than the row: 84 gives
    // -20 and 140 gives -48. The last case has the same top as the third, because large titles add
    // height below the row and do not move its centre.
    const Case cases[] = {{30, false, 7}, {44, false, 0}, {84, false, -20}, {140, false, -48}, {84, true, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        SCOPED_TRACE(c.large);
        bar->setPrefersLargeTitles(c.large);
        bar->setFrame(Rect(0, 0, barWidth, bar->sizeThatFits({}).height));
        auto item = push("Recents");
        // At 120 it is far taller than the row, so the checks below show that a side item is held
        // to the row's height while a title view is not.
        auto side = ui::make<View>(Rect(0, 0, 40, 120));
        item->setRightBarButtonItem(BarButtonItem::withCustomView(side));
        auto titleView = ui::make<View>(Rect(0, 0, 180, c.height));
        item->setTitleView(titleView);
        root->layoutIfNeeded();
        EXPECT_EQ(titleView->frame(), Rect(barWidth / 2 - 90, c.top, 180, c.height));
        EXPECT_EQ(titleView->frame().midY(), NavigationBar::barHeight / 2);
        EXPECT_LE(side->frame().height(), NavigationBar::barHeight);
        EXPECT_GE(side->frame().minY(), 0);
        bar->popItem(false);
    }
}

TEST_F(NavigationBarTest, TitleFollowsTheTitleAttributesElseTheBarStyle) {
    push("Inbox");
    EXPECT_EQ(bar->titleLabel()->font(), Font::systemFont(17, FontWeight::Semibold));
    EXPECT_EQ(bar->titleLabel()->textColor(), Color::black());
    // With no attributes set, the title's colour comes from the bar style, so it must turn white
    // here.
    bar->setBarStyle(BarStyle::Black);
    EXPECT_EQ(bar->titleLabel()->textColor(), Color::whiteColor());
    TextAttributes attributes;
    attributes.font = Font::systemFont(20, FontWeight::Bold);
    attributes.foregroundColor = Color(0, 0.5, 0);
    // The bar style is still black at this point, so the green title shows that attributes win
    // over the style.
    bar->setTitleTextAttributes(attributes);
    EXPECT_EQ(bar->titleLabel()->font(), Font::systemFont(20, FontWeight::Bold));
    EXPECT_EQ(bar->titleLabel()->textColor(), Color(0, 0.5, 0));
}

// A delegate that can refuse a pop and that records, in order, the titles of the items popped.
struct PopLog : NavigationBarDelegate {
    bool allowPop = true;
    std::vector<QString> popped;
    bool navigationBarShouldPopItem(NavigationBar&, NavigationItem&) override { return allowPop; }
    void navigationBarDidPopItem(NavigationBar&, NavigationItem& item) override { popped.push_back(item.title()); }
};

TEST_F(NavigationBarTest, BackButtonTapPopsThroughTheDelegate) {
    auto log = std::make_shared<PopLog>();
    bar->setDelegate(log);
    push("Mailboxes");
    push("Inbox");
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    // The bar lies at the root's origin, so a frame inside the bar is also right in the root's
    // coordinates, where the taps go. The point is read once and used for both taps, as a refused
    // pop leaves the button in place.
    Point back = bar->backButton()->frame().center();
    log->allowPop = false;
    fingers.tap(back);
    // The delegate said no, so both items must still be there.
    EXPECT_EQ(bar->items().size(), 2u);
    log->allowPop = true;
    fingers.wait(1);
    fingers.tap(back);
    ASSERT_EQ(bar->items().size(), 1u);
    // Just one entry, so the refused tap was not reported as a pop.
    EXPECT_EQ(log->popped, std::vector<QString>{"Inbox"});
    EXPECT_EQ(bar->titleLabel()->text(), "Mailboxes");
}

TEST_F(NavigationBarTest, BarButtonItemTapRunsItsActionAndDisabledOnesDoNot) {
    auto item = push("Inbox");
    int taps = 0;
    auto compose = BarButtonItem::withTitle("New", BarButtonItemStyle::Plain, [&](BarButtonItem&) { ++taps; });
    item->setRightBarButtonItem(compose);
    root->layoutIfNeeded();
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    fingers.tap(compose->view()->frame().center());
    compose->setEnabled(false);
    fingers.wait(1);
    fingers.tap(compose->view()->frame().center());
    // Counted after both taps: the first ran the action and the second, on the disabled item, did
    // not.
    EXPECT_EQ(taps, 1);
}

TEST_F(NavigationBarTest, NavigationControllerShowsTheTopItemAndItsBackButtonPops) {
    auto first = ui::make<ViewController>();
    first->setTitle("Settings");
    auto second = ui::make<ViewController>();
    second->setTitle("General");
    auto navigation = ui::make<NavigationController>(first);
    auto screen = ui::make<View>(Rect(0, 0, barWidth, 844));
    navigation->showAsRoot(screen);
    navigation->pushViewController(second, false);
    auto navigationBar = navigation->navigationBar();
    screen->layoutIfNeeded();
    EXPECT_EQ(navigationBar->topItem(), navigationItem(*second));
    // The title was set on the controller and not on its navigation item, yet the bar shows it.
    EXPECT_EQ(navigation->titleLabel()->text(), "General");
    navigationItem(*second)->setTitle("About");
    // A title set on the navigation item replaces the one from the controller, and the label
    // changes without a layout.
    EXPECT_EQ(navigation->titleLabel()->text(), "About");
    EXPECT_EQ(navigationBar->backButton()->currentTitle(), "Settings");

    TouchInjector fingers(EventDispatcher::create(screen), clock.clock());
    // The button is nested several views deep here, so its centre has to be converted to the
    // screen's coordinates.
    fingers.tap(navigationBar->backButton()->convertPoint(navigationBar->backButton()->bounds().center(), screen.get()));
    // The pop is animated. Virtual time is moved just past the transition's end, so that the
    // checks below see the finished state.
    clock.advance(NavigationController::transitionDuration + 0.01);
    EXPECT_EQ(navigation->topViewController(), first);
    EXPECT_EQ(navigationBar->items().size(), 1u);
    EXPECT_TRUE(navigationBar->backButton()->isHidden());

    // Under a status bar the bar's background also fills the strip above it.
    screen->setAdditionalSafeAreaInsets({47, 0, 0, 0});
    navigation->setNavigationBarHidden(false, false);
    navigation->layoutContainer();
    EXPECT_EQ(navigationBar->frame().minY(), 47);
    screen->setBackgroundColor(Color(1, 0, 0));
    navigation->contentView()->subviews().front()->setBackgroundColor(Color(1, 0, 0));
    QImage image = OffscreenHost(screen, {barWidth, 200}, 1).render(Color(1, 0, 0));
    // At scale 1, y 10 lies in the strip above the bar and y 60 inside the bar, which starts at
    // 47. Equal colours mean that one background covers both.
    EXPECT_EQ(image.pixelColor(100, 10).rgb(), image.pixelColor(100, 60).rgb());
    EXPECT_EQ(image.pixelColor(100, 150).rgb(), QColor(Qt::red).rgb());

    navigation->setNavigationBarHidden(true, false);
    EXPECT_TRUE(navigationBar->isHidden());
    // A hidden bar must also give back the room it took at the top of the content.
    EXPECT_EQ(navigation->contentView()->additionalSafeAreaInsets().top, 0);
}

TEST_F(NavigationBarTest, DrawsTheBarWithTintedBackChevronAndTitle) {
    bar->setTintColor(Color(1, 0, 0));
    bar->setBarTintColor(Color::whiteColor());
    bar->setTranslucent(false);
    push("Mailboxes");
    auto top = push("Inbox");
    top->setRightBarButtonItem(BarButtonItem::withSystemItem(BarButtonSystemItem::Add));
    OffscreenHost host(root, {barWidth, NavigationBar::barHeight}, 2);
    QImage image = host.render(Color::black());
    // The image is at scale 2, so x 390 is the middle of the bar and y 2 is one point down, above
    // the title's text. The backdrop is black, so white here must have been painted by the bar.
    EXPECT_EQ(image.pixelColor(int(barWidth), 2), QColor(Qt::white));  // opaque bar tint
    // Counts clearly red pixels in a rectangle given in points, hence the doubling. The limits
    // leave some slack for the blended edges of glyphs.
    auto redPixels = [&](const Rect& rect) {
        int count = 0;
        for (int y = int(rect.minY() * 2); y < int(rect.maxY() * 2); ++y)
            for (int x = int(rect.minX() * 2); x < int(rect.maxX() * 2); ++x) {
                QColor pixel = image.pixelColor(x, y);
                count += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
            }
        return count;
    };
    EXPECT_GT(redPixels(bar->backButton()->frame()), 20);
    // The tint colours the controls only; the title keeps its own colour.
    EXPECT_EQ(redPixels(bar->titleLabel()->frame()), 0);
    testsupport::TempFolder folder;
    EXPECT_TRUE(host.renderPng(folder.filePath("navigation_bar.png"), Color::black()));
}

TEST_F(NavigationBarTest, GlassItemsSitOnCapsulesOverAClearBarOnlyWhereTheSystemHasGlass) {
    struct Case {
        bool glassItems;
        int system;
        bool glass;
    };
    // Glass needs both the bar's setting and a system that has it: 26 does and 25 does not. The
    // other two cases each lack one of the two.
    const Case cases[] = {{true, 26, true}, {true, 25, false}, {false, 26, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "glass items " << c.glassItems << ", system " << c.system);
        ScopedDevice device(Device::current().profile());
        // Set before the bar is made, so the bar sees this version from the start.
        Device::current().setSystemVersion(QVersionNumber(c.system));
        auto screen = ui::make<View>(Rect(0, 0, barWidth, 200));
        screen->setBackgroundColor(Color(1, 0, 0));
        auto glassBar = ui::make<NavigationBar>(Rect(0, 0, barWidth, NavigationBar::barHeight));
        glassBar->setBarTintColor(Color::whiteColor());
        // White and opaque on a red screen, so that a bar background that is drawn can be told
        // from one that is left out.
        glassBar->setTranslucent(false);
        screen->addSubview(glassBar);
        glassBar->setGlassItems(c.glassItems);
        int taps = 0;
        auto back = BarButtonItem::withImage(Symbol::image("chevron.backward", {17}));
        auto video = BarButtonItem::withImage(Symbol::image("video", {17}), BarButtonItemStyle::Plain, [&](BarButtonItem&) { ++taps; });
        auto item = std::make_shared<NavigationItem>(QString());
        item->setLeftBarButtonItem(back);
        item->setRightBarButtonItem(video);
        glassBar->setItems({item}, false);
        screen->layoutIfNeeded();

        EXPECT_EQ(glassBar->showsGlassItems(), c.glass);
        for (const auto& side : {back, video}) {
            const auto plate = glassBar->glassPlate(*side);
            // Without glass there must be no plate at all. This ends the test on a mismatch,
            // because the lines below use the plate.
            ASSERT_EQ(bool(plate), c.glass);
            if (!c.glass) continue;
            EXPECT_TRUE(std::dynamic_pointer_cast<GlassEffect>(plate->effect()));
            EXPECT_TRUE(plate->cornerConfiguration().capsule);
            // Converted to the bar's coordinates, since the plate sits inside another view while
            // the item's view is placed in the bar itself.
            const Rect onBar = plate->convertRect(plate->bounds(), glassBar.get());
            EXPECT_EQ(onBar, side->view()->frame());
            EXPECT_EQ(onBar.height(), NavigationBar::glassItemHeight);
            // The width may not fall below the height, so that a narrow symbol gets a circle at
            // the least.
            EXPECT_GE(onBar.width(), NavigationBar::glassItemHeight);
            // Under the item, never over it.
            const auto& views = glassBar->subviews();
            // An earlier place among the subviews means further back. If the plate's superview
            // were not a direct subview of the bar, find would return the end and the check would
            // fail.
            EXPECT_LT(std::ranges::find(views, plate->superview()), std::ranges::find(views, side->view()));
        }
        if (c.glass) {
            EXPECT_EQ(back->view()->frame().minX(), NavigationBar::edgeMargin);
            EXPECT_EQ(video->view()->frame().maxX(), barWidth - NavigationBar::edgeMargin);
        }

        // Between the items: the bar's own white, or, over glass, what lies under the bar.
        const Point middle{barWidth / 2, NavigationBar::barHeight / 2};
        const QImage image = OffscreenHost(screen, {barWidth, 200}, 1).render(Color::black());
        EXPECT_EQ(image.pixelColor(int(middle.x), int(middle.y)).rgb(), c.glass ? QColor(Qt::red).rgb() : QColor(Qt::white).rgb());
        // With glass the empty part of the bar lets touches through to the screen behind it;
        // otherwise the bar takes them.
        EXPECT_EQ(screen->hitTest(middle), c.glass ? screen : std::static_pointer_cast<View>(glassBar));

        TouchInjector fingers(EventDispatcher::create(screen), clock.clock());
        fingers.tap(video->view()->frame().center());
        // The item must answer in all three cases, also where the bar around it lets touches
        // through.
        EXPECT_EQ(taps, 1);
    }
}

}  // namespace
}  // namespace ui
