#include "Velkaro/app/player_app.h"

#include "Velkaro/app/app_delegate.h"
#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/scene_playback.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/library/library_test_support.h"
#include "Velkaro/library/root_navigation_view_controller.h"
#include "Velkaro/model/scene_installer.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/scenescreen/scene_view_controller.h"
#include "Velkaro/scenescreen/settings_view_controller.h"
#include "platform/devices/device_services.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "testsupport/main_loop.h"

namespace velkaro {
namespace {

// The app's own road, headless: its interface and screens over a test library in a window, fed by
// synthetic touches and keys through the window's dispatcher.
class PlayerAppRoad : public ::testing::Test {
protected:
    PlayerAppRoad() {
        coordinator.setCueMaker(CueRegistry::makeRecord);
        for (const auto permission : {devices::Permission::Camera, devices::Permission::Microphone, devices::Permission::PhotoLibrary}) {
            services->setStatus(permission, devices::AuthorizationStatus::Authorized);
        }
        installPlayerScreens();
        PlayerApp::registerInterface(coordinator, delegate, dialog);
        navigation = std::dynamic_pointer_cast<RootNavigationViewController>(
            ui::StoryboardRegistry::shared().instantiateInitial(SceneFolderSelectionViewController::storyboardName));
    }
    ~PlayerAppRoad() override {
        if (ScenePlayer::sharedPlayer()->isRunning) ScenePlayer::sharedPlayer()->endScene();
        if (navigation) navigation->endLifetime();
        coordinator.watcher.reset();
    }

    void pump(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) {
            QCoreApplication::processEvents();
            clock.advance(0.05);
            clock.clock().runPending();
        }
        window->layoutIfNeeded();
    }
    void tap(const std::shared_ptr<ui::View>& view) {
        pump(1);
        fingers.tap(view->convertPoint(view->bounds().center(), window.get()));
        pump(1);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ui::KeyInput input;
        input.key = key;
        input.modifiers = modifiers;
        dispatcher->handleKey(input);
        input.pressed = false;
        dispatcher->handleKey(input);
        pump(1);
    }

    void startLibrary() {
        navigation->showAsRoot(window);
        delegate->setRootViewController(navigation);
        delegate->startUp({});
        pump(1);
    }
    // "+", "Add File" and the file in the file dialog.
    void addFile(const QString& file) {
        dialog->fileAnswers.push_back({file});
        tap(root()->addButton());
        const auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->message(), RootViewController::addMessage);
        tap(sheet->buttonForAction(sheet->actions()[1]));
    }

    // "+", "Add File" and the scene file in the file dialog: the scene screen the library opens.
    std::shared_ptr<SceneViewController> addAndOpen(const QString& sceneFile) {
        dialog->fileAnswers.push_back({sceneFile});
        startLibrary();
        tap(root()->addButton());
        const auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
        if (!sheet) return nullptr;
        EXPECT_EQ(sheet->message(), RootViewController::addMessage);
        tap(sheet->buttonForAction(sheet->actions()[1]));
        // The install runs on a worker; the scene opens once its end has come back.
        EXPECT_TRUE(testsupport::runMainLoopUntil([this] { return delegate->importer()->installsUnderWay() == 0; }));
        pump(2);
        const auto stack = sceneStack();
        return stack ? std::dynamic_pointer_cast<SceneViewController>(stack->topViewController()) : nullptr;
    }

