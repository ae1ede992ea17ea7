/*
 * Checks timing, blending and completion through a real layer on a virtual clock. Most tests read
 * presentation layers at chosen future times without moving the clock. They advance it only where
 * an animation has to end, be removed or report its completion. The later tests cover implicit
 * animations, transactions and the layer geometry and transform key paths.
 */
#include "platform/ui/layers/animation.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/transaction.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class LayerAnimationTest : public ::testing::Test {
protected:
    // Declared before the layer, so the virtual clock is in place when the layer is built and
    // outlives it.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> layer = ui::make<Layer>();

    // Needs a key path that yields a double: std::get throws for another kind.
    double opacityAt(double time) { return std::get<double>(*layer->presentationLayer(time)->value("opacity")); }
    double now() { return clock.clock().now(); }
};

// The double parameters make fade(0, 1, 2) store doubles in the variants, which is the kind
// opacity is read back as.
std::shared_ptr<BasicAnimation> fade(double from, double to, double duration) {
    auto animation = std::make_shared<BasicAnimation>("opacity");
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = duration;
    return animation;
}

TEST_F(LayerAnimationTest, BasicAnimationInterpolatesAndLeavesTheModelAlone) {
    layer->setOpacity(0.2);
    layer->addAnimation(fade(0, 1, 2), "fade");
    double t0 = now();
    EXPECT_DOUBLE_EQ(opacityAt(t0), 0);
    // A quarter of the 2 s run gives a quarter of the way, as the default timing function is
    // linear here.
    EXPECT_DOUBLE_EQ(opacityAt(t0 + 0.5), 0.25);
    EXPECT_DOUBLE_EQ(opacityAt(t0 + 1.5), 0.75);
    EXPECT_DOUBLE_EQ(layer->opacity(), 0.2);
    // After the end the model shows again and the animation is gone.
    clock.advance(2);
    EXPECT_DOUBLE_EQ(opacityAt(now()), 0.2);
    EXPECT_TRUE(layer->animationKeys().isEmpty());
}

TEST_F(LayerAnimationTest, ByAndToOnlyUseTheUnderlyingValue) {
    layer->setPosition({10, 20});
    auto by = std::make_shared<BasicAnimation>("position.x");
    by->byValue = 100.0;
    by->duration = 1;
    layer->addAnimation(by, "by");
    auto to = std::make_shared<BasicAnimation>("position.y");
    to->toValue = 120.0;
    to->duration = 1;
    layer->addAnimation(to, "to");
    // Half way, x has gone from 10 towards 10 + 100 and y from 20 towards 120. The two components
    // animate under separate keys without disturbing each other.
    Point p = layer->presentationLayer(now() + 0.5)->position();
    EXPECT_DOUBLE_EQ(p.x, 60);
    EXPECT_DOUBLE_EQ(p.y, 70);
}

TEST_F(LayerAnimationTest, KeyframesWithMismatchedListsUseTheShorterOne) {
    // A shake: six values but only five key times.
    auto shake = std::make_shared<KeyframeAnimation>("transform.translation.x");
    shake->values = {0.0, -10.0, 10.0, -10.0, 10.0, 0.0};
    shake->keyTimes = {0, 0.25, 0.5, 0.75, 1};
    shake->duration = 1;
    layer->addAnimation(shake, "shake");
    auto xAt = [&](double t) { return std::get<double>(*layer->presentationLayer(now() + t)->value("transform.translation.x")); };
    // Half way through the first segment, between 0 and -10.
    EXPECT_NEAR(xAt(0.125), -5, 1e-9);
    EXPECT_NEAR(xAt(0.5), 10, 1e-9);
    // The fifth value, 10, belongs to key time 1. At 0.999 the last segment is 99.6% done, which
    // gives 9.92.
    EXPECT_NEAR(xAt(0.999), 10, 0.1);  // the sixth value is never reached
}

TEST_F(LayerAnimationTest, DiscreteKeyframesHoldEachValue) {
    auto steps = std::make_shared<KeyframeAnimation>("opacity");
    steps->values = {0.1, 0.5, 0.9};
    // One key time more than there are values, so the final 1 is ignored and 0.9 is held from 0.8
    // to the end.
    steps->keyTimes = {0, 0.5, 0.8, 1};
    steps->calculationMode = CalculationMode::Discrete;
    steps->duration = 1;
    layer->addAnimation(steps, "steps");
    EXPECT_DOUBLE_EQ(opacityAt(now() + 0.49), 0.1);
    // A key time belongs to the value it starts, so the switch shows at 0.5 itself.
    EXPECT_DOUBLE_EQ(opacityAt(now() + 0.5), 0.5);
    EXPECT_DOUBLE_EQ(opacityAt(now() + 0.9), 0.9);
}

