/*
 * Places a reusable view from layout attributes, and gives each cell a content view that layout
 * keeps as large as the cell.
 */
#include "platform/ui/scrolling/collection_view_cell.h"

namespace ui {

void CollectionReusableView::applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes) {
    const Rect& frame = attributes.frame;
    // The transform is cleared while size and centre go in; the kept bounds origin leaves any
    // inner scroll alone.
    setTransform3D({});
    setBounds(Rect(bounds().origin, frame.size));
    setCenter(frame.center());
    setTransform3D(attributes.transform3D);
    setAlpha(attributes.alpha);
    setHidden(attributes.hidden);
    layer()->setZPosition(attributes.zIndex);
}

CollectionViewCell::CollectionViewCell() : contentView_(ui::make<View>()) {}

void CollectionViewCell::setUp() {
    CollectionReusableView::setUp();
    insertSubview(contentView_, 0);
}

void CollectionViewCell::layoutSubviews() {
    CollectionReusableView::layoutSubviews();
    contentView_->setFrame(bounds());
}

void CollectionViewCell::prepareForReuse() {
    selected_ = false;
    highlighted_ = false;
}

}  // namespace ui
