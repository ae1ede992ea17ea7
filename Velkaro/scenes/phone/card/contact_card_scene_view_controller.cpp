/*
 * Registers the classic contact card under its scene key and creates the card page that the
 * header's overrides forward to; most of them dereference fakeContacts, so setUp has to run first.
 */
#include "Velkaro/scenes/phone/card/contact_card_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void ContactCardSceneViewController::registerScreen() {
    registerPhonePictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<ContactCardSceneViewController>(); });
}

void ContactCardSceneViewController::setUp() {
    ContactCardHostViewController::setUp();
    fakeContacts = ui::make<ContactCardMainViewController>();
}

}  // namespace velkaro
