/*
 * Drives the constraint layout engine through real view trees and compares the resulting frames
 * with hand-computed ones. Most tests share a fixture holding a root, two equally wide boxes and a
 * label; they edit a constraint, a priority or a frame, call layoutIfNeeded and read the frames
 * back. Others read the solvingPasses counter of a tree's layout state to tell a pass that solved
 * again from one that found the tree settled. The later tests build trees of their own to check
 * which tree owns which constraints, and what happens when views are added or resized during a
 * pass. Constraints are activated before the pass that should use them and deactivated at the end
 * of a test or in TearDown.
 */
#include "platform/ui/layout/layout_engine.h"

#include "platform/ui/layout/layout_anchor.h"

#include "platform/foundation/clock.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A view with a fixed intrinsic size, like a one-line label.
class SizedView : public View {
public:
    explicit SizedView(Size size) : size_(size) {}
    Size intrinsicContentSize() const override { return size_; }
    void setSize(Size size) {
        size_ = size;
        // Reports the new size to the engine; assigning size_ alone would leave a settled tree
        // with nothing to tell it that the label's natural size changed.
        invalidateIntrinsicContentSize();
    }

private:
    Size size_;
};

// Adds a child that is placed by constraints alone: the autoresizing translation is turned off so
// that the view's initial frame does not become constraints competing with the ones a test adds. A
// null child means a plain View; a caller passes its own when it needs an intrinsic size.
std::shared_ptr<View> constrainedChild(const std::shared_ptr<View>& parent, std::shared_ptr<View> child = nullptr) {
    if (!child) child = ui::make<View>();
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(child);
    return child;
}

// The shared scene, solved once in SetUp. With root 320 wide, the boxes share 320 - 20 - 20 - 10 =
// 270, so each is 135 wide: a spans 20 to 155 and b spans 165 to 300. The label is centred at 160
// and starts 8 below a, at 40 + 50 + 8 = 98.
class ConstrainedLayout : public ::testing::Test {
protected:
    void SetUp() override {
        root = ui::make<View>(Rect(0, 0, 320, 480));
        a = constrainedChild(root);
        b = constrainedChild(root);
        label = constrainedChild(root, ui::make<SizedView>(Size{80, 21}));
        const auto r = anchors(root), pa = anchors(a), pb = anchors(b), pl = anchors(label);
        aTop = pa.top.constraintEqualTo(r.top, 40);
        // The identifier is what the tests look for in the engine's log text when it reports on
        // this constraint.
        aTop->setIdentifier("a-top");
        // The order matters: one test reads index 0 (a's leading) and index 1 (a's trailing
        // against b) directly. The label gets no width or height here, so its 80 by 21 comes from
        // its intrinsic size.
        constraints = {pa.leading.constraintEqualTo(r.leading, 20),
                       pa.trailing.constraintEqualTo(pb.leading, -10),
                       aTop,
                       pa.height.constraintEqualToConstant(50),
                       pb.trailing.constraintEqualTo(r.trailing, -20),
                       pb.top.constraintEqualTo(pa.top),
                       pb.height.constraintEqualTo(pa.height),
                       pb.width.constraintEqualTo(pa.width),
                       pl.centerX.constraintEqualTo(r.centerX),
                       pl.top.constraintEqualTo(pa.bottom, 8),
                       pl.leading.constraintGreaterThanOrEqualTo(r.leading, 20)};
        LayoutConstraint::activate(constraints);
        // Settles the tree, so each test starts from solved frames and what it measures afterwards
        // comes from its own changes.
        root->layoutIfNeeded();
    }
    // Covers whatever was appended to the list during the test too, which is why helpers that
    // activate constraints push them here. Some may already be inactive by then, as after
    // removeAllConstraints.
    void TearDown() override { LayoutConstraint::deactivate(constraints); }

    // A further child of root pinned to `place` by its leading and top edges and a fixed size, laid out.
    std::shared_ptr<View> pinnedChild(const Rect& place) {
        const auto child = constrainedChild(root);
        const auto c = anchors(child), r = anchors(root);
        const std::vector<LayoutConstraintPtr> placing = {c.leading.constraintEqualTo(r.leading, place.x()), c.top.constraintEqualTo(r.top, place.y()),
                                                          c.width.constraintEqualToConstant(place.width()),
                                                          c.height.constraintEqualToConstant(place.height())};
        LayoutConstraint::activate(placing);
        // Hands the new constraints to TearDown, so the caller has only the view to look after.
        constraints.insert(constraints.end(), placing.begin(), placing.end());
        root->layoutIfNeeded();
        return child;
    }

    std::shared_ptr<View> root, a, b, label;
    LayoutConstraintPtr aTop;
    std::vector<LayoutConstraintPtr> constraints;
};

