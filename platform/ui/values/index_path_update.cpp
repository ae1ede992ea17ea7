/*
 * Turns a batch of list changes into a table from old paths to new ones. resolve() first checks
 * the named sections and paths against the counts, then pairs surviving sections, and the
 * surviving items in them, with the places that insertions and move destinations leave free; the
 * moves are written last. Deletions, reloads and move sources are read in the old numbering,
 * insertions and move destinations in the new one, and the two must not be mixed. The first
 * mismatch ends the work with an error text in place of a mapping.
 */
#include "platform/ui/values/index_path_update.h"

namespace ui {

namespace {

// The section is tested before it indexes counts, so a bad section is never looked up.
bool inside(const IndexPath& path, const std::vector<int>& counts) {
    return path.section >= 0 && path.section < int(counts.size()) && path.item >= 0 && path.item < counts[path.section];
}

// The set is ordered, so its smallest and largest elements speak for those between.
bool allInside(const std::set<int>& sections, int count) {
    return sections.empty() || (*sections.begin() >= 0 && *sections.rbegin() < count);
}

}  // namespace

// A path outside the old counts gives the same answer as a deleted item.
std::optional<IndexPath> IndexPathMapping::newPath(const IndexPath& oldPath) const {
    if (oldPath.section < 0 || oldPath.section >= int(oldToNew_.size())) return std::nullopt;
    const auto& items = oldToNew_[oldPath.section];
    if (oldPath.item < 0 || oldPath.item >= int(items.size())) return std::nullopt;
    return items[oldPath.item];
}

bool IndexPathUpdates::isEmpty() const {
    return deletedSections_.empty() && insertedSections_.empty() && reloadedSections_.empty() && deletedItems_.empty() &&
           insertedItems_.empty() && reloadedItems_.empty() && moves_.empty();
}

std::expected<IndexPathMapping, QString> IndexPathUpdates::resolve(const std::vector<int>& oldCounts,
                                                                   const std::vector<int>& newCounts) const {
    const int oldSections = int(oldCounts.size()), newSections = int(newCounts.size());
    if (!allInside(deletedSections_, oldSections) || !allInside(reloadedSections_, oldSections))
        return std::unexpected(QStringLiteral("section to delete or reload out of range"));
    if (!allInside(insertedSections_, newSections)) return std::unexpected(QStringLiteral("section to insert out of range"));
    // Sets hold no duplicates and the ranges are checked by now, so the sizes are true counts: 2
    // old minus 1 deleted plus 1 inserted must give 2.
    if (oldSections - int(deletedSections_.size()) + int(insertedSections_.size()) != newSections)
        return std::unexpected(QStringLiteral("section count %1 does not follow from %2 minus %3 deleted plus %4 inserted")
                                   .arg(newSections).arg(oldSections).arg(deletedSections_.size()).arg(insertedSections_.size()));

    // Surviving sections keep their order in the places the insertions leave free.
    std::vector<int> sectionMap(oldSections, -1);
    // With 2 old sections, 0 deleted and 1 inserted, old 1 becomes new 0 and old 0 keeps its -1.
    // The count check above leaves exactly one free place per survivor.
    for (int oldSection = 0, newSection = 0; oldSection < oldSections; ++oldSection) {
        if (deletedSections_.contains(oldSection)) continue;
        while (insertedSections_.contains(newSection)) ++newSection;
        sectionMap[oldSection] = newSection++;
    }

    std::set<IndexPath> movedFrom, movedTo;
    for (const auto& [from, to] : moves_) {
        // Both ends must be in range here, as the moves index the mapping directly further down.
        if (!inside(from, oldCounts) || !inside(to, newCounts))
            return std::unexpected(QStringLiteral("move %1 to %2 out of range").arg(from.toString(), to.toString()));
        movedFrom.insert(from);
        movedTo.insert(to);
    }
    for (const auto& path : deletedItems_)
        if (!inside(path, oldCounts)) return std::unexpected(QStringLiteral("row to delete %1 out of range").arg(path.toString()));
    for (const auto& path : reloadedItems_)
        if (!inside(path, oldCounts)) return std::unexpected(QStringLiteral("row to reload %1 out of range").arg(path.toString()));
    for (const auto& path : insertedItems_)
        if (!inside(path, newCounts)) return std::unexpected(QStringLiteral("row to insert %1 out of range").arg(path.toString()));

    IndexPathMapping mapping;
    mapping.oldToNew_.resize(oldSections);
    std::vector<bool> newSectionFilled(newSections, false);
    for (int oldSection = 0; oldSection < oldSections; ++oldSection) {
        auto& items = mapping.oldToNew_[oldSection];
        items.assign(oldCounts[oldSection], std::nullopt);
        int newSection = sectionMap[oldSection];
        // The items of a deleted section keep their nullopt unless a move fills one in later.
        if (newSection < 0) continue;
        newSectionFilled[newSection] = true;
        int newItem = 0, placed = 0, survivors = 0;
        // A place named by both an insertion and a move counts once.
        auto isTaken = [&](int item) {
            IndexPath path{newSection, item};
            return insertedItems_.contains(path) || movedTo.contains(path);
        };
        for (int oldItem = 0; oldItem < oldCounts[oldSection]; ++oldItem) {
            IndexPath oldPath{oldSection, oldItem};
            if (deletedItems_.contains(oldPath) || movedFrom.contains(oldPath)) continue;
            ++survivors;
            while (newItem < newCounts[newSection] && isTaken(newItem)) ++newItem;
            // This item is already in survivors but not in placed, so stopping here makes the
            // check below refuse the batch.
            if (newItem >= newCounts[newSection]) break;
            items[oldItem] = IndexPath{newSection, newItem++};
            ++placed;
            if (reloadedItems_.contains(oldPath) || reloadedSections_.contains(oldSection)) mapping.reloaded_.insert(oldPath);
        }
        int taken = 0;
        for (int item = 0; item < newCounts[newSection]; ++item) taken += isTaken(item);
        // Three rows with one inserted at 0 and still 3 afterwards: rows 0 and 1 go to 1 and 2,
        // row 2 finds no place, and 2 placed against 3 survivors is an error.
        if (placed != survivors || placed + taken != newCounts[newSection])
            return std::unexpected(QStringLiteral("section %1 has %2 rows, expected %3 kept plus %4 inserted or moved in")
                                       .arg(newSection).arg(newCounts[newSection]).arg(placed).arg(taken));
    }
    // This waits until all sections are done, because assign() above would wipe a target written
    // earlier.
    for (const auto& [from, to] : moves_) mapping.oldToNew_[from.section][from.item] = to;
    for (int section = 0; section < newSections; ++section)
        for (int item = 0; item < newCounts[section]; ++item) {
            IndexPath path{section, item};
            // In a section that no old one became, items count as inserted except where a move
            // brought one in.
            if (insertedItems_.contains(path) || (!newSectionFilled[section] && !movedTo.contains(path))) mapping.inserted_.insert(path);
        }
    return mapping;
}

}  // namespace ui
