#pragma once

#include "platform/ui/values/index_path.h"

#include <QString>

#include <expected>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace ui {

// Where every element of a sectioned list went in one batch of changes.
class IndexPathMapping {
public:
    // The element's path after the batch; none when it was deleted (or its section was).
    std::optional<IndexPath> newPath(const IndexPath& oldPath) const;
    // True when the element at oldPath keeps its place but has to be built again.
    bool isReloaded(const IndexPath& oldPath) const { return reloaded_.contains(oldPath); }
    // True when the element at newPath did not exist before the batch.
    bool isInserted(const IndexPath& newPath) const { return inserted_.contains(newPath); }

private:
    friend class IndexPathUpdates;
    std::vector<std::vector<std::optional<IndexPath>>> oldToNew_;
    std::set<IndexPath> reloaded_;
    std::set<IndexPath> inserted_;
};

// The changes of one batch in the platform's terms: deletions, reloads and move sources name
// paths before the batch, insertions and move destinations paths after it.
class IndexPathUpdates {
public:
    void deleteSections(const std::set<int>& sections) { deletedSections_.insert(sections.begin(), sections.end()); }
    void insertSections(const std::set<int>& sections) { insertedSections_.insert(sections.begin(), sections.end()); }
    void reloadSections(const std::set<int>& sections) { reloadedSections_.insert(sections.begin(), sections.end()); }
    void deleteItems(const std::vector<IndexPath>& paths) { deletedItems_.insert(paths.begin(), paths.end()); }
    void insertItems(const std::vector<IndexPath>& paths) { insertedItems_.insert(paths.begin(), paths.end()); }
    void reloadItems(const std::vector<IndexPath>& paths) { reloadedItems_.insert(paths.begin(), paths.end()); }
    void moveItem(const IndexPath& from, const IndexPath& to) { moves_.emplace_back(from, to); }
    bool isEmpty() const;

    // Checks the changes against the item counts per section before and after (as the data source
    // now reports them) and works out the mapping; the error says what does not add up.
    std::expected<IndexPathMapping, QString> resolve(const std::vector<int>& oldCounts,
                                                     const std::vector<int>& newCounts) const;

private:
    std::set<int> deletedSections_, insertedSections_, reloadedSections_;
    std::set<IndexPath> deletedItems_, insertedItems_, reloadedItems_;
    std::vector<std::pair<IndexPath, IndexPath>> moves_;
};

}  // namespace ui