    // "Start Scene", then the scene is prepared on a worker while the main queue turns.
    void start(const std::shared_ptr<SceneViewController>& opened) {
        tap(opened->startSceneButton());
        waitForPlay(opened);
    }
    // The worker's end is waited for with the clock still; a screen it presents to be pictured is brought
    // up as a render does, and a look of another generation than the device's is told first and answered
    // with "Proceed Anyway".
    void waitForPlay(const std::shared_ptr<SceneViewController>& opened) {
        const auto player = ScenePlayer::sharedPlayer();
        const auto themeAlert = [&opened] { return std::dynamic_pointer_cast<ui::AlertController>(opened->presentedViewController()); };
        bool cameUp = true;
        ASSERT_TRUE(testsupport::runMainLoopUntil([&] {
            clock.clock().runPending();
            if (player->isPresentingForScreenshot()) cameUp = bringUpPresentedScreen(*player);
            // While the worker prepares, the player runs with the last scene's cue still current.
            return !cameUp || (!opened->isPreparingScene && player->isRunning && player->currentCue) || themeAlert();
        })) << "the preparation never ended";
        ASSERT_TRUE(cameUp) << "a screen presented to be pictured never came up";
        if (const auto theme = themeAlert()) {
            pump(1);
            for (const auto& action : theme->actions()) {
                if (action->title() == SceneViewController::Texts::proceedAnyway) theme->select(action);
            }
        }
        pump(1);
        ASSERT_TRUE(player->isRunning && player->currentCue) << "the scene did not start";
    }
    // The presented screen's set-up is awaited with the clock still, then the clock moves in the
    // preparation's steps until the presentation says it is done, within presentationLimit on the clock.
    bool bringUpPresentedScreen(const ScenePlayer& player) {
        const auto& screens = player.rootViewController();
        for (double passed = 0; player.isPresentingForScreenshot(); passed += ScenePlayback::preparationStep) {
            if (passed >= presentationLimit) return false;
            if (screens && !testsupport::runMainLoopUntil([&screens] { return !screens->isSettingUpScene(); })) return false;
            clock.advance(ScenePlayback::preparationStep);
            clock.clock().runPending();
            QCoreApplication::processEvents();
        }
        return true;
    }
    static constexpr double presentationLimit = 5;

    std::shared_ptr<RootViewController> root() const {
        return std::dynamic_pointer_cast<RootViewController>(navigation->topViewController());
    }
    std::shared_ptr<ui::NavigationController> sceneStack() const {
        return std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController());
    }
    static QString currentLabel() {
        const auto cue = ScenePlayer::sharedPlayer()->currentCue;
        return cue ? cue->labelTag : QString();
    }

    testsupport::TempFolder documents;
    foundation::Preferences preferences{documents.filePath("preferences.ini")};
    SceneFileCoordinator coordinator{RecentScenes(preferences)};
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<devices::FakeDeviceServices> services = std::make_shared<devices::FakeDeviceServices>();
    devices::ScopedDeviceServices scopedServices{services};
    std::shared_ptr<AppDelegate> delegate =
        std::make_shared<AppDelegate>(coordinator, preferences, documents.filePath("Documents"), QString());
    std::shared_ptr<ui::FakeFileDialog> dialog = std::make_shared<ui::FakeFileDialog>();
    std::shared_ptr<ui::Window> window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
    std::shared_ptr<ui::EventDispatcher> dispatcher = ui::EventDispatcher::create(window);
    ui::TouchInjector fingers{dispatcher, clock.clock()};
    std::shared_ptr<RootNavigationViewController> navigation;
};

// The newcomer's road: "+", "Add File", the scene in the file dialog; the scene screen opens, and its
// start button plays the scene.
TEST_F(PlayerAppRoad, ASceneFileAddedThroughTheAddButtonOpensAndStarts) {
    ASSERT_TRUE(navigation);
    ASSERT_TRUE(root());
    const auto opened = addAndOpen(testing::writeTestSceneFile(documents, "Downloads/Show.vkoscene"));
    EXPECT_EQ(RootNavigationViewController::rootNavigationController(), navigation);
    EXPECT_EQ(root()->libraryList()->folders.front()->scenes.size(), 1u);
    const auto sceneScreen = sceneStack();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->scene);
    EXPECT_EQ(opened->scene->name(), "Show");
    EXPECT_EQ(coordinator.openingScene, opened->scene);

    start(opened);
    const auto player = ScenePlayer::sharedPlayer();
    ASSERT_TRUE(player->currentCue);
    EXPECT_EQ(player->currentCue->typeTag(), "Wait");
    EXPECT_TRUE(std::dynamic_pointer_cast<ScenePlayerRootViewController>(sceneScreen->topViewController()));
    player->endScene();
    pump(1);

    // An alert does not decide the rotation; the flag does.
    navigation->presentedViewController()->dismiss(false);

    // The gear opens the preference form in its own stack.
    tap(root()->settingsButton());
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
}

