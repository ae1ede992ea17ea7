/*
 * Builds the row of pictures in a stack view: each picture goes into a box, the box is arranged in
 * the bar and then handed back to the caller. Items stand in the order of the calls. The bar is
 * held by reference, so it must outlive this object.
 */
#include "Velkaro/scenes/social/live/live_bar_items.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double inset = 8, commentBoxHeight = 44;

}  // namespace

// Taking a view out of the arranged list leaves it among the bar's subviews, so each item needs
// both removals. The loop runs over a copy, since the list changes with each removal.
void LiveBarItems::clear() {
    const auto items = bar_.arrangedSubviews();
    for (const auto& item : items) {
        bar_.removeArrangedSubview(item);
        item->removeFromSuperview();
    }
}

std::shared_ptr<ui::View> LiveBarItems::addCommentBox(const QString& pictureName) {
    const auto box = ui::make<ui::View>();
    const auto image = ui::make<ui::ImageView>(picture_(pictureName));
    image->setContentMode(ui::ContentMode::ScaleAspectFit);
    image->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->addSubview(image);
    const auto outer = ui::anchors(box), inner = ui::anchors(image);
    ui::LayoutConstraint::activate({inner.left.constraintEqualTo(outer.left, inset), inner.right.constraintEqualTo(outer.right, -inset),
                                    inner.centerY.constraintEqualTo(outer.centerY), inner.height.constraintEqualToConstant(commentBoxHeight)});
    bar_.addArrangedSubview(box);
    return box;
}

std::shared_ptr<ui::View> LiveBarItems::addIcon(const QString& pictureName, double width) {
    const auto box = ui::make<ui::View>();
    const auto image = ui::make<ui::ImageView>(picture_(pictureName));
    image->setContentMode(ui::ContentMode::ScaleAspectFit);
    box->addSubview(image);
    // With 8 points on each side, a 44-point box leaves 28 points for the picture's width.
    pinEdgesToSuperview(image, inset);
    ui::LayoutConstraint::activate({ui::anchors(box).width.constraintEqualToConstant(width)});
    bar_.addArrangedSubview(box);
    return box;
}

}  // namespace velkaro
