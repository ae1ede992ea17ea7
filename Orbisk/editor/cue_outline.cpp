/*
 * Shows the current scene's cues as a one-column table and carries out selection, folders,
 * renaming, deletion and drops on them. The controller owns the model, which holds a flat copy of
 * the visible cues, and the table, whose delegate paints the rows. Row 0 is the scene-data row, so
 * table row r stands for position r - 1 in the scene, and most methods convert between the two.
 * Edits change the scene and then rebuild the rows, directly or through a posted didChangeScene
 * that comes back queued. The selection survives a rebuild because it is kept as a flag on the
 * cues.
 */
#include "Orbisk/editor/cue_outline.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/recipe.h"
#include "Orbisk/editor/editable_text_field.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/pane_observers.h"
#include "Orbisk/editor/pasteboard.h"
#include "Orbisk/editor/summary_line.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/dispatch.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace orbisk::editor {

namespace {

void post(QLatin1String name) { foundation::NotificationCenter::defaultCenter().post(name); }

// Flattens the scene into the order shown on screen. With A, a folder F holding B and C, and D,
// the result is A, F, B, C, D while F is open and A, F, D while it is closed. Positions passed to
// the scene count in this list, and a null scene gives an empty one.
std::vector<std::shared_ptr<Cue>> visibleCuesOf(const Scene* scene) {
    std::vector<std::shared_ptr<Cue>> rows;
    if (!scene) return rows;
    for (const auto& cue : scene->root()->cues()) {
        rows.push_back(cue);
        auto folder = std::dynamic_pointer_cast<CueFolder>(cue);
        if (folder && folder->isExpanding()) rows.insert(rows.end(), folder->cues().begin(), folder->cues().end());
    }
    return rows;
}

// Lines of a long summary below a cue's title.
constexpr int summaryLineCount = 2;

// Paints a cue row: the drag handle, the selection bar, the icon, title, summary and label.
class CueRowDelegate : public QStyledItemDelegate {
public:
    explicit CueRowDelegate(CueListModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        // Leaves 2 pixels free above and below, which makes the gaps between rows.
        // updateEditorGeometry repeats this inset.
        const QRect rect = option.rect.adjusted(0, 2, 0, -2);
        const auto cue = model_.cueAtRow(index.row());
        const bool selected = option.state & QStyle::State_Selected;
        // No cue means the scene-data row, which has its own look. This branch and the folder
        // branch return early, so each restores the painter itself to match the save above.
        if (!cue) {
            painter->fillRect(rect, selected ? QColor(60, 80, 120) : QColor(44, 46, 52));
            painter->setPen(Qt::white);
            QFont font = option.font;
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.2);
            painter->setFont(font);
            painter->drawText(rect, Qt::AlignCenter, QString(sceneDataHeader));
            painter->restore();
            return;
        }
        const auto folder = std::dynamic_pointer_cast<CueFolder>(cue);
        // The same 40 and 8 appear in updateEditorGeometry and in the table's mousePressEvent. If
        // they drift apart, the editor and the drag handle no longer sit where they are painted.
        const int indent = cue->isInFolder() ? 40 : 8;
        const QRect background = rect.adjusted(indent, 0, -4, 0);
        painter->fillRect(background, folder ? QColor(52, 58, 70) : QColor(38, 40, 46));
        // Folders get no bar, in line with selectionDidChange, which leaves them out of the
        // selected cues.
        if (selected && !folder) painter->fillRect(QRect(background.left(), background.top(), 5, background.height()), QColor(0, 132, 255));
        // Drag handle: three short bars.
        painter->setPen(QColor(140, 140, 150));
        const int handleX = background.left() + 10;
        for (int i = -1; i <= 1; ++i)
            painter->drawLine(handleX, rect.center().y() + i * 5, handleX + 10, rect.center().y() + i * 5);
        QRect content = background.adjusted(CueListTableView::handleWidth, 8, -8, -8);
        if (folder) {
            painter->setPen(Qt::white);
            const QString count = QStringLiteral("  (%1)").arg(folder->cues().size());
            const QString opener = folder->isExpanding() ? QStringLiteral("\u25BE  ") : QStringLiteral("\u25B8  ");
            const QFontMetrics metrics = painter->fontMetrics();
            // The arrow and the count are measured first and the title gets what is left, so a
            // long title is shortened and the count stays in view.
            const int titleWidth = content.width() - metrics.horizontalAdvance(opener + count);
            painter->drawText(content, Qt::AlignVCenter | Qt::AlignLeft,
                              opener + summaryLine(folder->title(), metrics, titleWidth) + count);
            painter->restore();
            return;
        }
        // The cue's own icon wins, then the catalogue's image for its icon name, then a null
        // image, which is drawn as a grey square. The catalogue is asked even when the cue has an
        // icon, since value_or evaluates its argument first.
        const QImage icon = cue->icon().value_or(CueClasses::catalogueImage(cue->iconName()).value_or(QImage()));
        const QRect iconRect(content.left(), content.top() + (content.height() - 64) / 2, 64, 64);
        if (!icon.isNull()) painter->drawImage(iconRect, icon);
        else painter->fillRect(iconRect, QColor(70, 72, 80));
        // The texts start 76 pixels in: 64 for the icon and 12 of space. The title editor uses the
        // same offset.
        const QRect text = content.adjusted(76, 0, 0, 0);
        QFont titleFont = option.font;
        titleFont.setBold(true);
        painter->setFont(titleFont);
        painter->setPen(Qt::white);
        painter->drawText(text.adjusted(0, 4, 0, 0), Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine,
                          summaryLine(cue->title(), painter->fontMetrics(), text.width()));
        painter->setFont(option.font);
        // Every text keeps to a line of its own: the label's at the bottom, the summary's above it.
        const QFontMetrics metrics = painter->fontMetrics();
        const int lineHeight = metrics.height();
        QRect summary = text.adjusted(0, 28, 0, 0);
        if (!cue->labelTag().isEmpty()) {
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a bottom
            // of 99 and lines of 16 the label covers 84 to 99, and the summary then ends at 83.
            const QRect label(text.left(), text.bottom() - lineHeight + 1, text.width(), lineHeight);
            painter->setPen(QColor(255, 200, 80));
            painter->drawText(label, Qt::AlignBottom | Qt::AlignRight | Qt::TextSingleLine,
                              summaryLine(cue->labelTag(), metrics, label.width()));
            summary.setBottom(label.top() - 1);
        }
        painter->setPen(QColor(190, 190, 200));
        const QString summaryText = cue->summary().isEmpty() ? cue->defaultSummary() : cue->summary();
        QRect line(summary.topLeft(), QSize(summary.width(), lineHeight));
        // Takes as many whole lines as fit, but at least 1 and at most 2. With lines of 16 a
        // height of 40 gives 2, and a height of 15 gives 0, which is raised to 1.
        for (const QString& part : summaryLines(summaryText, painter->font(), summary.width(), std::clamp(summary.height() / lineHeight, 1, summaryLineCount))) {
            painter->drawText(line, Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, part);
            line.translate(0, lineHeight);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(300, CueListTableView::rowHeight);
    }

