#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"
#include "platform/foundation/lifetime.h"

#include <memory>

namespace ui {
class ImageView;
}

namespace velkaro {

// What a media item shows; items of two kinds never equal, whatever else they share.
enum class KvtMediaKind { placeholder, photo, video, audio, location, conversationPhoto, photoStack, conversationAudio };

// The base of the media items: 210 x 150 points, a grey placeholder with a spinner in the shape of
// its side's bubble, and cached views dropped on a memory warning or a change of side.
class KvtMediaItem : public KvtMessageMediaData {
public:
    static constexpr ui::Size defaultDisplaySize{210, 150};

    explicit KvtMediaItem(bool maskAsOutgoing = true);

    bool appliesMediaViewMaskAsOutgoing() const { return maskAsOutgoing_; }
    virtual void setAppliesMediaViewMaskAsOutgoing(bool outgoing);
    virtual void clearCachedMediaViews();
    // The pictures its bubble masks and controls are drawn from; until given, none.
    const KvtMessagesPictures& kitPictures() const { return kitPictures_; }
    void setKitPictures(const KvtMessagesPictures& pictures);

    std::shared_ptr<ui::View> mediaView() override { return nullptr; }
    std::shared_ptr<ui::View> mediaView2() override { return nullptr; }
    ui::Size mediaViewDisplaySize() const override { return defaultDisplaySize; }
    std::shared_ptr<ui::View> mediaPlaceholderView() override;
    std::size_t mediaHash() const override { return hash(); }
    virtual KvtMediaKind kind() const { return KvtMediaKind::placeholder; }
    bool isEqualToMedia(const KvtMessageMediaData& other) const override;
    virtual std::size_t hash() const { return std::hash<bool>{}(maskAsOutgoing_); }

private:
    bool maskAsOutgoing_;
    KvtMessagesPictures kitPictures_;
    std::shared_ptr<ui::View> cachedPlaceholderView_;
    foundation::Lifetime lifetime_;
};

// A still picture, shown in the shape of the message's own bubble, and again as its side's tailless
// bubble for the conversation screens.
class KvtPhotoMediaItem : public KvtMediaItem {
public:
    explicit KvtPhotoMediaItem(ui::Image image);

    const ui::Image& image() const { return image_; }
    void setImage(const ui::Image& image);
    const std::shared_ptr<KvtMessagesBubbleImage>& bubbleImage() const { return bubbleImage_; }
    void setBubbleImage(std::shared_ptr<KvtMessagesBubbleImage> bubble) { bubbleImage_ = std::move(bubble); }

    KvtMediaKind kind() const override { return KvtMediaKind::photo; }
    void setAppliesMediaViewMaskAsOutgoing(bool outgoing) override;
    void clearCachedMediaViews() override;
    std::shared_ptr<ui::View> mediaView() override;
    std::shared_ptr<ui::View> mediaView2() override;
    bool isEqualToMedia(const KvtMessageMediaData& other) const override;
    std::size_t hash() const override;

private:
    std::shared_ptr<ui::ImageView> photoView() const;

    ui::Image image_;
    std::shared_ptr<KvtMessagesBubbleImage> bubbleImage_;
    std::shared_ptr<ui::View> cachedImageView_;
    std::shared_ptr<ui::View> cachedImageView2_;
};

}  // namespace velkaro
