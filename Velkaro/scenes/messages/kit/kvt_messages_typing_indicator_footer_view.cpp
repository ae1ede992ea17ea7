/*
 * Shows a typing bubble below the messages, on the left for the other side or on the right for the
 * user. setUp creates the views and the constraints, configure picks the picture and writes the
 * constants for the chosen side, and layoutSubviews turns those constants into frames. Moving a
 * part therefore means changing a constant and asking for layout, not setting a position, which
 * the next pass would overwrite. Sizes work the other way: layout keeps the bubble's and the dots'
 * sizes from their current frames.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_bubble_frames.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <limits>

namespace velkaro {

namespace {
constexpr double dotsDarkening = 0.2;
constexpr double defaultTopSpace = 2;
constexpr ui::Size dotsSize{36, 12};
}  // namespace

// The bubble and dots get their sizes here, since layoutSubviews reads them back from the frames
// and computes just the positions.
void KvtMessagesTypingIndicatorFooterView::setUp() {
    ui::CollectionReusableView::setUp();
    iconImageView = ui::make<ui::ImageView>();
    bubbleImageView = ui::make<ui::ImageView>();
    bubbleImageView->setFrame(ui::Rect({0, 0}, bubbleSize));
    typingView = ui::make<KvtMessagesTypingView>();
    typingView->setFrame(ui::Rect({0, 0}, dotsSize));
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{iconImageView, bubbleImageView, typingView}) addSubview(view);
    // shared_from_this needs an object already owned by a shared pointer, so this cannot run from
    // the constructor.
    const auto self = shared_from_this();
    const auto footer = ui::anchors(self), bubble = ui::anchors(bubbleImageView), icon = ui::anchors(iconImageView);
    const auto dots = ui::anchors(typingView);
    bubbleTopSpace = bubble.top.constraintEqualTo(footer.top, defaultTopSpace);
    // At zero by zero the icon takes no room until someone sets these constants.
    iconImageWidthConstraint = icon.width.constraintEqualToConstant(0);
    iconImageHeightConstraint = icon.height.constraintEqualToConstant(0);
    userIconSpaceConstraint = bubble.leading.constraintEqualTo(icon.trailing);
    // Written from the footer's edge to the bubble's, so a larger constant moves the bubble
    // further left.
    bubbleImageViewRightHorizontalConstraint = footer.trailing.constraintEqualTo(bubble.trailing, sideMargin);
    typingIndicatorImageViewRightHorizontalConstraint = footer.trailing.constraintEqualTo(dots.trailing);
    typingIndicatorToBubbleImageAlignConstraint = dots.centerX.constraintEqualTo(bubble.centerX);
    setBackgroundColor(ui::Color::clear());
    setUserInteractionEnabled(false);
}

// Can be called again for the other side or with new colours; both branches set the picture, the
// animation images and the two constants, so nothing of these remains from the earlier side. The
// collection view needs its final width by now, because the left position is computed from it.
void KvtMessagesTypingIndicatorFooterView::configure(const ui::Color& ellipsisColor, const ui::Color& messageBubbleColor,
                                                     const ui::Image& bubbleTemplate, bool animated, bool shouldDisplayOnLeft,
                                                     const ui::View& collectionView, const std::optional<ui::Image>& leftPicture) {
    // Only the tailed bubble is drawn, so no tailless one is needed.
    const KvtMessagesBubbleImageFactory factory(bubbleTemplate, {}, {});
    const ui::Color darkDots = kvt_colorByDarkeningColorWithValue(ellipsisColor, dotsDarkening);
    if (shouldDisplayOnLeft) {
        // The other side's bubble is an animation of its own, the dots drawn into its frames.
        if (leftPicture) {
            // Frames from an earlier call are stopped and dropped before the given picture is set,
            // so they do not play over it.
            bubbleImageView->stopAnimating();
            bubbleImageView->setAnimationImages({});
            bubbleImageView->setImage(*leftPicture);
        } else {
            const ui::Image bubble = factory.incomingMessagesBubbleImageWithColor(messageBubbleColor)->messageBubbleImage();
            const auto& frames = KvtTypingBubbleFrames::of(bubble, ellipsisColor, darkDots);
            // The first frame, with the dots at rest, is the still picture beneath the animation.
            bubbleImageView->setImage(frames.front());
            bubbleImageView->setAnimationImages(frames);
            // 120 frames over 2 seconds make 60 frames a second.
            bubbleImageView->setAnimationDuration(KvtTypingBubbleFrames::duration);
            bubbleImageView->setAnimationRepeatCount(0);
            bubbleImageView->startAnimating();
        }
        // The left side is expressed as a distance from the right edge. In a list 375 wide with a
        // bubble 60 wide, the constant is 315 - sideMargin, and layoutSubviews gets 375 - (315 -
        // sideMargin) - 60, which is sideMargin. If the width changes, this has to be computed
        // again.
        bubbleImageViewRightHorizontalConstraint->setConstant(collectionView.frame().width() - bubbleImageView->frame().width() - sideMargin);
        typingIndicatorToBubbleImageAlignConstraint->setConstant(0);
    } else {
        bubbleImageView->stopAnimating();
        bubbleImageView->setAnimationImages({});
        bubbleImageView->setImage(factory.outgoingMessagesBubbleImageWithColor(messageBubbleColor)->messageBubbleImage());
        bubbleImageViewRightHorizontalConstraint->setConstant(sideMargin);
        typingIndicatorToBubbleImageAlignConstraint->setConstant(sideMargin);
    }
    // The new constants take effect in layoutSubviews, so a pass is requested here.
    setNeedsLayout();
    typingView->setDotsColor(ellipsisColor);
    typingView->setAnimateToColor(darkDots);
    typingView->setAnimated(animated);
    typingView->setAnimationDuration(KvtMessagesTypingView::defaultAnimationDuration);
    // The dots' view stays hidden on both sides, yet its duration still sets the length of the
    // pulse below.
    typingView->setHidden(true);
    // The flag governs the pulse of the whole bubble; the left side's frame animation was started
    // above whatever its value.
    if (animated) {
        auto pulse = pulseAnimation();
        pulse->duration = 2 * typingView->animationDuration();
        bubbleImageView->layer()->addAnimation(pulse, pulsingKey);
    }
}

// The bubble swells sideways, rests, swells upwards and rests again, in four equal quarters. One
// axis grows by 3 percent while the other shrinks by as much, so the area hardly changes: 1.03 *
// 0.97 is 0.9991. Starting and ending at scale 1 lets it repeat and reverse without a jump.
std::shared_ptr<ui::KeyframeAnimation> KvtMessagesTypingIndicatorFooterView::pulseAnimation() {
    auto pulse = std::make_shared<ui::KeyframeAnimation>(QStringLiteral("transform"));
    pulse->values = {ui::Transform3D::scale(1, 1, 1), ui::Transform3D::scale(1.03, 0.97, 1), ui::Transform3D::scale(1, 1, 1),
                     ui::Transform3D::scale(0.97, 1.03, 1), ui::Transform3D::scale(1, 1, 1)};
    pulse->keyTimes = {0, 0.25, 0.5, 0.75, 1};
    pulse->repeatCount = std::numeric_limits<double>::infinity();
    pulse->autoreverses = true;
    return pulse;
}

void KvtMessagesTypingIndicatorFooterView::setFooterBackgroundColor(const ui::Color& color) {
    setBackgroundColor(color);
    // The image view has a background of its own, so it is coloured along with the footer.
    bubbleImageView->setBackgroundColor(color);
}

void KvtMessagesTypingIndicatorFooterView::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    const double width = bounds().width();
    const ui::Size icon{iconImageWidthConstraint->constant(), iconImageHeightConstraint->constant()};
    const double top = bubbleTopSpace->constant();
    const ui::Size bubble = bubbleImageView->frame().size;
    // Measured from the right edge: a width of 375, a constant of 300 and a bubble 60 wide put the
    // bubble at 15.
    const double bubbleX = width - bubbleImageViewRightHorizontalConstraint->constant() - bubble.width;
    bubbleImageView->setFrame(ui::Rect(bubbleX, top, bubble.width, bubble.height));
    // The icon stands left of the bubble with their bottom edges level, whatever the two heights
    // are.
    iconImageView->setFrame(ui::Rect(bubbleX - userIconSpaceConstraint->constant() - icon.width, top + bubble.height - icon.height,
                                     icon.width, icon.height));
    const ui::Size dots = typingView->frame().size;
    // Centred in the bubble, then shifted by the constant: dots 36 wide in a bubble 60 wide start
    // 12 from its left edge, plus sideMargin on the right side.
    typingView->setFrame(ui::Rect(bubbleX + (bubble.width - dots.width) / 2 + typingIndicatorToBubbleImageAlignConstraint->constant(),
                                  top + (bubble.height - dots.height) / 2, dots.width, dots.height));
}

}  // namespace velkaro
