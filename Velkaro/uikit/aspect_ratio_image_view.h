#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

// An image view that keeps its picture's aspect ratio through one required constraint on itself:
// the height follows the width. A picture without a finite ratio (no picture, zero width) keeps
// the last constraint.
class AspectRatioImageView : public ui::ImageView {
public:
    void setImage(const ui::Image& image);
    const ui::LayoutConstraintPtr& ratioLayout() const { return ratioLayout_; }
    void updateRatioLayout();

private:
    ui::LayoutConstraintPtr ratioLayout_;
};

// The same with the width following the height (status bar icons laid out by height).
class HeightBasedAspectRatioImageView : public ui::ImageView {
public:
    void setImage(const ui::Image& image);
    const ui::LayoutConstraintPtr& ratioLayout() const { return ratioLayout_; }
    void updateRatioLayout();

private:
    ui::LayoutConstraintPtr ratioLayout_;
};

}  // namespace velkaro
