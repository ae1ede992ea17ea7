#pragma once

#include "platform/ui/scrolling/collection_view_layout.h"
#include "platform/ui/values/geometry.h"

#include <vector>

namespace velkaro {

// One horizontal strip of equal items in which one item may be drawn square and larger, with extra room
// on both sides; every item is centred vertically. Scrolls always come to rest with an item in the middle.
class ExpandedCenterFlowLayout : public ui::CollectionViewLayout {
public:
    bool enableExpanding = true;
    int expandedIndex = 0;
    ui::Size baseItemSize{200, 200};
    double spacing = 4;
    double extraSpacing = 6;
    // Only left and right are used: the room before the first item and after the last.
    ui::EdgeInsets sectionInset;
    // Kept for the owner's insets; the frames do not read it.
    double expansionFactor = 1;

    // The frames of the items in a strip of that height; the content size goes to contentSize.
    void layOut(int itemCount, double stripHeight);

    void prepare() override;
    ui::Size collectionViewContentSize() const override { return contentSize; }
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(const ui::IndexPath& path) const override;
    bool shouldInvalidateLayoutForBoundsChange(const ui::Rect&) const override { return true; }
    // The offset that puts the item nearest to the proposal's middle exactly in the middle.
    ui::Point targetContentOffset(ui::Point proposed, ui::Point velocity) const override;
    // The same for a strip of that width.
    ui::Point centredOffset(ui::Point proposed, double stripWidth) const;

    std::vector<ui::CollectionViewLayoutAttributes> cache;
    ui::Size contentSize;
};

}  // namespace velkaro
