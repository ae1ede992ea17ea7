/*
 * Moves content by changing the origin of the view's bounds, under a finger, by momentum, by
 * animation or through zooming. The pan drives beginDragging, dragTo and endDragging in that
 * order; endDragging picks a landing point and startMotion sets a repeating timer that calls step
 * until both axes settle. Offset changes pass through applyOffset, which marks layout and tells
 * the delegate. Layout then places the edge gradients and bars again, as they are sublayers that
 * would otherwise scroll away. One motion runs at a time, described by motion_, axisX_, axisY_ and
 * ticker_.
 */
#include "platform/ui/scrolling/scroll_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/scrolling/scroll_indicators.h"
#include "platform/ui/values/device.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace ui {

namespace {

constexpr double tickInterval = 1.0 / 120;
constexpr double topEdgeZPosition = 10000;

// An edge's reach on a grid of 2^-20 points: insets summed along different paths of a layout differ in their
// last bits from pass to pass, and each such change would have the edge's gradient drawn again.
double onEdgeGrid(double points) {
    constexpr double steps = 1 << 20;
    return std::round(points * steps) / steps;
}

// Places an edge at frame keeping its size to the bit: set as a frame far down a long list, (y + h) - y would
// lose the last bits of h, and the gradient be drawn again at every step of a scroll.
void placeEdge(Layer& edge, const Rect& frame) {
    edge.setBounds(Rect(edge.bounds().origin, frame.size));
    edge.setPosition({frame.x() + edge.anchorPoint().x * frame.width(), frame.y() + edge.anchorPoint().y * frame.height()});
}

// Below this speed (points per second) momentum ends.
constexpr double restingVelocity = 5;
// Critically damped springs: the pull back from beyond an edge, and the glide to a chosen target.
constexpr double edgeStiffness = 150;
constexpr double targetStiffness = 200;
// How far past an edge the content follows the finger, as a fraction of the view's size.
constexpr double rubberBandFactor = 0.55;
// Release speed (points per second) that turns a page even when the finger stopped short of half.
constexpr double pageFlickVelocity = 100;

double rubberBand(double overshoot, double dimension) {
    if (!(dimension > 0)) return 0;
    double magnitude = (1 - 1 / (std::abs(overshoot) * rubberBandFactor / dimension + 1)) * dimension;
    return std::copysign(magnitude, overshoot);
}

// std::clamp is undefined when its bounds are reversed, so a maximum below the minimum counts as
// the minimum.
double clampOffset(double value, double minimum, double maximum) { return std::clamp(value, minimum, std::max(minimum, maximum)); }

// A critically damped spring step; true once it has come to rest at the target.
bool springStep(double& position, double& velocity, double target, double stiffness, double dt) {
    // Twice the root of the stiffness is critical damping for unit mass: the quickest approach
    // from rest without swinging past the target.
    double damping = 2 * std::sqrt(stiffness);
    velocity += (-stiffness * (position - target) - damping * velocity) * dt;
    // Uses the velocity just updated. From rest 100 points off, with stiffness 200 and a step of
    // 1/120 second, velocity becomes about -166.7 and the position moves by about 1.39 points.
    position += velocity * dt;
    if (std::abs(position - target) < 0.05 && std::abs(velocity) < 1) {
        position = target;
        velocity = 0;
        return true;
    }
    return false;
}

// The pan that drags the content. A movement along an axis its view cannot scroll is left to an
// enclosing scroll view that can, so a page that scrolls or zooms still lets its pager turn it.
class ContentPan : public PanGestureRecognizer {
public:
    explicit ContentPan(std::function<bool(Point)> leavesToEnclosing) : leavesToEnclosing_(std::move(leavesToEnclosing)) {}

protected:
    bool shouldBeginWithTranslation(Point translation) const override {
        // Refusing to begin, rather than beginning and ignoring the movement, is what leaves the
        // touch to the enclosing view's pan.
        return PanGestureRecognizer::shouldBeginWithTranslation(translation) && !leavesToEnclosing_(translation);
    }

private:
    std::function<bool(Point)> leavesToEnclosing_;
};

}  // namespace

ScrollView::ScrollView() : indicators_(std::make_unique<ScrollIndicators>()) { init(); }
ScrollView::ScrollView(const Rect& frame) : View(frame), indicators_(std::make_unique<ScrollIndicators>()) { init(); }

