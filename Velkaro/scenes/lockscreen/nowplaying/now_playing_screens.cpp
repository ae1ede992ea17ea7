#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"

#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_scene_view_controller.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerNowPlayingScreens() {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/lockscreen/nowplaying"));
    AudioPlayerLockScreenSceneViewController::registerScreen();
}

}  // namespace velkaro