TEST_F(ConstrainedLayout, PinnedEdgesEqualWidthsAndAHuggingLabelGiveExactFrames) {
    EXPECT_EQ(a->frame(), Rect(20, 40, 135, 50));
    EXPECT_EQ(b->frame(), Rect(165, 40, 135, 50));
    EXPECT_EQ(label->frame(), Rect(120, 98, 80, 21));
    EXPECT_EQ(root->frame(), Rect(0, 0, 320, 480));
    // Counts the label's centre, top and leading constraints only. The ones that give it its
    // intrinsic size are not reported here, although they decide the width and height checked
    // above.
    EXPECT_EQ(constraintsInvolving(*label).size(), 3u);
}

TEST_F(ConstrainedLayout, ConstantEditsResolve) {
    aTop->setConstant(60);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), Rect(20, 60, 135, 50));
    EXPECT_EQ(b->frame().y(), 60);
    EXPECT_EQ(label->frame().y(), 118);
    // At 420 wide the boxes share 420 - 50 = 370, so each takes 185 and b starts at 20 + 185 + 10
    // = 215. The label's centre moves to 210, which puts its left edge at 170. The edited top of
    // 60 must survive the resize.
    root->setFrame(Rect(0, 0, 420, 480));
    root->layoutIfNeeded();
    EXPECT_EQ(b->frame(), Rect(215, 60, 185, 50));
    EXPECT_EQ(label->frame().x(), 170);
}

TEST_F(ConstrainedLayout, ConstantEditsAnimateWhenLaidOutInsideAnAnimation) {
    // Time moves only through advance(), so the halfway point of the animation is exact and the
    // test does not wait.
    foundation::ScopedVirtualClock clock;
    aTop->setConstant(140);
    // The constant was changed before the block, but the frame changes inside it, when the pass
    // runs. It is this frame change that animates, so layoutIfNeeded has to be called within the
    // block.
    View::animate(1.0, [&] { root->layoutIfNeeded(); });
    EXPECT_EQ(a->frame(), Rect(20, 140, 135, 50));  // the model value at once
    clock.advance(0.5);
    // The presentation layer carries the value in flight. Only bounds are checked, between the old
    // 40 and the new 140, so the test does not depend on the timing curve.
    const double y = a->layer()->presentationLayer()->frame().y();
    EXPECT_GT(y, 40);
    EXPECT_LT(y, 140);
    // Brings the total to 1.1 seconds, past the 1.0 second duration, so the shown value must have
    // reached the model value.
    clock.advance(0.6);
    EXPECT_EQ(a->layer()->presentationLayer()->frame().y(), 140);
}

TEST_F(ConstrainedLayout, RequiredConstraintsBeatCompressionResistance) {
    // Created at the default required priority, so it wins over the label's wish not to be
    // narrower than 80. Once it is inactive, the natural width has to come back.
    auto narrow = anchors(label).width.constraintLessThanOrEqualToConstant(50);
    narrow->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 50);
    narrow->setActive(false);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 80);
    // Stronger hugging than an optional stretch keeps the natural width.
    auto wide = anchors(label).width.constraintEqualToConstant(200);
    // Set before activation, since an active constraint may not switch from required to optional.
    // At 200 the stretch is weaker than the label's default hugging, so the width stays 80.
    wide->setPriority(200);
    wide->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 80);
    // Now hugging at 100 is weaker than the stretch at 200, so the label grows to 200 wide.
    // Centred at 160 it starts at 60, which still respects the leading minimum of 20.
    setContentHuggingPriority(*label, 100, LayoutAxis::Horizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 200);
    wide->setActive(false);
}

TEST_F(ConstrainedLayout, UnsatisfiableRequiredConstraintIsLoggedAndBroken) {
    // An equal duplicate is no conflict.
    auto duplicate = anchors(a).height.constraintEqualToConstant(50);
    ::testing::internal::CaptureStderr();
    // The fixture already fixes a's height at 50, so this repeats a required equation that holds.
    // The engine must accept the redundancy without logging anything.
    duplicate->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    duplicate->setActive(false);

    // The other required constraints already force a to be 135 wide, so 500 cannot hold with them.
    auto impossible = anchors(a).width.constraintEqualToConstant(500);
    impossible->setIdentifier("too-wide");
    ::testing::internal::CaptureStderr();
    impossible->setActive(true);
    root->layoutIfNeeded();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Constraints cannot all hold; breaking"), std::string::npos) << log;
    EXPECT_NE(log.find("too-wide"), std::string::npos) << log;
    // Exactly one line: the conflict is reported once, and no other constraint is broken along
    // with it.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    // The newcomer is the one given up, so the earlier constraints still produce their original
    // frame.
    EXPECT_EQ(a->frame(), Rect(20, 40, 135, 50));
    // Still working: other edits go on.
    aTop->setConstant(10);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame().y(), 10);
    impossible->setActive(false);
}

TEST_F(ConstrainedLayout, PriorityCannotSwitchBetweenRequiredAndOptionalWhileActive) {
    ::testing::internal::CaptureStderr();
    // aTop is active and required, so lowering it to 999 would make it optional. The call is
    // refused: the priority stays as it was and the log names the constraint by its identifier.
    aTop->setPriority(999);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(aTop->priority(), layout_priority::required);
    EXPECT_NE(log.find("Refused: an active constraint cannot switch between required and optional"), std::string::npos);
    EXPECT_NE(log.find("a-top"), std::string::npos);
}

