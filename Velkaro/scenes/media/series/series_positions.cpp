/*
 * Converts between the rows still shown and the positions of the full series, from nothing but the
 * list of deleted positions. To delete a row, a caller turns it into a position first; the entry
 * shown is that position modulo the entry count. A deletion moves the later rows up but changes no
 * position, so a position is what to keep across a delay.
 */
#include "Velkaro/scenes/media/series/series_positions.h"

#include <algorithm>

namespace velkaro {

int SeriesPositions::rowCount(int entries, bool loop, int loopLength) const {
    if (entries <= 0) return 0;
    const long long all = loop ? loopLength : entries;
    // Three deletions against two entries would give -1, so the count stops at 0.
    return static_cast<int>(std::max(0LL, all - static_cast<long long>(removedIndices_.size())));
}

long long SeriesPositions::positionOfRow(int row) const {
    std::vector<long long> ascending = removedIndices_;
    std::sort(ascending.begin(), ascending.end());
    long long position = row;
    // Ascending order matters, as a step past one deleted position can land on the next. With 1
    // and 2 deleted, row 1 goes to 2 and then to 3; taken as 2, 1 it would stop at 2, which is
    // deleted.
    for (const long long removed : ascending) {
        if (position >= removed) ++position;
    }
    return position;
}

std::optional<int> SeriesPositions::entryOfRow(int row, int entries) const {
    if (entries <= 0 || row < 0) return std::nullopt;
    return static_cast<int>(positionOfRow(row) % entries);
}

std::optional<int> SeriesPositions::rowOfPosition(long long position) const {
    if (position < 0 || std::find(removedIndices_.begin(), removedIndices_.end(), position) != removedIndices_.end()) return std::nullopt;
    // With 0 deleted, position 2 has one deletion before it and shows in row 1.
    const auto before = std::count_if(removedIndices_.begin(), removedIndices_.end(), [&](long long removed) { return removed < position; });
    return static_cast<int>(position - before);
}

void SeriesPositions::removePosition(long long position) {
    if (position < 0 || std::find(removedIndices_.begin(), removedIndices_.end(), position) != removedIndices_.end()) return;
    removedIndices_.push_back(position);
}

}  // namespace velkaro
