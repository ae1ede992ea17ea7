#include "Velkaro/scenes/camera/camera_screens.h"

#include "Velkaro/scenes/camera/camera_scene_view_controller.h"

namespace velkaro {

void registerCameraScreens() { CameraSceneViewController::registerScreen(); }

}  // namespace velkaro
