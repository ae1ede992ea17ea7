/*
 * Replaces the flow layout's header positions with ones that follow the scroll offset. The query
 * by rectangle and the query for one header both end in the same pinning step, so they agree on
 * where a title is. The answer is computed from the view's current content offset, so it holds
 * only until the next scroll.
 */
#include "Velkaro/keyboard/emoji/emoji_flow_layout.h"

#include "platform/ui/scrolling/collection_view.h"

#include <algorithm>

namespace velkaro {

ui::CollectionViewLayoutAttributes EmojiFlowLayout::pinned(const ui::CollectionViewLayoutAttributes& header) const {
    const auto view = collectionView();
    const int section = header.indexPath.section;
    const int count = view ? view->numberOfItemsInSection(section) : 0;
    // An empty section has no columns to hold its title between, so the header keeps its flow
    // position and takes only the z-index.
    const auto first = count > 0 ? CollectionViewFlowLayout::layoutAttributesForItem({section, 0}) : std::nullopt;
    const auto last = count > 0 ? CollectionViewFlowLayout::layoutAttributesForItem({section, count - 1}) : std::nullopt;
    auto moved = header;
    if (first && last) {
        // With columns from 20 to 180, offset 100 gives 100 and offset 400 gives 180. The inner
        // max keeps the upper bound from falling below the lower one, which std::clamp requires.
        const double x = std::clamp(view->contentOffset().x, first->frame.x(), std::max(first->frame.x(), last->frame.x()));
        moved.frame = header.frame.offsetBy(x - header.frame.x(), 0);
    }
    moved.zIndex = headerZIndex;
    return moved;
}

std::vector<ui::CollectionViewLayoutAttributes> EmojiFlowLayout::layoutAttributesForElementsInRect(const ui::Rect& rect) const {
    std::vector<ui::CollectionViewLayoutAttributes> found;
    for (const auto& attributes : CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect))
        if (attributes.category != ui::CollectionElementCategory::SupplementaryView || attributes.elementKind != elementKindSectionHeader)
            found.push_back(attributes);
    const auto view = collectionView();
    const int sections = view ? view->numberOfSections() : 0;
    // Asks for each section's header, because a pinned title can lie in the rectangle while its
    // flow position is outside it.
    for (int section = 0; section < sections; ++section) {
        const auto header = layoutAttributesForSupplementaryView(elementKindSectionHeader, {section, 0});
        if (header && header->frame.intersects(rect)) found.push_back(*header);
    }
    return found;
}

std::optional<ui::CollectionViewLayoutAttributes> EmojiFlowLayout::layoutAttributesForSupplementaryView(
    const QString& kind, const ui::IndexPath& path) const {
    // The qualified call is needed: an unqualified one would recurse into this override.
    const auto header = CollectionViewFlowLayout::layoutAttributesForSupplementaryView(kind, path);
    if (!header || kind != elementKindSectionHeader) return header;
    return pinned(*header);
}

}  // namespace velkaro