    // A cue's or folder's title is edited in place, over the line that shows it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // A null editor keeps the scene-data row from being edited.
        if (!model_.cueAtRow(index.row())) return nullptr;
        auto* field = new EditableTextField(parent);
        field->setFrame(false);
        field->beginEditing();
        return field;
    }

    // Works out the title's place again with the numbers from paint. A folder's title is centred
    // in its row, so its 24-pixel field starts 12 above the centre; a cue's title is at the top,
    // to the right of the icon.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto cue = model_.cueAtRow(index.row());
        if (!cue) return;
        const int indent = cue->isInFolder() ? 40 : 8;
        const QRect content = option.rect.adjusted(0, 2, 0, -2).adjusted(indent, 0, -4, 0).adjusted(CueListTableView::handleWidth, 8, -8, -8);
        const bool folder = std::dynamic_pointer_cast<CueFolder>(cue) != nullptr;
        const QRect title = folder ? content : content.adjusted(76, 0, 0, 0);
        editor->setGeometry(folder ? QRect(title.left(), title.center().y() - 12, title.width(), 24)
                                   : QRect(title.left(), title.top(), title.width(), 24));
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* field = qobject_cast<QLineEdit*>(editor)) field->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // Goes through the model's setData and from there to renameCue, so typing a title takes
        // the same path with undo as any other rename.
        if (auto* field = qobject_cast<QLineEdit*>(editor)) model->setData(index, field->text(), Qt::EditRole);
    }

