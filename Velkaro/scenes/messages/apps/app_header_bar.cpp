/*
 * Builds a header's pieces in setUp and places them by hand in a single layout pass. The setters
 * swap pictures or the hairline's look and ask for layout; layoutSubviews then works inwards from
 * both edges and gives the text the width that is left. Plain fields such as pictureSide are read
 * afresh in each pass, so code that changes one must ask for layout itself.
 */
#include "Velkaro/scenes/messages/apps/app_header_bar.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double subtitleGap = 4;

// A view without a picture counts as zero by zero: it takes no width, though the gaps beside it
// stay.
ui::Size sizeOf(const ui::ImageView& view) { return view.image().isNull() ? ui::Size{} : view.image().size(); }

}  // namespace

void AppHeaderBar::setUp() {
    ui::View::setUp();
    backView = ui::make<ui::ImageView>();
    pictureView = ui::make<ui::ImageView>();
    pictureView->setClipsToBounds(true);
    pictureView->setContentMode(ui::ContentMode::ScaleAspectFill);
    nameLabel = ui::make<ui::Label>();
    subtitleLabel = ui::make<ui::Label>();
    // layoutSubviews reads this flag to choose between one line and two, so showing the label also
    // moves the name up.
    subtitleLabel->setHidden(true);
    hairline = ui::make<ui::View>();
    hairline->setBackgroundColor(ui::Color::white(2.0 / 3, 0.5));
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(backView), std::static_pointer_cast<ui::View>(pictureView),
                                                   std::static_pointer_cast<ui::View>(nameLabel), std::static_pointer_cast<ui::View>(subtitleLabel), hairline})
        addSubview(piece);
}

void AppHeaderBar::setBack(const ui::Image& picture) {
    backView->setImage(picture);
    setNeedsLayout();
}

void AppHeaderBar::setRightPictures(const std::vector<ui::Image>& pictures) {
    // The views must leave the header before the list is cleared, since the superview would
    // otherwise go on showing them.
    for (const auto& view : rightViews) view->removeFromSuperview();
    rightViews.clear();
    for (const auto& picture : pictures) {
        rightViews.push_back(ui::make<ui::ImageView>(picture));
        addSubview(rightViews.back());
    }
    setNeedsLayout();
}

void AppHeaderBar::setSubtitlePictures(const std::vector<ui::Image>& pictures) {
    for (const auto& view : subtitlePictures) view->removeFromSuperview();
    subtitlePictures.clear();
    for (const auto& picture : pictures) {
        subtitlePictures.push_back(ui::make<ui::ImageView>(picture));
        addSubview(subtitlePictures.back());
    }
    setNeedsLayout();
}

void AppHeaderBar::setHairline(const ui::Color& colour, double height) {
    hairline->setBackgroundColor(colour);
    hairlineHeight = height;
    setNeedsLayout();
}

void AppHeaderBar::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width, height = bounds().size.height;
    const ui::Size back = sizeOf(*backView);
    backView->setFrame({backInset, (height - back.height) / 2, back.width, back.height});
    // With backInset 12 and an arrow 10 wide, the arrow ends at 22. Without a picture the text
    // starts at 22 + 12 = 34; with pictureSide 40 the picture starts at 22 + 16 = 38 and the text
    // at 38 + 40 + 12 = 90.
    double x = backView->frame().maxX() + (pictureSide > 0 ? pictureGap : sideInset);
    pictureView->setHidden(pictureSide <= 0);
    if (pictureSide > 0) {
        pictureView->setFrame({x, (height - pictureSide) / 2, pictureSide, pictureSide});
        pictureView->layer()->setCornerRadius(pictureSide / 2);
        x += pictureSide + sideInset;
    }
    double right = width - sideInset;
    // Runs from the last picture to the first, so the vector's order reads left to right on
    // screen. At width 390 with two pictures 24 wide, the last spans 354 to 378, the first 314 to
    // 338, and right ends at 298.
    for (auto view = rightViews.rbegin(); view != rightViews.rend(); ++view) {
        const ui::Size size = sizeOf(**view);
        (*view)->setFrame({right - size.width, (height - size.height) / 2, size.width, size.height});
        right -= size.width + rightSpacing;
    }
    // Held at 0 when the buttons leave no room, so the labels never get a negative width.
    const double textWidth = std::max(0.0, right - x);
    const double nameHeight = nameLabel->font().lineHeight();
    // Pictures alone also make a second line; its height then still comes from the hidden label's
    // font.
    const bool twoLines = !subtitleLabel->isHidden() || !subtitlePictures.empty();
    const double subtitleHeight = twoLines ? subtitleLabel->font().lineHeight() : 0;
    // Both lines are centred as one block: height 44 with lines of 20 and 14 puts the name at 5
    // and the second line at 25.
    const double top = (height - nameHeight - subtitleHeight) / 2;
    nameLabel->setFrame({x, top, textWidth, nameHeight});
    double lineX = x;
    if (!subtitleLabel->isHidden()) {
        // Takes no more than the text's own width, so that the pictures follow right behind it.
        const double textSize = std::min(textWidth, subtitleLabel->sizeThatFits({textWidth, subtitleHeight}).width);
        subtitleLabel->setFrame({x, top + nameHeight, textSize, subtitleHeight});
        lineX += textSize + subtitleGap;
    }
    for (const auto& picture : subtitlePictures) {
        const ui::Size size = sizeOf(*picture);
        picture->setFrame({lineX, top + nameHeight + (subtitleHeight - size.height) / 2, size.width, size.height});
        lineX += size.width + subtitleGap;
    }
    hairline->setFrame({0, height - hairlineHeight, width, hairlineHeight});
}

}  // namespace velkaro
