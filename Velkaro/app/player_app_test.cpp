#include "Velkaro/app/player_app.h"

#include "Velkaro/app/app_delegate.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/library/library_test_support.h"
#include "Velkaro/library/root_navigation_view_controller.h"
#include "Velkaro/scenescreen/scene_view_controller.h"
#include "Velkaro/scenescreen/settings_view_controller.h"
#include "platform/devices/device_services.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"

#include <QThread>

namespace velkaro {
namespace {

// The newcomer's road, headless: "+", "Add File", the scene in the file dialog; the scene screen opens,
// and its start button plays the scene.
TEST(PlayerAppTest, ASceneFileAddedThroughTheAddButtonOpensAndStarts) {
    testsupport::TempFolder documents;
    foundation::Preferences preferences(documents.filePath("preferences.ini"));
    SceneFileCoordinator coordinator{RecentScenes(preferences)};
    coordinator.setCueMaker(CueRegistry::makeRecord);
    foundation::ScopedVirtualClock clock;
    const auto services = std::make_shared<devices::FakeDeviceServices>();
    for (const auto permission : {devices::Permission::Camera, devices::Permission::Microphone, devices::Permission::PhotoLibrary}) {
        services->setStatus(permission, devices::AuthorizationStatus::Authorized);
    }
    devices::ScopedDeviceServices scopedServices(services);
    const auto delegate = std::make_shared<AppDelegate>(coordinator, preferences, documents.filePath("Documents"), QString());
    const auto dialog = std::make_shared<ui::FakeFileDialog>();
    dialog->fileAnswers.push_back({testing::writeTestSceneFile(documents, "Downloads/Show.vkoscene")});
    PlayerApp::registerInterface(coordinator, delegate, dialog);

    const auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
    ui::TouchInjector fingers(ui::EventDispatcher::create(window), clock.clock());
    const auto navigation = std::dynamic_pointer_cast<RootNavigationViewController>(
        ui::StoryboardRegistry::shared().instantiateInitial(SceneFolderSelectionViewController::storyboardName));
    ASSERT_TRUE(navigation);
    const auto root = std::dynamic_pointer_cast<RootViewController>(navigation->topViewController());
    ASSERT_TRUE(root);
    delegate->setRootViewController(navigation);
    navigation->showAsRoot(window);
    EXPECT_EQ(RootNavigationViewController::rootNavigationController(), navigation);
    delegate->startUp({});
    const auto pump = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) {
            QCoreApplication::processEvents();
            clock.advance(0.05);
            clock.clock().runPending();
        }
        window->layoutIfNeeded();
    };
    const auto tap = [&](const std::shared_ptr<ui::View>& view) {
        pump(1);
        fingers.tap(view->convertPoint(view->bounds().center(), window.get()));
        pump(1);
    };
    pump(1);

    tap(root->addButton());
    const auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->message(), RootViewController::addMessage);
    tap(sheet->buttonForAction(sheet->actions()[1]));
    pump(2);

    EXPECT_EQ(root->libraryList()->folders.front()->scenes.size(), 1u);
    const auto sceneScreen = std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(sceneScreen);
    const auto opened = std::dynamic_pointer_cast<SceneViewController>(sceneScreen->topViewController());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->scene);
    EXPECT_EQ(opened->scene->name(), "Show");
    EXPECT_EQ(coordinator.openingScene, opened->scene);

    tap(opened->startSceneButton());
    const auto player = ScenePlayer::sharedPlayer();
    // Preparation runs on a background thread; the main queue turns meanwhile (a bound, not a timing).
    for (int turn = 0; turn < 5000 && !player->currentCue; ++turn) {
        // A look of another generation than the device's is told first.
        const auto theme = std::dynamic_pointer_cast<ui::AlertController>(opened->presentedViewController());
        if (theme && !theme->isBeingPresented()) {
            for (const auto& action : theme->actions()) {
                if (action->title() == SceneViewController::Texts::proceedAnyway) theme->select(action);
            }
        }
        pump(0.05);
        QThread::msleep(1);
    }
    ASSERT_TRUE(player->currentCue);
    EXPECT_EQ(player->currentCue->typeTag(), "Wait");
    EXPECT_TRUE(std::dynamic_pointer_cast<ScenePlayerRootViewController>(sceneScreen->topViewController()));
    player->endScene();
    pump(1);

    // An alert does not decide the rotation; the flag does.
    navigation->presentedViewController()->dismiss(false);

    // The gear opens the preference form in its own stack.
    tap(root->settingsButton());
    const auto settings = std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(settings);
    const auto form = std::dynamic_pointer_cast<SettingsViewController>(settings->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), SettingsViewController::formTitle);
    settings->dismiss(false);
    pump(1);

    EXPECT_EQ(navigation->supportedInterfaceOrientations(), unsigned(ui::InterfaceOrientationMaskAll));
    navigation->present(ui::make<ui::AlertController>("", "", ui::AlertController::Style::Alert), false);
    navigation->enableRotation = false;
    EXPECT_EQ(navigation->supportedInterfaceOrientations(), unsigned(ui::InterfaceOrientationMaskPortrait));
    navigation->endLifetime();
    coordinator.watcher.reset();
}

}  // namespace
}  // namespace velkaro
