#include "Velkaro/scenes/phone/card/contact_card_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void ContactCardSceneViewController::registerScreen() {
    registerPhonePictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<ContactCardSceneViewController>(); });
}

void ContactCardSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    fakeTabBarController = ui::make<PhoneTabBarController>();
    recents = ui::make<ui::ViewController>();
    favorite = ui::make<ui::ViewController>();
    fakeKeypad = ui::make<ui::ViewController>();
    fakeVoicemail = ui::make<ui::ViewController>();
    fakeContacts = ui::make<ContactCardMainViewController>([weak = weakSelf<ContactCardSceneViewController>()] {
        const auto screen = weak.lock();
        return screen ? screen->player() : nullptr;
    });
    fakeStatusBarBackgroundView = ui::make<ui::View>();
}

void ContactCardSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto owner = player();
    fakeContacts->didEndAction = foundation::guard(weakSelf<ContactCardSceneViewController>(), [](ContactCardSceneViewController& screen) {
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

void ContactCardSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    fakeTabBarController->view()->setFrame(view()->bounds());
}

void ContactCardSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    ScenePlayerViewController::setupScene(settings, cue);
    const auto owner = player();
    setPhoneSelectedTitleColor(owner->calibratedColor(phoneTabSelectedTitleColor));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::recents));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::contacts));
    fakeTabBarController->tabBar()->setBarStyle(owner->isDarkMode() ? ui::BarStyle::Black : ui::BarStyle::Default);
    fakeContacts->setupContent(settings);
}

}  // namespace velkaro
