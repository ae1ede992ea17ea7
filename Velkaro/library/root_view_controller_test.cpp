/*
 * Drives the library's root screen through simulated taps and direct calls, and checks what is
 * presented, which orientations are allowed and which permissions are asked for. Each test builds
 * its own LibraryScreens and calls show() once the device profile or permission statuses it needs
 * are in place. Presentations and delayed work happen after the triggering call returns, so the
 * tests pump time before looking at their effects. The storyboard registry and the preference
 * handler are shared beyond a single test, so the tests that change them reset them at their end.
 */
#include "Velkaro/library/library_test_support.h"

#include "Velkaro/library/main_tab_bar_controller.h"
#include "Velkaro/library/permission_alert_texts.h"
#include "Velkaro/engine/library_portrait_hold.h"
#include "platform/ui/controllers/storyboard_registry.h"

namespace velkaro {
namespace {

using testing::LibraryScreens;

TEST(LibraryRootTest, HelpShowsOverTheLibraryAndOneTapHidesItEachTime) {
    LibraryScreens screens;
    screens.show();
    // The second round shows that hiding the help leaves both the button and the help screen ready
    // for another use.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        // Taps are given in window coordinates, so the button's centre is converted out of its own
        // bounds first.
        screens.fingers.tap(screens.root->helpButton()->convertPoint(screens.root->helpButton()->bounds().center(), screens.window.get()));
        screens.pump(1);
        ASSERT_EQ(screens.presented(), screens.root->helpViewController());
        // The same help controller is presented in both rounds. A recognizer added at each showing
        // would make this 2 in the second round.
        EXPECT_EQ(screens.root->helpViewController()->view()->gestureRecognizers().size(), 1u);
        screens.fingers.tap({20, 400});
        screens.pump(1);
        EXPECT_FALSE(screens.presented());
    }
}

// A screen below the library holds the library's root in portrait and releases it; each change has the
// orientation asked again.
TEST(LibraryRootTest, APortraitHoldFromBelowRestrictsTheRootUntilReleased) {
    LibraryScreens screens;
    screens.show();
    int asked = 0;
    // The handler is static and captures a local by reference, so it has to be cleared before the
    // test returns. Other preferences, such as the status bar style, are left out of the count.
    ui::ViewController::setPreferenceUpdateHandler([&asked](ui::ViewController&, ui::ViewController::Preference preference) {
        if (preference == ui::ViewController::Preference::SupportedInterfaceOrientations) ++asked;
    });
    EXPECT_EQ(screens.root->supportedInterfaceOrientations(), ui::InterfaceOrientationMaskAll);
    LibraryPortraitHold::set(true);
    EXPECT_TRUE(screens.root->portraitOnly);
    EXPECT_EQ(screens.root->supportedInterfaceOrientations(), ui::InterfaceOrientationMaskPortrait);
    LibraryPortraitHold::set(false);
    EXPECT_EQ(screens.root->supportedInterfaceOrientations(), ui::InterfaceOrientationMaskAll);
    // One request comes from set(true) and one from set(false).
    EXPECT_EQ(asked, 2);
    ui::ViewController::setPreferenceUpdateHandler(nullptr);
}

TEST(LibraryRootTest, TheSettingsButtonPresentsThePreferenceFormOfTheStoryboard) {
    LibraryScreens screens;
    screens.show();
    // Without a form in the storyboard the button does nothing.
    ui::StoryboardRegistry::shared().registerController(SceneFolderSelectionViewController::storyboardName,
                                                        RootViewController::settingsIdentifier, [] { return nullptr; });
    const auto& button = screens.root->settingsButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isHidden());
    // Worked out once and used for both taps, as the button stays where it is between them.
    const auto buttonCenter = button->convertPoint(button->bounds().center(), screens.window.get());
    screens.fingers.tap(buttonCenter);
    screens.pump(1);
    EXPECT_FALSE(screens.presented());

    const auto form = ui::make<ui::ViewController>();
    // The factory hands out the captured instance, which lets the expectation below compare
    // identity and not just type.
    ui::StoryboardRegistry::shared().registerController(SceneFolderSelectionViewController::storyboardName,
                                                        RootViewController::settingsIdentifier, [form] { return form; });
    screens.fingers.tap(buttonCenter);
    screens.pump(1);
    EXPECT_EQ(screens.presented(), form);
    // The registry outlives this test, so an empty factory takes over the identifier from the one
    // holding the form.
    ui::StoryboardRegistry::shared().registerController(SceneFolderSelectionViewController::storyboardName,
                                                        RootViewController::settingsIdentifier, {});
}

