#pragma once

#include "platform/ui/views/view.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace foundation {
class Timer;
}

namespace ui {

class GestureRecognizer;
class GradientLayer;
class Layer;
class PanGestureRecognizer;
class ScrollIndicators;

// How the top edge effect treats content scrolled under the top inset: soft fades it out across the
// inset and a little beyond; hard covers the inset and fades only along its lower edge. Automatic is
// soft.
enum class ScrollEdgeEffectStyle { Automatic, Soft, Hard };
class ScrollView;

// What a scroll view tells about its motion. Every method has an empty default.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    // velocity in points per millisecond, as the platform reports it; the target may be changed.
    virtual void scrollViewWillEndDragging(ScrollView&, Point velocity, Point& targetContentOffset) {}
    virtual void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    // After setContentOffset(..., true) or a scroll to a row or item settles.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
    virtual std::shared_ptr<View> viewForZooming(ScrollView&) { return nullptr; }
    virtual void scrollViewDidZoom(ScrollView&) {}
    virtual void scrollViewDidEndZooming(ScrollView&, double scale) {}
};

enum class ContentInsetAdjustmentBehavior { Automatic, ScrollableAxes, Never, Always };

// A view whose bounds origin is the content offset. Dragging, momentum, bouncing, paging and
// zooming run on the shared clock, so tests drive them with a virtual one.
class ScrollView : public View {
public:
    static constexpr double decelerationRateNormal = 0.998;
    static constexpr double decelerationRateFast = 0.99;

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    Point contentOffset() const { return bounds().origin; }
    // Stops any motion; tells the delegate when the offset changes.
    void setContentOffset(Point offset);
    // Animated: glides there and ends with scrollViewDidEndScrollingAnimation.
    void setContentOffset(Point offset, bool animated);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& insets);
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return adjustmentBehavior_; }
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior);
    // The content inset plus the safe-area parts the adjustment behaviour adds.
    EdgeInsets adjustedContentInset() const;
    // The offsets at rest: top-left with the adjusted insets, and the far end of the content.
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isDirectionalLockEnabled() const { return directionalLockEnabled_; }
    void setDirectionalLockEnabled(bool enabled) { directionalLockEnabled_ = enabled; }
    // Velocity kept per millisecond of momentum; clamped to 0.5...0.9999.
    double decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(double rate);

    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return motion_ == Motion::Decelerating; }
    // Moving on its own towards rest: decelerating, or gliding to an offset set animated.
    bool isMovingToRest() const { return motion_ != Motion::None; }
    // How many such motions it has begun: a new count tells a new glide from one re-aimed on its way.
    std::uint64_t motionsBegun() const { return motionsBegun_; }
    bool isZooming() const { return zooming_; }

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }

    // Dragging as the pan recogniser drives it: the finger's translation since the drag began, in
    // points, and its velocity at release in points per second.
    void beginDragging();
    void dragTo(Point translation);
    void endDragging(Point fingerVelocity);
    // A touch landing on a moving view stops it where it is.
    void stopMotion();
    // The pan that drags the content. It leaves a movement along an axis this view cannot scroll to
    // an enclosing scroll view that can (a page inside a pager), and takes it otherwise.
    const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

    // Zooming the delegate's viewForZooming between the minimum and maximum scale.
    double minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(double scale);
    double maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(double scale);
    double zoomScale() const { return zoomScale_; }
    void setZoomScale(double scale, bool animated = false);
    // Pinching: the content point under anchor (in this view's bounds) stays under it.
    void beginZooming();
    void zoomTo(double scale, Point anchor);
    void endZooming();

    // Content scrolled under the top edge fades into the view's background (white or black by the
    // traits when it has none), as the newest systems draw it beneath their bars. Hidden until a screen
    // shows it; it grows in over the first points scrolled, so content at rest is left alone.
    bool isTopEdgeEffectHidden() const { return topEdgeHidden_; }
    void setTopEdgeEffectHidden(bool hidden);
    ScrollEdgeEffectStyle topEdgeEffectStyle() const { return topEdgeStyle_; }
    void setTopEdgeEffectStyle(ScrollEdgeEffectStyle style);
    // Above the content at the visible top; none until the effect is first shown.
    const std::shared_ptr<GradientLayer>& topEdgeEffectLayer() const { return topEdgeLayer_; }
    static constexpr double softEdgeExtent = 24, hardEdgeExtent = 8;
    // Content under the elements a ScrollEdgeElementContainerInteraction binds at the bottom (a bar of
    // glass buttons laid over the view) fades into the same background, from a soft extent above their
    // top down to the visible bottom, while more content lies below; at the end of the content it is gone.
    // None until a container is first bound; hidden while none is.
    const std::shared_ptr<GradientLayer>& bottomEdgeEffectLayer() const { return bottomEdgeLayer_; }
    // Under bars whose controls float on the content, the soft edge keeps most of its strength this far
    // down from the visible top before it fades out; none by default.
    double topEdgeEffectHold() const { return topEdgeHold_; }
    void setTopEdgeEffectHold(double points);
    static constexpr double heldEdgeAlpha = 0.85;

    // The bars showing where the visible part lies, while the content moves under a finger or glides;
    // they fade out after it rests. Shown unless a screen turns them off.
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool shows);
    // How far in from the edges the bars lie; the safe-area parts the content-inset adjustment adds are
    // added to them too.
    EdgeInsets verticalScrollIndicatorInsets() const { return verticalIndicatorInsets_; }
    void setVerticalScrollIndicatorInsets(const EdgeInsets& insets);
    EdgeInsets horizontalScrollIndicatorInsets() const { return horizontalIndicatorInsets_; }
    void setHorizontalScrollIndicatorInsets(const EdgeInsets& insets);
    // Both at once; reads the vertical ones.
    EdgeInsets scrollIndicatorInsets() const { return verticalIndicatorInsets_; }
    void setScrollIndicatorInsets(const EdgeInsets& insets);
    EdgeInsets adjustedVerticalScrollIndicatorInsets() const;
    EdgeInsets adjustedHorizontalScrollIndicatorInsets() const;
    // The bars' layer for an axis; none until the content first moves with a bar shown.
    std::shared_ptr<Layer> scrollIndicatorLayer(bool vertical) const;

    void layoutSubviews() override;

