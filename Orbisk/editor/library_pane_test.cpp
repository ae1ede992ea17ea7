/*
 * Tests the library pane inside a real editor window: searching the catalogue, the data a drag
 * carries, and the import of a built-in recipe dropped on the outline. The drag is simulated by
 * passing the result of pasteboardItem straight to the outline's acceptDrop.
 */
#include "Orbisk/editor/library_pane.h"

#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/pasteboard.h"

#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

namespace orbisk::editor {
namespace {

TEST(LibraryPaneTest, SearchFiltersByTitleAndDragsCarryTheTypeTag) {
    testing::WindowFixture fixture;
    auto& library = *fixture.window->library();
    const auto all = library.filteredCueDataList();
    // Pins the size of the catalogue, so adding or removing a cue kind means changing this number.
    EXPECT_EQ(all.size(), 73u);
    // Upper case on purpose: the titles are compared in lower case below, so this also covers
    // case-insensitive search.
    library.setSearchText(QStringLiteral("CALL"));
    const auto calls = library.filteredCueDataList();
    ASSERT_FALSE(calls.empty());
    EXPECT_LT(calls.size(), all.size());
    for (const auto* entry : calls) EXPECT_TRUE(entry->title.toLower().contains(QLatin1String("call"))) << entry->title.toStdString();
    EXPECT_EQ(library.collectionView()->count(), int(calls.size()));
    // Row 0 of the grid has to stand for the first filtered entry, which the tag comparison
    // checks. The test owns the returned data.
    std::unique_ptr<QMimeData> dragged(library.pasteboardItem(0));
    EXPECT_EQ(QString::fromUtf8(dragged->data(addCueType)), calls.front()->cue->exportTypeTag());
}

TEST(LibraryPaneTest, ABuiltInRecipeDraggedOntoTheOutlineMergesItsProject) {
    testing::WindowFixture fixture;
    auto& library = *fixture.window->library();
    library.toggleRecipes();
    const auto recipes = library.filteredRecipeList();
    ASSERT_FALSE(recipes.empty());
    std::unique_ptr<QMimeData> dragged(library.pasteboardItem(0));
    // Expects the first built-in recipe to be one with a URL, as the comparison below reads that
    // format.
    ASSERT_TRUE(dragged->hasFormat(addUrlType));
    EXPECT_EQ(readUrlPayload(dragged->data(addUrlType)), recipes.front()->url);

    const auto groupsBefore = fixture.window->currentScene()->groupSettingManager()->sortedGroupSettings().size();
    EXPECT_TRUE(fixture.window->cueList()->acceptDrop(dragged.get(), 1, false));
    // The dropped project may arrive after acceptDrop returns, so the test waits for cues before
    // it looks at the scene.
    ASSERT_TRUE(testing::waitUntil([&] { return !fixture.window->currentScene()->root()->cues().empty(); }));
    EXPECT_GE(fixture.window->currentScene()->groupSettingManager()->sortedGroupSettings().size(), groupsBefore);
    EXPECT_TRUE(fixture.window->isModified()) << "an import is undoable";
    // Lets work already queued finish, so that the undo below acts on a completed import.
    testing::drainQueue();
    fixture.window->undo();
    EXPECT_TRUE(fixture.window->currentScene()->root()->cues().empty());
}

}  // namespace
}  // namespace orbisk::editor
