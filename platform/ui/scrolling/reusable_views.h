#pragma once

#include "platform/ui/values/index_path_update.h"
#include "platform/ui/scrolling/scroll_view_reuse_queue.h"
#include "platform/ui/views/view.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// What table and collection views share: batches of changes, moving shown cells through them, and
// taking cells off screen into their reuse queues.

namespace ui {

// How long the cells of an animated batch take to move and fade.
constexpr double batchAnimationDuration = 0.3;

// The changes recorded for a table or collection view: nested batches add to the outermost one,
// which alone hands them over when it closes.
class IndexPathBatch {
public:
    bool isOpen() const { return depth_ > 0; }
    // Runs updates with the batch open; true when this closed the outermost batch (take() then gives
    // its changes).
    bool run(const std::function<void()>& updates) {
        if (depth_ == 0) pending_ = {};
        ++depth_;
        if (updates) updates();
        --depth_;
        return depth_ == 0;
    }
    void add(const std::function<void(IndexPathUpdates&)>& change) { change(pending_); }
    IndexPathUpdates take() { return std::exchange(pending_, {}); }

private:
    int depth_ = 0;
    IndexPathUpdates pending_;
};

// A closed batch worked out against the data source's present counts.
struct ResolvedBatch {
    IndexPathMapping mapping;
    std::vector<int> newCounts;
};

// Without a result the view loads afresh and the completion has run: finished when nothing was shown
// yet or nothing changed (the data source's present state is all there is), unfinished when the
// changes do not add up to the new counts (`problem` hears why).
template <class ListView>
std::optional<ResolvedBatch> resolveBatchOrReload(ListView& view, const IndexPathUpdates& updates, bool nothingShown,
                                                  const std::vector<int>& oldCounts,
                                                  const std::function<std::vector<int>()>& askCounts,
                                                  const std::function<void(const QString&)>& problem,
                                                  const std::function<void(bool)>& completion) {
    auto reload = [&](bool finished) {
        view.reloadData();
        if (completion) completion(finished);
        return std::nullopt;
    };
    if (nothingShown || updates.isEmpty()) return reload(true);
    std::vector<int> newCounts = askCounts();
    auto mapping = updates.resolve(oldCounts, newCounts);
    if (!mapping) {
        problem(QStringLiteral("invalid batch update (%1); reloading").arg(mapping.error()));
        return reload(false);
    }
    return ResolvedBatch{std::move(*mapping), std::move(newCounts)};
}

// Item counts per section as a data source reports them, negative answers taken as zero.
inline std::vector<int> sectionItemCounts(int sections, const std::function<int(int section)>& itemsInSection) {
    std::vector<int> counts;
    for (int section = 0; section < sections; ++section) counts.push_back(std::max(0, itemsInSection(section)));
    return counts;
}

// What a batch leaves of the shown items: the cells at their new paths, the new paths of every
// item that existed before and was not reloaded, and the selection moved along.
template <class Cell>
struct BatchRemap {
    std::map<IndexPath, std::shared_ptr<Cell>> visible;
    std::set<IndexPath> kept;
    std::set<IndexPath> selected;
};

// `drop` takes each shown cell whose item was deleted or has to be built again.
template <class Cell>
BatchRemap<Cell> remapThroughBatch(const IndexPathMapping& mapping, const std::map<IndexPath, std::shared_ptr<Cell>>& visible,
                                   const std::vector<int>& oldCounts, const std::set<IndexPath>& selected,
                                   const std::function<void(const IndexPath&, const std::shared_ptr<Cell>&)>& drop) {
    BatchRemap<Cell> result;
    for (const auto& [path, cell] : visible) {
        auto moved = mapping.newPath(path);
        if (!moved || mapping.isReloaded(path)) drop(path, cell);
        else result.visible[*moved] = cell;
    }
    for (int section = 0; section < int(oldCounts.size()); ++section)
        for (int item = 0; item < oldCounts[section]; ++item)
            if (auto moved = mapping.newPath({section, item}); moved && !mapping.isReloaded({section, item}))
                result.kept.insert(*moved);
    for (const auto& path : selected)
        if (auto moved = mapping.newPath(path)) result.selected.insert(*moved);
    return result;
}

// Lays the view out after a batch: animated, with the items that are new fading in, or at once.
// `tile` is the view's tiling member, called with the fade-in test (empty when not animated).
template <class ListView>
void tileAfterBatch(ListView& view, void (ListView::*tile)(const std::function<bool(const IndexPath&)>&), bool animated,
                    std::set<IndexPath> kept, std::function<void(bool)> completion) {
    if (!animated) {
        View::performWithoutAnimation([&] { (view.*tile)({}); });
        if (completion) completion(true);
        return;
    }
    std::function<bool(const IndexPath&)> fadesIn = [kept = std::move(kept)](const IndexPath& path) {
        return !kept.contains(path);
    };
    std::weak_ptr<View> weakView = view.weak_from_this();
    View::animate(batchAnimationDuration, [weakView, tile, fadesIn] {
        if (auto self = std::static_pointer_cast<ListView>(weakView.lock())) ((*self).*tile)(fadesIn);
    }, [completion = std::move(completion)](bool finished) {
        if (completion) completion(finished);
    });
}

// Takes a cell off screen and parks it in the owner's queue, after fading it out when asked.
template <class Owner, class Cell>
void parkCell(Owner& owner, ReuseQueue<Cell> Owner::*queue, const std::shared_ptr<Cell>& cell, bool fade) {
    std::weak_ptr<View> weakOwner = owner.weak_from_this();
    auto park = [weakOwner, queue, cell] {
        cell->removeFromSuperview();
        if (auto self = std::static_pointer_cast<Owner>(weakOwner.lock())) ((*self).*queue).enqueue(cell->reuseIdentifier(), cell);
    };
    if (!fade) {
        park();
        return;
    }
    View::animate(batchAnimationDuration, [cell] { cell->setAlpha(0); }, [park](bool) { park(); });
}

}  // namespace ui
