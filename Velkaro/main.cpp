#include "Velkaro/app/inline_host.h"
#include "Velkaro/app/player_app.h"
#include "Velkaro/app/player_library.h"
#include "Velkaro/app/scene_playback.h"
#include "Velkaro/app/shots.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"

#include <QApplication>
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
const char shotsOption[] = "--shots";
const QString applicationName = QStringLiteral("Velkaro");

int importSceneFile(const QString& sceneFile) {
    auto& coordinator = velkaro::PlayerLibrary::open();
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

// "--shots DIR [--device MODEL]"; none when the arguments are not that.
struct ShotsArguments {
    QString outputFolder;
    QString device;
};
std::optional<ShotsArguments> shotsArguments(int argc, char** argv) {
    if (argc != 3 && argc != 5) return std::nullopt;
    if (std::strcmp(argv[1], shotsOption) != 0) return std::nullopt;
    if (argc == 5 && std::strcmp(argv[3], deviceOption) != 0) return std::nullopt;
    return ShotsArguments{QString::fromLocal8Bit(argv[2]), argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString()};
}

// No arguments, or only "--device MODEL": the app with its library.
bool isAppStart(int argc, char** argv) {
    return argc == 1 || (argc == 3 && std::strcmp(argv[1], deviceOption) == 0) ||
           (argc == 2 && std::strncmp(argv[1], "--device=", 9) == 0);
}

int reportFailure(const QString& message) {
    velkaro::writeDiagnosticLine(message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKARO_VERSION));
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
    if (const auto shots = shotsArguments(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        const auto written = velkaro::Shots::write(shots->outputFolder, shots->device);
        return written ? 0 : reportFailure(written.error());
    }
    if (isAppStart(argc, argv)) {
        QApplication app(argc, argv);
        app.setApplicationName(applicationName);
        return velkaro::PlayerApp::run(app.arguments());
    }
    if (argc == 2 && argv[1][0] != '-') {
        QGuiApplication app(argc, argv);
        app.setApplicationName(applicationName);
        const auto shown = velkaro::ScenePlayback::showWindow(QString::fromLocal8Bit(argv[1]), QString());
        return shown ? *shown : reportFailure(shown.error());
    }
    return reportFailure(QStringLiteral("usage: Velkaro [--device MODEL] | SCENEFILE | --import FILE | --list | "
                                         "--render SCENEFILE --out DIR [--device MODEL] | --shots DIR [--device MODEL]"));
}
