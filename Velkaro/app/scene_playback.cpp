#include "Velkaro/app/scene_playback.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_run.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/clock.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/views/window.h"
#include "platform/ui/hosts/window_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>

namespace velkaro {

namespace {

struct LoadedScene {
    std::unique_ptr<QTemporaryDir> library;
    PlayableScene playable;
};

std::expected<LoadedScene, QString> loadScene(const QString& sceneFile) {
    LoadedScene loaded{std::make_unique<QTemporaryDir>(), {}};
    if (!loaded.library->isValid()) return std::unexpected(QStringLiteral("cannot make a temporary library"));
    auto& coordinator = SceneFileCoordinator::shared();
    coordinator.setCueMaker(CueRegistry::makeRecord);
    if (!coordinator.useDocumentsDirectory(loaded.library->path())) {
        return std::unexpected(QStringLiteral("cannot make the temporary library's folders"));
    }
    SceneInstaller installer(coordinator);
    const auto installed = installer.installScene(
        sceneFile, QDir(coordinator.scenesDirectory).filePath(SceneInstaller::sceneNameForFile(sceneFile)));
    if (!installed) return std::unexpected(InstallAlert::title + QStringLiteral(": ") + installed.error().message);
    loaded.playable = readPlayableScene(*installed);
    return loaded;
}

void useDevice(const QString& device) {
    if (!device.isEmpty()) ui::Device::current().setProfile(ui::Device::profileFor(device));
}

// The root screen in a window of the device's screen size.
std::shared_ptr<ui::Window> showRoot(const std::shared_ptr<ScenePlayerRootViewController>& root) {
    const ui::Size screen = ui::Device::current().screenSize();
    auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, screen});
    root->showAsRoot(window);
    root->becomeFirstResponder();
    return window;
}

}  // namespace

std::expected<void, QString> ScenePlayback::render(const QString& sceneFile, const QString& outputFolder, const QString& device) {
    useDevice(device);
    ChromeStatusBarHost::install();
    TypeOnSceneViewController::registerScreen();
    foundation::ScopedVirtualClock clock;
    auto loaded = loadScene(sceneFile);
    if (!loaded) return std::unexpected(loaded.error());
    if (!QDir().mkpath(outputFolder)) return std::unexpected(QStringLiteral("cannot make ") + outputFolder);
    PlayerAssets::clearUnresolvedNames();

    const auto pump = [&clock](double seconds) {
        QCoreApplication::processEvents();
        clock.advance(seconds);
        clock.clock().runPending();
        QCoreApplication::processEvents();
    };
    const auto player = ScenePlayer::sharedPlayer();
    // One pass through the scene: a jump back would replay it until the step limit.
    player->jumpOnlyOnce = true;
    player->jumpedCues.clear();
    prepareScene(*player, loaded->playable.cues, [&] { pump(0.02); });
    bool ended = false;
    const auto root = player->rootViewControllerWithEndAction([&ended] { ended = true; });
    if (!root) return std::unexpected(QStringLiteral("the scene has no root screen"));
    const auto window = showRoot(root);

    std::vector<std::shared_ptr<Cue>> runs;
    player->onCueRun = [&runs](const std::shared_ptr<Cue>& cue) { runs.push_back(cue); };
    QTextStream out(stdout);
    std::size_t printed = 0;
    std::size_t pictured = 0;
    const auto settle = [&] {
        double passed = 0;
        do {
            pump(0.1);
            passed += 0.1;
        } while (passed < settleLimit && (passed < 0.6 || root->navigationInTransition()));
    };
    player->playNextCue(true);
    for (int step = 0; step < maximumSteps && !ended; ++step) {
        settle();
        for (; printed < runs.size(); ++printed) {
            const auto& cue = runs[printed];
            const auto screen = root->sceneViewControllers().find(cue->sceneKey(player->appearance()));
            const bool placeholder = screen != root->sceneViewControllers().end() &&
                                     std::dynamic_pointer_cast<PlaceholderSceneViewController>(screen->second);
            out << QString::asprintf("%03zu ", printed) << cue->typeTag() << ' ' << cue->labelTag
                << (placeholder ? " placeholder" : "") << Qt::endl;
        }
        // A command that ran no cue (the first one after a screen-off only wakes it) writes no picture.
        if (!runs.empty() && runs.size() != pictured) {
            pictured = runs.size();
            const QString name = QString::asprintf("%03zu-", runs.size() - 1) + runs.back()->typeTag() + QStringLiteral(".png");
            const auto written = ui::OffscreenHost(window).renderPng(QDir(outputFolder).filePath(name));
            if (!written) return std::unexpected(written.error());
        }
        const auto before = runs.size();
        const auto current = player->currentCue;
        root->goToNextStep();
        pump(0);
        if (runs.size() == before && player->currentCue == current && player->restCues.empty()) break;
    }
    player->onCueRun = nullptr;
    if (!ended) player->endScene();

    const QStringList unresolved = PlayerAssets::unresolvedNames();
    out << "unresolved assets: " << unresolved.size() << Qt::endl;
    QFile list(QDir(outputFolder).filePath(QStringLiteral("unresolved-assets.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) return std::unexpected(QStringLiteral("cannot write ") + list.fileName());
    for (const auto& name : unresolved) list.write((name + u'\n').toUtf8());
    return {};
}

std::expected<int, QString> ScenePlayback::showWindow(const QString& sceneFile, const QString& device) {
    useDevice(device);
    ChromeStatusBarHost::install();
    TypeOnSceneViewController::registerScreen();
    auto loaded = loadScene(sceneFile);
    if (!loaded) return std::unexpected(loaded.error());
    const auto player = ScenePlayer::sharedPlayer();
    prepareScene(*player, loaded->playable.cues, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    const auto root = player->rootViewControllerWithEndAction([] { QCoreApplication::quit(); });
    if (!root) return std::unexpected(QStringLiteral("the scene has no root screen"));
    const auto window = showRoot(root);
    ui::WindowHost host(window);
    const auto dispatcher = ui::EventDispatcher::create(window);
    dispatcher->attachTo(host);
    host.show();
    player->playNextCue(true);
    return QGuiApplication::exec();
}

}  // namespace velkaro
