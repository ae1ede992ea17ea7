#include "Velkaro/app/player_screens.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/engine/scene_player_view_controller.h"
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
}

}  // namespace velkaro
