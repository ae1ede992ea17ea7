/*
 * Gives the storyboard registry a factory for each destination of the scene screen and wraps a
 * scene screen in a full-screen, black-barred navigation stack. Registration makes no controllers;
 * they are made when a factory runs. Registering has to come before the first segue that asks for
 * one of these names.
 */
#include "Velkaro/scenescreen/scene_screen_segues.h"

#include "Velkaro/library/root_view_controller.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/scenescreen/scene_view_controller.h"
#include "Velkaro/scenescreen/settings_view_controller.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/segue.h"
#include "Velkaro/settingeditors/setting_editor_segues.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"

namespace velkaro {

std::shared_ptr<ui::NavigationController> makeSceneNavigation(std::shared_ptr<Scene> scene) {
    auto screen = ui::make<SceneViewController>();
    screen->scene = std::move(scene);
    auto navigation = ui::make<ui::NavigationController>(screen);
    navigation->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    navigation->navigationBar()->setBarStyle(ui::BarStyle::Black);
    navigation->navigationBar()->setBarTintColor(ui::Color::black());
    // The screen's showTitles looks this bar up and sets no titles when it finds none.
    SceneNavigationBar::install(*navigation);
    return navigation;
}

void registerSceneScreenSegues() {
    auto& registry = ui::StoryboardRegistry::shared();
    // The factory reads openingScene when it runs, so the coordinator must hold the scene before
    // the segue is performed. A null scene gives a screen with an empty list.
    registry.registerController(Segues::storyboard, QStringLiteral("OpenScene"),
                                [] { return makeSceneNavigation(SceneFileCoordinator::shared().openingScene); });
    registry.registerController(Segues::storyboard, SceneViewController::cueSegue, [] { return ui::make<CueViewController>(); });
    registry.registerController(Segues::storyboard, RootViewController::settingsIdentifier,
                                [] { return SettingsViewController::makeNavigation(SceneFileCoordinator::shared()); });
    registerSettingEditorSegues();
}

}  // namespace velkaro
