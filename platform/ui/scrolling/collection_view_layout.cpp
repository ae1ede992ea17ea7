/*
 * Builds attributes for cells and supplementary views, and marks a layout stale so that its
 * collection's next layout pass prepares it again.
 */
#include "platform/ui/scrolling/collection_view_layout.h"

#include "platform/ui/scrolling/collection_view.h"

namespace ui {

CollectionViewLayoutAttributes CollectionViewLayoutAttributes::forCell(const IndexPath& path) {
    CollectionViewLayoutAttributes attributes;
    attributes.indexPath = path;
    return attributes;
}

CollectionViewLayoutAttributes CollectionViewLayoutAttributes::forSupplementaryView(const QString& kind, const IndexPath& path) {
    CollectionViewLayoutAttributes attributes;
    attributes.indexPath = path;
    attributes.category = CollectionElementCategory::SupplementaryView;
    attributes.elementKind = kind;
    return attributes;
}

void CollectionViewLayout::invalidateLayout() {
    prepared_ = false;
    // With no collection attached, only the flag changes; prepare() is never run from here.
    if (auto view = collectionView()) view->setNeedsLayout();
}

}  // namespace ui
