#pragma once

// Document windows for the editor's tests: a shell that records what the windows ask of the
// application, and waiting for queued reactions without a clock of wall time in the checks.

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/editor/editor_shell.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/model/scene.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <functional>

namespace orbisk::editor::testing {

class RecordingShell : public EditorShell {
public:
    // Bytes the fake export writes (a tagged stand-in for a scene file).
    QByteArray exportBytes = QByteArrayLiteral("QRV4 scene");
    QStringList exports;
    QStringList instructions;
    QStringList recentFiles;
    int menuUpdates = 0;
    std::vector<std::shared_ptr<Cue>> clipboard;

    bool exportScene(const QString& destination, const Scene&, bool) override {
        exports << destination;
        QFile file(destination);
        return file.open(QIODevice::WriteOnly) && file.write(exportBytes) == exportBytes.size();
    }
    bool makeInstructionsText(const QString& destination, const Scene&) override {
        instructions << destination;
        return true;
    }
    void addRecentFile(const QString& path) override { recentFiles << path; }
    void updateUndoMenuItems() override { ++menuUpdates; }
    void windowDidBecomeKey(MainWindowController&) override {}
    void windowDidClose(MainWindowController&) override {}
    std::vector<std::shared_ptr<Cue>>& copiedCues() override { return clipboard; }
};

// Runs queued main-queue work until the condition holds (or a generous limit passes).
inline bool waitUntil(const std::function<bool()>& condition, int limitMilliseconds = 10000) {
    QDeadlineTimer deadline(limitMilliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Lets every reaction queued so far run (several turns, for reactions that queue more).
inline void drainQueue() {
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A window with its cues registered; closing is left to the test (or its end).
class WindowFixture {
public:
    WindowFixture() {
        static const bool registered = [] {
            registerAllCueClasses();
            return true;
        }();
        (void)registered;
        shell = std::make_shared<RecordingShell>();
        window = MainWindowController::make(shell);
        window->show();
        drainQueue();
    }
    ~WindowFixture() {
        window->mainUndoManager().removeAllActions();
        window->close();
    }
    std::shared_ptr<RecordingShell> shell;
    std::shared_ptr<MainWindowController> window;
};

}  // namespace orbisk::editor::testing
