#pragma once

#include "platform/ui/scrolling/collection_view_cell.h"
#include "platform/ui/scrolling/collection_view_layout.h"
#include "platform/ui/values/index_path_update.h"
#include "platform/ui/scrolling/reusable_views.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/scrolling/scroll_view_reuse_queue.h"
#include "platform/ui/views/responder.h"

#include <functional>
#include <map>
#include <set>

namespace ui {

class CollectionView;

enum class CollectionViewScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItemsInSection(CollectionView&, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView&, const IndexPath& path) = 0;
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView&, const QString& kind,
                                                                                const IndexPath& path) {
        return nullptr;
    }
};

// Display and selection callbacks; also the collection's scroll delegate.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual void willDisplayCell(CollectionView&, CollectionViewCell&, const IndexPath&) {}
    virtual void didEndDisplayingCell(CollectionView&, CollectionViewCell&, const IndexPath&) {}
    virtual bool shouldSelectItem(CollectionView&, const IndexPath&) { return true; }
    virtual void didSelectItem(CollectionView&, const IndexPath&) {}
    virtual void didDeselectItem(CollectionView&, const IndexPath&) {}
};

// Items placed by a layout object, built on demand by the data source and reused off screen. A finger
// lifted on the item it went down on selects it; one that scrolls, or that a recognizer takes, selects
// nothing. Touches beside the items go on up the chain.
class CollectionView : public ScrollView, public Responder {
public:
    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
    ~CollectionView() override;

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated = false);
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    std::shared_ptr<CollectionViewDelegate> collectionDelegate() const { return collectionDelegate_.lock(); }
    // Also becomes the scroll delegate.
    void setCollectionDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);

    // Reuse. Dequeuing an unregistered identifier logs and gives a plain view so nothing crashes.
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>(const QString& identifier)>;
    using SupplementaryFactory = std::function<std::shared_ptr<CollectionReusableView>(const QString& identifier)>;
    void registerCell(const QString& identifier, CellFactory factory = {});
    void registerSupplementaryView(const QString& kind, const QString& identifier, SupplementaryFactory factory = {});
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const QString& identifier, const IndexPath& path);
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                                            const IndexPath& path);
    int createdCellCount() const { return cells_.createdCount(); }

    void reloadData();
    int numberOfSections() const { return int(itemCounts_.size()); }
    int numberOfItemsInSection(int section) const;

    // Visible elements (after the latest layout pass).
    std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath& path) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::shared_ptr<CollectionReusableView> supplementaryView(const QString& kind, const IndexPath& path) const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;
    std::optional<IndexPath> indexPathForItemAtPoint(Point point) const;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const;

    // A stale path logs and changes nothing.
    void scrollToItem(const IndexPath& path, CollectionViewScrollPosition position, bool animated);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
    void selectItem(const IndexPath& path, bool animated, CollectionViewScrollPosition position = CollectionViewScrollPosition::None);
    void deselectItem(const IndexPath& path, bool animated);
    // A tap at a point of the bounds: selects through the delegate.
    void tapAt(Point point);
    // The item drawn at a point of the bounds: the topmost shown cell there, as transformed, else the layout's.
    std::optional<IndexPath> indexPathForItemShownAt(Point point) const;

    std::shared_ptr<Responder> nextResponder() const override { return responderAfterView(*this); }
    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void touchesCancelled(const Touches& touches, const Event& event) override;

    // Changes, animated together inside performBatchUpdates; counts that do not add up log one
    // line and reload everything.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion = {});
    void insertSections(const std::set<int>& sections);
    void deleteSections(const std::set<int>& sections);
    void reloadSections(const std::set<int>& sections);
    void insertItems(const std::vector<IndexPath>& paths);
    void deleteItems(const std::vector<IndexPath>& paths);
    void reloadItems(const std::vector<IndexPath>& paths);
    void moveItem(const IndexPath& from, const IndexPath& to);

    void layoutSubviews() override;

protected:
    std::shared_ptr<Responder> sharedResponder() override { return std::dynamic_pointer_cast<Responder>(shared_from_this()); }
    // The layout's snapping target.
    Point targetContentOffset(Point natural, Point velocity) const override;

private:
    using SupplementaryKey = std::pair<QString, IndexPath>;
    void record(const std::function<void(IndexPathUpdates&)>& change);
    void applyBatch(std::function<void(bool)> completion);
    void loadCountsIfNeeded();
    std::vector<int> askCounts();
    void prepareLayoutIfNeeded();
    void tile(const std::function<bool(const IndexPath&)>& fadesIn);
    void park(const std::shared_ptr<CollectionViewCell>& cell, const IndexPath& path, bool fade);
    void parkSupplementaries();
    bool isValid(const IndexPath& path) const;
    // Selection as a user's tap makes it, through the delegate.
    void selectByTap(const IndexPath& path);
    // The finger that went down on an item (pressingIdentifier_), and that item.
    const TouchPtr* pressingTouch(const Touches& touches) const;
    Touches othersThanPressing(const Touches& touches) const;
    void problem(const QString& message) const;

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> collectionDelegate_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;

    ReuseQueue<CollectionViewCell> cells_;
    ReuseQueue<CollectionReusableView> supplementaries_;
    bool needsReload_ = true;
    std::vector<int> itemCounts_;
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    std::map<IndexPath, std::weak_ptr<CollectionViewCell>> reloadedCells_;  // what each row showed before the last reload
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> visibleSupplementaries_;
    std::set<IndexPath> selected_;
    // The far end of the offsets before a batch's changes, until the layout that follows them.
    std::optional<Point> reachBeforeBatch_;
    int pressingIdentifier_ = -1;
    std::optional<IndexPath> pressed_;

    IndexPathBatch batch_;
};

}  // namespace ui
