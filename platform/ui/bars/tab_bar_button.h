#pragma once

#include "platform/ui/controls/control.h"

#include <memory>

namespace ui {

class ImageView;
class Label;
class TabBarItem;

// How a tab bar shows one item: image above title, the badge at the image's top right.
class TabBarButton : public Control {
public:
    static constexpr double maximumImageSide = 28;
    static constexpr double badgeHeight = 18;
    static constexpr double badgeFontSize = 13;
    static constexpr double titleFontSize = 10;
    static Color defaultBadgeColor() { return Color(1, 59 / 255.0, 48 / 255.0); }

    explicit TabBarButton(std::shared_ptr<TabBarItem> item);

    const std::shared_ptr<TabBarItem>& item() const { return item_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    // Hidden while the item has no badge value.
    const std::shared_ptr<Label>& badgeLabel() const { return badgeLabel_; }

    // Off: the picture keeps its own size, and the image box grows to hold it.
    bool fitsImage() const { return fitsImage_; }
    void setFitsImage(bool fits);

    // Shows the item for its selection in these colours.
    void update(const Color& selectedTint, const Color& unselectedTint);
    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

private:
    Size imageSize() const;
    double imageBoxHeight() const;

    std::shared_ptr<TabBarItem> item_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> badgeLabel_;
    bool fitsImage_ = true;
};

}  // namespace ui
