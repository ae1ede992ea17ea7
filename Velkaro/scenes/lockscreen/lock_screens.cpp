/*
 * Runs the registration function of each lock screen family in a fixed sequence, now-playing
 * screens first and alarm screens last, with the three main lock screens and the notification
 * screens between them. It keeps no state and returns nothing.
 */
#include "Velkaro/scenes/lockscreen/lock_screens.h"

#include "Velkaro/scenes/lockscreen/alarm/alarm_screens.h"
#include "Velkaro/scenes/lockscreen/classic/lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screens.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"

namespace velkaro {

void registerLockScreens() {
    registerNowPlayingScreens();
    LockScreenSceneViewController::registerScreen();
    LockScreenOS16SceneViewController::registerScreen();
    LockScreenOS26SceneViewController::registerScreen();
    registerNotificationScreens();
    registerAlarmScreens();
}

}  // namespace velkaro
