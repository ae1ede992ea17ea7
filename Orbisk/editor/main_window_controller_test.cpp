/*
 * Drives whole editor windows through their panes, question sheets and file panels, and checks the
 * model, the undo history and the window's modified mark as it goes. A typical test inserts a cue,
 * finds the table cell of one of its settings, acts on it as a user would, and then undoes or
 * redoes. Draining the event queue closes the undo group of the current event, so the places where
 * a test drains decide which edits form one step. Tables reload after an undo, so cells are looked
 * up again instead of being kept.
 */
#include "Orbisk/editor/main_window_controller.h"

#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/setting_cells.h"
#include "Orbisk/editor/setting_tab.h"
#include "Orbisk/editor/settings_table.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/settings_menu.h"
#include "testsupport/temp_folder.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace orbisk::editor {
namespace {

using testing::drainQueue;
using testing::waitUntil;

class MainWindowTest : public ::testing::Test {
protected:
    // A new "Alarm" cue in the outline, selected, with its settings shown and no history.
    std::shared_ptr<Cue> insertAlarm() {
        auto cue = CueData::makeCueForTypeTag(QStringLiteral("Alarm"));
        window().cueList()->insertCue(cue, 0, false);
        // Runs the work the insertion queued and closes its undo group before the history is
        // cleared. A step left over from the insertion would make the window count as modified,
        // because isModified() is just canUndo().
        drainQueue();
        window().mainUndoManager().removeAllActions();
        return cue;
    }
    MainWindowController& window() { return *fixture.window; }
    SettingsTableController& cueTable() { return *window().settingTab()->cueSettings(); }
    // Finds the setting's row by the name in column 0 and returns the widget in column 1. The
    // result is nullptr when no row has the name or when the widget is not a Cell, and it must not
    // be kept across a table reload.
    template <class Cell>
    Cell* cellNamed(const QString& name) {
        auto* table = cueTable().tableView();
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == name) return qobject_cast<Cell*>(table->cellWidget(row, 1));
        return nullptr;
    }
    QMessageBox* question() { return window().findChild<QMessageBox*>(QStringLiteral("ModifiedQuestion")); }
    // Waits until the sheet is visible, then clicks the button whose label equals the text. A
    // failed ASSERT here returns from this helper only, so the calling test goes on with its next
    // line.
    void answer(const QString& button) {
        ASSERT_TRUE(waitUntil([&] { return question() && question()->isVisible(); }));
        for (auto* candidate : question()->buttons())
            if (candidate->text() == button) QTest::mouseClick(candidate, Qt::LeftButton);
        drainQueue();
    }

    testing::WindowFixture fixture;
};

TEST_F(MainWindowTest, SwitchUndoRedoUndoAlternatesAndModifiedFollowsCanUndo) {
    auto cue = insertAlarm();
    auto value = std::dynamic_pointer_cast<SwitchSetting>(cue->settingNamed(QStringLiteral("Loop")));
    ASSERT_TRUE(value);
    auto* cell = cellNamed<SwitchCellView>(QStringLiteral("Loop"));
    ASSERT_TRUE(cell);
    int statusPosts = 0;
    auto& center = foundation::NotificationCenter::defaultCenter();
    foundation::ScopedObserver observer(center, center.addObserver(didUpdateUndoStatus, [&](const foundation::Notification& n) {
        // Counts only posts whose object is this window's undo manager, since the default centre
        // is shared by all windows.
        if (n.object == &window().mainUndoManager().manager()) ++statusPosts;
    }));

    cell->checkButton()->click();
    EXPECT_TRUE(value->isOn());
    EXPECT_TRUE(window().isModified());
    EXPECT_TRUE(window().isWindowModified());
    drainQueue();  // the event's group closes
    // The switch starts off and the click turns it on, so undo must give off and unmodified, redo
    // on and modified, and the second undo off again. Undoing the only edit leaves nothing to
    // undo, which is what clears the modified mark.
    const struct {
        const char* step;
        bool on;
        bool modified;
    } steps[] = {{"undo", false, false}, {"redo", true, true}, {"undo", false, false}};
    for (const auto& step : steps) {
        if (QLatin1String(step.step) == QLatin1String("undo")) window().undo();
        else window().redo();
        drainQueue();
        EXPECT_EQ(value->isOn(), step.on) << step.step;
        // The tables reload after an undo; the cell now showing the value shows the restored one.
        cell = cellNamed<SwitchCellView>(QStringLiteral("Loop"));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->checkButton()->isChecked(), step.on) << "the cell follows the " << step.step;
        EXPECT_EQ(window().isModified(), step.modified) << step.step;
        EXPECT_EQ(window().isWindowModified(), step.modified) << step.step;
    }
    // Four is one post for the edit plus one for each of the three reverse steps; a higher count
    // passes too.
    EXPECT_GE(statusPosts, 4) << "the edit and each reverse step post the status";
}