private:
    CueListModel& model_;
};

}  // namespace

// ---- model

CueListModel::CueListModel(CueListViewController& controller) : QAbstractTableModel(&controller), controller_(controller) {}

// One more than the visible cues, for the scene-data row. A valid parent gives 0, as rows of a
// flat table have no children.
int CueListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(visibleCues_.size()) + 1;
}

int CueListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

// Turns a table row into a cue: row 1 is the first visible cue. Row 0, rows past the end and the
// -1 of an invalid index all give null, and callers use that as their test for "no cue here".
std::shared_ptr<Cue> CueListModel::cueAtRow(int row) const {
    if (row < 1 || row > int(visibleCues_.size())) return nullptr;
    return visibleCues_[std::size_t(row - 1)];
}

QVariant CueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto cue = cueAtRow(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cue ? cue->title() : QString(sceneDataHeader);
    if (role == Qt::ToolTipRole && cue) return summaryExcerpt(cue->summary());
    return {};
}

// The scene-data row can be selected but neither dragged nor edited. It still carries the drop
// flag, and canDropMimeData turns such drops away.
Qt::ItemFlags CueListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (index.isValid() && index.row() > 0) flags |= Qt::ItemIsDragEnabled | Qt::ItemIsEditable;
    return flags;
}

// Emits no dataChanged of its own; the new title appears after the reload that renameCue asks for.
bool CueListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto cue = cueAtRow(index.row());
    if (role != Qt::EditRole || !cue) return false;
    controller_.renameCue(cue, value.toString());
    return true;
}

Qt::DropActions CueListModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }
Qt::DropActions CueListModel::supportedDragActions() const { return Qt::MoveAction; }

// Lists the formats that acceptDrop tells apart. A new kind of drop needs an entry here as well as
// a branch there, or the view refuses it before acceptDrop is reached.
QStringList CueListModel::mimeTypes() const {
    return {QString(moveCueType), QString(addCueType), QString(addRecipeType), QString(addUrlType),
            QStringLiteral("text/uri-list")};
}

// Packs the dragged cues twice: as weak pointers for all of them, and as a numeric payload with
// the window's place in the list and the position of the first cue. A null result, for an unlisted
// window or when just the scene-data row is selected, means that Qt starts no drag.
QMimeData* CueListModel::mimeData(const QModelIndexList& indexes) const {
    auto* window = controller_.windowController();
    const auto& windows = MainWindowController::allWindowControllers();
    const auto found = std::find_if(windows.begin(), windows.end(), [window](const auto& w) { return w.get() == window; });
    if (!window || found == windows.end()) return nullptr;
    auto* data = new CueDragData;
    data->source = window;
    std::vector<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.row() > 0) rows.push_back(index.row());
    // The selection may come in any order, while the cues are to travel in the order shown.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) {
        delete data;
        return nullptr;
    }
    for (int row : rows) data->cues.push_back(cueAtRow(row));
    // From table row to position: with rows 2 and 5 selected the payload holds position 1, for row
    // 2.
    data->setData(moveCueType, movePayload(rows.front() - 1, int(found - windows.begin())));
    return data;
}

// Qt gives a row of 0 or more for a drop between rows, -1 with a valid parent for a drop on a row,
// and -1 without a parent for empty space. The last case becomes rowCount(), the place after the
// last cue.
bool CueListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) const {
    // The scene-data row takes no drop, neither on it nor above it.
    const int target = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    return data && target > 0;
}

