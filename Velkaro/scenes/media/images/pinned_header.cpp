/*
 * Lays out a header picture in two steps: pinHeader places it once, and showHeader then swaps its
 * picture and height rule for each step.
 */
#include "Velkaro/scenes/media/images/pinned_header.h"

#include "Velkaro/model/file_settings.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

void pinHeader(const std::shared_ptr<ui::ImageView>& header, const std::shared_ptr<ui::View>& screenView) {
    header->setContentMode(ui::ContentMode::ScaleAspectFit);
    header->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Comes before the constraints, which need both views in one hierarchy to be activated.
    screenView->addSubview(header);
    const auto edges = ui::anchors(screenView), pinned = ui::anchors(header);
    ui::LayoutConstraint::activate({pinned.top.constraintEqualTo(edges.top), pinned.left.constraintEqualTo(edges.left),
                                    pinned.right.constraintLessThanOrEqualTo(edges.right)});
}

void showHeader(const std::shared_ptr<ui::ImageView>& header, ui::LayoutConstraintPtr& heightLayout, const SettingRead& setting) {
    const auto picture = setting.as<ImageFileSetting>();
    if (!picture) return;
    const QImage image = picture->loadImage();
    header->setImage(image.isNull() ? ui::Image() : ui::Image(image));
    if (image.isNull() || image.width() <= 0) return;
    // The old ratio has to go first, or two heights would be demanded at once. The caller keeps
    // the constraint between calls for this.
    if (heightLayout) heightLayout->setActive(false);
    const auto anchors = ui::anchors(header);
    // A 600 by 300 picture gets a height of 0.5 times the header's width.
    heightLayout = anchors.height.constraintEqualTo(anchors.width, double(image.height()) / image.width(), 0);
    heightLayout->setActive(true);
}

}  // namespace velkaro
