/*
 * Keeps an editable copy of a table's rows, shows it in a grid and writes changes back to the
 * table setting. A typed cell returns through the main queue to editCell, while the other edits
 * change the copy directly. They store through writeBack, which records the setting's old rows for
 * undo before replacing them. Import works the other way round: it changes the setting and then
 * loads it again. One flag keeps the filling of the grid from looking like typing, and the
 * remembered source row tells an own drop from a foreign one.
 */
#include "Orbisk/editor/data_editor.h"

#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/model/table_data_setting.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/file_io.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace orbisk::editor {

namespace {

// Bounded like every file the program reads from the author's disk.
constexpr qint64 maximumImportBytes = 64 * 1024 * 1024;

}  // namespace

DataEditorViewController::DataEditorViewController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(this);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setDragEnabled(true);
    table_->setAcceptDrops(true);
    table_->viewport()->setAcceptDrops(true);
    table_->setDragDropMode(QAbstractItemView::DragDrop);
    // Mouse, drag and drop events of an item view arrive at its viewport, so the filter has to sit
    // there.
    table_->viewport()->installEventFilter(this);
    layout->addWidget(table_);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Filling the grid also raises itemChanged, so showing_ must be set meanwhile or the fill
        // would be stored as edits. Column 0 holds the row numbers; grid column 1 is therefore
        // data column 0.
        if (showing_ || item->column() == 0) return;
        // After the grid has finished its editing, which a rebuilt grid would cut short.
        QPointer<DataEditorViewController> self(this);
        const int row = item->row();
        const int column = item->column() - 1;
        const QString text = item->text();
        foundation::DispatchQueue::main().async([self, row, column, text] {
            if (self) self->editCell(row, column, text);
        });
    });
    showRows();
}

void DataEditorViewController::loadEditingTable() {
    auto* window = MainWindowController::of(this);
    current_ = window ? window->editingTableData() : nullptr;
    columnTitles_.clear();
    rows_.clear();
    if (current_) {
        columnTitles_ = current_->columnNameList();
        const Rows& stored = current_->dataList();
        // An empty table still gives one blank row. The loop cuts or fills each row to the number
        // of columns: {"only"} under two titles becomes {"only", ""}.
        const qsizetype count = std::max<qsizetype>(1, stored.size());
        for (qsizetype i = 0; i < count; ++i) {
            QStringList row;
            for (qsizetype j = 0; j < columnTitles_.size(); ++j)
                row.append(i < stored.size() && j < stored[i].size() ? stored[i][j] : QString());
            rows_.append(row);
        }
    } else {
        rows_.append(QStringList());
    }
    showRows();
}

void DataEditorViewController::showRows() {
    showing_ = true;
    table_->clear();
    table_->setColumnCount(int(columnTitles_.size()) + 1);
    QStringList headers{QString()};
    headers.append(columnTitles_);
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        table_->setItem(r, 0, number);
        for (int c = 0; c < int(columnTitles_.size()); ++c) {
            const QString text = c < rows_[r].size() ? rows_[r][c] : QString();
            table_->setItem(r, c + 1, new QTableWidgetItem(text));
        }
    }
    table_->setColumnWidth(0, 40);
    showing_ = false;
}

void DataEditorViewController::registerTableUndo() {
    auto* window = MainWindowController::of(this);
    if (!current_ || !window) return;
    auto target = current_;
    QPointer<DataEditorViewController> self(this);
    // Takes the setting's rows as they are now, so it has to run before they change. The setting
    // is held strongly and stays valid when the editor shows another table; the grid is loaded
    // again just when it still shows this one. The returned rows are the ones this step replaced.
    window->mainUndoManager().registerValueUndo<Rows>(current_->dataList(), [target, self](const Rows& rows) {
        Rows replaced = target->dataList();
        target->setDataList(rows);
        if (self && self->current_ == target) self->loadEditingTable();
        return replaced;
    });
}

void DataEditorViewController::writeBack() {
    if (!current_) return;
    registerTableUndo();
    current_->setDataList(rows_);
}

void DataEditorViewController::storeEdits() {
    // Only a grid that differs from its table has edits to store.
    if (current_ && current_->dataList() != rows_) writeBack();
}

void DataEditorViewController::editCell(int row, int column, const QString& text) {
    // A queued edit can arrive after the rows have changed, so its position is tested here.
    if (!current_ || row < 0 || row >= rows_.size() || column < 0 || column >= columnTitles_.size()) return;
    rows_[row][column] = text;
    // Typing in the last row adds a blank one: with two rows, an edit at row 1 meets 1 + 1 == 2
    // and makes a third. The grid is rebuilt in that case alone, as it already shows the typed
    // text.
    if (row + 1 == rows_.size()) {
        rows_.append(QStringList(columnTitles_.size(), QString()));
        showRows();
    }
    writeBack();
}

void DataEditorViewController::deleteRow(int row) {
    if (row < 0 || row + 1 >= rows_.size()) return;  // nothing chosen, or the blank row
    rows_.removeAt(row);
    writeBack();
    showRows();
}

void DataEditorViewController::deleteAll() {
    rows_ = {QStringList(columnTitles_.size(), QString())};
    writeBack();
    showRows();
}

// Kept in the editor, not on the clipboard, and untouched by loading, so rows copied from one
// table can be pasted into another of equal width.
void DataEditorViewController::copyAll() { savedRows_ = rows_; }

