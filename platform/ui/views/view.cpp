/*
 * Keeps a tree of views in step with a tree of layers: the layers hold geometry, opacity and
 * visibility, the views hold child order, layout flags, tint and trait overrides. Insertions go
 * through insertSubviewAt, which calls the move hooks before and after both trees change. A new
 * size marks a view for layout, and layoutIfNeeded later updates constraints, lets the engine
 * solve and hands out frames from the topmost marked ancestor down. Window, tint, traits and safe
 * area are worked out through the superview links on each call, and tint and trait changes are
 * announced down the tree.
 */
#include "platform/ui/views/view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/gesture_recognizer.h"
#include "platform/ui/rendering/renderer.h"
#include "platform/ui/views/window.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <vector>

namespace ui {

namespace {

std::shared_ptr<LayoutEngine>& engineSlot() {
    // Built on first use, so an engine can be set even while another file's static objects are
    // being constructed.
    static std::shared_ptr<LayoutEngine> engine;
    return engine;
}

ContentsGravity gravityFor(ContentMode mode) {
    switch (mode) {
    case ContentMode::ScaleToFill:
    // Redraw stretches just like ScaleToFill here.
    case ContentMode::Redraw: return ContentsGravity::Resize;
    case ContentMode::ScaleAspectFit: return ContentsGravity::ResizeAspect;
    case ContentMode::ScaleAspectFill: return ContentsGravity::ResizeAspectFill;
    case ContentMode::Center: return ContentsGravity::Center;
    case ContentMode::Top: return ContentsGravity::Top;
    case ContentMode::Bottom: return ContentsGravity::Bottom;
    case ContentMode::Left: return ContentsGravity::Left;
    case ContentMode::Right: return ContentsGravity::Right;
    case ContentMode::TopLeft: return ContentsGravity::TopLeft;
    case ContentMode::TopRight: return ContentsGravity::TopRight;
    case ContentMode::BottomLeft: return ContentsGravity::BottomLeft;
    case ContentMode::BottomRight: return ContentsGravity::BottomRight;
    }
    return ContentsGravity::Resize;
}

}  // namespace

View::View() : View(ui::make<Layer>()) {}

View::View(const Rect& frame) : View(ui::make<Layer>()) {
    // With animations off, a view created inside an animation block starts at its frame instead of
    // moving there.
    View::performWithoutAnimation([&] { setFrame(frame); });
}

// A null layer is replaced by a new one, since the other methods use layer_ without checking it.
// The layer gets a plain pointer to this view, which the destructor has to clear.
View::View(std::shared_ptr<Layer> layer) : layer_(layer ? std::move(layer) : ui::make<Layer>()) { layer_->setDelegate(this); }

View::~View() {
    // The layer is shared and may outlive the view, so it must not keep a pointer to it.
    layer_->setDelegate(nullptr);
    for (auto& subview : subviews_) subview->superview_.reset();
}

// Tree.

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    // Inserting an ancestor would close a loop in the tree, and the walks up to the root would
    // never end.
    if (!view || view.get() == this || isDescendant(*view)) return;
    insertSubviewAt(view, index);
}

void View::insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    if (!view || view == sibling) return;
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    std::size_t index = it == subviews_.end() ? subviews_.size() : std::size_t(it - subviews_.begin()) + 1;
    // The index has to hold after the view has left its old place. With A, B, C, moving A above C
    // gives 3, lowered to 2, and the result is B, C, A. A sibling that isn't found puts the view
    // on top.
    if (view->superview().get() == this && std::find(subviews_.begin(), subviews_.end(), view) < it) --index;
    insertSubview(view, index);
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    if (!view || view == sibling) return;
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    std::size_t index = it == subviews_.end() ? subviews_.size() : std::size_t(it - subviews_.begin());
    // The same correction: with A, B, C, moving A below C gives 2, lowered to 1, and the result is
    // B, A, C.
    if (view->superview().get() == this && std::find(subviews_.begin(), subviews_.end(), view) < it) --index;
    insertSubview(view, index);
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    // The last index is size minus one because the view is taken out before it is put back. Being
    // a child already, it needs none of the checks in insertSubview().
    if (view && view->superview().get() == this) insertSubviewAt(view, subviews_.size() - 1);
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    if (view && view->superview().get() == this) insertSubviewAt(view, 0);
}