TEST(LibraryRootTest, SearchAndAddReachTheListAndTheSearchKeepsTheKeyboardForASecond) {
    LibraryScreens screens;
    screens.show();
    screens.root->searchButtonPressed();
    EXPECT_TRUE(screens.list->enableSearch);
    // The scroll callback is called directly. While enableSearch is on it leaves the first
    // responder alone.
    screens.list->scrollViewDidScroll(*screens.list->sceneListTableView());
    EXPECT_TRUE(screens.list->searchBar()->searchTextField()->isFirstResponder());
    // Slightly longer than searchWindow (1.0 s), so the delayed reset of enableSearch has run.
    screens.pump(1.1);
    EXPECT_FALSE(screens.list->enableSearch);
    screens.list->scrollViewDidScroll(*screens.list->sceneListTableView());
    EXPECT_FALSE(screens.list->searchBar()->searchTextField()->isFirstResponder());

    screens.root->addButtonPressed();
    screens.pump(1);
    EXPECT_EQ(screens.alertButtons(), (QStringList{"Add Folder", "Add File", "Cancel"}));
    screens.choose(RootViewController::addFolderTitle);
    screens.pump(1);
    ASSERT_TRUE(screens.alert());
    // This is the list's title, "Add New Folder", not the root's "Add Folder" choice, which proves
    // that the choice was passed on to the list.
    EXPECT_EQ(screens.alert()->title(), SceneFolderSelectionViewController::addFolderTitle);

    // The update link does nothing while it is off.
    screens.root->openUpdatePage();
}

TEST(LibraryRootTest, EachShowingChecksThePermissionsInTurnAndARefusalEndsTheCheck) {
    using devices::AuthorizationStatus;
    using devices::Permission;
    {
        SCOPED_TRACE("camera denied: only the camera alert");
        LibraryScreens screens;
        screens.services->setStatus(Permission::Camera, AuthorizationStatus::Denied);
        // The microphone is denied too, so a check that went on past the camera would show up as a
        // different alert.
        screens.services->setStatus(Permission::Microphone, AuthorizationStatus::Denied);
        screens.show();
        ASSERT_TRUE(screens.alert());
        EXPECT_EQ(screens.alert()->message(), PermissionAlertTexts::cameraDenied);
        // A status that is already denied leads to an alert without a request.
        EXPECT_TRUE(screens.services->requests().empty());
    }
    {
        SCOPED_TRACE("all undetermined: one request after the other, each once the one before is granted");
        LibraryScreens screens;
        for (const auto permission : {Permission::Camera, Permission::Microphone, Permission::PhotoLibrary}) {
            screens.services->setStatus(permission, AuthorizationStatus::NotDetermined);
        }
        screens.show();
        // Showing the screen asks for the camera alone; the microphone has to wait for the answer.
        EXPECT_EQ(screens.services->requests(), std::vector<Permission>{Permission::Camera});
        screens.services->answerPending(Permission::Camera, true);
        screens.pump();
        EXPECT_EQ(screens.services->requests(), (std::vector<Permission>{Permission::Camera, Permission::Microphone}));
        // A refused microphone ends the check: the photo library is not asked for.
        screens.services->answerPending(Permission::Microphone, false);
        screens.pump(1);
        EXPECT_EQ(screens.services->requests().size(), 2u);
        // Refusing the request itself ends the check silently, unlike a status that was already
        // denied when the check began.
        EXPECT_FALSE(screens.presented());
    }
    {
        SCOPED_TRACE("a denied photo library is told");
        LibraryScreens screens;
        // The camera and microphone keep the fixture's statuses, which let the check run through
        // to its last step.
        screens.services->setStatus(Permission::PhotoLibrary, AuthorizationStatus::Denied);
        screens.show();
        ASSERT_TRUE(screens.alert());
        EXPECT_EQ(screens.alert()->message(), PermissionAlertTexts::photoLibraryDenied);
    }
}

TEST(LibraryRootTest, ATabletWiderThanTallPutsTheTabsInARailBesideTheList) {
    // Declared before the screens, so they are built under the tablet profile and destroyed before
    // it is lifted.
    ui::ScopedDevice tablet(ui::Device::profileFor(QStringLiteral("iPad13,8")));
    LibraryScreens screens;
    screens.show();
    const auto& tabs = screens.root->tabBarController();
    EXPECT_FALSE(tabs->isRail());
    EXPECT_EQ(tabs->tabBar()->frame().height(), MainTabBarController::barHeight);
    const ui::Size portrait = screens.window->bounds().size;
    // Swapping width and height stands for a rotation. The root view is resized by hand to match,
    // and the pump lets the layout follow.
    screens.window->setFrame({0, 0, portrait.height, portrait.width});
    screens.root->view()->setFrame(screens.window->bounds());
    screens.pump(1);
    EXPECT_TRUE(tabs->isRail());
    EXPECT_EQ(tabs->tabBar()->frame().width(), ui::TabBar::railWidth);
    EXPECT_EQ(screens.list->view()->frame().origin.x, 0);
    // The list's viewDidLayoutSubviews() picks Never once its parent tab controller reports a
    // rail.
    EXPECT_EQ(screens.list->sceneListTableView()->contentInsetAdjustmentBehavior(), ui::ContentInsetAdjustmentBehavior::Never);
}

}  // namespace
}  // namespace velkaro
