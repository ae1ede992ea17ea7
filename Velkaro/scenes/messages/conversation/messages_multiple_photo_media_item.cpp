#include "Velkaro/scenes/messages/conversation/messages_multiple_photo_media_item.h"

#include "Velkaro/uikit/image_helpers.h"
#include "platform/foundation/lifetime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {

namespace {

constexpr double cardWidth = 150;
constexpr double cardHeight = 200;
constexpr double cardTop = 8;
constexpr double cardCornerRadius = 16;
constexpr double fitEdge = 200;
constexpr double bottomRoom = 66;

}  // namespace

MessagesMultiplePhotoMediaItem::ImageView::ImageView(const ui::Image& shown, std::optional<ui::Image> original)
    : ui::ImageView(shown), originalImage(std::move(original)) {}

void MessagesMultiplePhotoMediaItem::ImageView::didTap() {
    if (!originalImage) return;
    foundation::guard(tapCallback, [this](const TapCallback& callback) {
        if (callback) callback(std::static_pointer_cast<ImageView>(shared_from_this()), *originalImage);
    })();
}

MessagesMultiplePhotoMediaItem::MessagesMultiplePhotoMediaItem() : KvtPhotoMediaItem(ui::Image()) {}

std::size_t MessagesMultiplePhotoMediaItem::hash() const {
    std::size_t value = KvtMediaItem::hash();
    for (const auto& image : images) value = value * 31 + std::hash<qint64>{}(image.pixels().cacheKey());
    return value;
}

const std::shared_ptr<ui::View>& MessagesMultiplePhotoMediaItem::customView() const {
    if (customView_) return customView_;
    const int n = int(images.size());
    const double height = n == 0 ? bottomRoom : cardStep * n + bottomRoom;
    customHeight_ = height;
    customView_ = ui::make<ui::View>(ui::Rect(0, 0, viewWidth, height));
    for (int i = 0; i < std::min(n, drawnCards); ++i) {
        const ui::Image& original = images[i];
        const ui::Size size = original.size();
        ui::Image shown;
        if (size.width > 0 && size.height > 0) {
            const double f = std::min({fitEdge / size.height, fitEdge / size.width, 1.0});
            shown = resizedToScreenScale(original, size.width * f, size.height * f);
        }
        auto card = ui::make<ImageView>(shown, original);
        const std::weak_ptr<ImageView> weakCard = card;
        MessagesPhotoTaps::wire(card, foundation::guard(weakCard, [](ImageView& tapped) { tapped.didTap(); }), doubleTap);
        card->setContentMode(ui::ContentMode::ScaleAspectFill);
        card->layer()->setCornerRadius(cardCornerRadius);
        card->setClipsToBounds(true);
        card->setUserInteractionEnabled(true);
        card->tapCallback = tap_;
        // Odd parity tilts left, even right; the stack's last card always lands left.
        const bool odd = ((i ^ n) & 1) != 0;
        const double angle = (odd ? -1 : 1) * std::numbers::pi / 180;
        const double x = odd ? 8 : 50;
        card->setTransform(ui::AffineTransform::identity().translatedBy(75, 100).rotatedBy(angle).translatedBy(-75, -100));
        // The card's untilted place; the tilt turns it about its bottom-right corner.
        card->setBounds({0, 0, cardWidth, cardHeight});
        card->setCenter({x + cardWidth / 2, cardStep * i + cardTop + cardHeight / 2});
        customView_->addSubview(card);
    }
    return customView_;
}

ui::Size MessagesMultiplePhotoMediaItem::mediaViewDisplaySize() const {
    const double width = std::min(viewWidth, KvtMediaItem::defaultDisplaySize.width);
    // From the height it was built with: the cell resizes the view itself.
    customView();
    return {width, customHeight_ / viewWidth * width};
}

std::shared_ptr<ui::View> MessagesMultiplePhotoMediaItem::mediaView() { return customView(); }

}  // namespace velkaro
