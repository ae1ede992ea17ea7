/*
 * Turns menu choices and window events into calls on the document windows, the exporter and the
 * update check. A new window gets its own menu bar, where document commands stay bound to that
 * window and the others go to the shared shell. The focused window, set on creation and by window
 * events, decides where alerts appear and whose undo items are refreshed. The recent list lives in
 * memory, is written to the settings when it changes and is mirrored in a submenu per window, so a
 * change needs both a save and a rebuild. Callbacks that need the shell hold it weakly, as they
 * may run after it is gone.
 */
#include "Orbisk/app/application_shell.h"

#include "Orbisk/app/update_check.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/keyed_archive.h"
#include "platform/foundation/notification_center.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QUrl>

#include <cstdio>

namespace orbisk {

namespace {

// With no focused window, as after the focused one has closed, the first open window takes the
// alert. With no window at all the result is null and the alert stands alone.
QWidget* alertParent(editor::MainWindowController* focused) {
    if (focused) return focused;
    const auto& windows = editor::MainWindowController::allWindowControllers();
    return windows.empty() ? nullptr : windows.front().get();
}

// The export's questions as alerts of the focused window.
class AlertMissingFileQuestion : public MissingFileQuestion {
public:
    explicit AlertMissingFileQuestion(const ApplicationShell& shell) : shell_(shell) {}
    // Blocks until the user has answered. Only OK leads on to the file dialog; closing the box
    // without a button counts as Cancel, because whatever is neither Ignore nor OK ends there.
    Answer ask(const QString& message, const QString& missingPath) override {
        QMessageBox alert(QMessageBox::Warning, QString(), message, QMessageBox::NoButton, alertParent(shell_.focusedWindowController()));
        auto* ok = alert.addButton(buttonTitle(Button::ok), QMessageBox::AcceptRole);
        auto* ignore = alert.addButton(buttonTitle(Button::ignore), QMessageBox::DestructiveRole);
        alert.addButton(buttonTitle(Button::cancel), QMessageBox::RejectRole);
        alert.exec();
        if (alert.clickedButton() == ignore) return {Button::ignore, std::nullopt};
        if (alert.clickedButton() != ok) return {Button::cancel, std::nullopt};
        // The dialog starts in the folder of the missing file and filters by its suffix: for
        // /art/logo.png it opens /art and offers *.png.
        const QFileInfo missing(missingPath);
        const QString chosen = QFileDialog::getOpenFileName(alert.parentWidget(), QString(), missing.path(),
                                                            QStringLiteral("*.") + missing.suffix());
        // Leaving the file dialog without a choice still answers OK, but with no path, so the
        // caller can tell it from Cancel.
        return {Button::ok, chosen.isEmpty() ? std::nullopt : std::optional(chosen)};
    }

private:
    const ApplicationShell& shell_;
};

// Keeps the shell rather than a window, so the parent is looked up when a message appears and
// follows the focus.
class AlertErrors : public ErrorReporter {
public:
    explicit AlertErrors(const ApplicationShell& shell) : shell_(shell) {}
    void showError(const QString& message) override {
        QMessageBox::warning(alertParent(shell_.focusedWindowController()), QString(), message);
    }
    // The preview exports at every change: a notice is written once, where a dialog would come back each time.
    void showNotice(const QString& message) override {
        if (shown_.contains(message)) return;
        shown_.insert(message);
        std::fputs(("Orbisk: " + message + u'\n').toUtf8().constData(), stderr);
    }

private:
    const ApplicationShell& shell_;
    // Keyed by the whole text and kept as long as this reporter: two notices that differ only in a
    // file name are both written, an exact repeat is not.
    QSet<QString> shown_;
};

}  // namespace

// The constructor is private, so std::make_shared cannot reach it. The list is loaded only after
// the shared pointer exists, because weak_from_this() yields an empty pointer during construction
// and menu actions built with it would do nothing.
std::shared_ptr<ApplicationShell> ApplicationShell::make() {
    std::shared_ptr<ApplicationShell> shell(new ApplicationShell());
    shell->loadRecentFiles();
    return shell;
}

ApplicationShell::ApplicationShell() {
    // Both helpers receive a shell that is still being built. They merely store the reference here
    // and ask for the focused window later, when a message is due.
    exporter_ = std::make_unique<AppDelegate>(std::make_shared<AlertMissingFileQuestion>(*this), std::make_shared<AlertErrors>(*this));
    // The shell is the QObject parent and so deletes the update check; the raw pointer needs no
    // delete.
    updateCheck_ = new UpdateCheck(QCoreApplication::applicationVersion(), this);
}

ApplicationShell::~ApplicationShell() { saveRecentFiles(); }

editor::MainWindowController* ApplicationShell::focusedWindowController() const { return focused_; }

template <class Command>
QAction* ApplicationShell::command(QMenu* menu, const QString& title, const QKeySequence& keys, Command run) {
    QAction* action = menu->addAction(title);
    action->setShortcut(keys);
    // A strong pointer stored in the action would keep the shell alive as long as the menu exists.
    // Locking at the time of the click holds the shell for the length of the command and makes a
    // late click harmless.
    std::weak_ptr<ApplicationShell> weak = weak_from_this();
    connect(action, &QAction::triggered, this, [weak, run] {
        if (auto shell = weak.lock()) run(*shell);
    });
    return action;
}

void ApplicationShell::decorate(editor::MainWindowController& window) {
    auto* bar = window.menuBar();
    QPointer<editor::MainWindowController> target(&window);
    // Wraps a window method as a command that ignores the shell it is given. The QPointer turns
    // null when the window is destroyed, so the command then does nothing, and it acts on the
    // window that owns the menu even if the focus is elsewhere.
    const auto onWindow = [target](auto method) {
        return [target, method](ApplicationShell&) {
            if (target) method(*target);
        };
    };
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    command(file, QStringLiteral("New"), QKeySequence::New, [](ApplicationShell& shell) { shell.createNewFile(); });
    command(file, QStringLiteral("Open\u2026"), QKeySequence::Open, [](ApplicationShell& shell) { shell.load(); });
    QMenu* recent = file->addMenu(QStringLiteral("Open Recent"));
    // Remembered so that rebuildRecentMenus() can fill it; the menu bar keeps the ownership.
    recentMenus_.push_back(recent);
    file->addSeparator();
    command(file, QStringLiteral("Save"), QKeySequence::Save, onWindow([](auto& w) { w.save(); }));
    command(file, QStringLiteral("Save As\u2026"), QKeySequence::SaveAs, onWindow([](auto& w) { w.saveAs(); }));
    file->addSeparator();
    command(file, QStringLiteral("Export\u2026"), QKeySequence(QStringLiteral("Ctrl+E")), onWindow([](auto& w) { w.exportScene(false); }));
    command(file, QStringLiteral("Export Legacy\u2026"), QKeySequence(), onWindow([](auto& w) { w.exportScene(true); }));
    command(file, QStringLiteral("Export Instructions\u2026"), QKeySequence(), onWindow([](auto& w) { w.exportInstructions(); }));
    file->addSeparator();
    command(file, QStringLiteral("Close"), QKeySequence::Close, onWindow([](auto& w) { w.close(); }));
    // When a window still has a question open, shouldTerminate() returns false and nothing quits
    // here; the answer to that question carries the quit on.
    command(file, QStringLiteral("Quit"), QKeySequence::Quit, [](ApplicationShell& shell) {
        if (shell.shouldTerminate()) QApplication::quit();
    });

    QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
    auto* undo = command(edit, QStringLiteral("Undo"), QKeySequence::Undo, onWindow([](auto& w) { w.undo(); }));
    auto* redo = command(edit, QStringLiteral("Redo"), QKeySequence::Redo, onWindow([](auto& w) { w.redo(); }));
    // updateUndoMenuItems() finds the two actions by these object names, so a name changed here
    // must be changed there too.
    undo->setObjectName(QStringLiteral("Undo"));
    redo->setObjectName(QStringLiteral("Redo"));
    edit->addSeparator();
    // A focused text field takes its standard keys first, so there they copy and paste text.
    command(edit, QStringLiteral("Copy"), QKeySequence::Copy, onWindow([](auto& w) { w.copy(); }));
    command(edit, QStringLiteral("Paste"), QKeySequence::Paste, onWindow([](auto& w) { w.paste(); }));
    command(edit, QStringLiteral("Duplicate"), QKeySequence(QStringLiteral("Ctrl+D")), onWindow([](auto& w) { w.duplicateSelectedCue(); }));

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    command(help, QStringLiteral("Check for Update\u2026"), QKeySequence(), [](ApplicationShell& shell) { shell.checkForUpdate(false); });
    // The new submenu is empty until this call, which has to come after it was added to
    // recentMenus_.
    rebuildRecentMenus();
}

std::shared_ptr<editor::MainWindowController> ApplicationShell::createNewFile() {
    auto window = editor::MainWindowController::make(shared_from_this());
    decorate(*window);
    window->show();
    // Set at once instead of waiting for windowDidBecomeKey(), because updateUndoMenuItems() on
    // the next line works on the focused window and would otherwise refresh another one or none.
    focused_ = window.get();
    updateUndoMenuItems();
    return window;
}

// The window comes first and the open panel belongs to it. If nothing is opened, the fresh window
// is closed again, but through the main queue, so that it is not closed from inside its own
// panel's callback; by then it may already be gone, hence the QPointer.
void ApplicationShell::load() {
    auto window = createNewFile();
    QPointer<editor::MainWindowController> fresh(window.get());
    window->showOpenPanel([fresh](bool opened) {
        if (opened) return;
        foundation::DispatchQueue::main().async([fresh] {
            if (fresh) fresh->close();
        });
    });
}

void ApplicationShell::openRecentFile(int index) {
    if (index < 0 || index >= recentFiles_.size()) return;
    // A copy, not a reference, so the path stays valid if the list changes while the file is being
    // opened.
    const QString path = recentFiles_[index];
    createNewFile()->openFile(path);
}

void ApplicationShell::clearRecentMenu() {
    recentFiles_.clear();
    saveRecentFiles();
    rebuildRecentMenus();
}

void ApplicationShell::addRecentFile(const QString& path) {
    // Removing first keeps paths unique and makes a reopened file move to the front: with 9 8 7 6
    // 5 4 3 2 listed, adding 5 gives 5 9 8 7 6 4 3 2. A new path in a full list pushes out the
    // last one.
    recentFiles_.removeAll(path);
    recentFiles_.prepend(path);
    while (recentFiles_.size() > maximumRecentFiles) recentFiles_.removeLast();
    saveRecentFiles();
    rebuildRecentMenus();
}

// Anything that cannot be read as an archived string list leaves the list empty instead of
// failing. Entries that are not local file URLs are dropped one by one, and the others keep their
// order.
void ApplicationShell::loadRecentFiles() {
    recentFiles_.clear();
    const QByteArray stored = QSettings().value(recentFilesKey).toByteArray();
    static const foundation::ClassRegistry noClasses;
    if (auto archive = foundation::KeyedUnarchiver::open(stored, noClasses)) {
        // The list counts only if the archive reports no error after decoding, so a list from an
        // archive in error is not taken over.
        if (auto urls = (*archive)->decodeStringList(QStringLiteral("root")); urls && !(*archive)->error()) {
            for (const QString& text : *urls) {
                const QUrl url(text);
                if (url.isLocalFile()) recentFiles_.append(url.toLocalFile());
            }
        }
    }
    rebuildRecentMenus();
}

void ApplicationShell::saveRecentFiles() const {
    QStringList urls;
    for (const QString& path : recentFiles_) urls.append(QUrl::fromLocalFile(path).toString());
    foundation::KeyedArchiver archiver;
    archiver.encodeStringList(QStringLiteral("root"), urls);
    QSettings().setValue(recentFilesKey, archiver.encodedData());
}

void ApplicationShell::rebuildRecentMenus() {
    // Submenus die with their windows and leave null pointers behind; they must go before the loop
    // below uses each entry.
    std::erase_if(recentMenus_, [](const QPointer<QMenu>& menu) { return menu.isNull(); });
    for (const auto& menu : recentMenus_) {
        menu->clear();
        for (int i = 0; i < recentFiles_.size(); ++i) {
            QAction* item = menu->addAction(QFileInfo(recentFiles_[i]).fileName());
            std::weak_ptr<ApplicationShell> weak = weak_from_this();
            // The action remembers a position, not a path, so it is right only while the list
            // stays as it was. That is why each change of the list rebuilds these menus.
            connect(item, &QAction::triggered, this, [weak, i] {
                if (auto shell = weak.lock()) shell->openRecentFile(i);
            });
        }
        if (!recentFiles_.isEmpty()) menu->addSeparator();
        QAction* clear = menu->addAction(QStringLiteral("Clear Menu"));
        clear->setEnabled(!recentFiles_.isEmpty());
        std::weak_ptr<ApplicationShell> weak = weak_from_this();
        connect(clear, &QAction::triggered, this, [weak] {
            if (auto shell = weak.lock()) shell->clearRecentMenu();
        });
    }
}

void ApplicationShell::updateUndoMenuItems() {
    if (!focused_) return;
    auto& undo = focused_->mainUndoManager();
    // The window's modified mark follows the undo stack: it is set exactly when there is something
    // to undo.
    focused_->setWindowModified(undo.canUndo());
    // The search covers the menu bar's whole object tree, so it reaches the action inside the Edit
    // menu.
    if (auto* item = focused_->menuBar()->findChild<QAction*>(QStringLiteral("Undo"))) item->setEnabled(undo.canUndo());
    if (auto* item = focused_->menuBar()->findChild<QAction*>(QStringLiteral("Redo"))) item->setEnabled(undo.canRedo());
}

void ApplicationShell::windowDidBecomeKey(editor::MainWindowController& window) { focused_ = &window; }

void ApplicationShell::windowDidClose(editor::MainWindowController& window) {
    if (focused_ == &window) focused_ = nullptr;
    // Works only if the closing window has already left the list of controllers; were it still
    // there, closing the last window would not end the program.
    if (editor::MainWindowController::allWindowControllers().empty()) QCoreApplication::quit();
}

// Stops at the first window that has to ask. Its callback starts the walk again from the first
// window, so with two unsaved windows the second is asked once the first is settled, and the
// program quits when a walk finds no more questions.
bool ApplicationShell::shouldTerminate() {
    std::weak_ptr<ApplicationShell> weak = weak_from_this();
    for (const auto& window : editor::MainWindowController::allWindowControllers()) {
        if (!window->confirmSaveBeforeNew([weak] {
                if (auto shell = weak.lock(); shell && shell->shouldTerminate()) QApplication::quit();
            }))
            return false;
    }
    return true;
}

bool ApplicationShell::exportScene(const QString& destination, const Scene& scene, bool legacy) {
    return exporter_->exportScene(destination, scene, legacy);
}

void ApplicationShell::exportSceneInBackground(const QString& destination, const Scene& scene, std::function<void(bool)> done) {
    // Preparation runs on the caller's thread, where the missing-file question can show its
    // dialog. The scene is used only here; the worker gets the prepared job and never touches the
    // scene.
    auto prepared = exporter_->prepareExport(destination, scene, false);
    if (!prepared) {
        // In this case done runs before the function returns; otherwise it runs later from the
        // main queue.
        done(false);
        return;
    }
    auto job = std::make_shared<PreparedExport>(std::move(*prepared));
    std::weak_ptr<ApplicationShell> weak = weak_from_this();
    foundation::DispatchQueue::global().async([job, weak, done = std::move(done)]() mutable {
        auto packed = job->pack();
        job.reset();  // the staging folder goes here, off the main thread too
        // Back to the main thread, since the error dialog and the caller's callback belong there.
        // If the shell is gone, done still runs but reports false, even for a finished pack.
        foundation::DispatchQueue::main().async([weak, done = std::move(done), packed = std::move(packed)] {
            auto shell = weak.lock();
            if (!packed && shell) shell->exporter_->errorReporter().showError(packed.error());
            done(packed.has_value() && shell);
        });
    });
}

bool ApplicationShell::makeInstructionsText(const QString& destination, const Scene& scene) {
    return exporter_->makeInstructionsText(destination, scene);
}

void ApplicationShell::checkForUpdate(bool silent) {
    std::weak_ptr<ApplicationShell> weak = weak_from_this();
    updateCheck_->checkForUpdate([weak, silent](std::optional<QString> version) {
        auto shell = weak.lock();
        // Silent hides only the "up to date" answer: a found version is shown in both modes.
        if (!shell || (!version && silent)) return;
        // Window-modal sheets on the focused window (application-modal when there is none).
        auto* alert = new QMessageBox(QMessageBox::Information, QString(),
                                      version ? UpdateCheck::updateMessage(*version) : QString(UpdateCheck::upToDateMessage),
                                      QMessageBox::NoButton, alertParent(shell->focused_));
        // open() returns at once, so the box lives on the heap and deletes itself when closed.
        alert->setAttribute(Qt::WA_DeleteOnClose);
        // The version comes from the network: never read as markup, which can name files to load.
        alert->setTextFormat(Qt::PlainText);
        if (!version) {
            alert->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            alert->open();
            return;
        }
        auto* update = alert->addButton(QStringLiteral("Update"), QMessageBox::AcceptRole);
        alert->addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
        // The link is fetched only after Update is clicked; Later just closes the box. The button
        // pointer serves for comparison alone.
        QObject::connect(alert, &QMessageBox::buttonClicked, shell.get(), [weak, update](QAbstractButton* button) {
            auto owner = weak.lock();
            if (!owner || button != update) return;
            owner->updateCheck_->fetchUpdateLink([](std::optional<QUrl> link) {
                if (link) QDesktopServices::openUrl(*link);
            });
        });
        alert->open();
    });
}

}  // namespace orbisk