// Does the work for every insertion, including reordering within the same superview, where the
// move hooks, the window hooks and the layout request are skipped. The index is the place among
// the subviews once the view itself has been taken out.
void View::insertSubviewAt(const std::shared_ptr<View>& view, std::size_t index) {
    assertMade();
    view->assertMade();
    auto self = shared_from_this();
    auto oldSuperview = view->superview();
    bool moving = oldSuperview != self;
    auto oldWindow = view->window();
    auto newWindow = isWindow() ? std::static_pointer_cast<Window>(self) : window();
    bool windowChanges = oldWindow != newWindow;
    std::vector<TraitRecord> traitsBefore;
    // Recorded before anything changes. The list covers the view and everything below it, serves
    // the window hooks as well, and keeps those views alive while hooks run.
    view->collectTraits(traitsBefore);

    if (moving) view->willMoveToSuperview(self);
    if (windowChanges)
        for (auto& record : traitsBefore) record.view->willMoveToWindow(newWindow);
    if (oldSuperview) {
        if (moving) oldSuperview->willRemoveSubview(view);
        oldSuperview->detachSubview(view);
    }
    // Clamped only after the detach, which may have shortened this very list: index 3 among three
    // subviews becomes 2 when the view was one of them.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + std::ptrdiff_t(index), view);
    view->superview_ = self;
    // The layer goes just above the layer of the subview below it, or below the one above it.
    if (index > 0) layer_->insertSublayerAbove(view->layer_, subviews_[index - 1]->layer_);
    else if (subviews_.size() > 1) layer_->insertSublayerBelow(view->layer_, subviews_[1]->layer_);
    else layer_->addSublayer(view->layer_);
    if (moving) {
        setNeedsLayout();
        view->didMoveToSuperview();
    }
    if (windowChanges)
        for (auto& record : traitsBefore) record.view->didMoveToWindow();
    if (moving) didAddSubview(view);
    // Comes last, so trait callbacks see the view in its new place, after the hooks have run.
    deliverTraitChanges(traitsBefore);
}

// Unlinks the view from both trees and nothing more; calling the hooks and asking for layout is up
// to the callers.
void View::detachSubview(const std::shared_ptr<View>& view) {
    subviews_.erase(std::remove(subviews_.begin(), subviews_.end(), view), subviews_.end());
    view->layer_->removeFromSuperlayer();
    view->superview_.reset();
}

void View::removeFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    // The superview may hold the last reference, and the hooks below still run after it has let
    // go.
    auto self = shared_from_this();
    auto oldWindow = window();
    std::vector<TraitRecord> traitsBefore;
    collectTraits(traitsBefore);
    // The "will" hooks run while the view is still attached, so they can reach the old superview
    // and window.
    willMoveToSuperview(nullptr);
    if (oldWindow)
        for (auto& record : traitsBefore) record.view->willMoveToWindow(nullptr);
    parent->willRemoveSubview(self);
    parent->detachSubview(self);
    parent->setNeedsLayout();
    didMoveToSuperview();
    if (oldWindow)
        for (auto& record : traitsBefore) record.view->didMoveToWindow();
    deliverTraitChanges(traitsBefore);
}

namespace {

void removeAnimationsInLayerTree(Layer& layer) {
    layer.removeAllAnimations();
    if (const auto& mask = layer.mask()) removeAnimationsInLayerTree(*mask);
    // Goes over a copy, because removing animations runs their completions, which may change the
    // sublayers. The mask is visited separately above.
    for (const auto& sublayer : std::vector(layer.sublayers())) removeAnimationsInLayerTree(*sublayer);
}

}  // namespace

