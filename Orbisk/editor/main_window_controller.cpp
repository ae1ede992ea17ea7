/*
 * Runs one editor window: it owns the panes, the document with its scene and file, the undo
 * history and the current selection. Changes of scene or selection are stored here and announced
 * through the notification center. Opening, saving and exporting use panels that do not block, so
 * results come back through callbacks, which hold the window by a guarded pointer. Windows are
 * created through make, which puts them in a shared list; closeEvent takes them out again and
 * tells the shell.
 */
#include "Orbisk/editor/main_window_controller.h"

#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_shell.h"
#include "Orbisk/editor/group_list.h"
#include "Orbisk/editor/library_pane.h"
#include "Orbisk/editor/preview_pane.h"
#include "Orbisk/editor/setting_tab.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/model_classes.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QUrl>

#include <algorithm>

namespace orbisk::editor {

namespace {

// Holds a strong reference to each window made by make, until its closeEvent removes it.
std::vector<std::shared_ptr<MainWindowController>>& windowList() {
    static std::vector<std::shared_ptr<MainWindowController>> windows;
    return windows;
}

void post(QLatin1String name) { foundation::NotificationCenter::defaultCenter().post(name); }

const QString projectFilterName = QStringLiteral("VKO Scene Project");
const QString sceneFilterName = QStringLiteral("VKO Scene");
const QString instructionsFilterName = QStringLiteral("Text");
const QString instructionsFileExtension = QStringLiteral("txt");

// A panel of this window for one kind of file; it deletes itself when closed.
QFileDialog* makeFilePanel(QWidget* parent, const QString& title, const QString& filterName, const QString& suffix,
                           QFileDialog::AcceptMode mode) {
    auto* panel = new QFileDialog(parent, title);
    panel->setAcceptMode(mode);
    panel->setNameFilter(QStringLiteral("%1 (*.%2)").arg(filterName, suffix));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    return panel;
}

// A save panel that adds the suffix to a bare name and offers suggestedName, if any.
QFileDialog* makeSavePanel(QWidget* parent, const QString& title, const QString& filterName, const QString& suffix,
                           const QString& suggestedName) {
    auto* panel = makeFilePanel(parent, title, filterName, suffix, QFileDialog::AcceptSave);
    panel->setDefaultSuffix(suffix);
    if (!suggestedName.isEmpty()) panel->selectFile(suggestedName);
    return panel;
}

// A cue as the project file stores it, read back: new objects for the cue and its settings.
std::shared_ptr<Cue> deepCopy(const std::shared_ptr<Cue>& cue) {
    foundation::ClassRegistry registry;
    registerModelClasses(registry);
    auto decoded = foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(cue), registry);
    // Gives null if the data cannot be read back or its root object is not a cue; insertCopies
    // skips such a cue.
    if (!decoded) return nullptr;
    return std::dynamic_pointer_cast<Cue>(*decoded);
}

// Compares by identity, not content. A cue nested inside another one is not found and gives -1,
// which paste and duplicateSelectedCue treat differently.
qsizetype topLevelIndex(const Scene& scene, const std::shared_ptr<Cue>& cue) {
    const auto& top = scene.root()->cues();
    const auto found = std::find(top.begin(), top.end(), cue);
    return found == top.end() ? -1 : qsizetype(found - top.begin());
}

}  // namespace

std::shared_ptr<MainWindowController> MainWindowController::make(std::shared_ptr<EditorShell> shell) {
    std::shared_ptr<MainWindowController> window(new MainWindowController(std::move(shell)),
                                                 [](MainWindowController* w) { w->deleteLater(); });
    windowList().push_back(window);
    OpenDocuments::add(window->document_);
    return window;
}

const std::vector<std::shared_ptr<MainWindowController>>& MainWindowController::allWindowControllers() {
    return windowList();
}

// Gives null for a widget whose top-level window is something else, such as a panel.
MainWindowController* MainWindowController::of(const QWidget* widget) {
    if (!widget) return nullptr;
    return qobject_cast<MainWindowController*>(widget->window());
}

MainWindowController::MainWindowController(std::shared_ptr<EditorShell> shell)
    : shell_(std::move(shell)), document_(std::make_shared<DocumentWindow>()) {
    // The undo object comes first because the document shares it; the panes exist before the first
    // scene is put in place and before restoreLayout, which needs the splitters.
    undo_ = std::make_shared<WindowUndo>([this] { undoStatusChanged(); });
    document_->undoManager = undo_;
    setAcceptDrops(true);
    resize(1500, 900);
    buildPanes();
    document_->currentScene = Scene::make();
    putSceneInPlace();
    updateTitle();
    restoreLayout();
}

