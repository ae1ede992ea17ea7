#pragma once

#include "Orbisk/model/file_setting.h"

#include <QList>
#include <QStringList>

namespace orbisk {

// A table filled in inside the program, exported as a tab-separated text file.
// By convention its last row is a blank row.
class TableDataSetting : public TextFileSetting {
public:
    static constexpr QLatin1String className{"TableDataSetting"};
    // No rows, no file, a new name from the process-wide counter ("0.txt", "1.txt", ...).
    explicit TableDataSetting(const QStringList& columnNames);
    static std::shared_ptr<TableDataSetting> initWithColumnNames(const QStringList& columnNames);
    // The next table is "0.txt" again: for a process that reads project after project and keeps none of
    // their tables (the fuzz target), so each reads as in a fresh process.
    static void restartNumbering();

    const QStringList& columnNameList() const { return columnNameList_; }
    void setColumnNameList(const QStringList& names) { columnNameList_ = names; }
    const QString& name() const { return name_; }
    const QList<QStringList>& dataList() const { return dataList_; }
    void setDataList(const QList<QStringList>& rows) { dataList_ = rows; }

    // Rows without the blank last one; cells joined by TAB, rows by LF; LF and TAB in cells become spaces.
    QString exportText() const;
    // Replaces the rows by the text's lines, padded to the column count, plus a blank row.
    void importText(const QString& text);

    // Its name.
    QString ownFileName() const override;
    // The table's text file: in the running export's staging folder, else in the caches folder.
    QString entrySource() const override;
    // A new table of the same columns (new name, no file) with the same rows.
    SettingTypePtr copyValue() const override;
    // Writes the table text to the caches folder and answers it as a text file.
    scenefile::EntryMap assetFiles() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

protected:
    void decodeKeys(foundation::KeyedUnarchiver& coder) override;

private:
    QStringList columnNameList_;
    QString name_;
    QList<QStringList> dataList_;
};

}  // namespace orbisk
