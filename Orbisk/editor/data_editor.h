#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include <memory>

namespace orbisk {
class TableDataSetting;
}

namespace orbisk::editor {

// The grid of a data table: a row-number column and one text column per column title.
// The last row is always blank; typing into it adds the next blank row. Every change of the
// rows (a cell edit, a deleted row, Delete All, Paste, Import, a dragged row) is written back
// into the table setting as one undo step.
class DataEditorViewController : public QWidget {
    Q_OBJECT
public:
    using Rows = QList<QStringList>;
    static constexpr QLatin1String panelTitle{"VKO Scene Data"};

    explicit DataEditorViewController(QWidget* parent);

    QTableWidget* tableView() const { return table_; }
    const Rows& dataList() const { return rows_; }
    const std::shared_ptr<TableDataSetting>& currentTableData() const { return current_; }

    // Writes the shown rows into the current table (one undo step).
    void storeEdits();
    // Shows the window's table being edited.
    void loadEditingTable();

    void editCell(int row, int column, const QString& text);
    void deleteRow(int row);
    void deleteAll();
    void copyAll();
    void pasteAll();
    bool exportTo(const QString& path) const;
    void importFrom(const QString& path);
    // Moves the row at `from` to stand before the row at `to` (positions before the move).
    void moveRow(int from, int to);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRows();
    void registerTableUndo();
    void writeBack();

    QTableWidget* table_ = nullptr;
    QStringList columnTitles_;
    Rows rows_;
    Rows savedRows_;
    std::shared_ptr<TableDataSetting> current_;
    bool showing_ = false;
    int dragSource_ = -1;
};

}  // namespace orbisk::editor
