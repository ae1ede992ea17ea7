/*
 * Shows one tab bar item through an image view, a title label and a badge label. update() copies
 * the item's present state into these views and asks for layout; layoutSubviews() then measures
 * image and title and centres them as one stack. sizeThatFits() builds on the same measurements
 * without touching a frame. Nothing here listens to the item, so a changed item shows only after
 * another update().
 */
#include "platform/ui/bars/tab_bar_button.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/bars/tab_bar_item.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double titleGap = 2;      // between image and title
constexpr double badgePadding = 5;  // either side of the badge's text
constexpr double badgeOffset = 6;   // the badge's left edge from the image's centre

}  // namespace

TabBarButton::TabBarButton(std::shared_ptr<TabBarItem> item) : item_(std::move(item)) {
    imageView_ = ui::make<ImageView>();
    titleLabel_ = ui::make<Label>();
    titleLabel_->setFont(Font::systemFont(titleFontSize, FontWeight::Medium));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    badgeLabel_ = ui::make<Label>();
    badgeLabel_->setFont(Font::systemFont(badgeFontSize));
    badgeLabel_->setTextColor(Color::whiteColor());
    badgeLabel_->setTextAlignment(TextAlignment::Center);
    badgeLabel_->setClipsToBounds(true);
    badgeLabel_->layer()->setCornerRadius(badgeHeight / 2);
    // Touches land on the button, not on what it shows.
    for (const auto& part : {std::static_pointer_cast<View>(imageView_), std::static_pointer_cast<View>(titleLabel_),
                             std::static_pointer_cast<View>(badgeLabel_)})
        part->setUserInteractionEnabled(false);
}

void TabBarButton::update(const Color& selectedTint, const Color& unselectedTint) {
    // The parts join on the first update, since no shared pointer owns the button while its
    // constructor runs. The image view's parent stands for all three.
    if (!imageView_->superview()) {
        addSubview(imageView_);
        addSubview(titleLabel_);
        addSubview(badgeLabel_);
    }
    const Color& tint = isSelected() ? selectedTint : unselectedTint;
    Image image = isSelected() ? item_->selectedImage() : item_->image();
    // Only an image that left its mode open becomes a template taking the tint; an explicit mode
    // is kept.
    if (image.renderingMode() == ImageRenderingMode::Automatic) image = image.withRenderingMode(ImageRenderingMode::AlwaysTemplate);
    imageView_->setImage(image);
    imageView_->setTintColor(tint);
    titleLabel_->setText(item_->title());
    const auto& selectedTitle = TabBarItem::selectedTitleColorAppearance();
    titleLabel_->setTextColor(isSelected() && selectedTitle ? *selectedTitle : tint);
    setEnabled(item_->isEnabled());
    setAlpha(item_->isEnabled() ? 1 : 0.5);
    const auto& badge = item_->badgeValue();
    badgeLabel_->setHidden(!badge);
    badgeLabel_->setText(badge.value_or(QString()));
    badgeLabel_->setBackgroundColor(item_->badgeColor().value_or(defaultBadgeColor()));
    setNeedsLayout();
}

void TabBarButton::setFitsImage(bool fits) {
    if (fitsImage_ == fits) return;
    fitsImage_ = fits;
    setNeedsLayout();
}

Size TabBarButton::imageSize() const {
    Size size = imageView_->image().size();
    if (!fitsImage_) return size;
    // The 1.0 keeps small pictures from growing, and the inner std::max avoids dividing by zero
    // for an empty image. 60 by 17 gets the factor 28 / 60 and becomes 28 by about 7.9.
    double factor = std::min({1.0, maximumImageSide / std::max(size.width, 1.0), maximumImageSide / std::max(size.height, 1.0)});
    return {size.width * factor, size.height * factor};
}

double TabBarButton::imageBoxHeight() const {
    // Never below 28, so titles stay level across buttons whose pictures differ in height up to
    // that.
    return std::max(maximumImageSide, imageSize().height);
}

Size TabBarButton::sizeThatFits(Size) const {
    Size title = titleLabel_->sizeThatFits({0, 0});
    double width = std::max({maximumImageSide, imageSize().width, std::ceil(title.width)});
    return {width, imageBoxHeight() + titleGap + std::ceil(title.height)};
}

void TabBarButton::layoutSubviews() {
    Control::layoutSubviews();
    const Rect area = bounds();
    Size title = titleLabel_->sizeThatFits({0, 0});
    title.height = std::ceil(title.height);
    const double box = imageBoxHeight();
    // With a 12 high title the stack is 28 + 2 + 12 = 42, so 49 points leave 3.5 above it. In a
    // lower button it starts at the top edge and runs over the bottom.
    double top = area.minY() + std::max(0.0, (area.height() - (box + titleGap + title.height)) / 2);
    Size image = imageSize();
    imageView_->setFrame({area.midX() - image.width / 2, top + (box - image.height) / 2, image.width, image.height});
    titleLabel_->setFrame({area.minX(), top + box + titleGap, area.width(), title.height});
    if (!badgeLabel_->isHidden()) {
        // Text up to 8 points wide gives an 18 point circle; 16 points give 26.
        double width = std::max(badgeHeight, std::ceil(badgeLabel_->sizeThatFits({0, 0}).width) + 2 * badgePadding);
        badgeLabel_->setFrame({area.midX() + badgeOffset, top - 2, width, badgeHeight});
    }
}

}  // namespace ui
