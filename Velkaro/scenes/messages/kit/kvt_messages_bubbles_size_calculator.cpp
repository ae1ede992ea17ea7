/*
 * Works out how large a message's bubble must be and remembers the answer under the message's
 * hash. Media messages report their own size; text gets a width limit, derived from layout, avatar
 * and margin, and is laid out in a text view by cellSizeForString. The cache_ member belongs to
 * one calculator, while the measured texts and their view are shared by the whole process without
 * a lock, so measuring has to stay on one thread.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_bubbles_size_calculator.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velkaro {

namespace {
constexpr ui::EdgeInsets emojiInsets{8, 0, 8, 0};
constexpr ui::EdgeInsets textInsets{7, 14, 7, 14};
constexpr qsizetype emojiOnlyMaximumLength = 3;

std::uint64_t wholeWidth(const ui::Image& image) {
    const double width = image.size().width;
    // Casting a negative or non-finite double to an unsigned type is undefined, so those become 0;
    // 48.7 becomes 48.
    return std::isfinite(width) && width > 0 ? static_cast<std::uint64_t>(width) : 0;
}
}  // namespace

KvtMessagesBubblesSizeCalculator::KvtMessagesBubblesSizeCalculator(const KvtMessagesPictures& pictures)
    : KvtMessagesBubblesSizeCalculator(cacheCountLimit, wholeWidth(pictures.bubbleCompact), false) {}

KvtMessagesBubblesSizeCalculator::KvtMessagesBubblesSizeCalculator(int cacheLimit, std::uint64_t minimumBubbleWidth,
                                                                   bool usesFixedWidthBubbles)
    : usesFixedWidthBubbles_(usesFixedWidthBubbles), cache_(cacheLimit), minimumBubbleWidth_(minimumBubbleWidth) {}

ui::Size KvtMessagesBubblesSizeCalculator::messageBubbleSizeForMessageData(const KvtMessageData& message, const ui::IndexPath& path,
                                                                          const KvtMessagesCollectionViewFlowLayout& layout, double) {
    // Path and layout aren't part of the key, so a hit returns the size found under whatever font
    // and width applied at first.
    const std::size_t key = message.messageHash();
    if (const ui::Size* cached = cache_.object(key)) return *cached;
    ui::Size size;
    if (message.isMediaMessage()) {
        if (const auto media = message.media()) size = media->mediaViewDisplaySize();
    } else {
        const double avatarWidth = kvt_avatarSizeForMessageData(message, layout).width;
        const ui::Font font = layout.fontForIndexPath(path);
        // The 2 points taken off here are added back after measuring: 300 wide with an avatar of
        // 30 and a margin of 50 leaves 218 for text, and a full line gives 220 before
        // additionalInset_, provided maximumTextWidth and the minimum width don't step in.
        const double maximumWidth = std::min(maximumTextWidth, textBubbleWidthForLayout(layout) - avatarWidth -
                                                                   layout.messageBubbleLeftRightMargin() - 2);
        ui::AttributedString text = message.text().value_or(ui::AttributedString{});
        text.setFont({0, text.length()}, font);
        const ui::Size measured = cellSizeForString(text, maximumWidth);
        size = {std::max(static_cast<double>(minimumBubbleWidth_), measured.width + 2) + static_cast<double>(additionalInset_),
                measured.height};
    }
    // A media item reporting no size or nonsense counts as empty rather than poisoning the layout.
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) size = {};
    // The cache owns the new object and may delete it at once if its limit is too small, so the
    // local copy is what gets returned.
    cache_.insert(key, new ui::Size(size));
    return size;
}

ui::Size KvtMessagesBubblesSizeCalculator::cellSizeForString(const ui::AttributedString& text, double maxWidth) {
    // Kept for the process: one view measures every bubble, and none is torn down after the toolkit.
    static const auto& textView = *new std::shared_ptr<KvtMessagesCellTextView>(ui::make<KvtMessagesCellTextView>());
    // A measurement depends on nothing but the text and the width, so a thread longer than the size
    // cache holds is not measured again on every layout pass.
    struct Measured {
        ui::AttributedString text;
        double maxWidth;
        ui::Size size;
    };
    static auto& measured = *new std::unordered_multimap<std::size_t, Measured>();
    // The key covers the characters and the width but no attributes, so different texts can share
    // it; the loop below compares in full.
    const std::size_t key = ui::hashCombine(qHash(text.string()), maxWidth);
    for (auto [it, end] = measured.equal_range(key); it != end; ++it)
        if (it->second.maxWidth == maxWidth && it->second.text == text) return it->second.size;
    const bool emojiOnly = text.length() <= emojiOnlyMaximumLength && containsOnlyEmoji3(text.string());
    // Set for each new measurement because the shared view still has the insets of the text
    // before.
    textView->setTextContainerInset(emojiOnly ? emojiInsets : textInsets);
    textView->setAttributedText(text);
    // A layout narrower than a point still wraps rather than measuring unbounded.
    const ui::Size size = textView->sizeThatFits({std::max(maxWidth, 1.0), std::numeric_limits<double>::max()});
    // Reaching the limit empties the whole store rather than dropping single entries; texts are
    // then measured again as they're needed.
    if (measured.size() >= measuredTextLimit) measured.clear();
    measured.emplace(key, Measured{text, maxWidth, size});
    return size;
}

double KvtMessagesBubblesSizeCalculator::textBubbleWidthForLayout(const KvtMessagesCollectionViewFlowLayout& layout) {
    return usesFixedWidthBubbles_ ? widthForFixedWidthBubblesWithLayout(layout) : layout.itemWidth();
}

double KvtMessagesBubblesSizeCalculator::widthForFixedWidthBubblesWithLayout(const KvtMessagesCollectionViewFlowLayout& layout) {
    // Zero or less means not settled yet: a layout with empty bounds gives no positive width, so
    // the next call works it out again. A positive width is kept, even for a different layout.
    if (layoutWidthForFixedWidthBubbles_ > 0) return layoutWidthForFixedWidthBubbles_;
    const ui::EdgeInsets section = layout.sectionInset();
    const double insets = std::trunc(section.left + section.right + static_cast<double>(additionalInset_));
    const ui::Size bounds = layout.collectionViewBounds().size;
    // The shorter side counts, so rotation doesn't change the width: with insets of 22, both 375 x
    // 667 and 667 x 375 give 353.
    layoutWidthForFixedWidthBubbles_ = std::min(bounds.width - insets, bounds.height - insets);
    return layoutWidthForFixedWidthBubbles_;
}

ui::Size KvtMessagesBubblesSizeCalculator::kvt_avatarSizeForMessageData(const KvtMessageData& message,
                                                                         const KvtMessagesCollectionViewFlowLayout& layout) const {
    return message.senderId() == layout.dataSourceSenderId() ? layout.outgoingAvatarViewSize() : layout.incomingAvatarViewSize();
}

QString KvtMessagesBubblesSizeCalculator::description() const {
    return QStringLiteral("<KvtMessagesBubblesSizeCalculator: cache=<%1 %2/%3>, minimumBubbleWidth=%4 usesFixedWidthBubbles=%5>")
        .arg(cacheName)
        .arg(cache_.count())
        .arg(cache_.maxCost())
        .arg(minimumBubbleWidth_)
        .arg(usesFixedWidthBubbles_ ? 1 : 0);
}

}  // namespace velkaro