void View::dropDeferredWorkInTree() {
    // Dropping closures may release the last outside owner of this view, so it holds itself until
    // the walk is done.
    const auto self = shared_from_this();
    removeAnimationsInLayerTree(*layer_);
    std::vector<std::shared_ptr<View>> pending{self};
    while (!pending.empty()) {
        const auto view = std::move(pending.back());
        pending.pop_back();
        view->dropDeferredWork();
        for (const auto& recognizer : view->gestureRecognizers()) recognizer->removeAllActions();
        // Children are read after the view has dropped its own work, so the walk follows the tree
        // as it is then. The list of shared pointers keeps waiting views alive.
        pending.insert(pending.end(), view->subviews_.begin(), view->subviews_.end());
    }
}

// Walks up by plain pointers: each superview is kept alive by its own owner while we run, and a view
// that is not in a shared pointer can still answer.
template <typename F>
static const View* findUp(const View* start, F matches) {
    for (const View* v = start; v; v = v->superview().get())
        if (matches(*v)) return v;
    return nullptr;
}

bool View::isDescendant(const View& ancestor) const {
    // The walk starts at this view, so a view counts as its own descendant.
    return findUp(this, [&](const View& v) { return &v == &ancestor; }) != nullptr;
}

std::shared_ptr<View> View::viewWithTag(int tag) {
    // Tags are 0 until set, so a search for 0 finds this view itself if it was never tagged.
    if (tag_ == tag) return weak_from_this().lock();
    for (auto& subview : subviews_)
        if (auto found = subview->viewWithTag(tag)) return found;
    return nullptr;
}

std::shared_ptr<Window> View::window() const {
    const View* found = findUp(this, [](const View& v) { return v.isWindow(); });
    if (!found) return nullptr;
    // The cast relies on isWindow() being true only for Window objects.
    return std::static_pointer_cast<Window>(std::const_pointer_cast<View>(found->weak_from_this().lock()));
}

// Geometry.

void View::setFrame(const Rect& frame) {
    // The bounds size is compared, not the frame's, because a transform changes the frame without
    // changing the space subviews are laid out in.
    Size old = bounds().size;
    layer_->setFrame(frame);
    boundsSizeChanged(old);
}

void View::setBounds(const Rect& bounds) {
    Size old = this->bounds().size;
    layer_->setBounds(bounds);
    boundsSizeChanged(old);
}

void View::boundsSizeChanged(Size oldSize) {
    Size size = bounds().size;
    // A mere move ends here, without a layout request or any resizing of subviews. Otherwise each
    // subview's autoresize() sets its frame, which carries the change further down.
    if (size == oldSize) return;
    setNeedsLayout();
    if (autoresizesSubviews_)
        for (auto& subview : subviews_) subview->autoresize(oldSize, size);
}

void View::autoresize(Size oldSuperSize, Size newSuperSize) {
    // With mask translation off, the frame is left to the constraints.
    if (!translatesAutoresizingMask_ || autoresizingMask_ == AutoresizingNone) return;
    Rect f = frame();
    // The flexible parts of each axis share the change in proportion to their sizes.
    auto axis = [](double delta, double before, double length, double after, bool flexBefore, bool flexLength, bool flexAfter,
                   double& start, double& size) {
        // Example: the superview grows from 100 to 200, and the view has x 10 and width 40 with
        // both left margin and width flexible. The total is 50, so x gains 20 and the width 80;
        // the right margin stays 50.
        double total = (flexBefore ? before : 0) + (flexLength ? length : 0) + (flexAfter ? after : 0);
        int count = int(flexBefore) + int(flexLength) + int(flexAfter);
        if (count == 0) return;
        auto share = [&](bool flexible, double part) {
            if (!flexible) return 0.0;
            // When the flexible parts are all of size zero there is no proportion to follow, so
            // they share the change equally.
            return total > 0 ? delta * part / total : delta / count;
        };
        // The far margin's share is not applied anywhere: it is simply what remains beside the new
        // start and size.
        start += share(flexBefore, before);
        size += share(flexLength, length);
    };
    double x = f.x(), y = f.y(), w = f.width(), h = f.height();
    unsigned m = autoresizingMask_;
    axis(newSuperSize.width - oldSuperSize.width, f.minX(), f.width(), oldSuperSize.width - f.maxX(),
         m & AutoresizingFlexibleLeftMargin, m & AutoresizingFlexibleWidth, m & AutoresizingFlexibleRightMargin, x, w);
    axis(newSuperSize.height - oldSuperSize.height, f.minY(), f.height(), oldSuperSize.height - f.maxY(),
         m & AutoresizingFlexibleTopMargin, m & AutoresizingFlexibleHeight, m & AutoresizingFlexibleBottomMargin, y, h);
    // A shrinking superview can take more than the view's whole length, so the size stops at zero.
    setFrame(Rect(x, y, std::max(0.0, w), std::max(0.0, h)));
}

