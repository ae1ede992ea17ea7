#pragma once

#include "platform/imaging/image_ops.h"
#include "platform/ui/layers/animatable_value.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer_property.h"
#include "platform/ui/layers/make.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace foundation {
class Timer;
}

namespace ui {

enum class CornerCurve { Circular, Continuous };
enum CornerMask : unsigned {
    MinXMinYCorner = 1,
    MaxXMinYCorner = 2,
    MinXMaxYCorner = 4,
    MaxXMaxYCorner = 8,
    AllCorners = 15,
};
// Where contents sit in the bounds. Top means the visual top.
enum class ContentsGravity {
    Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
    Resize, ResizeAspect, ResizeAspectFill,
};

class Layer;

// What a view does for its layer: the action for a property change, and custom drawing.
class LayerDelegate {
public:
    virtual ~LayerDelegate() = default;
    // The animation to run for a change of key away from oldValue, or null for none.
    virtual std::shared_ptr<Animation> actionForLayer(Layer& layer, const QString& key, const AnimatableValue& oldValue) = 0;
    // Paints in the layer's bounds coordinates, above background and contents, below sublayers.
    // What it paints is kept until the layer needs display again.
    virtual void drawLayer(const Layer& presentation, QPainter& painter) = 0;
    // False when drawLayer paints nothing, so the layer's contents alone make its drawing.
    virtual bool drawsLayer() const { return true; }
    // What drawLayer would paint onto a clear canvas of area's size placed at area in device pixels, where
    // `device` maps the layer's bounds to device pixels, when the delegate keeps those pixels already; a
    // null image to have drawLayer paint. Asked only of a layer whose drawLayer is all it draws, so a drawing
    // kept between changes is shown without a canvas filled and painted again.
    virtual QImage keptDrawing(const Layer& presentation, const QTransform& device, const QRect& area) { return {}; }
    // A name for the picture drawLayer paints for presentations of the same values, the same whenever it would
    // paint the very same again: a drawing made for it lately is shown again rather than painted. 0: unnamed.
    virtual std::uint64_t drawnPicture(const Layer& presentation) const { return 0; }
    // A rectangle of the bounds where drawLayer leaves opaque pixels wholly, whatever lay there before;
    // empty when none is known. A canvas for the drawing is cleared only around it.
    virtual Rect opaqueDrawingRect(const Layer& presentation) const { return {}; }
    // Called before each frame is taken: drawing that follows the clock asks for display here.
    virtual void layerWillDisplay(const Layer& layer) {}
};

// Filters what lies beneath a layer: blur, vibrancy and glass build on it.
class BackdropEffect {
public:
    virtual ~BackdropEffect() = default;
    // beneath: what was painted under the layer's bounds so far, in device pixels at the render scale;
    // the result is shown there, clipped to the layer's shape. Rows of the work may be handed out by
    // split, when the renderer has threads to spare (none: on the calling thread).
    virtual QImage filter(const QImage& beneath, double scale, const imaging::RowSplitter& split) const = 0;
    // As filter, where beneath may be only part of the layer, cut by the screen's edges or a clip: whole is
    // the layer's bounds in beneath's pixels (beneath's rect when all of it shows). An effect laid out over
    // the layer's extent places itself by whole; the rest need not override this.
    virtual QImage filterPart(const QImage& beneath, const QRect& whole, double scale, const imaging::RowSplitter& split) const {
        return filter(beneath, scale, split);
    }
    // Changes whenever the effect's settings change, so kept results of the old settings go stale.
    virtual std::uint64_t revision() const { return 0; }

    // An effect that treats every pixel alike wherever its layer lies may filter a whole still picture
    // once for all the layers over it, each cutting its own answer out of that. wholeStamp names the
    // settings such an answer is made with (0: the effect cannot share one).
    virtual std::uint64_t wholeStamp(double scale) const { return 0; }
    // The whole picture's answer, in the effect's own working pixels.
    virtual QImage filterWhole(const QImage& picture, double scale, const imaging::RowSplitter& split) const { return {}; }
    // A layer's answer, shown stretched over area, out of the answer of a picture lying at `picture`;
    // whole is the layer's bounds. All three rectangles in the same pixels.
    virtual QImage cutFromWhole(const QImage& answer, const QRect& picture, const QRect& area, const QRect& whole, double scale) const {
        return {};
    }
};

// A node of the render tree holding model values. Animations attach by key and give presentation
// values at a clock time; the model values stay as set.
class Layer : public Buildable, public std::enable_shared_from_this<Layer> {
public:
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // How a transition pictures the layer it starts from. The renderer sets it, so that layers need not
    // know how they are painted; without one a transition starts from no picture.
    using TransitionSnapshotter = std::function<QImage(const Layer&)>;
    static void setTransitionSnapshotter(TransitionSnapshotter snapshotter);