ScrollView::~ScrollView() {
    if (ticker_) ticker_->invalidate();
}

void ScrollView::init() {
    setClipsToBounds(true);
}

// Runs apart from the constructor because shared_from_this and weak_from_this need an owning
// shared_ptr, which does not exist yet during construction. The closure holds the view weakly, so
// the recognizer does not keep its own view alive through it.
void ScrollView::setUp() {
    View::setUp();
    std::weak_ptr<View> weakSelf = weak_from_this();
    pan_ = std::make_shared<ContentPan>([weakSelf](Point translation) {
        const auto self = std::static_pointer_cast<ScrollView>(weakSelf.lock());
        return self && self->leavesPanToEnclosingScrollView(translation);
    });
    pan_->addTarget(std::static_pointer_cast<ScrollView>(shared_from_this()), &ScrollView::handlePan);
    GestureRecognizer::add(shared_from_this(), pan_);
}

void ScrollView::handlePan(GestureRecognizer& recognizer) {
    auto& pan = static_cast<PanGestureRecognizer&>(recognizer);
    switch (pan.state()) {
    case GestureRecognizerState::Began:
        // The pan begins past its hysteresis; the content starts moving from there without a jump.
        panBaseline_ = pan.translation(this);
        beginDragging();
        break;
    case GestureRecognizerState::Changed: dragTo(pan.translation(this) - panBaseline_); break;
    case GestureRecognizerState::Ended: endDragging(pan.velocity(this)); break;
    // With no velocity a cancelled pan does not fling the content, but content pulled past an edge
    // still springs back and a paging view still settles on a page.
    case GestureRecognizerState::Cancelled: endDragging({}); break;
    default: break;
    }
}

void ScrollView::setContentSize(Size size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    setNeedsLayout();
}

void ScrollView::setContentInset(const EdgeInsets& insets) {
    if (insets == contentInset_) return;
    contentInset_ = insets;
    setNeedsLayout();
}

void ScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
    adjustmentBehavior_ = behavior;
    setNeedsLayout();
}

// Adds the safe area on the axes the behaviour selects. Automatic takes it vertically in any case,
// but horizontally only where the content overflows or the axis always bounces. Overflow is judged
// with the plain contentInset_, so the answer does not depend on itself. A top inset of 10 with a
// safe area of 44 gives 54.
EdgeInsets ScrollView::adjustedContentInset() const {
    EdgeInsets adjusted = contentInset_;
    if (adjustmentBehavior_ == ContentInsetAdjustmentBehavior::Never) return adjusted;
    EdgeInsets safe = safeAreaInsets();
    Size visible = bounds().size;
    bool always = adjustmentBehavior_ == ContentInsetAdjustmentBehavior::Always;
    bool vertical = always || adjustmentBehavior_ == ContentInsetAdjustmentBehavior::Automatic || alwaysBounceVertical_ ||
                    contentSize_.height + contentInset_.top + contentInset_.bottom > visible.height;
    bool horizontal = always || alwaysBounceHorizontal_ ||
                      contentSize_.width + contentInset_.left + contentInset_.right > visible.width;
    if (vertical) {
        adjusted.top += safe.top;
        adjusted.bottom += safe.bottom;
    }
    if (horizontal) {
        adjusted.left += safe.left;
        adjusted.right += safe.right;
    }
    return adjusted;
}

Point ScrollView::minimumContentOffset() const {
    EdgeInsets inset = adjustedContentInset();
    return {-inset.left, -inset.top};
}

// The offset at which the content's end, plus its inset, meets the view's end: 2000 points with a
// bottom inset of 20 in a 500-point view give 1520. Content that fits gets the minimum, so the
// range shrinks to one point and is never reversed.
Point ScrollView::maximumContentOffset() const {
    EdgeInsets inset = adjustedContentInset();
    Point minimum = minimumContentOffset();
    Size visible = bounds().size;
    return {std::max(minimum.x, contentSize_.width + inset.right - visible.width),
            std::max(minimum.y, contentSize_.height + inset.bottom - visible.height)};
}

bool ScrollView::scrollsHorizontally() const {
    return scrollEnabled_ && (alwaysBounceHorizontal_ || maximumContentOffset().x > minimumContentOffset().x);
}