TEST_F(ConstrainedLayout, RemovingAllConstraintsOfAViewLeavesItsFrame) {
    // Ends the constraints that mention b on either side, including those created from another
    // view's anchor. That is why a's trailing constraint, which names b as its second item,
    // becomes inactive while a's leading one stays.
    removeAllConstraints(*b);
    EXPECT_TRUE(constraintsInvolving(*b).empty());
    EXPECT_FALSE(constraints[1]->isActive());  // a's trailing named b
    EXPECT_TRUE(constraints[0]->isActive());
    root->layoutIfNeeded();
    EXPECT_EQ(b->frame(), Rect(165, 40, 135, 50));  // no longer laid out: the last frame sticks
    // Only a's position is checked: its width came from the link to b and the equal widths, and
    // nothing that remains fixes it.
    EXPECT_EQ(a->frame().x(), 20);
    EXPECT_EQ(a->frame().y(), 40);
}

// A layer keeps its frame as a position and a size, so 21.1 wide 211.8 comes back off in the last
// bit: that must not make every later pass solve the tree again, nor hide a move by hand.
TEST_F(ConstrainedLayout, AFrameItsLayerCannotHoldExactlyRestsOnceLaidOut) {
    const auto odd = pinnedChild(Rect(21.1, 45, 211.8, 13));
    const Rect placed = odd->frame();
    // Guards the premise. If the stored frame equalled the requested one, the passes below would
    // settle even with an exact comparison, and the test would prove nothing.
    ASSERT_NE(placed, Rect(21.1, 45, 211.8, 13)) << "the layer holds this frame exactly: the case tests nothing";
    EXPECT_NEAR(placed.x(), 21.1, 1e-9);
    const auto solvingPasses = [&] { return layoutState(*root).root->solvingPasses; };
    const std::uint64_t settled = solvingPasses();

    for (int pass = 0; pass < 3; ++pass) {
        // Both views are marked so that the pass really visits them; without this the counter
        // could stand still simply because no layout ran.
        odd->setNeedsLayout();
        root->setNeedsLayout();
        root->layoutIfNeeded();
    }
    EXPECT_EQ(solvingPasses(), settled);
    EXPECT_EQ(odd->frame(), placed);

    // A move of this size is no rounding difference, so the engine has to notice it, solve once
    // more and put the view back where the constraints want it.
    odd->setFrame(Rect(0, 0, 5, 5));
    root->layoutIfNeeded();
    EXPECT_EQ(solvingPasses(), settled + 1);
    EXPECT_EQ(odd->frame(), placed);
}

// A transform changes how a view shows, not where layout put it: a card scaled and moved at every frame of a
// scroll leaves its tree settled and keeps its solved bounds and centre.
TEST_F(ConstrainedLayout, AViewTransformedAtEveryPassLeavesItsTreeSettled) {
    const auto card = pinnedChild(Rect(20, 40, 200, 60));
    const std::uint64_t settled = layoutState(*root).root->solvingPasses;
    for (const double scale : {0.93, 0.86, 0.79}) {
        // Scaling and moving change the view's apparent frame, so a check against frame() would
        // take each step for a move by hand. Bounds and centre are unaffected: 200 by 60, centred
        // at 20 + 100 = 120 and 40 + 30 = 70.
        card->setTransform(AffineTransform::scale(scale, scale).translatedBy(0, -30 * scale));
        card->setNeedsLayout();
        root->setNeedsLayout();
        root->layoutIfNeeded();
        EXPECT_EQ(card->bounds().size, Size(200, 60)) << scale;
        EXPECT_EQ(card->center(), Point(120, 70)) << scale;
    }
    EXPECT_EQ(layoutState(*root).root->solvingPasses, settled);
}

// Trees count their own edits: laying out another tree, which edits its own constraints, must not
// make a settled tree gather and solve again, while an edit of its own still does.
TEST_F(ConstrainedLayout, AnEditInAnotherTreeLeavesASettledTreeAsItIs) {
    const auto other = ui::make<View>(Rect(0, 0, 100, 100));
    const auto child = constrainedChild(other);
    const auto c = anchors(child), o = anchors(other);
    const auto otherTop = c.top.constraintEqualTo(o.top, 5);
    const std::vector<LayoutConstraintPtr> placing = {c.leading.constraintEqualTo(o.leading), otherTop,
                                                      c.width.constraintEqualToConstant(10), c.height.constraintEqualToConstant(10)};
    LayoutConstraint::activate(placing);
    other->layoutIfNeeded();
    root->layoutIfNeeded();
    const auto solvingPasses = [&] { return layoutState(*root).root->solvingPasses; };
    // Taken after both trees have been laid out, so the count covers root's solver at rest.
    const std::uint64_t settled = solvingPasses();
    const std::vector<Rect> frames = {a->frame(), b->frame(), label->frame()};

    otherTop->setConstant(30);
    other->setFrame(Rect(0, 0, 200, 100));
    other->layoutIfNeeded();
    // Layout is requested from a subview first and then from the root, so both ways into the
    // settled tree are shown not to solve it again.
    a->setNeedsLayout();
    a->layoutIfNeeded();
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(child->frame(), Rect(0, 30, 10, 10));
    EXPECT_EQ(solvingPasses(), settled);
    EXPECT_EQ((std::vector<Rect>{a->frame(), b->frame(), label->frame()}), frames);

    aTop->setConstant(60);
    // Called on a rather than on root: an edit in the tree is still picked up when the pass starts
    // from a view inside it, and it costs exactly one solve.
    a->layoutIfNeeded();
    EXPECT_EQ(solvingPasses(), settled + 1);
    EXPECT_EQ(a->frame(), Rect(20, 60, 135, 50));
    LayoutConstraint::deactivate(placing);
}