    // Tree.
    std::shared_ptr<Layer> superlayer() const { return superlayer_.lock(); }
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<Layer>& layer);
    void insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index);  // index clamped
    void insertSublayerBelow(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling);
    void insertSublayerAbove(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling);
    void replaceSublayer(const std::shared_ptr<Layer>& old, const std::shared_ptr<Layer>& replacement);
    void removeFromSuperlayer();
    // Sublayers in drawing order: by zPosition, ties in list order.
    std::vector<std::shared_ptr<Layer>> sublayersInDrawingOrder() const;

    // Geometry.
    Point position() const { return position_; }
    void setPosition(Point position) { setValue(QStringLiteral("position"), position); }
    Rect bounds() const { return bounds_; }
    void setBounds(const Rect& bounds) { setValue(QStringLiteral("bounds"), bounds); }
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchor) { setValue(QStringLiteral("anchorPoint"), anchor); }
    // Moves the position so that the frame stays where it is.
    void setAnchorPointKeepingFrame(Point anchor);
    double zPosition() const { return zPosition_; }
    void setZPosition(double z) { setValue(QStringLiteral("zPosition"), z); }
    Transform3D transform() const { return transform_; }
    void setTransform(const Transform3D& transform) { setValue(QStringLiteral("transform"), transform); }
    AffineTransform affineTransform() const { return transform_.affine(); }
    void setAffineTransform(const AffineTransform& t) { setTransform(Transform3D::fromAffine(t)); }
    // Applied to the sublayers about this layer's anchor point (m34 perspective for flips).
    Transform3D sublayerTransform() const { return sublayerTransform_; }
    void setSublayerTransform(const Transform3D& t) { setValue(QStringLiteral("sublayerTransform"), t); }
    // The bounding box of the transformed bounds in the superlayer.
    Rect frame() const;
    // Sets bounds size and position as if the transform were identity.
    void setFrame(const Rect& frame);

    // Appearance.
    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { setValue(QStringLiteral("opacity"), opacity); }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { assign(u"hidden", hidden_, hidden); }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color) { setValue(QStringLiteral("backgroundColor"), color); }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { setValue(QStringLiteral("cornerRadius"), radius); }
    CornerCurve cornerCurve() const { return cornerCurve_; }
    void setCornerCurve(CornerCurve curve) { assign(u"cornerCurve", cornerCurve_, curve); }
    unsigned maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(unsigned corners) { assign(u"maskedCorners", maskedCorners_, corners & AllCorners); }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { setValue(QStringLiteral("borderWidth"), width); }
    Color borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color) { setValue(QStringLiteral("borderColor"), color); }
    Color shadowColor() const { return shadowColor_; }
    void setShadowColor(const Color& color) { setValue(QStringLiteral("shadowColor"), color); }
    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity) { setValue(QStringLiteral("shadowOpacity"), opacity); }
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset) { setValue(QStringLiteral("shadowOffset"), offset); }
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius) { setValue(QStringLiteral("shadowRadius"), radius); }
    // The shadow's shape in bounds coordinates; without one the shadow follows what the layer paints.
    const std::optional<QPainterPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<QPainterPath> path);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { assign(u"masksToBounds", masksToBounds_, masks); }
    // The mask's alpha, in this layer's bounds coordinates, cuts out what this layer shows.
    const std::shared_ptr<Layer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask) { assign(u"mask", mask_, std::move(mask)); }

    // Contents.
    const QImage& contents() const { return contents_; }
    void setContents(const QImage& image) { setValue(QStringLiteral("contents"), image); }
    double contentsScale() const { return contentsScale_; }
    void setContentsScale(double scale) { assign(u"contentsScale", contentsScale_, scale > 0 ? scale : 1); }
    ContentsGravity contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(ContentsGravity gravity) { assign(u"contentsGravity", contentsGravity_, gravity); }
    // The part of the image shown, in unit coordinates of the image.
    Rect contentsRect() const { return contentsRect_; }
    void setContentsRect(const Rect& rect) { setValue(QStringLiteral("contentsRect"), rect); }
    // The stretchable middle, in unit coordinates; the rest keeps its size.
    Rect contentsCenter() const { return contentsCenter_; }
    void setContentsCenter(const Rect& rect) { setValue(QStringLiteral("contentsCenter"), rect); }

    // Compositing.
    bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool rasterize) { assign(u"shouldRasterize", shouldRasterize_, rasterize); }
    bool allowsGroupOpacity() const { return allowsGroupOpacity_; }
    void setAllowsGroupOpacity(bool allows) { assign(u"allowsGroupOpacity", allowsGroupOpacity_, allows); }
    // "multiplyBlendMode", "screenBlendMode", "overlayBlendMode", "darkenBlendMode", "lightenBlendMode"; empty = normal.
    const QString& compositingFilter() const { return compositingFilter_; }
    void setCompositingFilter(const QString& filter) { assign(u"compositingFilter", compositingFilter_, filter); }
    // A Gaussian blur of everything the layer paints, radius in points ("filters.gaussianBlur.inputRadius").
    double gaussianBlurRadius() const { return gaussianBlurRadius_; }
    void setGaussianBlurRadius(double radius) { setValue(QStringLiteral("filters.gaussianBlur.inputRadius"), radius); }
    const std::shared_ptr<BackdropEffect>& backdropEffect() const { return backdropEffect_; }
    void setBackdropEffect(std::shared_ptr<BackdropEffect> effect) { assign(u"backdropEffect", backdropEffect_, std::move(effect)); }
    const QString& name() const { return name_; }
    void setName(const QString& name) { assign(u"name", name_, name); }

    // Change tracking. Every property change goes through the property table, which says what it
    // makes stale; the stamps tell a renderer what changed since it last looked.
    // A number no other layer of this process has.
    std::uint64_t identifier() const { return identifier_; }
    // Moves on with every change of any property.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // Moves on when what the layer draws itself is stale.
    std::uint64_t contentsStamp() const { return contentsStamp_; }
    // Asks for the layer's own drawing to be done again before the next frame.
    void setNeedsDisplay() { markChanged(InvalidatesContents); }
    // The rows of this class's properties: the base table, then the subclass's own.
    static const LayerPropertyTable& baseProperties();
    virtual const LayerPropertyTable* ownProperties() const { return nullptr; }
    const LayerProperty* property(const QString& key) const;
    // True when the two layers have the same value for every animatable property whose change
    // invalidates any of the given bits.
    bool hasSameValues(const Layer& other, unsigned invalidates = ~0u) const;
    // True when every animatable property but the one of that key has the same value in both.
    bool hasSameValuesBesides(const Layer& other, const QString& key) const;
    // The same for every animatable property but those of the given keys.
    bool hasSameValuesBesides(const Layer& other, std::initializer_list<QStringView> keys) const;

    // Key-path access to the model, e.g. "position.x", "transform.scale", "bounds.size.width".
    std::optional<AnimatableValue> value(const QString& keyPath) const;
    // Sets the model value (running the change's action); false for an unknown key or kind.
    bool setValue(const QString& keyPath, const AnimatableValue& value);

    // Animations. A new one under an existing key replaces the old, which stops unfinished.
    void addAnimation(const std::shared_ptr<Animation>& animation, const QString& key = {});
    std::shared_ptr<const Animation> animation(const QString& key) const;
    QStringList animationKeys() const;  // in the order added; unnamed ones are left out
    void removeAnimation(const QString& key);
    void removeAllAnimations();
    bool hasAnimations() const { return !animations_.empty(); }

    // A copy with the animated values at a clock time, without sublayers.
    std::shared_ptr<Layer> presentationLayer() const;
    // At modelTime: the model values, as if no animation ran.
    std::shared_ptr<Layer> presentationLayer(double time) const;
    static constexpr double modelTime = std::numeric_limits<double>::quiet_NaN();

    // Actions: stand-alone layers in a tree animate changes implicitly; a layer owned by a view asks it.
    void setActionDisabled(const QString& key, bool disabled);
    // Not owned: the owner clears it before it goes.
    void setDelegate(LayerDelegate* delegate) { delegate_ = delegate; }
    LayerDelegate* delegate() const { return delegate_; }

    // Maps from this layer's bounds coordinates into the superlayer's, without and with the
    // superlayer's sublayerTransform.
    Transform3D localTransform() const;
    Transform3D transformToSuperlayer() const;
    // Between the bounds coordinates of any two layers of one tree; null means the root's superlayer space.
    static Point convertPoint(Point point, const Layer* from, const Layer* to);
    static Transform3D transformBetween(const Layer* from, const Layer* to);

    // Subclasses paint their own content here, in bounds coordinates.
    virtual void drawInContext(QPainter& painter) const;

    // What a running transition shows; set on presentation copies only.
    struct TransitionFrame {
        QImage snapshot;
        double progress = 0;
        TransitionType type = TransitionType::Fade;
        TransitionSubtype subtype = TransitionSubtype::FromRight;
    };
    const std::optional<TransitionFrame>& transitionFrame() const { return transitionFrame_; }
    void setTransitionFrame(TransitionFrame frame) { transitionFrame_ = std::move(frame); }

    // Raw key-path writes for presentation copies: no action, no clamping beyond the kind.
    bool writeValue(const QString& keyPath, const AnimatableValue& value);

