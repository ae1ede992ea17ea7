/*
 * Checks reordering at three depths: the pure move function, an editor fed with archived
 * positions, and the file cell that stores an order and takes it back. No mouse drag is simulated.
 * Drops go straight into acceptDrop and orders into applyOrder, so the tests cover what happens
 * after a drop has been received.
 */
#include "Orbisk/editor/ordered_asset_editor.h"

#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/setting_cells.h"
#include "Orbisk/model/asset_folder_setting.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace orbisk::editor {
namespace {

// For {1, 2} dropped at 2, position 2 is itself dragged, so the block lands before "d" at 3 and
// the order stays. For {1, 3} at 0, "b" and "d" close up and go before "a".
TEST(OrderedAssetEditorTest, DraggedNamesMoveAsOneBlockBeforeTheFirstUndraggedNameAtTheDrop) {
    const QStringList names{"a", "b", "c", "d", "e"};
    const struct {
        std::set<int> dragged;
        int drop;
        QStringList expected;
    } cases[] = {
        {{2}, 0, {"c", "a", "b", "d", "e"}},
        {{0}, 5, {"b", "c", "d", "e", "a"}},
        {{1, 3}, 0, {"b", "d", "a", "c", "e"}},
        {{1, 2}, 2, {"a", "b", "c", "d", "e"}},
        {{0}, 1, {"a", "b", "c", "d", "e"}},
        {{0}, 0, {"a", "b", "c", "d", "e"}},
        {{4, 9, -1}, 0, {"e", "a", "b", "c", "d"}},  // positions of another list are ignored
    };
    for (const auto& c : cases) EXPECT_EQ(OrderedAssetFolderViewController::moveFileNames(names, c.dragged, c.drop), c.expected);
}

TEST(OrderedAssetEditorTest, EveryReadableDropCallsTheUpdateOnceAndJunkChangesNothing) {
    OrderedAssetFolderViewController editor;
    editor.setFilenames({"a", "b", "c"});
    int updates = 0;
    editor.didUpdateAction = [&](OrderedAssetFolderViewController&) { ++updates; };
    // The unreadable inputs are no data, a header followed by rubbish, and a real archive cut to
    // 20 bytes.
    for (const QByteArray& junk : {QByteArray(), QByteArrayLiteral("bplist00garbage"), OrderedAssetFolderViewController::positionsPayload({}).left(20)})
        editor.acceptDrop(junk, 0);
    EXPECT_EQ(updates, 0);
    editor.acceptDrop(OrderedAssetFolderViewController::positionsPayload({2}), 0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(editor.filenames(), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(editor.tableView()->item(0)->text(), QStringLiteral("c"));
    editor.acceptDrop(OrderedAssetFolderViewController::positionsPayload({0}), 0);
    EXPECT_EQ(updates, 2) << "a drop onto its own place still reports";
}

TEST(OrderedAssetEditorTest, TheCellWritesTheNewOrderWithOneUndoStep) {
    testing::WindowFixture fixture;
    auto setting = std::make_shared<OrderedAssetFolderSetting>();
    setting->setOrder({"1.png", "2.png"});
    auto* cell = new FileSettingCellView(fixture.window->centralWidget());
    cell->setObjectValue(setting);
    EXPECT_TRUE(cell->orderButton()->isVisibleTo(cell));
    // This is the call the popup's editor makes after a drop, so the popup itself is not needed
    // here.
    cell->applyOrder({"2.png", "1.png"});
    EXPECT_EQ(setting->order(), (QStringList{"2.png", "1.png"}));
    EXPECT_TRUE(fixture.window->isModified());
    testing::drainQueue();
    fixture.window->undo();
    EXPECT_EQ(setting->order(), (QStringList{"1.png", "2.png"}));
    fixture.window->redo();
    EXPECT_EQ(setting->order(), (QStringList{"2.png", "1.png"}));
}

}  // namespace
}  // namespace orbisk::editor