// A tree laid out on its own, edited while inside another tree and taken out before that tree's
// pass, still sees the edit.
TEST_F(ConstrainedLayout, AnEditWhileInsideAnotherTreeReachesTheSubtreeItLeaves) {
    const auto box = ui::make<View>(Rect(0, 0, 100, 100));
    const auto child = constrainedChild(box);
    const auto c = anchors(child), x = anchors(box);
    const auto childTop = c.top.constraintEqualTo(x.top, 5);
    const std::vector<LayoutConstraintPtr> placing = {c.leading.constraintEqualTo(x.leading), childTop,
                                                      c.width.constraintEqualToConstant(10), c.height.constraintEqualToConstant(10)};
    LayoutConstraint::activate(placing);
    // Gives box a solved state of its own before it joins root. Without this first pass there
    // would be no earlier result for the later edit to be missed against.
    box->layoutIfNeeded();
    ASSERT_EQ(child->frame(), Rect(0, 5, 10, 10));

    root->addSubview(box);
    childTop->setConstant(25);
    // No pass runs between the edit and the removal, so root's tree never handles the new
    // constant. Box must find it by itself: the child's top has to go from 5 to 25.
    box->removeFromSuperview();
    box->layoutIfNeeded();
    EXPECT_EQ(child->frame(), Rect(0, 25, 10, 10));
    LayoutConstraint::deactivate(placing);
}

// Each change is made after a settled pass; the next pass must gather and solve again, once.
struct RelayoutCase {
    const char* name;
    // Runs before the tree settles and may be null when the fixture's scene is enough. Both
    // callbacks are plain function pointers, so the lambdas in the table cannot capture and reach
    // the scene only through the fixture they are given.
    void (*prepare)(class RelayoutAfterChange&);
    void (*change)(class RelayoutAfterChange&);
    // One of the names that named() knows; the expected frame is in the coordinates of that view's
    // superview.
    const char* viewName;
    Rect expected;
};

// Opens the fixture's protected members with using declarations, because the case table's lambdas
// and the free prepare function are not members and could not reach them otherwise.
class RelayoutAfterChange : public ConstrainedLayout, public ::testing::WithParamInterface<RelayoutCase> {
public:
    using ConstrainedLayout::a;
    using ConstrainedLayout::aTop;
    using ConstrainedLayout::constraints;
    using ConstrainedLayout::label;
    using ConstrainedLayout::root;
    std::shared_ptr<View> holder, pinned, follower;

    // Appends to the fixture's list so that TearDown ends the constraint. The newest one is
    // therefore at the back, which the case that removes a constraint relies on.
    void activate(LayoutConstraintPtr constraint) {
        constraint->setActive(true);
        constraints.push_back(std::move(constraint));
    }
    std::uint64_t solvingPasses() { return layoutState(*root).root->solvingPasses; }
    std::shared_ptr<View> named(const char* name) {
        const std::string n = name;
        // An unknown name falls through to root instead of failing, so a case about another view
        // needs its name added here.
        return n == "a" ? a : n == "label" ? label : n == "follower" ? follower : root;
    }
};

TEST_P(RelayoutAfterChange, LaysOutAgainOnceAndThenRests) {
    const RelayoutCase& c = GetParam();
    if (c.prepare) c.prepare(*this);
    // Two passes let the prepared scene come to rest before the count is taken; the third shows
    // that it really has.
    root->layoutIfNeeded();
    root->layoutIfNeeded();
    const std::uint64_t settled = solvingPasses();
    root->layoutIfNeeded();
    EXPECT_EQ(solvingPasses(), settled) << "a settled tree is solved again";

    c.change(*this);
    root->layoutIfNeeded();
    // Exactly one more solve: an unchanged count would mean the change was missed, and a higher
    // one that a single pass solved the tree repeatedly.
    EXPECT_EQ(solvingPasses(), settled + 1);
    EXPECT_EQ(named(c.viewName)->frame(), c.expected);
    root->layoutIfNeeded();
    root->layoutIfNeeded();
    EXPECT_EQ(solvingPasses(), settled + 1) << "the changed tree does not settle";
    EXPECT_EQ(named(c.viewName)->frame(), c.expected);
}

