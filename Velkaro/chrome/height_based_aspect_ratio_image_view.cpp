#include "Velkaro/chrome/height_based_aspect_ratio_image_view.h"

#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

HeightBasedAspectRatioImageView::HeightBasedAspectRatioImageView() { setContentMode(ui::ContentMode::ScaleAspectFit); }

void HeightBasedAspectRatioImageView::setImage(const ui::Image& image) {
    ui::ImageView::setImage(image);
    updateRatioLayout();
}

void HeightBasedAspectRatioImageView::updateRatioLayout() {
    if (ratioConstraint_) ratioConstraint_->setActive(false);
    ratioConstraint_.reset();
    const ui::Size size = image().size();
    // A picture without height has no ratio; the view then keeps its other constraints only.
    if (image().isNull() || size.height <= 0) return;
    // Anchors need the view in a shared pointer; a view outside one keeps its picture's own size.
    auto self = std::static_pointer_cast<ui::View>(weak_from_this().lock());
    if (!self) return;
    const auto own = ui::anchors(self);
    ratioConstraint_ = own.width.constraintEqualTo(own.height, size.width / size.height, 0);
    ratioConstraint_->setActive(true);
}

}  // namespace velkaro
