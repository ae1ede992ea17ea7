/*
 * Feeds video pages one at a time into a child navigation controller whose stack holds a single
 * page. play() resets the position for its step's rows and prepares the first page.
 * showNextVideo() then puts the prepared page on display, ties its tap and its video's end back to
 * itself, and prepares the page after it. nextViewController is the hand-over between the two:
 * when it is null, the next advance ends the step. The views that play() fills are made in
 * viewDidLoad(), so that has to run first.
 */
#include "Velkaro/scenes/social/tiktok/tiktok_scene_view_controller.h"

#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/social/tiktok/tiktok_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

using Screen = TiktokSceneViewController;

// Without this the view would also get constraints made from its frame, and these would conflict
// with the ones activated by hand. It returns the same pointer, so a view can be made and prepared
// in one expression.
template <class View>
std::shared_ptr<View> placed(std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

}  // namespace

void TiktokSceneViewController::registerScreen() {
    registerTiktokPictures();
    // The factory ignores the appearance, since one class serves every look and the differences
    // arrive with each step.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<TiktokSceneViewController>(); });
}

void TiktokSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    // Black under the home indicator.
    const auto homeStrip = placed(ui::make<ui::View>());
    homeStrip->setBackgroundColor(ui::Color::white(0));
    root->addSubview(homeStrip);

    // A child, so its pages hear when the screen appears and disappears.
    contentNavigationController = ui::make<ui::NavigationController>();
    addChild(contentNavigationController);
    const auto pages = placed(contentNavigationController->view());
    root->addSubview(pages);
    // This closes the containment sequence: addChild comes first, then the child's view enters the
    // hierarchy, then the child is told it has its parent.
    contentNavigationController->didMoveToParent(self<Screen>());

    tabImageView = placed(ui::make<ui::ImageView>());
    tabImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    tabImageView->setBackgroundColor(ui::Color::white(0));
    root->addSubview(tabImageView);

    contentNavigationController->setTransitionKind(ui::NavigationController::TransitionKind::CoverUp);
    contentNavigationController->setToolbarHidden(true, false);
    contentNavigationController->setNavigationBarHidden(true, false);

    // Added last, so it lies over the pages. It gets no constraints here because its place depends
    // on the step; placeTitle() sets them.
    officialTitle = placed(ui::make<ui::ImageView>());
    root->addSubview(officialTitle);

    // The chain runs from the bottom up: the strip fills the space below the safe area, the tab
    // bar stands on the strip, and the pages take the rest up to the very top of the screen. Where
    // the safe area reaches the bottom edge, the strip has no height and the tab bar stands on the
    // edge itself.
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), strip = ui::anchors(homeStrip),
               tabs = ui::anchors(tabImageView), feed = ui::anchors(pages);
    ui::LayoutConstraint::activate(
        {strip.left.constraintEqualTo(edges.left), strip.right.constraintEqualTo(edges.right),
         strip.bottom.constraintEqualTo(edges.bottom), strip.top.constraintEqualTo(safe.bottom),
         tabs.left.constraintEqualTo(edges.left), tabs.right.constraintEqualTo(edges.right),
         tabs.bottom.constraintEqualTo(strip.top), tabs.height.constraintEqualToConstant(TiktokLook::tabBarHeight),
         feed.left.constraintEqualTo(edges.left), feed.right.constraintEqualTo(edges.right), feed.top.constraintEqualTo(edges.top),
         feed.bottom.constraintEqualTo(tabs.top)});
}

void TiktokSceneViewController::play(const Step& step) {
    const TiktokCue::Settings& settings = step.settings;
    // Returns before anything changes, so a step lacking one of these settings leaves the
    // pictures, rows and position as they were.
    if (!settings.assets || !settings.contents || !settings.loop) return;
    tabImageView->setImage(step.screenLook.picture(step.look.tabPicture));
    officialTitle->setImage(step.screenLook.picture(step.look.titlePicture));
    placeTitle(step.look.titlePlacement);
    enableLoop = settings.loop.on();
    videoList = step.cue ? step.cue->preparedData : std::vector<TiktokVideoData>{};
    // Each cue walks its own rows from the first.
    currentIndex = 0;
    if (videoList.empty()) {
        // The root hands the step its end only once set-up is done.
        after<Screen>(0, [](Screen& screen) { screen.callDidEndAction(); });
        return;
    }
    // The first page takes the same path as the later ones, only without the slide.
    nextViewController = makePage(videoList[std::size_t(currentIndex)]);
    showNextVideo(false);
}

