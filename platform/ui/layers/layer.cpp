#include "platform/ui/layers/layer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/transaction.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

Layer::Layer() = default;

Layer::~Layer() {
    // Completions run exactly once, also for animations whose layer goes away first.
    for (auto& entry : animations_) stopEntry(entry, false);
}

void Layer::detach(Layer* layer) {
    if (!layer) return;
    if (auto parent = layer->superlayer()) {
        auto& siblings = parent->sublayers_;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == layer; }),
                       siblings.end());
    }
    layer->superlayer_.reset();
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) { insertSublayer(layer, sublayers_.size()); }

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    layer->assertMade();
    detach(layer.get());
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->superlayer_ = weak_from_this();
}

void Layer::insertSublayerBelow(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling) {
    if (!layer || layer == sibling) return;
    detach(layer.get());
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertSublayer(layer, static_cast<std::size_t>(it - sublayers_.begin()));
}

void Layer::insertSublayerAbove(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling) {
    if (!layer || layer == sibling) return;
    detach(layer.get());
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertSublayer(layer, it == sublayers_.end() ? sublayers_.size() : static_cast<std::size_t>(it - sublayers_.begin()) + 1);
}

void Layer::replaceSublayer(const std::shared_ptr<Layer>& old, const std::shared_ptr<Layer>& replacement) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), old);
    if (it == sublayers_.end() || !replacement) return;
    std::size_t index = static_cast<std::size_t>(it - sublayers_.begin());
    detach(old.get());
    insertSublayer(replacement, index);
}

void Layer::removeFromSuperlayer() {
    auto keepAlive = weak_from_this().lock();
    detach(this);
}

std::vector<std::shared_ptr<Layer>> Layer::sublayersInDrawingOrder() const {
    auto ordered = sublayers_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->zPosition_ < b->zPosition_; });
    return ordered;
}

Transform3D Layer::localTransform() const {
    double ox = bounds_.x() + anchorPoint_.x * bounds_.width();
    double oy = bounds_.y() + anchorPoint_.y * bounds_.height();
    return Transform3D::translation(-ox, -oy, 0)
        .concatenating(transform_)
        .concatenating(Transform3D::translation(position_.x, position_.y, zPosition_));
}

Transform3D Layer::transformToSuperlayer() const {
    Transform3D t = localTransform();
    auto parent = superlayer();
    if (!parent || parent->sublayerTransform_.isIdentity()) return t;
    Rect b = parent->bounds_;
    double ox = b.x() + parent->anchorPoint_.x * b.width(), oy = b.y() + parent->anchorPoint_.y * b.height();
    return t.concatenating(Transform3D::translation(-ox, -oy))
        .concatenating(parent->sublayerTransform_)
        .concatenating(Transform3D::translation(ox, oy));
}

static Transform3D transformToRoot(const Layer* layer) {
    Transform3D t;
    std::shared_ptr<const Layer> holder;
    for (const Layer* l = layer; l; l = holder.get()) {
        t = t.concatenating(l->transformToSuperlayer());
        holder = l->superlayer();
    }
    return t;
}

Transform3D Layer::transformBetween(const Layer* from, const Layer* to) {
    return transformToRoot(from).concatenating(transformToRoot(to).inverted());
}

Point Layer::convertPoint(Point point, const Layer* from, const Layer* to) {
    return transformBetween(from, to).apply(point);
}

Rect Layer::frame() const {
    Rect local(bounds_.origin, bounds_.size);
    return localTransform().apply(local);
}

void Layer::setFrame(const Rect& frame) {
    Rect r = frame.standardized();
    setBounds(Rect(bounds_.origin, r.size));
    setPosition({r.x() + anchorPoint_.x * r.width(), r.y() + anchorPoint_.y * r.height()});
}

void Layer::setAnchorPointKeepingFrame(Point anchor) {
    Size delta{(anchor.x - anchorPoint_.x) * bounds_.width(), (anchor.y - anchorPoint_.y) * bounds_.height()};
    Size moved = transform_.affine().apply(delta);
    setAnchorPoint(anchor);
    setPosition({position_.x + moved.width, position_.y + moved.height});
}

