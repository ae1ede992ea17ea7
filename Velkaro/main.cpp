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
#include "platform/ui/values/device.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <malloc.h>
#include <mutex>

namespace {

const QString applicationName = QStringLiteral("Velkaro");
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
const QString noDisplayMessage = QStringLiteral("no display: use --render to play headless");

QtMessageHandler standardMessageHandler = nullptr;

// Complaints with no logging category of their own about what this machine goes without: the missing
// sound server is said once in the player's words, the runtime folder Qt falls back to not at all.
void sayAbsentServicesOnce(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:"))) {
        static std::once_flag said;
        std::call_once(said, [] { velkaro::writeDiagnosticLine(QStringLiteral("sound: no sound server here, sounds stay silent")); });
        return;
    }
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (standardMessageHandler) standardMessageHandler(type, context, message);
}

// Frames and layer pictures of several megabytes are made and freed on the render workers. Each thread
// would otherwise get a malloc arena of its own that keeps the pages of every frame it freed, so a
// render's resident memory grew to twice its heap.
void shareMallocArenas() {
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);
}

// A headless render keeps many frames of its own, and frees them, while pictures of them wait to be
// written: frame-sized pictures are mapped each on their own, so their pages go back as each is freed
// instead of staying with the heap. It costs the render a tenth or so of its time; a player showing
// frames on screen keeps its pages.
void mapFrameSizedPicturesOnTheirOwn() {
    constexpr int ownMappingBytes = 14 << 20;
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
}

// An empty message was told already.
int reportFailure(const QString& message) {
    if (!message.isEmpty()) velkaro::writeDiagnosticLine(message);
    return exitFailure;
}

int reportInstallFailure(const velkaro::InstallAlert& alert) {
    if (alert.kind == velkaro::InstallAlert::Kind::DifferentScene) {
        return reportFailure(applicationName + QStringLiteral(": ") + alert.message +
                             QStringLiteral(": give --replace to install it in its place"));
    }
    return reportFailure(alert.diagnosticLine());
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
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKARO_VERSION));
    // The authoring program's preview child: its launch arguments are the host platform's and mean nothing here.
    if (velkaro::InlineHost::isInlineHost()) {
        foundation::useOffscreenDisplay();
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return velkaro::InlineHost::run();
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto parsed = velkaro::PlayerCommandLine::parse(arguments);
    if (!parsed) {
        velkaro::writeDiagnosticLine(applicationName + QStringLiteral(": ") + parsed.error() + QStringLiteral(" (see Velkaro --help)"));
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
    // The libraries' own complaints about an absent adapter, sound server or graphics driver mean nothing
    // to a performer; the player says what it goes without in its own words.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.bluetooth*.warning=false\nqt.multimedia*.warning=false\nqt.rhi*.warning=false"));
    standardMessageHandler = qInstallMessageHandler(sayAbsentServicesOnce);
    if (line.opensWindow() && !foundation::displayAvailable()) return reportFailure(noDisplayMessage);
    if (line.drawsHeadless()) foundation::useOffscreenDisplay();

    switch (line.mode) {
    case Mode::Import: {
        QCoreApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return importSceneFile(line.sceneFile, line.replace);
    }
    case Mode::List: {
        QCoreApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return listLibrary();
    }
    case Mode::Render: {
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        useSystem(line);
        mapFrameSizedPicturesOnTheirOwn();
        const auto rendered = velkaro::ScenePlayback::render(line.sceneFile, line.outputFolder, line.device);
        return rendered ? 0 : reportFailure(rendered.error());
    }
    case Mode::Shots: {
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        useSystem(line);
        const auto written = velkaro::Shots::write(line.outputFolder, line.device);
        return written ? 0 : reportFailure(written.error());
    }
    case Mode::Window: {
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        useSystem(line);
        const auto shown = velkaro::ScenePlayback::showWindow(line.sceneFile, line.device);
        return shown ? *shown : reportFailure(shown.error());
    }
    default: {
        QApplication app(argc, argv);
        app.setApplicationName(applicationName);
        useSystem(line);
        return velkaro::PlayerApp::run(app.arguments());
    }
    }
}
