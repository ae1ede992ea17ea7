#pragma once

#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/scrolling/collection_view_layout.h"

#include <map>

namespace ui {

class CollectionViewFlowLayout;

enum class CollectionViewScrollDirection { Vertical, Horizontal };

// Per-section and per-item answers for a flow layout; none falls back to the layout's settings.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
public:
    virtual std::optional<Size> sizeForItem(CollectionView&, CollectionViewFlowLayout&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<EdgeInsets> insetForSection(CollectionView&, CollectionViewFlowLayout&, int section) { return std::nullopt; }
    virtual std::optional<double> minimumLineSpacingForSection(CollectionView&, CollectionViewFlowLayout&, int section) {
        return std::nullopt;
    }
    virtual std::optional<double> minimumInteritemSpacingForSection(CollectionView&, CollectionViewFlowLayout&, int section) {
        return std::nullopt;
    }
    virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView&, CollectionViewFlowLayout&, int section) {
        return std::nullopt;
    }
    virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView&, CollectionViewFlowLayout&, int section) {
        return std::nullopt;
    }
};

// Items in lines across the collection, wrapping like text, one section after another with an
// optional header and footer. Full lines spread their items over the width; the last line of a
// section keeps the minimum spacing from the leading edge. Items centre on their line.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    static const QString elementKindSectionHeader;
    static const QString elementKindSectionFooter;

    CollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(CollectionViewScrollDirection direction) { scrollDirection_ = direction; invalidateLayout(); }
    Size itemSize() const { return itemSize_; }
    void setItemSize(Size size) { itemSize_ = size; invalidateLayout(); }
    double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing) { minimumLineSpacing_ = spacing; invalidateLayout(); }
    double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing) { minimumInteritemSpacing_ = spacing; invalidateLayout(); }
    EdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const EdgeInsets& inset) { sectionInset_ = inset; invalidateLayout(); }
    // Only the height counts when scrolling vertically, only the width when horizontally.
    Size headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(Size size) { headerReferenceSize_ = size; invalidateLayout(); }
    Size footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(Size size) { footerReferenceSize_ = size; invalidateLayout(); }
    // Headers stay at the leading edge while their section is on screen.
    bool sectionHeadersPinToVisibleBounds() const { return pinHeaders_; }
    void setSectionHeadersPinToVisibleBounds(bool pin) { pinHeaders_ = pin; invalidateLayout(); }

    void prepare() override;
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                      const IndexPath& path) const override;
    // A change of the size across the scrolling lays out again; pinned headers follow every pass anyway.
    bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const override;

private:
    struct Section {
        std::vector<CollectionViewLayoutAttributes> items;
        std::optional<CollectionViewLayoutAttributes> header, footer;
        double start = 0, end = 0;  // along the scrolling axis
    };
    CollectionViewLayoutAttributes pinned(const CollectionViewLayoutAttributes& header, const Section& section) const;

    CollectionViewScrollDirection scrollDirection_ = CollectionViewScrollDirection::Vertical;
    Size itemSize_{50, 50};
    double minimumLineSpacing_ = 10;
    double minimumInteritemSpacing_ = 10;
    EdgeInsets sectionInset_;
    Size headerReferenceSize_;
    Size footerReferenceSize_;
    bool pinHeaders_ = false;

    std::vector<Section> sections_;
    Size contentSize_;
    Size preparedFor_;
};

}  // namespace ui