bool ScrollView::scrollsVertically() const {
    return scrollEnabled_ && (alwaysBounceVertical_ || maximumContentOffset().y > minimumContentOffset().y);
}

// The larger component picks the axis, with a tie counting as vertical. The pan is given up only
// if some ancestor can scroll that way, not just the nearest one; if none can, this view keeps it.
// In a vertical page inside a horizontal pager, a translation of (30, 10) goes to the pager.
bool ScrollView::leavesPanToEnclosingScrollView(Point translation) const {
    const bool horizontal = std::abs(translation.x) > std::abs(translation.y);
    if (horizontal ? scrollsHorizontally() : scrollsVertically()) return false;
    for (auto view = superview(); view; view = view->superview()) {
        const auto enclosing = std::dynamic_pointer_cast<ScrollView>(view);
        if (enclosing && (horizontal ? enclosing->scrollsHorizontally() : enclosing->scrollsVertically())) return true;
    }
    return false;
}

void ScrollView::setTopEdgeEffectHidden(bool hidden) {
    topEdgeHidden_ = hidden;
    // The layer is made when the effect is first shown and kept afterwards; hiding it again only
    // sets its hidden flag.
    if (!hidden && !topEdgeLayer_) {
        topEdgeLayer_ = ui::make<GradientLayer>();
        // Above the layers of the content's views (a collection view's items take their z index).
        topEdgeLayer_->setZPosition(topEdgeZPosition);
        layer()->addSublayer(topEdgeLayer_);
    }
    placeEdgeEffects();
}

void ScrollView::setTopEdgeEffectStyle(ScrollEdgeEffectStyle style) {
    topEdgeStyle_ = style;
    placeEdgeEffects();
}

void ScrollView::setTopEdgeEffectHold(double points) {
    // Infinite, NaN and negative values count as no hold, which keeps them out of the gradient's
    // extent and stops.
    topEdgeHold_ = std::isfinite(points) ? std::max(0.0, points) : 0;
    placeEdgeEffects();
}

void ScrollView::layoutSubviews() {
    View::layoutSubviews();
    placeEdgeEffects();
    // Places the bars without making them visible, so a layout pass or an offset set in code does
    // not bring back faded ones.
    indicators_->place(*this);
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows) {
    if (shows == showsVertical_) return;
    showsVertical_ = shows;
    // Turning a bar off takes effect at once; turning it on shows nothing until the content next
    // moves under a finger or a glide.
    if (!shows) indicators_->hide();
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows) {
    if (shows == showsHorizontal_) return;
    showsHorizontal_ = shows;
    if (!shows) indicators_->hide();
}

void ScrollView::setVerticalScrollIndicatorInsets(const EdgeInsets& insets) {
    verticalIndicatorInsets_ = insets;
    indicators_->place(*this);
}

void ScrollView::setHorizontalScrollIndicatorInsets(const EdgeInsets& insets) {
    horizontalIndicatorInsets_ = insets;
    indicators_->place(*this);
}

void ScrollView::setScrollIndicatorInsets(const EdgeInsets& insets) {
    verticalIndicatorInsets_ = horizontalIndicatorInsets_ = insets;
    indicators_->place(*this);
}

namespace {

// Adds what the safe area contributed to the content inset, leaving out the content inset itself:
// an indicator inset of 5, with 54 adjusted and 10 plain, becomes 49.
EdgeInsets plusAdjustment(EdgeInsets insets, const EdgeInsets& adjusted, const EdgeInsets& content) {
    insets.top += adjusted.top - content.top;
    insets.left += adjusted.left - content.left;
    insets.bottom += adjusted.bottom - content.bottom;
    insets.right += adjusted.right - content.right;
    return insets;
}

}  // namespace

EdgeInsets ScrollView::adjustedVerticalScrollIndicatorInsets() const {
    return plusAdjustment(verticalIndicatorInsets_, adjustedContentInset(), contentInset_);
}

EdgeInsets ScrollView::adjustedHorizontalScrollIndicatorInsets() const {
    return plusAdjustment(horizontalIndicatorInsets_, adjustedContentInset(), contentInset_);
}

