/*
 * Takes the base flow layout's attributes for a rectangle and moves the section headers in them.
 * Headers are first added for sections that have cells there but no header, then each is clamped
 * between its section's first and last cell using the view's content offset. The result depends on
 * the scroll position, so it holds only because the layout is invalidated on bounds changes.
 */
#include "Velkaro/uikit/emoji_flow_layout.h"

#include "platform/ui/scrolling/collection_view.h"

#include <algorithm>
#include <set>

namespace velkaro {

std::shared_ptr<EmojiFlowLayout> EmojiFlowLayout::fromArchiveDefaults() {
    auto layout = std::make_shared<EmojiFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    layout->setHeaderReferenceSize({50, 50});
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    layout->setSectionInset({});
    return layout;
}

std::vector<ui::CollectionViewLayoutAttributes> EmojiFlowLayout::layoutAttributesForElementsInRect(const ui::Rect& rect) const {
    auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    auto view = collectionView();
    if (!view) return attributes;
    const ui::Point offset = view->contentOffset();
    const QString header = elementKindSectionHeader;
    auto isHeader = [&](const ui::CollectionViewLayoutAttributes& a) {
        return a.category == ui::CollectionElementCategory::SupplementaryView && a.elementKind == header;
    };

    // A header's own place can lie outside the rectangle while its section's cells are inside, so
    // the base may leave it out; those sections are collected here.
    std::set<int> missing;
    for (const auto& a : attributes)
        if (a.category == ui::CollectionElementCategory::Cell) missing.insert(a.indexPath.section);
    for (const auto& a : attributes)
        if (isHeader(a)) missing.erase(a.indexPath.section);
    for (int section : missing)
        if (auto added = layoutAttributesForSupplementaryView(header, {section, 0})) attributes.push_back(*added);

    for (auto& a : attributes) {
        if (!isHeader(a)) continue;
        a.zIndex = headerZIndex;
        const int section = a.indexPath.section;
        const int count = view->numberOfItemsInSection(section);
        auto first = layoutAttributesForItem({section, 0});
        // Counts of 0 and 1 both ask for item 0, never for item -1.
        auto last = layoutAttributesForItem({section, count < 2 ? 0 : count - 1});
        // An empty section has no cell to hold its header: it stays where the base put it.
        if (!first || !last) continue;
        if (scrollDirection() == ui::CollectionViewScrollDirection::Horizontal) {
            // With cells from x 50 to 300, an offset of 0 gives 50, 120 gives 120 and 400 gives
            // 300.
            a.frame.origin.x = std::min(std::max(offset.x, first->frame.minX()), last->frame.maxX());
        } else {
            const double h = a.frame.size.height;
            // The header's height comes off both limits, so it rests above the first cell and ends
            // flush with the last one's bottom.
            a.frame.origin.y = std::min(std::max(offset.y, first->frame.minY() - h), last->frame.maxY() - h);
        }
    }
    return attributes;
}

}  // namespace velkaro