CueListViewController* MainWindowController::cueList() const { return cueList_; }
GroupListViewController* MainWindowController::groupList() const { return groupList_; }
LibraryViewController* MainWindowController::library() const { return library_; }
SettingTabViewController* MainWindowController::settingTab() const { return settingTab_; }
PreviewViewController* MainWindowController::preview() const { return preview_; }

MainWindowController::~MainWindowController() {
    // Counterpart of the OpenDocuments::add call in make.
    OpenDocuments::remove(document_);
}

void MainWindowController::buildPanes() {
    auto* columns = new QSplitter(Qt::Horizontal, this);
    // The object name is part of the settings key used by saveLayout and restoreLayout; changing
    // it loses the stored sizes.
    columns->setObjectName(QStringLiteral("Main Split"));
    library_ = new LibraryViewController(columns);
    auto* lists = new QSplitter(Qt::Vertical, columns);
    lists->setObjectName(QStringLiteral("Outline Split"));
    cueList_ = new CueListViewController(lists);
    groupList_ = new GroupListViewController(lists);
    lists->setStretchFactor(0, 4);
    lists->setStretchFactor(1, 1);
    settingTab_ = new SettingTabViewController(columns);
    preview_ = new PreviewViewController(columns);
    columns->setStretchFactor(0, 1);
    columns->setStretchFactor(1, 2);
    columns->setStretchFactor(2, 3);
    columns->setStretchFactor(3, 2);
    // Adds up to 1500, the initial window width. A stored layout replaces these sizes later in the
    // constructor.
    columns->setSizes({260, 380, 520, 340});
    splitters_ = {columns, lists};
    setCentralWidget(columns);
}

void MainWindowController::saveLayout() const {
    QSettings settings;
    settings.setValue(windowFrameAutosave, saveGeometry());
    for (const auto& splitter : splitters_)
        if (splitter) settings.setValue(QStringLiteral("NSSplitView Subview Frames ") + splitter->objectName(), splitter->saveState());
}

void MainWindowController::restoreLayout() {
    QSettings settings;
    // Without stored values the byte arrays are empty; Qt then rejects them and the default sizes
    // remain.
    restoreGeometry(settings.value(windowFrameAutosave).toByteArray());
    for (const auto& splitter : splitters_)
        if (splitter) splitter->restoreState(settings.value(QStringLiteral("NSSplitView Subview Frames ") + splitter->objectName()).toByteArray());
}

// Called whenever document_ has received another scene, both at construction and after a file is
// opened. It drops the selection, which belongs to the previous scene, then connects the new scene
// to the document and to the group notification.
void MainWindowController::putSceneInPlace() {
    post(didChangeScene);
    setSelectedCue(nullptr);
    const bool hadGroup = selectedGroup_ != nullptr;
    selectedGroup_ = nullptr;
    if (hadGroup) post(didChangeSelectedGroupSetting);
    const auto& scene = document_->currentScene;
    scene->setWindowController(document_);
    // Captures nothing, so the scene does not keep the window alive or depend on its lifetime.
    scene->setUpdateGroupAction([] { post(didChangeGroups); });
}

QString MainWindowController::nameOfFile() const {
    return document_->currentFile ? QFileInfo(*document_->currentFile).fileName() : QString();
}

void MainWindowController::updateTitle() {
    const QString name = nameOfFile();
    setWindowFilePath(document_->currentFile.value_or(QString()));
    // Qt shows its modified mark in place of "[*]" while the window is flagged as modified.
    setWindowTitle((name.isEmpty() ? QString(untitledTitle) : name) + QStringLiteral("[*]"));
}

// Called by the undo object. The modified flag follows the history: as long as something can be
// undone the window is marked, and undoing the last step clears the mark.
void MainWindowController::undoStatusChanged() {
    setWindowModified(undo_->canUndo());
    foundation::NotificationCenter::defaultCenter().post(didUpdateUndoStatus, &undo_->manager());
    if (shell_) shell_->updateUndoMenuItems();
}

void MainWindowController::setSelectedGroup(const std::shared_ptr<GroupSetting>& group) {
    // An unchanged selection is not announced. Because the field is set before the post, an
    // observer that sets the same group again stops here instead of looping.
    if (group == selectedGroup_) return;
    selectedGroup_ = group;
    post(didChangeSelectedGroupSetting);
}

