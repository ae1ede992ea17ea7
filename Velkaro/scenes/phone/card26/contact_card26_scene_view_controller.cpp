#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void ContactCard26SceneViewController::registerScreen() {
    registerPhonePictures();
    SceneScreenRegistry::registerScreen(scene_keys::contactCard26, [](velkaro::Appearance) {
        return ui::make<ContactCard26SceneViewController>(ui::make<ContactCard26MainViewController>());
    });
    SceneScreenRegistry::registerScreen(scene_keys::contactCard27, [](velkaro::Appearance) {
        return ui::make<ContactCard26SceneViewController>(ui::make<ContactCard27MainViewController>());
    });
}

void ContactCard26SceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    fakeTabBarController = ui::make<PhoneTabBarController>();
    recents = ui::make<ui::ViewController>();
    favorite = ui::make<ui::ViewController>();
    fakeKeypad = ui::make<ui::ViewController>();
    fakeVoicemail = ui::make<ui::ViewController>();
    fakeStatusBarBackgroundView = ui::make<ui::View>();
}

void ContactCard26SceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto owner = player();
    fakeContacts->didEndAction = foundation::guard(weakSelf<ContactCard26SceneViewController>(), [](ContactCard26SceneViewController& screen) {
        if (screen.didEndAction) screen.didEndAction();
    });
    addChild(fakeTabBarController);
    view()->addSubview(fakeStatusBarBackgroundView);
    pinEdgesToSuperview(fakeStatusBarBackgroundView);
    view()->addSubview(fakeTabBarController->view());
    fakeTabBarController->didMoveToParent(shared_from_this());
    fakeTabBarController->setPages({favorite, recents, fakeContacts, fakeKeypad, fakeVoicemail}, *owner->language,
                                   {.voicemailPageTitle = true});
    view()->setBackgroundColor(owner->isDarkMode() ? ui::Color::black() : owner->calibratedColor(ui::Color::whiteColor()));
}

void ContactCard26SceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    fakeTabBarController->view()->setFrame(view()->bounds());
}

void ContactCard26SceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    ScenePlayerViewController::setupScene(settings, cue);
    const auto owner = player();
    setPhoneSelectedTitleColor(owner->calibratedColor(phoneTabSelectedTitleColor));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::recents));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::contacts));
    fakeTabBarController->tabBar()->setBarStyle(owner->isDarkMode() ? ui::BarStyle::Black : ui::BarStyle::Default);
    fakeContacts->setupContent(settings, cue);
}

}  // namespace velkaro
