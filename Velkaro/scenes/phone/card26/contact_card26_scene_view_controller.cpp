/*
 * Ties two scene keys to factories that wrap different cards in the same kind of host screen.
 */
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

// Every screen gets a card of its own.
void ContactCard26SceneViewController::registerScreen() {
    registerPhonePictures();
    // The appearance passed in is ignored, as the key alone picks the card. The card is made
    // inside the lambda, since a shared one would have its end action replaced by the next screen.
    SceneScreenRegistry::registerScreen(scene_keys::contactCard26, [](velkaro::Appearance) {
        return ui::make<ContactCard26SceneViewController>(ui::make<ContactCard26MainViewController>());
    });
    SceneScreenRegistry::registerScreen(scene_keys::contactCard27, [](velkaro::Appearance) {
        return ui::make<ContactCard26SceneViewController>(ui::make<ContactCard27MainViewController>());
    });
}

}  // namespace velkaro
