/*
 * Runs resolve() on small batches worked out by hand: mixed item changes, whole-section changes,
 * and counts that must be refused.
 */
#include "platform/ui/values/index_path_update.h"

#include <gtest/gtest.h>

namespace {

using ui::IndexPath;

TEST(IndexPathUpdatesTest, MapsSurvivorsAroundDeletionsInsertionsAndMoves) {
    ui::IndexPathUpdates updates;
    updates.deleteItems({{0, 1}});
    updates.insertItems({{0, 0}});
    updates.reloadItems({{0, 3}});
    updates.moveItem({1, 0}, {0, 4});
    // Section 0 loses row 1 and gains an inserted row 0 and a moved-in row 4, so old rows 0, 2 and
    // 3 fill the free places 1, 2 and 3.
    auto mapping = updates.resolve({4, 2}, {5, 1});
    ASSERT_TRUE(mapping.has_value()) << mapping.error().toStdString();
    EXPECT_EQ(mapping->newPath({0, 0}), IndexPath({0, 1}));
    EXPECT_FALSE(mapping->newPath({0, 1}).has_value());
    EXPECT_EQ(mapping->newPath({0, 2}), IndexPath({0, 2}));
    EXPECT_EQ(mapping->newPath({0, 3}), IndexPath({0, 3}));
    EXPECT_TRUE(mapping->isReloaded({0, 3}));
    EXPECT_EQ(mapping->newPath({1, 0}), IndexPath({0, 4}));
    EXPECT_EQ(mapping->newPath({1, 1}), IndexPath({1, 0}));
    EXPECT_TRUE(mapping->isInserted({0, 0}));
    // A moved item existed before the batch, so its destination is not an insertion.
    EXPECT_FALSE(mapping->isInserted({0, 4}));
}

TEST(IndexPathUpdatesTest, SectionChangesShiftWholeSections) {
    ui::IndexPathUpdates updates;
    updates.deleteSections({0});
    updates.insertSections({1});
    // Old section 1 takes the free place 0 with its 3 rows; new section 1 is inserted, so its 4
    // rows are new.
    auto mapping = updates.resolve({2, 3}, {3, 4});
    ASSERT_TRUE(mapping.has_value());
    EXPECT_FALSE(mapping->newPath({0, 0}).has_value());
    EXPECT_EQ(mapping->newPath({1, 2}), IndexPath({0, 2}));
    EXPECT_TRUE(mapping->isInserted({1, 3}));
}

TEST(IndexPathUpdatesTest, CountsThatDoNotAddUpAreRefused) {
    struct Case {
        const char* name;
        std::function<void(ui::IndexPathUpdates&)> change;
        std::vector<int> before, after;
    };
    // The first case has room for only 2 of its 3 kept rows; the third fails earlier, as row 3
    // lies outside 3 new rows.
    const Case cases[] = {
        {"insert without new row", [](auto& u) { u.insertItems({{0, 0}}); }, {3}, {3}},
        {"delete out of range", [](auto& u) { u.deleteItems({{0, 7}}); }, {3}, {2}},
        {"insert into a fixed count", [](auto& u) { u.insertItems({{0, 3}}); }, {3}, {3}},
        {"section count", [](auto& u) { u.deleteSections({0}); }, {1, 1}, {1, 1}},
        {"negative section", [](auto& u) { u.deleteSections({-1}); }, {1}, {0}},
    };
    for (const auto& c : cases) {
        ui::IndexPathUpdates updates;
        c.change(updates);
        EXPECT_FALSE(updates.resolve(c.before, c.after).has_value()) << c.name;
    }
}

}  // namespace
