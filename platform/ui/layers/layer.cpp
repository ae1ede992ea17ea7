#include "platform/ui/layers/layer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/transaction.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ui {

namespace {

std::uint64_t nextLayerIdentifier() {
    static std::atomic<std::uint64_t> identifiers{0};
    return ++identifiers;
}

}  // namespace

Layer::Layer() : identifier_(nextLayerIdentifier()) {}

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

LayerPropertyTable::LayerPropertyTable(std::vector<LayerProperty> rows) : rows_(std::move(rows)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) index_.insert(rows_[i].key, i);
}

const LayerProperty* LayerPropertyTable::find(const QString& key) const {
    auto it = index_.constFind(key);
    return it == index_.constEnd() ? nullptr : &rows_[*it];
}

namespace {

constexpr unsigned Geom = InvalidatesGeometry;
constexpr unsigned Draw = InvalidatesContents;
constexpr unsigned Blend = InvalidatesCompositing;

Layer::TransitionSnapshotter& transitionSnapshotter() {
    static Layer::TransitionSnapshotter snapshotter;
    return snapshotter;
}

template <typename T>
const T* as(const AnimatableValue& v) {
    return std::get_if<T>(&v);
}

// A row for a part of a value kept in another row: read and written through the whole.
template <typename Part>
LayerProperty componentProperty(const char* key, unsigned invalidates, std::optional<AnimatableValue> (*read)(const Layer&),
                                bool (*write)(Layer&, const AnimatableValue&)) {
    return LayerProperty{QString::fromLatin1(key), animatableKind<Part>(), invalidates, read, write, true};
}

}  // namespace

