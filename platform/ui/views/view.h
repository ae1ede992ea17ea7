#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/trait_collection.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class Event;  // touches and presses, from the input side
class GestureRecognizer;
class View;
class Window;

// Where the constraint engine plugs into layout passes. Without one, layout is by frames only.
class LayoutEngine {
public:
    virtual ~LayoutEngine() = default;
    // A layout pass is about to run over the tree below root (constraints already updated): solve.
    virtual void prepareLayout(View& root) = 0;
    // Runs inside View::layoutSubviews: give view's subviews their frames from the solution.
    virtual void layoutSubviews(View& view) = 0;
    virtual void intrinsicContentSizeDidChange(View& view) = 0;
};

enum class ContentMode {
    ScaleToFill, ScaleAspectFit, ScaleAspectFill, Redraw, Center, Top, Bottom, Left, Right,
    TopLeft, TopRight, BottomLeft, BottomRight,
};

// The platform's bit values, so that raw option numbers from settings mean the same.
enum AnimationOption : unsigned {
    AnimationOptionLayoutSubviews = 1u << 0,
    AnimationOptionAllowUserInteraction = 1u << 1,
    AnimationOptionBeginFromCurrentState = 1u << 2,
    AnimationOptionRepeat = 1u << 3,
    AnimationOptionAutoreverse = 1u << 4,
    AnimationOptionOverrideInheritedDuration = 1u << 5,
    AnimationOptionOverrideInheritedCurve = 1u << 6,
    AnimationOptionAllowAnimatedContent = 1u << 7,
    AnimationOptionShowHideTransitionViews = 1u << 8,
    AnimationOptionOverrideInheritedOptions = 1u << 9,
    AnimationOptionCurveEaseInOut = 0u << 16,
    AnimationOptionCurveEaseIn = 1u << 16,
    AnimationOptionCurveEaseOut = 2u << 16,
    AnimationOptionCurveLinear = 3u << 16,
    AnimationOptionTransitionNone = 0u << 20,
    AnimationOptionTransitionFlipFromLeft = 1u << 20,
    AnimationOptionTransitionFlipFromRight = 2u << 20,
    AnimationOptionTransitionCurlUp = 3u << 20,
    AnimationOptionTransitionCurlDown = 4u << 20,
    AnimationOptionTransitionCrossDissolve = 5u << 20,
    AnimationOptionTransitionFlipFromTop = 6u << 20,
    AnimationOptionTransitionFlipFromBottom = 7u << 20,
};
// Keyframe blocks read the calculation mode from these bits of the options.
enum KeyframeAnimationOption : unsigned {
    KeyframeAnimationOptionCalculationModeLinear = 0u << 10,
    KeyframeAnimationOptionCalculationModeDiscrete = 1u << 10,
    KeyframeAnimationOptionCalculationModePaced = 2u << 10,
    KeyframeAnimationOptionCalculationModeCubic = 3u << 10,
    KeyframeAnimationOptionCalculationModeCubicPaced = 4u << 10,
};
// A keyframe block's options mix both sets; combined as their bits, without mixing two enumerations.
constexpr unsigned operator|(KeyframeAnimationOption mode, AnimationOption option) { return unsigned(mode) | unsigned(option); }

enum AutoresizingMask : unsigned {
    AutoresizingNone = 0,
    AutoresizingFlexibleLeftMargin = 1u << 0,
    AutoresizingFlexibleWidth = 1u << 1,
    AutoresizingFlexibleRightMargin = 1u << 2,
    AutoresizingFlexibleTopMargin = 1u << 3,
    AutoresizingFlexibleHeight = 1u << 4,
    AutoresizingFlexibleBottomMargin = 1u << 5,
};

// A rectangle on screen backed by a layer: the tree, geometry, appearance, layout, hit testing,
// traits and animation blocks. Views are made with ui::make<T>(...); a subclass builds its subviews in setUp().
class View : public Buildable, public std::enable_shared_from_this<View>, public LayerDelegate {
public:
    View();
    explicit View(const Rect& frame);
    // A subclass passes the layer class it wants.
    explicit View(std::shared_ptr<Layer> layer);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const std::shared_ptr<Layer>& layer() const { return layer_; }

