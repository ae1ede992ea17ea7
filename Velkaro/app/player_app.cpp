/*
 * Starts the player and runs it until the Qt event loop ends. run opens the library, settles the
 * imitated device, makes the delegate, registers the screen factories and builds the window from
 * the initial one, then connects status bar, activity state and input. The order matters: the
 * device decides the window's size, and the factories must be registered before the first screen
 * is asked for. The delegate, the window and their helpers are locals of run, so they live exactly
 * as long as the loop; callbacks that may outlast them hold the delegate weakly.
 */
#include "Velkaro/app/player_app.h"

#include "Velkaro/app/app_delegate.h"
#include "Velkaro/app/desktop_file_dialog.h"
#include "Velkaro/app/player_library.h"
#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/shell_status_bar.h"
#include "Velkaro/library/root_navigation_view_controller.h"
#include "Velkaro/library/root_view_controller.h"
#include "Velkaro/library/scene_folder_selection_view_controller.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/remote/remote_file_receiver.h"
#include "Velkaro/scenescreen/scene_screen_segues.h"
#include "Velkaro/settingeditors/file_setting_view_controller.h"
#include "platform/bluetooth/transport.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controllers/interface_rotation.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/hosts/window_host.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTimer>
#include <QProcessEnvironment>

namespace velkaro {

const QString PlayerApp::deviceKey = QStringLiteral("DeviceModelIdentifier");

namespace {

const QString resourcesFolderName = QStringLiteral("resources");
// Often enough that a screen presented over the bar does not hide it for long.
constexpr int statusBarRefreshMs = 100;

}  // namespace

// The factories stay in the shared registry and capture the coordinator as a plain pointer, so it
// must outlive their last use. The dialog is shared with them, while the delegate is held weakly
// and may be gone when one runs.
void PlayerApp::registerInterface(SceneFileCoordinator& coordinator, const std::shared_ptr<AppDelegate>& delegate,
                                  std::shared_ptr<ui::FileDialog> dialog) {
    auto& registry = ui::StoryboardRegistry::shared();
    registerSceneScreenSegues();
    std::weak_ptr<AppDelegate> weakDelegate = delegate;
    SceneFileCoordinator* library = &coordinator;
    ImageFileSettingViewController::photoLibraryDialog() = dialog;
    registry.registerController(SceneFolderSelectionViewController::storyboardName, {}, [library, weakDelegate, dialog] {
        auto owner = weakDelegate.lock();
        // Without a delegate the root is still built, with an empty importer.
        std::weak_ptr<SceneImporter> importer = owner ? owner->importer() : nullptr;
        auto root = ui::make<RootViewController>(*library, importer, dialog);
        // Called for its effect: asking for the view loads it, so that the list can be looked up
        // on the next line.
        root->view();
        if (auto list = root->libraryList()) list->shareDialog = dialog;
        auto navigation = ui::make<RootNavigationViewController>(root);
        navigation->setNavigationBarHidden(true, false);
        return navigation;
    });
    // The scene is read from the coordinator when the factory runs, not now, so one registration
    // serves whichever scene the library is opening at that moment.
    registry.registerController(SceneFolderSelectionViewController::storyboardName,
                                SceneFolderSelectionViewController::openSceneSegue,
                                [library] { return makeSceneNavigation(library->openingScene); });
}

// Must run before the screen size is first used. When no source names a device the identifier is
// empty and the current profile stays.
void PlayerApp::chooseDevice(const QStringList& arguments) {
    const QString identifier = ui::Device::chosenIdentifier(
        arguments, foundation::Preferences::standard().stringValue(deviceKey), QProcessEnvironment::systemEnvironment());
    if (!identifier.isEmpty()) ui::Device::current().setProfile(ui::Device::profileFor(identifier));
}

int PlayerApp::run(const QStringList& arguments) {
    auto& coordinator = PlayerLibrary::open();
    chooseDevice(arguments);
    installPlayerScreens();
    const QString resources = QDir(QCoreApplication::applicationDirPath()).filePath(resourcesFolderName);
    auto delegate = std::make_shared<AppDelegate>(coordinator, foundation::Preferences::standard(),
                                                  SceneFileCoordinator::documentsDirectory(), resources);
    // A scene from the network takes the way of an opened file: screens over the library go, failures are shown.
    delegate->fileReceiver = RemoteFileReceiver::createForApplication(
        [weak = std::weak_ptr<AppDelegate>(delegate)](const QString& sceneFile, std::function<void(bool)> ended) {
            const auto owner = weak.lock();
            // The sender waits for an answer, so it is told of the failure even when the delegate
            // is gone; otherwise the callback moves on with the import, which reports the end.
            if (!owner) return ended(false);
            owner->importSceneFile(sceneFile, true, {}, std::move(ended));
        });
    // The Bluetooth receiver speaks through the system's adapter; without one it reports unsupported and stays off.
    RemoteControlServer::shared()->attachPeripheral(bluetooth::makeSystemPeripheralManager(), QSysInfo::machineHostName());
    const auto dialog = DesktopFileDialog::forThisDisplay();
    // Has to come before instantiateInitial below, which finds the first screen through this
    // registration.
    registerInterface(coordinator, delegate, dialog);

    const ui::Size screen = ui::Device::current().screenSize();
    auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, screen});
    const auto root = ui::StoryboardRegistry::shared().instantiateInitial(SceneFolderSelectionViewController::storyboardName);
    // Without a first screen there is nothing to show, so the app ends with exit code 1 before the
    // event loop starts.
    if (!root) return 1;
    delegate->setRootViewController(root);
    root->showAsRoot(window);
    window->makeKeyAndVisible();
    // Named so that it lasts until run returns; an unnamed object would be destroyed at the end of
    // this line.
    const ui::InterfaceRotation rotation(window, root);
    // The phone's own bar over the app's screens; it follows the screen on top and the minute.
    ShellStatusBar statusBar(window, root);
    QTimer statusBarTimer;
    // The bar is captured by reference. The timer is declared after it and so destroyed first,
    // which means no tick can reach a bar that is gone.
    QObject::connect(&statusBarTimer, &QTimer::timeout, [&statusBar] { statusBar.refresh(); });
    statusBarTimer.start(statusBarRefreshMs);

    delegate->startUp({});
    std::weak_ptr<AppDelegate> weakDelegate = delegate;
    // The connection belongs to the application object, which outlives this function's delegate,
    // hence the weak pointer.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp, [weakDelegate](Qt::ApplicationState state) {
        if (auto running = weakDelegate.lock()) running->setActive(state == Qt::ApplicationActive);
    });
    // The signal reports only changes, so the state the app is already in is passed on once by
    // hand.
    delegate->setActive(QGuiApplication::applicationState() == Qt::ApplicationActive);

    ui::WindowHost host(window);
    const auto dispatcher = ui::EventDispatcher::create(window);
    // Attached before the host is shown, so that the first touches and keys already find their way
    // to the window.
    dispatcher->attachTo(host);
    host.show();
    return QGuiApplication::exec();
}

}  // namespace velkaro
