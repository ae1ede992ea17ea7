/*
 * Builds a thumbnail cell from a rounded picture, a delete button and a live-photo mark, and
 * places them by hand. The subviews are made once and kept through reuse, while the cell's user
 * supplies pictures and the delete closure. Layout sizes both badges from their pictures, so a new
 * badge picture needs another layout pass.
 */
#include "Velkaro/scenes/messages/input/kvt_messages_input_image_collection_view_cell.h"

#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double imageSide = 4, imageTopBottom = 6;
constexpr double badgeTop = 10, deleteRight = 8, liveLeft = 8;

}  // namespace

void KvtMessagesInputImageCollectionViewCell::setUp() {
    ui::CollectionViewCell::setUp();
    imageView = ui::make<ui::ImageView>();
    imageView->setClipsToBounds(true);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->layer()->setCornerRadius(cornerRadius);
    addSubview(imageView);
    deleteButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    addSubview(deleteButton);
    // The button is the cell's own, so it never outlives the cell it reports.
    deleteButton->addAction([this](ui::Control&) {
        if (deleteCallback) deleteCallback(*this);
    }, ui::ControlEventTouchUpInside);
    livePhotoFlagImageView = ui::make<ui::ImageView>();
    livePhotoFlagImageView->setHidden(true);
    addSubview(livePhotoFlagImageView);
}

void KvtMessagesInputImageCollectionViewCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Otherwise a recycled cell could still report taps to its previous user.
    deleteCallback = nullptr;
}

void KvtMessagesInputImageCollectionViewCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const ui::Rect b = bounds();
    // Clamped because a cell can be narrower than its margins: at width 0 the sum would be -8.
    imageView->setFrame({imageSide, imageTopBottom, std::max(0.0, b.size.width - 2 * imageSide), std::max(0.0, b.size.height - 2 * imageTopBottom)});
    const ui::Size badge = deleteButton->currentImage().size();
    // Kept to the right edge: in a cell 160 wide, a badge 24 wide starts at 160 - 8 - 24 = 128.
    deleteButton->setFrame({b.size.width - deleteRight - badge.width, badgeTop, badge.width, badge.height});
    const ui::Size live = livePhotoFlagImageView->image().size();
    livePhotoFlagImageView->setFrame({liveLeft, badgeTop, live.width, live.height});
}

}  // namespace velkaro
