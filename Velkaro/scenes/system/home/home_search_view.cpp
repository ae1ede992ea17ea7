/*
 * Builds a capsule from a blur, a picture and a text, measures itself around them and centres the
 * pair. The subviews are created once, and applyStyle then fills them, so a size asked for earlier
 * measures empty content. Measuring and layout share the same picture size and spacing, which
 * keeps the pill's frame and its content in agreement.
 */
#include "Velkaro/scenes/system/home/home_search_view.h"

#include "Velkaro/model/language.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double contentSpacing = 4;
constexpr double verticalPad = 8;
constexpr double horizontalPad = 12;

}  // namespace

void HomeSearchView::setUp() {
    ui::View::setUp();
    effectView = ui::make<ui::VisualEffectView>(std::make_shared<ui::BlurEffect>(ui::BlurEffectStyle::Light));
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    label = ui::make<ui::Label>();
    label->setAdjustsFontSizeToFitWidth(true);
    addSubview(effectView);
    addSubview(imageView);
    addSubview(label);
}

void HomeSearchView::applyStyle(const HomeScreenLook& look, const ScreenLook& screenLook) {
    imageView->setImage(screenLook.picture(look.searchImageName));
    imageHeight_ = look.searchImageHeight.value_or(0);
    label->setTextColor(screenLook.color(ui::Color::whiteColor()));
    label->setFont(look.searchFont(screenLook.language()));
    label->setText(screenLook.language().search());
    for (const auto& content : {std::static_pointer_cast<ui::View>(imageView), std::static_pointer_cast<ui::View>(label)}) {
        content->setAlpha(look.searchContentAlpha);
    }
    contentAlpha_ = look.searchContentAlpha;
    applyPlayerBlurStyle(*effectView, look.look, screenLook.isDark());
    setNeedsLayout();
}

// Scales the picture to the look's height in proportion: 30 by 20 at height 10 becomes 15 by 10. A
// stored height of 0, used when the look gives none, keeps the natural size, and the second test
// avoids a division by zero.
ui::Size HomeSearchView::imageSize() const {
    const ui::Size natural = imageView->image().size();
    if (imageHeight_ <= 0 || natural.height <= 0) return natural;
    return {natural.width * imageHeight_ / natural.height, imageHeight_};
}

ui::Size HomeSearchView::fittingSize() const {
    const ui::Size image = imageSize(), text = label->intrinsicContentSize();
    const double width = image.width + contentSpacing + text.width + 2 * horizontalPad;
    const double height = std::max(image.height, text.height) + 2 * verticalPad;
    return {std::min(width, maximumWidth), height};
}

void HomeSearchView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    setClipsToBounds(true);
    layer()->setCornerRadius(bounds.height() / 2);
    effectView->setFrame(bounds);
    const ui::Size image = imageSize(), natural = label->intrinsicContentSize();
    // Where the width was capped, the text gives way and not the picture: in a pill 200 wide with
    // a picture of 15, it gets at most 200 - 24 - 15 - 4 = 157, and the label shrinks its font to
    // fit.
    const double textWidth = std::min(natural.width, bounds.width() - 2 * horizontalPad - image.width - contentSpacing);
    const double x = (bounds.width() - (image.width + contentSpacing + textWidth)) / 2;
    imageView->setFrame({x, (bounds.height() - image.height) / 2, image.width, image.height});
    label->setFrame({x + image.width + contentSpacing, (bounds.height() - natural.height) / 2, textWidth, natural.height});
}

}  // namespace velkaro