// The follower hangs on a view that is placed by its frame, not by constraints. Pinned ends at x =
// 10 + 40 = 50 and starts at y = 300, so the follower begins at (50, 300), and moving the framed
// view must carry it along.
void pinFollowerToAFramedView(RelayoutAfterChange& t) {
    t.holder = ui::make<View>(Rect(100, 200, 50, 50));
    t.root->addSubview(t.holder);
    t.pinned = ui::make<View>(Rect(10, 300, 40, 40));
    t.root->addSubview(t.pinned);
    t.follower = constrainedChild(t.root);
    const auto p = anchors(t.pinned), f = anchors(t.follower);
    for (auto constraint : {f.leading.constraintEqualTo(p.trailing), f.top.constraintEqualTo(p.top),
                            f.width.constraintEqualToConstant(10), f.height.constraintEqualToConstant(10)})
        t.activate(constraint);
}

// Expected frames follow from the fixture's numbers. A label 120 wide starts at 160 - 60 = 100,
// and one 100 wide at 110. Moving pinned to (30, 320) puts its trailing edge at 70. Put inside
// holder at (100, 200), its unchanged frame (10, 300) lands at (110, 500) in root, so its trailing
// edge is 150.
INSTANTIATE_TEST_SUITE_P(
    LayoutEngine, RelayoutAfterChange,
    ::testing::Values(
        RelayoutCase{"ChangedConstant", nullptr, [](RelayoutAfterChange& t) { t.aTop->setConstant(60); }, "a", Rect(20, 60, 135, 50)},
        RelayoutCase{"AddedConstraint", nullptr,
                     [](RelayoutAfterChange& t) { t.activate(anchors(t.label).width.constraintEqualToConstant(120)); }, "label",
                     Rect(100, 98, 120, 21)},
        RelayoutCase{"RemovedConstraint",
                     [](RelayoutAfterChange& t) { t.activate(anchors(t.label).width.constraintEqualToConstant(120)); },
                     [](RelayoutAfterChange& t) { t.constraints.back()->setActive(false); }, "label", Rect(120, 98, 80, 21)},
        RelayoutCase{"ChangedIntrinsicSize", nullptr,
                     [](RelayoutAfterChange& t) { std::static_pointer_cast<SizedView>(t.label)->setSize({100, 30}); }, "label",
                     Rect(110, 98, 100, 30)},
        RelayoutCase{"MovedFramedView", pinFollowerToAFramedView,
                     [](RelayoutAfterChange& t) { t.pinned->setFrame(Rect(30, 320, 40, 40)); }, "follower", Rect(70, 320, 10, 10)},
        // The views keep their order: only the subview counts tell the trees apart.
        RelayoutCase{"FramedViewMovedIntoItsSibling", pinFollowerToAFramedView,
                     [](RelayoutAfterChange& t) { t.holder->addSubview(t.pinned); }, "follower", Rect(150, 500, 10, 10)},
        RelayoutCase{"RaisedHuggingPriority",
                     [](RelayoutAfterChange& t) {
                         auto wide = anchors(t.label).width.constraintEqualToConstant(200);
                         wide->setPriority(200);
                         // Here the stretch at 200 beats the hugging lowered just below, so the
                         // scene settles with a label 200 wide. The change to 300 turns the order
                         // round and must bring back 80.
                         t.activate(wide);
                         setContentHuggingPriority(*t.label, 100, LayoutAxis::Horizontal);
                     },
                     [](RelayoutAfterChange& t) { setContentHuggingPriority(*t.label, 300, LayoutAxis::Horizontal); }, "label",
                     Rect(120, 98, 80, 21)},
        RelayoutCase{"ResizedRoot", nullptr, [](RelayoutAfterChange& t) { t.root->setFrame(Rect(0, 0, 420, 480)); }, "label",
                     Rect(170, 98, 80, 21)},
        RelayoutCase{"ConstrainedViewMovedByHand", nullptr, [](RelayoutAfterChange& t) { t.a->setFrame(Rect(0, 0, 1, 1)); }, "a",
                     Rect(20, 40, 135, 50)},
        RelayoutCase{"AddedSubviewWithConstraints", nullptr,
                     [](RelayoutAfterChange& t) {
                         // The new view sits inside the label, whose size stays 80 by 21. Insets
                         // of 5 on each side leave 70 by 11, in the label's own coordinates.
                         t.follower = constrainedChild(t.label);
                         const auto f = anchors(t.follower), l = anchors(t.label);
                         for (auto constraint : {f.leading.constraintEqualTo(l.leading, 5), f.top.constraintEqualTo(l.top, 5),
                                                 f.trailing.constraintEqualTo(l.trailing, -5), f.bottom.constraintEqualTo(l.bottom, -5)})
                             t.activate(constraint);
                     },
                     "follower", Rect(5, 5, 70, 11)}),
    [](const ::testing::TestParamInfo<RelayoutCase>& info) { return std::string(info.param.name); });

