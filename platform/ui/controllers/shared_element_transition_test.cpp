/*
 * Drives whole transitions on a virtual clock and checks them through three windows: the layers as
 * they would show at a chosen instant, the model values left behind, and the count and result of
 * completions. The fixture supplies a container with two equal full-size screens and starts each
 * run with linear timing, so expected values are plain averages. Tests set identifiers or
 * modifiers before starting, since a run reads them as it begins, then sample ahead without moving
 * the clock and finally advance it past the end to check what was restored.
 */
#include "platform/ui/controllers/shared_element_transition.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/views/view.h"
#include "platform/ui/controllers/view_controller.h"

#include <gtest/gtest.h>

#include <limits>

namespace ui {
namespace {

using Type = SharedElementAnimationType;

class SharedElementTransitionTest : public ::testing::Test {
protected:
    // Declared before the views, so it is built first and destroyed last: the views and their
    // layers live entirely under virtual time.
    foundation::ScopedVirtualClock clock;
    // All three share one size, so both screens rest with their centre at (200, 400), the point
    // the movement tests measure from.
    std::shared_ptr<View> container = ui::make<View>(Rect(0, 0, 400, 800));
    std::shared_ptr<View> from = ui::make<View>(Rect(0, 0, 400, 800));
    std::shared_ptr<View> to = ui::make<View>(Rect(0, 0, 400, 800));
    int completions = 0;
    bool lastFinished = false;

