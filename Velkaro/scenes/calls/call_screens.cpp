/*
 * Gathers the registration of the call screens in one function, so a caller needs only its small
 * header and none of the screen classes.
 */
#include "Velkaro/scenes/calls/call_screens.h"

#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "Velkaro/scenes/calls/failed/call_failed_scene_view_controller.h"
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"
#include "Velkaro/scenes/calls/multiple/multiple_call_in_progress_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_waiting_scene_view_controller.h"
#include "Velkaro/scenes/calls/signal/signal_scene_view_controller.h"

namespace velkaro {

// Covers the multiple-call and Signal screens as well. Each class registers itself through its
// static registerScreen, so a further call screen needs its include above and a line here.
void registerCallScreens() {
    CallFailedSceneViewController::registerScreen();
    CallInProgressSceneViewController::registerScreen();
    FaceTimeSceneViewController::registerScreen();
    CallWaitingSceneViewController::registerScreen();
    IncomingCallSceneViewController::registerScreen();
    MultipleCallInProgressSceneViewController::registerScreen();
    SignalSceneViewController::registerScreen();
}

}  // namespace velkaro