    // Tree.
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);  // index clamped
    void insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    bool isDescendant(const View& ancestor) const;
    // Depth first, this view included.
    std::shared_ptr<View> viewWithTag(int tag);
    // The window this view is in, if any.
    std::shared_ptr<Window> window() const;
    virtual bool isWindow() const { return false; }
    // Controls keep the single taps of recognizers on the views around them.
    virtual bool keepsSingleTaps() const { return false; }

    // Hooks.
    virtual void willMoveToSuperview(const std::shared_ptr<View>& newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(const std::shared_ptr<Window>& newWindow) {}
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(const std::shared_ptr<View>& subview) {}
    virtual void willRemoveSubview(const std::shared_ptr<View>& subview) {}

    // Geometry: the frame is the bounding box of the transformed bounds in the superview.
    Rect frame() const { return layer_->frame(); }
    void setFrame(const Rect& frame);
    Rect bounds() const { return layer_->bounds(); }
    void setBounds(const Rect& bounds);
    Point center() const { return layer_->position(); }
    void setCenter(Point center) { layer_->setPosition(center); }
    AffineTransform transform() const { return layer_->affineTransform(); }
    void setTransform(const AffineTransform& transform) { layer_->setAffineTransform(transform); }
    Transform3D transform3D() const { return layer_->transform(); }
    void setTransform3D(const Transform3D& transform) { layer_->setTransform(transform); }

    // Between the bounds spaces of two views; null means the window (or the root's space without one).
    Point convertPoint(Point point, const View* to) const;
    Point convertPointFrom(Point point, const View* from) const;
    Rect convertRect(const Rect& rect, const View* to) const;
    Rect convertRectFrom(const Rect& rect, const View* from) const;

    // Appearance.
    double alpha() const { return layer_->opacity(); }
    // Clamped to 0...1 (NaN counts as 0).
    virtual void setAlpha(double alpha);
    bool isHidden() const { return layer_->isHidden(); }
    void setHidden(bool hidden) { layer_->setHidden(hidden); }
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);
    // Its own tint, else the nearest ancestor's, else the system blue.
    Color tintColor() const;
    void setTintColor(std::optional<Color> color);
    virtual void tintColorDidChange() {}
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    const std::shared_ptr<View>& maskView() const { return maskView_; }
    void setMaskView(std::shared_ptr<View> mask);
    // Paints custom content in bounds coordinates. What it paints is kept until setNeedsDisplay(),
    // a bounds change or a trait or tint change asks for it again.
    virtual void draw(QPainter& painter, const Rect& rect) {}
    void setNeedsDisplay() { layer_->setNeedsDisplay(); }

    // Layout.
    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    // Lays out from the topmost ancestor that needs it, down through every view that needs it.
    void layoutIfNeeded();
    virtual void layoutSubviews();
    virtual Size sizeThatFits(Size size) const { return bounds().size; }
    void sizeToFit();
    static constexpr double noIntrinsicMetric = -1;
    virtual Size intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();
    virtual void updateConstraints() {}
    void setNeedsUpdateConstraints() { needsUpdateConstraints_ = true; }
    bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    // Runs updateConstraints() on every view below (this included) that asked for it.
    void updateConstraintsIfNeeded();
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesAutoresizingMask_ = translates; }
    unsigned autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool resizes) { autoresizesSubviews_ = resizes; }
    // The process-wide constraint engine; null = frames only.
    static void setLayoutEngine(std::shared_ptr<LayoutEngine> engine);
    static LayoutEngine* layoutEngine();

    // Safe area: the part of the superview's safe area over this view, plus additional insets.
    virtual EdgeInsets safeAreaInsets() const;
    EdgeInsets additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
    void setAdditionalSafeAreaInsets(const EdgeInsets& insets) { additionalSafeAreaInsets_ = insets; }
    Rect safeAreaLayoutFrame() const { return bounds().insetBy(safeAreaInsets()); }

    // Hit testing: the deepest visible, interactive view under the point (in this view's bounds space).
    // The traversal skips hidden, nearly transparent (alpha < 0.01) and non-interactive views before
    // asking them, and triggers nothing. A view animated by a block without the allow-user-interaction
    // option takes no touches until that animation's planned end.
    virtual std::shared_ptr<View> hitTest(Point point, const Event* event = nullptr);
    virtual bool pointInside(Point point, const Event* event = nullptr) const;
    static bool takesTouches(const View& view);

    // Gesture recognizers, in the order added. A view outside any shared pointer takes none.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers() const;

    // Traits: inherited from the superview, with an optional style override.
    TraitCollection traitCollection() const;
    UserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
    void setOverrideUserInterfaceStyle(UserInterfaceStyle style);
    virtual void traitCollectionDidChange(const TraitCollection& previous) {}

    // Associated values (strong or weak) for code that adds state to views it does not own.
    void setAssociatedObject(const QString& key, std::shared_ptr<void> value);
    void setWeakAssociatedObject(const QString& key, std::weak_ptr<void> value);
    std::shared_ptr<void> associatedObject(const QString& key) const;
    // The layout engine's state of the view, beside the associated values: every layout pass reads it for
    // each view many times, where a value looked up by name hashes the name each time.
    const std::shared_ptr<void>& layoutEngineState() const { return layoutEngineState_; }
    void setLayoutEngineState(std::shared_ptr<void> state) { layoutEngineState_ = std::move(state); }

    // The view tree as an image of the bounds; scale 0 = the device's.
    QImage snapshot(double scale = 0) const;

    // Animation blocks: property changes made inside become animations, also frames that
    // layoutIfNeeded() moves. The completion runs exactly once, on a later clock turn at the earliest.
    // A completion that captures a screen for a view outside that screen's tree is wrapped in
    // foundation::bound(screen's lifetime, completion), so it goes when the screen ends.
    using Block = std::function<void()>;
    using Completion = std::function<void(bool finished)>;
    static void animate(double duration, Block animations, Completion completion = {});
    static void animate(double duration, double delay, unsigned options, Block animations, Completion completion = {});
    static void animateWithSpring(double duration, double delay, double dampingRatio, double initialVelocity,
                                  unsigned options, Block animations, Completion completion = {});
    // The duration-and-bounce form: bounce 0 = critically damped, towards 1 = springier.
    static void animateWithBounce(double duration, double bounce, double initialVelocity, double delay,
                                  Block animations, Completion completion = {});
    static void animateKeyframes(double duration, double delay, unsigned options, Block animations,
                                 Completion completion = {});
    // Inside animateKeyframes: relative start and duration as fractions of the whole.
    static void addKeyframe(double relativeStartTime, double relativeDuration, Block animations);
    // Cross-dissolve, flips (from the options' transition bits) of a view's whole look.
    static void transition(const std::shared_ptr<View>& view, double duration, unsigned options, Block animations,
                           Completion completion = {});
    // Replaces `from` by `to` in from's superview (or, with the show-hide option, hides one and shows
    // the other) under a transition of the superview's look.
    static void transition(const std::shared_ptr<View>& from, const std::shared_ptr<View>& to, double duration,
                           unsigned options, Completion completion = {});
    static void performWithoutAnimation(Block actions);
    // One property change made inside recordChanges: the layer's key went from one value to the other.
    struct RecordedChange {
        std::weak_ptr<Layer> layer;
        QString key;
        AnimatableValue from, to;
    };
    // Runs the block as an animation block that animates nothing: its changes take effect at once and
    // come back, one per layer and key, for an animator that plays them at its own pace.
    static std::vector<RecordedChange> recordChanges(const Block& animations);
    static bool areAnimationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // The screen this tree belongs to has ended: every view below lets go of the closures it holds
    // for later, so none keeps the screen alive. Animations go (their completions run, unfinished),
    // gesture recognizers and controls drop their actions.
    void dropDeferredWorkInTree();

    // LayerDelegate.
    std::shared_ptr<Animation> actionForLayer(Layer& layer, const QString& key, const AnimatableValue& oldValue) override;
    void drawLayer(const Layer& presentation, QPainter& painter) override;

