/*
 * Checks that edits gathered in nested batches come out as one set, and that applying such a set
 * to the cells on screen keeps, moves or drops them properly. Changes are collected first,
 * resolved against the item counts before and after, and the resulting mapping then drives the
 * remap.
 */
#include "platform/ui/scrolling/reusable_views.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ReusableViewsTest, NestedBatchesCloseOnceWithEveryChange) {
    IndexPathBatch batch;
    EXPECT_FALSE(batch.isOpen());
    // Starts true, so the check for false below passes only if the inner run really returned
    // false.
    bool innerClosed = true;
    const bool outerClosed = batch.run([&] {
        EXPECT_TRUE(batch.isOpen());
        batch.add([](IndexPathUpdates& u) { u.deleteItems({{0, 0}}); });
        innerClosed = batch.run([&] { batch.add([](IndexPathUpdates& u) { u.insertItems({{0, 2}}); }); });
    });
    EXPECT_FALSE(innerClosed);
    EXPECT_TRUE(outerClosed);
    EXPECT_FALSE(batch.isOpen());
    IndexPathUpdates updates = batch.take();
    auto mapping = updates.resolve({3}, {3});  // one out, one in: only both together add up
    ASSERT_TRUE(mapping.has_value()) << mapping.error().toStdString();
    EXPECT_FALSE(mapping->newPath({0, 0}));
    EXPECT_TRUE(mapping->isInserted({0, 2}));
    EXPECT_TRUE(batch.take().isEmpty());
}

TEST(ReusableViewsTest, RemapMovesShownCellsAndSelectionAndDropsDeletedOnes) {
    // Old items 0 to 3 become: 0 deleted, 1 now at 0, 2 reloaded at 1, 3 now at 2, with a new one
    // at 3. Deletes and reloads use old positions, inserts new ones.
    IndexPathUpdates updates;
    updates.deleteItems({{0, 0}});
    updates.reloadItems({{0, 2}});
    updates.insertItems({{0, 3}});
    auto mapping = updates.resolve({4}, {4});
    ASSERT_TRUE(mapping.has_value()) << mapping.error().toStdString();
    auto first = ui::make<View>(), second = ui::make<View>(), third = ui::make<View>();
    const std::map<IndexPath, std::shared_ptr<View>> shown{{{0, 0}, first}, {{0, 1}, second}, {{0, 2}, third}};
    std::vector<std::shared_ptr<View>> dropped;
    auto remap = remapThroughBatch<View>(*mapping, shown, {4}, {{0, 0}, {0, 1}},
                                         [&](const IndexPath&, const std::shared_ptr<View>& cell) { dropped.push_back(cell); });
    EXPECT_EQ(dropped, (std::vector{first, third}));
    EXPECT_EQ(remap.visible, (std::map<IndexPath, std::shared_ptr<View>>{{{0, 0}, second}}));
    EXPECT_EQ(remap.selected, (std::set<IndexPath>{{0, 0}}));
    EXPECT_EQ(remap.kept, (std::set<IndexPath>{{0, 0}, {0, 2}}));  // the reloaded and the new item fade in
}

}  // namespace
}  // namespace ui
