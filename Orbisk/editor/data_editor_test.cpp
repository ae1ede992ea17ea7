/*
 * Edits a table through the window's data editor and compares what the table setting then holds,
 * along with undo, import and export. open() gives the window a fresh two-column table and clears
 * the undo history, so the undos in a test meet its own changes. The editor's methods are called
 * directly, not through grid events. A last test, without a window, reads pasteboard payloads back
 * and has wrong ones refused.
 */
#include "Orbisk/editor/data_editor.h"

#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/pasteboard.h"
#include "Orbisk/editor/setting_tab.h"
#include "Orbisk/model/table_data_setting.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace orbisk::editor {
namespace {

using testing::drainQueue;
using Rows = DataEditorViewController::Rows;

class DataEditorTest : public ::testing::Test {
protected:
    DataEditorViewController& editor() { return *fixture.window->settingTab()->dataEditor(); }
    // Opens a table of two columns with the given rows, as its file cell would.
    std::shared_ptr<TableDataSetting> open(const Rows& rows) {
        auto table = TableDataSetting::initWithColumnNames({QStringLiteral("Name"), QStringLiteral("Text")});
        table->setDataList(rows);
        fixture.window->setEditingTableData(table);
        drainQueue();
        fixture.window->mainUndoManager().removeAllActions();
        return table;
    }
    testing::WindowFixture fixture;
};

TEST_F(DataEditorTest, TableRowsShowWithTheBlankRowAndTypingThereAddsTheNext) {
    // No stored rows still show one; a row short of a cell is filled up to two.
    const struct {
        Rows stored;
        qsizetype shownRows;
    } cases[] = {{{}, 1}, {{{"a", "1"}, {"b", "2"}, {"", ""}}, 3}, {{{"only"}}, 1}};
    for (const auto& c : cases) {
        open(c.stored);
        EXPECT_EQ(editor().dataList().size(), c.shownRows);
        for (const auto& row : editor().dataList()) EXPECT_EQ(row.size(), 2) << "every row holds one cell per column";
    }
    auto table = open({{"a", "1"}, {"", ""}});
    editor().editCell(1, 0, QStringLiteral("b"));
    EXPECT_EQ(table->dataList(), (Rows{{"a", "1"}, {"b", ""}, {"", ""}})) << "written back, new blank row included";
    EXPECT_TRUE(fixture.window->isModified());
    drainQueue();
    fixture.window->undo();
    // The typed cell and the blank row it added go in one undo.
    EXPECT_EQ(table->dataList(), (Rows{{"a", "1"}, {"", ""}}));
}

TEST_F(DataEditorTest, DeletePasteAndMovesWriteBackAsOneUndoStepEach) {
    auto table = open({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"", ""}});
    // The steps run in order on one table, so each expected list starts from the one before. The
    // two steps on the blank row are refused and leave the rows as they were.
    const struct {
        const char* step;
        std::function<void()> run;
        Rows expected;
    } steps[] = {
        {"drag a above d", [&] { editor().moveRow(0, 3); }, {{"b", "2"}, {"c", "3"}, {"a", "1"}, {"d", "4"}, {"", ""}}},
        {"drag d above b", [&] { editor().moveRow(3, 0); }, {{"d", "4"}, {"b", "2"}, {"c", "3"}, {"a", "1"}, {"", ""}}},
        {"blank row stays", [&] { editor().moveRow(4, 0); }, {{"d", "4"}, {"b", "2"}, {"c", "3"}, {"a", "1"}, {"", ""}}},
        {"delete row 1", [&] { editor().deleteRow(1); }, {{"d", "4"}, {"c", "3"}, {"a", "1"}, {"", ""}}},
        {"delete the blank row", [&] { editor().deleteRow(3); }, {{"d", "4"}, {"c", "3"}, {"a", "1"}, {"", ""}}},
        {"delete all", [&] { editor().deleteAll(); }, {{"", ""}}},
    };
    editor().copyAll();
    for (const auto& step : steps) {
        step.run();
        drainQueue();
        EXPECT_EQ(table->dataList(), step.expected) << step.step;
    }
    // Delete All has left one row of two empty cells, so the widths match and the paste is let
    // through.
    editor().pasteAll();
    EXPECT_EQ(table->dataList(), (Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"", ""}}))
        << "Copy kept the values of that moment";
    drainQueue();
    fixture.window->undo();
    EXPECT_EQ(table->dataList(), (Rows{{"", ""}})) << "Paste is one undo step";
    fixture.window->undo();
    EXPECT_EQ(table->dataList(), (Rows{{"d", "4"}, {"c", "3"}, {"a", "1"}, {"", ""}})) << "so is Delete All";
}