void Layer::setShadowPath(std::optional<QPainterPath> path) {
    setValue(QStringLiteral("shadowPath"), path ? *path : QPainterPath());
}

// Key paths.

namespace {

const QString blurRadiusKey = QStringLiteral("filters.gaussianBlur.inputRadius");

Layer::TransitionSnapshotter& transitionSnapshotter() {
    static Layer::TransitionSnapshotter snapshotter;
    return snapshotter;
}

template <typename T>
const T* as(const AnimatableValue& v) {
    return std::get_if<T>(&v);
}

}  // namespace

void Layer::setTransitionSnapshotter(TransitionSnapshotter snapshotter) {
    transitionSnapshotter() = std::move(snapshotter);
}

std::optional<AnimatableValue> Layer::value(const QString& key) const {
    if (key == u"position") return position_;
    if (key == u"position.x") return position_.x;
    if (key == u"position.y") return position_.y;
    if (key == u"bounds") return bounds_;
    if (key == u"bounds.origin") return bounds_.origin;
    if (key == u"bounds.size") return bounds_.size;
    if (key == u"bounds.size.width") return bounds_.width();
    if (key == u"bounds.size.height") return bounds_.height();
    if (key == u"anchorPoint") return anchorPoint_;
    if (key == u"zPosition") return zPosition_;
    if (key == u"transform") return transform_;
    if (key == u"sublayerTransform") return sublayerTransform_;
    if (key.startsWith(u"transform.")) {
        TransformComponents c = decompose(transform_);
        if (key == u"transform.scale" || key == u"transform.scale.x") return c.scaleX;
        if (key == u"transform.scale.y") return c.scaleY;
        if (key == u"transform.translation") return Size{c.translationX, c.translationY};
        if (key == u"transform.translation.x") return c.translationX;
        if (key == u"transform.translation.y") return c.translationY;
        if (key == u"transform.translation.z") return c.translationZ;
        if (key == u"transform.rotation" || key == u"transform.rotation.z") return c.rotationZ;
        return std::nullopt;
    }
    if (key == u"opacity") return opacity_;
    if (key == u"backgroundColor") return backgroundColor_;
    if (key == u"cornerRadius") return cornerRadius_;
    if (key == u"borderWidth") return borderWidth_;
    if (key == u"borderColor") return borderColor_;
    if (key == u"shadowColor") return shadowColor_;
    if (key == u"shadowOpacity") return shadowOpacity_;
    if (key == u"shadowOffset") return shadowOffset_;
    if (key == u"shadowRadius") return shadowRadius_;
    if (key == u"shadowPath") return shadowPath_.value_or(QPainterPath());
    if (key == u"contents") return contents_;
    if (key == u"contentsRect") return contentsRect_;
    if (key == u"contentsCenter") return contentsCenter_;
    if (key == blurRadiusKey) return gaussianBlurRadius_;
    return ownValue(key);
}