std::shared_ptr<Layer> ScrollView::scrollIndicatorLayer(bool vertical) const {
    return indicators_->layer(vertical ? ScrollIndicators::Axis::Vertical : ScrollIndicators::Axis::Horizontal);
}

void ScrollView::placeEdgeEffects() {
    if (!topEdgeLayer_ && !bottomEdgeLayer_) return;
    // They follow the content at once, never easing behind a scroll.
    Transaction::begin();
    Transaction::setDisableActions(true);
    if (topEdgeLayer_) updateTopEdgeEffect();
    if (bottomEdgeLayer_) updateBottomEdgeEffect();
    Transaction::commit();
}

// The colour the content fades into. A fully transparent background counts as none and gives way
// to black or white by appearance. A translucent one keeps its alpha here, so the gradients set
// the alpha of their stops themselves.
Color ScrollView::edgeGround() const {
    const auto& own = backgroundColor();
    if (own && own->resolved(traitCollection()).alpha() > 0) return own->resolved(traitCollection());
    return traitCollection().isDark() ? Color::black() : Color::whiteColor();
}

void ScrollView::setBottomEdgeElements(std::weak_ptr<View> container) {
    bottomEdgeElements_ = std::move(container);
    // Clearing the container before there was one makes no layer. Once made, the layer stays and
    // is hidden while the container is empty or destroyed.
    if (!bottomEdgeLayer_ && !bottomEdgeElements_.expired()) {
        bottomEdgeLayer_ = ui::make<GradientLayer>();
        bottomEdgeLayer_->setZPosition(topEdgeZPosition);
        layer()->addSublayer(bottomEdgeLayer_);
    }
    placeEdgeEffects();
}

void ScrollView::updateBottomEdgeEffect() {
    const auto elements = bottomEdgeElements_.lock();
    bottomEdgeLayer_->setHidden(!elements);
    if (!elements) return;
    const Point offset = contentOffset();
    const double visibleBottom = offset.y + bounds().height();
    // Converted into this view's own coordinates, which include the scroll offset, so it can be
    // compared with visibleBottom. Elements whose top lies below the visible part add nothing to
    // the extent.
    const double elementsTop = elements->convertRect(elements->bounds(), this).minY();
    const double extent = onEdgeGrid(std::max(0.0, visibleBottom - elementsTop)) + softEdgeExtent;
    const Color ground = edgeGround().withAlpha(1);
    bottomEdgeLayer_->setColors({ground.withAlpha(0), ground});
    bottomEdgeLayer_->setLocations({0, 1});
    placeEdge(*bottomEdgeLayer_, {offset.x, visibleBottom - extent, bounds().width(), extent});
    const double below = maximumContentOffset().y - offset.y;
    // The effect thins out over the last extent of scrolling and is gone at the end, where no
    // content is left below: with 10 points to go and an extent of 100 the opacity is 0.1.
    bottomEdgeLayer_->setOpacity(std::clamp(below / extent, 0.0, 1.0));
}

void ScrollView::updateTopEdgeEffect() {
    topEdgeLayer_->setHidden(topEdgeHidden_);
    if (topEdgeHidden_) return;
    const bool hard = topEdgeStyle_ == ScrollEdgeEffectStyle::Hard;
    const double inset = onEdgeGrid(std::max(0.0, adjustedContentInset().top));
    const double held = hard ? 0 : onEdgeGrid(topEdgeHold_);
    // The gradient reaches over the inset or the hold, whichever is larger, plus a run-out. The
    // hard style ignores the hold and stays opaque down to the inset. A held soft edge passes
    // through heldEdgeAlpha at the hold, and a plain soft one fades evenly over the whole extent.
    const double extent = std::max(inset, held) + (hard ? hardEdgeExtent : softEdgeExtent);
    const Color ground = edgeGround();
    const Color opaque = ground.withAlpha(1), clear = ground.withAlpha(0);
    if (hard) {
        topEdgeLayer_->setColors({opaque, opaque, clear});
        topEdgeLayer_->setLocations({0, inset / extent, 1});
    } else if (held > 0) {
        topEdgeLayer_->setColors({opaque, ground.withAlpha(heldEdgeAlpha), clear});
        topEdgeLayer_->setLocations({0, held / extent, 1});
    } else {
        topEdgeLayer_->setColors({opaque, clear});
        topEdgeLayer_->setLocations({0, 1});
    }
    const Point offset = contentOffset();
    placeEdge(*topEdgeLayer_, {offset.x, offset.y, bounds().width(), extent});
    const double scrolled = offset.y - minimumContentOffset().y;
    // Nothing is under the edge at the start of the content, so the effect comes in with the
    // scroll and is full after one extent. While the content is pulled down past the top, the
    // negative distance is clamped to 0.
    topEdgeLayer_->setOpacity(std::clamp(scrolled / extent, 0.0, 1.0));
}

