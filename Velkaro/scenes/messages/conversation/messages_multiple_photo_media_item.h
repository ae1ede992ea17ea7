#pragma once

#include "Velkaro/scenes/messages/conversation/messages_photo_taps.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"
#include "platform/ui/controls/image_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// Several photos sent together on the newer looks: a fanned column of up to four tilted cards that
// overlap and alternate left and right, the last one always on the left.
class MessagesMultiplePhotoMediaItem : public KvtPhotoMediaItem {
public:
    using TapCallback = std::function<void(const std::shared_ptr<ui::View>&, const ui::Image&)>;

    // One card: shows a scaled-down copy and reports the full-size photo when tapped.
    class ImageView : public ui::ImageView {
    public:
        ImageView(const ui::Image& shown, std::optional<ui::Image> original);
        std::optional<ui::Image> originalImage;
        // Held weakly: the card never keeps the conversation's callback alive.
        std::weak_ptr<TapCallback> tapCallback;
        void didTap();
    };

    MessagesMultiplePhotoMediaItem();

    std::vector<ui::Image> images;
    bool useCrop = true;
    bool useCrop2 = false;
    bool isMine = false;
    void setTapCallback(TapCallback callback) { *tap_ = std::move(callback); }
    // With it set, the photo's taps go through its tap event, which tells the double tap apart.
    std::optional<MessagesPhotoTaps::DoubleTap> doubleTap;

    KvtMediaKind kind() const override { return KvtMediaKind::photoStack; }
    ui::Size mediaViewDisplaySize() const override;
    std::shared_ptr<ui::View> mediaView() override;
    std::shared_ptr<ui::View> mediaView2() override { return mediaView(); }
    std::size_t hash() const override;

    static constexpr double viewWidth = 216;
    static constexpr double cardStep = 150;
    static constexpr int drawnCards = 4;

private:
    const std::shared_ptr<ui::View>& customView() const;

    mutable std::shared_ptr<ui::View> customView_;
    mutable double customHeight_ = 0;
    std::shared_ptr<TapCallback> tap_ = std::make_shared<TapCallback>();
};

}  // namespace velkaro
