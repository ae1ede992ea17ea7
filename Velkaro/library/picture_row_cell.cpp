/*
 * Fills and lays out a table row made of an optional square picture and a text. The picture's
 * hidden flag links the two halves: show() sets it and asks for a layout, and layoutSubviews()
 * reads it.
 */
#include "Velkaro/library/picture_row_cell.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

namespace velkaro {

PictureRowCell::PictureRowCell(const QString& identifier) : TableViewCell(ui::TableViewCellStyle::Default, identifier) {}

void PictureRowCell::setUp() {
    TableViewCell::setUp();
    pictureView_ = ui::make<ui::ImageView>();
    pictureView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    pictureView_->setClipsToBounds(true);
    contentView()->addSubview(pictureView_);
    titleLabel_ = ui::make<ui::Label>();
    contentView()->addSubview(titleLabel_);
}

void PictureRowCell::show(const QString& title, const ui::Image& picture) {
    titleLabel_->setText(title);
    pictureView_->setImage(picture);
    pictureView_->setHidden(picture.isNull());
    setNeedsLayout();
}

void PictureRowCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    // Empties the row through show() too, so the null picture also hides the image view.
    show({}, {});
}

void PictureRowCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    double x = inset;
    if (!pictureView_->isHidden()) {
        pictureView_->setFrame({x, (bounds.height() - pictureSize) / 2, pictureSize, pictureSize});
        // With a picture the text starts at 16 + 36 + 8 = 60, without one at 16.
        x += pictureSize + inset / 2;
    }
    titleLabel_->setFrame({x, 0, std::max(0.0, bounds.width() - x - inset), bounds.height()});
}

}  // namespace velkaro
