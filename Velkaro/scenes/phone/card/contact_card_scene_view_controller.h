#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/phone/card/contact_card_host_view_controller.h"
#include "Velkaro/scenes/phone/card/contact_card_main_view_controller.h"

#include <memory>

namespace velkaro {

// The phone app open on one contact in the classic looks. The next-step command or one of the card's
// live controls ends the step.
class ContactCardSceneViewController : public ContactCardHostViewController {
public:
    static inline const QString& sceneKey = scene_keys::contactCard;
    static void registerScreen();

    std::shared_ptr<ContactCardMainViewController> fakeContacts;

protected:
    void setUp() override;
    std::shared_ptr<ui::ViewController> cardPage() const override { return fakeContacts; }
    void setCardEndAction(std::function<void()> action) override { fakeContacts->didEndAction = std::move(action); }
    void useCardLook(const ScreenLookSource& looks, const ContactCardMetrics& metrics) override { fakeContacts->useLook(looks, metrics); }
    void setupCard(const ContactCardStep& step) override { fakeContacts->setupContent(step); }
};

}  // namespace velkaro
