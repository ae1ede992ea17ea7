#pragma once

#include "Orbisk/editor/window_undo.h"
#include "Orbisk/model/document_window.h"

#include <QMainWindow>
#include <QPointer>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class QSplitter;

namespace orbisk {
class Cue;
class GroupSetting;
class Scene;
class TableDataSetting;
}  // namespace orbisk

namespace orbisk::editor {

class CueListViewController;
class EditorShell;
class GroupListViewController;
class LibraryViewController;
class PreviewViewController;
class SettingTabViewController;

// One document window: it edits one scene with its own undo manager and holds the editing
// state its panes share. The panes find it through their widget's window (`of`) and hear of
// changes through the default notification centre.
class MainWindowController : public QMainWindow {
    Q_OBJECT
public:
    using Completion = std::function<void(bool)>;

    // A new window listed in allWindowControllers, holding a new scene.
    static std::shared_ptr<MainWindowController> make(std::shared_ptr<EditorShell> shell);
    // Every open window, in the order they were made; the list holds them.
    static const std::vector<std::shared_ptr<MainWindowController>>& allWindowControllers();
    // The window controller of the window that shows the widget; nullptr when none.
    static MainWindowController* of(const QWidget* widget);

    ~MainWindowController() override;

    const DocumentWindowPtr& document() const { return document_; }
    const std::shared_ptr<Scene>& currentScene() const { return document_->currentScene; }
    const std::optional<QString>& currentFile() const { return document_->currentFile; }
    const QString& fileUrlRoot() const { return document_->fileUrlRoot; }
    WindowUndo& mainUndoManager() { return *undo_; }
    EditorShell& shell() { return *shell_; }
    bool isModified() const { return undo_->canUndo(); }

    const std::shared_ptr<GroupSetting>& selectedGroup() const { return selectedGroup_; }
    void setSelectedGroup(const std::shared_ptr<GroupSetting>& group);
    const std::vector<std::shared_ptr<Cue>>& selectedCues() const { return selectedCues_; }
    void setSelectedCues(std::vector<std::shared_ptr<Cue>> cues) { selectedCues_ = std::move(cues); }
    const std::shared_ptr<Cue>& selectedCue() const { return selectedCue_; }
    void setSelectedCue(const std::shared_ptr<Cue>& cue);
    const std::shared_ptr<TableDataSetting>& editingTableData() const { return editingTableData_; }
    void setEditingTableData(const std::shared_ptr<TableDataSetting>& table);
    bool isSceneDataSelected() const { return isSceneDataSelected_; }
    void setSceneDataSelected(bool selected) { isSceneDataSelected_ = selected; }

    // Without unsaved changes answers true and never runs done. Otherwise shows the question
    // as a sheet, answers false, and runs done after "Save" (once saved) or "Discard".
    bool confirmSaveBeforeNew(std::function<void()> done);
    // The reason on one line when the project cannot be opened.
    std::expected<void, QString> openFile(const QString& path);
    void openChosenFile(const QString& path);
    void showOpenPanel(Completion completion = {});
    void save(Completion completion = {});
    void saveAs(Completion completion = {});
    // The writing step of Save and Save As; a failure shows an alert and keeps the window modified.
    bool saveToFile(const QString& path);
    void exportScene(bool legacy);
    void exportInstructions();
    // Where Export writes for a chosen path: dots of the base name become "_".
    static QString exportDestination(const QString& chosenPath);
    void copy();
    void paste();
    void duplicateSelectedCue();
    void undo();
    void redo();

    // The project file of a drag: the first dropped file URL with the project extension.
    static std::optional<QString> draggedFileURL(const QMimeData* data);

    CueListViewController* cueList() const;
    GroupListViewController* groupList() const;
    LibraryViewController* library() const;
    SettingTabViewController* settingTab() const;
    PreviewViewController* preview() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    explicit MainWindowController(std::shared_ptr<EditorShell> shell);
    void buildPanes();
    void putSceneInPlace();
    void updateTitle();
    void undoStatusChanged();
    void showAlert(const QString& message);
    QString nameOfFile() const;
    void insertCopies(const std::vector<std::shared_ptr<Cue>>& cues, qsizetype row);
    void saveLayout() const;
    void restoreLayout();
    // Asks for a destination of this kind and, once one is chosen, has write put the current scene there.
    void exportOnChoice(const QString& title, const QString& filterName, const QString& suffix,
                        std::function<void(EditorShell&, const QString&, const Scene&)> write);

    std::shared_ptr<EditorShell> shell_;
    DocumentWindowPtr document_;
    std::shared_ptr<WindowUndo> undo_;
    std::shared_ptr<GroupSetting> selectedGroup_;
    std::vector<std::shared_ptr<Cue>> selectedCues_;
    std::shared_ptr<Cue> selectedCue_;
    std::shared_ptr<TableDataSetting> editingTableData_;
    bool isSceneDataSelected_ = false;
    bool closeConfirmed_ = false;

    QPointer<CueListViewController> cueList_;
    QPointer<GroupListViewController> groupList_;
    QPointer<LibraryViewController> library_;
    QPointer<SettingTabViewController> settingTab_;
    QPointer<PreviewViewController> preview_;
    std::vector<QPointer<QSplitter>> splitters_;
};

}  // namespace orbisk::editor