bool CueListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    // True for a drop on any row, whether or not it holds a folder; a drop between rows or on
    // empty space leaves it false.
    const bool intoFolder = row < 0 && parent.isValid();
    const int target = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    controller_.acceptDrop(data, target, intoFolder);
    // The outline itself carries out moves; the view must not remove the dragged rows.
    return false;
}

// A model reset clears the view's selection, so reloadOutline calls syncTableSelection right after
// this.
void CueListModel::rebuild() {
    beginResetModel();
    visibleCues_ = visibleCuesOf(controller_.scene().get());
    endResetModel();
}

// ---- table

CueListTableView::CueListTableView(CueListViewController& controller, QWidget* parent)
    : QTableView(parent), controller_(controller) {
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Fixed sections of rowHeight match the delegate's size hint, so rows keep one height whatever
    // they hold.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

// Decides at the press whether a drag may follow. Outside all rows the index is invalid, its row
// is -1, the cue is null and no drag is allowed.
void CueListTableView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const auto cue = controller_.model().cueAtRow(index.row());
    const int indent = cue && cue->isInFolder() ? 40 : 8;
    const int x = event->position().toPoint().x() - visualRect(index).left();
    // The handle begins at the row's indent: for a top-level cue it covers handleWidth pixels from
    // x = 8, for a cue in a folder from x = 40.
    canDragNow_ = cue && x >= indent && x < indent + handleWidth;
    // A left click on a folder outside its handle opens or closes it. The press is not passed on,
    // so it does not select the row; pressing the handle does go on, which lets folders be
    // dragged.
    if (std::dynamic_pointer_cast<CueFolder>(cue) && !canDragNow_ && event->button() == Qt::LeftButton) {
        controller_.toggleFolder(index.row());
        return;
    }
    QTableView::mousePressEvent(event);
}

// Qt calls this whenever the pointer moves far enough after a press on a draggable row. The flag
// from that press confines drags to the handle.
void CueListTableView::startDrag(Qt::DropActions supportedActions) {
    if (!canDragNow_) return;
    QTableView::startDrag(supportedActions);
}

void CueListTableView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The menu runs its own event loop, so the pane or the cue may be gone when an entry is
    // chosen. The guarded and weak pointers let the action do nothing in that case.
    QPointer<CueListViewController> controller(&controller_);
    menu.addAction(QStringLiteral("Create Folder"), this, [controller] {
        if (controller) controller->createFolder();
    });
    // Offered over cues and folders alone. It acts on the row under the pointer, whatever is
    // selected.
    if (auto cue = controller_.model().cueAtRow(indexAt(event->pos()).row())) {
        std::weak_ptr<Cue> weakCue = cue;
        menu.addAction(QStringLiteral("Delete"), this, [controller, weakCue] {
            auto target = weakCue.lock();
            if (controller && target)
                foundation::DispatchQueue::main().async([controller, weakCue] {
                    // Both pointers are tested a second time, because the deletion waits in the
                    // main queue and things may have changed since the click.
                    if (auto queued = weakCue.lock(); controller && queued) controller->deleteCue(queued);
                });
        });
    }
    menu.exec(event->globalPos());
}

void CueListTableView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        const auto selected = selectionModel()->selectedRows();
        // Holds cues and not rows: each deletion rebuilds the table, after which the remaining row
        // numbers would point at other cues.
        std::vector<std::weak_ptr<Cue>> cues;
        for (const QModelIndex& index : selected)
            if (auto cue = controller_.model().cueAtRow(index.row())) cues.push_back(cue);
        QPointer<CueListViewController> controller(&controller_);
        foundation::DispatchQueue::main().async([controller, cues] {
            for (const auto& weakCue : cues)
                if (auto cue = weakCue.lock(); controller && cue) controller->deleteCue(cue);
        });
        // Both keys end here even when no cue is selected, and the table does not see them.
        return;
    }
    QTableView::keyPressEvent(event);
}

