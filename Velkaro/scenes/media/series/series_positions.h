#pragma once

#include <optional>
#include <vector>

namespace velkaro {

// The rows of a series whose entries can be deleted: a position counts the entries of the full series
// (endless when it loops), a row the ones still shown. Deleted positions are kept in their order of
// deletion, each once, until the next set-up empties them.
class SeriesPositions {
public:
    void reset() { removedIndices_.clear(); }
    const std::vector<long long>& removedIndices() const { return removedIndices_; }

    // No rows without entries; with looping loopLength rows less those deleted, else one an entry less those.
    int rowCount(int entries, bool loop, int loopLength) const;
    // The full series' position a row shows.
    long long positionOfRow(int row) const;
    // The entry a row shows, the series repeating when it loops; none without entries.
    std::optional<int> entryOfRow(int row, int entries) const;
    // The row a position shows now; none once it is deleted.
    std::optional<int> rowOfPosition(long long position) const;
    // Deletes the position; one deleted already stays deleted once.
    void removePosition(long long position);

private:
    std::vector<long long> removedIndices_;
};

}  // namespace velkaro
