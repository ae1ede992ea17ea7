#pragma once

#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"

#include <functional>
#include <memory>

namespace velkaro {

// The phone app open on one contact: a card page above the app's tab bar with the contacts tab
// selected, the tab bar refusing every selection. Each look's screen brings its own card.
class ContactCardHostViewController : public ScenePlayerViewController {
public:
    std::shared_ptr<PhoneTabBarController> fakeTabBarController;
    std::shared_ptr<ui::ViewController> recents, favorite, fakeKeypad, fakeVoicemail;
    std::shared_ptr<ui::View> fakeStatusBarBackgroundView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;

protected:
    void setUp() override;
    virtual std::shared_ptr<ui::ViewController> cardPage() const = 0;
    // The card runs the action when a live tap on it ends the step.
    virtual void setCardEndAction(std::function<void()> action) = 0;
    virtual void setupCard(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) = 0;
};

}  // namespace velkaro