// ---- controller

const QStringList& CueListViewController::supportedDraggingImageTypes() {
    // Compared with the suffix from QFileInfo, so entries have no dot.
    static const QStringList types{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("gif")};
    return types;
}

const QStringList& CueListViewController::supportedDraggingMovieTypes() {
    static const QStringList types{QStringLiteral("mov"), QStringLiteral("mp4")};
    return types;
}

CueListViewController::CueListViewController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new CueListModel(*this);
    table_ = new CueListTableView(*this, this);
    // Has to come before the connect below, since setModel gives the table a new selection model
    // and a connection made earlier would be to the old one.
    table_->setModel(model_);
    table_->setItemDelegate(new CueRowDelegate(*model_, table_));
    layout->addWidget(table_);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionDidChange(); });
    // The posts of didChangeScene in this file come back here. They are handled queued, so the
    // code that posts finishes before the rows are rebuilt.
    observers_ = observeQueued(this, {didChangeScene}, [](CueListViewController& pane, QLatin1String) { pane.reloadOutline(); });
}

MainWindowController* CueListViewController::windowController() const { return MainWindowController::of(this); }

// Null while the pane is in no window, as well as when the window has no scene; the callers test
// for it.
std::shared_ptr<Scene> CueListViewController::scene() const {
    auto* window = windowController();
    return window ? window->currentScene() : nullptr;
}

// Updates the flags on the cues, the two members and the window, but not the table's own
// selection. Where that has to follow, reloadOutline is called afterwards and copies the flags
// into the table.
void CueListViewController::setSelectedCues(std::vector<std::shared_ptr<Cue>> cues) {
    // Old flags are cleared before new ones are set, so a cue in both lists stays selected. The
    // other way round it would end up unselected.
    for (const auto& cue : selectedCues_) cue->setSelected(false);
    for (const auto& cue : cues) cue->setSelected(true);
    selectedCues_ = std::move(cues);
    // Set for a selection of exactly one cue; none or several give null.
    selectedCue_ = selectedCues_.size() == 1 ? selectedCues_.front() : nullptr;
    if (auto* window = windowController()) {
        window->setSelectedCue(selectedCue_);
        window->setSelectedCues(selectedCues_);
    }
    table_->viewport()->update();
}

void CueListViewController::selectionDidChange() {
    // syncTableSelection changes the table itself, and the signals this causes must not be taken
    // for a user's choice.
    if (syncing_) return;
    auto* window = windowController();
    const auto rows = table_->selectionModel()->selectedRows();
    bool sceneData = false;
    std::vector<int> sorted;
    for (const QModelIndex& index : rows) sorted.push_back(index.row());
    // The selection model promises no order, so the rows are sorted to hand on the cues from top
    // to bottom.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::shared_ptr<Cue>> cues;
    for (int row : sorted) {
        if (row == 0) sceneData = true;
        auto cue = model_->cueAtRow(row);
        // Folders are left out, so selecting a folder and two cues gives two selected cues.
        if (cue && !std::dynamic_pointer_cast<CueFolder>(cue)) cues.push_back(cue);
    }
    if (window) {
        window->setSceneDataSelected(sceneData);
        post(didChangeSelectedCue);
    }
    setSelectedCues(std::move(cues));
}

// Carries the flags on the cues back into the table, where position i is row i + 1. The signal
// handler is held off meanwhile and called once at the end. That call also drops cues which are no
// longer visible, such as those in a folder that was just closed.
void CueListViewController::syncTableSelection() {
    syncing_ = true;
    QItemSelection selection;
    const auto& rows = model_->visibleCues();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->isSelected()) selection.select(model_->index(int(i) + 1, 0), model_->index(int(i) + 1, 0));
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
    selectionDidChange();
}

// The rows have to be rebuilt first, since the selection is applied by their new numbers.
void CueListViewController::reloadOutline() {
    model_->rebuild();
    syncTableSelection();
}

void CueListViewController::createFolder() {
    if (auto current = scene()) current->insertCues(CueFolder::make());
    reloadOutline();
}

