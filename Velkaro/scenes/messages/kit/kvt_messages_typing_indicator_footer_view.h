#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_typing_view.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <memory>
#include <optional>

namespace velkaro {

// The typing bubble below the last row: an optional picture of the typing person, the bubble and the
// three-dot view. Its geometry is the constants of its constraints, placed by its own layout pass.
class KvtMessagesTypingIndicatorFooterView : public ui::CollectionReusableView {
public:
    static inline const QString footerReuseIdentifier = QStringLiteral("KvtMessagesTypingIndicatorFooterView");
    static inline const QString secondNibName = QStringLiteral("KvtMessagesTypingIndicatorFooterView2");
    static inline const QString pulsingKey = QStringLiteral("pulsing");
    // Between the bubble and the footer's edge on its side.
    static constexpr double sideMargin = 6;
    // The kit's own bubble, its tail's circles included.
    static constexpr ui::Size bubbleSize{60, 40};

    std::shared_ptr<ui::ImageView> iconImageView;
    std::shared_ptr<ui::ImageView> bubbleImageView;
    ui::LayoutConstraintPtr bubbleTopSpace;
    ui::LayoutConstraintPtr iconImageWidthConstraint;
    ui::LayoutConstraintPtr iconImageHeightConstraint;
    ui::LayoutConstraintPtr userIconSpaceConstraint;
    // From the bubble's trailing edge to the footer's.
    ui::LayoutConstraintPtr bubbleImageViewRightHorizontalConstraint;
    std::shared_ptr<KvtMessagesTypingView> typingView;
    ui::LayoutConstraintPtr typingIndicatorImageViewRightHorizontalConstraint;
    ui::LayoutConstraintPtr typingIndicatorToBubbleImageAlignConstraint;

    // The bubble is cut from the template; on the left the other side's bubble plays the animated
    // picture, or shows the one given instead.
    void configure(const ui::Color& ellipsisColor, const ui::Color& messageBubbleColor, const ui::Image& bubbleTemplate, bool animated,
                   bool shouldDisplayOnLeft, const ui::View& collectionView, const std::optional<ui::Image>& leftPicture = std::nullopt);
    // The bubble's breathing: squeezed one way, then the other, without end.
    static std::shared_ptr<ui::KeyframeAnimation> pulseAnimation();
    void setFooterBackgroundColor(const ui::Color& color);
    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
