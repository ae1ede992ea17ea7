/*
 * Frames a contact card with the phone app's tab bar. setUp makes the tab controller and the empty
 * neighbour pages, viewDidLoad puts them together with the subclass's card, and play passes each
 * step on to that card through setupCard.
 */
#include "Velkaro/scenes/phone/card/contact_card_host_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

// The pages are made here because viewDidLoad hands them to the tab controller and needs them to
// exist.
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
    const ScreenLook look = screenLook();
    // Comes before the tab controller gets the card page: a card such as
    // ContactCardMainViewController reads its look while its view loads.
    useCardLook(*this, metrics());
    // The weak capture keeps the card's action from holding the screen that holds the card.
    setCardEndAction(foundation::guard(weakSelf<ContactCardHostViewController>(), [](ContactCardHostViewController& screen) {
        if (screen.didEndAction) screen.didEndAction();
    }));
    addChild(fakeTabBarController);
    // Added before the tab controller's view, so it lies beneath it.
    view()->addSubview(fakeStatusBarBackgroundView);
    pinEdgesToSuperview(fakeStatusBarBackgroundView);
    view()->addSubview(fakeTabBarController->view());
    fakeTabBarController->didMoveToParent(shared_from_this());
    fakeTabBarController->setPages({favorite, recents, cardPage(), fakeKeypad, fakeVoicemail}, look, {.voicemailPageTitle = true});
    view()->setBackgroundColor(look.isDark() ? ui::Color::black() : look.color(ui::Color::whiteColor()));
}

void ContactCardHostViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    fakeTabBarController->view()->setFrame(view()->bounds());
}

void ContactCardHostViewController::play(const Step& step) {
    const ScreenLook& look = step.screenLook;
    setPhoneSelectedTitleColor(look.color(phoneTabSelectedTitleColor));
    fakeTabBarController->selectPage(PhoneTab::contacts, PhoneTab::recents);
    fakeTabBarController->tabBar()->setBarStyle(look.isDark() ? ui::BarStyle::Black : ui::BarStyle::Default);
    setupCard({.settings = step.settings, .screenLook = look, .metrics = step.metrics, .hidesTexts = step.host.hidesTexts()});
}

}  // namespace velkaro
