/*
 * Makes the ringing alarms available to the player: it adds the picture folders they draw from,
 * then ties the scene key of each screen class to a function that makes a new view controller. It
 * has to run before a step asks for one of these keys.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_screens.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os16_view_controller.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os26_view_controller.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerAlarmScreens() {
    LockScreenAssets::registerFolder();
    // The OS26 alarm's icon, clock digits and buttons lie with the OS26 lock screen's pictures.
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/lockscreen/os26"));
    // The maker ignores the Appearance it is handed; the screen reads its look from the step in
    // play.
    SceneScreenRegistry::registerScreen(AlarmSceneViewController::sceneKey, [](Appearance) { return ui::make<AlarmSceneViewController>(); });
    SceneScreenRegistry::registerScreen(AlarmSceneOS16ViewController::sceneKey,
                                        [](Appearance) { return ui::make<AlarmSceneOS16ViewController>(); });
    SceneScreenRegistry::registerScreen(AlarmSceneOS26ViewController::sceneKey,
                                        [](Appearance) { return ui::make<AlarmSceneOS26ViewController>(); });
}

}  // namespace velkaro
