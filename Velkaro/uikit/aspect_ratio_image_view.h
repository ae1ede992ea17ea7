#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

// An image view that keeps its picture's aspect ratio through one required constraint on itself:
// one side follows the other. A picture without a finite ratio (no picture, zero size) keeps the
// last constraint.
class RatioImageView : public ui::ImageView {
public:
    enum class Follows { HeightFollowsWidth, WidthFollowsHeight };

    void setImage(const ui::Image& image);
    const ui::LayoutConstraintPtr& ratioLayout() const { return ratioLayout_; }
    void updateRatioLayout();

protected:
    explicit RatioImageView(Follows follows) : follows_(follows) {}

private:
    Follows follows_;
    ui::LayoutConstraintPtr ratioLayout_;
};

// The height follows the width.
class AspectRatioImageView : public RatioImageView {
public:
    AspectRatioImageView() : RatioImageView(Follows::HeightFollowsWidth) {}
};

// The width follows the height (status bar icons laid out by height).
class HeightBasedAspectRatioImageView : public RatioImageView {
public:
    HeightBasedAspectRatioImageView() : RatioImageView(Follows::WidthFollowsHeight) {}
};

}  // namespace velkaro
