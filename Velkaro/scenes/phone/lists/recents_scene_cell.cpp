/*
 * Builds and lays out a call or favourites row by hand, in one form with the caller's picture and
 * one with a round call icon in its place. The form is fixed at construction, setUp then creates
 * the views, and applyFontSizes and layoutSubviews rely on them. Layout fixes the info button and
 * date from the right edge, and the name and source take what is left between them and the picture
 * or icon.
 */
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double iconSide = 16;
constexpr double infoSide = 24;
constexpr double sideMargin = 16;

}  // namespace

RecentsSceneRecentsCell::RecentsSceneRecentsCell(const QString& reuseIdentifier, bool withPhoto)
    : RecentsSceneCell(ui::TableViewCellStyle::Default, reuseIdentifier), withPhoto_(withPhoto) {}

void RecentsSceneRecentsCell::setUp() {
    RecentsSceneCell::setUp();
    // Assigns the whole set of views in one step through the base class, so this must run before
    // any of them is used.
    static_cast<PhoneRowViews&>(*this) = PhoneRowViews::make(withPhoto_);
    iconView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // The order of adding is the stacking order, which puts the info button above the labels.
    for (const std::shared_ptr<ui::View>& piece :
         {std::static_pointer_cast<ui::View>(userIconView), std::static_pointer_cast<ui::View>(iconView), std::static_pointer_cast<ui::View>(nameLabel),
          std::static_pointer_cast<ui::View>(subLabel), std::static_pointer_cast<ui::View>(dateLabel), std::static_pointer_cast<ui::View>(infoButton)})
        contentView()->addSubview(piece);
}

void RecentsSceneRecentsCell::applyFontSizes() {
    // withSize changes the size alone and keeps the font's weight. The date follows the subtitle
    // size.
    nameLabel->setFont(nameLabel->font().withSize(titleFontSize));
    subLabel->setFont(subLabel->font().withSize(subtitleFontSize));
    dateLabel->setFont(dateLabel->font().withSize(subtitleFontSize));
}

// In a row 390 wide with a picture, the text starts at 16 + 44 + 12 = 72 and the info button at
// 390 - 14 - 24 = 352. A date 50 wide then starts at 290, so the name ends at 282 and is 210 wide.
void RecentsSceneRecentsCell::layoutSubviews() {
    RecentsSceneCell::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    const double width = bounds.size.width, height = bounds.size.height;
    double x = sideMargin;
    if (withPhoto_) {
        userIconView->setFrame({x, (height - userIconWidth) / 2, userIconWidth, userIconWidth});
        userIconView->layer()->setCornerRadius(userIconWidth / 2);
        x += userIconWidth + 12;
        // Has to be settled before the source label is placed, because that label moves right only
        // beside a visible icon.
        iconView->setHidden(iconView->image().isNull());
        iconView->setFrame({x, height / 2 + 2, iconSide * 0.8, iconSide * 0.8});
        iconView->layer()->setCornerRadius(0);
        iconView->setClipsToBounds(false);
    } else {
        iconView->setFrame({x, (height - iconSide) / 2, iconSide, iconSide});
        iconView->layer()->setCornerRadius(iconSide / 2);
        iconView->setClipsToBounds(true);
        x += iconSide + 8;
    }
    const double infoLeft = width - infoButtonTrailing - infoSide;
    infoButton->setFrame({infoLeft, (height - infoSide) / 2, infoSide, infoSide});
    // The date takes its natural width up to 110, so a long one cannot push the name out of the
    // row.
    const double dateWidth = std::min(110.0, dateLabel->sizeThatFits({width, height}).width);
    dateLabel->setFrame({infoLeft - dateSpacing - dateWidth, 0, dateWidth, height});
    const double textRight = dateLabel->frame().origin.x - 8;
    // For a row of 60 and a title of 17 the name starts at 11 and is 21 high, while the source
    // starts at 31, just below the middle.
    nameLabel->setFrame({x, height / 2 - titleFontSize - 2, textRight - x, titleFontSize + 4});
    // The small icon is 12.8 wide, so a step of 16 leaves 3.2 between it and the source.
    const double subLeft = withPhoto_ && !iconView->isHidden() ? x + iconSide : x;
    subLabel->setFrame({subLeft, height / 2 + 1, textRight - subLeft, subtitleFontSize + 4});
}

}  // namespace velkaro
