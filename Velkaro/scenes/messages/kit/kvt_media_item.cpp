/*
 * Provides what media items have in common, and the photo item built on it: views are made on
 * first request, masked to a bubble, cached and handed out again. A change of side, of kit
 * pictures or of the photo, or a memory warning, drops the views it affects, and the next request
 * builds new ones. The base knows only its placeholder, so a subclass with views of its own
 * overrides the clearing methods and calls the base from them.
 */
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_media_view_bubble_image_masker.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controls/activity_indicator_view.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {
constexpr double placeholderDarkening = 0.4;
const ui::Rect placeholderFrame(0, 0, 200, 120);

// The grey placeholder with a centred spinner.
std::shared_ptr<ui::View> placeholderWithActivityIndicator() {
    auto view = ui::make<ui::View>(placeholderFrame);
    view->setBackgroundColor(kvt_messageBubbleLightGrayColor());
    view->setUserInteractionEnabled(false);
    view->setClipsToBounds(true);
    auto spinner = ui::make<ui::ActivityIndicatorView>();
    spinner->setColor(kvt_colorByDarkeningColorWithValue(kvt_messageBubbleLightGrayColor(), placeholderDarkening));
    // The view is built at 200 x 120 and resized later; flexible margins on all sides keep the
    // spinner in the middle, moving it from (100, 60) to (105, 75) at the default 210 x 150.
    spinner->setAutoresizingMask(ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleRightMargin |
                                 ui::AutoresizingFlexibleTopMargin | ui::AutoresizingFlexibleBottomMargin);
    spinner->setCenter(placeholderFrame.center());
    spinner->startAnimating();
    view->addSubview(spinner);
    return view;
}
}  // namespace

KvtMediaItem::KvtMediaItem(bool maskAsOutgoing) : maskAsOutgoing_(maskAsOutgoing) {
    // The callback holds a bare this, so its registration is tied to the item's lifetime token.
    // The call in it is virtual, so a warning also drops a subclass's views.
    foundation::NotificationCenter::defaultCenter().addObserver(KvtMessagesCollectionViewFlowLayout::memoryWarningNotification,
                                                               lifetime_.token(),
                                                               [this](const foundation::Notification&) { clearCachedMediaViews(); });
}

void KvtMediaItem::setAppliesMediaViewMaskAsOutgoing(bool outgoing) {
    maskAsOutgoing_ = outgoing;
    cachedPlaceholderView_.reset();
}

void KvtMediaItem::clearCachedMediaViews() { cachedPlaceholderView_.reset(); }

void KvtMediaItem::setKitPictures(const KvtMessagesPictures& pictures) {
    kitPictures_ = pictures;
    // Virtual, so a subclass's views masked from the earlier pictures go too.
    clearCachedMediaViews();
}

std::shared_ptr<ui::View> KvtMediaItem::mediaPlaceholderView() {
    if (!cachedPlaceholderView_) {
        const ui::Size size = mediaViewDisplaySize();
        cachedPlaceholderView_ = placeholderWithActivityIndicator();
        // Sized before masking, so that the masker gets the view at its final size.
        cachedPlaceholderView_->setFrame(ui::Rect({0, 0}, size));
        KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(kitPictures_, *cachedPlaceholderView_, maskAsOutgoing_);
    }
    return cachedPlaceholderView_;
}

// Media that is no KvtMediaItem fails the cast and is unequal. kind is virtual, so a photo and a
// location on the same side differ even though this method knows neither type.
bool KvtMediaItem::isEqualToMedia(const KvtMessageMediaData& other) const {
    if (this == &other) return true;
    const auto* item = dynamic_cast<const KvtMediaItem*>(&other);
    return item && item->kind() == kind() && item->maskAsOutgoing_ == maskAsOutgoing_;
}

KvtPhotoMediaItem::KvtPhotoMediaItem(ui::Image image) : image_(std::move(image)) {}

void KvtPhotoMediaItem::setImage(const ui::Image& image) {
    image_ = image;
    // Both views show the old picture; the placeholder shows none and may stay.
    cachedImageView_.reset();
    cachedImageView2_.reset();
}

void KvtPhotoMediaItem::setAppliesMediaViewMaskAsOutgoing(bool outgoing) {
    KvtMediaItem::setAppliesMediaViewMaskAsOutgoing(outgoing);
    cachedImageView_.reset();
    cachedImageView2_.reset();
}

void KvtPhotoMediaItem::clearCachedMediaViews() {
    KvtMediaItem::clearCachedMediaViews();
    cachedImageView_.reset();
    cachedImageView2_.reset();
}

// Makes a new, unmasked view on each call, because mediaView and mediaView2 put different masks on
// theirs. The picture fills the frame at its own proportions, and what sticks out is clipped.
std::shared_ptr<ui::ImageView> KvtPhotoMediaItem::photoView() const {
    auto view = ui::make<ui::ImageView>(image_);
    view->setFrame(ui::Rect({0, 0}, mediaViewDisplaySize()));
    view->setContentMode(ui::ContentMode::ScaleAspectFill);
    view->setClipsToBounds(true);
    return view;
}

std::shared_ptr<ui::View> KvtPhotoMediaItem::mediaView() {
    if (image_.isNull()) return nullptr;
    if (!cachedImageView_) {
        auto view = photoView();
        // The message's own bubble, whatever its side or skin; the side's standard one without it.
        if (bubbleImage_) KvtMessagesMediaViewBubbleImageMasker::kvt_maskView(*view, bubbleImage_->messageBubbleImage());
        else KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(kitPictures(), *view, appliesMediaViewMaskAsOutgoing());
        cachedImageView_ = view;
    }
    return cachedImageView_;
}

// Cached apart from mediaView's view and masked by side alone: bubbleImage_ plays no part here.
std::shared_ptr<ui::View> KvtPhotoMediaItem::mediaView2() {
    if (image_.isNull()) return nullptr;
    if (!cachedImageView2_) {
        auto view = photoView();
        KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(kitPictures(), *view, appliesMediaViewMaskAsOutgoing(), true);
        cachedImageView2_ = view;
    }
    return cachedImageView2_;
}

bool KvtPhotoMediaItem::isEqualToMedia(const KvtMessageMediaData& other) const { return KvtMediaItem::isEqualToMedia(other); }

std::size_t KvtPhotoMediaItem::hash() const { return KvtMediaItem::hash() ^ std::hash<qint64>{}(image_.pixels().cacheKey()); }

}  // namespace velkaro
