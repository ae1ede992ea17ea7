/*
 * Builds the video's bubble view on demand and keeps it for later calls. Whatever the view depends
 * on here, the file, the readiness and the side, drops the kept view when set, so the next
 * mediaView call builds a new one.
 */
#include "Velkaro/scenes/messages/kit/kvt_video_media_item.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_media_view_bubble_image_masker.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/make.h"

#include <QHash>

namespace velkaro {

namespace {
const ui::Color systemLightGray(2.0 / 3, 2.0 / 3, 2.0 / 3, 1);
}

void KvtVideoMediaItem::setFileUrl(const QUrl& url) {
    fileUrl_ = url;
    cachedVideoImageView_.reset();
}

void KvtVideoMediaItem::setIsReadyToPlay(bool ready) {
    isReadyToPlay_ = ready;
    cachedVideoImageView_.reset();
}

void KvtVideoMediaItem::setAppliesMediaViewMaskAsOutgoing(bool outgoing) {
    // The base class has to take the new side, since mediaView reads it back when it rebuilds.
    KvtMediaItem::setAppliesMediaViewMaskAsOutgoing(outgoing);
    cachedVideoImageView_.reset();
}

void KvtVideoMediaItem::clearCachedMediaViews() {
    KvtMediaItem::clearCachedMediaViews();
    cachedVideoImageView_.reset();
}

std::shared_ptr<ui::View> KvtVideoMediaItem::mediaView() {
    // Checked before the cache, so a caller must expect null until there is a URL and the video is
    // ready.
    if (fileUrl_.isEmpty() || !isReadyToPlay_) return nullptr;
    if (!cachedVideoImageView_) {
        auto view = ui::make<ui::ImageView>(kvt_imageMaskedWithColor(kitPictures().play, systemLightGray));
        view->setBackgroundColor(ui::Color::black());
        view->setFrame(ui::Rect({0, 0}, mediaViewDisplaySize()));
        // The symbol keeps its own size in the middle.
        view->setContentMode(ui::ContentMode::Center);
        view->setClipsToBounds(true);
        KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(kitPictures(), *view, appliesMediaViewMaskAsOutgoing());
        cachedVideoImageView_ = view;
    }
    return cachedVideoImageView_;
}

bool KvtVideoMediaItem::isEqualToMedia(const KvtMessageMediaData& other) const {
    const auto* video = dynamic_cast<const KvtVideoMediaItem*>(&other);
    // The cast gives null for another kind of media, so video is tested before its fields are
    // read.
    return KvtMediaItem::isEqualToMedia(other) && video && video->fileUrl_ == fileUrl_ && video->isReadyToPlay_ == isReadyToPlay_;
}

// Readiness is left out: items differing only in that share a hash but still compare unequal,
// which hashing allows.
std::size_t KvtVideoMediaItem::hash() const { return KvtMediaItem::hash() ^ qHash(fileUrl_); }

}  // namespace velkaro