TEST(LayoutEngine, SafeAreaGuideFollowsTheInsets) {
    auto root = ui::make<View>(Rect(0, 0, 390, 844));
    // The insets take 47 at the top and 34 at the bottom, so the guide is 844 - 47 - 34 = 763 high
    // and keeps the full width. The content's side margins of 16 leave 390 - 32 = 358.
    root->setAdditionalSafeAreaInsets({47, 0, 34, 0});
    auto content = constrainedChild(root);
    const auto guide = anchors(safeAreaLayoutGuide(root));
    const auto c = anchors(content);
    std::vector<LayoutConstraintPtr> constraints{c.top.constraintEqualTo(guide.top), c.bottom.constraintEqualTo(guide.bottom),
                                                 c.leading.constraintEqualTo(guide.leading, 16),
                                                 c.trailing.constraintEqualTo(guide.trailing, -16)};
    LayoutConstraint::activate(constraints);
    root->layoutIfNeeded();
    EXPECT_EQ(content->frame(), Rect(16, 47, 358, 763));
    EXPECT_EQ(safeAreaLayoutGuide(root)->layoutFrame(), Rect(0, 47, 390, 763));
    LayoutConstraint::deactivate(constraints);
}

TEST(LayoutEngine, FittingSizeOfAViewAroundIntrinsicContent) {
    // The cell's own 10 by 10 is far too small for its content, so a measurement that used the
    // current frame would give the wrong answer.
    auto cell = ui::make<View>(Rect(0, 0, 10, 10));
    auto text = constrainedChild(cell, ui::make<SizedView>(Size{80, 21}));
    const auto t = anchors(text), c = anchors(cell);
    std::vector<LayoutConstraintPtr> constraints{t.leading.constraintEqualTo(c.leading, 10), t.trailing.constraintEqualTo(c.trailing, -10),
                                                 t.top.constraintEqualTo(c.top, 12), t.bottom.constraintEqualTo(c.bottom, -12)};
    LayoutConstraint::activate(constraints);
    // The text's natural size plus its margins: 80 + 10 + 10 = 100 wide and 21 + 12 + 12 = 45
    // high.
    EXPECT_EQ(systemLayoutSizeFitting(cell, layoutFittingCompressedSize), (Size{100, 45}));
    // Width pinned by a required wish: the text stretches, the height stays compressed.
    EXPECT_EQ(systemLayoutSizeFitting(cell, {300, 0}, layout_priority::required), (Size{300, 45}));
    EXPECT_EQ(cell->frame(), Rect(0, 0, 10, 10));  // measuring moves nothing
    LayoutConstraint::deactivate(constraints);
}

TEST(LayoutEngine, ConstraintsOfReleasedViewsEndQuietly) {
    auto root = ui::make<View>(Rect(0, 0, 100, 100));
    auto kept = constrainedChild(root);
    // Declared outside the block so that the constraint object outlives the test's handle to the
    // view it refers to.
    LayoutConstraintPtr toGone;
    {
        auto gone = constrainedChild(root);
        toGone = anchors(kept).leading.constraintEqualTo(anchors(gone).trailing);
        toGone->setActive(true);
        // The constraint is still active when its second view leaves the tree and the handle goes
        // out of scope. The next pass has to cope with that, and the constraint must end up
        // inactive.
        gone->removeFromSuperview();
    }
    root->layoutIfNeeded();
    EXPECT_FALSE(toGone->isActive());
}

// How many of the constraints a tree's solver holds are not the engine's own.
std::size_t solvedScreenConstraints(const View& root) {
    // Looks the state up without insisting that there is one. Zero also covers a view whose state
    // has no solver, as when its constraints are solved by the tree around it.
    const ViewLayoutState* state = existingLayoutState(root);
    if (!state || !state->root) return 0;
    std::size_t count = 0;
    for (const auto& [id, entry] : state->root->entries)
        if (!entry.constraint->isSystemConstraint()) ++count;
    return count;
}

// Pins all four edges at the same inset and activates the constraints. Trailing and bottom take
// the negative inset because they lie inside the parent's far edges: an inset of 10 in a 100 by
// 100 parent gives (10, 10, 80, 80). The leading constraint comes first, and the caller has to
// deactivate the returned list.
std::vector<LayoutConstraintPtr> pinInside(const std::shared_ptr<View>& view, const std::shared_ptr<View>& parent, double inset) {
    const auto v = anchors(view), p = anchors(parent);
    auto constraints = std::vector<LayoutConstraintPtr>{v.leading.constraintEqualTo(p.leading, inset), v.top.constraintEqualTo(p.top, inset),
                                                        v.trailing.constraintEqualTo(p.trailing, -inset),
                                                        v.bottom.constraintEqualTo(p.bottom, -inset)};
    LayoutConstraint::activate(constraints);
    return constraints;
}

