/*
 * Checks how a table becomes text and text becomes a table, how tables get their names, and what
 * assetFiles leaves on disk. The names come from one counter for the whole process, so these tests
 * compare the numbers of neighbouring tables instead of expecting fixed ones; only the restart
 * test resets the counter and can name "0.txt" outright.
 */
#include "Orbisk/model/table_data_setting.h"

#include "Orbisk/model/setting_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::roundTrip;

namespace {
// Cuts the four characters of ".txt" and reads the rest, so "12.txt" gives 12. Text that is no
// number would read as 0, which is why the suffix is checked separately.
qint64 numberOf(const TableDataSetting& table) {
    return table.name().chopped(4).toLongLong();
}
}  // namespace

TEST(TableDataSetting, ExportTextTable) {
    struct Case {
        const char* name;
        QList<QStringList> rows;
        QString expected;
    };
    // A row with one empty cell and a row with no cells differ: {"a"}, {""}, {"b"} keeps an empty
    // line between a and b, while {"a"}, {}, {"b"} does not.
    const Case cases[] = {
        {"empty", {}, ""},
        {"only the blank row", {{"", ""}}, ""},
        {"cells flattened, blank row left out",
         {{"a", "b"}, {"c\td", "e\nf"}, {"", ""}},
         "a\tb\nc d\te f"},
        {"empty lines trimmed at both ends", {{""}, {"x"}, {""}, {""}}, "x"},
        {"row without cells adds nothing", {{"a"}, {}, {"b"}, {}}, "a\nb"},
        {"carriage return kept", {{"a\rb"}, {}}, "a\rb"},
        {"empty line inside kept", {{"a"}, {""}, {"b"}, {}}, "a\n\nb"},
        {"a last row holding text is kept", {{"a"}, {"b", "c"}}, "a\nb\tc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two columns are declared, yet the expected texts follow the cells of each row: {"x"}
        // exports as "x" with no TAB for the second column.
        auto table = TableDataSetting::initWithColumnNames({"One", "Two"});
        table->setDataList(c.rows);
        EXPECT_EQ(table->exportText(), c.expected);
    }
}

TEST(TableDataSetting, ImportTextTable) {
    struct Case {
        const char* name;
        QString text;
        QList<QStringList> expected;
    };
    // Padding only widens: four cells under three columns stay four, and the blank row is then
    // four wide too. Empty text gives one row without any cells, not a padded one.
    const Case cases[] = {
        {"padded to the columns", "a\tb\nc", {{"a", "b", ""}, {"c", "", ""}, {"", "", ""}}},
        {"final line break makes no row", "a\tb\tc\td\n", {{"a", "b", "c", "d"}, {"", "", "", ""}}},
        {"any line break", "a\r\nb\rc", {{"a", "", ""}, {"b", "", ""}, {"c", "", ""}, {"", "", ""}}},
        {"no lines", "", {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = TableDataSetting::initWithColumnNames({"1", "2", "3"});
        table->importText(c.text);
        EXPECT_EQ(table->dataList(), c.expected);
    }
}

TEST(TableDataSetting, EveryNewReadOrCopiedTableTakesTheNextName) {
    auto first = TableDataSetting::initWithColumnNames({"A"});
    auto second = TableDataSetting::initWithColumnNames({"A"});
    EXPECT_TRUE(first->name().endsWith(".txt"));
    EXPECT_EQ(numberOf(*second), numberOf(*first) + 1);
    EXPECT_EQ(second->exportFileName(), second->name());

    second->setDataList({{"x"}, {""}});
    auto copy = std::dynamic_pointer_cast<TableDataSetting>(second->copyValue());
    ASSERT_TRUE(copy);
    EXPECT_EQ(numberOf(*copy), numberOf(*second) + 1);
    EXPECT_EQ(copy->dataList(), second->dataList());
    EXPECT_EQ(copy->columnNameList(), QStringList{"A"});

    auto read = roundTrip<TableDataSetting>(second);
    ASSERT_TRUE(read);
    // With first as n, second is n+1, the copy n+2 and the table read back n+3, so reading takes a
    // new name instead of restoring the old one. Creating another table between these steps would
    // break the exact distances.
    EXPECT_EQ(numberOf(*read), numberOf(*copy) + 1);
    EXPECT_EQ(read->dataList(), second->dataList());
    EXPECT_EQ(read->columnNameList(), QStringList{"A"});
}

TEST(TableDataSetting, RestartedNumberingNamesTheNextTableAsAFreshProcessWould) {
    (void)TableDataSetting::initWithColumnNames({"A"});
    TableDataSetting::restartNumbering();
    EXPECT_EQ(TableDataSetting::initWithColumnNames({"A"})->name(), "0.txt");
    EXPECT_EQ(TableDataSetting::initWithColumnNames({"A"})->name(), "1.txt");
}

TEST(TableDataSetting, AssetFilesWriteTheTableTextIntoTheCaches) {
    auto table = TableDataSetting::initWithColumnNames({"Name", "Text"});
    table->setDataList({{"Ann", "Hi"}, {"Bob", "Yo"}, {"", ""}});
    const auto entries = table->assetFiles();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, "Texts/" + table->name());
    // The key is the path inside the scene, the value the place on disk where the text was
    // written.
    const QString written = entries.begin()->second;
    EXPECT_TRUE(written.endsWith("/Orbisk/" + table->name()));
    ASSERT_TRUE(table->authoringPath());
    EXPECT_EQ(table->authoringPath()->toLocalFile(), written);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Ann\tHi\nBob\tYo"));
    file.remove();

    // The record names the type TextFileSetting, so an exported table is described as a plain text
    // file.
    const foundation::JsonObject record{{"TypeID", "TextFileSetting"}, {"FileName", table->name()}};
    EXPECT_EQ(table->exportDictionary(), record);
    EXPECT_EQ(table->cellIdentifier(), QStringLiteral("FileSetting"));
    EXPECT_EQ(table->selectionKind(), QStringLiteral("Text"));
}
