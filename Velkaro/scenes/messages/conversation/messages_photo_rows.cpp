/*
 * Turns a message into the media item its row shows. The drawable pictures are gathered first;
 * then one picture, a group on a look that does not fan, or a group too large to fan becomes a
 * single photo item, and a small group on a fanning look becomes an item with a card for each
 * picture. The options are copied onto the item before it is returned, ahead of any size or view
 * being asked for.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_rows.h"

#include "Velkaro/scenes/messages/conversation/messages_multiple_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_stack.h"
#include "Velkaro/uikit/image_helpers.h"

namespace velkaro {

namespace {

constexpr double fittedEdge = 640;
constexpr std::size_t mostFannedCards = 3;

bool drawable(const ui::Image& image) { return !image.isNull() && image.size().width > 0 && image.size().height > 0; }

// An animated picture passes through unscaled, so it keeps its frames.
ui::Image fitted(const ui::Image& image) { return image.frames().empty() ? scaledDownToFit(image, fittedEdge, fittedEdge) : image; }

}  // namespace

// Keeps the message's order and skips pictures without area. The last image stands in only when
// none are left and the message asks for it, and the message's own goes before the one passed in.
std::vector<ui::Image> drawablePictures(const MessageRecord& message, const std::optional<ui::Image>& lastPhoto) {
    std::vector<ui::Image> pictures;
    for (const auto& entry : message.images)
        if (entry.image && drawable(*entry.image)) pictures.push_back(*entry.image);
    if (pictures.empty() && message.needsLastImage) {
        if (message.lastImage && drawable(*message.lastImage)) pictures.push_back(*message.lastImage);
        else if (lastPhoto && drawable(*lastPhoto)) pictures.push_back(*lastPhoto);
    }
    return pictures;
}

std::shared_ptr<KvtMessageMediaData> makePhotoMedia(const MessageRecord& message, const PhotoRowOptions& options) {
    const std::vector<ui::Image> pictures = drawablePictures(message, options.lastPhoto);
    if (pictures.empty()) return nullptr;
    const auto tap = options.tap;
    // On os26 two or three pictures fan out, while four are drawn as one stack picture.
    if (pictures.size() == 1 || !MessagesPhotoLook::forLook(options.look).fansGroups || pictures.size() > mostFannedCards) {
        const bool single = pictures.size() == 1;
        const ui::Image shown = single ? fitted(pictures.front()) : fitted(makePhotoStackPicture(pictures, options.look));
        if (!drawable(shown)) return nullptr;
        auto item = std::make_shared<MessagesPhotoMediaItem>(shown);
        // A stack picture is not cropped to the bubble, as that would cut into its turned cards.
        item->useCrop = single;
        item->isLinkPreview = message.isLinkPreview;
        item->usesOS27Layout = options.usesOS27Layout;
        item->sizeScale = options.sizeScale;
        item->screenScale = options.screenScale;
        // Counts the message's entries, drawable or not; with no entries it is 0, which the item
        // treats like a single photo.
        item->imageCount = qint64(message.images.size());
        item->isMine = options.outgoing;
        item->look = MessagesPhotoLook::forLook(options.look);
        item->darkMode = options.dark;
        item->exportIcon = options.exportIcon;
        item->setAppliesMediaViewMaskAsOutgoing(options.outgoing);
        item->setKitPictures(options.kitPictures);
        // The viewer looks the tapped photo up among the script's own pictures.
        const ui::Image original = pictures.front();
        if (tap) item->setTapCallback([tap, original](const std::shared_ptr<ui::View>& view) { tap(view, original); });
        item->doubleTap = options.doubleTap;
        return item;
    }
    auto item = std::make_shared<MessagesMultiplePhotoMediaItem>();
    item->useCrop = false;
    item->images = pictures;
    item->isMine = options.outgoing;
    item->setAppliesMediaViewMaskAsOutgoing(options.outgoing);
    item->setKitPictures(options.kitPictures);
    if (tap) item->setTapCallback(tap);
    item->doubleTap = options.doubleTap;
    return item;
}

}  // namespace velkaro
