#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/switcher/app_switcher_look.h"
#include "Velkaro/scenes/system/switcher/app_switcher_screens.h"
#include "platform/ui/controllers/navigation_controller.h"

#include <memory>

namespace velkaro {

// The multitasking view: the first app's screenshot (or, in home mode, the current screen) shrinks into
// the cards, which lie in a carousel over the wallpaper and the dock. A card thrown away leaves; a card
// chosen grows back to full screen and the scene moves on, as it does once the last card is gone.
class AppSwitcherSceneViewController : public SceneScreen<AppSwitcherSettings, AppSwitcherLook> {
public:
    static inline const QString& sceneKey = scene_keys::appSwitcher;
    static void registerScreen();

    AppSwitcherSceneViewController() : SceneScreen(appSwitcherSettingsTable()) {}

    std::shared_ptr<AppSwitcherInitialViewController> initialVC;
    std::shared_ptr<AppSwitcherListViewController> listVC;
    std::shared_ptr<AppSwitcherFinalViewController> finalVC;
    std::shared_ptr<ui::NavigationController> navi;
    bool homeMode = true;
    AppSwitcherApps apps;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Home mode's background: the window's snapshot blurred, at the snapshot's pixel ratio.
    static QImage homeModeBackground(const QImage& snapshot);

protected:
    void play(const Step& step) override;

private:
    // The list screen goes on once per set-up, however often the initial screen asks.
    void pushList();
    bool listPushed_ = false;
};

}  // namespace velkaro
