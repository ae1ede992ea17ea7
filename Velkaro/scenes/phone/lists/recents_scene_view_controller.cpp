/*
 * Hosts three lists, each the root of its own navigation controller, and two empty pages in a tab
 * bar controller, and plays cues on them. setUp makes the controllers, viewDidLoad ties the lists
 * to this screen's look and puts the tab bar controller's view in place, and play chooses the page
 * and hands the records and the look to the list on show. The badge and the sort order change only
 * when a cue gives them, so they carry over from step to step.
 */
#include "Velkaro/scenes/phone/lists/recents_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

PhoneTab tabOf(RecentsCue::Page page) {
    switch (page) {
    case RecentsCue::Page::favorites: return PhoneTab::favorites;
    case RecentsCue::Page::recents: return PhoneTab::recents;
    case RecentsCue::Page::contacts: return PhoneTab::contacts;
    }
    // A value not named above falls to the contacts.
    return PhoneTab::contacts;
}

// Gives the first controller on the stack as a List, or null when the navigation is null, its
// stack is empty or that controller has another class.
template <class List>
std::shared_ptr<List> rootOf(const std::shared_ptr<ui::NavigationController>& navigation) {
    return navigation && !navigation->viewControllers().empty() ? std::dynamic_pointer_cast<List>(navigation->viewControllers().front())
                                                                : nullptr;
}

}  // namespace

void RecentsSceneViewController::registerScreen() {
    registerPhonePictures();
    // The factory ignores the appearance it is given: one class serves every look, and play
    // applies the differences.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<RecentsSceneViewController>(); });
}

// The list getters look into these navigation controllers, so they find nothing before this has
// run. Keypad and voicemail are plain controllers without a list.
void RecentsSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    fakeTabBarController = ui::make<PhoneTabBarController>();
    recents = ui::make<ui::NavigationController>(ui::make<RecentsSceneRecentsViewController>());
    favorite = ui::make<ui::NavigationController>(ui::make<RecentsSceneFavoriteViewController>());
    fakeContacts = ui::make<ui::NavigationController>(ui::make<RecentsSceneContactsViewController>());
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
    // Keypad and voicemail are no navigation controllers, so on those pages the cast gives null
    // and the result is null too.
    return rootOf<RecentsRootSceneViewController>(std::dynamic_pointer_cast<ui::NavigationController>(fakeTabBarController->selectedPage()));
}

std::vector<std::shared_ptr<RecentsRootSceneViewController>> RecentsSceneViewController::lists() const {
    return {favoriteList(), recentsList(), contactsList()};
}

void RecentsSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const ScreenLook look = screenLook();
    // The look source and textLess are set before the lists load, because their viewDidLoad
    // already reads both.
    for (const auto& list : lists()) list->useLooks(*this);
    recentsList()->textLess = host()->isTextLess();
    recentsList()->loadViewIfNeeded();
    favoriteList()->loadViewIfNeeded();
    addChild(fakeTabBarController);
    view()->addSubview(fakeTabBarController->view());
    // The last step of taking in a child controller: it is added, its view is placed, and then it
    // is told.
    fakeTabBarController->didMoveToParent(shared_from_this());
    fakeTabBarController->setPages({favorite, recents, fakeContacts, fakeKeypad, fakeVoicemail}, look,
                                   {.voicemailPageTitle = true});
    view()->setBackgroundColor(look.isDark() ? ui::Color::black() : look.color(ui::Color::whiteColor()));
    const auto weak = weakSelf<RecentsSceneViewController>();
    for (const auto& list : lists()) {
        // The guard holds the screen weakly. The screen owns the lists, so a strong reference in
        // their callback would keep both alive for good.
        list->didSelect = foundation::guard(weak, [](RecentsSceneViewController& screen) { screen.callDidEndAction(); });
        // The area behind the status bar keeps its colour while a list scrolls.
        list->didChangeStatusColorCallback = [](const ui::Color&) {};
    }
}

void RecentsSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    fakeTabBarController->view()->setFrame(view()->bounds());
}

void RecentsSceneViewController::play(const Step& step) {
    const ScreenLook& look = step.screenLook;
    const RecentsCue::Settings& read = step.settings;
    const bool dark = look.isDark();
    setPhoneSelectedTitleColor(look.color(phoneTabSelectedTitleColor));
    // Set before setDataList hands over the records further down.
    if (read.sortByFirstName) contactsList()->sortByFirstName = read.sortByFirstName.on();
    if (const auto page = RecentsCue::pageOf(read)) {
        const PhoneTab tab = tabOf(*page);
        fakeTabBarController->selectPage(tab, tab == PhoneTab::recents ? PhoneTab::favorites : PhoneTab::recents);
    }
    fakeTabBarController->tabBar()->setBarStyle(dark ? ui::BarStyle::Black : ui::BarStyle::Default);
    if (read.voicemailBadge) {
        const QString badge = read.voicemailBadge.text();
        // An empty text clears the badge, while a cue without the setting does not get here and
        // leaves the badge as it was.
        fakeTabBarController->item(PhoneTab::voicemail)->setBadgeValue(badge.isEmpty() ? std::nullopt : std::optional(badge));
    }
    // A cue that says nothing about it gets the minimised top.
    const bool minimized = read.minimizeTopUI ? read.minimizeTopUI.on() : true;
    for (const auto& list : lists()) list->isMinimizedTop = minimized;
    // Large titles unless the top is minimised; the contacts bar keeps the small one from os26 on.
    for (const auto& navigation : {recents, favorite, fakeContacts})
        navigation->navigationBar()->setPrefersLargeTitles(!minimized && !(navigation == fakeContacts && step.look.contactsKeepSmallTitle));

    const auto list = visibleList();
    // Without a cue or a list on show the step ends here, with only the tab bar and the settings
    // common to all lists changed.
    if (!step.cue || !list) return;
    if (read.titleFontSize) list->titleFontSize = read.titleFontSize.number();
    if (read.sectionHeaderTitleFontSize) list->headerTitleFontSize = read.sectionHeaderTitleFontSize.number();
    if (read.subtitleFontSize) list->subtitleFontSize = read.subtitleFontSize.number();
    list->startAtBottom = RecentsCue::startsAtBottom(read);
    // viewDidLoad loads the recents and the favourites but not the contacts, so the view is
    // ensured here before the table is used.
    list->loadViewIfNeeded();
    list->tableView->setBackgroundColor(dark ? ui::Color::black() : look.color(ui::Color::whiteColor()));
    list->setDataList(step.cue->preparedData);
    list->applyLook({.screenLook = look, .settings = read, .metrics = step.metrics, .calibrates = step.host.calibrates()});
    // Comes after the records and the look, since the rows are built from both.
    list->tableView->reloadData();
    if (const auto navigation = list->navigationController()) {
        const auto bar = navigation->navigationBar();
        ui::TextAttributes titles;
        titles.foregroundColor = dark ? look.color(ui::Color::whiteColor()) : ui::Color::black();
        bar->setTitleTextAttributes(titles);
        bar->setBarTintColor(dark ? ui::Color::black() : step.host.calibrationColor());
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
    // Layout between the two appearance calls can change the table's size and insets, so the
    // position is set a second time.
    scrollVisibleList();
}

}  // namespace velkaro