bool Layer::writeValue(const QString& key, const AnimatableValue& v) {
    auto number = as<double>(v);
    if (key.startsWith(u"transform.")) {
        if (!number && key != u"transform.translation") return false;
        TransformComponents c = decompose(transform_);
        if (key == u"transform.translation") {
            auto size = as<Size>(v);
            if (!size) return false;
            c.translationX = size->width, c.translationY = size->height;
        } else if (key == u"transform.scale") c.scaleX = c.scaleY = *number;
        else if (key == u"transform.scale.x") c.scaleX = *number;
        else if (key == u"transform.scale.y") c.scaleY = *number;
        else if (key == u"transform.translation.x") c.translationX = *number;
        else if (key == u"transform.translation.y") c.translationY = *number;
        else if (key == u"transform.translation.z") c.translationZ = *number;
        else if (key == u"transform.rotation" || key == u"transform.rotation.z") c.rotationZ = *number;
        else return false;
        transform_ = compose(c, transform_.m34);
        return true;
    }
    auto setNumber = [&](double& field) { return number ? (field = *number, true) : false; };
    auto setPoint = [&](Point& field) { auto p = as<Point>(v); return p ? (field = *p, true) : false; };
    auto setRect = [&](Rect& field) { auto r = as<Rect>(v); return r ? (field = *r, true) : false; };
    auto setSize = [&](Size& field) { auto s = as<Size>(v); return s ? (field = *s, true) : false; };
    auto setColor = [&](Color& field) { auto c = as<Color>(v); return c ? (field = *c, true) : false; };
    auto setTransform = [&](Transform3D& field) { auto t = as<Transform3D>(v); return t ? (field = *t, true) : false; };
    if (key == u"position") return setPoint(position_);
    if (key == u"position.x") return setNumber(position_.x);
    if (key == u"position.y") return setNumber(position_.y);
    if (key == u"bounds") return setRect(bounds_);
    if (key == u"bounds.origin") return setPoint(bounds_.origin);
    if (key == u"bounds.size") return setSize(bounds_.size);
    if (key == u"bounds.size.width") return setNumber(bounds_.size.width);
    if (key == u"bounds.size.height") return setNumber(bounds_.size.height);
    if (key == u"anchorPoint") return setPoint(anchorPoint_);
    if (key == u"zPosition") return setNumber(zPosition_);
    if (key == u"transform") return setTransform(transform_);
    if (key == u"sublayerTransform") return setTransform(sublayerTransform_);
    if (key == u"opacity") return setNumber(opacity_);
    if (key == u"backgroundColor") return setColor(backgroundColor_);
    if (key == u"cornerRadius") return setNumber(cornerRadius_);
    if (key == u"borderWidth") return setNumber(borderWidth_);
    if (key == u"borderColor") return setColor(borderColor_);
    if (key == u"shadowColor") return setColor(shadowColor_);
    if (key == u"shadowOpacity") return setNumber(shadowOpacity_);
    if (key == u"shadowOffset") return setSize(shadowOffset_);
    if (key == u"shadowRadius") return setNumber(shadowRadius_);
    if (key == u"shadowPath") {
        auto path = as<QPainterPath>(v);
        if (!path) return false;
        shadowPath_ = path->isEmpty() ? std::nullopt : std::optional<QPainterPath>(*path);
        return true;
    }
    if (key == u"contents") {
        auto image = as<QImage>(v);
        return image ? (contents_ = *image, true) : false;
    }
    if (key == u"contentsRect") return setRect(contentsRect_);
    if (key == u"contentsCenter") return setRect(contentsCenter_);
    if (key == blurRadiusKey) return setNumber(gaussianBlurRadius_);
    return setOwnValue(key, v);
}

std::optional<AnimatableValue> Layer::ownValue(const QString&) const { return std::nullopt; }
bool Layer::setOwnValue(const QString&, const AnimatableValue&) { return false; }

bool Layer::setValue(const QString& keyPath, const AnimatableValue& value) {
    auto old = this->value(keyPath);
    if (!old || !writeValue(keyPath, value)) return false;
    if (!valuesEqual(*old, value)) runAction(keyPath, *old);
    return true;
}

void Layer::setActionDisabled(const QString& key, bool disabled) {
    disabledActions_.removeAll(key);
    if (disabled) disabledActions_.append(key);
}

void Layer::runAction(const QString& key, const AnimatableValue& oldValue) {
    std::shared_ptr<Animation> action =
        delegate_ ? delegate_->actionForLayer(*this, key, oldValue) : implicitAnimation(key, oldValue);
    if (action) addAnimation(action, key);
}

std::shared_ptr<Animation> Layer::implicitAnimation(const QString& key, const AnimatableValue& oldValue) const {
    if (Transaction::disableActions() || disabledActions_.contains(key) || superlayer_.expired()) return nullptr;
    auto animation = std::make_shared<BasicAnimation>(key);
    bool inFlight = std::any_of(animations_.begin(), animations_.end(), [&](const auto& e) { return e.key == key; });
    animation->fromValue = inFlight ? presentationLayer()->value(key).value_or(oldValue) : oldValue;
    animation->duration = Transaction::animationDuration();
    animation->timingFunction = Transaction::animationTimingFunction();
    return animation;
}