protected:
    // This view's own part of dropDeferredWorkInTree(); a subclass holding closures drops them here.
    virtual void dropDeferredWork() {}

private:
    void insertSubviewAt(const std::shared_ptr<View>& view, std::size_t index);
    void detachSubview(const std::shared_ptr<View>& view);
    void boundsSizeChanged(Size oldSize);
    void autoresize(Size oldSuperSize, Size newSuperSize);
    void applyBackgroundColor();
    void notifyTintChange();
    struct TraitRecord {
        std::shared_ptr<View> keepAlive;  // null for a view outside any shared pointer
        View* view;
        TraitCollection before;
    };
    void collectTraits(std::vector<TraitRecord>& out);
    static void deliverTraitChanges(const std::vector<TraitRecord>& before);
    void layoutSubtree();

    std::shared_ptr<Layer> layer_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::optional<Color> backgroundColor_;
    std::optional<Color> tintColor_;
    int tag_ = 0;
    bool userInteractionEnabled_ = true;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    std::shared_ptr<View> maskView_;
    bool needsLayout_ = true;
    bool needsUpdateConstraints_ = true;
    bool translatesAutoresizingMask_ = true;
    unsigned autoresizingMask_ = AutoresizingNone;
    bool autoresizesSubviews_ = true;
    EdgeInsets additionalSafeAreaInsets_;
    UserInterfaceStyle overrideStyle_ = UserInterfaceStyle::Unspecified;
    double interactionBlockedUntil_ = 0;
    QHash<QString, std::shared_ptr<void>> strongAssociations_;
    QHash<QString, std::weak_ptr<void>> weakAssociations_;
    std::shared_ptr<void> layoutEngineState_;
};

// Switches view animations off for its lifetime and restores the earlier state after, also when a
// scene ends early.
class ScopedAnimationsDisabled {
public:
    ScopedAnimationsDisabled();
    ~ScopedAnimationsDisabled();
    ScopedAnimationsDisabled(const ScopedAnimationsDisabled&) = delete;
    ScopedAnimationsDisabled& operator=(const ScopedAnimationsDisabled&) = delete;

private:
    bool previous_;
};

}  // namespace ui
