/*
 * Lays out a one-row strip in which one item can be widened to a square with extra room around it,
 * and makes scrolling settle with an item in the middle. prepare fills the cache of frames, and
 * the queries and the centring read only that cache.
 */
#include "Velkaro/scenes/media/photos/expanded_center_flow_layout.h"

#include "platform/ui/scrolling/collection_view.h"

#include <cmath>

namespace velkaro {

void ExpandedCenterFlowLayout::prepare() {
    CollectionViewLayout::prepare();
    const auto strip = collectionView();
    if (!strip) return;
    // Only section 0 is laid out; a strip without sections counts as empty.
    layOut(strip->numberOfSections() > 0 ? strip->numberOfItemsInSection(0) : 0, strip->bounds().size.height);
}

// With base size 30 by 60, left inset 5, spacing 2, extra spacing 10 and item 1 expanded, item 0
// starts at 5, item 1 at 47 with width 60, and item 2 at 119.
void ExpandedCenterFlowLayout::layOut(int itemCount, double stripHeight) {
    cache.clear();
    double x = sectionInset.left;
    // Guards the division when the base width is zero.
    const double aspect = baseItemSize.width > 0 ? baseItemSize.height / baseItemSize.width : 0;
    for (int item = 0; item < itemCount; ++item) {
        const bool expanded = enableExpanding && item == expandedIndex;
        const double width = expanded ? baseItemSize.height : baseItemSize.width;
        const double height = expanded ? baseItemSize.height : aspect * width;
        auto attributes = ui::CollectionViewLayoutAttributes::forCell(ui::IndexPath::forItem(item, 0));
        attributes.frame = ui::Rect{x, (stripHeight - height) / 2, width, height};
        cache.push_back(attributes);
        x += width + spacing;
        // The room after the expanded item and before it.
        if (enableExpanding && (item == expandedIndex || item + 1 == expandedIndex)) x += extraSpacing;
    }
    contentSize = {x - spacing + sectionInset.right, stripHeight};
}

std::vector<ui::CollectionViewLayoutAttributes> ExpandedCenterFlowLayout::layoutAttributesForElementsInRect(const ui::Rect& rect) const {
    std::vector<ui::CollectionViewLayoutAttributes> shown;
    for (const auto& attributes : cache) {
        if (attributes.frame.intersects(rect)) shown.push_back(attributes);
    }
    return shown;
}

std::optional<ui::CollectionViewLayoutAttributes> ExpandedCenterFlowLayout::layoutAttributesForItem(const ui::IndexPath& path) const {
    // The cache index equals the item number, which holds because layOut adds items in order.
    if (path.section != 0 || path.item < 0 || path.item >= static_cast<int>(cache.size())) return std::nullopt;
    return cache[static_cast<std::size_t>(path.item)];
}

ui::Point ExpandedCenterFlowLayout::targetContentOffset(ui::Point proposed, ui::Point) const {
    const auto strip = collectionView();
    return strip ? centredOffset(proposed, strip->bounds().size.width) : proposed;
}

// With item centres at 20 and 77, a strip 100 wide and a proposed x of 0, the middle is 50. The
// second centre is nearer, 27 against 30, so x becomes 27.
ui::Point ExpandedCenterFlowLayout::centredOffset(ui::Point proposed, double stripWidth) const {
    if (cache.empty()) return proposed;
    const double middle = proposed.x + stripWidth / 2;
    const ui::CollectionViewLayoutAttributes* nearest = &cache.front();
    for (const auto& attributes : cache) {
        // The earlier item wins a tie.
        if (std::abs(attributes.center().x - middle) < std::abs(nearest->center().x - middle)) nearest = &attributes;
    }
    return {nearest->center().x - stripWidth / 2, proposed.y};
}

}  // namespace velkaro
