/*
 * Shapes a media view like a message bubble by giving its layer a mask made from a bubble picture.
 * The four instance methods differ only in the picture they ask the factory for, by direction and
 * by tail, and all end in kvt_maskView; the static entry builds a factory and chooses among them.
 * The factory is used unchecked, so a masker must be given one.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_media_view_bubble_image_masker.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

namespace velkaro {

void KvtMessagesMediaViewBubbleImageMasker::applyOutgoingBubbleImageMaskToMediaView(ui::View& mediaView) const {
    kvt_maskView(mediaView, bubbleImageFactory_->outgoingMessagesBubbleImageWithColor(ui::Color::whiteColor())->messageBubbleImage());
}

void KvtMessagesMediaViewBubbleImageMasker::applyIncomingBubbleImageMaskToMediaView(ui::View& mediaView) const {
    kvt_maskView(mediaView, bubbleImageFactory_->incomingMessagesBubbleImageWithColor(ui::Color::whiteColor())->messageBubbleImage());
}

void KvtMessagesMediaViewBubbleImageMasker::applyOutgoingBubbleTaillessImageMaskToMediaView(ui::View& mediaView) const {
    kvt_maskView(mediaView, bubbleImageFactory_->outgoingMessagesBubbleImageWithColor2(ui::Color::whiteColor())->messageBubbleImage());
}

void KvtMessagesMediaViewBubbleImageMasker::applyIncomingBubbleTaillessImageMaskToMediaView(ui::View& mediaView) const {
    kvt_maskView(mediaView, bubbleImageFactory_->incomingMessagesBubbleImageWithColor2(ui::Color::whiteColor())->messageBubbleImage());
}

// The masker and its factory last only for this call, since the mask layer is all the view needs
// afterwards. With isOutgoing false and tailless true, the incoming tailless picture is chosen.
void KvtMessagesMediaViewBubbleImageMasker::applyBubbleImageMaskToMediaView(const KvtMessagesPictures& pictures, ui::View& mediaView,
                                                                            bool isOutgoing, bool tailless) {
    const KvtMessagesMediaViewBubbleImageMasker masker(std::make_shared<KvtMessagesBubbleImageFactory>(pictures));
    if (isOutgoing && tailless) masker.applyOutgoingBubbleTaillessImageMaskToMediaView(mediaView);
    else if (isOutgoing) masker.applyOutgoingBubbleImageMaskToMediaView(mediaView);
    else if (tailless) masker.applyIncomingBubbleTaillessImageMaskToMediaView(mediaView);
    else masker.applyIncomingBubbleImageMaskToMediaView(mediaView);
}

void KvtMessagesMediaViewBubbleImageMasker::kvt_maskView(ui::View& view, const ui::Image& image) {
    auto mask = ui::make<ui::Layer>();
    mask->setContents(image.pixels());
    mask->setContentsScale(image.scale());
    // The mask takes the view's frame as it is now, so the view should be laid out before this
    // call and masked again after its size changes.
    mask->setFrame(view.frame());
    const ui::Size size = image.size();
    const ui::EdgeInsets caps = image.capInsets();
    // A picture without a size stretches whole rather than dividing by zero.
    if (size.width > 0 && size.height > 0) {
        // The stretching middle is given as fractions of the picture. For a 40 by 30 picture with
        // caps of 10 left and right and 12 top and bottom, it is x 10/40 = 0.25, y 12/30 = 0.4,
        // width 1 - 20/40 = 0.5 and height 1 - 24/30 = 0.2.
        mask->setContentsCenter(ui::Rect(caps.left / size.width, caps.top / size.height,
                                         1 - (caps.left + caps.right) / size.width, 1 - (caps.top + caps.bottom) / size.height));
    }
    view.layer()->setMask(mask);
}

}  // namespace velkaro
