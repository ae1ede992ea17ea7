/*
 * Checks the row and position arithmetic on series of up to three entries, with 10000 as the loop
 * length. The cases delete as a caller would, by turning a row into its position and removing
 * that. They then compare the entries shown, the row counts and the stored deletions.
 */
#include "Velkaro/scenes/media/series/series_positions.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

std::vector<int> shownEntries(const SeriesPositions& positions, int entries, bool loop, int loopLength) {
    std::vector<int> shown;
    const int rows = positions.rowCount(entries, loop, loopLength);
    // Six rows are enough to see a series of three repeat, and they keep a loop of 10000 rows
    // short. A row below rowCount has an entry, so the optional can be dereferenced.
    for (int row = 0; row < std::min(rows, 6); ++row) shown.push_back(*positions.entryOfRow(row, entries));
    return shown;
}

TEST(SeriesPositionsTest, DeletingRowOneTwiceAmongThreeLeavesTheFirst) {
    SeriesPositions positions;
    positions.removePosition(positions.positionOfRow(1));
    EXPECT_EQ(shownEntries(positions, 3, false, 10000), (std::vector<int>{0, 2}));
    // Row 1 now shows position 2, as position 1 is gone; the same row number deletes another
    // entry.
    positions.removePosition(positions.positionOfRow(1));
    EXPECT_EQ(shownEntries(positions, 3, false, 10000), (std::vector<int>{0}));
    EXPECT_EQ(positions.removedIndices(), (std::vector<long long>{1, 2}));
    positions.reset();
    EXPECT_EQ(shownEntries(positions, 3, false, 10000), (std::vector<int>{0, 1, 2}));
}

TEST(SeriesPositionsTest, CountsFollowEntriesLoopingAndDeletions) {
    struct Case {
        int entries;
        bool loop;
        int deleted;
        int rows;
    };
    // Without entries even a looping series has no rows. A deletion takes one row from the 10000
    // of a loop, not every repeat of its entry.
    for (const Case& test : {Case{0, true, 0, 0}, Case{3, false, 0, 3}, Case{3, true, 0, 10000}, Case{3, true, 1, 9999},
                             Case{1, false, 1, 0}}) {
        SeriesPositions positions;
        for (int deleted = 0; deleted < test.deleted; ++deleted) positions.removePosition(positions.positionOfRow(0));
        EXPECT_EQ(positions.rowCount(test.entries, test.loop, 10000), test.rows);
    }
}

TEST(SeriesPositionsTest, ALoopingSeriesRepeatsAndDeletesOneOccurrence) {
    SeriesPositions positions;
    EXPECT_EQ(positions.entryOfRow(3, 3), 0);
    EXPECT_EQ(positions.entryOfRow(4, 3), 1);
    // Row 3 is position 3, the second showing of entry 0. Positions 0, 1, 2, 4, 5 and 6 remain at
    // the front, which modulo 3 are 0, 1, 2, 1, 2, 0.
    positions.removePosition(positions.positionOfRow(3));
    EXPECT_EQ(shownEntries(positions, 3, true, 10000), (std::vector<int>{0, 1, 2, 1, 2, 0}));
}

// A delete that waits for the main queue finds the row of its own position, wherever the rows moved meanwhile.
TEST(SeriesPositionsTest, APositionKeepsItsRowUntilItIsDeleted) {
    SeriesPositions positions;
    const long long third = positions.positionOfRow(2);
    positions.removePosition(positions.positionOfRow(0));
    // Position 2 moved from row 2 to row 1 when position 0 went.
    EXPECT_EQ(positions.rowOfPosition(third), 1);
    positions.removePosition(third);
    EXPECT_EQ(positions.rowOfPosition(third), std::nullopt);
    // A second delete of the same position must not count twice, or rowCount would lose a row too
    // many.
    positions.removePosition(third);
    EXPECT_EQ(positions.removedIndices().size(), 2u);
}

}  // namespace
}  // namespace velkaro
