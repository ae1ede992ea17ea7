#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card_content.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"

#include <memory>

namespace velkaro {

// The phone app open on one contact in the os26 look and later ones: whichever card it was made
// with, above the app's tab bar with the contacts tab selected.
class ContactCard26SceneViewController : public ScenePlayerViewController {
public:
    // Registers "ContactCard26" with the OS26 card and "ContactCard27" with the OS27 card.
    static void registerScreen();

    explicit ContactCard26SceneViewController(std::shared_ptr<ContactCardContent> card) : fakeContacts(std::move(card)) {}

    std::shared_ptr<PhoneTabBarController> fakeTabBarController;
    std::shared_ptr<ui::ViewController> recents, favorite, fakeKeypad, fakeVoicemail;
    const std::shared_ptr<ContactCardContent> fakeContacts;
    std::shared_ptr<ui::View> fakeStatusBarBackgroundView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;

protected:
    void setUp() override;
};

}  // namespace velkaro