void MainWindowController::setSelectedCue(const std::shared_ptr<Cue>& cue) {
    if (cue == selectedCue_) return;
    selectedCue_ = cue;
    post(didChangeSelectedCue);
    // The edited table goes with the previous cue, so selecting another cue ends its editing. The
    // second notification is sent only if there was a table.
    const bool hadTable = editingTableData_ != nullptr;
    editingTableData_ = nullptr;
    if (hadTable) post(didChangeEditingTableData);
}

void MainWindowController::setEditingTableData(const std::shared_ptr<TableDataSetting>& table) {
    if (table == editingTableData_) return;
    editingTableData_ = table;
    post(didChangeEditingTableData);
}

void MainWindowController::showAlert(const QString& message) {
    auto* alert = new QMessageBox(QMessageBox::Warning, QString(), message, QMessageBox::Ok, this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once; the box blocks only this window and deletes itself when closed.
    alert->open();
}

// True means there is nothing to ask and the caller carries on by itself; done is not called then.
// False means the question is now open: done runs later, after a successful save or after Discard,
// and not at all after Cancel or a failed save. A caller must therefore handle both ways, as
// dropEvent does.
bool MainWindowController::confirmSaveBeforeNew(std::function<void()> done) {
    if (!isModified()) return true;
    const QString name = document_->currentFile ? nameOfFile() : QString(untitledScene);
    auto* question = new QMessageBox(QMessageBox::Warning, QString(),
                                     QLatin1Char('"') + name + QLatin1Char('"') + modifiedQuestion,
                                     QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("ModifiedQuestion"));
    auto* saveButton = question->addButton(QStringLiteral("Save"), QMessageBox::AcceptRole);
    auto* discardButton = question->addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    question->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainWindowController> self(this);
    connect(question, &QMessageBox::buttonClicked, this, [self, saveButton, discardButton, done](QAbstractButton* button) {
        // The buttons are compared right here because the box deletes itself on closing; only the
        // two answers travel on.
        const bool saveChosen = button == saveButton;
        const bool discardChosen = button == discardButton;
        // Deferred so that the question can close before a save panel opens or done closes the
        // window.
        foundation::DispatchQueue::main().async([self, saveChosen, discardChosen, done] {
            if (!self) return;
            if (saveChosen) {
                self->save([done](bool saved) {
                    if (saved && done) done();
                });
            } else if (discardChosen) {
                // Drops only the history. The edited scene stays as it is until done replaces it
                // or closes the window.
                self->undo_->removeAllActions();
                if (done) done();
            }
        });
    });
    question->open();
    return false;
}

// On failure the error goes back to the caller and neither the selection nor the title is touched.
// On success the scene is already in document_, so what remains is to reset the window around it.
std::expected<void, QString> MainWindowController::openFile(const QString& path) {
    if (path.isEmpty()) return std::unexpected(QStringLiteral("no file named"));
    // The project's file settings resolve against its folder while it is read (the model's reader).
    if (auto opened = openProject(document_, path); !opened) return std::unexpected(opened.error().message);
    putSceneInPlace();
    updateTitle();
    const QString absolute = *document_->currentFile;
    QPointer<MainWindowController> self(this);
    // The recent files entry is added from the main queue after this call has returned, by which
    // time the window may be gone; hence the guarded pointer and the copied path.
    foundation::DispatchQueue::main().async([self, absolute] {
        if (self && self->shell_) self->shell_->addRecentFile(absolute);
    });
    return {};
}

void MainWindowController::openChosenFile(const QString& path) { openFile(path); }

void MainWindowController::showOpenPanel(Completion completion) {
    auto* panel = makeFilePanel(this, projectPanelTitle, projectFilterName, projectFileExtension, QFileDialog::AcceptOpen);
    panel->setFileMode(QFileDialog::ExistingFile);
    QPointer<MainWindowController> self(this);
    // Cancelling also ends here, and completion then receives false. It receives true only if the
    // chosen file was opened.
    connect(panel, &QFileDialog::finished, this, [self, panel, completion](int result) {
        const bool chosen = result == QDialog::Accepted && !panel->selectedFiles().isEmpty();
        const bool opened = chosen && self && self->openFile(panel->selectedFiles().constFirst()).has_value();
        if (completion) completion(opened);
    });
    panel->open();
}

bool MainWindowController::saveToFile(const QString& path) {
    if (auto saved = saveProject(document_, path); !saved) {
        // The window stays modified with its undo history, so nothing is lost silently.
        showAlert(saved.error().message);
        return false;
    }
    updateTitle();
    return true;
}

// With a known file the save and the completion happen before this returns. Without one saveAs
// takes over, and the completion runs when its panel closes.
void MainWindowController::save(Completion completion) {
    if (!document_->currentFile) return saveAs(std::move(completion));
    const bool saved = saveToFile(*document_->currentFile);
    if (completion) completion(saved);
}

void MainWindowController::saveAs(Completion completion) {
    if (!document_->currentScene) return;
    auto* panel = makeSavePanel(this, projectPanelTitle, projectFilterName, projectFileExtension,
                                document_->currentFile ? QFileInfo(*document_->currentFile).completeBaseName() : QString(newSceneName));
    QPointer<MainWindowController> self(this);
    connect(panel, &QFileDialog::finished, this, [self, panel, completion](int result) {
        bool saved = false;
        if (self && result == QDialog::Accepted && !panel->selectedFiles().isEmpty())
            saved = self->saveToFile(panel->selectedFiles().constFirst());
        if (completion) completion(saved);
    });
    panel->open();
}

// Replaces the dots inside the name by underscores and keeps only the one before the suffix:
// "/tmp/my.scene.v2.txt" has the suffix "txt" and the base "my.scene.v2", which gives
// "/tmp/my_scene_v2.txt". The folder part is not changed.
QString MainWindowController::exportDestination(const QString& chosenPath) {
    const QFileInfo info(chosenPath);
    const QString suffix = info.suffix();
    // The extra 1 takes off the dot in front of the suffix.
    QString base = suffix.isEmpty() ? info.fileName() : info.fileName().chopped(suffix.size() + 1);
    base.replace(QLatin1Char('.'), QLatin1Char('_'));
    return info.dir().filePath(suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix);
}

void MainWindowController::exportScene(bool legacy) {
    if (!document_->currentScene) return;
    exportOnChoice(scenePanelTitle, sceneFilterName, sceneFileExtension,
                   [legacy](EditorShell& shell, const QString& destination, const Scene& scene) {
                       shell.exportScene(destination, scene, legacy);
                   });
}

void MainWindowController::exportInstructions() {
    if (!document_->currentScene) return;
    exportOnChoice(instructionsPanelTitle, instructionsFilterName, instructionsFileExtension,
                   [](EditorShell& shell, const QString& destination, const Scene& scene) {
                       shell.makeInstructionsText(destination, scene);
                   });
}

// Common path of both exports: ask for a file, adjust its name, then let write do the work through
// the shell. Cancelling ends it without a message.
void MainWindowController::exportOnChoice(const QString& title, const QString& filterName, const QString& suffix,
                                          std::function<void(EditorShell&, const QString&, const Scene&)> write) {
    auto* panel = makeSavePanel(this, title, filterName, suffix,
                                document_->currentFile ? QFileInfo(*document_->currentFile).completeBaseName() : QString());
    QPointer<MainWindowController> self(this);
    connect(panel, &QFileDialog::finished, this, [self, panel, write = std::move(write)](int result) {
        if (result != QDialog::Accepted || panel->selectedFiles().isEmpty()) return;
        const QString destination = exportDestination(panel->selectedFiles().constFirst());
        // Writing starts after the panel's handler has returned. Window and scene are looked up
        // again at that point, so the export takes the scene that is current then.
        foundation::DispatchQueue::main().async([self, destination, write] {
            if (self && self->currentScene()) write(*self->shell_, destination, *self->currentScene());
        });
    });
    panel->open();
}

void MainWindowController::copy() {
    // The list belongs to the shell, so windows with the same shell can paste each other's cues.
    // It holds references to the cues themselves; the copies are made at paste, which therefore
    // sees edits made in between.
    auto& clipboard = shell_->copiedCues();
    clipboard = selectedCues_;
}

void MainWindowController::insertCopies(const std::vector<std::shared_ptr<Cue>>& cues, qsizetype row) {
    const auto& scene = document_->currentScene;
    // Backwards, because each insertion at the same row pushes the earlier ones down: A, B, C at
    // row 2 go in as C, B, A and end up as A at 2, B at 3 and C at 4.
    for (auto it = cues.rbegin(); it != cues.rend(); ++it) {
        auto copied = deepCopy(*it);
        if (!copied) continue;
        copied->setScene(scene);
        scene->root()->insertCues(copied, row, false, false, false);
        scene->runUpdateCueAction();
        // The copy brings its own group references, which the scene's manager has to know about as
        // well.
        for (const auto& reference : copied->groupReferences()) scene->groupSettingManager()->addReference(*reference);
        scene->updateOverwrittenSettings({copied});
    }
}

void MainWindowController::paste() {
    const auto& scene = document_->currentScene;
    if (!scene) return;
    // Pasting goes to the end by default. With a top-level cue selected the copies take its row
    // and push it down; a nested selection has no such row and leaves the default.
    qsizetype row = qsizetype(scene->root()->cues().size());
    if (selectedCue_) {
        const qsizetype index = topLevelIndex(*scene, selectedCue_);
        if (index >= 0) row = index;
    }
    insertCopies(shell_->copiedCues(), row);
    post(didChangeScene);
}

void MainWindowController::duplicateSelectedCue() {
    const auto& scene = document_->currentScene;
    if (!scene || !selectedCue_) return;
    // The copy lands directly before the original. For a nested cue the index is -1, which is
    // raised to 0, so its copy becomes the first top-level cue.
    const qsizetype row = std::max<qsizetype>(0, topLevelIndex(*scene, selectedCue_));
    // Must be a copy of the list, taken before the insertion: the loop below recognises the new
    // cue by its absence here.
    const auto before = scene->root()->cues();
    insertCopies({selectedCue_}, row);
    // The copy carries the values of the original, including those the archive leaves out.
    for (const auto& cue : scene->root()->cues())
        if (std::find(before.begin(), before.end(), cue) == before.end()) cue->copyValuesFrom(*selectedCue_);
    post(didChangeScene);
}

void MainWindowController::undo() {
    if (undo_->canUndo()) {
        undo_->manager().undo();
        // Announces the scene again, as a step may have changed any part of it.
        post(didChangeScene);
    }
    // The menu items are updated even if there was nothing to undo.
    if (shell_) shell_->updateUndoMenuItems();
}

void MainWindowController::redo() {
    if (undo_->canRedo()) {
        undo_->manager().redo();
        post(didChangeScene);
    }
    if (shell_) shell_->updateUndoMenuItems();
}

// Takes the first local file with the project suffix and passes over other URLs. The suffix is
// lowered first, so upper-case file names match too.
std::optional<QString> MainWindowController::draggedFileURL(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().toLower() == projectFileExtension)
            return url.toLocalFile();
    }
    return std::nullopt;
}

