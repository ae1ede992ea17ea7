#pragma once

#include "platform/foundation/notification_center.h"

#include <QAbstractTableModel>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <vector>

namespace orbisk {
class Cue;
class Scene;
}  // namespace orbisk

namespace orbisk::editor {

class CueListViewController;
class MainWindowController;

// Rows dragged out of an outline: the archived form other readers understand, plus the
// rows' cues themselves, so a drop in this process moves exactly the dragged cues even
// when earlier moves of the same drop have shifted their positions.
class CueDragData : public QMimeData {
    Q_OBJECT
public:
    std::vector<std::weak_ptr<Cue>> cues;
    QPointer<MainWindowController> source;
};

// The outline's rows: row 0 is the scene data, then the visible cues (the children of open
// folders right after their folder). The list is rebuilt on reload only, not per request.
class CueListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CueListModel(CueListViewController& controller);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // An in-place edit of a row's title.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void rebuild();
    const std::vector<std::shared_ptr<Cue>>& visibleCues() const { return visibleCues_; }
    // The cue of a table row; nullptr for the scene-data row and rows past the end.
    std::shared_ptr<Cue> cueAtRow(int row) const;

private:
    CueListViewController& controller_;
    std::vector<std::shared_ptr<Cue>> visibleCues_;
};

// The outline's table: a drag starts only from a row's handle; a press on a folder row
// outside the handle opens or closes the folder without selecting it.
class CueListTableView : public QTableView {
    Q_OBJECT
public:
    static constexpr int handleWidth = 28;
    static constexpr int rowHeight = 120;
    explicit CueListTableView(CueListViewController& controller, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CueListViewController& controller_;
    bool canDragNow_ = false;
};

class CueListViewController : public QWidget {
    Q_OBJECT
public:
    static const QStringList& supportedDraggingImageTypes();
    static const QStringList& supportedDraggingMovieTypes();

    explicit CueListViewController(QWidget* parent);

    CueListTableView* tableView() const { return table_; }
    CueListModel& model() { return *model_; }
    MainWindowController* windowController() const;
    std::shared_ptr<Scene> scene() const;

    const std::shared_ptr<Cue>& selectedCue() const { return selectedCue_; }
    const std::vector<std::shared_ptr<Cue>>& selectedCues() const { return selectedCues_; }
    void setSelectedCues(std::vector<std::shared_ptr<Cue>> cues);

    void reloadOutline();
    void syncTableSelection();
    void createFolder();
    // Removes the cue or folder (with its cues) wherever it stands now; one undo step.
    void deleteCue(const std::shared_ptr<Cue>& cue);
    void toggleFolder(int row);
    // A title edited in place, with one undo step.
    void renameCue(const std::shared_ptr<Cue>& cue, const QString& title);

    // The drop of the library, of files and of outline rows at table row r.
    bool acceptDrop(const QMimeData* data, int row, bool intoFolder);
    void insertCue(const std::shared_ptr<Cue>& cue, qsizetype position, bool intoFolder);
    void importScene(const std::shared_ptr<Scene>& dropped, int row);

private:
    void selectionDidChange();
    bool scheduleInsert(const std::shared_ptr<Cue>& cue, int row, bool intoFolder);
    bool acceptFile(const QString& path, int row);
    bool acceptMove(const QMimeData* data, int row, bool intoFolder);
    bool moveCue(MainWindowController& source, const std::shared_ptr<Cue>& cue, int row, bool intoFolder, bool& moved);
    qsizetype positionOf(const Scene& scene, const std::shared_ptr<Cue>& cue) const;

    CueListTableView* table_ = nullptr;
    CueListModel* model_ = nullptr;
    std::shared_ptr<Cue> selectedCue_;
    std::vector<std::shared_ptr<Cue>> selectedCues_;
    bool syncing_ = false;
    std::vector<foundation::ScopedObserver> observers_;
};

}  // namespace orbisk::editor