// Gives -1 for a cue that is not shown, which includes one inside a closed folder.
qsizetype CueListViewController::positionOf(const Scene& scene, const std::shared_ptr<Cue>& cue) const {
    const auto rows = visibleCuesOf(&scene);
    const auto found = std::find(rows.begin(), rows.end(), cue);
    return found == rows.end() ? -1 : qsizetype(found - rows.begin());
}

// Looks the position up at the moment of deletion, so a queued call still hits the right cue after
// other rows have moved. A cue that is no longer visible is left alone.
void CueListViewController::deleteCue(const std::shared_ptr<Cue>& cue) {
    auto current = scene();
    if (!current) return;
    const qsizetype position = positionOf(*current, cue);
    if (position >= 0) current->root()->removeCues(position, false);
    reloadOutline();
}

// Does nothing on a row without a folder. The rows change later, when the posted didChangeScene
// reaches reloadOutline.
void CueListViewController::toggleFolder(int row) {
    auto folder = std::dynamic_pointer_cast<CueFolder>(model_->cueAtRow(row));
    if (!folder) return;
    folder->setExpanding(!folder->isExpanding());
    folder->setTitle(QStringLiteral("FOLDER"));
    post(didChangeScene);
}

// Puts the insertion off until the drop has been dealt with. False means there was no cue to
// insert; true means just that the insertion is queued. The table row is turned into a position
// here, so row 3 inserts at position 2.
bool CueListViewController::scheduleInsert(const std::shared_ptr<Cue>& cue, int row, bool intoFolder) {
    if (!cue) return false;
    QPointer<CueListViewController> self(this);
    foundation::DispatchQueue::main().async([self, cue, row, intoFolder] {
        if (self) self->insertCue(cue, row - 1, intoFolder);
    });
    return true;
}

void CueListViewController::insertCue(const std::shared_ptr<Cue>& cue, qsizetype position, bool intoFolder) {
    if (auto current = scene()) {
        cue->setScene(current);
        // A place past the last row is the end of the top level.
        position = std::min<qsizetype>(position, current->root()->visibleRowCount());
        current->root()->insertCues(cue, position, false, intoFolder, false);
        for (const auto& reference : cue->groupReferences()) current->groupSettingManager()->addReference(*reference);
        current->updateOverwrittenSettings({cue});
    }
    // Comes before the reload, which rebuilds the table's selection from the flags; in the other
    // order the table would still mark the old selection.
    setSelectedCues({cue});
    reloadOutline();
}

void CueListViewController::importScene(const std::shared_ptr<Scene>& dropped, int row) {
    if (auto current = scene()) {
        // The table row becomes an index among the top-level items: the top-level items shown above it.
        const auto rows = model_->visibleCues();
        qsizetype index = 0;
        // Counts the rows above the drop that are not in a folder. With A, open folder F, its B
        // and C, then D, a drop before D is row 5: of the four rows above it A and F count, so the
        // index is 2.
        for (int r = 1; r < row && r <= int(rows.size()); ++r)
            if (!rows[std::size_t(r - 1)]->isInFolder()) ++index;
        // A copy taken before the import. The loop after it finds the imported cues by what this
        // list lacks.
        const auto before = current->root()->cues();
        current->importScene(*dropped, index, false);
        // An import is an edit like any other: undoable, and it marks the document edited.
        std::vector<std::weak_ptr<Cue>> imported;
        for (const auto& cue : current->root()->cues())
            if (std::find(before.begin(), before.end(), cue) == before.end()) imported.push_back(cue);
        // The undo step holds weak pointers and so does not keep the scene or the cues alive.
        // Whatever is gone when it runs is passed over.
        std::weak_ptr<Scene> weakScene = current;
        auto window = current->windowController();
        if (window && window->undoManager) window->undoManager->registerUndo([weakScene, imported] {
            auto target = weakScene.lock();
            if (!target) return;
            for (const auto& weakCue : imported) {
                auto cue = weakCue.lock();
                if (!cue) continue;
                // Looked up again for each cue, since every removal shifts the positions of those
                // below it.
                const auto rowsNow = visibleCuesOf(target.get());
                const auto found = std::find(rowsNow.begin(), rowsNow.end(), cue);
                if (found != rowsNow.end()) target->root()->removeCues(qsizetype(found - rowsNow.begin()), false);
            }
        });
        for (const auto& cue : current->root()->cues()) cue->setScene(current);
    }
    reloadOutline();
    post(didChangeGroups);
}