void ScrollView::setDecelerationRate(double rate) {
    // The upper bound keeps the rate's logarithm below zero; endDragging and stepAxis divide by
    // it, and a rate of 1 would make it zero.
    decelerationRate_ = std::isfinite(rate) ? std::clamp(rate, 0.5, 0.9999) : decelerationRateNormal;
}

// Leaves a running motion alone: step notices the new offset and goes on from there.
void ScrollView::setContentOffset(Point offset) { applyOffset(offset); }

void ScrollView::setContentOffset(Point offset, bool animated) {
    stopMotion();
    if (!animated) {
        applyOffset(offset);
        return;
    }
    // No motion would run here, so the end is reported at once for a delegate waiting on it.
    if (offset == contentOffset()) {
        if (auto d = delegate()) d->scrollViewDidEndScrollingAnimation(*this);
        return;
    }
    startMotion(Motion::Animating, {}, offset);
}

std::optional<Point> ScrollView::scrollAnimationTarget() const {
    if (motion_ != Motion::Animating) return std::nullopt;
    return Point(axisX_.target, axisY_.target);
}

// Changes the goal of a running animation and keeps its velocity, so the content bends towards the
// new target without a jolt. An axis that had already settled is woken, as stepAxis would
// otherwise skip it.
void ScrollView::retargetScrollAnimation(Point target) {
    if (motion_ != Motion::Animating) return;
    for (auto [axis, value] : {std::pair{&axisX_, target.x}, std::pair{&axisY_, target.y}}) {
        if (axis->target == value) continue;
        axis->target = value;
        axis->settled = false;
    }
}

namespace {

// On whole device pixels the content moves as the same pixels, which the renderer places again
// rather than painting afresh.
Point onDevicePixels(Point offset) {
    // At scale 2 an offset of 10.3 becomes 20.6 pixels, rounds to 21 and comes back as 10.5
    // points.
    const double scale = Device::current().scale();
    if (!(scale > 0)) return offset;
    return Point(std::round(offset.x * scale) / scale, std::round(offset.y * scale) / scale);
}

}  // namespace

