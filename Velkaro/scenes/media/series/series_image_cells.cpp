/*
 * Builds the two picture cells, a list row and a strip page, through one shared helper, so both
 * stretch their image over the whole cell in the same way.
 */
#include "Velkaro/scenes/media/series/series_image_cells.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

std::shared_ptr<ui::ImageView> fillingImageView(ui::View& cell) {
    auto image = ui::make<ui::ImageView>();
    image->setContentMode(ui::ContentMode::ScaleToFill);
    cell.addSubview(image);
    // The edges are tied to the superview, so the image has to be in the cell first.
    pinEdgesToSuperview(image);
    return image;
}

}  // namespace

void SeriesImageCell::setUp() {
    SwipeRowCell::setUp();
    fullImageView = fillingImageView(*this);
}

void SeriesImageItemCell::setUp() {
    ui::CollectionViewCell::setUp();
    fullImageView = fillingImageView(*this);
}

}  // namespace velkaro
