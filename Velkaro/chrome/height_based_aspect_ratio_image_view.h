#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

// An image view laid out by its height: one constraint keeps its width at the height times the
// picture's aspect ratio. Set pictures through this class so the ratio follows.
class HeightBasedAspectRatioImageView : public ui::ImageView {
public:
    HeightBasedAspectRatioImageView();
    void setImage(const ui::Image& image);
    const ui::LayoutConstraintPtr& ratioConstraint() const { return ratioConstraint_; }

private:
    void updateRatioLayout();

    ui::LayoutConstraintPtr ratioConstraint_;
};

}  // namespace velkaro
