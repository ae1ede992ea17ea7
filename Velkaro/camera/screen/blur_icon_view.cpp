#include "Velkaro/camera/screen/blur_icon_view.h"

#include "platform/ui/layers/layer.h"

#include <algorithm>

namespace velkaro {

void BlurIconView::setUp() {
    View::setUp();
    blurView_ = ui::make<CustomBlurEffectView>(CustomBlurEffect::defaultRadius, std::nullopt, 0.8);
    iconImageView_ = ui::make<ui::ImageView>();
    addSubview(blurView_);
    addSubview(iconImageView_);
    blurView_->setMaterialAlpha(materialAlpha);
    blurView_->applyMaterialAlpha();
    blurView_->setClipsToBounds(true);
}

void BlurIconView::layoutSubviews() {
    View::layoutSubviews();
    const ui::Rect area = bounds();
    // The plate is a circle as high as the view, centred; the icon keeps its size, centred, within the view.
    const double side = std::min(area.height(), area.width());
    blurView_->setFrame({(area.width() - side) / 2, 0, side, side});
    blurView_->layer()->setCornerRadius(side / 2);
    ui::Size icon = iconImageView_->image().size();
    icon = {std::min(icon.width, area.width()), std::min(icon.height, area.height())};
    iconImageView_->setFrame({(area.width() - icon.width) / 2, (area.height() - icon.height) / 2, icon.width, icon.height});
}

}  // namespace velkaro
