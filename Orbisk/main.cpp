// Orbisk's entry: the editor, its shots, and the command-line tooling that runs without a window (the
// forms are in AuthoringCommandLine::usage). A failure prints one line on stderr and exits 1; a usage
// error exits 2.

#include "Orbisk/cues/catalogue_scene.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/cue_icons.h"
#include "Orbisk/app/app_delegate.h"
#include "Orbisk/app/authoring_command_line.h"
#include "Orbisk/app/application_shell.h"
#include "Orbisk/app/shots.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/model/document_window.h"
#include "Orbisk/model/instruction_sheet.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/display.h"
#include "platform/foundation/platform_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Adds the newline, converts to UTF-8 and flushes at once, so a line written to a pipe arrives
// before the next step runs instead of waiting in the buffer.
void printLine(FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

// Without anyone to ask, a missing media file is left out and named on stderr.
class IgnoreMissingFiles : public orbisk::MissingFileQuestion {
public:
    Answer ask(const QString& message, const QString& missingPath) override {
        printLine(stderr, QStringLiteral("Orbisk: ") + message + QStringLiteral(" (ignored)"));
        return {Button::ignore, std::nullopt};
    }
};

// Notices go to stderr like errors, so stdout stays free of them; neither call changes the exit
// code, which comes from what the export returns.
class StderrErrors : public orbisk::ErrorReporter {
public:
    void showError(const QString& message) override { printLine(stderr, QStringLiteral("Orbisk: ") + message); }
    void showNotice(const QString& message) override { printLine(stderr, QStringLiteral("Orbisk: ") + message); }
};

// A null result means the reason has already been printed, so callers return exitFailure without a
// message of their own.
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
    // Made absolute because the path may be typed relative to the working folder: in /work, a
    // project show becomes /work/show.
    window->currentFile = QFileInfo(project).absoluteFilePath();
    scene->setWindowController(window);
    // Both report on stderr: this mode runs under a QCoreApplication, which cannot show a dialog.
    orbisk::AppDelegate delegate(std::make_shared<IgnoreMissingFiles>(), std::make_shared<StderrErrors>());
    return delegate.exportScene(destination, *scene, legacy) ? 0 : exitFailure;
}

int printSheet(const QString& project) {
    auto scene = openOrReport(project);
    if (!scene) return exitFailure;
    // The text goes out as it is, without the newline that printLine would add.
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
    // The names are set first because QSettings and QStandardPaths build their default locations
    // from them.
    QCoreApplication::setApplicationName(QStringLiteral("Orbisk"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBISK_BUILD_VERSION));
    orbisk::registerAllCueClasses();
    orbisk::CueIcons::install();
    orbisk::OpenDocuments::installProjectFolderResolver();
}

// The names are printed after writeShots has succeeded as a whole, so a failed run lists none on
// stdout.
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

// A project that cannot be opened does not end the program: the reason goes to stderr and to a
// dialog, and the editor carries on with the new file made at the start. An empty project skips
// the opening.
int runEditor(const QString& project) {
    auto shell = orbisk::ApplicationShell::make();
    auto window = shell->createNewFile();
    if (!project.isEmpty()) {
        if (auto opened = window->openFile(project); !opened) {
            const QString reason = QStringLiteral("cannot open ") + project + QStringLiteral(": ") + opened.error();
            printLine(stderr, QStringLiteral("Orbisk: ") + reason);
            // Blocks until the dialog is closed, so the update check below waits for it.
            QMessageBox::warning(window.get(), QString(), reason);
        }
    }
    shell->checkForUpdate(true);
    QApplication::setQuitOnLastWindowClosed(false);  // the shell ends the program with its last window
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    // Copied before Qt's application object exists, because that removes the options it knows from
    // argv; the parser therefore sees all that was typed after the program name.
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    foundation::quietPlatformMessages();
    const auto parsed = orbisk::AuthoringCommandLine::parse(arguments);
    if (!parsed) {
        printLine(stderr, QStringLiteral("Orbisk: ") + parsed.error() + QStringLiteral(" (see Orbisk --help)"));
        return exitUsage;
    }
    const auto& line = *parsed;
    using Mode = orbisk::AuthoringCommandLine::Mode;
    // Help and Version answer without a Qt application object. Editor and Shots leave the switch
    // to get a QApplication below; the other modes finish inside it under a QCoreApplication,
    // which needs no display.
    switch (line.mode) {
    case Mode::Help:
        std::fputs(orbisk::AuthoringCommandLine::usage().toUtf8().constData(), stdout);
        return 0;
    case Mode::Version: printLine(stdout, QStringLiteral("Orbisk " ORBISK_BUILD_VERSION)); return 0;
    case Mode::Editor:
    case Mode::Shots: break;
    default: {
        // Lives until the mode has returned its exit code. Qt allows one application object at a
        // time, and this path does not reach the QApplication below.
        QCoreApplication application(argc, argv);
        prepareApplication();
        switch (line.mode) {
        case Mode::Export: return exportScene(line.project, line.destination, line.legacy);
        case Mode::Sheet: return printSheet(line.project);
        case Mode::CatalogueScene: return writeCatalogue(line.destination);
        // A mode without a case of its own ends up here and prints the catalogue, so a new
        // windowless mode needs its case above.
        default: return printCatalogue();
        }
    }
    }
    // The shots draw where they can: in a window with a display, else offscreen.
    const bool display = foundation::displayAvailable();
    // Has to come before the QApplication, whose constructor picks the platform plugin.
    if (line.mode == Mode::Shots && !display) foundation::useOffscreenDisplay();
    if (line.mode == Mode::Editor && !display) {
        printLine(stderr, QStringLiteral("Orbisk: no display: use --export or --sheet to work without one"));
        return exitFailure;
    }
    QApplication application(argc, argv);
    prepareApplication();
    return line.mode == Mode::Shots ? runShots(line.project, line.destination) : runEditor(line.project);
}