static const Layer* targetLayer(const View& from, const View* other) {
    // Null stands for the window; outside a window the layer functions get a null layer.
    if (other) return other->layer().get();
    auto window = from.window();
    return window ? window->layer().get() : nullptr;
}

Point View::convertPoint(Point point, const View* to) const {
    return Layer::convertPoint(point, layer_.get(), targetLayer(*this, to));
}

Point View::convertPointFrom(Point point, const View* from) const {
    return Layer::convertPoint(point, targetLayer(*this, from), layer_.get());
}

Rect View::convertRect(const Rect& rect, const View* to) const {
    return Layer::transformBetween(layer_.get(), targetLayer(*this, to)).apply(rect);
}

Rect View::convertRectFrom(const Rect& rect, const View* from) const {
    return Layer::transformBetween(targetLayer(*this, from), layer_.get()).apply(rect);
}

// Appearance.

void View::setAlpha(double alpha) { layer_->setOpacity(std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0)); }

void View::setBackgroundColor(std::optional<Color> color) {
    backgroundColor_ = std::move(color);
    applyBackgroundColor();
}

void View::applyBackgroundColor() {
    // The layer holds only the resolved colour. The unresolved one stays in backgroundColor_, so
    // that deliverTraitChanges() can resolve it again under new traits.
    layer_->setBackgroundColor(backgroundColor_ ? backgroundColor_->resolved(traitCollection()) : Color::clear());
}

Color View::tintColor() const {
    const View* tinted = findUp(this, [](const View& v) { return v.tintColor_.has_value(); });
    // An inherited tint is resolved with this view's own traits, not those of the ancestor that
    // set it, so a style override here also affects it.
    return (tinted ? *tinted->tintColor_ : Color::systemBlue()).resolved(traitCollection());
}

void View::setTintColor(std::optional<Color> color) {
    if (Color::identical(color, tintColor_)) return;
    tintColor_ = std::move(color);
    notifyTintChange();
}

void View::notifyTintChange() {
    setNeedsDisplay();  // drawing may follow the tint
    tintColorDidChange();
    // A subview with its own tint shields everything below it, since nothing there inherits the
    // changed colour.
    for (auto& subview : subviews_)
        if (!subview->tintColor_) subview->notifyTintChange();
}

void View::setContentMode(ContentMode mode) {
    contentMode_ = mode;
    layer_->setContentsGravity(gravityFor(mode));
}

void View::setMaskView(std::shared_ptr<View> mask) {
    // The layer is handed only the mask's layer. Without this reference the mask view could end,
    // and its destructor would clear that layer's delegate.
    maskView_ = std::move(mask);
    layer_->setMask(maskView_ ? maskView_->layer_ : nullptr);
}

void View::drawLayer(const Layer& presentation, QPainter& painter) { draw(painter, presentation.bounds()); }

// Layout.

void View::setLayoutEngine(std::shared_ptr<LayoutEngine> engine) { engineSlot() = std::move(engine); }
LayoutEngine* View::layoutEngine() { return engineSlot().get(); }

namespace {

// The tops of the layout passes running on this thread, and whether one was asked for again while it ran.
struct RunningLayoutPass {
    const View* top;
    bool askedAgain = false;
};
// Kept as a stack, because a callback in one pass may start a pass over a different tree.
thread_local std::vector<RunningLayoutPass> runningLayoutPasses;

// Passes a tree is given after the one that ran when it keeps asking from inside them.
constexpr int repeatedLayoutPasses = 8;

}  // namespace

