/*
 * Exercises view trees through their public calls and overridden hooks: subview and layer order,
 * notifications, inherited traits and tint, hit testing, coordinate conversion, safe areas, layout
 * passes and gesture attachment. Each test builds its own small tree and puts a Window at the root
 * where window attachment, conversion or safe areas matter. Shared pointers own the views, except
 * in the checks that put a View on the stack to see what it does without one. The layout engine is
 * static state of View, so the test that installs one also takes it out.
 */
#include "platform/ui/views/view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace ui {
namespace {

std::shared_ptr<View> makeView(Rect frame) { return ui::make<View>(frame); }

TEST(ViewTest, TreeOrderMatchesLayerOrder) {
    auto root = makeView({0, 0, 100, 100});
    auto a = makeView({}), b = makeView({}), c = makeView({});
    root->addSubview(a);
    root->addSubview(c);
    // c is already last, so b has to land at index 1, between a and c, rather than be appended.
    root->insertSubviewBelow(b, c);
    EXPECT_EQ(root->subviews(), (std::vector{a, b, c}));
    root->bringSubviewToFront(a);
    EXPECT_EQ(root->subviews(), (std::vector{b, c, a}));
    // a is already a subview, at index 2; inserting it again moves it to the front of the list and
    // leaves no second entry.
    root->insertSubview(a, 0);
    EXPECT_EQ(root->subviews(), (std::vector{a, b, c}));
    std::vector<std::shared_ptr<Layer>> layers;
    for (auto& v : root->subviews()) layers.push_back(v->layer());
    EXPECT_EQ(root->layer()->sublayers(), layers);
    b->removeFromSuperview();
    EXPECT_EQ(root->subviews(), (std::vector{a, c}));
    EXPECT_EQ(b->superview(), nullptr);
    root->addSubview(root);  // a cycle is refused
    // The longer cycle: root is already the superview of a, so accepting this would make each the
    // ancestor of the other.
    a->addSubview(root);
    EXPECT_EQ(root->superview(), nullptr);
}

// Records its hooks in the order they run, as words that a test can compare as one list. The
// window and trait hooks read the view's state during the call, so they also show that the new
// state is in place before the hook runs.
class HookView : public View {
public:
    using View::View;
    std::vector<QString> calls;
    void didMoveToSuperview() override { calls.push_back("superview"); }
    void didMoveToWindow() override { calls.push_back(window() ? "window" : "no window"); }
    void traitCollectionDidChange(const TraitCollection&) override {
        calls.push_back(traitCollection().isDark() ? "dark" : "light");
    }
    void layoutSubviews() override {
        View::layoutSubviews();
        calls.push_back("layout");
    }
};

TEST(ViewTest, MoveWindowTraitAndLayoutHooks) {
    auto window = ui::make<Window>(Rect(0, 0, 100, 100));
    auto container = makeView({0, 0, 50, 50});
    auto view = ui::make<HookView>(Rect(0, 0, 10, 10));
    container->addSubview(view);
    // The view joined its container before there was a window. Attaching the container must reach
    // down to it with the window hook alone, since its own superview did not change.
    window->addSubview(container);
    EXPECT_EQ(view->calls, (std::vector<QString>{"superview", "window"}));
    view->calls.clear();
    window->setOverrideUserInterfaceStyle(UserInterfaceStyle::Dark);
    // The style is already dark, so the dynamic colour must resolve to its second value as soon as
    // it is set. The switch to light further down must resolve it again without another set.
    view->setBackgroundColor(Color::dynamic(Color::whiteColor(), Color::black()));
    EXPECT_EQ(view->layer()->backgroundColor(), Color::black());
    window->setOverrideUserInterfaceStyle(UserInterfaceStyle::Light);
    EXPECT_EQ(view->layer()->backgroundColor(), Color::whiteColor());
    EXPECT_EQ(view->calls, (std::vector<QString>{"dark", "light"}));
    view->calls.clear();
    view->layoutIfNeeded();
    // The first call left nothing pending, so this one must not lay out again.
    view->layoutIfNeeded();
    EXPECT_EQ(view->calls, (std::vector<QString>{"layout"}));
    container->removeFromSuperview();
    EXPECT_EQ(view->calls.back(), "no window");
}

TEST(ViewTest, AlphaClampsTintInherits) {
    auto root = makeView({});
    auto child = makeView({});
    root->addSubview(child);
    // NaN compares false with both limits, so a plain clamp would hand it back unchanged; it has
    // to end as 0.
    for (auto [in, out] : {std::pair{1.5, 1.0}, {-1.0, 0.0}, {0.4, 0.4}, {std::nan(""), 0.0}}) {
        child->setAlpha(in);
        EXPECT_EQ(child->alpha(), out);
    }
    // Nobody in the tree has set a tint yet, so this is the default.
    EXPECT_EQ(child->tintColor(), Color(0, 122 / 255.0, 1));
    root->setTintColor(Color(1, 0, 0));
    EXPECT_EQ(child->tintColor(), Color(1, 0, 0));
    // A dynamic tint replaces a plain one it matches in light.
    root->setTintColor(Color::dynamic(Color(1, 0, 0), Color(0, 0, 1)));
    // Only in dark does the new tint differ from the old one, so a setter that dropped it as equal
    // would still give red here.
    root->setOverrideUserInterfaceStyle(UserInterfaceStyle::Dark);
    EXPECT_EQ(child->tintColor(), Color(0, 0, 1));
}

TEST(ViewTest, TagsAndAssociatedValues) {
    auto root = makeView({});
    auto child = makeView({});
    child->setTag(7);
    root->addSubview(child);
    EXPECT_EQ(root->viewWithTag(7), child);
    EXPECT_EQ(root->viewWithTag(8), nullptr);
    auto strong = std::make_shared<int>(1);
    auto weak = std::make_shared<int>(2);
    root->setAssociatedObject("strong", strong);
    root->setWeakAssociatedObject("weak", weak);
    // Letting go here leaves the view as the sole owner of the first object. The second has no
    // owner left, so its entry must read back as null.
    strong.reset();
    weak.reset();
    EXPECT_EQ(*std::static_pointer_cast<int>(root->associatedObject("strong")), 1);
    EXPECT_EQ(root->associatedObject("weak"), nullptr);
}

TEST(ViewTest, AViewOutsideASharedPointerStillAnswers) {
    // No shared pointer owns this view, so shared_from_this would throw; its tint, traits and
    // layout have to work from the object itself.
    View view(Rect(0, 0, 10, 10));
    view.setTintColor(Color(0, 1, 0));
    EXPECT_EQ(view.tintColor(), Color(0, 1, 0));
    view.setOverrideUserInterfaceStyle(UserInterfaceStyle::Dark);
    EXPECT_TRUE(view.traitCollection().isDark());
    view.layoutIfNeeded();
    EXPECT_FALSE(view.needsLayout());
    EXPECT_EQ(view.window(), nullptr);
}

TEST(ViewTest, HitTestingSkipsHiddenTransparentAndDisabledViews) {
    auto root = makeView({0, 0, 100, 100});
    auto bottom = makeView({0, 0, 100, 100});
    auto top = makeView({0, 0, 100, 100});
    root->addSubview(bottom);
    root->addSubview(top);
    EXPECT_EQ(root->hitTest({50, 50}), top);
    // Each change is undone before the next one, so a single cause at a time sends the point
    // through to the view beneath. The alpha of 0.005 shows that nearly transparent counts as
    // transparent.
    for (auto change : std::vector<std::function<void(bool)>>{
             [&](bool on) { top->setHidden(on); },
             [&](bool on) { top->setAlpha(on ? 0.005 : 1); },
             [&](bool on) { top->setUserInteractionEnabled(!on); },
         }) {
        change(true);
        EXPECT_EQ(root->hitTest({50, 50}), bottom);
        change(false);
    }
    EXPECT_EQ(root->hitTest({150, 50}), nullptr);
    // A child outside its parent's bounds cannot be hit through the parent.
    auto outside = makeView({120, 0, 20, 20});
    bottom->addSubview(outside);
    EXPECT_EQ(root->hitTest({130, 10}), nullptr);
}

class GrownView : public View {
public:
    using View::View;
    // Grows the target by 20 points on each side: bounds of 10 by 10 take points from -20 up to 30
    // on both axes.
    bool pointInside(Point point, const Event*) const override { return bounds().insetBy(-20, -20).contains(point); }
};

TEST(ViewTest, OverriddenPointInsideGrowsTheTarget) {
    auto root = makeView({0, 0, 200, 200});
    auto button = ui::make<GrownView>(Rect(50, 50, 10, 10));
    root->addSubview(button);
    // In the button's own space this is (-5, -5), outside its bounds but inside the grown area.
    EXPECT_EQ(root->hitTest({45, 45}), button);
}

TEST(ViewTest, ConversionGoesThroughTransforms) {
    auto window = ui::make<Window>(Rect(0, 0, 400, 400));
    auto parent = makeView({100, 100, 100, 100});
    auto child = makeView({10, 10, 20, 20});
    window->addSubview(parent);
    parent->addSubview(child);
    // A null target stands for the window's space: 100 + 10 = 110.
    Point p = child->convertPoint({0, 0}, nullptr);
    EXPECT_NEAR(p.x, 110, 1e-9);
    parent->setTransform(AffineTransform::scale(2, 2));  // about the centre (150, 150)
    p = child->convertPoint({0, 0}, nullptr);
    // The child's origin lies 40 points before the centre at 150; doubled, that is 80, and 150 -
    // 80 = 70.
    EXPECT_NEAR(p.x, 70, 1e-9);
    EXPECT_NEAR(p.y, 70, 1e-9);
    Point back = child->convertPointFrom(p, window.get());
    EXPECT_NEAR(back.x, 0, 1e-9);
    // The frame follows the transform: 100 points doubled about 150 reach from 50 to 250.
    EXPECT_EQ(parent->frame(), Rect(50, 50, 200, 200));
    parent->setTransform(AffineTransform::rotation(std::numbers::pi / 2));
    // The rotation places the parent in the window and does not touch the space inside it, so
    // converting from child to parent leaves the width alone.
    Rect r = child->convertRect(child->bounds(), parent.get());
    EXPECT_NEAR(r.width(), 20, 1e-9);
}

TEST(ViewTest, AutoresizingAndSafeArea) {
    auto window = ui::make<Window>(Rect(0, 0, 100, 200));
    window->setSafeAreaInsets(EdgeInsets{40, 0, 30, 0});
    auto filler = makeView({0, 0, 100, 200});
    filler->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    auto pinned = makeView({80, 10, 10, 10});
    pinned->setAutoresizingMask(AutoresizingFlexibleLeftMargin);
    window->addSubview(filler);
    window->addSubview(pinned);
    EXPECT_EQ(filler->safeAreaInsets(), (EdgeInsets{40, 0, 30, 0}));
    // The view starts at 10, under the window's top inset of 40, so 30 points of it still apply.
    // It ends at 20, far above the bottom inset, which therefore gives 0.
    EXPECT_EQ(pinned->safeAreaInsets(), (EdgeInsets{10 + 20, 0, 0, 0}));
    window->setFrame({0, 0, 200, 300});
    EXPECT_EQ(filler->frame(), Rect(0, 0, 200, 300));
    // The window grew by 100 each way. The flexible left margin takes all of the width, 80 + 100 =
    // 180, and with no vertical flexibility the top stays at 10.
    EXPECT_EQ(pinned->frame(), Rect(180, 10, 10, 10));
}

// Counts the calls it gets and gives each subview the same recognisable frame, which proves that
// the engine's layout reached the child.
class CountingEngine : public LayoutEngine {
public:
    int prepared = 0, laidOut = 0, invalidated = 0;
    void prepareLayout(View&) override { ++prepared; }
    void layoutSubviews(View& view) override {
        ++laidOut;
        for (auto& subview : view.subviews()) subview->setFrame({1, 2, 3, 4});
    }
    void intrinsicContentSizeDidChange(View&) override { ++invalidated; }
};

TEST(ViewTest, LayoutEngineHookRunsInLayoutPasses) {
    auto engine = std::make_shared<CountingEngine>();
    View::setLayoutEngine(engine);
    auto root = makeView({0, 0, 100, 100});
    auto child = makeView({});
    root->addSubview(child);
    root->layoutIfNeeded();
    // One preparation serves the whole pass, though the tree holds two views.
    EXPECT_EQ(engine->prepared, 1);
    EXPECT_EQ(child->frame(), Rect(1, 2, 3, 4));
    child->invalidateIntrinsicContentSize();
    EXPECT_EQ(engine->invalidated, 1);
    // The superview places the child, so a changed content size must mark the superview for
    // layout.
    EXPECT_TRUE(root->needsLayout());
    // The engine belongs to the class, not to a view; left in place, it would lay out the trees of
    // later tests too.
    View::setLayoutEngine(nullptr);
}

// A view whose layout asks its whole tree for layout again, as a keyboard reporting its frame does, a given
// number of times; how deep the passes it ran in were nested.
class AskingView : public View {
public:
    using View::View;
    // Requests still to make; above zero the view needs a superview, which the layout
    // dereferences.
    int asks = 0;
    int passes = 0;
    // Calls of layoutSubviews on this view that are on the stack right now.
    int depth = 0;
    // Stays at 1 as long as no pass starts inside another.
    int deepest = 0;
    void layoutSubviews() override {
        View::layoutSubviews();
        ++passes;
        deepest = std::max(deepest, ++depth);
        // Far below a stack's end, so that the old recursion fails here rather than crashing.
        if (asks > 0 && depth < 64) {
            // Counted down before asking, so that a nested pass would already see the smaller
            // number.
            --asks;
            superview()->setNeedsLayout();
            setNeedsLayout();
            superview()->layoutIfNeeded();
        }
        --depth;
    }
};

// A layout asked for from inside a pass of the same tree runs after that pass, never inside it, and a tree that
// keeps asking is given a bounded number of passes.
TEST(ViewTest, LayoutAskedForDuringAPassRunsAfterItAndABoundedNumberOfTimes) {
    struct Case {
        int asks;
        int passes;
    };
    // Each request costs one more pass, so 3 give 4. With 1000 the tree stops after nine passes,
    // leaving 991 requests unmade.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}, Case{1000, 9}}) {
        SCOPED_TRACE(c.asks);
        auto root = makeView({0, 0, 100, 100});
        auto view = ui::make<AskingView>(Rect(0, 0, 10, 10));
        root->addSubview(view);
        view->asks = c.asks;
        root->layoutIfNeeded();
        EXPECT_EQ(view->deepest, 1);
        EXPECT_EQ(view->passes, c.passes);
    }
}

