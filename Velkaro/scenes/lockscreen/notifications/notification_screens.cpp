/*
 * Gathers the registrations of the notification screens behind one call, so its caller needs no
 * controller header.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screens.h"

#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_view_controller.h"

namespace velkaro {

// Reaches just the controllers named here, so a new notification screen needs its own line and
// include.
void registerNotificationScreens() {
    NotificationScreenOS13SceneViewController::registerScreen();
    NotificationScreenOS16SceneViewController::registerScreen();
    NotificationScreenOS26SceneViewController::registerScreen();
    NotificationScreenSceneViewController::registerScreen();
}

}  // namespace velkaro