void DataEditorViewController::pasteAll() {
    const bool bothEmpty = savedRows_.isEmpty() && rows_.isEmpty();
    if (!bothEmpty && (savedRows_.isEmpty() || rows_.isEmpty() || savedRows_.first().size() != rows_.first().size())) return;
    rows_ = savedRows_;
    writeBack();
    showRows();
}

bool DataEditorViewController::exportTo(const QString& path) const {
    if (!current_) return false;
    return bool(foundation::writeFileAtomically(path, current_->exportText().toUtf8()));
}

void DataEditorViewController::importFrom(const QString& path) {
    // importText changes the setting without writeBack, so the old rows are recorded here first;
    // the closing load brings the result into the grid.
    registerTableUndo();
    QFile file(path);
    const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : -1;
    if (current_ && size >= 0 && size <= maximumImportBytes) {
        // As many bytes as the file holds: asked for the bound, the device makes room for all of it first.
        const QByteArray bytes = file.read(size);
        QStringDecoder decoder(QStringDecoder::Utf8);
        // The conversion to QString does the decoding, so hasError means something from here on.
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError()) current_->importText(text);
    }
    loadEditingTable();
}

void DataEditorViewController::moveRow(int from, int to) {
    // The blank row neither moves nor lets a row go below it.
    if (!current_ || from < 0 || from + 1 >= rows_.size() || to < 0 || to + 1 > rows_.size()) return;
    // Before itself or before the row below is the place it already has, so the order stays; the
    // rows are stored all the same.
    if (to == from || to == from + 1) {
        writeBack();
        return;
    }
    const QStringList moved = rows_[from];
    // With a, b, c, d, moving 0 to 3 inserts a second a before d and then removes index 0: b, c,
    // a, d. Moving 3 to 0 inserts above the source, which slides to index 4, hence from + 1.
    rows_.insert(to, moved);
    rows_.removeAt(to < from ? from + 1 : from);
    writeBack();
    showRows();
}

// Returning true keeps an event from the table, whose own drag and drop would otherwise act on it;
// false lets it through, as for presses and typing.
bool DataEditorViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_->viewport()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table_->indexAt(mouse->position().toPoint());
        if (!(mouse->buttons() & Qt::LeftButton) || index.column() != 0) return false;
        const int row = index.row();
        if (row < 0 || row + 1 >= rows_.size()) return true;
        dragSource_ = row;
        auto* data = new QMimeData;
        // Other readers get the row as TAB-ended texts; this editor moves the row itself.
        QString text;
        for (const QString& cell : rows_[row]) text += cell + QLatin1Char('\t');
        data->setData(dataRowType, text.toUtf8());
        auto* drag = new QDrag(table_);
        drag->setMimeData(data);
        // Runs until the drag ends, so a drop on this table is handled within the call, while
        // dragSource_ still holds the row. The reset afterwards keeps later drops from being taken
        // for it.
        drag->exec(Qt::MoveAction);
        dragSource_ = -1;
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(dataRowType)) drag->acceptProposedAction();
        else drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QModelIndex index = table_->indexAt(drop->position().toPoint());
        const int to = index.isValid() ? index.row() : int(rows_.size()) - 1;
        if (dragSource_ >= 0 && drop->source() == table_) {
            moveRow(dragSource_, to);
        } else if (current_ && drop->mimeData()->hasFormat(dataRowType) && to + 1 <= rows_.size()) {
            // A row from another editor is inserted; nothing here is removed.
            QStringList cells = QString::fromUtf8(drop->mimeData()->data(dataRowType)).split(QLatin1Char('\t'));
            // A TAB ends each cell, so "a TAB 1 TAB" splits into a, 1 and an empty piece that is
            // no cell.
            if (!cells.isEmpty()) cells.removeLast();
            while (cells.size() < columnTitles_.size()) cells.append(QString());
            rows_.insert(to, cells.mid(0, columnTitles_.size()));
            writeBack();
            showRows();
        }
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void DataEditorViewController::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const int row = table_->currentRow();
    menu.addAction(QStringLiteral("Delete Row"), this, [this, row] { deleteRow(row); });
    menu.addAction(QStringLiteral("Delete All"), this, &DataEditorViewController::deleteAll);
    menu.addAction(QStringLiteral("Export"), this, [this] {
        auto* panel = new QFileDialog(this, panelTitle);
        panel->setAcceptMode(QFileDialog::AcceptSave);
        panel->setDefaultSuffix(QStringLiteral("txt"));
        panel->selectFile(QString(newSceneName));
        // open() returns at once, so the panel has to outlive this function and deletes itself
        // when closed.
        panel->setAttribute(Qt::WA_DeleteOnClose);
        connect(panel, &QFileDialog::fileSelected, this, [this](const QString& path) { exportTo(path); });
        panel->open();
    });
    menu.addAction(QStringLiteral("Import"), this, [this] {
        auto* panel = new QFileDialog(this, panelTitle);
        panel->setNameFilter(QStringLiteral("Data (*.txt *.tsv)"));
        panel->setFileMode(QFileDialog::ExistingFile);
        panel->setAttribute(Qt::WA_DeleteOnClose);
        connect(panel, &QFileDialog::fileSelected, this, &DataEditorViewController::importFrom);
        panel->open();
    });
    menu.addAction(QStringLiteral("Copy"), this, &DataEditorViewController::copyAll);
    menu.addAction(QStringLiteral("Paste"), this, &DataEditorViewController::pasteAll);
    menu.exec(event->globalPos());
}

}  // namespace orbisk::editor