// Animations.

void Layer::addAnimation(const std::shared_ptr<Animation>& animation, const QString& key) {
    if (!animation) return;
    auto copy = animation->copy();
    auto& clock = foundation::Clock::shared();
    double now = clock.now();
    if (copy->beginTime == 0) copy->beginTime = now;
    QString storedKey = key;
    if (auto* transition = dynamic_cast<Transition*>(copy.get())) {
        if (storedKey.isEmpty()) storedKey = transitionAnimationKey;
        if (transition->snapshot.isNull() && transitionSnapshotter()) transition->snapshot = transitionSnapshotter()(*this);
    }
    if (!storedKey.isEmpty()) removeAnimation(storedKey);
    Transaction::track(*copy);
    AnimationEntry entry{storedKey, copy, nullptr};
    double end = copy->endTime();
    if (std::isfinite(end)) {
        std::weak_ptr<Layer> weakSelf = weak_from_this();
        std::weak_ptr<Animation> weakAnimation = copy;
        entry.endTimer = clock.schedule(std::max(0.0, end - now), [weakSelf, weakAnimation] {
            auto self = weakSelf.lock();
            auto finished = weakAnimation.lock();
            if (self && finished) self->animationReachedEnd(finished);
        });
    }
    animations_.push_back(std::move(entry));
    if (auto listener = copy->delegate.lock()) listener->animationDidStart(*copy);
}

void Layer::stopEntry(AnimationEntry& entry, bool finished) {
    if (entry.stopped) return;
    entry.stopped = true;
    if (entry.endTimer) entry.endTimer->invalidate();
    auto animation = entry.animation;
    auto completion = std::move(animation->completion);
    animation->completion = nullptr;
    if (auto listener = animation->delegate.lock()) listener->animationDidStop(*animation, finished);
    if (completion) completion(finished);
}

void Layer::animationReachedEnd(const std::shared_ptr<Animation>& animation) {
    auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.animation == animation; });
    if (it == animations_.end()) return;
    AnimationEntry entry = *it;
    if (animation->removedOnCompletion) animations_.erase(it);
    else it->stopped = true;
    stopEntry(entry, true);
}

std::shared_ptr<const Animation> Layer::animation(const QString& key) const {
    for (const auto& entry : animations_)
        if (!key.isEmpty() && entry.key == key) return entry.animation;
    return nullptr;
}

QStringList Layer::animationKeys() const {
    QStringList keys;
    for (const auto& entry : animations_)
        if (!entry.key.isEmpty()) keys.append(entry.key);
    return keys;
}

void Layer::removeAnimation(const QString& key) {
    auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.key == key; });
    if (key.isEmpty() || it == animations_.end()) return;
    AnimationEntry entry = std::move(*it);
    animations_.erase(it);
    stopEntry(entry, false);
}

void Layer::removeAllAnimations() {
    auto entries = std::move(animations_);
    animations_.clear();
    for (auto& entry : entries) stopEntry(entry, false);
}

// Presentation.

std::shared_ptr<Layer> Layer::makeCopy() const {
    auto copy = ui::make<Layer>();
    copyValuesTo(*copy);
    return copy;
}

void Layer::copyValuesTo(Layer& c) const {
    c.position_ = position_, c.bounds_ = bounds_, c.anchorPoint_ = anchorPoint_, c.zPosition_ = zPosition_;
    c.transform_ = transform_, c.sublayerTransform_ = sublayerTransform_;
    c.opacity_ = opacity_, c.hidden_ = hidden_, c.backgroundColor_ = backgroundColor_;
    c.cornerRadius_ = cornerRadius_, c.cornerCurve_ = cornerCurve_, c.maskedCorners_ = maskedCorners_;
    c.borderWidth_ = borderWidth_, c.borderColor_ = borderColor_;
    c.shadowColor_ = shadowColor_, c.shadowOpacity_ = shadowOpacity_, c.shadowOffset_ = shadowOffset_;
    c.shadowRadius_ = shadowRadius_, c.shadowPath_ = shadowPath_;
    c.masksToBounds_ = masksToBounds_, c.mask_ = mask_;
    c.contents_ = contents_, c.contentsScale_ = contentsScale_, c.contentsGravity_ = contentsGravity_;
    c.contentsRect_ = contentsRect_, c.contentsCenter_ = contentsCenter_;
    c.shouldRasterize_ = shouldRasterize_, c.allowsGroupOpacity_ = allowsGroupOpacity_;
    c.compositingFilter_ = compositingFilter_, c.gaussianBlurRadius_ = gaussianBlurRadius_;
    c.backdropEffect_ = backdropEffect_, c.name_ = name_;
}