// A file of another kind that the dialog hands back is refused in the error alert, naming it.
TEST_F(PlayerAppRoad, AFileOfAnotherKindAddedIsRefusedInTheErrorAlert) {
    startLibrary();
    const std::pair<QString, QString> files[] = {
        {documents.write("Downloads/notes.txt", "a shopping list\n"), " is not a scene file"},
        {documents.write("Downloads/Show.vkosceneproj", "bplist00"), SceneInstaller::authoringProjectText},
    };
    for (const auto& [file, reason] : files) {
        SCOPED_TRACE(file.toStdString());
        addFile(file);
        pump(1);
        const auto alert = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), InstallAlert::title);
        EXPECT_EQ(alert->message(), file + reason);
        alert->dismiss(false);
        pump(1);
    }
    EXPECT_TRUE(coordinator.recents().names().isEmpty());
}

// The performer's road: the started scene steps on the window's keys and touches and on a remote's
// keys, Control-Q ends it, and the scene screen is back with the keys its own again.
TEST_F(PlayerAppRoad, AStartedSceneStepsOnKeysTouchesAndTheRemoteAndControlQEndsIt) {
    QByteArray cues;
    for (const char* label : {"A", "B", "C", "D", "E", "F"}) {
        if (!cues.isEmpty()) cues += ", ";
        cues += QByteArray(R"({"TypeTag": "Sleep", "LabelTag": ")") + label + R"(", "Settings": []})";
    }
    const QByteArray description = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
        "GroupSettings": [], "Cues": [)" + cues + "]}";
    const auto opened = addAndOpen(testing::writeTestSceneFile(documents, "Downloads/Steps.vkoscene", false, description));
    ASSERT_TRUE(opened);
    const auto stack = sceneStack();
    start(opened);
    const auto player = ScenePlayer::sharedPlayer();
    ASSERT_EQ(currentLabel(), "A");
    ASSERT_TRUE(std::dynamic_pointer_cast<ScenePlayerRootViewController>(stack->topViewController()));

    press(Qt::Key_Space);
    EXPECT_EQ(currentLabel(), "B");
    press(Qt::Key_Right);
    EXPECT_EQ(currentLabel(), "C");
    press(Qt::Key_Left);
    EXPECT_EQ(currentLabel(), "B");
    // The sleep screen steps on a tap in its bottom quarter.
    fingers.tap({window->bounds().size.width / 2, window->bounds().size.height * 0.9});
    pump(1);
    EXPECT_EQ(currentLabel(), "C");
    RemoteControlServer::shared()->deliver(ui::keyInputRightArrow);
    pump(1);
    EXPECT_EQ(currentLabel(), "D");

    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(player->isRunning);
    EXPECT_EQ(stack->topViewController(), opened);
    EXPECT_FALSE(stack->presentedViewController());
    // The scene screen's own keys: Return starts the scene again, from its first cue.
    RemoteControlServer::shared()->deliver("\r");
    waitForPlay(opened);
    EXPECT_TRUE(player->isRunning);
    EXPECT_EQ(currentLabel(), "A");
    // Preparation is over: nothing is left running when the scene ends.
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(player->isRunning);
}

// A first screen that is kept for later is presented while the scene is prepared; the scene starts on it
// once it came up.
TEST_F(PlayerAppRoad, AFirstScreenPresentedWhileTheSceneIsPreparedComesUpAndTheSceneStartsOnIt) {
    const QByteArray description = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
        "GroupSettings": [], "Cues": [{"TypeTag": "ContactCard", "LabelTag": "Card", "Settings": []},
        {"TypeTag": "Sleep", "LabelTag": "After", "Settings": []}]})";
    const auto opened = addAndOpen(testing::writeTestSceneFile(documents, "Downloads/Card.vkoscene", false, description));
    ASSERT_TRUE(opened);
    const auto stack = sceneStack();
    start(opened);
    EXPECT_EQ(currentLabel(), "Card");
    const auto shown = std::dynamic_pointer_cast<ScenePlayerRootViewController>(stack->topViewController());
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->currentViewController());
    EXPECT_FALSE(shown->currentViewController()->view()->isHidden());
    press(Qt::Key_Space);
    EXPECT_EQ(currentLabel(), "After");
}

}  // namespace
}  // namespace velkaro