TEST_F(MainWindowTest, EditsOfOneEventUndoTogether) {
    auto cue = insertAlarm();
    auto loop = std::dynamic_pointer_cast<SwitchSetting>(cue->settingNamed(QStringLiteral("Loop")));
    auto airplane = std::dynamic_pointer_cast<SwitchSetting>(cue->settingNamed(QStringLiteral("Airplane Mode")));
    // Both clicks are handled before control returns to the event loop.
    cellNamed<SwitchCellView>(QStringLiteral("Loop"))->checkButton()->click();
    cellNamed<SwitchCellView>(QStringLiteral("Airplane Mode"))->checkButton()->click();
    // Only now does the shared undo group close. With a drain between the two clicks there would
    // be two groups, and the one undo below would turn off Airplane Mode alone.
    drainQueue();
    window().undo();
    EXPECT_FALSE(loop->isOn());
    EXPECT_FALSE(airplane->isOn());
    EXPECT_FALSE(window().isModified());
}

TEST_F(MainWindowTest, WholeNumbersComeBackExactAndUnusableTextIsRefused) {
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("AnimatedScrollingImage"));
    window().cueList()->insertCue(cue, 0, false);
    drainQueue();
    auto value = std::dynamic_pointer_cast<NumberSetting>(cue->settingNamed(QStringLiteral("Refresh Delay")));
    auto* cell = cellNamed<NumberSettingCellView>(QStringLiteral("Refresh Delay"));
    ASSERT_TRUE(value && cell);

    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, so a detour through
    // float would give 16777216. The texts nan and 1e40 can be read as floating-point numbers but
    // have no qint64 value, so the maximum stays at 16777217. The last entry is the largest
    // qint64.
    const struct {
        const char* text;
        qint64 expected;
    } entries[] = {{"16777217", 16777217}, {"nan", 16777217}, {"1e40", 16777217}, {"9223372036854775807", 9223372036854775807}};
    for (const auto& entry : entries) {
        cell->field(1)->setText(QLatin1String(entry.text));
        cell->commitField(1);
        drainQueue();  // one event per edit
        EXPECT_EQ(value->maximum(), entry.expected) << entry.text;
    }
    // Four entries were committed, but only two changed the value and left an undo step. The first
    // undo goes from 9223372036854775807 to 16777217 and the second to 99, the value before the
    // first entry. A step recorded for nan or 1e40 would show up here as an undo that changes
    // nothing.
    window().undo();
    EXPECT_EQ(value->maximum(), 16777217) << "undo restores the whole number exactly";
    window().undo();
    EXPECT_EQ(value->maximum(), 99);
    window().redo();
    EXPECT_EQ(value->maximum(), 16777217);
}

