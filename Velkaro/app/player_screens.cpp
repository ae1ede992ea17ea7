#include "Velkaro/app/player_screens.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"

namespace velkaro {

void installPlayerScreens() {
    ChromeStatusBarHost::install();
    TypeOnSceneViewController::registerScreen();
}

}  // namespace velkaro
