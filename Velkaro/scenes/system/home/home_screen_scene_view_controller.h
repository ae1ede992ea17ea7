#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/home/home_dock_view.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_controller.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"
#include "Velkaro/scenes/system/home/home_screen_step.h"
#include "Velkaro/scenes/system/home/home_screen_transitions.h"
#include "Velkaro/scenes/system/home/home_search_view.h"
#include "platform/ui/controls/page_control.h"

#include <memory>
#include <vector>

namespace velkaro {

// A home screen of one icon page over the wallpaper, with the dock and either the search pill or two
// page dots. Pressing a target icon plays the launch, the icon growing into the next screen, and ends
// the step. It can come in with the zoom-in (the icons settle from five times their size) and the
// zoom-out (the previous screen shrinks into a chosen icon).
class HomeScreenSceneViewController : public SceneScreen<HomeScreenCue::Settings, HomeScreenLook, NoRun, ScenePlayerViewController, HomeScreenCue> {
public:
    using SearchView = HomeSearchView;
    static inline const QString& sceneKey = scene_keys::homeScreen;
    static void registerScreen();

    HomeScreenSceneViewController() : SceneScreen(HomeScreenCue::settingsTable()) {}

    std::shared_ptr<HomeScreenCollectionViewController> collectionView;
    std::shared_ptr<ui::PageControl> pageControl;
    std::shared_ptr<SearchView> searchView;
    std::shared_ptr<HomeDockView> dockView;
    // The dock's records (one per icon, in row order), the switches and the title colour.
    HomeScreenState state;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void endScene(bool sameScreenFollows) override;

    // A released target icon of the dock, by its position in the row.
    void dockIconSelected(int index);
    void launchApp(ui::View& iconView);

protected:
    void play(const Step& step) override;

private:
    HomeScreenParts parts();
};

}  // namespace velkaro
