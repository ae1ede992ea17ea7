#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_look.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_taps.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// A photo of the conversation: one picture (or the first of several sent together) in its bubble,
// with the export icon beside it, or on the newer looks the "N Photos" line above a group the
// performer sent. Sized by the picture first given, then shown from a copy scaled down to that size.
class MessagesPhotoMediaItem : public KvtPhotoMediaItem {
public:
    using TapCallback = std::function<void(const std::shared_ptr<ui::View>&)>;

    explicit MessagesPhotoMediaItem(ui::Image image);

    bool useCrop = true;
    // The tailless form wins over the bubble crop.
    bool useCrop2 = false;
    bool isMine = false;
    qint64 imageCount = 0;
    bool isLinkPreview = false;
    bool usesOS27Layout = false;
    double sizeScale = 1.0;
    // The screen's pixels a point: the newest looks' photo is cut to whole pixels.
    double screenScale = 3;
    // Set by the conversation from the player when the row is made.
    MessagesPhotoLook look = MessagesPhotoLook::forLook(Appearance::os18);
    bool darkMode = false;
    // The export icon as the conversation found and calibrated it; none draws no icon.
    ui::Image exportIcon;

    // Called with the tapped photo view; the view's recogniser holds the callback weakly.
    void setTapCallback(TapCallback callback) { *tap_ = std::move(callback); }
    // With it set, the photo's taps go through its tap event, which tells the double tap apart.
    std::optional<MessagesPhotoTaps::DoubleTap> doubleTap;
    // What a tap on the photo view does: the callback with that view.
    void didTap(const std::shared_ptr<ui::View>& view) const {
        if (*tap_) (*tap_)(view);
    }

    // The picture's size when the item was made; later scaled copies do not change it.
    ui::Size sentImageSize() const { return sentImageSize_; }
    KvtMediaKind kind() const override { return KvtMediaKind::conversationPhoto; }
    ui::Size mediaViewDisplaySize() const override;
    std::shared_ptr<ui::View> mediaView() override;

    // The names of the export icon by look and mode.
    static QString exportIconName(Appearance look, bool dark);
    // The band above a group the performer sent on the newer looks.
    static constexpr double photoCountBandHeight = 28;
    static constexpr double os27MaximumWidth = 812.0 / 3;
    static constexpr double os27CropExtra = 41.0 / 6;

private:
    ui::Size os27BodySize() const;
    bool showsPhotoCount() const;
    // The picture shown, scaled down to the display size unless it is animated.
    void fitImage(ui::Size size);
    std::shared_ptr<ui::View> photoCountForm(const std::shared_ptr<ui::View>& photo) const;
    std::shared_ptr<ui::View> exportIconForm(const std::shared_ptr<ui::View>& photo) const;

    ui::Size sentImageSize_;
    mutable std::optional<ui::Size> os27BodySize_;
    std::shared_ptr<ui::View> form_;
    std::shared_ptr<TapCallback> tap_ = std::make_shared<TapCallback>();
};

// Pictures fitted into a size with zero or undrawable sides answer zero, never a division by zero.
ui::Size proportionalSize(ui::Size picture, double width);

}  // namespace velkaro
