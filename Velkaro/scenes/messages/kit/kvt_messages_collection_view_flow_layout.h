#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubbles_size_calculator.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_dynamic_animator.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/scrolling/flow_layout.h"
#include "platform/ui/values/font.h"

#include <map>
#include <memory>
#include <set>

namespace ui {
class DisplayLink;
}

namespace velkaro {

class KvtMessagesCollectionView;

// What a message cell applies from the layout, beside its frame. Sizes and heights are whole points.
class KvtMessagesCollectionViewLayoutAttributes {
public:
    ui::CollectionViewLayoutAttributes base;
    ui::Font messageBubbleFont;
    ui::EdgeInsets textViewFrameInsets;
    ui::EdgeInsets textViewTextContainerInsets;

    double messageBubbleContainerViewWidth() const { return messageBubbleContainerViewWidth_; }
    void setMessageBubbleContainerViewWidth(double width) { messageBubbleContainerViewWidth_ = whole(width); }
    ui::Size incomingAvatarViewSize() const { return incomingAvatarViewSize_; }
    void setIncomingAvatarViewSize(ui::Size size) { incomingAvatarViewSize_ = whole(size); }
    ui::Size outgoingAvatarViewSize() const { return outgoingAvatarViewSize_; }
    void setOutgoingAvatarViewSize(ui::Size size) { outgoingAvatarViewSize_ = whole(size); }
    double cellTopLabelHeight() const { return cellTopLabelHeight_; }
    void setCellTopLabelHeight(double height) { cellTopLabelHeight_ = whole(height); }
    double messageBubbleTopLabelHeight() const { return messageBubbleTopLabelHeight_; }
    void setMessageBubbleTopLabelHeight(double height) { messageBubbleTopLabelHeight_ = whole(height); }
    double cellBottomLabelHeight() const { return cellBottomLabelHeight_; }
    void setCellBottomLabelHeight(double height) { cellBottomLabelHeight_ = whole(height); }

    // For cells: fonts, insets and avatar sizes equal, widths and heights equal as whole numbers, then
    // the base; other elements by the base alone.
    friend bool operator==(const KvtMessagesCollectionViewLayoutAttributes& a, const KvtMessagesCollectionViewLayoutAttributes& b);

private:
    // Up to a whole point; nonsense (NaN, infinite, negative) counts as 0.
    static double whole(double value);
    static ui::Size whole(ui::Size size) { return {whole(size.width), whole(size.height)}; }

    double messageBubbleContainerViewWidth_ = 0;
    ui::Size incomingAvatarViewSize_;
    ui::Size outgoingAvatarViewSize_;
    double cellTopLabelHeight_ = 0;
    double messageBubbleTopLabelHeight_ = 0;
    double cellBottomLabelHeight_ = 0;
};

// An invalidation; the messages flag also empties the bubble size cache.
struct KvtMessagesCollectionViewFlowLayoutInvalidationContext {
    bool invalidateFlowLayoutDelegateMetrics = true;
    bool invalidateFlowLayoutAttributes = true;
    bool invalidateDataSourceCounts = false;
    bool invalidateFlowLayoutMessagesCache = false;
    static KvtMessagesCollectionViewFlowLayoutInvalidationContext context() { return {}; }
    QString description() const;
};

// One column of message rows, each as wide as the list less margins and as tall as its bubble and
// labels; fills the cells' own attributes. The look's defaults are fixed when the layout is made.
class KvtMessagesCollectionViewFlowLayout : public ui::CollectionViewFlowLayout {
public:
    static inline const QString memoryWarningNotification = QStringLiteral("UIApplicationDidReceiveMemoryWarningNotification");
    static inline const QString orientationDidChangeNotification = QStringLiteral("UIDeviceOrientationDidChangeNotification");
    static constexpr double exceptionalFontHeightReduction = 16;
    // Springs hold the items within this distance of the visible area.
    static constexpr double springTrackingMargin = 100;

    // Bubbles are measured against the kit's compact bubble of those pictures.
    KvtMessagesCollectionViewFlowLayout(Appearance look, const KvtMessagesPictures& pictures);

    bool springinessEnabled() const { return springinessEnabled_; }
    void setSpringinessEnabled(bool enabled);
    std::uint64_t springResistanceFactor() const { return springResistanceFactor_; }
    void setSpringResistanceFactor(std::uint64_t factor) { springResistanceFactor_ = factor; }
    double maxBubbleWidth() const { return maxBubbleWidth_; }
    void setMaxBubbleWidth(double width) { maxBubbleWidth_ = width; }
    const QString& senderId() const { return senderId_; }
    void setSenderId(const QString& senderId) { senderId_ = senderId; }
    const ui::Font& messageBubbleFont() const { return messageBubbleFont_; }
    void setMessageBubbleFont(const ui::Font& font);
    std::map<int, ui::Font>& exceptionalFontForIndex() { return exceptionalFontForIndex_; }
    double messageBubbleLeftRightMargin() const { return messageBubbleLeftRightMargin_; }
    void setMessageBubbleLeftRightMargin(double margin);
    std::uint64_t cacheLimit() const { return cacheLimit_; }
    void setCacheLimit(std::uint64_t limit) { cacheLimit_ = limit; }
    ui::Size incomingAvatarViewSize() const { return incomingAvatarViewSize_; }
    void setIncomingAvatarViewSize(ui::Size size);
    ui::Size outgoingAvatarViewSize() const { return outgoingAvatarViewSize_; }
    void setOutgoingAvatarViewSize(ui::Size size);
    // What the cells add to a sized avatar column on this look.
    double avatarColumnWidening() const { return avatarColumnWidening_; }
    ui::EdgeInsets messageBubbleTextViewFrameInsets() const { return frameInsets_; }
    void setMessageBubbleTextViewFrameInsets(const ui::EdgeInsets& insets) { frameInsets_ = insets; }
    ui::EdgeInsets messageBubbleTextViewIncomingTextContainerInsets() const { return incomingInsets_; }
    void setMessageBubbleTextViewIncomingTextContainerInsets(const ui::EdgeInsets& insets);
    ui::EdgeInsets messageBubbleTextViewOutgoingTextContainerInsets() const { return outgoingInsets_; }
    void setMessageBubbleTextViewOutgoingTextContainerInsets(const ui::EdgeInsets& insets);