    void SetUp() override {
        container->addSubview(from);
        container->addSubview(to);
    }
    // Runs every transition to its end, so none keeps its views alive past the test.
    void TearDown() override { clock.advance(10); }
    // Linear timing and a length of 1 make seconds equal progress, so the state at 0.5 is the mean
    // of both ends. The completion captures the fixture, so it has to run while the fixture
    // exists.
    std::shared_ptr<SharedElementTransition> start(Type type, double duration = 1) {
        SharedElementTransition::Options options;
        options.type = type;
        options.duration = duration;
        options.timingFunction = MediaTimingFunction::linear();
        return SharedElementTransition::run(container, from, to, options, [this](bool finished) {
            ++completions;
            lastFinished = finished;
        });
    }
    // Samples the layer at a future instant while the clock stands still, so one test can look at
    // several moments of the same run in any order. Model values are read from the view itself
    // instead.
    std::shared_ptr<Layer> at(const std::shared_ptr<View>& view, double after) {
        return view->layer()->presentationLayer(clock.clock().now() + after);
    }
    std::shared_ptr<View> addBox(const std::shared_ptr<View>& parent, const Rect& frame) {
        auto box = ui::make<View>(frame);
        parent->addSubview(box);
        return box;
    }
};

// Centres are compared with the layer's position, opacities with the screen's own layer and not
// with a product over its ancestors.
struct TypeCase {
    Type type;
    Point fromCenter, toCenter;  // half way
    double fromAlpha, toAlpha;
};

TEST_F(SharedElementTransitionTest, EachTypeMovesTheScreensAndRestoresTheOutgoingOne) {
    // Screens are 400 by 800 and rest at (200, 400). PushLeft takes the old centre from x 200 to
    // -200, so 0 half way, and the new one from 600 to 200, so 400. UncoverUp takes the old centre
    // from y 400 to -400, so 0, while the new screen stays put; CoverDown brings the new one from
    // -400 down to 400.
    const TypeCase cases[] = {
        {Type::Fade, {200, 400}, {200, 400}, 0.5, 0.5},
        {Type::PushLeft, {0, 400}, {400, 400}, 1, 1},
        {Type::PushRight, {400, 400}, {0, 400}, 1, 1},
        {Type::UncoverUp, {200, 0}, {200, 400}, 1, 1},
        {Type::CoverDown, {200, 400}, {200, 0}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The same fixture serves every case, so the counter restarts; each round also relies on
        // the previous one having put both screens back.
        completions = 0;
        start(c.type);
        auto fromHalf = at(from, 0.5);
        auto toHalf = at(to, 0.5);
        EXPECT_NEAR(fromHalf->position().x, c.fromCenter.x, 1e-9);
        EXPECT_NEAR(fromHalf->position().y, c.fromCenter.y, 1e-9);
        EXPECT_NEAR(toHalf->position().x, c.toCenter.x, 1e-9);
        EXPECT_NEAR(toHalf->position().y, c.toCenter.y, 1e-9);
        EXPECT_NEAR(fromHalf->opacity(), c.fromAlpha, 1e-9);
        EXPECT_NEAR(toHalf->opacity(), c.toAlpha, 1e-9);
        // The two steps straddle the length of 1: at 0.9 nothing may have completed, at 1.1 it
        // must have. The later step of 5 shows that the completion is not repeated.
        clock.advance(0.9);
        EXPECT_EQ(completions, 0);
        clock.advance(0.2);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(lastFinished);
        // The outgoing screen ends at its own place and opacity, not off screen or transparent, so
        // the caller can remove it or show it again unchanged.
        EXPECT_EQ(from->center(), Point(200, 400));
        EXPECT_EQ(to->center(), Point(200, 400));
        EXPECT_DOUBLE_EQ(from->alpha(), 1);
        clock.advance(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SharedElementTransitionTest, UncoverLiftsTheOldScreenAboveAndCoverLowersTheNewOne) {
    // The setup adds the new screen last, so the old one being at the back of the list, which is
    // the front of the drawing order, shows that the run reordered them.
    start(Type::UncoverUp);
    EXPECT_EQ(container->subviews().back(), from);
    // Ends the first run, so the second starts from a settled state instead of cutting it short.
    clock.advance(2);
    start(Type::CoverDown);
    EXPECT_EQ(container->subviews().back(), to);
}

TEST_F(SharedElementTransitionTest, NoneSwitchedOffAnimationsAndBadLengthsEndAtOnce) {
    // Gives both sides a pair that could match, so the empty list below shows that type None skips
    // matching and not merely that there was nothing to match.
    SharedElementTransition::setIdentifier(*addBox(from, {0, 0, 10, 10}), QStringLiteral("A"));
    SharedElementTransition::setIdentifier(*addBox(to, {50, 50, 10, 10}), QStringLiteral("A"));
    auto none = start(Type::None);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(none->isFinished());
    EXPECT_TRUE(none->matchedElements().empty());
    {
        // The switch is scoped: once the block closes, animations are on again, so the runs after
        // it end at once because of their own arguments.
        ScopedAnimationsDisabled off;
        start(Type::PushLeft);
    }
    EXPECT_EQ(completions, 2);
    // NaN compares false with everything, so a check for lengths of zero or less alone would let
    // it through; it is tested apart from the negative length.
    start(Type::Fade, std::numeric_limits<double>::quiet_NaN());
    start(Type::Fade, -1);
    EXPECT_EQ(completions, 4);
    // One view as both screens has nothing to move between. It still completes synchronously,
    // although the default options would otherwise animate for 0.35.
    SharedElementTransition::run(container, from, from, {}, [this](bool) { ++completions; });
    EXPECT_EQ(completions, 5);
    EXPECT_FALSE(from->layer()->hasAnimations());
    EXPECT_FALSE(to->layer()->hasAnimations());
    // Only the two screens remain in the container, so no overlay was left behind by the runs.
    EXPECT_EQ(container->subviews().size(), 2u);
}

TEST_F(SharedElementTransitionTest, AutomaticFollowsTheOperation) {
    using Op = SharedElementOperation;
    EXPECT_EQ(SharedElementTransition::resolvedType(Type::Automatic, Op::Push), Type::PushLeft);
    EXPECT_EQ(SharedElementTransition::resolvedType(Type::Automatic, Op::Pop), Type::PushRight);
    EXPECT_EQ(SharedElementTransition::resolvedType(Type::Automatic, Op::Present), Type::Fade);
    EXPECT_EQ(SharedElementTransition::resolvedType(Type::Automatic, Op::Dismiss), Type::Fade);
    EXPECT_EQ(SharedElementTransition::resolvedType(Type::UncoverUp, Op::Push), Type::UncoverUp);
}

TEST_F(SharedElementTransitionTest, MatchedElementsMorphFrameCornerAndOpacity) {
    auto source = addBox(from, {20, 20, 40, 40});
    source->layer()->setCornerRadius(4);
    // Two views without a partner, one nested in a matched view and one with a merely similar
    // identifier, \"Icon\" against \"Icon2\": neither may add to the single match.
    auto sourceInner = addBox(source, {0, 0, 10, 10});
    auto destination = addBox(to, {100, 300, 200, 100});
    destination->layer()->setCornerRadius(20);
    destination->setAlpha(0.5);
    auto lonely = addBox(to, {0, 0, 10, 10});
    SharedElementTransition::setIdentifier(*source, QStringLiteral("CallButton"));
    SharedElementTransition::setIdentifier(*sourceInner, QStringLiteral("Icon"));
    SharedElementTransition::setIdentifier(*destination, QStringLiteral("CallButton"));
    SharedElementTransition::setIdentifier(*lonely, QStringLiteral("Icon2"));

    auto transition = start(Type::Fade);
    ASSERT_EQ(transition->matchedElements().size(), 1u);
    const auto& element = transition->matchedElements().front();
    EXPECT_EQ(element.identifier, QStringLiteral("CallButton"));
    EXPECT_EQ(element.overlay->superview(), container);
    // Both originals hide while the overlay stands in for them; otherwise the element would be
    // drawn up to three times.
    EXPECT_TRUE(source->isHidden());
    EXPECT_TRUE(destination->isHidden());

    // This local hides the fixture's start() for the rest of the test, so the run has to be
    // started above it.
    auto start = at(element.overlay, 0);
    EXPECT_EQ(start->frame(), Rect(20, 20, 40, 40));
    auto half = at(element.overlay, 0.5);
    // Each part is a mean: x of 20 and 100 is 60, y of 20 and 300 is 160, width of 40 and 200 is
    // 120, height of 40 and 100 is 70. The corner goes from 4 to 20, so 12, and the opacity from 1
    // to 0.5, so 0.75.
    EXPECT_EQ(half->frame(), Rect(60, 160, 120, 70));
    EXPECT_NEAR(half->cornerRadius(), 12, 1e-9);
    EXPECT_NEAR(half->opacity(), 0.75, 1e-9);
    // The two looks cross-fade inside the morphing frame.
    auto looks = element.overlay->subviews();
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_NEAR(at(looks[0], 0.5)->opacity(), 0.5, 1e-9);
    // The look is resized along with the overlay but sits at its origin, hence the same 120 by 70
    // without the offset.
    EXPECT_EQ(at(looks[1], 0.5)->bounds(), Rect(0, 0, 120, 70));
    EXPECT_FALSE(looks[1]->layer()->contents().isNull());

    clock.advance(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(source->isHidden());
    EXPECT_FALSE(destination->isHidden());
    // The element is a reference into the transition's list, so the local pointer to the
    // transition must outlive these checks; the list is still filled after the end.
    EXPECT_EQ(element.overlay->superview(), nullptr);
}

// Without the fade, forced on either side, the outgoing look stays opaque under the incoming one, so the
// morph never thins; the incoming look comes in as in a cross-fade.
TEST_F(SharedElementTransitionTest, AForcedNoFadeKeepsTheOutgoingLookOpaque) {
    for (const bool onSource : {true, false}) {
        SCOPED_TRACE(onSource);
        auto source = addBox(from, {20, 20, 40, 40});
        auto destination = addBox(to, {0, 0, 400, 800});
        SharedElementTransition::setIdentifier(*source, QStringLiteral("Picture"));
        SharedElementTransition::setIdentifier(*destination, QStringLiteral("Picture"));
        SharedElementModifiers kept;
        kept.forceNoFade = true;
        SharedElementTransition::setModifiers(onSource ? *source : *destination, kept);
        auto transition = start(Type::Fade);
        ASSERT_EQ(transition->matchedElements().size(), 1u);
        const auto looks = transition->matchedElements().front().overlay->subviews();
        ASSERT_EQ(looks.size(), 2u);
        EXPECT_DOUBLE_EQ(at(looks[0], 0.5)->opacity(), 1);
        EXPECT_NEAR(at(looks[1], 0.5)->opacity(), 0.5, 1e-9);
        clock.advance(1.1);
        // Removes this round's pair, so the next round again finds exactly one view per side with
        // the identifier.
        source->removeFromSuperview();
        destination->removeFromSuperview();
    }
}

// A matched view's look is taken as it shows now, or with the layer-render snapshot as its layers'
// model values have it: a fill still fading from red to blue is purple in the one and blue in the other.
TEST_F(SharedElementTransitionTest, ALayerRenderSnapshotTakesTheLookWhereItsAnimationsAreGoing) {
    const auto lookCentre = [&](std::optional<SharedElementModifiers::Snapshot> kind) {
        auto source = addBox(from, {0, 0, 40, 40});
        auto fill = addBox(source, {0, 0, 40, 40});
        fill->setBackgroundColor(Color(1, 0, 0));
        // The model colour becomes blue at once while the shown colour sets out from red; the step
        // of 0.5 then stops half way through that second.
        View::animate(1, [&] { fill->setBackgroundColor(Color(0, 0, 1)); });
        clock.advance(0.5);
        auto destination = addBox(to, {0, 0, 40, 40});
        SharedElementModifiers modifiers;
        modifiers.snapshot = kind;
        SharedElementTransition::setModifiers(*source, modifiers);
        SharedElementTransition::setIdentifier(*source, QStringLiteral("Card"));
        SharedElementTransition::setIdentifier(*destination, QStringLiteral("Card"));
        auto transition = start(Type::Fade);
        // Read before the clock moves on, because the look is captured when the run starts. The
        // image is held by value and stays valid after the overlay is gone.
        const QImage look = transition->matchedElements().at(0).overlay->subviews().at(0)->layer()->contents();
        const QColor centre = look.pixelColor(look.width() / 2, look.height() / 2);
        clock.advance(2);
        source->removeFromSuperview();
        destination->removeFromSuperview();
        return centre;
    };
    const QColor shown = lookCentre(std::nullopt);
    // The bounds are loose because the fill's timing curve is not set here; it is enough that both
    // colours are clearly present.
    EXPECT_GT(shown.red(), 60);
    EXPECT_GT(shown.blue(), 60);
    const QColor model = lookCentre(SharedElementModifiers::Snapshot::layerRender);
    EXPECT_LT(model.red(), 5);
    EXPECT_GT(model.blue(), 250);
}

TEST_F(SharedElementTransitionTest, WholeScreenGrowsOutOfAnIdentifiedView) {
    auto icon = addBox(from, {100, 100, 60, 60});
    // The identifier sits on the incoming screen itself, so matching has to include the root view
    // and not only its descendants.
    SharedElementTransition::setIdentifier(*icon, nextScreenIdentifier);
    SharedElementTransition::setIdentifier(*to, nextScreenIdentifier);
    auto transition = start(Type::Fade);
    ASSERT_EQ(transition->matchedElements().size(), 1u);
    EXPECT_TRUE(to->isHidden());
    EXPECT_EQ(at(transition->matchedElements().front().overlay, 0)->frame(), Rect(100, 100, 60, 60));
    clock.advance(1.1);
    EXPECT_FALSE(to->isHidden());
}

TEST_F(SharedElementTransitionTest, MatchingNeedsAnEnabledControllerAndSkipsSwitchedOffViews) {
    auto a = ui::make<ViewController>();
    auto b = ui::make<ViewController>();
    EXPECT_FALSE(SharedElementTransition::matchesElements(*a, *b));
    // One enabled side is enough for the pair to ask for matching.
    SharedElementTransition::setEnabled(*b, true);
    EXPECT_TRUE(SharedElementTransition::matchesElements(*a, *b));

    auto source = addBox(from, {0, 0, 10, 10});
    auto destination = addBox(to, {0, 0, 10, 10});
    SharedElementTransition::setIdentifier(*source, QStringLiteral("X"));
    SharedElementTransition::setIdentifier(*destination, QStringLiteral("X"));
    // The switch is set on the screen, not on the identified view, so the missing match shows that
    // the whole subtree is skipped.
    SharedElementTransition::setEnabled(*from, false);
    EXPECT_TRUE(start(Type::Fade)->matchedElements().empty());
    SharedElementTransition::setEnabled(*from, true);
    SharedElementTransition::setIdentifier(*source, QString());
    EXPECT_TRUE(SharedElementTransition::identifier(*source).isEmpty());
}

TEST_F(SharedElementTransitionTest, ModifiersGiveTheStartOfAnArrivingViewAndTheEndOfALeavingOne) {
    auto arriving = addBox(to, {0, 0, 100, 100});
    SharedElementModifiers in = SharedElementModifiers::fade();
    in.scale = 0.5;
    in.translation = SharedElementModifiers::Translation{0, 100, 0};
    // The delay adds to the length: this view runs from 0.25 to 1.25, which is why the test later
    // advances by 1.3 and not just past 1.
    in.delay = 0.25;
    SharedElementTransition::setModifiers(*arriving, in);
    auto leaving = addBox(from, {0, 0, 100, 100});
    SharedElementModifiers out;
    out.size = Size(10, 20);
    out.duration = 0.5;
    out.masksToBounds = true;
    out.position = Point(250, 450);
    SharedElementTransition::setModifiers(*leaving, out);

    start(Type::Fade);
    // Held at the modified state through the delay, then on its way home.
    auto held = at(arriving, 0.1);
    EXPECT_DOUBLE_EQ(held->opacity(), 0);
    // The centre (50, 50) moves down by 100 to (50, 150) and the size halves to 50 by 50, giving
    // the origin (25, 125).
    EXPECT_EQ(held->frame(), Rect(25, 125, 50, 50));
    EXPECT_NEAR(at(arriving, 0.75)->opacity(), 0.5, 1e-9);
    // The model already holds the final frame while the layer still shows the modified one; the
    // two differ until the animation ends.
    EXPECT_EQ(arriving->frame(), Rect(0, 0, 100, 100));

    EXPECT_TRUE(leaving->clipsToBounds());
    // The modifier's length of 0.5 replaces the transition's 1, so 0.25 is half way: width from
    // 100 to 10 is 55, height from 100 to 20 is 60, and the centre goes from (50, 50) to (250,
    // 450), so (150, 250).
    EXPECT_EQ(at(leaving, 0.25)->bounds().size, Size(55, 60));
    EXPECT_EQ(at(leaving, 0.25)->position(), Point(150, 250));
    clock.advance(1.3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(leaving->frame(), Rect(0, 0, 100, 100));
    EXPECT_FALSE(leaving->clipsToBounds());
}

// A view that begins the transition at opacity 0: matched, it grows in from nothing instead of
// cross-fading from its own look; unmatched and leaving, it is gone at once. Both come back after.
TEST_F(SharedElementTransitionTest, ABeginOpacityHoldsTheViewFromTheFirstFrameUntilTheEnd) {
    SharedElementModifiers begin;
    begin.beginOpacity = 0;
    auto source = addBox(from, {20, 20, 40, 40});
    auto destination = addBox(to, {100, 300, 40, 40});
    SharedElementTransition::setIdentifier(*source, QStringLiteral("CallSenderLabel"));
    SharedElementTransition::setIdentifier(*destination, QStringLiteral("CallSenderLabel"));
    SharedElementTransition::setModifiers(*source, begin);
    auto leaving = addBox(from, {0, 0, 10, 10});
    // A value other than 1 tells restoring the view's own opacity apart from resetting it to the
    // default.
    leaving->setAlpha(0.8);
    SharedElementTransition::setModifiers(*leaving, begin);

    auto transition = start(Type::PushLeft);
    ASSERT_EQ(transition->matchedElements().size(), 1u);
    const auto overlay = transition->matchedElements().front().overlay;
    // Both views are opaque, so without the begin state the overlay would stay at 1 throughout;
    // with it the overlay climbs from 0 to 1.
    EXPECT_DOUBLE_EQ(at(overlay, 0)->opacity(), 0);
    EXPECT_NEAR(at(overlay, 0.5)->opacity(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(at(leaving, 0.5)->opacity(), 0);
    clock.advance(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(source->alpha(), 1);
    EXPECT_DOUBLE_EQ(leaving->alpha(), 0.8);
}

TEST_F(SharedElementTransitionTest, RadialCascadeStartsChildrenByDistanceFromTheCentre) {
    auto grid = addBox(to, {0, 0, 300, 300});
    // Centres lie at (10, 10), (150, 150) and (110, 110), about 198, 0 and 57 from the cascade's
    // centre. They are added out of that order, so subview order cannot pass for distance order.
    auto far = addBox(grid, {0, 0, 20, 20});
    auto middle = addBox(grid, {140, 140, 20, 20});
    auto near = addBox(grid, {100, 100, 20, 20});
    SharedElementModifiers cascade;
    cascade.delay = 0.2;
    cascade.cascade = SharedElementModifiers::RadialCascade{0.015, {150, 150}, false};
    SharedElementTransition::setModifiers(*grid, cascade);
    for (const auto& cell : {far, middle, near}) SharedElementTransition::setModifiers(*cell, SharedElementModifiers::fade());
    auto matched = addBox(far, {0, 0, 5, 5});
    SharedElementTransition::setIdentifier(*matched, QStringLiteral("M"));
    SharedElementTransition::setIdentifier(*addBox(from, {0, 0, 5, 5}), QStringLiteral("M"));

    // The virtual clock stands still during the call, so begin times can be compared with this
    // value.
    double now = clock.clock().now();
    auto transition = start(Type::Fade);
    auto beginOf = [](const std::shared_ptr<View>& view) {
        // The result is dereferenced unchecked, so each view asked about must carry an opacity
        // animation, including the overlay, whose opacity is 1 at both ends.
        return view->layer()->animation(QStringLiteral("sharedElement.opacity"))->beginTime;
    };
    EXPECT_NEAR(beginOf(middle), now + 0.2, 1e-9);
    // The step goes by rank, not by length of the distance: 0.2 plus 0, 1 or 2 times 0.015 gives
    // 0.2, 0.215 and 0.23.
    EXPECT_NEAR(beginOf(near), now + 0.215, 1e-9);
    EXPECT_NEAR(beginOf(far), now + 0.23, 1e-9);
    // The cascade leaves matched views alone unless asked.
    ASSERT_EQ(transition->matchedElements().size(), 1u);
    EXPECT_DOUBLE_EQ(beginOf(transition->matchedElements().front().overlay), now);
}

TEST_F(SharedElementTransitionTest, BadModifierNumbersFallBackToTheTransitionsTiming) {
    auto box = addBox(to, {0, 0, 10, 10});
    SharedElementModifiers bad = SharedElementModifiers::fade();
    bad.duration = std::numeric_limits<double>::quiet_NaN();
    bad.delay = -3;
    SharedElementTransition::setModifiers(*box, bad);
    double now = clock.clock().now();
    // A length other than the fixture's default of 1 shows that the fallback is this run's own;
    // the negative delay counts as none.
    start(Type::Fade, 0.5);
    auto animation = box->layer()->animation(QStringLiteral("sharedElement.opacity"));
    ASSERT_TRUE(animation);
    EXPECT_DOUBLE_EQ(animation->duration, 0.5);
    EXPECT_DOUBLE_EQ(animation->beginTime, now);
}

TEST_F(SharedElementTransitionTest, SpringModifierSetsTheLengthOfTheRun) {
    auto box = addBox(to, {0, 0, 10, 10});
    SharedElementModifiers springy = SharedElementModifiers::fade();
    springy.spring = SharedElementModifiers::Spring{100, 12};
    SharedElementTransition::setModifiers(*box, springy);
    start(Type::Fade, 0.1);
    // The cast yields null for any other kind of animation, so the assertion below also checks
    // that a spring was used.
    auto animation = std::dynamic_pointer_cast<const SpringAnimation>(
        box->layer()->animation(QStringLiteral("sharedElement.opacity")));
    ASSERT_TRUE(animation);
    EXPECT_DOUBLE_EQ(animation->duration, animation->settlingDuration());
    // Already past the transition's own length of 0.1, yet not complete: the run waits for its
    // longest animation, here the spring.
    clock.advance(0.2);
    EXPECT_EQ(completions, 0);
    clock.advance(animation->settlingDuration());
    EXPECT_EQ(completions, 1);
}

TEST_F(SharedElementTransitionTest, ATransitionCutShortCompletesOnceUnfinished) {
    std::vector<bool> results;
    SharedElementTransition::Options options;
    options.type = Type::PushLeft;
    SharedElementTransition::run(container, from, to, options, [&](bool finished) { results.push_back(finished); });
    // Well inside the default length of 0.35, so the first run is still going when the second
    // starts in the same container.
    clock.advance(0.1);
    SharedElementTransition::run(container, from, to, options, [&](bool finished) { results.push_back(finished); });
    // The first run reports false before the second call returns. The final check then adds a
    // single true from the second, so the first did not report again.
    EXPECT_EQ(results, std::vector<bool>{false});
    clock.advance(1);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace ui
