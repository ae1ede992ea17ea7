/*
 * Makes tinted message bubbles from a template picture, each as a pair of normal and highlighted
 * form. The outgoing and incoming methods differ just in two flags and meet in
 * kvt_messagesBubbleImageWithColor, which picks the template, tints, mirrors and finally adds the
 * cap insets. The insets are settled in the constructor and serve the tailed and the tailless
 * template alike.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"

#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"

namespace velkaro {

std::shared_ptr<KvtMessagesBubbleImage> KvtMessagesBubbleImage::copy() const {
    // Pixels are kept and the scale dropped, so a 30-point bubble at scale 3 becomes 90 points
    // wide.
    return std::make_shared<KvtMessagesBubbleImage>(ui::Image(image_.pixels(), 1), ui::Image(highlightedImage_.pixels(), 1));
}

QString KvtMessagesBubbleImage::description() const {
    const auto describe = [](const ui::Image& image) {
        return QStringLiteral("<image %1x%2 @%3>").arg(image.size().width).arg(image.size().height).arg(image.scale());
    };
    return QStringLiteral("<KvtMessagesBubbleImage: messageBubbleImage=%1, messageBubbleHighlightedImage=%2>")
        .arg(describe(image_), describe(highlightedImage_));
}

KvtMessagesBubbleImageFactory::KvtMessagesBubbleImageFactory(const KvtMessagesPictures& pictures)
    : KvtMessagesBubbleImageFactory(pictures.bubbleCompact, {}, pictures) {}

KvtMessagesBubbleImageFactory::KvtMessagesBubbleImageFactory(ui::Image bubbleImage, ui::EdgeInsets capInsets,
                                                             const KvtMessagesPictures& pictures)
    : bubbleImage_(std::move(bubbleImage)), bubbleImage2_(pictures.bubbleCompactTailless), capInsets_(capInsets) {
    if (capInsets_ == ui::EdgeInsets{}) {
        // Read from the member, because the parameter has been moved from. A 30 x 40 template
        // gives 20 at top and bottom and 15 at the sides, leaving no width or height in between.
        const ui::Size size = bubbleImage_.size();
        capInsets_ = {size.height / 2, size.width / 2, size.height / 2, size.width / 2};
    }
}

std::shared_ptr<KvtMessagesBubbleImage> KvtMessagesBubbleImageFactory::outgoingMessagesBubbleImageWithColor(const ui::Color& color) const {
    return kvt_messagesBubbleImageWithColor(color, false, false);
}

std::shared_ptr<KvtMessagesBubbleImage> KvtMessagesBubbleImageFactory::incomingMessagesBubbleImageWithColor(const ui::Color& color) const {
    return kvt_messagesBubbleImageWithColor(color, true, false);
}

std::shared_ptr<KvtMessagesBubbleImage> KvtMessagesBubbleImageFactory::outgoingMessagesBubbleImageWithColor2(const ui::Color& color) const {
    return kvt_messagesBubbleImageWithColor(color, false, true);
}

std::shared_ptr<KvtMessagesBubbleImage> KvtMessagesBubbleImageFactory::incomingMessagesBubbleImageWithColor2(const ui::Color& color) const {
    return kvt_messagesBubbleImageWithColor(color, true, true);
}

std::shared_ptr<KvtMessagesBubbleImage> KvtMessagesBubbleImageFactory::kvt_messagesBubbleImageWithColor(const ui::Color& color,
                                                                                                       bool flippedForIncoming,
                                                                                                       bool tailless) const {
    const ui::Image& templateImage = tailless ? bubbleImage2_ : bubbleImage_;
    ui::Image normal = kvt_imageMaskedWithColor(templateImage, color);
    // The colour is darkened before tinting, so the template's alpha shapes both pictures: (0.2,
    // 0.5, 1) gives a highlight of (0.08, 0.38, 0.88).
    ui::Image highlighted = kvt_imageMaskedWithColor(templateImage, kvt_colorByDarkeningColorWithValue(color, highlightDarkening));
    if (flippedForIncoming) {
        normal = kvt_horizontallyFlippedImage(normal);
        highlighted = kvt_horizontallyFlippedImage(highlighted);
    }
    // The insets aren't mirrored with the pixels: a left of 20 and a right of 10 apply unchanged
    // to received bubbles, so they refer to the picture as shown.
    return std::make_shared<KvtMessagesBubbleImage>(normal.resizable(capInsets_, ui::ImageResizingMode::Tile),
                                                    highlighted.resizable(capInsets_, ui::ImageResizingMode::Tile));
}

}  // namespace velkaro