TEST_F(LayerAnimationTest, SpringSettlesWithinItsSettlingDuration) {
    SpringAnimation spring("opacity");
    spring.stiffness = 200;
    spring.damping = 10;
    spring.fromValue = 0.0;
    spring.toValue = 1.0;
    double settling = spring.settlingDuration();
    // Closed form: -ln(0.001) / (zeta * omega) with zeta * omega = c / 2m.
    EXPECT_NEAR(settling, -std::log(0.001) / 5.0, 1e-9);
    // No duration is set, so the run lasts the settling time, about 1.38 s.
    layer->addAnimation(std::make_shared<SpringAnimation>(spring), "spring");
    EXPECT_GT(opacityAt(now() + 0.2), 1.0);  // underdamped: it overshoots
    // Sampled just before the end, while the animation still has an effect.
    EXPECT_NEAR(opacityAt(now() + settling * 0.999), 1.0, 0.002);

    SpringAnimation byRatio = SpringAnimation::withDampingRatio("opacity", 0.7, 0.5);
    // settlingDuration has to give back the duration that withDampingRatio solved for.
    EXPECT_NEAR(byRatio.settlingDuration(), 0.5, 1e-9);
    EXPECT_NEAR(byRatio.fractionAt(0), 0, 1e-12);
}

TEST_F(LayerAnimationTest, GroupRunsMembersOnItsOwnTimeline) {
    auto group = std::make_shared<AnimationGroup>();
    group->duration = 2;
    auto late = fade(0, 1, 1);
    late->beginTime = 1;
    group->animations = {late};
    layer->addAnimation(group, "group");
    EXPECT_DOUBLE_EQ(opacityAt(now() + 0.5), 1);  // member not started: the model shows
    // Group time 1.5 is 0.5 s into the member, which begins at 1.
    EXPECT_DOUBLE_EQ(opacityAt(now() + 1.5), 0.5);
}

TEST_F(LayerAnimationTest, RepeatAutoreverseAndFillModes) {
    // The time of a case counts from the delayed start, so -0.5 is half a second before the
    // animation begins.
    struct Case {
        double repeatCount;
        bool autoreverses;
        FillMode fill;
        double time;
        double expected;
    } cases[] = {
        {2, false, FillMode::Removed, 1.25, 0.25},   // second cycle
        {1, true, FillMode::Removed, 1.25, 0.75},    // on the way back
        {1, true, FillMode::Forwards, 5, 0},         // ends where it started
        {1.5, false, FillMode::Forwards, 5, 0.5},    // stops half way through a cycle
        {1, false, FillMode::Removed, 5, 0.3},       // model after the end
        {1, false, FillMode::Backwards, -0.5, 0},    // before a delayed start
        {1, false, FillMode::Removed, -0.5, 0.3},
    };
    for (const auto& c : cases) {
        auto animation = fade(0, 1, 1);
        animation->repeatCount = c.repeatCount;
        animation->autoreverses = c.autoreverses;
        animation->fillMode = c.fill;
        animation->removedOnCompletion = false;
        // Starting a second from now leaves room for the cases that sample before the start.
        animation->beginTime = now() + 1;
        // No case expects 0.3 from the animation itself, so reading it means the model shows
        // through.
        layer->setOpacity(0.3);
        layer->addAnimation(animation, "a");
        EXPECT_NEAR(opacityAt(now() + 1 + c.time), c.expected, 1e-9) << c.repeatCount << " " << c.time;
    }
}

TEST_F(LayerAnimationTest, ReplacementFinishesTheOldOneFalseAndCompletionsRunOnce) {
    // Pairs of the animation's number and the finished flag it was given.
    std::vector<std::pair<int, bool>> stops;
    auto first = fade(0, 1, 1);
    first->completion = [&](bool finished) { stops.push_back({1, finished}); };
    auto second = fade(1, 0, 1);
    second->completion = [&](bool finished) { stops.push_back({2, finished}); };
    layer->addAnimation(first, "fade");
    layer->addAnimation(second, "fade");
    // The replaced animation reports at once, inside addAnimation, without the clock moving.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0], std::make_pair(1, false));
    clock.advance(1);
    // The second advance and the removal below must not run a completion again.
    clock.advance(5);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[1], std::make_pair(2, true));
    layer->removeAllAnimations();
    EXPECT_EQ(stops.size(), 2u);
}