// The one description of every base property: key, member, kind and what a change makes stale.
// Bounds changes redraw (custom drawing follows the bounds); sublayers follow geometry rows.
const LayerPropertyTable& Layer::baseProperties() {
    using L = Layer;
    // Reads and writes one component of the transform's decomposition.
    using Component = double TransformComponents::*;
    static const LayerPropertyTable table([] {
        std::vector<LayerProperty> rows = {
            memberProperty<L, Point, &L::position_>("position", Geom),
            componentProperty<double>("position.x", Geom, [](const Layer& l) -> std::optional<AnimatableValue> { return l.position_.x; },
                                      [](Layer& l, const AnimatableValue& v) { auto n = as<double>(v); return n ? (l.position_.x = *n, true) : false; }),
            componentProperty<double>("position.y", Geom, [](const Layer& l) -> std::optional<AnimatableValue> { return l.position_.y; },
                                      [](Layer& l, const AnimatableValue& v) { auto n = as<double>(v); return n ? (l.position_.y = *n, true) : false; }),
            memberProperty<L, Rect, &L::bounds_>("bounds", Geom | Draw),
            componentProperty<Point>("bounds.origin", Geom | Draw, [](const Layer& l) -> std::optional<AnimatableValue> { return l.bounds_.origin; },
                                     [](Layer& l, const AnimatableValue& v) { auto p = as<Point>(v); return p ? (l.bounds_.origin = *p, true) : false; }),
            componentProperty<Size>("bounds.size", Geom | Draw, [](const Layer& l) -> std::optional<AnimatableValue> { return l.bounds_.size; },
                                    [](Layer& l, const AnimatableValue& v) { auto s = as<Size>(v); return s ? (l.bounds_.size = *s, true) : false; }),
            componentProperty<double>("bounds.size.width", Geom | Draw, [](const Layer& l) -> std::optional<AnimatableValue> { return l.bounds_.width(); },
                                      [](Layer& l, const AnimatableValue& v) { auto n = as<double>(v); return n ? (l.bounds_.size.width = *n, true) : false; }),
            componentProperty<double>("bounds.size.height", Geom | Draw, [](const Layer& l) -> std::optional<AnimatableValue> { return l.bounds_.height(); },
                                      [](Layer& l, const AnimatableValue& v) { auto n = as<double>(v); return n ? (l.bounds_.size.height = *n, true) : false; }),
            memberProperty<L, Point, &L::anchorPoint_>("anchorPoint", Geom),
            memberProperty<L, double, &L::zPosition_>("zPosition", Geom),
            memberProperty<L, Transform3D, &L::transform_>("transform", Geom),
            memberProperty<L, Transform3D, &L::sublayerTransform_>("sublayerTransform", Geom),
            memberProperty<L, double, &L::opacity_>("opacity", Blend),
            memberProperty<L, Color, &L::backgroundColor_>("backgroundColor", Blend),
            memberProperty<L, double, &L::cornerRadius_>("cornerRadius", Draw | Blend),
            memberProperty<L, double, &L::borderWidth_>("borderWidth", Blend),
            memberProperty<L, Color, &L::borderColor_>("borderColor", Blend),
            memberProperty<L, Color, &L::shadowColor_>("shadowColor", Blend),
            memberProperty<L, double, &L::shadowOpacity_>("shadowOpacity", Blend),
            memberProperty<L, Size, &L::shadowOffset_>("shadowOffset", Blend),
            memberProperty<L, double, &L::shadowRadius_>("shadowRadius", Blend),
            LayerProperty{QStringLiteral("shadowPath"), animatableKind<QPainterPath>(), Blend,
                          [](const Layer& l) -> std::optional<AnimatableValue> { return l.shadowPath_.value_or(QPainterPath()); },
                          [](Layer& l, const AnimatableValue& v) {
                              auto path = as<QPainterPath>(v);
                              if (!path) return false;
                              l.shadowPath_ = path->isEmpty() ? std::nullopt : std::optional<QPainterPath>(*path);
                              return true;
                          }},
            memberProperty<L, QImage, &L::contents_>("contents", Draw),
            memberProperty<L, Rect, &L::contentsRect_>("contentsRect", Draw),
            memberProperty<L, Rect, &L::contentsCenter_>("contentsCenter", Draw),
            memberProperty<L, double, &L::gaussianBlurRadius_>("filters.gaussianBlur.inputRadius", Blend),
            fixedProperty("hidden", Blend),
            fixedProperty("cornerCurve", Draw | Blend),
            fixedProperty("maskedCorners", Draw | Blend),
            fixedProperty("masksToBounds", Draw | Blend),
            fixedProperty("mask", Blend),
            fixedProperty("contentsScale", Draw),
            fixedProperty("contentsGravity", Draw),
            fixedProperty("shouldRasterize", Blend),
            fixedProperty("allowsGroupOpacity", Blend),
            fixedProperty("compositingFilter", Blend),
            fixedProperty("backdropEffect", Blend),
            fixedProperty("name", 0),
        };
        // "transform.scale" and friends: components of the decomposed transform.
        struct Part { const char* key; Component first; Component second; };
        static constexpr Part parts[] = {
            {"transform.scale", &TransformComponents::scaleX, &TransformComponents::scaleY},
            {"transform.scale.x", &TransformComponents::scaleX, nullptr},
            {"transform.scale.y", &TransformComponents::scaleY, nullptr},
            {"transform.translation.x", &TransformComponents::translationX, nullptr},
            {"transform.translation.y", &TransformComponents::translationY, nullptr},
            {"transform.translation.z", &TransformComponents::translationZ, nullptr},
            {"transform.rotation", &TransformComponents::rotationZ, nullptr},
            {"transform.rotation.z", &TransformComponents::rotationZ, nullptr},
        };
        auto partRow = [&]<std::size_t I>() {
            return componentProperty<double>(
                parts[I].key, Geom,
                [](const Layer& l) -> std::optional<AnimatableValue> { return decompose(l.transform_).*parts[I].first; },
                [](Layer& l, const AnimatableValue& v) {
                    auto n = as<double>(v);
                    if (!n) return false;
                    TransformComponents c = decompose(l.transform_);
                    c.*parts[I].first = *n;
                    if constexpr (parts[I].second != nullptr) c.*parts[I].second = *n;
                    l.transform_ = compose(c, l.transform_.m34);
                    return true;
                });
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) { (rows.push_back(partRow.template operator()<I>()), ...); }(
            std::make_index_sequence<std::size(parts)>());
        rows.push_back(componentProperty<Size>(
            "transform.translation", Geom,
            [](const Layer& l) -> std::optional<AnimatableValue> {
                TransformComponents c = decompose(l.transform_);
                return Size{c.translationX, c.translationY};
            },
            [](Layer& l, const AnimatableValue& v) {
                auto size = as<Size>(v);
                if (!size) return false;
                TransformComponents c = decompose(l.transform_);
                c.translationX = size->width, c.translationY = size->height;
                l.transform_ = compose(c, l.transform_.m34);
                return true;
            }));
        return rows;
    }());
    return table;
}