TEST_F(DataEditorTest, ImportTakesLinesWithoutTrailingEmptyRecordOrCarriageReturns) {
    testsupport::TempFolder folder;
    auto table = open({});
    // Three records in, four rows out: both kinds of line end are taken, the missing cell of z
    // becomes empty, the final line feed opens no record, and a blank row is added.
    editor().importFrom(folder.write(QStringLiteral("rows.tsv"), QByteArrayLiteral("x\t1\r\ny\t2\r\nz\n")));
    EXPECT_EQ(table->dataList(), (Rows{{"x", "1"}, {"y", "2"}, {"z", ""}, {"", ""}}));
    const QString exported = folder.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(editor().exportTo(exported));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The blank row and the last line end are not exported, while z keeps the TAB before its empty
    // cell.
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("x\t1\ny\t2\nz\t"));

    // The byte 0xFF occurs nowhere in UTF-8, so the decoder reports an error; three rows and the
    // blank one remain.
    editor().importFrom(folder.write(QStringLiteral("bad.tsv"), QByteArrayLiteral("\xff\xfe broken")));
    EXPECT_EQ(table->dataList().size(), 4) << "text that is not UTF-8 changes nothing";
}

TEST(PasteboardTest, PayloadsReadBackAndMalformedOnesAreRefused) {
    const auto move = readMovePayload(movePayload(3, 1));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->index, 3);
    EXPECT_EQ(move->windowIndex, 1);
    EXPECT_EQ(readRecipePayload(recipePayload({QStringLiteral("Alarm"), QStringLiteral("Alert")})),
              (QStringList{QStringLiteral("Alarm"), QStringLiteral("Alert")}));
    EXPECT_EQ(readUrlPayload(urlPayload(QUrl::fromLocalFile(QStringLiteral("/a/b.vkosceneproj"))))->toLocalFile(),
              QStringLiteral("/a/b.vkosceneproj"));

    foundation::KeyedArchiver numberIndex;  // "Index" must be text
    numberIndex.encodeValueMap(QStringLiteral("root"), {{QStringLiteral("Index"), qint64(3)}, {QStringLiteral("WindowController"), qint64(0)}});
    foundation::KeyedArchiver textWindow;  // "WindowController" must be a number
    textWindow.encodeValueMap(QStringLiteral("root"), {{QStringLiteral("Index"), QStringLiteral("3")}, {QStringLiteral("WindowController"), QStringLiteral("0")}});
    // Both types are right here, so the refusal rests on the text 3x not being a number.
    foundation::KeyedArchiver notNumber;
    notNumber.encodeValueMap(QStringLiteral("root"), {{QStringLiteral("Index"), QStringLiteral("3x")}, {QStringLiteral("WindowController"), qint64(0)}});
    // Besides the three archives: bytes that are no archive, no bytes at all, and a recipe, which
    // is well formed but of another kind.
    const QByteArray refused[] = {numberIndex.encodedData(), textWindow.encodedData(), notNumber.encodedData(),
                                  QByteArrayLiteral("junk"), QByteArray(), recipePayload({QStringLiteral("x")})};
    for (const QByteArray& data : refused) EXPECT_FALSE(readMovePayload(data));
    EXPECT_FALSE(readRecipePayload(movePayload(1, 1)));
    EXPECT_FALSE(readUrlPayload(QByteArrayLiteral("bplist00")));
}

}  // namespace
}  // namespace orbisk::editor
