#include "Velkaro/scenes/phone/phone_screens.h"

#include "Velkaro/scenes/phone/card/contact_card_scene_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_scene_view_controller.h"
#include "Velkaro/scenes/phone/lists/recents_scene_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_view_controller.h"

namespace velkaro {

void registerPhoneScreens() {
    DialerSceneViewController::registerScreen();
    DialerOS26SceneViewController::registerScreen();
    RecentsSceneViewController::registerScreen();
    VoicemailSceneViewController::registerScreen();
    ContactCardSceneViewController::registerScreen();
    ContactCard26SceneViewController::registerScreen();
}

}  // namespace velkaro
