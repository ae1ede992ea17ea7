/*
 * Lays out one comment row and sizes it by a scale. The constructor places the picture and the two
 * labels and ends with applyScale, which sets the fonts for the first time. After a change to
 * scale, applyScale must be called again, since the field is a plain number.
 */
#include "Velkaro/scenes/social/live/live_comment_cell.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double textGap = 8;

}  // namespace

LiveCommentCell::LiveCommentCell(ui::TableViewCellStyle style, const QString& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier),
      iconView(ui::make<CircleImageView>()),
      nameLabel(ui::make<ui::Label>()),
      commentLabel(ui::make<ui::Label>()) {
    const auto& content = contentView();
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(iconView), std::static_pointer_cast<ui::View>(nameLabel),
                                                  std::static_pointer_cast<ui::View>(commentLabel)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(part);
    }
    iconView->setContentMode(ui::ContentMode::ScaleAspectFill);
    commentLabel->setNumberOfLines(1);
    const auto box = ui::anchors(content), icon = ui::anchors(iconView), name = ui::anchors(nameLabel),
               text = ui::anchors(commentLabel);
    // Only the width has a constant; the height follows it, so applyScale changes one number and
    // the picture stays square.
    imageSizeConstraint = icon.width.constraintEqualToConstant(pictureSide);
    // The name ends and the comment begins at the row's middle, so the two lines meet there at any
    // font size. Their right edges may stop short of the row's edge but not pass it.
    ui::LayoutConstraint::activate(
        {icon.left.constraintEqualTo(box.left), icon.centerY.constraintEqualTo(box.centerY), imageSizeConstraint,
         icon.height.constraintEqualTo(icon.width), name.left.constraintEqualTo(icon.right, textGap),
         name.right.constraintLessThanOrEqualTo(box.right), name.bottom.constraintEqualTo(box.centerY),
         text.left.constraintEqualTo(name.left), text.right.constraintLessThanOrEqualTo(box.right),
         text.top.constraintEqualTo(box.centerY)});
    applyScale();
}

void LiveCommentCell::applyScale() {
    // Worked out from the base sizes, not the current ones, so repeated calls do not add up: a
    // scale of 1.5 gives a 54-point picture and 21-point fonts each time.
    imageSizeConstraint->setConstant(pictureSide * scale);
    nameLabel->setFont(ui::Font::systemFont(fontSize * scale, ui::FontWeight::Bold));
    commentLabel->setFont(ui::Font::systemFont(fontSize * scale, ui::FontWeight::Light));
}

}  // namespace velkaro