TEST_F(MainWindowTest, FailedSaveStaysModifiedAndTheCloseQuestionKeepsTheWindow) {
    testsupport::TempFolder folder;
    const QString project = folder.filePath(QStringLiteral("Show.vkosceneproj"));
    ASSERT_TRUE(window().saveToFile(project));
    // Qt shows the [*] in a title as the modified mark, or as nothing while the window is
    // unmodified.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Show.vkosceneproj[*]"));
    EXPECT_FALSE(window().isModified());

    // The project's folder becomes a plain file: every later write fails.
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    // A path below a plain file cannot be created, so the write fails whatever rights the user
    // running the test has. Taking away write permission would not stop a privileged user.
    QFile blocker(folder.path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    insertAlarm();
    cellNamed<SwitchCellView>(QStringLiteral("Loop"))->checkButton()->click();
    EXPECT_FALSE(window().saveToFile(project));
    EXPECT_TRUE(window().isModified()) << "a failed write never counts as saved";
    EXPECT_TRUE(window().mainUndoManager().canUndo());

    // close() puts up the question and leaves the window open until an answer comes. The sheet
    // already exists when the call returns, so its text can be read without waiting.
    window().close();
    EXPECT_TRUE(question()->text().startsWith(QStringLiteral("\"Show.vkosceneproj\" is modified.")));
    answer(QStringLiteral("Save"));
    EXPECT_TRUE(window().isVisible()) << "Save that failed does not close the window";
    EXPECT_TRUE(window().isModified());

    window().close();
    answer(QStringLiteral("Cancel"));
    EXPECT_TRUE(window().isVisible());

    window().close();
    answer(QStringLiteral("Discard"));
    EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
    QFile::remove(folder.path());
}

TEST_F(MainWindowTest, SceneFilesAreRefusedAndTheWindowKeepsWhatItHad) {
    testsupport::TempFolder folder;
    // Three refusals: a scene extension in capitals, a project extension over data that begins
    // with QRV3, and a project extension over 64 bytes that are all x.
    const QString upper = folder.write(QStringLiteral("a/Scene.VKOSCENE"), QByteArrayLiteral("anything"));
    const QString tagged = folder.write(QStringLiteral("b/Tagged.vkosceneproj"), QByteArrayLiteral("QRV3rest"));
    const QString junk = folder.write(QStringLiteral("c/Junk.vkosceneproj"), QByteArray(64, 'x'));
    const auto scene = window().currentScene();
    for (const QString& path : {upper, tagged, junk}) {
        EXPECT_FALSE(window().openFile(path)) << path.toStdString();
        EXPECT_EQ(window().currentScene(), scene);
        EXPECT_EQ(window().fileUrlRoot(), QStringLiteral("/")) << "the project folder stays as it was";
        EXPECT_EQ(window().windowTitle(), QStringLiteral("Untitled[*]"));
    }
}

// Each save panel offers its own kind of file; an accepted export panel hands the destination to the shell.
TEST_F(MainWindowTest, SavePanelsOfferTheirFileKindAndExportsReachTheShell) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        std::function<void()> ask;
        QString title;
        QString filter;
        QString suffix;
        QStringList testing::RecordingShell::*written;  // none for the project panel, which saves itself
    } cases[] = {
        {"save as", [&] { window().saveAs(); }, projectPanelTitle, QStringLiteral("VKO Scene Project (*.vkosceneproj)"),
         QStringLiteral("vkosceneproj"), nullptr},
        {"export", [&] { window().exportScene(false); }, scenePanelTitle, QStringLiteral("VKO Scene (*.vkoscene)"),
         QStringLiteral("vkoscene"), &testing::RecordingShell::exports},
        {"instructions", [&] { window().exportInstructions(); }, instructionsPanelTitle, QStringLiteral("Text (*.txt)"),
         QStringLiteral("txt"), &testing::RecordingShell::instructions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        auto* panel = window().findChild<QFileDialog*>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->windowTitle(), c.title);
        EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(panel->nameFilters(), QStringList{c.filter});
        EXPECT_EQ(panel->defaultSuffix(), c.suffix);
        if (!c.written) {
            panel->reject();
        } else {
            panel->selectFile(folder.filePath(QStringLiteral("my.act.") + c.suffix));
            // done() is protected in QFileDialog but public in QDialog. The cast makes the call
            // legal, and since done() is virtual the file dialog's own version still runs.
            static_cast<QDialog*>(panel)->done(QDialog::Accepted);  // no overwrite question
            drainQueue();
            // Joining the recorded paths also checks their number: two exports would leave a | in
            // the text, and none would leave it empty.
            EXPECT_EQ(((*fixture.shell).*c.written).join(u'|').toStdString(), folder.filePath(QStringLiteral("my_act.") + c.suffix).toStdString());
        }
        // The next case looks for a QFileDialog without giving a name, so a panel left over from
        // this one could be found in its place.
        EXPECT_TRUE(waitUntil([&] { return !window().findChild<QFileDialog*>(); })) << "the panel deletes itself";
    }
}