void View::layoutIfNeeded() {
    View* top = this;
    std::shared_ptr<View> keepAlive;
    // Climbs all the way to the root: an unmarked ancestor does not end the search, as a marked
    // one may lie above it.
    for (auto v = superview(); v; v = v->superview())
        if (v->needsLayout_) top = v.get(), keepAlive = v;
    // A callback of a running pass that asks that same tree for layout gets it once the pass is over, as a
    // run loop's next pass would give it: run inside the pass, a callback that asks again would recurse.
    const auto running = std::ranges::find(runningLayoutPasses, top, &RunningLayoutPass::top);
    if (running != runningLayoutPasses.end()) {
        running->askedAgain = true;
        return;
    }
    // An index rather than a reference, because a nested pass can grow the vector and move its
    // entries.
    const std::size_t depth = runningLayoutPasses.size();
    runningLayoutPasses.push_back({top});
    int pass = 0;
    do {
        runningLayoutPasses[depth].askedAgain = false;
        // The order matters: updated constraints are what the engine solves, and layoutSubtree()
        // then hands out frames from that solution.
        top->updateConstraintsIfNeeded();
        if (auto* engine = layoutEngine()) engine->prepareLayout(*top);
        top->layoutSubtree();
    } while (runningLayoutPasses[depth].askedAgain && ++pass <= repeatedLayoutPasses);
    runningLayoutPasses.pop_back();
    // The count gets to 9 only if the ninth pass asked again too, so a tree that settles in that
    // last pass is not reported. The message appears once per process.
    if (pass > repeatedLayoutPasses) {
        static bool told = false;
        if (!told) {
            told = true;
            std::fprintf(stderr, "layout: a view tree asks for layout again in every pass; left after %d passes\n", repeatedLayoutPasses + 1);
            std::fflush(stderr);
        }
    }
}

void View::layoutSubtree() {
    if (needsLayout_) {
        // Cleared before the call, so that a request made inside layoutSubviews() stays set for a
        // later pass.
        needsLayout_ = false;
        layoutSubviews();
    }
    // A copy, since laying out may add or remove subviews. Children are visited even when this
    // view needed nothing, because a marked view may sit below an unmarked one.
    auto children = subviews_;
    for (auto& subview : children) subview->layoutSubtree();
}

void View::layoutSubviews() {
    // An override that doesn't call this one gets no frames from the engine for its subviews.
    if (auto* engine = layoutEngine()) engine->layoutSubviews(*this);
}

void View::sizeToFit() {
    // The default sizeThatFits() returns the current size, so nothing changes unless a subclass
    // overrides it.
    Size fitting = sizeThatFits(bounds().size);
    setBounds(Rect(bounds().origin, fitting));
}

void View::invalidateIntrinsicContentSize() {
    if (auto* engine = layoutEngine()) engine->intrinsicContentSizeDidChange(*this);
    // The superview is marked, not this view, because it is the superview's layout that gives this
    // view its frame.
    if (auto parent = superview()) parent->setNeedsLayout();
}

void View::updateConstraintsIfNeeded() {
    if (needsUpdateConstraints_) {
        // Cleared first, as in layoutSubtree(), so a request made during the update is not lost.
        needsUpdateConstraints_ = false;
        updateConstraints();
    }
    auto children = subviews_;
    for (auto& subview : children) subview->updateConstraintsIfNeeded();
}

EdgeInsets View::safeAreaInsets() const {
    EdgeInsets extra = additionalSafeAreaInsets_;
    auto parent = superview();
    if (!parent) return extra;
    // The superview's safe area is brought into this view's space, and only the overlap counts.
    // With a top inset of 44 in the superview, an untransformed view at y 20 gets 24 and one at y
    // 100 gets 0; the additional insets are added after that.
    Rect safe = convertRectFrom(parent->bounds().insetBy(parent->safeAreaInsets()), parent.get());
    Rect b = bounds();
    return {std::max(0.0, safe.minY() - b.minY()) + extra.top, std::max(0.0, safe.minX() - b.minX()) + extra.left,
            std::max(0.0, b.maxY() - safe.maxY()) + extra.bottom, std::max(0.0, b.maxX() - safe.maxX()) + extra.right};
}

