#include "Velkaro/app/inline_host.h"
#include "Velkaro/app/scene_playback.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstring>
#include <memory>
#include <optional>

namespace {

const char importOption[] = "--import";
const char listOption[] = "--list";
const char renderOption[] = "--render";
const char outOption[] = "--out";
const char deviceOption[] = "--device";
const QString applicationName = QStringLiteral("Velkaro");
const QString homePreferencesFile = QStringLiteral("preferences.ini");

// The library the tools work on; with $VELKARO_HOME the preferences live there too, beside the library.
velkaro::SceneFileCoordinator& openLibrary() {
    if (!qEnvironmentVariableIsEmpty("VELKARO_HOME")) {
        const QString home = velkaro::SceneFileCoordinator::documentsDirectory();
        QDir().mkpath(home);
        foundation::Preferences::setStandard(
            std::make_shared<foundation::Preferences>(QDir(home).filePath(homePreferencesFile)));
    }
    auto& coordinator = velkaro::SceneFileCoordinator::shared();
    coordinator.setCueMaker(velkaro::CueRegistry::makeRecord);
    coordinator.recents().registerDefaults();
    coordinator.useDocumentsDirectory(velkaro::SceneFileCoordinator::documentsDirectory());
    velkaro::SceneInstaller(coordinator).clearInterruptedInstalls();
    return coordinator;
}

int importSceneFile(const QString& sceneFile) {
    auto& coordinator = openLibrary();
    velkaro::SceneInstaller installer(coordinator);
    const QString name = velkaro::SceneInstaller::sceneNameForFile(sceneFile);
    const auto installed = installer.installScene(sceneFile, QDir(coordinator.scenesDirectory).filePath(name));
    if (!installed) {
        velkaro::writeDiagnosticLine(velkaro::InstallAlert::title + QStringLiteral(": ") + installed.error().message);
        return 1;
    }
    QTextStream(stdout) << velkaro::escapedControlCharacters(*installed) << Qt::endl;
    return 0;
}

int listLibrary() {
    auto& coordinator = openLibrary();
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

// "--render SCENEFILE --out DIR [--device MODEL]"; none when the arguments are not that.
struct RenderArguments {
    QString sceneFile;
    QString outputFolder;
    QString device;
};
std::optional<RenderArguments> renderArguments(int argc, char** argv) {
    if (argc != 5 && argc != 7) return std::nullopt;
    if (std::strcmp(argv[1], renderOption) != 0 || std::strcmp(argv[3], outOption) != 0) return std::nullopt;
    if (argc == 7 && std::strcmp(argv[5], deviceOption) != 0) return std::nullopt;
    return RenderArguments{QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[4]),
                           argc == 7 ? QString::fromLocal8Bit(argv[6]) : QString()};
}

int reportFailure(const QString& message) {
    velkaro::writeDiagnosticLine(message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The authoring program's preview child: its launch arguments are the host platform's and mean nothing here.
    if (velkaro::InlineHost::isInlineHost()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return velkaro::InlineHost::run();
    }
    if (argc == 3 && std::strcmp(argv[1], importOption) == 0) {
        QCoreApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return importSceneFile(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 2 && std::strcmp(argv[1], listOption) == 0) {
        QCoreApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return listLibrary();
    }
    if (const auto render = renderArguments(argc, argv)) {
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        const auto rendered = velkaro::ScenePlayback::render(render->sceneFile, render->outputFolder, render->device);
        return rendered ? 0 : reportFailure(rendered.error());
    }
    if (argc == 2 && argv[1][0] != '-') {
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        const auto shown = velkaro::ScenePlayback::showWindow(QString::fromLocal8Bit(argv[1]), QString());
        return shown ? *shown : reportFailure(shown.error());
    }
    QGuiApplication app(argc, argv);
    app.setApplicationName(applicationName);
    QTextStream(stdout) << "Velkaro: no scene to play yet" << Qt::endl;
    return 0;
}
