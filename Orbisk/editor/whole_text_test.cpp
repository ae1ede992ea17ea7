#include "Orbisk/editor/whole_text.h"

#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/editable_text_field.h"
#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/group_list.h"
#include "Orbisk/editor/setting_cells.h"
#include "Orbisk/editor/setting_tab.h"
#include "Orbisk/editor/settings_table.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace orbisk::editor {
namespace {

using testing::drainQueue;

// A million characters with a marked end, so a cut anywhere shows.
QString millionCharacters() { return QStringLiteral("word ").repeated(199'999) + QStringLiteral("[end]"); }

template <typename Cell>
Cell* firstCell(SettingsTableController& table) {
    for (int row = 0; row < table.tableView()->rowCount(); ++row)
        if (auto* cell = qobject_cast<Cell*>(table.valueCell(row))) return cell;
    return nullptr;
}

// Shown in a line, a title, summary or name fits its place and never widens the window.
void expectOneShortLine(const QString& shown, const char* where) {
    EXPECT_LE(shown.size(), 1001) << where;
    EXPECT_FALSE(shown.contains(u'\n')) << where;
}

// The cue's title, summary and texts, a group's name: every line and field of the window that shows
// them is fed a million characters. The window keeps its size and paints; fields hold the whole text,
// and an edit or a commit keeps all of it.
TEST(WholeTextTest, AMillionCharactersInEveryTitleSummaryNameAndTextFieldAreShownAndKeptWhole) {
    testing::WindowFixture fixture;
    const QSize windowSize = fixture.window->size();
    const QString huge = millionCharacters();
    auto alert = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    auto incoming = CueData::makeCueForTypeTag(QStringLiteral("Incoming"));
    ASSERT_TRUE(alert && incoming);
    alert->setTitle(huge);
    alert->setSummary(huge);
    std::shared_ptr<TextSetting> text;
    for (const auto& setting : alert->settings())
        if (auto found = std::dynamic_pointer_cast<TextSetting>(setting->settingType()); found && !text) text = found;
    ASSERT_TRUE(text);
    text->setText(huge);
    fixture.window->cueList()->insertCue(incoming, 0, false);
    std::shared_ptr<GroupSettingReference> reference;
    for (const auto& setting : incoming->settings())
        if (auto found = std::dynamic_pointer_cast<GroupSettingReference>(setting->settingType())) reference = found;
    ASSERT_TRUE(reference);
    reference->setGroupName(huge);
    fixture.window->cueList()->insertCue(alert, 0, false);
    drainQueue();

    EXPECT_EQ(fixture.window->size(), windowSize);
    EXPECT_FALSE(fixture.window->grab().isNull());
    auto& tab = *fixture.window->settingTab();
    expectOneShortLine(tab.cueTitleLabel()->text(), "header title");
    expectOneShortLine(tab.cueSubtitleLabel()->text(), "header summary");
    EXPECT_TRUE(tab.cueTitleLabel()->text().startsWith(QStringLiteral("word"))) << "the title's start is shown";
    const QModelIndex alertRow = fixture.window->cueList()->model().index(1, 0);
    ASSERT_EQ(fixture.window->cueList()->model().cueAtRow(1), alert);
    expectOneShortLine(alertRow.data(Qt::ToolTipRole).toString(), "tooltip");
    auto* groups = fixture.window->groupList()->tableView();
    for (int row = 0; row < groups->count(); ++row) expectOneShortLine(groups->item(row)->text(), "group list");

    // The text setting's field: the whole text, and a typed character adds to all of it.
    auto* textCell = firstCell<TextSettingCellView>(*tab.cueSettings());
    ASSERT_NE(textCell, nullptr);
    EXPECT_EQ(textCell->textField()->text(), huge);
    textCell->textField()->setFocus();
    textCell->textField()->end(false);
    QTest::keyClick(textCell->textField(), Qt::Key_Exclam);
    textCell->commitEdit();
    EXPECT_EQ(text->text(), huge + u'!');

    // The title edited in place: the field holds it whole, and committing it unchanged changes nothing.
    auto* outline = fixture.window->cueList()->tableView();
    outline->edit(alertRow);
    auto* titleField = outline->findChild<EditableTextField*>();
    ASSERT_NE(titleField, nullptr);
    EXPECT_EQ(titleField->text(), huge);
    EXPECT_FALSE(titleField->grab().isNull());
    QTest::keyClick(titleField, Qt::Key_Return);
    drainQueue();
    EXPECT_EQ(alert->title(), huge);

    // The group reference's field: the whole name, and its commit keeps the binding.
    fixture.window->cueList()->setSelectedCues({incoming});
    drainQueue();
    auto* groupCell = firstCell<GroupReferenceCellView>(*tab.cueSettings());
    ASSERT_NE(groupCell, nullptr);
    EXPECT_EQ(groupCell->textField()->text(), huge);
    groupCell->commitEdit();
    drainQueue();
    EXPECT_EQ(reference->groupName(), huge);
    EXPECT_EQ(fixture.window->size(), windowSize);
}

}  // namespace
}  // namespace orbisk::editor
