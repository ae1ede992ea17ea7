/*
 * Turns a place into a drawn tile and hands it out as an image view masked to its side's bubble.
 * setLocation drops the old tile, has drawTile paint a new one on a background queue and keeps it
 * on the main thread; until then mediaView returns null. A generation number carried with each
 * drawing tells whether its place is still the current one.
 */
#include "Velkaro/scenes/messages/kit/kvt_location_media_item.h"

#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_media_view_bubble_image_masker.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/make.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velkaro {

namespace {
const QColor land(242, 239, 233);
const QColor street(255, 255, 255);
const QColor park(200, 228, 190);
const QColor pin(234, 67, 53);
}  // namespace

QImage KvtLocationMediaItem::drawTile(const KvtLocation& location, ui::Size size, double scale) {
    // The size is in points and the image in pixels: 210 x 150 at scale 2 makes 420 x 300, and the
    // device pixel ratio lets the drawing below stay in points. The minimum of 1 avoids a null
    // image, which QPainter cannot paint on.
    QImage tile(std::max(1, int(std::lround(size.width * scale))), std::max(1, int(std::lround(size.height * scale))), QImage::Format_RGB32);
    tile.setDevicePixelRatio(scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, size.width, size.height), land);
    // The street grid shifts with the place, so two places look apart.
    const double offsetX = std::fmod(std::abs(location.longitude) * 1e4, 40.0);
    // Both offsets lie from 0 to below 40: longitude -9.1393 gives about 33 and latitude 38.7223
    // about 23. The street loops start at minus the offset, so the first street begins on or
    // before the edge.
    const double offsetY = std::fmod(std::abs(location.latitude) * 1e4, 40.0);
    painter.setBrush(park);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(size.width * 0.62 - offsetX / 4, size.height * 0.12, size.width * 0.25, size.height * 0.3), 4, 4);
    painter.setPen(QPen(street, 5));
    for (double x = -offsetX; x < size.width; x += 40) painter.drawLine(QPointF(x, 0), QPointF(x + 12, size.height));
    painter.setPen(QPen(street, 3));
    for (double y = -offsetY; y < size.height; y += 34) painter.drawLine(QPointF(0, y), QPointF(size.width, y - 8));
    // The pin stands on the place, at the tile's centre.
    const QPointF foot(size.width / 2, size.height / 2);
    QPainterPath head;
    // The centre is 22 above the foot and the radius 9, so the circle's lowest point is 13 above
    // the foot, where the stem begins.
    head.addEllipse(QPointF(foot.x(), foot.y() - 22), 9, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pin);
    painter.drawPath(head);
    painter.setPen(QPen(pin.darker(130), 2));
    painter.drawLine(QPointF(foot.x(), foot.y() - 13), foot);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(foot.x(), foot.y() - 22), 3, 3);
    painter.end();
    return tile;
}

// The item must be owned by a shared_ptr, or weak_from_this gives an empty pointer. The completion
// runs only for a tile that is kept: not for a cleared place, nor for one replaced before its tile
// arrived.
void KvtLocationMediaItem::setLocation(const std::optional<KvtLocation>& location, std::function<void()> completion) {
    location_ = location;
    snapshot_ = {};
    cachedMapImageView_.reset();
    // Raised before the early return, so clearing the place also turns away a tile still being
    // drawn.
    const std::uint64_t generation = ++generation_;
    if (!location) return;
    // Size and scale are read here so that the background block works on copies and never touches
    // the item.
    const ui::Size size = mediaViewDisplaySize();
    const double scale = currentMetrics<ScreenMetrics>().scale;
    std::weak_ptr<KvtLocationMediaItem> weak = weak_from_this();
    foundation::DispatchQueue::global().async([weak, place = *location, size, scale, generation, completion = std::move(completion)] {
        QImage tile = drawTile(place, size, scale);
        // Kept on the main thread, where the list reads it.
        foundation::DispatchQueue::main().async(
            foundation::guard(weak, [tile = std::move(tile), scale, generation, completion](KvtLocationMediaItem& item) {
                if (item.generation_ != generation) return;
                item.snapshot_ = ui::Image(tile, scale);
                if (completion) completion();
            }));
    });
}

void KvtLocationMediaItem::setAppliesMediaViewMaskAsOutgoing(bool outgoing) {
    KvtMediaItem::setAppliesMediaViewMaskAsOutgoing(outgoing);
    // The snapshot stays, since only the mask depends on the side.
    cachedMapImageView_.reset();
}

void KvtLocationMediaItem::clearCachedMediaViews() {
    KvtMediaItem::clearCachedMediaViews();
    cachedMapImageView_.reset();
}

std::shared_ptr<ui::View> KvtLocationMediaItem::mediaView() {
    if (!location_ || snapshot_.isNull()) return nullptr;
    if (!cachedMapImageView_) {
        auto view = ui::make<ui::ImageView>(snapshot_);
        view->setFrame(ui::Rect({0, 0}, mediaViewDisplaySize()));
        view->setContentMode(ui::ContentMode::ScaleAspectFill);
        view->setClipsToBounds(true);
        KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(kitPictures(), *view, appliesMediaViewMaskAsOutgoing());
        cachedMapImageView_ = view;
    }
    return cachedMapImageView_;
}

bool KvtLocationMediaItem::isEqualToMedia(const KvtMessageMediaData& other) const {
    const auto* place = dynamic_cast<const KvtLocationMediaItem*>(&other);
    return KvtMediaItem::isEqualToMedia(other) && place && place->location_ == location_;
}

// Shifting the longitude's hash keeps equal coordinates from cancelling out: without it {1, 1} and
// {2, 2} would hash alike.
std::size_t KvtLocationMediaItem::hash() const {
    if (!location_) return KvtMediaItem::hash();
    return KvtMediaItem::hash() ^ std::hash<double>{}(location_->latitude) ^ (std::hash<double>{}(location_->longitude) << 1);
}

}  // namespace velkaro
