/*
 * Draws a voice message as one coloured bubble, with the audio row on top and, when one is due, a
 * caption of up to two lines below it. The size follows from the look, the side and the content,
 * and mediaView builds the views at that size once and then hands out the same bubble. Growing
 * goes through expand, which changes the height and drops the kept views, so the next mediaView
 * call builds them anew.
 */
#include "Velkaro/scenes/messages/conversation/messages_audio_bubble26.h"

#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

MessagesAudioBubble26Item::MessagesAudioBubble26Item(Content content, bool outgoing, Look look)
    : KvtMediaItem(outgoing), content_(std::move(content)), outgoing_(outgoing), look_(std::move(look)) {}

// An incoming caption shows at once, an outgoing one only while audioExpand is above 0. A line
// count of 0 hides it on both sides.
bool MessagesAudioBubble26Item::showsCaption() const {
    return (!outgoing_ || content_.audioExpand > 0) && AudioMessageOS26::captionLineCount(content_.caption) > 0;
}

ui::Size MessagesAudioBubble26Item::mediaViewDisplaySize() const {
    return {AudioMessageOS26::currentBubbleWidth(look_.look),
            AudioMessageOS26::bubbleHeight(outgoing_, content_.audioExpand, content_.caption, content_.useRoundCrop)};
}

void MessagesAudioBubble26Item::clearCachedMediaViews() {
    KvtMediaItem::clearCachedMediaViews();
    // Bubble and row go together: a row kept alone would no longer belong to the bubble that
    // mediaView builds next.
    bubble_.reset();
    row_.reset();
}

void MessagesAudioBubble26Item::expand(double points) {
    if (!(points > 0)) return;
    content_.audioExpand += points;
    clearCachedMediaViews();
}

// The bubble sizes are cached by hash: a grown bubble is measured again.
std::size_t MessagesAudioBubble26Item::hash() const { return KvtMediaItem::hash() ^ (std::hash<double>{}(content_.audioExpand) << 1); }

std::shared_ptr<ui::View> MessagesAudioBubble26Item::mediaView() {
    if (bubble_) return bubble_;
    const ui::Size size = mediaViewDisplaySize();
    bubble_ = ui::make<ui::View>(ui::Rect(0, 0, size.width, size.height));
    bubble_->setBackgroundColor(look_.bubbleColor);
    bubble_->layer()->setCornerRadius(bubbleCornerRadius);
    bubble_->setClipsToBounds(true);
    row_ = ui::make<AudioMessageRowOS26>(ui::Rect(0, 0, size.width, AudioMessageRowOS26::height));
    row_->setAutoresizingMask(ui::AutoresizingFlexibleWidth);
    row_->configure({this, content_.duration, content_.audioFile}, outgoing_, look_.look, look_.dark, look_.calibrate);
    bubble_->addSubview(row_);
    if (showsCaption()) {
        const auto caption = ui::make<ui::Label>();
        caption->setFont(AudioMessageOS26::captionFont());
        caption->setTextColor(look_.captionColor);
        caption->setNumberOfLines(2);
        caption->setText(content_.caption);
        // The label fills what the fixed caption margins leave: a 200 point wide bubble gives it
        // 200 - 2 * 19.06 = 161.88 points.
        caption->setFrame({captionInset, AudioMessageOS26::captionTop, size.width - 2 * captionInset,
                           size.height - AudioMessageOS26::captionTop - AudioMessageOS26::captionBottom});
        bubble_->addSubview(caption);
    }
    return bubble_;
}

}  // namespace velkaro