TEST(MainWindowExportTest, DotsOfTheChosenBaseNameBecomeUnderscores) {
    // Only the dot before the extension survives: a.b.c.txt has the base name a.b.c, which becomes
    // a_b_c. A name with a single dot, such as plain.txt, comes back unchanged.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"/x/my.show.vkoscene", "/x/my_show.vkoscene"}, {"/x/plain.txt", "/x/plain.txt"}, {"/x/a.b.c.txt", "/x/a_b_c.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(MainWindowController::exportDestination(QLatin1String(c.chosen)), QLatin1String(c.written)) << c.chosen;
}

}  // namespace
}  // namespace orbisk::editor

namespace orbisk::editor {
namespace {

TEST(SettingsMenuTest, MessagesPresetsAreOfferedAndEachIsOneUndoStep) {
    testing::WindowFixture fixture;
    std::vector<SettingsMenuItem> shown;
    // The presenter is shared by the whole program. Replacing it makes the menu end up in shown
    // instead of on the screen; the last line of the test installs the editor's own again.
    SettingsMenuPresenter::install([&](const std::vector<SettingsMenuItem>& menu, const SettingsMenuEvent&) { shown = menu; });
    auto alarm = CueData::makeCueForTypeTag(QStringLiteral("Alarm"));
    alarm->showSettingsMenu(SettingsMenuEvent{});
    EXPECT_TRUE(shown.empty()) << "a cue without a settings menu shows none";

    auto messages = CueData::makeCueForTypeTag(QStringLiteral("Messages"));
    fixture.window->cueList()->insertCue(messages, 0, false);
    drainQueue();
    fixture.window->mainUndoManager().removeAllActions();
    messages->showSettingsMenu(std::nullopt);
    EXPECT_TRUE(shown.empty()) << "without a click no menu appears";
    messages->showSettingsMenu(SettingsMenuEvent{});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Preset Colors"));
    ASSERT_EQ(shown[0].submenu.size(), 8u);
    const auto rcs = std::find_if(shown[0].submenu.begin(), shown[0].submenu.end(),
                                  [](const SettingsMenuItem& item) { return item.title == QLatin1String("RCS Android"); });
    ASSERT_NE(rcs, shown[0].submenu.end());

    auto placeholder = std::dynamic_pointer_cast<TextSetting>(messages->settingNamed(QStringLiteral("TextField Placeholder")));
    auto senderText = std::dynamic_pointer_cast<ColorSetting>(messages->settingNamed(QStringLiteral("Sender Text Color")));
    // Text and colour are two settings changed by one preset. Their old values are kept so that a
    // single undo can be shown to restore both.
    const QString before = placeholder->text();
    const ColorValue senderBefore = senderText->color();
    rcs->action();
    EXPECT_EQ(placeholder->text(), QStringLiteral("RCS message"));
    EXPECT_EQ(senderText->color(), ColorValue::rgb(1, 1, 1, 1));
    EXPECT_TRUE(fixture.window->isModified()) << "a preset is an edit";
    drainQueue();
    fixture.window->undo();
    EXPECT_EQ(placeholder->text(), before);
    EXPECT_EQ(senderText->color(), senderBefore);
    EXPECT_FALSE(fixture.window->isModified());
    fixture.window->redo();
    EXPECT_EQ(placeholder->text(), QStringLiteral("RCS message"));
    SettingsMenuPresenter::install(&CueSettingsViewController::presentSettingsMenu);
}

}  // namespace
}  // namespace orbisk::editor