TEST(ViewTest, GestureRecognizersAttachInOrderAndMoveBetweenViews) {
    auto first = makeView({}), second = makeView({});
    auto tap = std::make_shared<TapGestureRecognizer>(), other = std::make_shared<TapGestureRecognizer>();
    first->addGestureRecognizer(tap);
    first->addGestureRecognizer(other);
    EXPECT_EQ(first->gestureRecognizers(), (std::vector<std::shared_ptr<GestureRecognizer>>{tap, other}));
    EXPECT_EQ(tap->view(), first);
    // A recognizer has one view at a time, so attaching it here must also take it off the first
    // view's list.
    second->addGestureRecognizer(tap);
    EXPECT_EQ(first->gestureRecognizers(), (std::vector<std::shared_ptr<GestureRecognizer>>{other}));
    EXPECT_EQ(tap->view(), second);
    second->removeGestureRecognizer(tap);
    EXPECT_TRUE(second->gestureRecognizers().empty());
    EXPECT_EQ(tap->view(), nullptr);

    // With no shared pointer to this view, the recognizer has nothing it could return from view(),
    // so the call must leave both sides as they were.
    View unshared;
    unshared.addGestureRecognizer(tap);
    EXPECT_TRUE(unshared.gestureRecognizers().empty());
    EXPECT_EQ(tap->view(), nullptr);
}

}  // namespace
}  // namespace ui