std::shared_ptr<Layer> Layer::presentationLayer() const { return presentationLayer(foundation::Clock::shared().now()); }

std::shared_ptr<Layer> Layer::presentationLayer(double time) const {
    auto copy = makeCopy();
    for (const auto& entry : animations_) entry.animation->apply(*copy, time);
    return copy;
}

void Layer::drawInContext(QPainter&) const {}

// Shapes.

namespace {

// A continuous corner reaches 1.52866 radii along each edge; three cubic pieces, given as
// (along the incoming edge, along the outgoing edge) in radii from the corner, keep the curvature smooth.
constexpr double continuousReach = 1.52866;
constexpr double continuousPieces[3][3][2] = {
    {{1.08849, 0}, {0.86840, 0.00660}, {0.63149, 0.07491}},
    {{0.37282, 0.16285}, {0.16285, 0.37282}, {0.07491, 0.63149}},
    {{0.00660, 0.86840}, {0, 1.08849}, {0, continuousReach}},
};
constexpr double circularHandle = 1 - 0.5523;

}  // namespace

QPainterPath roundedRectPath(const Rect& rect, double radius, CornerCurve curve, unsigned corners) {
    Rect r = rect.standardized();
    QPainterPath path;
    double limit = std::min(r.width(), r.height()) / 2;
    radius = std::isfinite(radius) ? std::clamp(radius, 0.0, limit) : 0;
    if (radius <= 0 || (corners & AllCorners) == 0) {
        path.addRect(r.toQt());
        return path;
    }
    // A continuous corner that does not fit (a capsule) falls back to the circular one.
    bool continuous = curve == CornerCurve::Continuous && radius * continuousReach <= limit;
    double reach = continuous ? radius * continuousReach : radius;
    double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    // Each corner: its point, and unit steps back along the incoming edge and on along the outgoing one.
    struct Corner { unsigned bit; double x, y, inX, inY, outX, outY; };
    const Corner list[4] = {
        {MinXMinYCorner, x0, y0, 0, 1, 1, 0},
        {MaxXMinYCorner, x1, y0, -1, 0, 0, 1},
        {MaxXMaxYCorner, x1, y1, 0, -1, -1, 0},
        {MinXMaxYCorner, x0, y1, 1, 0, 0, -1},
    };
    for (int i = 0; i < 4; ++i) {
        const Corner& c = list[i];
        bool rounded = corners & c.bit;
        auto at = [&](double along, double across) {
            return QPointF(c.x + (c.inX * along + c.outX * across) * radius, c.y + (c.inY * along + c.outY * across) * radius);
        };
        double d = rounded ? reach : 0;
        QPointF start(c.x + c.inX * d, c.y + c.inY * d);
        if (i == 0) path.moveTo(start);
        else path.lineTo(start);
        if (!rounded) continue;
        if (continuous) {
            for (const auto& piece : continuousPieces)
                path.cubicTo(at(piece[0][0], piece[0][1]), at(piece[1][0], piece[1][1]), at(piece[2][0], piece[2][1]));
        } else {
            path.cubicTo(at(circularHandle, 0), at(0, circularHandle), at(0, 1));
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath layerShapePath(const Layer& layer) {
    return roundedRectPath(layer.bounds(), layer.cornerRadius(), layer.cornerCurve(), layer.maskedCorners());
}

}  // namespace ui