const LayerProperty* Layer::property(const QString& key) const {
    if (const LayerPropertyTable* own = ownProperties())
        if (const LayerProperty* row = own->find(key)) return row;
    return baseProperties().find(key);
}

bool Layer::hasSameValues(const Layer& other, unsigned invalidates) const {
    auto same = [&](const LayerPropertyTable& table) {
        for (const LayerProperty& row : table.rows()) {
            if (!row.read || row.component || !(row.invalidates & invalidates)) continue;
            auto mine = row.read(*this), theirs = row.read(other);
            if (!mine || !theirs || !valuesEqual(*mine, *theirs)) return false;
        }
        return true;
    };
    const LayerPropertyTable* own = ownProperties();
    return same(baseProperties()) && (!own || same(*own));
}

bool Layer::hasSameValuesBesides(const Layer& other, const QString& key) const {
    return hasSameValuesBesides(other, {QStringView(key)});
}

bool Layer::hasSameValuesBesides(const Layer& other, std::initializer_list<QStringView> keys) const {
    auto same = [&](const LayerPropertyTable& table) {
        for (const LayerProperty& row : table.rows()) {
            if (!row.read || row.component || std::find(keys.begin(), keys.end(), QStringView(row.key)) != keys.end()) continue;
            auto mine = row.read(*this), theirs = row.read(other);
            if (!mine || !theirs || !valuesEqual(*mine, *theirs)) return false;
        }
        return true;
    };
    const LayerPropertyTable* own = ownProperties();
    return same(baseProperties()) && (!own || same(*own));
}

void Layer::setTransitionSnapshotter(TransitionSnapshotter snapshotter) {
    transitionSnapshotter() = std::move(snapshotter);
}

std::optional<AnimatableValue> Layer::value(const QString& key) const {
    const LayerProperty* row = property(key);
    if (!row || !row->read) return std::nullopt;
    return row->read(*this);
}

bool Layer::writeValue(const QString& key, const AnimatableValue& v) {
    const LayerProperty* row = property(key);
    return row && row->write && row->write(*this, v);
}

void Layer::markChanged(unsigned invalidates) {
    static std::atomic<std::uint64_t> stamps{0};
    changeStamp_ = ++stamps;
    if (invalidates & InvalidatesContents) contentsStamp_ = changeStamp_;
}

bool Layer::setValue(const QString& keyPath, const AnimatableValue& value) {
    const LayerProperty* row = property(keyPath);
    if (!row || !row->read || !row->write) return false;
    auto old = row->read(*this);
    if (!old || !row->write(*this, value)) return false;
    if (!valuesEqual(*old, value)) {
        markChanged(row->invalidates);
        runAction(keyPath, *old);
    }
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
    c.changeStamp_ = changeStamp_, c.contentsStamp_ = contentsStamp_;
}

std::shared_ptr<Layer> Layer::presentationLayer() const { return presentationLayer(foundation::Clock::shared().now()); }

std::shared_ptr<Layer> Layer::presentationLayer(double time) const {
    auto copy = makeCopy();
    if (std::isnan(time)) return copy;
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