// Picks by file suffix: pictures and films become a new cue that points at the file, a project
// file is imported as a scene. Files of other kinds and unreadable projects change nothing and
// still return true.
bool CueListViewController::acceptFile(const QString& path, int row) {
    const QString extension = QFileInfo(path).suffix();
    const auto fileCue = [&](const char* tag, const char* settingName) {
        auto cue = CueData::makeCueForTypeTag(QLatin1String(tag));
        if (!cue) return true;
        // If the cue has no file setting of that name, it is inserted without a path.
        if (auto file = std::dynamic_pointer_cast<FileSetting>(cue->settingNamed(QLatin1String(settingName))))
            file->setAuthoringPath(QUrl::fromLocalFile(path));
        return scheduleInsert(cue, row, false);
    };
    if (supportedDraggingImageTypes().contains(extension)) return fileCue("FullscreenImage", "Image file");
    if (supportedDraggingMovieTypes().contains(extension)) return fileCue("FullscreenVideo", "Video file");
    if (extension == projectFileExtension) {
        // The file is read at once and the import alone is queued, so the queued step works on a
        // scene already in memory.
        auto dropped = readProjectFile(path);
        if (!dropped) return true;
        QPointer<CueListViewController> self(this);
        auto scene = *dropped;
        foundation::DispatchQueue::main().async([self, scene, row] {
            if (self) self->importScene(scene, row);
        });
    }
    return true;
}

// Returns false in one case, a folder that would land inside a folder. A missing scene or a cue
// that is not shown returns true with nothing moved. The flag moved is set and never cleared here,
// so it adds up over several calls.
bool CueListViewController::moveCue(MainWindowController& source, const std::shared_ptr<Cue>& cue, int row,
                                    bool intoFolder, bool& moved) {
    auto current = scene();
    auto sourceScene = source.currentScene();
    if (!current || !sourceScene || !cue) return true;
    const qsizetype position = positionOf(*sourceScene, cue);
    if (position < 0) return true;
    // Folders are never put into folders.
    if (std::dynamic_pointer_cast<CueFolder>(cue) && current->root()->levelOfRow(row - 1, intoFolder) != 0) return false;
    current->dropCues(*sourceScene, position, row - 1, intoFolder);
    moved = true;
    return true;
}

// Prefers the cue pointers that a drag from this program carries and falls back on the numeric
// payload, which names a single cue by window and position.
bool CueListViewController::acceptMove(const QMimeData* data, int row, bool intoFolder) {
    std::vector<std::pair<QPointer<MainWindowController>, std::shared_ptr<Cue>>> items;
    if (const auto* drag = qobject_cast<const CueDragData*>(data)) {
        for (const auto& weakCue : drag->cues)
            if (auto cue = weakCue.lock()) items.emplace_back(drag->source, cue);
    } else if (auto payload = readMovePayload(data->data(moveCueType))) {
        const auto& windows = MainWindowController::allWindowControllers();
        // The payload is just numbers, so both are checked against the present lists before use.
        if (payload->windowIndex >= 0 && payload->windowIndex < qsizetype(windows.size())) {
            auto& source = windows[std::size_t(payload->windowIndex)];
            if (source->currentScene()) {
                const auto rows = visibleCuesOf(source->currentScene().get());
                if (payload->index >= 0 && payload->index < qsizetype(rows.size()))
                    items.emplace_back(source.get(), rows[std::size_t(payload->index)]);
            }
        }
    }
    bool moved = false;
    bool accepted = true;
    for (const auto& [source, cue] : items) {
        // The guarded pointer is null when the source window was closed in the meantime.
        if (!source) continue;
        if (!moveCue(*source, cue, row, intoFolder, moved)) {
            accepted = false;
            // Cues moved before the refusal stay moved, and the post below still announces them.
            break;
        }
    }
    // One post for the whole drop, so several moved cues lead to one notification.
    if (moved) post(didChangeScene);
    return accepted;
}

