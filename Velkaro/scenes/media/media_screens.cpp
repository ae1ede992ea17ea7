#include "Velkaro/scenes/media/media_screens.h"

#include "Velkaro/scenes/media/web/scrolling_web_page26_scene_view_controller.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_scene_view_controller.h"

namespace velkaro {

void registerMediaScreens() {
    ScrollingWebPageSceneViewController::registerScreen();
    ScrollingWebPage26SceneViewController::registerScreen();
}

}  // namespace velkaro
