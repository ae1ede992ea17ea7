#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/values/index_path.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class CollectionView;

enum class CollectionElementCategory { Cell, SupplementaryView, DecorationView };

// Where one element of a collection goes and how it looks. A plain value: copies are independent.
struct CollectionViewLayoutAttributes {
    IndexPath indexPath;
    CollectionElementCategory category = CollectionElementCategory::Cell;
    QString elementKind;  // supplementary and decoration views only
    Rect frame;
    Transform3D transform3D;
    double alpha = 1;
    int zIndex = 0;
    bool hidden = false;

    static CollectionViewLayoutAttributes forCell(const IndexPath& path);
    static CollectionViewLayoutAttributes forSupplementaryView(const QString& kind, const IndexPath& path);
    Point center() const { return frame.center(); }
    Size size() const { return frame.size; }
    friend bool operator==(const CollectionViewLayoutAttributes&, const CollectionViewLayoutAttributes&) = default;
};

// Computes where a collection's elements go. Subclasses override prepare() to do the work once per
// invalidation, then answer the queries from what they kept.
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    // The collection view using this layout, if any.
    std::shared_ptr<CollectionView> collectionView() const { return collectionView_.lock(); }

    virtual void prepare() {}
    virtual Size collectionViewContentSize() const { return {}; }
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                              const IndexPath& path) const {
        return std::nullopt;
    }
    // Asked whenever the collection's bounds change (every scroll step): true to lay out again.
    virtual bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const { return false; }
    // Where momentum should end (velocity in points per second); the proposal unchanged by default.
    virtual Point targetContentOffset(Point proposed, Point velocity) const { return proposed; }

    // The next layout pass runs prepare() again.
    void invalidateLayout();
    bool isPrepared() const { return prepared_; }

private:
    friend class CollectionView;
    std::weak_ptr<CollectionView> collectionView_;
    bool prepared_ = false;
};

}  // namespace ui
