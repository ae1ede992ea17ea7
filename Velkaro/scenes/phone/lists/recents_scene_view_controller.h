#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"
#include "Velkaro/scenes/phone/common/screen_look_source.h"
#include "Velkaro/scenes/phone/lists/phone_list_style.h"
#include "Velkaro/scenes/phone/lists/recents_scene_contacts_view_controller.h"
#include "Velkaro/scenes/phone/lists/recents_scene_favorite_view_controller.h"
#include "Velkaro/scenes/phone/lists/recents_scene_recents_view_controller.h"
#include "platform/ui/controllers/navigation_controller.h"

#include <memory>

namespace velkaro {

// The phone app opened on its favourites, recent calls or contacts, chosen by the cue's "Type", over
// the app's tab bar. A tap on any row ends the step.
class RecentsSceneViewController : public SceneScreen<RecentsCue::Settings, RecentsLook, NoRun, ScenePlayerViewController, RecentsCue>, public ScreenLookSource {
public:
    RecentsSceneViewController() : SceneScreen(RecentsCue::settingsTable()) {}

    static inline const QString& sceneKey = scene_keys::recents;
    static void registerScreen();

    std::shared_ptr<PhoneTabBarController> fakeTabBarController;
    std::shared_ptr<ui::NavigationController> recents, favorite, fakeContacts;
    std::shared_ptr<ui::ViewController> fakeKeypad, fakeVoicemail;

    // The list of the page on show, or none.
    std::shared_ptr<RecentsRootSceneViewController> visibleList() const;
    std::shared_ptr<RecentsSceneRecentsViewController> recentsList() const;
    std::shared_ptr<RecentsSceneFavoriteViewController> favoriteList() const;
    std::shared_ptr<RecentsSceneContactsViewController> contactsList() const;

    ScreenLook currentLook() const override { return screenLook(); }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void scrollVisibleList();
    // The three lists, in the order of their pages.
    std::vector<std::shared_ptr<RecentsRootSceneViewController>> lists() const;
};

}  // namespace velkaro
