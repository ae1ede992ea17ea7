#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/scenes/phone/card/contact_card_main_view_controller.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"

#include <memory>

namespace velkaro {

// The phone app open on one contact in the classic looks: the card above the app's tab bar with the
// contacts tab selected. The next-step command or one of the card's live controls ends the step.
class ContactCardSceneViewController : public ScenePlayerViewController {
public:
    static inline const QString& sceneKey = scene_keys::contactCard;
    static void registerScreen();

    std::shared_ptr<PhoneTabBarController> fakeTabBarController;
    std::shared_ptr<ui::ViewController> recents, favorite, fakeKeypad, fakeVoicemail;
    std::shared_ptr<ContactCardMainViewController> fakeContacts;
    std::shared_ptr<ui::View> fakeStatusBarBackgroundView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;

protected:
    void setUp() override;
};

}  // namespace velkaro