TEST(LayoutEngine, EachTreeSolvesOnlyItsOwnConstraints) {
    auto crowded = ui::make<View>(Rect(0, 0, 400, 400));
    std::vector<LayoutConstraintPtr> crowd;
    // Insets run from 0 to 49, so even the innermost child keeps 400 - 98 = 302 on each side.
    // Fifty children with four pins each make the 200 counted below.
    for (int i = 0; i < 50; ++i) {
        auto child = constrainedChild(crowded);
        for (auto& constraint : pinInside(child, crowded, i)) crowd.push_back(constraint);
    }
    crowded->layoutIfNeeded();
    auto small = ui::make<View>(Rect(0, 0, 100, 100));
    auto only = constrainedChild(small);
    const auto own = pinInside(only, small, 10);
    small->layoutIfNeeded();

    EXPECT_EQ(only->frame(), Rect(10, 10, 80, 80));
    EXPECT_EQ(solvedScreenConstraints(*small), 4u);
    EXPECT_EQ(solvedScreenConstraints(*crowded), 200u);
    EXPECT_EQ(constraintsInvolving(*only).size(), 4u);
    LayoutConstraint::deactivate(crowd);
    LayoutConstraint::deactivate(own);
}

TEST(LayoutEngine, AViewMovedToAnotherTreeTakesItsConstraintsAlong) {
    auto first = ui::make<View>(Rect(0, 0, 100, 100));
    auto second = ui::make<View>(Rect(0, 0, 300, 200));
    auto box = constrainedChild(first);
    auto inner = constrainedChild(box);
    const auto outer = pinInside(box, first, 10);
    const auto nested = pinInside(inner, box, 5);
    first->layoutIfNeeded();
    ASSERT_EQ(inner->frame(), Rect(5, 5, 70, 70));

    // The box's pins to its old parent end with the move; the nested ones stay and move along.
    LayoutConstraint::deactivate(outer);
    // Adding box here takes it out of the first tree, so the nested pins must now be solved by the
    // second. That leaves none in the first and 4 + 4 = 8 in the second.
    second->addSubview(box);
    const auto again = pinInside(box, second, 20);
    first->layoutIfNeeded();
    second->layoutIfNeeded();
    EXPECT_EQ(box->frame(), Rect(20, 20, 260, 160));
    EXPECT_EQ(inner->frame(), Rect(5, 5, 250, 150));
    EXPECT_EQ(solvedScreenConstraints(*first), 0u);
    EXPECT_EQ(solvedScreenConstraints(*second), 8u);

    // A tree laid out on its own, then put inside another, keeps its solver while its constraints stay within
    // it, as a table's cell: a change inside it solves it alone.
    auto standalone = ui::make<View>(Rect(0, 0, 50, 50));
    auto leaf = constrainedChild(standalone);
    const auto leafPins = pinInside(leaf, standalone, 1);
    standalone->layoutIfNeeded();
    ASSERT_EQ(leaf->frame(), Rect(1, 1, 48, 48));
    second->addSubview(standalone);
    second->layoutIfNeeded();
    EXPECT_EQ(solvedScreenConstraints(*standalone), 4u);
    EXPECT_EQ(solvedScreenConstraints(*second), 8u);
    EXPECT_EQ(leaf->frame(), Rect(1, 1, 48, 48));
    // Remembered so that the next change, made wholly inside standalone, can be shown to leave the
    // surrounding solver alone.
    const std::uint64_t secondPasses = layoutState(*second).root->solvingPasses;
    standalone->setFrame(Rect(0, 0, 80, 60));
    // The front pin is the leading one, so leaf starts at 3 and is 80 - 3 - 1 = 76 wide; its
    // height is 60 - 2 = 58.
    leafPins.front()->setConstant(3);
    second->layoutIfNeeded();
    EXPECT_EQ(leaf->frame(), Rect(3, 1, 76, 58));
    EXPECT_EQ(layoutState(*second).root->solvingPasses, secondPasses) << "the tree around it is solved again";

    // A constraint from inside it to the tree around it hands its solver over to that tree's, and one the
    // subtree no longer holds hands it back only once it is laid out on its own again.
    const auto l = anchors(leaf), b = anchors(box);
    const auto reaching = l.height.constraintEqualTo(b.height, 0.25);
    // Optional on purpose: it asks for 160 * 0.25 = 40, while leaf's required pins give 58. The
    // pins win, so the frame stays the same and only the ownership of the constraints changes.
    reaching->setPriority(layout_priority::defaultHigh);
    reaching->setActive(true);
    second->layoutIfNeeded();
    EXPECT_FALSE(existingLayoutState(*standalone)->root);
    // The 8 constraints from before, the 4 leaf pins that came over and the reaching one.
    EXPECT_EQ(solvedScreenConstraints(*second), 13u);
    EXPECT_EQ(leaf->frame(), Rect(3, 1, 76, 58));
    reaching->setActive(false);
    standalone->removeFromSuperview();
    standalone->setFrame(Rect(0, 0, 50, 50));
    // This pass, run while standalone is on its own, gives it a solver again, and putting it back
    // into the second tree does not take that away. Leaf's leading constant is still 3, so its
    // width is 50 - 3 - 1 = 46.
    standalone->layoutIfNeeded();
    second->addSubview(standalone);
    second->layoutIfNeeded();
    EXPECT_EQ(solvedScreenConstraints(*standalone), 4u);
    EXPECT_EQ(leaf->frame(), Rect(3, 1, 46, 48));
    for (const auto* group : {&nested, &again, &leafPins}) LayoutConstraint::deactivate(*group);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A container that, while it is laid out, adds a panel whose inner view is pinned to it by constraints.
class AddsPanelWhileLaidOut : public View {
public:
    std::shared_ptr<View> panel, inner;
    bool adds = false;
    void layoutSubviews() override {
        View::layoutSubviews();
        if (!adds || panel) return;
        panel = ui::make<View>();
        inner = constrainedChild(panel);
        const auto p = anchors(panel), i = anchors(inner);
        LayoutConstraint::activate({i.top.constraintEqualTo(p.top), i.bottom.constraintEqualTo(p.bottom),
                                    i.leading.constraintEqualTo(p.leading), i.trailing.constraintEqualTo(p.trailing)});
        insertSubview(panel, 0);
        // The frame is set after the constraints are active and the panel is in the tree, so inner
        // can get its size only if this same pass solves after this point.
        panel->setFrame({10, 20, 100, 50});
    }
};

// A view added by another view's layout, in a tree that pass had already solved, is laid out by that same
// pass: the frame drawn right after it shows the view's constrained subviews in place.
TEST(LayoutDuringAPass, AViewAddedWhileItsTreeIsLaidOutGetsItsConstraintsSolvedInThatPass) {
    const auto root = ui::make<View>(Rect(0, 0, 320, 480));
    const auto pinned = constrainedChild(root);
    const auto r = anchors(root), p = anchors(pinned);
    const std::vector<LayoutConstraintPtr> constraints = {p.top.constraintEqualTo(r.top), p.leading.constraintEqualTo(r.leading),
                                                          p.width.constraintEqualToConstant(10), p.height.constraintEqualToConstant(10)};
    LayoutConstraint::activate(constraints);
    const auto container = ui::make<AddsPanelWhileLaidOut>();
    container->setFrame({0, 100, 320, 300});
    root->addSubview(container);
    // Settles the tree while adds is still false, so the next pass begins with a solver that knows
    // nothing of the panel.
    root->layoutIfNeeded();
    container->adds = true;
    container->setNeedsLayout();
    root->layoutIfNeeded();
    ASSERT_TRUE(container->inner);
    EXPECT_EQ(container->inner->frame(), Rect(0, 0, 100, 50));
    EXPECT_EQ(pinned->frame(), Rect(0, 0, 10, 10));
    // A later resize by hand of the panel, which has no size constraints of its own, must still
    // reach the inner view pinned to it.
    container->panel->setFrame({10, 20, 100, 60});
    root->layoutIfNeeded();
    EXPECT_EQ(container->inner->frame(), Rect(0, 0, 100, 60));
    LayoutConstraint::deactivate(constraints);
}

// A container that places its page by hand in its own layout, as a navigation container does, at the height
// it is given.
class PlacesPageWhileLaidOut : public View {
public:
    std::shared_ptr<View> page, footer;
    double pageHeight = 300;
    void layoutSubviews() override {
        View::layoutSubviews();
        page->setFrame({0, 0, bounds().width(), pageHeight});
    }
};

// A page resized by hand after its tree was solved in the same pass lays its constrained subviews out at
// the size it now has, in that pass: a footer pinned to its bottom ends at its new bottom.
TEST(LayoutDuringAPass, APageResizedByHandInThePassLaysOutAtItsNewSize) {
    const auto root = ui::make<View>(Rect(0, 0, 320, 480));
    const auto container = ui::make<PlacesPageWhileLaidOut>();
    container->setFrame({0, 0, 320, 480});
    root->addSubview(container);
    container->page = ui::make<View>(Rect(0, 0, 320, 300));
    container->addSubview(container->page);
    container->footer = constrainedChild(container->page);
    const auto p = anchors(container->page), f = anchors(container->footer);
    const std::vector<LayoutConstraintPtr> constraints = {f.leading.constraintEqualTo(p.leading), f.trailing.constraintEqualTo(p.trailing),
                                                          f.bottom.constraintEqualTo(p.bottom, -20), f.height.constraintEqualToConstant(10)};
    LayoutConstraint::activate(constraints);
    root->layoutIfNeeded();
    EXPECT_EQ(container->footer->frame(), Rect(0, 270, 320, 10));
    // Only the container is marked; the page gets its new height in the middle of the pass, from
    // layoutSubviews. The footer's top must go from 300 - 20 - 10 = 270 to 266 - 20 - 10 = 236
    // without a second call.
    container->pageHeight = 266;
    container->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(container->page->frame(), Rect(0, 0, 320, 266));
    EXPECT_EQ(container->footer->frame(), Rect(0, 236, 320, 10));
    LayoutConstraint::deactivate(constraints);
}

}  // namespace
}  // namespace ui
