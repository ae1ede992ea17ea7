#include "Velkaro/app/player_screens.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"
#include "Velkaro/uikit/audio_player.h"

namespace velkaro {

void installPlayerScreens() {
    ChromeStatusBarHost::install();
    ScenePlayerViewController::playSoundOnce() = [](const QUrl& file) {
        const auto& sounds = AudioPlayer::shared();
        sounds->enableRepeat = false;
        sounds->setVolume(1.0);
        sounds->loadURL(file);
        sounds->play();
    };
    TypeOnSceneViewController::registerScreen();
    RemoteKeySlot::setInstaller([](RemoteKeySlot::Handler handler, const foundation::LifetimeToken& owner) {
        RemoteControlServer::shared()->setCallback(std::move(handler), owner);
    });
}

}  // namespace velkaro
