#pragma once

#include "Velkaro/scenes/phone/card/contact_card_host_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card_content.h"

#include <memory>

namespace velkaro {

// The phone app open on one contact in the os26 look and later ones, hosting whichever card it was
// made with.
class ContactCard26SceneViewController : public ContactCardHostViewController {
public:
    // Registers "ContactCard26" with the OS26 card and "ContactCard27" with the OS27 card.
    static void registerScreen();

    explicit ContactCard26SceneViewController(std::shared_ptr<ContactCardContent> card) : fakeContacts(std::move(card)) {}

    const std::shared_ptr<ContactCardContent> fakeContacts;

protected:
    std::shared_ptr<ui::ViewController> cardPage() const override { return fakeContacts; }
    void setCardEndAction(std::function<void()> action) override { fakeContacts->didEndAction = std::move(action); }
    void useCardLook(const ScreenLookSource& looks, const ContactCardMetrics& metrics) override { fakeContacts->useLook(looks, metrics); }
    void setupCard(const ContactCardStep& step) override { fakeContacts->setupContent(step); }
};

}  // namespace velkaro