// Hit testing.

bool View::takesTouches(const View& view) {
    // The block on touches is a time compared with the shared clock, so it runs out without anyone
    // having to lift it.
    return !view.isHidden() && view.alpha() >= 0.01 && view.isUserInteractionEnabled() &&
           foundation::Clock::shared().now() >= view.interactionBlockedUntil_;
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    GestureRecognizer::add(weak_from_this().lock(), recognizer);
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    GestureRecognizer::remove(weak_from_this().lock(), recognizer);
}

std::vector<std::shared_ptr<GestureRecognizer>> View::gestureRecognizers() const {
    return GestureRecognizer::recognizers(*this);
}

std::shared_ptr<View> View::hitTest(Point point, const Event* event) {
    // A point outside the bounds ends the search here, so subviews that stick out of this view are
    // not hit there unless pointInside() is overridden.
    if (!takesTouches(*this) || !pointInside(point, event)) return nullptr;
    // Later subviews lie in front, so they are asked first. One that returns null lets the point
    // through to the siblings behind it.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto& subview = *it;
        if (!takesTouches(*subview)) continue;
        if (auto hit = subview->hitTest(subview->convertPointFrom(point, this), event)) return hit;
    }
    return weak_from_this().lock();
}

bool View::pointInside(Point point, const Event*) const { return bounds().contains(point); }

// Traits.

TraitCollection View::traitCollection() const {
    // Nothing is cached: each call climbs to the root, which takes idiom and scale from the
    // device, and every level on the way back may replace the style with its own override.
    TraitCollection traits;
    if (auto parent = superview()) {
        traits = parent->traitCollection();
    } else {
        traits.userInterfaceIdiom = Device::current().idiom();
        traits.displayScale = Device::current().scale();
    }
    if (overrideStyle_ != UserInterfaceStyle::Unspecified) traits.userInterfaceStyle = overrideStyle_;
    return traits;
}

void View::setOverrideUserInterfaceStyle(UserInterfaceStyle style) {
    std::vector<TraitRecord> before;
    // Has to come before the assignment, or there would be no difference to report.
    collectTraits(before);
    overrideStyle_ = style;
    deliverTraitChanges(before);
}

void View::collectTraits(std::vector<TraitRecord>& out) {
    // A view is recorded before its subviews, so changes are also delivered from the top down.
    out.push_back({weak_from_this().lock(), this, traitCollection()});
    for (auto& subview : subviews_) subview->collectTraits(out);
}

void View::deliverTraitChanges(const std::vector<TraitRecord>& before) {
    for (const auto& [keepAlive, view, previous] : before) {
        // Compared with the traits at this moment, so a view whose own override hides the change
        // is skipped, and one moved by an earlier callback is judged by its new place.
        if (view->traitCollection() == previous) continue;
        view->applyBackgroundColor();
        view->setNeedsDisplay();  // dynamic colours resolve differently
        view->traitCollectionDidChange(previous);
    }
}

// Associated values.

void View::setAssociatedObject(const QString& key, std::shared_ptr<void> value) {
    // A key lives in only one of the two tables; an old weak entry would otherwise come back once
    // the strong one is removed. A null value clears the key.
    weakAssociations_.remove(key);
    if (value) strongAssociations_.insert(key, std::move(value));
    else strongAssociations_.remove(key);
}

void View::setWeakAssociatedObject(const QString& key, std::weak_ptr<void> value) {
    strongAssociations_.remove(key);
    weakAssociations_.insert(key, std::move(value));
}

std::shared_ptr<void> View::associatedObject(const QString& key) const {
    if (auto it = strongAssociations_.find(key); it != strongAssociations_.end()) return it.value();
    // An expired weak value reads as null, just like a missing key, though its entry stays in the
    // table until the key is set again.
    if (auto it = weakAssociations_.find(key); it != weakAssociations_.end()) return it.value().lock();
    return nullptr;
}

QImage View::snapshot(double scale) const { return Renderer::snapshot(*layer_, scale); }

}  // namespace ui
