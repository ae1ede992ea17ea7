/*
 * Calls the static registerScreen of one system screen type after another, and keeps no state of
 * its own.
 */
#include "Velkaro/scenes/system/system_screens.h"

#include "Velkaro/scenes/system/chroma_main_view_controller.h"
#include "Velkaro/scenes/system/home/home_screen_scene_view_controller.h"
#include "Velkaro/scenes/system/home/scrolling_home_screen_scene_view_controller.h"
#include "Velkaro/scenes/system/switcher/app_switcher_scene_view_controller.h"
#include "Velkaro/scenes/system/instructions_scene_view_controller.h"
#include "Velkaro/scenes/system/power_off_scene_view_controller.h"
#include "Velkaro/scenes/system/sleep_scene_view_controller.h"
#include "Velkaro/scenes/system/smart_home_lightning_scene_view_controller.h"
#include "Velkaro/scenes/system/solid_color_scene_view_controller.h"
#include "Velkaro/scenes/system/stopwatch_scene_view_controller.h"

namespace velkaro {

// A screen joins this group through two edits: its include above and its call in this list.
// Nothing here remembers an earlier call, unlike the static in registerSystemPictures, so calling
// this again runs all the registrations again.
void registerSystemScreens() {
    StopwatchSceneViewController::registerScreen();
    InstructionsSceneViewController::registerScreen();
    SleepSceneViewController::registerScreen();
    PowerOffSceneViewController::registerScreen();
    SolidColorSceneViewController::registerScreen();
    ChromaMainViewController::registerScreen();
    SmartHomeLightningSceneViewController::registerScreen();
    HomeScreenSceneViewController::registerScreen();
    ScrollingHomeScreenSceneViewController::registerScreen();
    AppSwitcherSceneViewController::registerScreen();
}

}  // namespace velkaro
