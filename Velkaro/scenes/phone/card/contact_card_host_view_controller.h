#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/phone/card/contact_card_look.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"
#include "Velkaro/scenes/phone/common/screen_look_source.h"

#include <functional>
#include <memory>

namespace velkaro {

// The phone app open on one contact: a card page above the app's tab bar with the contacts tab
// selected, the tab bar refusing every selection. Each look's screen brings its own card.
class ContactCardHostViewController : public SceneScreen<ContactCardCue::Settings, ContactCardLook>, public ScreenLookSource {
public:
    ScreenLook currentLook() const override { return screenLook(); }

    std::shared_ptr<PhoneTabBarController> fakeTabBarController;
    std::shared_ptr<ui::ViewController> recents, favorite, fakeKeypad, fakeVoicemail;
    std::shared_ptr<ui::View> fakeStatusBarBackgroundView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    ContactCardHostViewController() : SceneScreen(ContactCardCue::settingsTable()) {}

    void setUp() override;
    void play(const Step& step) final;
    virtual std::shared_ptr<ui::ViewController> cardPage() const = 0;
    // The card runs the action when a live tap on it ends the step.
    virtual void setCardEndAction(std::function<void()> action) = 0;
    // Where the card finds its look, and the device it draws on: before its page loads.
    virtual void useCardLook(const ScreenLookSource& looks, const ContactCardMetrics& metrics) = 0;
    virtual void setupCard(const ContactCardStep& step) = 0;
};

}  // namespace velkaro