protected:
    // A new layer of the same class carrying this one's own values (not tree, animations or delegate).
    virtual std::shared_ptr<Layer> makeCopy() const;
    void copyValuesTo(Layer& copy) const;
    // Records a change of what the invalidation bits name.
    void markChanged(unsigned invalidates);
    // Sets a member that has no animatable kind, marking the layer as its table row says.
    template <typename T, typename V>
    void assign(QStringView key, T& member, V&& value) {
        if (member == value) return;
        member = std::forward<V>(value);
        const LayerProperty* row = property(key.toString());
        markChanged(row ? row->invalidates : InvalidatesContents | InvalidatesGeometry | InvalidatesCompositing);
    }

private:
    struct AnimationEntry {
        QString key;
        std::shared_ptr<Animation> animation;
        std::shared_ptr<foundation::Timer> endTimer;
        bool stopped = false;
    };
    static void detach(Layer* layer);
    void runAction(const QString& key, const AnimatableValue& oldValue);
    static void stopEntry(AnimationEntry& entry, bool finished);
    void animationReachedEnd(const std::shared_ptr<Animation>& animation);
    std::shared_ptr<Animation> implicitAnimation(const QString& key, const AnimatableValue& oldValue) const;

    std::uint64_t identifier_;
    std::uint64_t changeStamp_ = 0;
    std::uint64_t contentsStamp_ = 0;
    std::weak_ptr<Layer> superlayer_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    std::vector<AnimationEntry> animations_;
    QStringList disabledActions_;
    LayerDelegate* delegate_ = nullptr;

    Point position_;
    Rect bounds_;
    Point anchorPoint_{0.5, 0.5};
    double zPosition_ = 0;
    Transform3D transform_;
    Transform3D sublayerTransform_;
    double opacity_ = 1;
    bool hidden_ = false;
    Color backgroundColor_ = Color::clear();
    double cornerRadius_ = 0;
    CornerCurve cornerCurve_ = CornerCurve::Circular;
    unsigned maskedCorners_ = AllCorners;
    double borderWidth_ = 0;
    Color borderColor_ = Color::black();
    Color shadowColor_ = Color::black();
    double shadowOpacity_ = 0;
    Size shadowOffset_{0, -3};
    double shadowRadius_ = 3;
    std::optional<QPainterPath> shadowPath_;
    bool masksToBounds_ = false;
    std::shared_ptr<Layer> mask_;
    QImage contents_;
    double contentsScale_ = 1;
    ContentsGravity contentsGravity_ = ContentsGravity::Resize;
    Rect contentsRect_{0, 0, 1, 1};
    Rect contentsCenter_{0, 0, 1, 1};
    bool shouldRasterize_ = false;
    bool allowsGroupOpacity_ = true;
    QString compositingFilter_;
    double gaussianBlurRadius_ = 0;
    std::shared_ptr<BackdropEffect> backdropEffect_;
    QString name_;
    std::optional<TransitionFrame> transitionFrame_;
};

// The bounds outline with the layer's corner radius, curve and masked corners (radius capped at a capsule).
QPainterPath layerShapePath(const Layer& layer);
QPainterPath roundedRectPath(const Rect& rect, double radius, CornerCurve curve, unsigned corners = AllCorners);

}  // namespace ui
