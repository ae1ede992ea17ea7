#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_pictures.h"
#include "platform/ui/values/index_path.h"

#include <QCache>

#include <cstdint>

namespace velkaro {

class KvtMessagesCollectionViewFlowLayout;

// What the flow layout asks of whoever sizes its bubbles.
class KvtMessagesBubbleSizeCalculating {
public:
    virtual ~KvtMessagesBubbleSizeCalculating() = default;
    virtual std::int64_t additionalInset() const = 0;
    virtual void setAdditionalInset(std::int64_t inset) = 0;
    virtual ui::Size messageBubbleSizeForMessageData(const KvtMessageData& message, const ui::IndexPath& path,
                                                     const KvtMessagesCollectionViewFlowLayout& layout, double maxWidth) = 0;
    virtual void prepareForResettingLayout(const KvtMessagesCollectionViewFlowLayout& layout) = 0;
};

// Bubble sizes, cached by message hash: media takes its display size, text is measured as an incoming
// cell's text view draws it. A cached size holds until the layout resets, even across width changes.
class KvtMessagesBubblesSizeCalculator : public KvtMessagesBubbleSizeCalculating {
public:
    static inline const QString cacheName = QStringLiteral("KvtMessagesBubblesSizeCalculator.cache");
    static constexpr int cacheCountLimit = 200;
    // No text is measured wider than this.
    static constexpr double maximumTextWidth = 320;
    // Measured texts kept for the process; past this many they are dropped and measured afresh.
    static constexpr std::size_t measuredTextLimit = 4096;

    // The minimum width is the compact bubble picture's, in whole points.
    explicit KvtMessagesBubblesSizeCalculator(const KvtMessagesPictures& pictures);
    KvtMessagesBubblesSizeCalculator(int cacheLimit, std::uint64_t minimumBubbleWidth, bool usesFixedWidthBubbles);

    bool usesFixedWidthBubbles() const { return usesFixedWidthBubbles_; }
    std::uint64_t minimumBubbleWidth() const { return minimumBubbleWidth_; }
    std::int64_t additionalInset() const override { return additionalInset_; }
    void setAdditionalInset(std::int64_t inset) override { additionalInset_ = inset; }
    double layoutWidthForFixedWidthBubbles() const { return layoutWidthForFixedWidthBubbles_; }
    void setLayoutWidthForFixedWidthBubbles(double width) { layoutWidthForFixedWidthBubbles_ = width; }
    int cachedCount() const { return cache_.count(); }

    // The width limit is not used: text is bounded by the layout's width and the 320 cap.
    ui::Size messageBubbleSizeForMessageData(const KvtMessageData& message, const ui::IndexPath& path,
                                             const KvtMessagesCollectionViewFlowLayout& layout, double maxWidth) override;
    void prepareForResettingLayout(const KvtMessagesCollectionViewFlowLayout&) override { cache_.clear(); }

    double textBubbleWidthForLayout(const KvtMessagesCollectionViewFlowLayout& layout);
    ui::Size kvt_avatarSizeForMessageData(const KvtMessageData& message, const KvtMessagesCollectionViewFlowLayout& layout) const;
    QString description() const;

    // The measured size of text in an incoming cell's text view at most maxWidth wide: emoji-only texts
    // of up to three UTF-16 units sit in the 8/0/8/0 inset, all others in 7/14/7/14. An equal text at
    // an equal width answers the size measured before.
    static ui::Size cellSizeForString(const ui::AttributedString& text, double maxWidth);

private:
    double widthForFixedWidthBubblesWithLayout(const KvtMessagesCollectionViewFlowLayout& layout);

    bool usesFixedWidthBubbles_;
    std::int64_t additionalInset_ = 4;
    QCache<std::size_t, ui::Size> cache_;
    std::uint64_t minimumBubbleWidth_;
    double layoutWidthForFixedWidthBubbles_ = 0;
};

}  // namespace velkaro
