/*
 * Builds a footer from a row of icon views, a hairline and a coloured strip. The line and strip
 * are made once in setUp, the icon views anew with each setIcons call, and layoutSubviews
 * positions them all from the bottom edge upwards.
 */
#include "Velkaro/scenes/messages/apps/only_fan_input_footer.h"

#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

const ui::Color stripColour(0.87, 0.95, 0.99, 1);
const ui::Color lightGray = ui::Color::white(2.0 / 3);

}  // namespace

void OnlyFanInputFooter::setUp() {
    ui::View::setUp();
    setUserInteractionEnabled(false);
    line_ = ui::make<ui::View>();
    line_->setBackgroundColor(lightGray);
    strip_ = ui::make<ui::View>();
    strip_->setBackgroundColor(stripColour);
    addSubview(line_);
    addSubview(strip_);
}

void OnlyFanInputFooter::setIcons(const std::vector<ui::Image>& icons) {
    // The old views must leave the view tree before the list is cleared, or they would stay on
    // screen beside the new ones.
    for (const auto& shown : icons_) shown->removeFromSuperview();
    icons_.clear();
    for (const auto& icon : icons) {
        auto view = ui::make<ui::ImageView>(icon);
        addSubview(view);
        icons_.push_back(std::move(view));
    }
    // New icon views get their frames only in layoutSubviews, so a pass has to be requested.
    setNeedsLayout();
}

void OnlyFanInputFooter::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    // The strip goes first because the line reads its frame: at a height of 60 they start at 40
    // and 39.5.
    strip_->setFrame({0, b.maxY() - stripHeight, b.width(), stripHeight});
    line_->setFrame({0, strip_->frame().minY() - lineHeight, b.width(), lineHeight});
    // The icons stand centred in the room above the hairline.
    const double room = std::max(0.0, line_->frame().minY());
    double x = iconLeft;
    for (const auto& icon : icons_) {
        const ui::Size size = icon->image().size();
        icon->setFrame({x, (room - size.height) / 2, size.width, size.height});
        x += size.width + iconSpacing;
    }
}

}  // namespace velkaro
