/*
 * Runs a home screen step: the views are built once, and each step then fills them, arms the
 * wanted transitions and waits for an icon to be pressed. play() clears the old modifiers, has
 * setUpHomeStep() fill the shared state, and sets up page, pill and dots from the look. Presses on
 * the page and on the dock both end in launchApp(), which arms the launch and ends the step. The
 * device's home bar is hidden as the screen appears and shown again when a different screen
 * follows.
 */
#include "Velkaro/scenes/system/home/home_screen_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/system/home/home_pictures.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double pillAboveDock = 22;
constexpr double homeButtonPageBottom = 110, pageBottom = 120;
constexpr double homeButtonDotsBottom = 90, dotsBottom = 120;
constexpr int homeButtonPages = 2;

}  // namespace

// The cell's nib and the pictures are registered before any screen can be built. The factory
// ignores its look, because play() receives the look with each step.
void HomeScreenSceneViewController::registerScreen() {
    HomeScreenCollectionViewCell::registerNib();
    registerHomePictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<HomeScreenSceneViewController>(); });
}

void HomeScreenSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    usePreviousScreenTransition = true;
    useNextScreenTransition = true;
    const auto& root = view();
    root->setBackgroundColor(ui::Color::clear());
    collectionView = ui::make<HomeScreenCollectionViewController>();
    addChild(collectionView);
    root->addSubview(collectionView->view());
    collectionView->didMoveToParent(shared_from_this());
    pageControl = ui::make<ui::PageControl>();
    root->addSubview(pageControl);
    dockView = ui::make<HomeDockView>();
    // The screen owns the dock, so a strong reference in the dock's callback would keep both
    // alive; the guard holds a weak one.
    dockView->didSelect = foundation::guard(weakSelf<HomeScreenSceneViewController>(),
                                            [](HomeScreenSceneViewController& screen, int index) { screen.dockIconSelected(index); });
    root->addSubview(dockView);
    searchView = ui::make<SearchView>();
    root->addSubview(searchView);
}

void HomeScreenSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    // The device's own insets: the view is laid out before it is in the window.
    const ui::Rect safe = bounds.insetBy(metrics().safeAreaInsets);
    const bool homeButton = metrics().isHomeButtonPhone();
    const double pageBottomY = bounds.maxY() - (homeButton ? homeButtonPageBottom : pageBottom);
    // The page starts at the safe area's top but ends at a fixed distance from the view's bottom,
    // so a very short view would give a negative height without max().
    collectionView->view()->setFrame({safe.minX(), safe.minY(), safe.width(), std::max(0.0, pageBottomY - safe.minY())});
    const ui::Size dots = pageControl->intrinsicContentSize();
    // On home-button phones the dots end 90 points above the bottom, just at the top of the
    // 90-point dock.
    pageControl->setFrame({(bounds.width() - dots.width) / 2,
                           bounds.maxY() - (homeButton ? homeButtonDotsBottom : dotsBottom) - dots.height, dots.width, dots.height});
    // The dock goes first, as the pill is placed from its top. With a 96-point dock 12 points
    // above the bottom, the pill ends 96 + 12 + 22 = 130 points above it.
    dockView->placeInSuperview();
    const ui::Size pill = searchView->fittingSize();
    searchView->setFrame({(bounds.width() - pill.width) / 2, dockView->frame().minY() - pillAboveDock - pill.height, pill.width,
                          pill.height});
}

// A hidden pill is passed as null. play() changes the pill's visibility only between clearing and
// arming, so the clearing sees the same pill as the arming before it.
HomeScreenParts HomeScreenSceneViewController::parts() {
    return {*this, collectionView.get(), *dockView, searchView->isHidden() ? nullptr : searchView.get()};
}

void HomeScreenSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    const auto& look = step.look;
    applyHomeWallpaper();
    setBackgroundBlurred(false);
    clearHomeModifiers(parts());

    // Fills state, which the rest of play() and later presses read; nothing above this may rely on
    // it for the new step.
    const HomePictures pictures =
        setUpHomeStep(state, *dockView, settings, look, step.screenLook, step.host, step.cue);
    useNextScreenTransition = state.useTransition;
    auto& page = *collectionView;
    page.configureLayout(look.grid);
    page.collectionView->setScrollEnabled(false);
    page.tapAnyToLaunch = state.tapAnyToLaunch;
    page.tapToOpenCallback = foundation::guard(
        weakSelf<HomeScreenSceneViewController>(),
        [](HomeScreenSceneViewController& screen, const std::shared_ptr<ui::View>& icon) { screen.launchApp(*icon); });
    page.loadItems(settings.iconOrderNames.as<TextFileSetting>().get(), pictures);
    page.titleColor = step.screenLook.color(state.titleColor);
    page.badgeColor = step.screenLook.color(look.badgeColor);
    page.titleFont = look.titleFont;
    searchView->applyStyle(look, step.screenLook);
    searchView->setHidden(!look.showsSearchPill);
    // Lays out at once, so the new frames are in place before the cells are reloaded and a
    // transition is armed.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    page.reload();

    const auto zoomOutIndex = settings.zoomOutIndex.numberIfSet();
    if (!state.preparing && settings.useZoomOutTransition.on() && zoomOutIndex) {
        // An index that matches nothing gives no target, and the step then starts without the
        // zoom-out.
        if (const auto target = homeZoomOutTarget(parts(), *zoomOutIndex, state.dockItems.size())) armHomeZoomOut(parts(), *target);
    }
    if (state.useTransition) armHomeZoomIn(parts(), look.zoom);

    pageControl->setNumberOfPages(0);
    if (look.showsPageDots) {
        // The dots' frame is taken from the control's own size, so a new layout is requested once
        // the page count is set.
        after<HomeScreenSceneViewController>(0, [](HomeScreenSceneViewController& screen) {
            screen.pageControl->setNumberOfPages(homeButtonPages);
            screen.pageControl->setCurrentPage(0);
            screen.view()->setNeedsLayout();
        });
    }
}

void HomeScreenSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    host()->setHomeBarHidden(true);
}

void HomeScreenSceneViewController::viewDidAppear(bool animated) {
    SceneScreen::viewDidAppear(animated);
    disarmHomeArrival(parts());
}

// viewWillAppear() is what hides the bar, and it does not run again for a screen that stays, so
// showing the bar in that case would leave it visible.
void HomeScreenSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    // The same screen set up again shows on without appearing anew.
    if (!sameScreenFollows) host()->setHomeBarHidden(false);
}

// index counts dividers, while state.dockItems has one record per icon. In a row of icon, divider,
// icon, position 2 gives record 1, and position 1 gives none and is ignored. Unless any icon may
// launch, the record must exist and be a target; the size test comes first to keep the lookup in
// range.
void HomeScreenSceneViewController::dockIconSelected(int index) {
    const auto record = dockView->iconNumberAt(index);
    if (!record) return;
    if (!state.tapAnyToLaunch && (*record >= state.dockItems.size() || !state.dockItems[*record].isTarget)) return;
    // The view is found by its row position again, not by the record number.
    launchApp(*dockView->arrangedSubviews()[std::size_t(index)]);
}

void HomeScreenSceneViewController::launchApp(ui::View& iconView) {
    // Armed first, because ending the step is what brings on the next screen.
    armHomeLaunch(parts(), iconView, look().zoom);
    callDidEndAction();
}

}  // namespace velkaro
