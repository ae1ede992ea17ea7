#include "Velkaro/uikit/aspect_ratio_image_view.h"

#include "platform/ui/layout/layout_anchor.h"

#include <cmath>

namespace velkaro {

void RatioImageView::setImage(const ui::Image& image) {
    ImageView::setImage(image);
    updateRatioLayout();
}

void RatioImageView::updateRatioLayout() {
    if (image().isNull()) return;
    const ui::Size size = image().size();
    const bool heightFollows = follows_ == Follows::HeightFollowsWidth;
    const double numerator = heightFollows ? size.height : size.width;
    const double denominator = heightFollows ? size.width : size.height;
    // A picture of zero size has no ratio: the last constraint stays.
    if (!(denominator > 0) || !std::isfinite(numerator / denominator)) return;
    auto self = ui::anchors(shared_from_this());
    const ui::LayoutAnchor& dependent = heightFollows ? self.height : self.width;
    const ui::LayoutAnchor& independent = heightFollows ? self.width : self.height;
    if (ratioLayout_) ratioLayout_->setActive(false);
    ratioLayout_ = dependent.constraintEqualTo(independent, numerator / denominator, 0);
    ratioLayout_->setActive(true);
}

}  // namespace velkaro
