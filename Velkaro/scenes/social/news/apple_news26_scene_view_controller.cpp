/*
 * Lays a navigation bar and a tab bar over the article view and wires the article's callbacks to
 * the bars, the status bar and the end of the step. The views are built once on load, and play
 * then fills them for each step. The set-up ends when the article's page load reports, not when
 * play returns. Until then the navigation bar is hidden; afterwards a short timer, a swipe down or
 * reaching the top shows it, and a swipe up hides it.
 */
#include "Velkaro/scenes/social/news/apple_news26_scene_view_controller.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

using Screen = AppleNews26SceneViewController;

namespace {

// The bar symbols and the search asset are looked up by name in the step's screen look, so these
// strings must match its pictures.
const QString backSymbol = QStringLiteral("chevron.backward");
const QString actionSymbols[] = {QStringLiteral("ellipsis"), QStringLiteral("square.and.arrow.up"),
                                 QStringLiteral("hand.thumbsdown"), QStringLiteral("hand.thumbsup")};
const QString searchTabAsset = QStringLiteral("icon_news_search");
constexpr double navigationBarHeight = 44, tabBarHeight = 50;

}  // namespace

void Screen::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    articleView = ui::make<AppleNews26ArticleView>();
    articleView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(articleView);
    pinEdgesToSuperview(articleView);
    // The screen owns the article view, which stores these callbacks; a strong reference in them
    // would form a cycle and keep the screen alive.
    const auto weak = weakSelf<Screen>();
    articleView->onTapToContinue = foundation::guard(weak, [](Screen& screen) {
        // A tap does nothing while no end action is set.
        if (screen.didEndAction) screen.callDidEndAction();
    });
    articleView->onStatusBarStyleChanged = foundation::guard(
        weak, [](Screen& screen, StatusBarState::Content style) { screen.applyArticleStatusBarStyle(style); });
    articleView->onScrolledToTop = foundation::guard(weak, [](Screen& screen) { screen.navigationBar->setHidden(false); });
    // Needs the article's web view to exist, so it follows the making of the article view. The
    // delay passed on is the one the article read from the settings.
    articleView->pageLoad.watch(articleView->webView,
                                foundation::guard(weak, [](Screen& screen, double delay) { screen.clearCoverPictureAfter(delay); }));
    articleView->onSwiped = foundation::guard(weak, [](Screen& screen, bool up) { screen.navigationBar->setHidden(up); });
    // The bars are added after the article so that they lie above it.
    buildNavigationBar();
    buildTabBar();
}

void Screen::buildNavigationBar() {
    const auto& root = view();
    navigationBar = ui::make<ui::NavigationBar>();
    navigationBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A clear bar lets the article's header band show through behind the symbols.
    navigationBar->setBarTintColor(ui::Color::clear());
    root->addSubview(navigationBar);
    const auto bar = ui::anchors(navigationBar), edges = ui::anchors(root);
    ui::LayoutConstraint::activate({bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    bar.top.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).top),
                                    bar.height.constraintEqualToConstant(navigationBarHeight)});
}

void Screen::buildTabBar() {
    const auto& root = view();
    tabBar = ui::make<ui::TabBar>();
    tabBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    // No tab can be chosen.
    tabBar->setUserInteractionEnabled(false);
    root->addSubview(tabBar);
    // As a tab bar controller's bar, it reaches the bottom edge and keeps its tabs above the home indicator.
    const auto bar = ui::anchors(tabBar), edges = ui::anchors(root);
    // The top is measured from the safe area and the bottom from the screen edge: with a bottom
    // inset of 34 the bar is 50 + 34 = 84 high.
    ui::LayoutConstraint::activate({bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    bar.top.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).bottom, -tabBarHeight),
                                    bar.bottom.constraintEqualTo(edges.bottom)});
}

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    // Done at once, without waiting for the page.
    host()->setRotation(true, ForceOrientation::none);
    // Replaces a set-up still waiting for its page: only the newest one finishes.
    articleView->pageLoad.finishWith(foundation::guard(weakSelf<Screen>(), [completion = std::move(completion)](Screen& screen) {
        // The bar's return is timed from the end of the set-up, so a slow page does not use up the
        // delay.
        screen.endSetUp(completion);
        // The screen shows now, also when it was already on display for the cue before.
        screen.after<Screen>(navigationBarReturn, [](Screen& shown) { shown.navigationBar->setHidden(false); });
    }));
}

// Fills both bars from the step's look and then starts the article. It uses the views made in
// viewDidLoad, so that must have run.
void Screen::play(const Step& step) {
    const auto& shown = step.screenLook;
    std::vector<std::shared_ptr<ui::TabBarItem>> tabs;
    for (const AppleNews26Tab& tab : step.look.tabs) tabs.push_back(std::make_shared<ui::TabBarItem>(tab.title, shown.picture(tab.asset)));
    // The search tab has a picture but no title, and goes last.
    if (step.look.hasSearchTab) tabs.push_back(std::make_shared<ui::TabBarItem>(QString(), shown.picture(searchTabAsset)));
    tabBar->setItems(tabs);
    // front() needs at least one tab; the look always supplies four.
    tabBar->setSelectedItem(tabs.front());
    tabBar->setTintColor(shown.color(newsAccent));

    // A fresh item for each step, so no pictures from an earlier step's look stay in the bar.
    auto item = std::make_shared<ui::NavigationItem>();
    item->setLeftBarButtonItem(ui::BarButtonItem::withImage(shown.picture(backSymbol)));
    std::vector<std::shared_ptr<ui::BarButtonItem>> actions;
    for (const QString& symbol : actionSymbols) actions.push_back(ui::BarButtonItem::withImage(shown.picture(symbol)));
    item->setRightBarButtonItems(actions);
    navigationBar->setItems({item}, false);
    navigationBar->setBarStyle(ui::BarStyle::Black);
    // The dark bar draws its symbols in the dark look's label colour, over the article's band.
    navigationBar->setTintColor(shown.color(ui::Color::whiteColor()));
    // Hidden while the page loads; back a moment after the screen has come up.
    navigationBar->setHidden(true);

    // The bars are set before this call, since it starts the load whose end brings the navigation
    // bar back. White is passed even in dark mode, where the article chooses black itself.
    articleView->configure(step.settings, shown.color(ui::Color::whiteColor()), shown.isDark(), step.lifetime);
    articleView->setBackgroundColor(ui::Color::black());
    articleView->webView->setHidden(false);
}

void Screen::applyArticleStatusBarStyle(StatusBarState::Content style) {
    // Only these two fields are changed; the rest of the status bar state stays as it is.
    host()->changeStatusBar([style](StatusBarState& state) {
        state.statusBarStyle = style;
        state.visible = true;
    });
}

}  // namespace velkaro
