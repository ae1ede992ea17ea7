// Orbisk's entry. Without arguments it opens the editor with an empty document; with one
// argument, that project. `Orbisk --shots PROJECT DIR` writes PNGs of the editor's panes.
// The command-line tooling runs without a window:
//   Orbisk --export PROJECT OUT [--legacy]   writes the scene file of a project
//   Orbisk --sheet PROJECT                   prints the project's instruction sheet
//   Orbisk --catalogue-scene OUT             writes a project holding one cue of every catalogue entry
//   Orbisk --catalogue                       prints the catalogue as JSON lines
// A failure prints one line on stderr and exits non-zero.

#include "Orbisk/cues/catalogue_scene.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/cue_icons.h"
#include "Orbisk/app/app_delegate.h"
#include "Orbisk/app/application_shell.h"
#include "Orbisk/app/shots.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/model/document_window.h"
#include "Orbisk/model/instruction_sheet.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

void printLine(FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

// Without anyone to ask, a missing media file is left out and named on stderr.
class IgnoreMissingFiles : public orbisk::MissingFileQuestion {
public:
    Answer ask(const QString& message, const QString& missingPath) override {
        printLine(stderr, message + QStringLiteral(" (ignored)"));
        return {Button::ignore, std::nullopt};
    }
};

class StderrErrors : public orbisk::ErrorReporter {
public:
    void showError(const QString& message) override { printLine(stderr, QStringLiteral("Orbisk: ") + message); }
};

int usage() {
    printLine(stderr, QStringLiteral("usage: Orbisk --export PROJECT OUT [--legacy] | --sheet PROJECT | "
                                     "--catalogue-scene OUT | --catalogue"));
    return exitUsage;
}

std::shared_ptr<orbisk::Scene> openOrReport(const QString& path) {
    auto scene = orbisk::readProjectFile(path);
    if (!scene) {
        printLine(stderr, QStringLiteral("Orbisk: ") + scene.error().message);
        return nullptr;
    }
    return *scene;
}

int exportScene(const QString& project, const QString& destination, bool legacy) {
    auto scene = openOrReport(project);
    if (!scene) return exitFailure;
    // The export refuses to write over the project it comes from.
    auto window = std::make_shared<orbisk::DocumentWindow>();
    window->currentFile = QFileInfo(project).absoluteFilePath();
    scene->setWindowController(window);
    orbisk::AppDelegate delegate(std::make_shared<IgnoreMissingFiles>(), std::make_shared<StderrErrors>());
    return delegate.exportScene(destination, *scene, legacy) ? 0 : exitFailure;
}

int printSheet(const QString& project) {
    auto scene = openOrReport(project);
    if (!scene) return exitFailure;
    std::fputs(orbisk::instructionsText(*scene).toUtf8().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

int writeCatalogue(const QString& destination) {
    auto written = orbisk::writeCatalogueScene(destination);
    if (!written) {
        printLine(stderr, QStringLiteral("Orbisk: ") + written.error().message);
        return exitFailure;
    }
    return 0;
}

int printCatalogue() {
    for (const QByteArray& line : orbisk::catalogueJsonLines()) std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
    return 0;
}

// Every cue class and the scene-wide cue makers are known before any project is read.
void prepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Orbisk"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBISK_BUILD_VERSION));
    orbisk::registerAllCueClasses();
    orbisk::CueIcons::install();
    orbisk::OpenDocuments::installProjectFolderResolver();
}

int runTool(const QStringList& arguments) {
    if (arguments.size() >= 3 && arguments.size() <= 4 && arguments[0] == QStringLiteral("--export")) {
        const bool legacy = arguments.size() == 4;
        if (legacy && arguments[3] != QStringLiteral("--legacy")) return usage();
        return exportScene(arguments[1], arguments[2], legacy);
    }
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--sheet")) return printSheet(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--catalogue-scene")) return writeCatalogue(arguments[1]);
    if (arguments.size() == 1 && arguments[0] == QStringLiteral("--catalogue")) return printCatalogue();
    return usage();
}

int runShots(const QString& project, const QString& folder) {
    auto shell = orbisk::ApplicationShell::make();
    auto written = orbisk::writeShots(shell, project, folder);
    if (!written) {
        printLine(stderr, QStringLiteral("Orbisk: ") + written.error());
        return exitFailure;
    }
    for (const QString& name : *written) printLine(stdout, name);
    return 0;
}

int runEditor(const QStringList& arguments) {
    auto shell = orbisk::ApplicationShell::make();
    auto window = shell->createNewFile();
    if (arguments.size() == 1 && !window->openFile(arguments[0]))
        printLine(stderr, QStringLiteral("Orbisk: cannot open ") + arguments[0]);
    shell->checkForUpdate(true);
    QApplication::setQuitOnLastWindowClosed(false);  // the shell ends the program with its last window
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const bool editor = arguments.isEmpty() || (arguments.size() == 1 && !arguments[0].startsWith(QLatin1String("--")));
    const bool shots = arguments.size() == 3 && arguments[0] == QStringLiteral("--shots");
    if (!editor && !shots) {
        QCoreApplication application(argc, argv);
        prepareApplication();
        return runTool(arguments);
    }
    QApplication application(argc, argv);
    prepareApplication();
    return shots ? runShots(arguments[1], arguments[2]) : runEditor(arguments);
}