// The screen can play several steps, so the constraints of the earlier placement go first;
// otherwise two placements would hold at once. No width or height is set, which leaves the title
// at its picture's own size. Offsets from a right or bottom edge are negative because they move
// the title inwards.
void TiktokSceneViewController::placeTitle(TiktokTitlePlacement placement) {
    removePlacementConstraints(*officialTitle);
    const auto edges = ui::anchors(view()), title = ui::anchors(officialTitle), tabs = ui::anchors(tabImageView);
    switch (placement) {
    case TiktokTitlePlacement::aboveTabBar:
        ui::LayoutConstraint::activate({title.centerX.constraintEqualTo(edges.centerX),
                                        title.bottom.constraintEqualTo(tabs.top, -TiktokLook::titleInset)});
        break;
    case TiktokTitlePlacement::topCentre:
        ui::LayoutConstraint::activate({title.centerX.constraintEqualTo(edges.centerX),
                                        title.top.constraintEqualTo(edges.top, TiktokLook::titleTop)});
        break;
    case TiktokTitlePlacement::topRight:
        ui::LayoutConstraint::activate({title.right.constraintEqualTo(edges.right, -TiktokLook::titleInset),
                                        title.top.constraintEqualTo(edges.top, TiktokLook::titleTop)});
        break;
    }
}

std::shared_ptr<TiktokSceneVideoViewController> TiktokSceneViewController::makePage(const TiktokVideoData& row) const {
    auto page = ui::make<TiktokSceneVideoViewController>(look().page, screenLook());
    page->configure(row);
    return page;
}

// The front page is also the top one, as showNextVideo() replaces the whole stack with one page.
// The result is null while the stack is empty.
std::shared_ptr<TiktokSceneVideoViewController> TiktokSceneViewController::shownPage() const {
    const auto& stack = contentNavigationController->viewControllers();
    return stack.empty() ? nullptr : std::dynamic_pointer_cast<TiktokSceneVideoViewController>(stack.front());
}

void TiktokSceneViewController::showNextVideo(bool animated) {
    if (!nextViewController) {
        callDidEndAction();
        return;
    }
    // Emptying the slot first means it stays null when no further row follows, and that is what
    // ends the step on the next advance.
    const auto page = std::exchange(nextViewController, nullptr);
    // Only the page on display moves the feed on, and only while its step lasts: a page sliding away
    // that ends or is tapped does nothing.
    const std::weak_ptr<TiktokSceneVideoViewController> weakPage = page;
    // The page stores this callback, so capturing the page strongly would make it keep itself
    // alive.
    const auto advance = foundation::bound(stepLifetime(), foundation::guard(weakSelf<Screen>(), [weakPage](Screen& screen) {
        foundation::guard(weakPage, [&screen](TiktokSceneVideoViewController& shown) {
            if (&shown == screen.shownPage().get()) screen.showNextVideo(true);
        })();
    }));
    page->didTapCallback = advance;
    page->playerView->didEndCallback = advance;
    contentNavigationController->setViewControllers({page}, animated);
    const auto rows = qint64(videoList.size());
    ++currentIndex;
    // With three rows the index goes 1, 2, 3. A looping feed turns 3 into 0 and prepares the first
    // row again; otherwise 3 prepares nothing. A looping feed of one row goes from 1 to 0 and gets
    // a new page for the same row.
    if (currentIndex >= rows && enableLoop) currentIndex = 0;
    if (currentIndex < rows) nextViewController = makePage(videoList[std::size_t(currentIndex)]);
}

void TiktokSceneViewController::installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    // The base class goes first because callOverlayView() is read below.
    SceneScreen::installCallOverlay(settings, cue);
    const auto page = shownPage();
    if (!page) return;
    page->playerView->videoPlayer()->pause();
    const auto& popup = callOverlayView();
    if (!popup) return;
    // The video waits for the call; a page the feed has moved past stays silent.
    const std::weak_ptr<TiktokSceneVideoViewController> weakPage = page;
    popup->didFinishCallback = foundation::guard(weakSelf<Screen>(), [weakPage](Screen& screen) {
        foundation::guard(weakPage, [&screen](TiktokSceneVideoViewController& paused) {
            if (&paused == screen.shownPage().get()) paused.playerView->videoPlayer()->play();
        })();
    });
}

}  // namespace velkaro
