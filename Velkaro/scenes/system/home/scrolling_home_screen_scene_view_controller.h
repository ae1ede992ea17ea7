#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/home/home_dock_view.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_controller.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"
#include "Velkaro/scenes/system/home/home_screen_step.h"
#include "Velkaro/scenes/system/home/home_screen_transitions.h"
#include "Velkaro/scenes/system/home/scrolling_home_search_view.h"
#include "platform/ui/controllers/page_view_controller.h"

#include <array>
#include <memory>
#include <vector>

namespace velkaro {

// A home screen of five icon pages the performer swipes through, with the dock and the search pill that
// turns into page dots while the pages move. A target icon launches the next screen with the zoom; the
// screen can come in with the zoom-in and the zoom-out as the paged home screen does.
class ScrollingHomeScreenSceneViewController : public SceneScreen<HomeScreenCue::Settings, HomeScreenLook, NoRun, ScenePlayerViewController, HomeScreenCue>,
                                               public ui::PageViewControllerDataSource,
                                               public ui::PageViewControllerDelegate {
public:
    using SearchView = ScrollingHomeSearchView;
    using PC = ScrollingHomePageControl;
    static constexpr int pageCount = 5;
    static inline const QString& sceneKey = scene_keys::scrollingHomeScreen;
    static void registerScreen();

    ScrollingHomeScreenSceneViewController() : SceneScreen(HomeScreenCue::settingsTable()) {}

    std::shared_ptr<ui::PageViewController> pagedView;
    std::vector<std::shared_ptr<HomeScreenCollectionViewController>> collectionViews;
    HomeScreenState state;
    std::shared_ptr<HomeDockView> dockView;
    std::shared_ptr<SearchView> searchView;

    // The page shown, when it is an icon page.
    std::shared_ptr<HomeScreenCollectionViewController> currentPage() const;
    void openDockIcon(int position);
    void launch(ui::View& iconView);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void endScene(bool sameScreenFollows) override;

    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&,
                                                             const std::shared_ptr<ui::ViewController>& page) override;
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&,
                                                            const std::shared_ptr<ui::ViewController>& page) override;
    void willTransitionTo(ui::PageViewController&, const ui::ViewControllers&) override;
    void didFinishAnimating(ui::PageViewController&, bool, const ui::ViewControllers&, bool) override;

protected:
    void play(const Step& step) override;

private:
    HomeScreenParts parts();
    int pageIndexOf(const std::shared_ptr<ui::ViewController>& page) const;
};

}  // namespace velkaro