// Sorts a drop by its format and hands it to the matching path; the first format that fits
// decides. Rows of 0 and less are refused because of the scene-data row. Formats that nothing here
// knows return true without effect.
bool CueListViewController::acceptDrop(const QMimeData* data, int row, bool intoFolder) {
    if (!data || row <= 0) return false;
    if (data->hasFormat(addCueType)) {
        const QString tag = QString::fromUtf8(data->data(addCueType));
        // A tag for which no cue can be made gives null, and scheduleInsert answers that with
        // false.
        return scheduleInsert(CueData::makeCueForTypeTag(tag), row, intoFolder);
    }
    if (data->hasFormat(addRecipeType)) {
        auto tags = readRecipePayload(data->data(addRecipeType));
        if (!tags) return true;
        // Each insertion lands before the row's item (or at the folder's end), so inserting in
        // recipe order at one place keeps recipe order there; the first cue ends selected.
        std::vector<std::shared_ptr<Cue>> cues;
        for (const QString& tag : *tags)
            if (auto cue = CueData::makeCueForTypeTag(tag)) cues.push_back(cue);
        QPointer<CueListViewController> self(this);
        for (std::size_t i = 0; i < cues.size(); ++i) {
            // Between rows each cue goes one place further down: three cues dropped at row 3 go to
            // rows 3, 4 and 5. Into a folder the row has to stay the same, as it names the folder.
            const int place = intoFolder ? row : row + int(i);
            foundation::DispatchQueue::main().async([self, cue = cues[i], place, intoFolder] {
                if (self) self->insertCue(cue, place - 1, intoFolder);
            });
        }
        // Queued behind the insertions on purpose: insertCue selects each cue it inserts, so
        // without this step the last one would stay selected.
        if (!cues.empty()) {
            foundation::DispatchQueue::main().async([self, first = cues.front()] {
                if (self) self->setSelectedCues({first});
                if (self) self->reloadOutline();
            });
        }
        return true;
    }
    if (data->hasUrls() || data->hasFormat(addUrlType)) {
        std::optional<QString> path;
        // Takes the first local file and ignores further ones. If there is none, the program's own
        // address format is tried below.
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) {
                path = url.toLocalFile();
                break;
            }
        if (!path) {
            if (auto url = readUrlPayload(data->data(addUrlType))) path = recipeFilePath(*url);
        }
        if (!path) return true;
        return acceptFile(*path, row);
    }
    if (qobject_cast<const CueDragData*>(data) || data->hasFormat(moveCueType)) return acceptMove(data, row, intoFolder);
    return true;
}

void CueListViewController::renameCue(const std::shared_ptr<Cue>& cue, const QString& title) {
    // An unchanged title leaves no undo step and causes no reload.
    if (!cue || cue->title() == title) return;
    const QString previous = cue->title();
    cue->setTitle(title);
    if (auto* window = windowController()) {
        std::weak_ptr<Cue> weakCue = cue;
        // The handler puts back the value it is given and returns the one it replaced, so the same
        // handler can serve both directions. After a rename from A to B it is called with A and
        // returns B.
        window->mainUndoManager().registerValueUndo<QString>(previous, [weakCue](const QString& restored) {
            const auto renamed = weakCue.lock();
            // With the cue gone there is nothing to replace, and the value is handed back as it
            // came.
            if (!renamed) return restored;
            QString replaced = renamed->title();
            renamed->setTitle(restored);
            post(didChangeScene);
            return replaced;
        });
    }
    // The outline and the settings header show the new title after the queued reload.
    post(didChangeScene);
}

}  // namespace orbisk::editor
