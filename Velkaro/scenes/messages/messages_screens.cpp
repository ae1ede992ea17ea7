/*
 * Gathers the registration of the messaging part in one call, passing it on to the kit and to each
 * screen class's own static registerScreen.
 */
#include "Velkaro/scenes/messages/messages_screens.h"

#include "Velkaro/scenes/messages/apps/custom_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/hinge_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/instagram_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/only_fan_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/scenes/messages/threads/message_threads_scene_view_controller.h"

namespace velkaro {

void registerMessagesScreens() {
    // The kit goes ahead of the screens, so its pieces are registered by the time the first
    // screen's call runs.
    registerMessagesKit();
    MessagesSceneViewController::registerScreen();
    MessageThreadsSceneViewController::registerScreen();
    CustomMessagesSceneViewController::registerScreen();
    OnlyFanMessagesSceneViewController::registerScreen();
    HingeMessagesSceneViewController::registerScreen();
    InstagramMessagesSceneViewController::registerScreen();
}

}  // namespace velkaro
