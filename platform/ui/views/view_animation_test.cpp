/*
 * Runs the block-based animation calls of View on a virtual clock and checks what the layers show
 * at chosen moments. The tests change a view inside a block, then sample the presentation layer at
 * a later time or advance the clock. The model value is expected to be final at once, while the
 * presentation value moves through the block's timing. Completions are counted to show that they
 * run once, after the call that started the block, with the right finished flag.
 */
#include "platform/ui/views/view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/rendering/renderer.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class ViewAnimationTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 400, 400));
    std::shared_ptr<View> box = ui::make<View>(Rect(0, 0, 100, 100));

    void SetUp() override { root->addSubview(box); }
    double now() { return clock.clock().now(); }
    // Samples the box at a future time without moving the clock, so no completion runs as a side
    // effect.
    std::shared_ptr<Layer> presentation(double after) { return box->layer()->presentationLayer(now() + after); }
};

TEST_F(ViewAnimationTest, BlockCapturesFrameAlphaAndColour) {
    box->setBackgroundColor(Color(0, 0, 0));
    int completions = 0;
    bool finishedFlag = false;
    View::animate(1, 0, AnimationOptionCurveLinear, [&] {
        box->setFrame({100, 0, 100, 100});
        box->setAlpha(0);
        box->setBackgroundColor(Color(1, 1, 1));
    }, [&](bool finished) { ++completions, finishedFlag = finished; });
    // The model is final at once; the presentation is part way.
    EXPECT_EQ(box->frame(), Rect(100, 0, 100, 100));
    auto half = presentation(0.5);
    // Position is the centre of the box: it goes from x 50 to 150, so halfway is 100.
    EXPECT_NEAR(half->position().x, 100, 1e-9);
    EXPECT_NEAR(half->opacity(), 0.5, 1e-9);
    EXPECT_NEAR(half->backgroundColor().red(), 0.5, 1e-9);
    clock.advance(0.5);
    EXPECT_EQ(completions, 0);
    // The total is now 1.1 s, past the end of the one-second block.
    clock.advance(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(finishedFlag);
    clock.advance(5);
    EXPECT_EQ(completions, 1);
}

// Places its subviews at an offset that can change between layouts, so a frame change can come
// from layout rather than from a direct call.
class ColumnView : public View {
public:
    using View::View;
    double offset = 0;
    void layoutSubviews() override {
        for (auto& subview : subviews()) subview->setFrame({offset, 0, 50, 50});
    }
};

TEST_F(ViewAnimationTest, FramesMovedByLayoutIfNeededAnimate) {
    auto column = ui::make<ColumnView>(Rect(0, 0, 300, 300));
    auto item = ui::make<View>();
    column->addSubview(item);
    // The first layout runs outside a block, which gives the item a settled frame at x 0 as the
    // starting point.
    column->layoutIfNeeded();
    column->offset = 200;
    column->setNeedsLayout();
    View::animate(2, 0, AnimationOptionCurveLinear, [&] { column->layoutIfNeeded(); });
    auto quarter = item->layer()->presentationLayer(now() + 0.5);
    // 0.5 s of 2 s is a quarter of the way from 0 to 200.
    EXPECT_NEAR(quarter->frame().x(), 50, 1e-9);
    EXPECT_EQ(item->frame().x(), 200);
}

TEST_F(ViewAnimationTest, DelayHoldsTheStartAndInterruptionFinishesFalse) {
    std::vector<bool> results;
    View::animate(1, 1, AnimationOptionCurveLinear, [&] { box->setAlpha(0); }, [&](bool f) { results.push_back(f); });
    EXPECT_NEAR(presentation(0.5)->opacity(), 1, 1e-9);
    // The delay takes the first second, so 1.5 s is halfway through the fade.
    EXPECT_NEAR(presentation(1.5)->opacity(), 0.5, 1e-9);
    View::animate(1, [&] { box->setAlpha(1); }, [&](bool f) { results.push_back(f); });
    // The second block animates the same key and so replaces the first animation, whose completion
    // reports false without the clock moving.
    EXPECT_EQ(results, std::vector<bool>{false});
    clock.advance(3);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(ViewAnimationTest, CompletionRunsOnceWhenAnimationsAreOff) {
    int completions = 0;
    {
        ScopedAnimationsDisabled off;
        // Adding 100 for an unfinished result makes the expected total of 1 prove both a single
        // call and a true flag.
        View::animate(1, [&] { box->setAlpha(0.5); }, [&](bool f) { completions += f ? 1 : 100; });
        EXPECT_TRUE(box->layer()->animationKeys().isEmpty());
        EXPECT_EQ(completions, 0);  // not inside the call
    }
    EXPECT_TRUE(View::areAnimationsEnabled());
    // Delivers the waiting completion without advancing time.
    clock.clock().runPending();
    EXPECT_EQ(completions, 1);
    // The inner block asks for a second of animation but must stay off, because the outer call
    // disables animations for everything nested in it.
    View::performWithoutAnimation([&] { View::animate(1, [&] { box->setAlpha(0.2); }); });
    EXPECT_TRUE(box->layer()->animationKeys().isEmpty());
    // Nothing changed: still one completion.
    View::animate(1, [] {}, [&](bool) { ++completions; });
    clock.clock().runPending();
    EXPECT_EQ(completions, 2);
}

TEST_F(ViewAnimationTest, AnimatingViewsTakeNoTouchesUnlessAllowed) {
    View::animate(1, 0, 0, [&] { box->setAlpha(0.5); });
    // The touch falls through to the root, which is not animating itself.
    EXPECT_EQ(root->hitTest({50, 50}), root);
    // Moves exactly to the end time, where the box must accept touches again.
    clock.advance(1);
    EXPECT_EQ(root->hitTest({50, 50}), box);
    View::animate(1, 0, AnimationOptionAllowUserInteraction, [&] { box->setAlpha(1); });
    EXPECT_EQ(root->hitTest({50, 50}), box);
}

TEST_F(ViewAnimationTest, NestedBlocksInheritDurationUnlessOverridden) {
    View::animate(2, 0, AnimationOptionCurveLinear, [&] {
        View::animate(0.5, [&] { box->setAlpha(0); });
        View::animate(0.5, 0, AnimationOptionOverrideInheritedDuration, [&] { box->setCenter({10, 10}); });
    });
    EXPECT_DOUBLE_EQ(box->layer()->animation("opacity")->effectiveDuration(), 2);
    EXPECT_NEAR(presentation(1)->opacity(), 0.5, 1e-9);  // the outer curve, linear
    // The override keeps the inner 0.5 s, while the opacity block above was stretched to the outer
    // 2 s.
    EXPECT_DOUBLE_EQ(box->layer()->animation("position")->effectiveDuration(), 0.5);
}

TEST_F(ViewAnimationTest, SpringBlockSettlesInItsDuration) {
    View::animateWithSpring(0.5, 0, 0.5, 0, 0, [&] { box->setCenter({250, 50}); });
    EXPECT_GT(presentation(0.2)->position().x, 250);  // overshoots with a damping ratio of 0.5
    // The centre travels 200 points, from 50 to 250, so just before the end the spring must be
    // within 0.3 of its target.
    EXPECT_NEAR(presentation(0.499)->position().x, 250, 0.3);
}

// In seconds, opacity falls from 1 to 0 between 0 and 1, rises back to 1 between 1 and 1.5, then
// holds until 2.
TEST_F(ViewAnimationTest, KeyframesUseRelativeStartAndDuration) {
    View::animateKeyframes(2, 0, 0, [&] {
        View::addKeyframe(0, 0.5, [&] { box->setAlpha(0); });
        View::addKeyframe(0.5, 0.25, [&] { box->setAlpha(1); });
    });
    EXPECT_NEAR(presentation(0.5)->opacity(), 0.5, 1e-9);
    EXPECT_NEAR(presentation(1.0)->opacity(), 0, 1e-9);
    // Halfway through the second keyframe, which lasts a quarter of the two seconds.
    EXPECT_NEAR(presentation(1.25)->opacity(), 0.5, 1e-9);
    EXPECT_NEAR(presentation(1.75)->opacity(), 1, 1e-9);
}

TEST_F(ViewAnimationTest, CrossDissolveShowsBothLooks) {
    box->setBackgroundColor(Color(1, 0, 0));
    bool done = false;
    View::transition(box, 1, AnimationOptionTransitionCrossDissolve | AnimationOptionCurveLinear,
                     [&] { box->setBackgroundColor(Color(0, 0, 1)); }, [&](bool f) { done = f; });
    auto frame = presentation(0.25)->transitionFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, TransitionType::Fade);
    EXPECT_NEAR(frame->progress, 0.25, 1e-9);
    EXPECT_FALSE(frame->snapshot.isNull());
    // The colour change inside the block must not create its own animation next to the transition.
    EXPECT_FALSE(box->layer()->animationKeys().contains("backgroundColor"));
    // A true cross-fade: the weights add up, so an opaque view stays opaque.
    clock.advance(0.25);
    // A quarter of the way in, the old red look weighs 0.75 and the new blue one 0.25.
    QColor mixed = Renderer(1).render(*root->layer(), {400, 400}).pixelColor(50, 50);
    EXPECT_NEAR(mixed.redF(), 0.75, 0.01);
    EXPECT_NEAR(mixed.blueF(), 0.25, 0.01);
    EXPECT_GE(mixed.alpha(), 253);  // rounding only
    // The total is 1.01 s, just past the end of the transition.
    clock.advance(0.76);
    EXPECT_TRUE(done);
    EXPECT_FALSE(presentation(0)->transitionFrame());
}

TEST_F(ViewAnimationTest, TransitionFromOneViewToAnother) {
    auto replacement = ui::make<View>(Rect(0, 0, 100, 100));
    int completions = 0;
    View::transition(box, replacement, 0.5, AnimationOptionTransitionFlipFromRight, [&](bool) { ++completions; });
    EXPECT_EQ(root->subviews(), std::vector{replacement});
    // The transition is on the root's layer because the box has already left the hierarchy.
    auto frame = root->layer()->presentationLayer(now() + 0.1)->transitionFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, TransitionType::FlipFromRight);
    clock.advance(0.5);
    EXPECT_EQ(completions, 1);

    auto other = ui::make<View>();
    root->addSubview(other);
    View::transition(replacement, other, 0.5, AnimationOptionShowHideTransitionViews);
    EXPECT_TRUE(replacement->isHidden());
    // With the show/hide option, the views are toggled in place and the old one keeps its parent.
    EXPECT_EQ(replacement->superview(), root);
}

}  // namespace
}  // namespace ui
