#include "Velkaro/scenes/phone/lists/recents_scene_view_controller.h"

#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

template <class List>
std::shared_ptr<List> rootOf(const std::shared_ptr<ui::NavigationController>& navigation) {
    return navigation && !navigation->viewControllers().empty() ? std::dynamic_pointer_cast<List>(navigation->viewControllers().front())
                                                                : nullptr;
}

}  // namespace

void RecentsSceneViewController::registerScreen() {
    registerPhonePictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<RecentsSceneViewController>(); });
}

void RecentsSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    fakeTabBarController = ui::make<PhoneTabBarController>();
    const RecentsRootSceneViewController::PlayerSource owner = [weak = weakSelf<RecentsSceneViewController>()] {
        const auto screen = weak.lock();
        return screen ? screen->player() : nullptr;
    };
    recents = ui::make<ui::NavigationController>(ui::make<RecentsSceneRecentsViewController>(owner));
    favorite = ui::make<ui::NavigationController>(ui::make<RecentsSceneFavoriteViewController>(owner));
    fakeContacts = ui::make<ui::NavigationController>(ui::make<RecentsSceneContactsViewController>(owner));
    fakeKeypad = ui::make<ui::ViewController>();
    fakeVoicemail = ui::make<ui::ViewController>();
}

std::shared_ptr<RecentsSceneRecentsViewController> RecentsSceneViewController::recentsList() const {
    return rootOf<RecentsSceneRecentsViewController>(recents);
}
std::shared_ptr<RecentsSceneFavoriteViewController> RecentsSceneViewController::favoriteList() const {
    return rootOf<RecentsSceneFavoriteViewController>(favorite);
}
std::shared_ptr<RecentsSceneContactsViewController> RecentsSceneViewController::contactsList() const {
    return rootOf<RecentsSceneContactsViewController>(fakeContacts);
}

std::shared_ptr<RecentsRootSceneViewController> RecentsSceneViewController::visibleList() const {
    return rootOf<RecentsRootSceneViewController>(std::dynamic_pointer_cast<ui::NavigationController>(fakeTabBarController->selectedPage()));
}

void RecentsSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    recentsList()->loadViewIfNeeded();
    favoriteList()->loadViewIfNeeded();
    const auto owner = player();
    addChild(fakeTabBarController);
    view()->addSubview(fakeTabBarController->view());
    fakeTabBarController->didMoveToParent(shared_from_this());
    fakeTabBarController->setPages({favorite, recents, fakeContacts, fakeKeypad, fakeVoicemail}, *owner->language,
                                   {.voicemailPageTitle = true});
    view()->setBackgroundColor(owner->isDarkMode() ? ui::Color::black() : owner->calibratedColor(ui::Color::whiteColor()));
    const auto weak = weakSelf<RecentsSceneViewController>();
    for (const std::shared_ptr<RecentsRootSceneViewController> list :
         {std::static_pointer_cast<RecentsRootSceneViewController>(favoriteList()), std::static_pointer_cast<RecentsRootSceneViewController>(recentsList()),
          std::static_pointer_cast<RecentsRootSceneViewController>(contactsList())}) {
        list->didSelect = foundation::guard(weak, [](RecentsSceneViewController& screen) { screen.callDidEndAction(); });
        // The area behind the status bar keeps its colour while a list scrolls.
        list->didChangeStatusColorCallback = [](const ui::Color&) {};
    }
}

void RecentsSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    fakeTabBarController->view()->setFrame(view()->bounds());
}

void RecentsSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    ScenePlayerViewController::setupScene(settings, cue);
    const auto owner = player();
    const bool dark = owner->isDarkMode();
    setPhoneSelectedTitleColor(owner->calibratedColor(phoneTabSelectedTitleColor));
    const RecentsCue::Settings read = RecentsCue::settingsTable().read(settings);
    if (read.sortByFirstName) contactsList()->sortByFirstName = read.sortByFirstName.on();
    if (read.type) {
        const QString type = read.type.text();
        const auto tab = type == QStringLiteral("Favorites") ? PhoneTab::favorites
                         : type == QStringLiteral("Recents") ? PhoneTab::recents
                                                             : PhoneTab::contacts;
        fakeTabBarController->setSelectedIndex(static_cast<int>(tab));
    }
    fakeTabBarController->tabBar()->setBarStyle(dark ? ui::BarStyle::Black : ui::BarStyle::Default);
    if (read.voicemailBadge) {
        const QString badge = read.voicemailBadge.text();
        fakeTabBarController->item(PhoneTab::voicemail)->setBadgeValue(badge.isEmpty() ? std::nullopt : std::optional(badge));
    }
    const bool minimized = read.minimizeTopUI ? read.minimizeTopUI.on() : true;
    for (const auto& list : {std::static_pointer_cast<RecentsRootSceneViewController>(favoriteList()),
                             std::static_pointer_cast<RecentsRootSceneViewController>(recentsList()),
                             std::static_pointer_cast<RecentsRootSceneViewController>(contactsList())})
        list->isMinimizedTop = minimized;
    // Large titles unless the top is minimised; the contacts bar keeps the small one from os26 on.
    for (const auto& navigation : {recents, favorite, fakeContacts})
        navigation->navigationBar()->setPrefersLargeTitles(!minimized && !(navigation == fakeContacts && owner->looks().os26AndLater()));

    const auto recentsCue = std::dynamic_pointer_cast<RecentsCue>(cue);
    const auto list = visibleList();
    if (!recentsCue || !list) return;
    if (read.titleFontSize) list->titleFontSize = read.titleFontSize.number();
    if (read.sectionHeaderTitleFontSize) list->headerTitleFontSize = read.sectionHeaderTitleFontSize.number();
    if (read.subtitleFontSize) list->subtitleFontSize = read.subtitleFontSize.number();
    list->startAtBottom = read.initialScroll && read.initialScroll.text() == QStringLiteral("Bottom");
    list->loadViewIfNeeded();
    list->tableView->setBackgroundColor(dark ? ui::Color::black() : owner->calibratedColor(ui::Color::whiteColor()));
    list->setDataList(recentsCue->preparedData);
    list->applyLook(settings, cue);
    list->tableView->reloadData();
    if (const auto navigation = list->navigationController()) {
        const auto bar = navigation->navigationBar();
        ui::TextAttributes titles;
        titles.foregroundColor = dark ? owner->calibratedColor(ui::Color::whiteColor()) : ui::Color::black();
        bar->setTitleTextAttributes(titles);
        bar->setBarTintColor(dark ? ui::Color::black() : owner->calibrateColor());
        if (dark) bar->setBarStyle(ui::BarStyle::Black);
    }
    list->scrollToTop();
}

void RecentsSceneViewController::scrollVisibleList() {
    if (const auto list = visibleList()) list->startAtBottom ? list->scrollToBottom() : list->scrollToTop();
}

void RecentsSceneViewController::viewWillAppear(bool animated) {
    ScenePlayerViewController::viewWillAppear(animated);
    scrollVisibleList();
}

void RecentsSceneViewController::viewDidAppear(bool animated) {
    ScenePlayerViewController::viewDidAppear(animated);
    scrollVisibleList();
}

}  // namespace velkaro
