/*
 * Drives a whole editor window and checks what the settings pane shows after selections, edits and
 * undo. The pane reacts to queued notifications, so a test changes the window, calls drainQueue
 * and only then reads tabs, rows or cells. The tests cover which tab is shown, group order,
 * keyboard focus wrapping, the reuse of value cells between cues, and binding a group reference by
 * typing a name.
 */
#include "Orbisk/editor/setting_tab.h"

#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/group_list.h"
#include "Orbisk/editor/setting_cells.h"
#include "Orbisk/editor/settings_table.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orbisk::editor {
namespace {

using testing::drainQueue;

// GoogleTest constructs this class anew for each test, so every test starts with its own window
// and no selection carries over.
class SettingTabTest : public ::testing::Test {
protected:
    SettingTabViewController& tab() { return *fixture.window->settingTab(); }
    testing::WindowFixture fixture;
};

TEST_F(SettingTabTest, TabsFollowTheSelectionAndTheDataTabNeedsATable) {
    // click() checks the button before the handler runs, so the unchecked state expected below
    // shows that the refusal reset it.
    tab().dataSettingButton()->click();
    drainQueue();
    EXPECT_EQ(tab().selectedIndex(), 0) << "no table is edited: the shown tab stays";
    EXPECT_FALSE(tab().dataSettingButton()->isChecked());

    // The scene-data row: its header, and the settings of every scene-wide cue.
    fixture.window->cueList()->tableView()->selectRow(0);
    drainQueue();
    EXPECT_EQ(tab().cueTitleLabel()->text(), QStringLiteral("SCENE DATA"));
    EXPECT_TRUE(tab().cueSubtitleLabel()->text().isEmpty());
    // The table should hold one row per setting over all unique cues: cues with 3 and 4 settings
    // would give 7 rows.
    std::size_t sceneWide = 0;
    for (const auto& cue : fixture.window->currentScene()->uniqueCues()) sceneWide += cue->settings().size();
    EXPECT_EQ(std::size_t(tab().cueSettings()->tableView()->rowCount()), sceneWide);

    const auto groups = fixture.window->groupList()->groups();
    ASSERT_FALSE(groups.empty());
    fixture.window->groupList()->tableView()->setCurrentRow(0);
    drainQueue();
    EXPECT_EQ(tab().selectedIndex(), 1);
    // Row 0 of the list stands for the first entry of groups(), an order that the sorting test
    // below checks row by row.
    EXPECT_EQ(std::size_t(tab().groupSettings()->tableView()->rowCount()), groups.front()->settings().size());

    auto cue = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    // The group tab is showing at this point, so index 0 afterwards proves that the insertion
    // itself brought the cue tab back.
    fixture.window->cueList()->insertCue(cue, 0, false);
    drainQueue();
    EXPECT_EQ(tab().selectedIndex(), 0);
    EXPECT_EQ(tab().cueTitleLabel()->text(), QStringLiteral("ALERT"));

    auto table = TableDataSetting::initWithColumnNames({QStringLiteral("A")});
    fixture.window->setEditingTableData(table);
    drainQueue();
    EXPECT_EQ(tab().selectedIndex(), 2);
    // Emptying the selection has to do two things: return to the cue tab and make the window drop
    // its edited table.
    fixture.window->cueList()->setSelectedCues({});
    drainQueue();
    EXPECT_EQ(tab().selectedIndex(), 0) << "another selection closes the data tab";
    EXPECT_FALSE(fixture.window->editingTableData());
}

// Capitals have lower code points than small letters, so "Zoo" comes before "apple". The loop then
// checks that the visible rows have the same order as groups().
TEST_F(SettingTabTest, GroupsAreListedByCaseSensitiveName) {
    QStringList names;
    for (const auto& group : fixture.window->groupList()->groups()) names << group->groupName();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());  // plain code-point order: capitals first
    EXPECT_EQ(names, sorted);
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(fixture.window->groupList()->tableView()->item(row)->text(), names[row]);
}

TEST_F(SettingTabTest, TabWrapsFromTheLastFocusableCellToTheFirst) {
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    fixture.window->cueList()->insertCue(cue, 0, false);
    drainQueue();
    auto& table = *tab().cueSettings();
    // Rows without a value cell, or whose cell takes no focus, are left out. With focusable rows
    // 1, 3 and 4, next from 4 must land on 1 and previous from 1 on 4.
    std::vector<int> focusable;
    for (int row = 0; row < table.tableView()->rowCount(); ++row)
        if (table.valueCell(row) && table.valueCell(row)->canFocus()) focusable.push_back(row);
    // With a single focusable row, wrapping would land where it started and prove nothing.
    ASSERT_GE(focusable.size(), 2u);
    table.focusNextCell(focusable.back());
    drainQueue();
    EXPECT_EQ(table.tableView()->currentRow(), focusable.front());
    table.focusPreviousCell(focusable.front());
    drainQueue();
    EXPECT_EQ(table.tableView()->currentRow(), focusable.back());
}

}  // namespace
}  // namespace orbisk::editor

