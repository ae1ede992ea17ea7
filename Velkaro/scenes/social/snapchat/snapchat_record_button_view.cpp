/*
 * Draws the record button with three shape layers: a white ring, a red arc over it and a red disc
 * in the middle. setUp makes the layers, layoutRings attaches and resets the rings, and
 * startRecordingAnimation lays out the disc and sets all three moving. Paths are built from the
 * view's current bounds, so the view needs its final size before either layout method runs.
 * Resting values are set without implicit animations, while the growth of the rings relies on
 * them.
 */
#include "Velkaro/scenes/social/snapchat/snapchat_record_button_view.h"

#include "Velkaro/scenes/social/snapchat/snapchat_record_look.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"

#include <numbers>

namespace velkaro {

namespace {

using Look = SnapchatRecordLook;

// Model changes that show at once, in a transaction of their own without implicit animations.
void withoutAnimation(const std::function<void()>& changes) {
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    changes();
    ui::Transaction::commit();
}

}  // namespace

SnapchatRecordButtonView::SnapchatRecordButtonView()
    : lineStartRadius(Look::lineStartRadius),
      lineEndRadius(Look::lineEndRadius),
      lineWidth(Look::lineWidth),
      centerEndRadius(Look::centerEndRadius) {}

void SnapchatRecordButtonView::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::clear());
    // The layers stay outside the layer tree until placeLayer first attaches them.
    centerRoundLayer = ui::make<ui::ShapeLayer>();
    lineRoundLayer = ui::make<ui::ShapeLayer>();
    colorLineRoundLayer = ui::make<ui::ShapeLayer>();
}

QPainterPath SnapchatRecordButtonView::circle(double radius, double start) const {
    const ui::Rect box = bounds();
    const QPointF middle(box.size.width / 2, box.size.height / 2);
    const QRectF square(middle.x() - radius, middle.y() - radius, radius * 2, radius * 2);
    // Angles go clockwise on screen from the right; Qt's arcs turn the other way.
    const double startDegrees = -start * 180 / std::numbers::pi;
    // For the arc's start of -pi/2, startDegrees is 90, the top in Qt's terms, and the sweep of
    // -360 runs clockwise from there.
    QPainterPath path;
    path.arcMoveTo(square, startDegrees);
    path.arcTo(square, startDegrees, -360);
    return path;
}

void SnapchatRecordButtonView::placeLayer(const std::shared_ptr<ui::ShapeLayer>& shape) {
    shape->setFrame(bounds());
    // A layer is attached once, so later layouts reuse it and the first calls fix the stacking:
    // white ring, red arc, then disc.
    if (!shape->superlayer()) layer()->addSublayer(shape);
}

void SnapchatRecordButtonView::layoutRings() {
    withoutAnimation([this] {
        placeLayer(lineRoundLayer);
        lineRoundLayer->setFillColor(ui::Color::clear());
        lineRoundLayer->setLineWidth(lineWidth);
        lineRoundLayer->setStrokeColor(whiteColor);
        lineRoundLayer->setPath(circle(lineStartRadius));
        placeLayer(colorLineRoundLayer);
        colorLineRoundLayer->setFillColor(ui::Color::clear());
        colorLineRoundLayer->setLineWidth(lineWidth);
        colorLineRoundLayer->setStrokeColor(redColor);
        colorLineRoundLayer->setPath(circle(lineStartRadius, -std::numbers::pi / 2));
        colorLineRoundLayer->setStrokeStart(0);
        // A stroke from 0 to 0 draws nothing, so the red ring is hidden at rest and a replay
        // starts empty.
        colorLineRoundLayer->setStrokeEnd(0);
    });
}

void SnapchatRecordButtonView::layoutCenter() {
    withoutAnimation([this] {
        placeLayer(centerRoundLayer);
        centerRoundLayer->setFillColor(redColor);
        centerRoundLayer->setLineWidth(0);
        centerRoundLayer->setStrokeColor(ui::Color::clear());
        centerRoundLayer->setPath(circle(Look::centerStartRadius));
    });
}

void SnapchatRecordButtonView::startRecordingAnimation() {
    // Puts the disc back to its 0.1 point start, which the animation below takes as its from
    // value.
    layoutCenter();
    const QPainterPath grown = circle(centerEndRadius);
    const auto disc = std::make_shared<ui::BasicAnimation>(QStringLiteral("path"));
    disc->fromValue = centerRoundLayer->path();
    disc->toValue = grown;
    disc->duration = Look::growDuration;
    disc->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
    centerRoundLayer->addAnimation(disc, centerAnimationKey);
    // The layer's own path becomes the grown one, so the disc keeps its size when the animation is
    // removed.
    withoutAnimation([this, &grown] { centerRoundLayer->setPath(grown); });

    const auto progress = std::make_shared<ui::BasicAnimation>(QStringLiteral("strokeEnd"));
    progress->fromValue = 0.0;
    progress->toValue = 1.0;
    progress->duration = Look::progressDuration;
    progress->timingFunction = ui::MediaTimingFunction::linear();
    // shared_from_this needs the view to be owned by a shared pointer. Only this animation has the
    // view as delegate, so animationDidStop concerns the arc alone.
    progress->delegate = std::static_pointer_cast<SnapchatRecordButtonView>(shared_from_this());
    colorLineRoundLayer->addAnimation(progress, progressAnimationKey);

    ui::Transaction::begin();
    ui::Transaction::setAnimationTimingFunction(ui::MediaTimingFunction::easeInEaseOut());
    ui::Transaction::setAnimationDuration(Look::growDuration);
    // 46 / 35 is about 1.31; scaling the layer widens the stroke too, from 5 to about 6.6 points.
    const double grow = lineEndRadius / lineStartRadius;
    // No explicit animation here: the transform change animates implicitly with the transaction's
    // duration and curve, so actions must stay enabled.
    for (const auto& ring : {lineRoundLayer, colorLineRoundLayer}) ring->setTransform(ui::Transform3D::scale(grow, grow, 1));
    ui::Transaction::commit();
}

// Whether it ran out or was taken off, the arc stays full.
void SnapchatRecordButtonView::animationDidStop(const ui::Animation&, bool) {
    // The layer's own strokeEnd is still 0 from layoutRings; without this the arc would vanish as
    // its animation ends.
    withoutAnimation([this] { colorLineRoundLayer->setStrokeEnd(1); });
}

}  // namespace velkaro
