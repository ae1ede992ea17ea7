/*
 * Holds a table as rows of strings and turns it into a tab-separated text file when its files are
 * asked for. assetFiles leads that path: exportText builds the text, entrySource picks the place,
 * writeTable stages or saves the bytes, and the parent class then lists the file. importText goes
 * the other way, from text to rows. The archive holds column names and cells but not the file
 * name, which comes from a counter shared by all tables.
 */
#include "Orbisk/model/table_data_setting.h"

#include "Orbisk/model/file_setting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace orbisk {

namespace {
constexpr QLatin1String columnNameListKey{"ColumnNameList"};
constexpr QLatin1String dataListKey{"DataList"};
constexpr QLatin1String cachesFolderName{"Orbisk"};

// Names are unique within one run only; they are not archived.
qint64 nextTableNumber = 0;

// QSaveFile writes to a temporary file and replaces the target on commit, so a reader does not
// meet a half-written table and a failed write leaves the old file in place.
void writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(bytes);
    file.commit();
}

// An export packs its tables from memory; outside one the file is written.
void writeTable(const QString& path, const QByteArray& bytes) {
    if (const ExportScope* scope = ExportScope::current()) {
        scope->stage(path, bytes);
        return;
    }
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeAtomically(path, bytes);
}
}  // namespace

// Each construction takes a number, copies and decoded tables included: the first table of a run
// is 0.txt, the next 1.txt.
TableDataSetting::TableDataSetting(const QStringList& columnNames)
    : columnNameList_(columnNames), name_(QString::number(nextTableNumber++) + QStringLiteral(".txt")) {}

void TableDataSetting::restartNumbering() { nextTableNumber = 0; }

std::shared_ptr<TableDataSetting> TableDataSetting::initWithColumnNames(const QStringList& columnNames) {
    return std::make_shared<TableDataSetting>(columnNames);
}

// Column names are not part of the text. Tabs and line feeds inside a cell become spaces, because
// they separate cells and rows: a row of "a\tb" and "c" gives "a b", a tab, then "c".
QString TableDataSetting::exportText() const {
    QString text;
    // The editor keeps a blank row last for the next entry; a last row holding text is the author's and goes out.
    qsizetype rows = dataList_.size();
    // Drops one row at most. A last row with no cells counts as blank too, since all_of is true
    // for an empty range.
    if (rows > 0 && std::all_of(dataList_.last().begin(), dataList_.last().end(), [](const QString& cell) { return cell.isEmpty(); })) --rows;
    for (qsizetype row = 0; row < rows; ++row) {
        const QStringList& cells = dataList_[row];
        if (cells.isEmpty()) continue;
        QStringList flattened;
        for (QString cell : cells) {
            cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
            flattened.append(cell);
        }
        text += flattened.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    // A row of one empty cell yields a bare line break, so such rows are trimmed at both ends: "",
    // "x" gives "x". Between filled rows they stay, and wider blank rows stay because they hold
    // tabs.
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char('\n')) ++start;
    qsizetype end = text.size();
    while (end > start && text[end - 1] == QLatin1Char('\n')) --end;
    return text.mid(start, end - start);
}

void TableDataSetting::importText(const QString& text) {
    // The pair \r\n is tried first, so it counts as one break and leaves no empty line between
    // rows.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\n\r\u0085\u2028\u2029]"));
    QStringList lines = text.split(lineBreak);
    // Text that ends in a break splits into one extra empty line. Empty text also gives one, so it
    // ends up with no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QList<QStringList> rows;
    for (const QString& line : lines) {
        // Short rows are padded to the column count and longer ones keep their extra cells. With
        // two columns, "a\tb\nc\n" becomes a, b and c, "", followed by the blank row added below.
        QStringList cells = line.split(QLatin1Char('\t'));
        while (cells.size() < columnNameList_.size()) cells.append(QString());
        rows.append(cells);
    }
    // The blank entry row is as wide as the last row read; after empty text it has no cells.
    const qsizetype blankCells = rows.isEmpty() ? 0 : rows.last().size();
    rows.append(QStringList(blankCells, QString()));
    dataList_ = std::move(rows);
}

QString TableDataSetting::ownFileName() const {
    return name_;
}

// The copy gets its own file name, so the two tables do not write over each other. The parent's
// file settings are not carried over.
SettingTypePtr TableDataSetting::copyValue() const {
    auto copy = initWithColumnNames(columnNameList_);
    copy->dataList_ = dataList_;
    return copy;
}

QString TableDataSetting::entrySource() const {
    // An export stages its tables under its own staging folder; outside one they go to the caches.
    if (const ExportScope* scope = ExportScope::current()) return QDir(scope->stagingFolder()).filePath(name_);
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // An empty result tells assetFiles to write nothing and leave the authoring path as it was.
    if (caches.isEmpty()) return QString();
    return QDir(QDir(caches).filePath(cachesFolderName)).filePath(name_);
}

scenefile::EntryMap TableDataSetting::assetFiles() {
    const QString text = exportText();
    const QString path = entrySource();
    if (!path.isEmpty()) {
        writeTable(path, text.toUtf8());
        // Set before the parent's assetFiles runs, so that it works with the file just written.
        setAuthoringPath(QUrl::fromLocalFile(path));
    }
    return TextFileSetting::assetFiles();
}

QString TableDataSetting::archiveClassName() const {
    return className;
}

void TableDataSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    TextFileSetting::encodeWithCoder(coder);
    coder.encodeStringList(columnNameListKey, columnNameList_);
    coder.encodeStringListList(dataListKey, dataList_);
}

void TableDataSetting::decodeKeys(foundation::KeyedUnarchiver& coder) {
    TextFileSetting::decodeKeys(coder);
    // An absent key leaves the member alone, which after initWithCoder means an empty list.
    if (auto names = coder.decodeStringList(columnNameListKey)) columnNameList_ = *names;
    if (auto rows = coder.decodeStringListList(dataListKey)) dataList_ = *rows;
}

foundation::CodingPtr TableDataSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto value = initWithColumnNames({});
    value->decodeKeys(coder);
    return value;
}

}  // namespace orbisk