namespace orbisk::editor {
namespace {

// Selecting between cues keeps the value cells that the new rows can use, and every cell shows the new cue.
TEST(SettingsTableReuseTest, CellsOfOneKindAreKeptAndShowTheNewCue) {
    testing::WindowFixture fixture;
    // Two cues of the same type have matching rows, so a cell can stay in place between them; the
    // third type makes the table change its rows.
    auto first = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    auto second = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    auto other = CueData::makeCueForTypeTag(QStringLiteral("HomeScreen"));
    for (const auto& cue : {other, second, first}) fixture.window->cueList()->insertCue(cue, 0, false);
    drainQueue();
    auto* table = fixture.window->settingTab()->cueSettings();
    const auto select = [&](const std::shared_ptr<Cue>& cue) {
        fixture.window->cueList()->setSelectedCues({cue});
        drainQueue();
    };
    // The index in settings() doubles as the table row, which the loop at the end confirms by
    // comparing names. A cue without a text setting gives -1, which the assertion after the call
    // catches.
    const auto firstText = [&](const std::shared_ptr<Cue>& cue) -> std::pair<int, std::shared_ptr<TextSetting>> {
        const auto settings = cue->settings();
        for (int row = 0; row < int(settings.size()); ++row)
            if (auto text = std::dynamic_pointer_cast<TextSetting>(settings[std::size_t(row)]->settingType())) return {row, text};
        return {-1, nullptr};
    };
    const auto [row, secondText] = firstText(second);
    ASSERT_GE(row, 0) << "an alert has a text setting";
    // Written to the setting and not typed into a cell, so the kept cell can show it only by being
    // given the second cue's value.
    secondText->setText(QStringLiteral("second cue's text"));

    select(first);
    BaseCellView* kept = table->valueCell(row);
    ASSERT_NE(kept, nullptr);
    select(second);
    // Identity is compared by address: an equal pointer means the row kept its widget and did not
    // get a new one of the same class.
    EXPECT_EQ(table->valueCell(row), kept) << "the same kind of cell stays in its row";
    auto* field = qobject_cast<TextSettingCellView*>(table->valueCell(row));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->textField()->text(), QStringLiteral("second cue's text"));

    select(other);
    const auto settings = other->settings();
    ASSERT_EQ(table->tableView()->rowCount(), int(settings.size()));
    for (int r = 0; r < int(settings.size()); ++r) {
        const auto& value = settings[std::size_t(r)]->settingType();
        auto* cell = table->valueCell(r);
        EXPECT_EQ(table->tableView()->item(r, 0)->text(), settings[std::size_t(r)]->settingName());
        // Makes a trial cell to learn whether this identifier has one at all. It has no parent, so
        // the unique_ptr must own it and deletes it at once. Rows with no value or no matching
        // cell are skipped.
        if (!value || !std::unique_ptr<BaseCellView>(BaseCellView::makeCell(value->cellIdentifier(), nullptr))) continue;
        ASSERT_NE(cell, nullptr) << "row " << r;
        EXPECT_EQ(cell->identifier(), value->cellIdentifier()) << "row " << r << " has a cell of its value's kind";
    }
}

}  // namespace
}  // namespace orbisk::editor

namespace orbisk::editor {
namespace {

TEST(GroupReferenceCellTest, ATypedNameBindsTheCueToThatGroupWithOneUndoStep) {
    testing::WindowFixture fixture;
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("Incoming"));
    ASSERT_TRUE(cue);
    fixture.window->cueList()->insertCue(cue, 0, false);
    drainQueue();
    fixture.window->cueList()->setSelectedCues({cue});
    drainQueue();
    // Drops the steps recorded during setup, so the single undo below can only take back the typed
    // name.
    fixture.window->mainUndoManager().removeAllActions();
    auto* table = fixture.window->settingTab()->cueSettings();
    GroupReferenceCellView* cell = nullptr;
    // The cast gives null for other kinds of cell, so the loop stops at the first group reference.
    for (int row = 0; row < table->tableView()->rowCount() && !cell; ++row)
        cell = qobject_cast<GroupReferenceCellView*>(table->valueCell(row));
    ASSERT_NE(cell, nullptr) << "an incoming call names its call data group";
    const QString before = cell->textField()->text();
    // Reads the names from the scene on each call, so every check sees the current groups and not
    // an earlier copy.
    const auto groupNames = [&] {
        QStringList names;
        for (const auto& group : fixture.window->currentScene()->groupSettingManager()->sortedGroupSettings())
            names << group->groupName();
        return names;
    };
    ASSERT_TRUE(groupNames().contains(before));

    // The surrounding spaces are deliberate: the group must come out as "call 7". setText does not
    // signal a finished edit, so the commit is called by hand.
    cell->textField()->setText(QStringLiteral("  call 7 "));
    cell->commitEdit();
    drainQueue();
    EXPECT_TRUE(groupNames().contains(QStringLiteral("call 7")));
    EXPECT_FALSE(groupNames().contains(before)) << "the old group had no other reference";
    EXPECT_TRUE(fixture.window->isModified());

    // The old pointer is dropped because the rows may be filled again after the undo; the cell is
    // looked up afresh once the queue has drained.
    cell = nullptr;
    // One undo must reverse both effects of the commit: the earlier group returns and "call 7"
    // disappears.
    fixture.window->undo();
    drainQueue();
    EXPECT_TRUE(groupNames().contains(before));
    EXPECT_FALSE(groupNames().contains(QStringLiteral("call 7")));

    for (int row = 0; row < table->tableView()->rowCount() && !cell; ++row)
        cell = qobject_cast<GroupReferenceCellView*>(table->valueCell(row));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textField()->text(), before);
    cell->textField()->clear();
    // The refusal takes effect inside the call, so the old name is back in the field without
    // draining the queue.
    cell->commitEdit();
    EXPECT_EQ(cell->textField()->text(), before) << "an emptied name is not a group";
    EXPECT_TRUE(groupNames().contains(before));
}

}  // namespace
}  // namespace orbisk::editor