protected:
    void setUp() override;
    // Where momentum released with velocity (points per second, content direction) should come to
    // rest; subclasses may snap the natural target. Asked before the delegate's willEndDragging.
    virtual Point targetContentOffset(Point natural, Point velocity) const { return natural; }
    // The offset an animated setContentOffset glides to, while it glides.
    std::optional<Point> scrollAnimationTarget() const;
    // Aims the glide under way at another offset, keeping its speed.
    void retargetScrollAnimation(Point target);

private:
    enum class Motion { None, Decelerating, Animating };
    struct Axis {
        double velocity = 0;  // points per second
        double target = 0;
        bool toTarget = false;
        bool settled = true;
    };
    void init();
    void handlePan(GestureRecognizer& recognizer);
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    // Along the main axis of translation this view cannot scroll but an enclosing one can.
    bool leavesPanToEnclosingScrollView(Point translation) const;
    void applyOffset(Point offset);
    Point rubberBanded(Point offset) const;
    Point pageTarget(Point velocity) const;
    void startMotion(Motion motion, Point velocity, std::optional<Point> target);
    void step(double dt);
    bool stepAxis(Axis& axis, double& offset, double minimum, double maximum, double dt) const;
    void finishMotion();
    std::shared_ptr<View> zoomView();
    void applyZoom(double scale, Point anchor);
    void placeEdgeEffects();
    void updateTopEdgeEffect();
    void updateBottomEdgeEffect();
    void setBottomEdgeElements(std::weak_ptr<View> container);
    Color edgeGround() const;
    friend class ScrollIndicators;
    friend class ScrollEdgeElementContainerInteraction;
    // Dragged, gliding or animating to an offset.
    bool movesContent() const { return dragging_ || motion_ != Motion::None; }

    Size contentSize_;
    EdgeInsets contentInset_;
    ContentInsetAdjustmentBehavior adjustmentBehavior_ = ContentInsetAdjustmentBehavior::Automatic;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool pagingEnabled_ = false;
    bool scrollEnabled_ = true;
    bool directionalLockEnabled_ = false;
    double decelerationRate_ = decelerationRateNormal;
    std::weak_ptr<ScrollViewDelegate> delegate_;

    bool tracking_ = false;
    bool dragging_ = false;
    Point dragStartOffset_;
    Point panBaseline_;
    std::shared_ptr<PanGestureRecognizer> pan_;
    enum class Lock { Undecided, Horizontal, Vertical, Free } lock_ = Lock::Undecided;

    Motion motion_ = Motion::None;
    std::uint64_t motionsBegun_ = 0;
    Axis axisX_, axisY_;
    std::shared_ptr<foundation::Timer> ticker_;
    double lastTick_ = 0;
    // Where a glide or animation stands before its offset is put on device pixels.
    Point motionOffset_;

    double minimumZoomScale_ = 1;
    double maximumZoomScale_ = 1;
    double zoomScale_ = 1;
    bool zooming_ = false;

    bool topEdgeHidden_ = true;
    ScrollEdgeEffectStyle topEdgeStyle_ = ScrollEdgeEffectStyle::Automatic;
    double topEdgeHold_ = 0;
    std::shared_ptr<GradientLayer> topEdgeLayer_;
    std::weak_ptr<View> bottomEdgeElements_;
    std::shared_ptr<GradientLayer> bottomEdgeLayer_;

    bool showsVertical_ = true, showsHorizontal_ = true;
    EdgeInsets verticalIndicatorInsets_, horizontalIndicatorInsets_;
    std::unique_ptr<ScrollIndicators> indicators_;
};

}  // namespace ui
