#include "Velkaro/uikit/aspect_ratio_image_view.h"

#include "platform/ui/layout/layout_anchor.h"

#include <cmath>

namespace velkaro {

namespace {

// Replaces `constraint` with dependent = ratio x independent; a ratio that is not finite (a
// picture of zero size) leaves it as it was.
void replaceRatioConstraint(ui::LayoutConstraintPtr& constraint, const ui::LayoutAnchor& dependent,
                            const ui::LayoutAnchor& independent, double numerator, double denominator) {
    if (!(denominator > 0) || !std::isfinite(numerator / denominator)) return;
    if (constraint) constraint->setActive(false);
    constraint = dependent.constraintEqualTo(independent, numerator / denominator, 0);
    constraint->setActive(true);
}

}  // namespace

void AspectRatioImageView::setImage(const ui::Image& image) {
    ImageView::setImage(image);
    updateRatioLayout();
}

void AspectRatioImageView::updateRatioLayout() {
    if (image().isNull()) return;
    auto self = ui::anchors(shared_from_this());
    replaceRatioConstraint(ratioLayout_, self.height, self.width, image().size().height, image().size().width);
}

void HeightBasedAspectRatioImageView::setImage(const ui::Image& image) {
    ImageView::setImage(image);
    updateRatioLayout();
}

void HeightBasedAspectRatioImageView::updateRatioLayout() {
    if (image().isNull()) return;
    auto self = ui::anchors(shared_from_this());
    replaceRatioConstraint(ratioLayout_, self.width, self.height, image().size().width, image().size().height);
}

}  // namespace velkaro