namespace orbisk::editor {
namespace {

TEST(CueClipboardTest, PastedCopiesArriveInOrderBeforeTheSelectionAndDuplicateCopiesOne) {
    testing::WindowFixture first;
    testing::WindowFixture second;
    std::vector<std::shared_ptr<Cue>> copied;
    for (const char* tag : {"Alarm", "Alert", "AnimatedScrollingImage"}) {
        auto cue = CueData::makeCueForTypeTag(QLatin1String(tag));
        first.window->cueList()->insertCue(cue, 99, false);
        copied.push_back(cue);
    }
    drainQueue();
    first.window->setSelectedCues(copied);
    first.window->copy();
    EXPECT_EQ(first.shell->clipboard, copied) << "copy records the selected cues themselves";

    // Nothing selected in the target: the copies go to the end, as new objects.
    auto target = CueData::makeCueForTypeTag(QStringLiteral("Alarm"));
    second.window->cueList()->insertCue(target, 0, false);
    drainQueue();
    second.window->cueList()->setSelectedCues({});
    second.shell->clipboard = copied;  // the one clipboard of the application
    second.window->paste();
    drainQueue();
    // A reference to the live list of the root, so the size and position checks further down see
    // later pastes without fetching it again.
    const auto& top = second.window->currentScene()->root()->cues();
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0], target);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(top[i + 1]->exportTypeTag(), copied[i]->exportTypeTag());
        EXPECT_NE(top[i + 1], copied[i]) << "a paste inserts copies";
        EXPECT_EQ(top[i + 1]->scene(), second.window->currentScene());
    }

    // With the first cue selected the copies go before it.
    second.window->cueList()->setSelectedCues({target});
    second.window->paste();
    drainQueue();
    // Four cues and three more copies make seven; the new copies take rows 0 to 2 and push the
    // target from row 0 to row 3.
    ASSERT_EQ(top.size(), 7u);
    EXPECT_EQ(top[3], target);

    second.window->duplicateSelectedCue();
    drainQueue();
    ASSERT_EQ(top.size(), 8u);
    EXPECT_EQ(top[3]->exportTypeTag(), target->exportTypeTag());
    EXPECT_NE(top[3], target);
    EXPECT_EQ(top[4], target);

    second.shell->clipboard.clear();
    int scenePosts = 0;
    auto& center = foundation::NotificationCenter::defaultCenter();
    foundation::ScopedObserver observer(center, center.addObserver(didChangeScene, [&](const foundation::Notification&) { ++scenePosts; }));
    // There is no drain before the checks, so the scene change must be posted within paste()
    // itself, and exactly once.
    second.window->paste();
    EXPECT_EQ(top.size(), 8u);
    EXPECT_EQ(scenePosts, 1) << "an empty paste still reports";
}

}  // namespace
}  // namespace orbisk::editor

namespace orbisk::editor {
namespace {

TEST(FileCellTest, TheLaunchImageIsChosenWithOneUndoStep) {
    testing::WindowFixture fixture;
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("HomeScreen"));
    fixture.window->cueList()->insertCue(cue, 0, false);
    drainQueue();
    fixture.window->mainUndoManager().removeAllActions();
    // The tables reload after an undo, so the cell is looked up each time.
    const auto launchCell = [&]() -> FileSettingCellView* {
        auto* table = fixture.window->settingTab()->cueSettings()->tableView();
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == QLatin1String("Launch Image"))
                return qobject_cast<FileSettingCellView*>(table->cellWidget(row, 1));
        return nullptr;
    };
    ASSERT_TRUE(launchCell()) << "the launch image has a file cell";
    EXPECT_TRUE(launchCell()->loadButton()->isEnabled());
    auto value = std::dynamic_pointer_cast<FileSetting>(cue->settingNamed(QStringLiteral("Launch Image")));
    launchCell()->chooseFile(QStringLiteral("/media/launch.png"));
    // authoringPath() tests as false while no file is chosen, and the undo below must bring back
    // that state.
    ASSERT_TRUE(value->authoringPath());
    EXPECT_EQ(value->authoringPath()->toLocalFile(), QStringLiteral("/media/launch.png"));
    EXPECT_TRUE(fixture.window->isModified());
    drainQueue();
    fixture.window->undo();
    drainQueue();
    EXPECT_FALSE(value->authoringPath());

    auto image = std::dynamic_pointer_cast<ImageFileSetting>(value);
    ASSERT_TRUE(image && launchCell());
    // isVisibleTo() asks whether the button would show if the cell were shown, so the result does
    // not depend on the cell being on screen.
    ASSERT_TRUE(launchCell()->userImageButton()->isVisibleTo(launchCell())) << "an image cell edits whether the performer may supply it";
    launchCell()->userImageButton()->click();
    EXPECT_TRUE(image->allowsUserImage());
    drainQueue();
    fixture.window->undo();
    drainQueue();
    EXPECT_FALSE(image->allowsUserImage());
    EXPECT_FALSE(launchCell()->userImageButton()->isChecked());
    fixture.window->redo();
    EXPECT_TRUE(image->allowsUserImage());
}

}  // namespace
}  // namespace orbisk::editor
