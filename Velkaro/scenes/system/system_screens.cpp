#include "Velkaro/scenes/system/system_screens.h"

#include "Velkaro/scenes/system/instructions_scene_view_controller.h"

namespace velkaro {

void registerSystemScreens() {
    InstructionsSceneViewController::registerScreen();
}

}  // namespace velkaro