    // Made on first use.
    KvtMessagesBubbleSizeCalculating& bubbleSizeCalculator() const;
    void setBubbleSizeCalculator(std::shared_ptr<KvtMessagesBubbleSizeCalculating> calculator);

    std::shared_ptr<KvtMessagesCollectionView> messagesCollectionView() const;
    // The collection view's width less 4 points each side; -8 without one.
    double itemWidth() const;
    ui::Rect collectionViewBounds() const;
    // The local sender as the collection view's data source names it; empty without one.
    QString dataSourceSenderId() const;

    ui::Font fontForIndexPath(const ui::IndexPath& path) const;
    ui::EdgeInsets textContainerInsetsForIndexPath(const ui::IndexPath& path) const;
    ui::Size messageBubbleSizeForItemAtIndexPath(const ui::IndexPath& path) const;
    ui::Size sizeForItemAtIndexPath(const ui::IndexPath& path) const;
    // The row's cell attributes over the given base (the cell's frame and order).
    KvtMessagesCollectionViewLayoutAttributes messageCellLayoutAttributes(const ui::CollectionViewLayoutAttributes& base) const;

    // With springiness on, the springs' items sway while the list scrolls; made on first use.
    KvtMessagesDynamicAnimator& dynamicAnimator() const;
    const std::set<ui::IndexPath>& visibleIndexPaths() const { return visibleIndexPaths_; }
    // The vertical distance of the last bounds change while springiness was on.
    double latestDelta() const { return latestDelta_; }

    void invalidateLayoutWithContext(const KvtMessagesCollectionViewFlowLayoutInvalidationContext& context);
    void prepare() override;
    // Headers and footers go behind the cells; with springiness on, cells are where their springs hold them.
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
    // Only a width change lays out again; with springiness on, every bounds change pushes the springs.
    bool shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) const override;

private:
    std::shared_ptr<KvtMessageData> messageData(const ui::IndexPath& path) const;
    bool isOutgoing(const KvtMessageData& message) const { return message.senderId() == senderId_; }
    void kvt_resetLayout();
    void kvt_resetDynamicAnimator() const;
    std::optional<KvtMessagesSpringBehavior> kvt_springBehaviorWithLayoutAttributesItem(
        const ui::CollectionViewLayoutAttributes& item) const;
    void kvt_adjustSpringBehavior(KvtMessagesSpringBehavior& behavior, ui::Point touchLocation) const;
    // Springs for the cells near the visible area, none for the others.
    void trackItemsNear(const ui::Rect& bounds) const;
    ui::Point touchLocation() const;
    // Lays the list out every frame while a spring moves.
    void keepSpringsMoving() const;
    void invalidateWithFreshContext() { invalidateLayoutWithContext(KvtMessagesCollectionViewFlowLayoutInvalidationContext::context()); }

    bool roomierRows_ = false;
    double avatarColumnWidening_ = 0;
    bool springinessEnabled_ = false;
    std::shared_ptr<KvtMessagesBubbleSizeCalculating> bubbleSizeCalculator_;
    std::uint64_t springResistanceFactor_ = 1000;
    double maxBubbleWidth_ = 244;
    QString senderId_;
    ui::Font messageBubbleFont_;
    std::map<int, ui::Font> exceptionalFontForIndex_;
    double messageBubbleLeftRightMargin_ = 0;
    std::uint64_t cacheLimit_ = 0;
    ui::Size incomingAvatarViewSize_{30, 30};
    ui::Size outgoingAvatarViewSize_{30, 30};
    ui::EdgeInsets frameInsets_{0, 0, 0, 6};
    ui::EdgeInsets incomingInsets_;
    ui::EdgeInsets outgoingInsets_;
    // The springs change as the list scrolls, which the toolkit asks of a const layout.
    mutable std::unique_ptr<KvtMessagesDynamicAnimator> dynamicAnimator_;
    mutable std::set<ui::IndexPath> visibleIndexPaths_;
    mutable double latestDelta_ = 0;
    mutable std::optional<ui::Rect> springBounds_;
    mutable std::shared_ptr<ui::DisplayLink> springLink_;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
