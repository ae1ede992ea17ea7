/*
 * Draws one dot layer and lets a replicator repeat it across the view. A layout pass builds the
 * replicator and sizes the dot; the flag and colour setters only rebuild the dot's animation. Both
 * paths end in updateAnimation and need the dot that setUp makes.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_view.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/replicator_layer.h"
#include "platform/ui/layers/shape_layer.h"

#include <QPainterPath>

#include <limits>

namespace velkaro {

namespace {
constexpr int dotCount = 3;
// The first centre at 2/7 plus one step of 3/14 is 1/2, so the middle dot sits at the centre of
// the width.
constexpr double dotSpacingFraction = 3.0 / 14;
constexpr double dotDiameterDivisor = 7.125;
constexpr double firstDotFraction = 2.0 / 7;
}  // namespace

void KvtMessagesTypingView::setUp() {
    ui::View::setUp();
    dot_ = ui::make<ui::ShapeLayer>();
}

void KvtMessagesTypingView::setAnimated(bool animated) {
    animated_ = animated;
    updateAnimation();
}

void KvtMessagesTypingView::setDotsColor(const ui::Color& color) {
    dotsColor_ = color;
    dot_->setFillColor(color);
    updateAnimation();
}

void KvtMessagesTypingView::setAnimateToColor(const ui::Color& color) {
    animateToColor_ = color;
    updateAnimation();
}

void KvtMessagesTypingView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = frame().width(), height = frame().height();
    // The dot's parent is the replicator of the previous pass. Taking it out keeps replicators
    // from piling up in the view's layer; on the first pass there is no parent.
    if (const auto parent = dot_->superlayer()) parent->removeFromSuperlayer();
    replicator_ = ui::make<ui::ReplicatorLayer>();
    replicator_->setBounds(ui::Rect(0, 0, width, height));
    replicator_->setPosition(layer()->bounds().center());
    replicator_->setInstanceCount(dotCount);
    replicator_->setInstanceTransform(ui::Transform3D::translation(width * dotSpacingFraction, 0));
    replicator_->setInstanceDelay(animationDuration_ / 7);
    const double diameter = width / dotDiameterDivisor;
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, diameter, diameter));
    dot_->setBounds(ui::Rect(0, 0, diameter, diameter));
    dot_->setPath(circle);
    dot_->setFillColor(dotsColor_);
    dot_->setPosition({width * firstDotFraction, height / 2});
    replicator_->addSublayer(dot_);
    layer()->addSublayer(replicator_);
    updateAnimation();
}

void KvtMessagesTypingView::updateAnimation() {
    dot_->removeAnimation(darkeningKey);
    if (!animated_) return;
    auto darkening = std::make_shared<ui::KeyframeAnimation>(QStringLiteral("fillColor"));
    darkening->values = {dotsColor_, dotsColor_, animateToColor_, dotsColor_, dotsColor_};
    // With 1.33 s a dot rests until 0.38 s, reaches the other colour at 0.665 s and is back at
    // 0.95 s. The stops mirror around 0.5, so the reversed run looks like the forward one.
    darkening->keyTimes = {0, 2.0 / 7, 0.5, 5.0 / 7, 1};
    darkening->duration = animationDuration_;
    darkening->repeatCount = std::numeric_limits<double>::infinity();
    darkening->autoreverses = true;
    dot_->addAnimation(darkening, darkeningKey);
}

}  // namespace velkaro