void ScrollView::applyOffset(Point offset) {
    // Dropping an unchanged offset spares the delegate empty scroll reports and lets a delegate
    // set the same offset from its callback without recursing. The new bounds are set first, so
    // the indicators and the delegate read the new position.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || offset == contentOffset()) return;
    setBounds(Rect(offset, bounds().size));
    setNeedsLayout();
    // Only a finger's drag and the glide after it show where the content lies; an offset set in code,
    // animated or not, moves it silently.
    if (dragging_ || motion_ == Motion::Decelerating) indicators_->contentMoved(*this);
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

Point ScrollView::rubberBanded(Point offset) const {
    Point minimum = minimumContentOffset(), maximum = maximumContentOffset();
    auto axis = [&](double value, double lo, double hi, double dimension) {
        if (!bounces_) return clampOffset(value, lo, hi);
        if (value < lo) return lo + rubberBand(value - lo, dimension);
        if (value > hi) return hi + rubberBand(value - hi, dimension);
        return value;
    };
    return {axis(offset.x, minimum.x, maximum.x, bounds().width()), axis(offset.y, minimum.y, maximum.y, bounds().height())};
}

void ScrollView::beginDragging() {
    if (!scrollEnabled_) return;
    // Before the start offset is read, so a running glide is caught where it is and no later tick
    // moves the content under the finger.
    stopMotion();
    tracking_ = true;
    dragging_ = true;
    dragStartOffset_ = contentOffset();
    lock_ = directionalLockEnabled_ ? Lock::Undecided : Lock::Free;
    if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

// The translation counts from the start of the drag, not from the last call, so the offset is
// worked out anew from dragStartOffset_ and rounding does not add up. With directional lock on,
// the first nonzero translation fixes the axis until the drag ends, a tie going to vertical.
void ScrollView::dragTo(Point translation) {
    if (!dragging_) return;
    if (lock_ == Lock::Undecided && (translation.x != 0 || translation.y != 0))
        lock_ = std::abs(translation.x) > std::abs(translation.y) ? Lock::Horizontal : Lock::Vertical;
    Point offset = dragStartOffset_;
    if (scrollsHorizontally() && lock_ != Lock::Vertical) offset.x -= translation.x;
    if (scrollsVertically() && lock_ != Lock::Horizontal) offset.y -= translation.y;
    // The content follows the finger on whole device pixels, as it glides after it, and reaches an edge exactly.
    const Point banded = rubberBanded(offset), minimum = minimumContentOffset(), maximum = maximumContentOffset();
    const Point placed = onDevicePixels(banded);
    const auto within = [](double rounded, double exact, double lo, double hi) {
        // Rounding may step over a limit that is not on a pixel: at scale 1 with a maximum of
        // 100.6, an exact 100.6 rounds to 101 and is brought back. A pull beyond the limit is left
        // unclamped so that the rubber band shows.
        return exact >= lo && exact <= hi ? std::clamp(rounded, lo, hi) : rounded;
    };
    applyOffset({within(placed.x, banded.x, minimum.x, maximum.x), within(placed.y, banded.y, minimum.y, maximum.y)});
}

// Picks the page to land on, with the view's size as the page. With pages of 300, a drag from 300
// to 390 stands at 1.3: released slowly it rounds back to 1, or 300, while a flick of 500 goes to
// 2, or 600. The result stays within one page of where the drag began, however far or fast the
// finger went.
Point ScrollView::pageTarget(Point velocity) const {
    Point minimum = minimumContentOffset(), maximum = maximumContentOffset(), offset = contentOffset();
    auto axis = [](double value, double start, double speed, double page, double lo, double hi) {
        if (!(page > 0)) return value;
        double startPage = std::round(start / page), position = value / page, target;
        if (speed > pageFlickVelocity) target = std::floor(position) + 1;
        else if (speed < -pageFlickVelocity) target = std::ceil(position) - 1;
        else target = std::round(position);
        target = std::clamp(target, startPage - 1, startPage + 1);
        return clampOffset(target * page, lo, hi);
    };
    return {axis(offset.x, dragStartOffset_.x, velocity.x, bounds().width(), minimum.x, maximum.x),
            axis(offset.y, dragStartOffset_.y, velocity.y, bounds().height(), minimum.y, maximum.y)};
}

void ScrollView::endDragging(Point fingerVelocity) {
    if (!dragging_) return;
    // The content moves against the finger.
    Point velocity = fingerVelocity * -1;
    // Cleared before the delegate is called, so its callbacks already see the drag as over.
    dragging_ = false;
    tracking_ = false;
    // An axis that was locked out or cannot scroll must not pick up momentum from a slanted
    // release.
    if (!std::isfinite(velocity.x) || !scrollsHorizontally() || lock_ == Lock::Vertical) velocity.x = 0;
    if (!std::isfinite(velocity.y) || !scrollsVertically() || lock_ == Lock::Horizontal) velocity.y = 0;
    Point offset = contentOffset(), minimum = minimumContentOffset(), maximum = maximumContentOffset();
    // Momentum decays by the rate each millisecond, so it carries the content v / (-1000 ln rate) further.
    double reach = -1000 * std::log(decelerationRate_);
    Point natural = pagingEnabled_ ? pageTarget(velocity)
                                   : Point{clampOffset(offset.x + velocity.x / reach, minimum.x, maximum.x),
                                           clampOffset(offset.y + velocity.y / reach, minimum.y, maximum.y)};
    // Clamped again below, since the snapped point may lie outside the scrollable range.
    Point snapped = targetContentOffset(natural, velocity);
    Point target = {clampOffset(snapped.x, minimum.x, maximum.x), clampOffset(snapped.y, minimum.y, maximum.y)};
    if (auto d = delegate()) d->scrollViewWillEndDragging(*this, velocity * 0.001, target);
    // A page or a snapped target is reached by a spring. Otherwise the content coasts without a
    // target, and its natural end serves only as the forecast given to the delegate.
    bool glides = pagingEnabled_ || target != natural;
    bool moving = std::abs(velocity.x) > restingVelocity || std::abs(velocity.y) > restingVelocity;
    bool outside = offset.x < minimum.x || offset.x > maximum.x || offset.y < minimum.y || offset.y > maximum.y;
    // Free momentum also runs at zero speed when the content is past an edge, since it still has
    // to spring back. A glide is skipped if the content already stands on its target.
    bool willDecelerate = glides ? target != offset : moving || outside;
    if (auto d = delegate()) d->scrollViewDidEndDragging(*this, willDecelerate);
    if (!willDecelerate) return;
    if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
    startMotion(Motion::Decelerating, velocity, glides ? std::optional<Point>(target) : std::nullopt);
}

void ScrollView::startMotion(Motion motion, Point velocity, std::optional<Point> target) {
    motion_ = motion;
    ++motionsBegun_;
    motionOffset_ = contentOffset();
    // Without a target the stored 0 is not used as one, because stepAxis looks at toTarget first.
    axisX_ = {velocity.x, target ? target->x : 0, target.has_value(), false};
    axisY_ = {velocity.y, target ? target->y : 0, target.has_value(), false};
    auto& clock = foundation::Clock::shared();
    lastTick_ = clock.now();
    if (ticker_) ticker_->invalidate();
    std::weak_ptr<View> weakSelf = weak_from_this();
    ticker_ = clock.schedule(tickInterval, [weakSelf] {
        auto self = std::static_pointer_cast<ScrollView>(weakSelf.lock());
        if (!self) return;
        double now = foundation::Clock::shared().now();
        // Uses the time that really passed, limited so that a long stall moves the content by at
        // most a tenth of a second instead of making it leap.
        double dt = std::clamp(now - self->lastTick_, 0.0, 0.1);
        self->lastTick_ = now;
        self->step(dt);
    }, tickInterval);
}

bool ScrollView::stepAxis(Axis& axis, double& offset, double minimum, double maximum, double dt) const {
    if (axis.settled) return true;
    // A chosen target is followed without looking at the limits, so an animated offset may lie
    // outside the scrollable range.
    if (axis.toTarget) return axis.settled = springStep(offset, axis.velocity, axis.target, targetStiffness, dt);
    maximum = std::max(minimum, maximum);
    if (offset < minimum || offset > maximum) {
        double edge = offset < minimum ? minimum : maximum;
        if (!bounces_) {
            offset = edge;
            axis.velocity = 0;
            return axis.settled = true;
        }
        double before = offset - edge;
        bool rested = springStep(offset, axis.velocity, edge, edgeStiffness, dt);
        // A change of sign means the step crossed the edge. Stopping there keeps leftover speed
        // from carrying the content on into the range.
        if (rested || (offset - edge) * before < 0) {
            offset = edge;
            axis.velocity = 0;
            return axis.settled = true;
        }
        return false;
    }
    double logRate = std::log(decelerationRate_);
    double factor = std::exp(logRate * dt * 1000);
    // The exact distance covered while the speed decays, so the path does not depend on the tick
    // length. At 1000 points per second, a rate of 0.998 and 1/120 second, the factor is about
    // 0.9835, the offset grows by about 8.26 and the speed drops to about 983.5.
    offset += axis.velocity * (factor - 1) / (1000 * logRate);
    axis.velocity *= factor;
    if (!bounces_ && (offset < minimum || offset > maximum)) {
        offset = std::clamp(offset, minimum, maximum);
        axis.velocity = 0;
        return axis.settled = true;
    }
    // Slow content rests only inside the range; beyond it the next step goes to the edge spring.
    if (std::abs(axis.velocity) < restingVelocity && offset >= minimum && offset <= maximum) {
        axis.velocity = 0;
        return axis.settled = true;
    }
    return false;
}

void ScrollView::step(double dt) {
    if (motion_ == Motion::None) return;
    // The motion goes on from where it stands unsnapped, unless something else moved the content meanwhile.
    Point offset = onDevicePixels(motionOffset_) == contentOffset() ? motionOffset_ : contentOffset();
    Point minimum = minimumContentOffset(), maximum = maximumContentOffset();
    // Both axes are stepped before the results are combined; a short-circuiting && would hold Y
    // still until X had finished.
    bool doneX = stepAxis(axisX_, offset.x, minimum.x, maximum.x, dt);
    bool doneY = stepAxis(axisY_, offset.y, minimum.y, maximum.y, dt);
    motionOffset_ = offset;
    // Under way the content lands on device pixels; at rest exactly where the motion ends.
    applyOffset(doneX && doneY ? offset : onDevicePixels(offset));
    // Comes after applyOffset, so the last movement still counts as a glide for the indicators and
    // the delegate hears of it before the end.
    if (doneX && doneY) finishMotion();
}

void ScrollView::finishMotion() {
    Motion ended = motion_;
    // The state is cleared before the delegate is told, so a new motion begun from that callback
    // is not wiped out here.
    motion_ = Motion::None;
    if (ticker_) ticker_->invalidate();
    ticker_.reset();
    auto d = delegate();
    if (!d) return;
    if (ended == Motion::Decelerating) d->scrollViewDidEndDecelerating(*this);
    else if (ended == Motion::Animating) d->scrollViewDidEndScrollingAnimation(*this);
}

// Breaks off without an end callback, unlike finishMotion; whoever interrupts the motion takes
// over from here.
void ScrollView::stopMotion() {
    if (motion_ == Motion::None) return;
    motion_ = Motion::None;
    if (ticker_) ticker_->invalidate();
    ticker_.reset();
}

void ScrollView::setMinimumZoomScale(double scale) {
    if (std::isfinite(scale) && scale > 0) minimumZoomScale_ = scale;
}

void ScrollView::setMaximumZoomScale(double scale) {
    if (std::isfinite(scale) && scale > 0) maximumZoomScale_ = scale;
}

std::shared_ptr<View> ScrollView::zoomView() {
    auto d = delegate();
    return d ? d->viewForZooming(*this) : nullptr;
}

// Scales about a point that keeps its place on screen. The anchor is in bounds coordinates: going
// from scale 1 to 2 at offset 100 with the anchor at 250, it lies 150 into the view, its content
// moves to 500, and the wanted offset is 350. Clamping may shift it near the edges.
void ScrollView::applyZoom(double scale, Point anchor) {
    auto view = zoomView();
    if (!view || !std::isfinite(scale)) return;
    scale = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
    Point offset = contentOffset();
    Point inView = anchor - offset;
    // Divides by the old scale, so it must come before zoomScale_ is overwritten.
    Point content = anchor * (1 / zoomScale_);
    zoomScale_ = scale;
    Size natural = view->bounds().size;
    view->setTransform(AffineTransform::scale(scale, scale));
    // The centre is moved so that the scaled view keeps its top left corner at the content's
    // origin.
    view->setCenter({natural.width * scale / 2, natural.height * scale / 2});
    // Set before the limits are read below, as maximumContentOffset depends on the content size.
    setContentSize(natural * scale);
    Point wanted = content * scale - inView;
    Point minimum = minimumContentOffset(), maximum = maximumContentOffset();
    applyOffset({clampOffset(wanted.x, minimum.x, maximum.x), clampOffset(wanted.y, minimum.y, maximum.y)});
    if (auto d = delegate()) d->scrollViewDidZoom(*this);
}

void ScrollView::setZoomScale(double scale, bool animated) {
    // Taken before the animation starts, so the zoom is anchored to the middle as it was at the
    // call.
    Point middle = bounds().center();
    if (!animated) {
        applyZoom(scale, middle);
        return;
    }
    std::weak_ptr<View> weakSelf = weak_from_this();
    View::animate(0.3, [weakSelf, scale, middle] {
        if (auto self = std::static_pointer_cast<ScrollView>(weakSelf.lock())) self->applyZoom(scale, middle);
    });
}

void ScrollView::beginZooming() {
    stopMotion();
    zooming_ = true;
}

void ScrollView::zoomTo(double scale, Point anchor) {
    // Ignored outside beginZooming and endZooming, so a late gesture update cannot change the
    // scale after the end was reported.
    if (zooming_) applyZoom(scale, anchor);
}

void ScrollView::endZooming() {
    if (!zooming_) return;
    zooming_ = false;
    if (auto d = delegate()) d->scrollViewDidEndZooming(*this, zoomScale_);
}

}  // namespace ui
