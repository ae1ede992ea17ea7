#include "Velkaro/scenes/phone/card/contact_card_host_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void ContactCardHostViewController::setUp() {
    ScenePlayerViewController::setUp();
    fakeTabBarController = ui::make<PhoneTabBarController>();
    recents = ui::make<ui::ViewController>();
    favorite = ui::make<ui::ViewController>();
    fakeKeypad = ui::make<ui::ViewController>();
    fakeVoicemail = ui::make<ui::ViewController>();
    fakeStatusBarBackgroundView = ui::make<ui::View>();
}

void ContactCardHostViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto owner = player();
    setCardEndAction(foundation::guard(weakSelf<ContactCardHostViewController>(), [](ContactCardHostViewController& screen) {
        if (screen.didEndAction) screen.didEndAction();
    }));
    addChild(fakeTabBarController);
    view()->addSubview(fakeStatusBarBackgroundView);
    pinEdgesToSuperview(fakeStatusBarBackgroundView);
    view()->addSubview(fakeTabBarController->view());
    fakeTabBarController->didMoveToParent(shared_from_this());
    fakeTabBarController->setPages({favorite, recents, cardPage(), fakeKeypad, fakeVoicemail}, *owner->language, {.voicemailPageTitle = true});
    view()->setBackgroundColor(owner->isDarkMode() ? ui::Color::black() : owner->calibratedColor(ui::Color::whiteColor()));
}

void ContactCardHostViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    fakeTabBarController->view()->setFrame(view()->bounds());
}

void ContactCardHostViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    ScenePlayerViewController::setupScene(settings, cue);
    const auto owner = player();
    setPhoneSelectedTitleColor(owner->calibratedColor(phoneTabSelectedTitleColor));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::recents));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::contacts));
    fakeTabBarController->tabBar()->setBarStyle(owner->isDarkMode() ? ui::BarStyle::Black : ui::BarStyle::Default);
    setupCard(settings, cue);
}

}  // namespace velkaro
