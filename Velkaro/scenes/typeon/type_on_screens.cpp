/*
 * Passes the registration call straight on to the type-on screen class.
 */
#include "Velkaro/scenes/typeon/type_on_screens.h"

#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"

namespace velkaro {

void registerTypeOnScreens() { TypeOnSceneViewController::registerScreen(); }

}  // namespace velkaro
