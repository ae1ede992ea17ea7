#include "Velkaro/app/inline_host.h"
#include "Velkaro/app/player_app.h"
#include "Velkaro/app/player_command_line.h"
#include "Velkaro/app/player_library.h"
#include "Velkaro/app/scene_playback.h"
#include "Velkaro/app/shots.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/display.h"
#include "platform/foundation/frame_priority.h"
#include "platform/foundation/platform_messages.h"
#include "platform/ui/values/device.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <malloc.h>

#include <functional>
#include <mutex>

namespace {

const QString applicationName = QStringLiteral("Velkaro");
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
const QString noDisplayMessage = QStringLiteral("no display: use --render to play headless");

// The missing sound server is said once, in the player's words, where the player would play sound.
void sayMissingSoundOnce() {
    static std::once_flag said;
    std::call_once(said, [] { velkaro::writeDiagnosticLine(QStringLiteral("sound: no sound server here, sounds stay silent")); });
}

// Frames and layer pictures of several megabytes are made and freed on the render workers. Each thread
// would otherwise get a malloc arena of its own that keeps the pages of every frame it freed, so a
// render's resident memory grew to twice its heap.
void shareMallocArenas() {
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);
}

// Frames shown live, on stage or in the author's preview, come before other programs' work where the system
// lets them; every thread started after follows. A render to files or a listing waits its turn like any
// other program.
void drawLiveFramesFirst() { foundation::raiseFramePriority(); }

// An empty reason was told already.
int reportFailure(const QString& reason) {
    if (!reason.isEmpty()) velkaro::writeFailureLine(reason);
    return exitFailure;
}

int reportInstallFailure(const velkaro::InstallAlert& alert) {
    if (alert.kind == velkaro::InstallAlert::Kind::DifferentScene) {
        return reportFailure(alert.message + QStringLiteral(": give --replace to install it in its place"));
    }
    return reportFailure(alert.untoldReason());
}

int importSceneFile(const QString& sceneFile, bool replace) {
    auto& coordinator = velkaro::PlayerLibrary::open();
    velkaro::SceneInstaller installer(coordinator);
    const QString name = velkaro::SceneInstaller::sceneNameForFile(sceneFile);
    const auto installed = installer.installScene(sceneFile, QDir(coordinator.scenesDirectory).filePath(name),
                                                  replace ? velkaro::SceneInstaller::Clash::ReplaceDifferentScene
                                                          : velkaro::SceneInstaller::Clash::KeepDifferentScene);
    if (!installed) return reportInstallFailure(installed.error());
    QTextStream(stdout) << velkaro::escapedControlCharacters(*installed) << Qt::endl;
    return 0;
}

int listLibrary() {
    auto& coordinator = velkaro::PlayerLibrary::open();
    QTextStream out(stdout);
    for (const auto& folder : coordinator.folderListing()) {
        out << velkaro::escapedControlCharacters(folder.name) << Qt::endl;
        for (const QString& path : folder.scenePaths) {
            out << "  " << velkaro::escapedControlCharacters(QFileInfo(path).fileName()) << '\t'
                << velkaro::escapedControlCharacters(path) << Qt::endl;
        }
    }
    return 0;
}

// The imitated phone's running system, before anything asks it.
void useSystem(const velkaro::PlayerCommandLine& line) {
    if (line.system) ui::Device::current().setSystemVersion(*line.system);
}

}  // namespace

int main(int argc, char** argv) {
    shareMallocArenas();
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKARO_VERSION));
    // The authoring program's preview child: its launch arguments are the host platform's and mean nothing here.
    if (velkaro::InlineHost::isInlineHost()) {
        foundation::quietPlatformMessages();
        foundation::useOffscreenDisplay();
        drawLiveFramesFirst();
        QGuiApplication app(argc, argv);
        return velkaro::InlineHost::run();
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto parsed = velkaro::PlayerCommandLine::parse(arguments);
    if (!parsed) {
        velkaro::writeFailureLine(parsed.error() + QStringLiteral(" (see Velkaro --help)"));
        return exitUsage;
    }
    const velkaro::PlayerCommandLine& line = *parsed;
    using Mode = velkaro::PlayerCommandLine::Mode;
    switch (line.mode) {
    case Mode::Help:
        QTextStream(stdout) << velkaro::PlayerCommandLine::usage();
        return 0;
    case Mode::Version:
        QTextStream(stdout) << applicationName << ' ' << QStringLiteral(VELKARO_VERSION) << Qt::endl;
        return 0;
    default: break;
    }
    // The player says what it goes without in its own words.
    foundation::quietPlatformMessages(line.opensWindow() ? std::function<void()>(sayMissingSoundOnce) : nullptr);
    if (line.opensWindow() && !foundation::displayAvailable()) return reportFailure(noDisplayMessage);
    if (line.drawsHeadless()) foundation::useOffscreenDisplay();

    switch (line.mode) {
    case Mode::Import: {
        QCoreApplication app(argc, argv);
        return importSceneFile(line.sceneFile, line.replace);
    }
    case Mode::List: {
        QCoreApplication app(argc, argv);
        return listLibrary();
    }
    case Mode::Render: {
        QGuiApplication app(argc, argv);
        useSystem(line);
        const auto scene = velkaro::PlayerLibrary::resolveScene(line.sceneFile);
        if (!scene) return reportFailure(scene.error());
        const auto rendered = velkaro::ScenePlayback::render(*scene, line.outputFolder, line.device);
        return rendered ? 0 : reportFailure(rendered.error());
    }
    case Mode::Shots: {
        QGuiApplication app(argc, argv);
        useSystem(line);
        const auto written = velkaro::Shots::write(line.outputFolder, line.device);
        return written ? 0 : reportFailure(written.error());
    }
    case Mode::Window: {
        drawLiveFramesFirst();
        QGuiApplication app(argc, argv);
        useSystem(line);
        const auto scene = velkaro::PlayerLibrary::resolveScene(line.sceneFile);
        if (!scene) return reportFailure(scene.error());
        const auto shown = velkaro::ScenePlayback::showWindow(*scene, line.device);
        return shown ? *shown : reportFailure(shown.error());
    }
    default: {
        drawLiveFramesFirst();
        QApplication app(argc, argv);
        useSystem(line);
        return velkaro::PlayerApp::run(app.arguments());
    }
    }
}