TEST_F(LayerAnimationTest, ImplicitActionsOnStandAloneLayersFollowTheTransaction) {
    auto parent = ui::make<Layer>();
    parent->addSublayer(layer);
    layer->setOpacity(0);
    // Setting a property on a layer within a tree adds an animation under the property's name.
    EXPECT_EQ(layer->animationKeys(), QStringList{"opacity"});
    EXPECT_DOUBLE_EQ(layer->animation("opacity")->effectiveDuration(), 0.25);

    bool completed = false;
    Transaction::begin();
    Transaction::setDisableActions(true);
    Transaction::setCompletionBlock([&] { completed = true; });
    layer->setPosition({5, 5});
    Transaction::commit();
    EXPECT_FALSE(layer->animationKeys().contains("position"));
    // Even with nothing to wait for, the completion block does not run inside commit but with the
    // clock's pending work.
    EXPECT_FALSE(completed);
    clock.clock().runPending();
    EXPECT_TRUE(completed);

    // Actions can also be turned off for one key, outside any transaction.
    layer->setActionDisabled("bounds", true);
    layer->setBounds({0, 0, 10, 10});
    EXPECT_FALSE(layer->animationKeys().contains("bounds"));
}

TEST_F(LayerAnimationTest, TransactionCompletionWaitsForItsAnimations) {
    auto parent = ui::make<Layer>();
    parent->addSublayer(layer);
    int completions = 0;
    Transaction::begin();
    // Sets the length of the implicit opacity animation, so 0.5 s is still inside it and 1.1 s is
    // past it.
    Transaction::setAnimationDuration(1);
    Transaction::setCompletionBlock([&] { ++completions; });
    layer->setOpacity(0.5);
    Transaction::commit();
    clock.advance(0.5);
    EXPECT_EQ(completions, 0);
    clock.advance(0.6);
    EXPECT_EQ(completions, 1);
}

TEST_F(LayerAnimationTest, BadTimingNumbersStillEnd) {
    bool stopped = false;
    // NaN duration falls back to 0.25 s and NaN speed to 1, so the run has a finite end and can
    // complete.
    auto animation = fade(0, 1, std::nan(""));
    animation->speed = std::nan("");
    animation->completion = [&](bool finished) { stopped = finished; };
    layer->addAnimation(animation, "bad");
    EXPECT_DOUBLE_EQ(opacityAt(now() + 0.125), 0.5);  // the default quarter second
    clock.advance(0.25);
    EXPECT_TRUE(stopped);
}

TEST_F(LayerAnimationTest, AnchorPointCanMoveKeepingTheFrame) {
    layer->setFrame({10, 20, 100, 50});
    layer->setAnchorPointKeepingFrame({0, 0});
    EXPECT_EQ(layer->frame(), Rect(10, 20, 100, 50));
    // With the anchor at the top left corner, position has to be that corner for the frame to stay
    // put.
    EXPECT_EQ(layer->position(), (Point{10, 20}));
    layer->setAnchorPoint({1, 1});
    // The plain setter keeps position at (10, 20), which now marks the bottom right corner: 10 -
    // 100 = -90 and 20 - 50 = -30.
    EXPECT_EQ(layer->frame(), Rect(-90, -30, 100, 50));
}

TEST_F(LayerAnimationTest, TransformKeyPathsWorkOnComponents) {
    // The scale comes first, so it does not stretch the translation, which reads back as 5.
    layer->setTransform(Transform3D::scale(2, 2).concatenating(Transform3D::translation(5, 0)));
    EXPECT_DOUBLE_EQ(std::get<double>(*layer->value("transform.scale")), 2);
    EXPECT_DOUBLE_EQ(std::get<double>(*layer->value("transform.translation.x")), 5);
    auto spin = std::make_shared<BasicAnimation>("transform.rotation.z");
    spin->fromValue = 0.0;
    spin->toValue = 1.0;
    spin->duration = 1;
    layer->addAnimation(spin, "spin");
    auto presentation = layer->presentationLayer(now() + 0.5);
    EXPECT_NEAR(std::get<double>(*presentation->value("transform.rotation.z")), 0.5, 1e-9);
    // Animating the rotation must leave the other components of the transform as they were.
    EXPECT_NEAR(std::get<double>(*presentation->value("transform.scale")), 2, 1e-9);
    // An unknown transform component is refused through the return value.
    EXPECT_FALSE(layer->setValue("transform.skew", 1.0));
}

}  // namespace
}  // namespace ui
