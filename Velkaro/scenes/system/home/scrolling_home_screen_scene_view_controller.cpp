/*
 * Runs a home screen whose icon pages are swiped sideways above a fixed dock and search pill. The
 * views are built once on loading; each step then goes through play, which clears old modifiers,
 * runs the shared set-up, fills the pages, lays out and reloads, and arms the arrival last because
 * arming reads finished positions. The pager asks this screen for neighbouring pages and reports
 * its turns, and both bring up the page dots. Taps on page icons and dock icons meet in launch,
 * which arms the exit and then ends the action.
 */
#include "Velkaro/scenes/system/home/scrolling_home_screen_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/system/home/home_pictures.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

using Settings = HomeScreenCue::Settings;
constexpr double pillAboveDock = 22;
constexpr double homeButtonPagerBottom = 110, pagerBottom = 120;
// Lets play pick a page's setting by its index. If pageCount grew without a new entry here, the
// code would still compile, and the missing entry would be a null member pointer.
const std::array<SettingRead Settings::*, ScrollingHomeScreenSceneViewController::pageCount> pageFiles = {
    &Settings::page1IconOrderNames, &Settings::page2IconOrderNames, &Settings::page3IconOrderNames,
    &Settings::page4IconOrderNames, &Settings::page5IconOrderNames};

}  // namespace

void ScrollingHomeScreenSceneViewController::registerScreen() {
    HomeScreenCollectionViewCell::registerNib();
    registerHomePictures();
    SceneScreenRegistry::registerScreen(sceneKey,
                                        [](velkaro::Appearance) { return ui::make<ScrollingHomeScreenSceneViewController>(); });
}

void ScrollingHomeScreenSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    usePreviousScreenTransition = true;
    useNextScreenTransition = true;
    const auto& root = view();
    root->setBackgroundColor(ui::Color::clear());
    dockView = ui::make<HomeDockView>();
    // The dock belongs to this screen, so its callback holds the screen weakly; a strong reference
    // would keep both alive in a cycle.
    dockView->didSelect = foundation::guard(weakSelf<ScrollingHomeScreenSceneViewController>(),
                                            [](ScrollingHomeScreenSceneViewController& screen, int position) {
                                                screen.openDockIcon(position);
                                            });
    for (int index = 0; index < pageCount; ++index) {
        auto page = ui::make<HomeScreenCollectionViewController>();
        // didFinishAnimating uses this number as the current dot, so it has to equal the page's
        // place in collectionViews.
        page->index = index;
        // Handed out to the pager again and again; they live as long as this screen.
        page->setLifetimeEndedByOwner(true);
        collectionViews.push_back(page);
    }
    pagedView = ui::make<ui::PageViewController>(ui::PageViewController::TransitionStyle::Scroll,
                                                 ui::PageViewController::NavigationOrientation::Horizontal);
    pagedView->setDataSource(weakSelf<ScrollingHomeScreenSceneViewController>());
    pagedView->setDelegate(weakSelf<ScrollingHomeScreenSceneViewController>());
    pagedView->setViewControllers({collectionViews.front()}, ui::PageViewController::NavigationDirection::Forward, false);
    addChild(pagedView);
    root->addSubview(pagedView->view());
    pagedView->didMoveToParent(shared_from_this());
    searchView = ui::make<SearchView>();
    searchView->pageControl->setNumberOfPages(pageCount);
    // Added after the pager's view, so the dock and the pill lie above it.
    root->addSubview(dockView);
    root->addSubview(searchView);
}

void ScrollingHomeScreenSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    // Below the status bar, as a page's own safe-area inset would put its icons.
    const double top = metrics().safeAreaInsets.top;
    const double bottom = bounds.maxY() - (metrics().isHomeButtonPhone() ? homeButtonPagerBottom : pagerBottom);
    // On a view 844 high with a top inset of 47 and no home button, the bottom is 844 - 120 = 724
    // and the pager is 677 high. The maximum keeps a very low view from giving a negative height.
    pagedView->view()->setFrame({0, top, bounds.width(), std::max(0.0, bottom - top)});
    // The dock has to be placed first, because the pill hangs on its frame: with the dock's top at
    // 740 and a pill 36 high, the pill starts at 740 - 22 - 36 = 682.
    dockView->placeInSuperview();
    const ui::Size pill = searchView->fittingSize();
    searchView->setFrame({(bounds.width() - pill.width) / 2, dockView->frame().minY() - pillAboveDock - pill.height, pill.width,
                          pill.height});
}

// Null before the pager exists, while it shows nothing, or when what it shows is not an icon page.
std::shared_ptr<HomeScreenCollectionViewController> ScrollingHomeScreenSceneViewController::currentPage() const {
    const auto shown = pagedView ? pagedView->viewControllers() : ui::ViewControllers{};
    return shown.empty() ? nullptr : std::dynamic_pointer_cast<HomeScreenCollectionViewController>(shown.front());
}

HomeScreenParts ScrollingHomeScreenSceneViewController::parts() {
    // The pill keeps its place: only the dock and the icons move.
    return {*this, currentPage().get(), *dockView, nullptr};
}

// Gives -1 for a controller that is not one of the pages; both neighbour methods answer that with
// no page.
int ScrollingHomeScreenSceneViewController::pageIndexOf(const std::shared_ptr<ui::ViewController>& page) const {
    const auto found = std::find(collectionViews.begin(), collectionViews.end(), page);
    return found == collectionViews.end() ? -1 : int(found - collectionViews.begin());
}

void ScrollingHomeScreenSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    const auto& look = step.look;
    applyHomeWallpaper();
    setBackgroundBlurred(false);
    // Runs in each step, even one that arms nothing, so that modifiers from an earlier arrival or
    // launch do not linger on the dock and the page.
    clearHomeModifiers(parts());

    const HomePictures pictures = setUpHomeStep(state, *dockView, settings, look, step.screenLook, step.host, step.cue);
    useNextScreenTransition = state.useTransition;
    // The count starts at the maximum, and the first empty page lowers it: with two filled pages
    // and an empty third it becomes 3. Later pages cannot change it, even if they hold icons.
    int dots = pageCount;
    for (int index = 0; index < pageCount; ++index) {
        auto& page = *collectionViews[std::size_t(index)];
        page.configureLayout(look.grid);
        page.collectionView->setScrollEnabled(false);
        page.tapAnyToLaunch = state.tapAnyToLaunch;
        page.tapToOpenCallback = foundation::guard(
            weakSelf<ScrollingHomeScreenSceneViewController>(),
            [](ScrollingHomeScreenSceneViewController& screen, const std::shared_ptr<ui::View>& icon) { screen.launch(*icon); });
        page.loadItems((settings.*pageFiles[std::size_t(index)]).as<TextFileSetting>().get(), pictures);
        // Filled pages and the first empty one after them have a dot.
        if (page.items.empty() && dots == pageCount) dots = index + 1;
        page.titleColor = step.screenLook.color(state.titleColor);
        page.badgeColor = step.screenLook.color(look.badgeColor);
        page.titleFont = look.titleFont;
    }
    searchView->pageControl->setNumberOfPages(dots);
    searchView->applyStyle(look, step.screenLook);
    searchView->setHidden(!look.showsSearchPill);

    // Counted from 0, so 2 shows the third page. An unset or out-of-range value leaves the pager
    // on the page it already shows, which may come from an earlier step. The dots are not moved
    // here.
    if (const auto start = settings.startingPage.numberIfSet(); start && *start >= 0 && *start < pageCount) {
        pagedView->setViewControllers({collectionViews[std::size_t(*start)]}, ui::PageViewController::NavigationDirection::Forward,
                                      false);
    }
    // Layout is forced now and not left to the next pass, because the arming below needs cells
    // that exist and have their final places.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    for (const auto& page : collectionViews) page->reload();

    if (!currentPage()) return;
    const auto zoomOutIndex = settings.zoomOutIndex.numberIfSet();
    // Preparing is tested here for the zoom-out only, since the set-up has already cleared
    // useTransition in that case. If both are armed, the zoom-in comes second and its modifiers
    // stand on the dock and the collection.
    if (!state.preparing && settings.useZoomOutTransition.on() && zoomOutIndex) {
        if (const auto target = homeZoomOutTarget(parts(), *zoomOutIndex, state.dockItems.size())) armHomeZoomOut(parts(), *target);
    }
    if (state.useTransition) armHomeZoomIn(parts(), HomeScreenLook::zoomTiming(false));
}

void ScrollingHomeScreenSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    host()->setHomeBarHidden(true);
}

// The arrival is over, so the first page and the dock stop taking part in transitions. A launch
// enables the dock and the page then showing again.
void ScrollingHomeScreenSceneViewController::viewDidAppear(bool animated) {
    SceneScreen::viewDidAppear(animated);
    ui::SharedElementTransition::setEnabled(*collectionViews.front(), false);
    ui::SharedElementTransition::setEnabled(*dockView, false);
}

void ScrollingHomeScreenSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    // The home bar hidden in viewWillAppear comes back only when a different screen follows;
    // between two steps of this screen it stays hidden.
    if (!sameScreenFollows) host()->setHomeBarHidden(false);
}

// Two numberings meet here: position counts the views of the dock's row, record counts the dock's
// items. The item is therefore looked up by record and the view by position. A position without an
// icon number does nothing.
void ScrollingHomeScreenSceneViewController::openDockIcon(int position) {
    const auto record = dockView->iconNumberAt(position);
    if (!record) return;
    // With tapAnyToLaunch on, each numbered icon launches; otherwise the record must exist and be
    // marked as a target.
    if (!state.tapAnyToLaunch && (*record >= state.dockItems.size() || !state.dockItems[*record].isTarget)) return;
    launch(*dockView->arrangedSubviews()[std::size_t(position)]);
}

// The modifiers have to be on the views before the action ends, since that is what leads on to the
// next screen.
void ScrollingHomeScreenSceneViewController::launch(ui::View& iconView) {
    armHomeLaunch(parts(), iconView, HomeScreenLook::zoomTiming(false));
    callDidEndAction();
}

std::shared_ptr<ui::ViewController> ScrollingHomeScreenSceneViewController::viewControllerBefore(
    ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) {
    searchView->showPageControl();
    // Index 0 and the -1 of an unknown page both stop at the first test below, before the vector
    // is read at index - 1.
    const int index = pageIndexOf(page);
    // Back only onto a page with icons.
    if (index < 1 || collectionViews[std::size_t(index - 1)]->items.empty()) return nullptr;
    return collectionViews[std::size_t(index - 1)];
}

std::shared_ptr<ui::ViewController> ScrollingHomeScreenSceneViewController::viewControllerAfter(
    ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) {
    searchView->showPageControl();
    const int index = pageIndexOf(page);
    // Going forward does not ask for icons: from a filled page the user can reach an empty one,
    // and from there the next.
    if (index < 0 || index + 1 >= pageCount) return nullptr;
    return collectionViews[std::size_t(index + 1)];
}

void ScrollingHomeScreenSceneViewController::willTransitionTo(ui::PageViewController&, const ui::ViewControllers&) {
    searchView->showPageControl();
}

// The pager's flags are ignored. The dot is taken from the page that shows now, so a swipe that
// fell back to its old page keeps the right dot.
void ScrollingHomeScreenSceneViewController::didFinishAnimating(ui::PageViewController&, bool, const ui::ViewControllers&, bool) {
    searchView->flashPageControl();
    if (const auto page = currentPage()) searchView->pageControl->setCurrentPage(page->index);
}

}  // namespace velkaro
