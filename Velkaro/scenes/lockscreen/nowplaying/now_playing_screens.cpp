#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerNowPlayingScreens() {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/lockscreen/nowplaying"));
    // The clock digits and shortcut icons the lock screens share.
    LockScreenAssets::registerFolder();
    // One key for both: the look the scene is prepared in picks the screen.
    SceneScreenRegistry::registerScreen(AudioPlayerLockScreenSceneViewController::sceneKey,
                                        [](Appearance look) -> std::shared_ptr<ScenePlayerViewController> {
                                            if (NowPlayingLook::forLook(look).os26Screen) return ui::make<AudioPlayerLockScreenOS26SceneViewController>();
                                            return ui::make<AudioPlayerLockScreenSceneViewController>();
                                        });
}

}  // namespace velkaro
