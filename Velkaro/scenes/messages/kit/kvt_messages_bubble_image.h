#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_pictures.h"

#include <memory>

namespace velkaro {

// A bubble's normal picture and the one shown while its cell is highlighted.
class KvtMessagesBubbleImage : public KvtMessageBubbleImageDataSource {
public:
    KvtMessagesBubbleImage(ui::Image image, ui::Image highlightedImage)
        : image_(std::move(image)), highlightedImage_(std::move(highlightedImage)) {}
    ui::Image messageBubbleImage() const override { return image_; }
    ui::Image messageBubbleHighlightedImage() const override { return highlightedImage_; }
    // New pictures of the same bitmaps: scale 1, no cap insets.
    std::shared_ptr<KvtMessagesBubbleImage> copy() const;
    QString description() const;

private:
    ui::Image image_;
    ui::Image highlightedImage_;
};

// Bubbles from a template: tinted, mirrored for received messages, with or without the tail,
// stretching around fixed cap insets. Keeps no results.
class KvtMessagesBubbleImageFactory {
public:
    // The kit's compact bubble, stretching around its centre.
    explicit KvtMessagesBubbleImageFactory(const KvtMessagesPictures& pictures);
    // Insets of all zero stand for the template's centre point; the tailless bubble is the kit's compact one.
    KvtMessagesBubbleImageFactory(ui::Image bubbleImage, ui::EdgeInsets capInsets, const KvtMessagesPictures& pictures);

    const ui::Image& bubbleImage() const { return bubbleImage_; }
    // Always the kit's compact tailless picture, whatever the template.
    const ui::Image& bubbleImage2() const { return bubbleImage2_; }
    const ui::EdgeInsets& capInsets() const { return capInsets_; }

    std::shared_ptr<KvtMessagesBubbleImage> outgoingMessagesBubbleImageWithColor(const ui::Color& color) const;
    std::shared_ptr<KvtMessagesBubbleImage> incomingMessagesBubbleImageWithColor(const ui::Color& color) const;
    std::shared_ptr<KvtMessagesBubbleImage> outgoingMessagesBubbleImageWithColor2(const ui::Color& color) const;
    std::shared_ptr<KvtMessagesBubbleImage> incomingMessagesBubbleImageWithColor2(const ui::Color& color) const;
    std::shared_ptr<KvtMessagesBubbleImage> kvt_messagesBubbleImageWithColor(const ui::Color& color, bool flippedForIncoming,
                                                                             bool tailless = false) const;

    // How much darker the highlighted bubble is.
    static constexpr float highlightDarkening = 0.12f;

private:
    ui::Image bubbleImage_;
    ui::Image bubbleImage2_;
    ui::EdgeInsets capInsets_;
};

}  // namespace velkaro
