#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"

#include <memory>

namespace ui {
class View;
}

namespace velkaro {

// Cuts a media view into the shape of a bubble: the bubble picture becomes its layer's mask,
// stretching around the picture's cap insets.
class KvtMessagesMediaViewBubbleImageMasker {
public:
    explicit KvtMessagesMediaViewBubbleImageMasker(std::shared_ptr<KvtMessagesBubbleImageFactory> factory)
        : bubbleImageFactory_(std::move(factory)) {}
    const std::shared_ptr<KvtMessagesBubbleImageFactory>& bubbleImageFactory() const { return bubbleImageFactory_; }

    void applyOutgoingBubbleImageMaskToMediaView(ui::View& mediaView) const;
    void applyIncomingBubbleImageMaskToMediaView(ui::View& mediaView) const;
    void applyOutgoingBubbleTaillessImageMaskToMediaView(ui::View& mediaView) const;
    void applyIncomingBubbleTaillessImageMaskToMediaView(ui::View& mediaView) const;

    // With a fresh factory of the kit's compact bubble each time.
    static void applyBubbleImageMaskToMediaView(const KvtMessagesPictures& pictures, ui::View& mediaView, bool isOutgoing,
                                                bool tailless = false);
    // The mask layer for a stretchable picture over the view's frame.
    static void kvt_maskView(ui::View& view, const ui::Image& image);

private:
    std::shared_ptr<KvtMessagesBubbleImageFactory> bubbleImageFactory_;
};

}  // namespace velkaro
