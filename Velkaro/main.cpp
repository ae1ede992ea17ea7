#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace {

const char importOption[] = "--import";
const char listOption[] = "--list";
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
    for (const auto& folder : coordinator.folders()) {
        out << velkaro::escapedControlCharacters(folder->name) << Qt::endl;
        for (const auto& scene : folder->scenes) {
            out << "  " << velkaro::escapedControlCharacters(scene->name()) << '\t'
                << velkaro::escapedControlCharacters(scene->path()) << Qt::endl;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
    QGuiApplication app(argc, argv);
    app.setApplicationName(applicationName);
    QTextStream(stdout) << "Velkaro: no scene to play yet" << Qt::endl;
    return 0;
}