void MainWindowController::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedFileURL(event->mimeData())) event->acceptProposedAction();
    else event->ignore();
}

void MainWindowController::dropEvent(QDropEvent* event) {
    const auto path = draggedFileURL(event->mimeData());
    if (!path) return event->ignore();
    QPointer<MainWindowController> self(this);
    const QString file = *path;
    // An unmodified window opens the file right away. Otherwise the lambda opens it once the
    // question is answered, which may be after this handler has returned, so the path is captured
    // by value.
    if (confirmSaveBeforeNew([self, file] {
            if (self) self->openChosenFile(file);
        }))
        openFile(file);
    event->acceptProposedAction();
}

// A modified window takes two passes. The first opens the question and ignores the event; after
// Save or Discard the callback sets closeConfirmed_ and calls close(), and this second pass skips
// the question.
void MainWindowController::closeEvent(QCloseEvent* event) {
    QPointer<MainWindowController> self(this);
    if (!closeConfirmed_ && !confirmSaveBeforeNew([self] {
            if (!self) return;
            self->closeConfirmed_ = true;
            self->close();
        })) {
        event->ignore();
        return;
    }
    // Saved only once closing is certain, while the splitters still exist.
    saveLayout();
    event->accept();
    // Leaves the window list; the shell ends the program after the last window.
    auto& windows = windowList();
    const auto found = std::find_if(windows.begin(), windows.end(), [this](const auto& w) { return w.get() == this; });
    // A window already taken off the list has nothing more to do, so the shell is told only once.
    if (found == windows.end()) return;
    // Keeps the window alive past the erase, so that the reference given to the shell is valid.
    // The shell is told after the erase and so finds only the remaining windows in the list.
    const auto keep = *found;
    windows.erase(found);
    if (shell_) shell_->windowDidClose(*this);
}

void MainWindowController::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends this event on losing activation too; the isActiveWindow test lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shell_) {
        shell_->windowDidBecomeKey(*this);
        shell_->updateUndoMenuItems();
    }
}

}  // namespace orbisk::editor
