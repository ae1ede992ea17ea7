/*
 * Checks the pop-out of the keypad's keys from two sides: first the plain arithmetic for duration,
 * keyframe count and spring curve, then the animations that a real keypad's layers carry after a
 * press. The last test covers the inputs for which no layer may get an animation.
 */
#include "Velkaro/scenes/lockscreen/common/keypad_pop_animator.h"

#include "Velkaro/scenes/lockscreen/common/keypad_view_controller.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The expected values follow max(distance, 80) / speed with a floor of 0.35 seconds: 0 at 40 gives
// 80 / 40 = 2, and 10 at 1000 gives 0.08, raised to 0.35. At a speed of 1 or less the distance
// itself is the result.
TEST(KeypadPopAnimator, DistanceAndSpeedGiveTheDuration) {
    struct Case {
        double distance, speed, seconds;
    };
    const Case cases[] = {
        {0, 40, 2},      // the origin key itself: the shortest distance counts
        {120, 40, 3},    // a key 120 points away
        {10, 1000, 0.35},
        {0, 1, 80},      // a speed of 1 or less divides nothing
        {200, 0.5, 200},
        {150, -3, 150},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(KeypadPopAnimator::duration(c.distance, c.speed), c.seconds) << c.distance << " at " << c.speed;
    }
    EXPECT_EQ(KeypadPopAnimator::keyframeCount(2, 60), 120);
    EXPECT_EQ(KeypadPopAnimator::keyframeCount(0.02, 60), 2);  // even a short run has its two ends
    // An endless frame rate still has to give a finite count, here the cap of 10000.
    EXPECT_EQ(KeypadPopAnimator::keyframeCount(2, std::numeric_limits<double>::infinity()), 10000);
    EXPECT_DOUBLE_EQ(KeypadPopAnimator::springValue(0, 10, 14), 0);
    EXPECT_NEAR(KeypadPopAnimator::springValue(1, 10, 14), 1, 1e-4);
}

TEST(KeypadPopAnimator, KeysFlyOutOfTheOriginWithTheirModelAlreadyFinal) {
    foundation::ScopedVirtualClock clock;
    const auto keypad = ui::make<KeypadViewController>();
    // Asking for the view loads it, which has to come before keyButtons(), empty until then. The
    // classic grid is 290 by 357, so this frame leaves 30 points on either side and none above.
    keypad->view()->setFrame({{0, 0}, {350, 357}});
    const auto keys = keypad->keyButtons();
    KeypadPopAnimator::animateKeyPress(keys, keypad->key5Button, 40, 60, 10, 14);
    const auto main = std::dynamic_pointer_cast<const ui::AnimationGroup>(keypad->key5Button->layer()->animation(KeypadPopAnimator::mainKey));
    ASSERT_TRUE(main);
    EXPECT_DOUBLE_EQ(main->duration, 2);
    EXPECT_TRUE(keypad->key5Button->blurView->layer()->animation(KeypadPopAnimator::blurKey));
    const auto corner = keypad->key1Button->layer();
    const ui::Point from = keypad->key5Button->center(), to = keypad->key1Button->center();
    const double distance = std::hypot(from.x - to.x, from.y - to.y);
    // Key 1 stands 106 points left of key 5 and 93 above it, about 141 away, so it flies for about
    // 3.5 seconds, while the origin gets the 2 seconds of the shortest distance.
    EXPECT_DOUBLE_EQ(corner->animation(KeypadPopAnimator::mainKey)->duration, distance / 40);
    EXPECT_DOUBLE_EQ(corner->opacity(), 1);
    EXPECT_EQ(corner->affineTransform(), ui::AffineTransform::identity());
    // On screen the corner key starts on the origin at 8% of its size, invisible.
    const auto start = corner->presentationLayer(clock.clock().now());
    EXPECT_NEAR(std::get<double>(*start->value("transform.translation.x")), from.x - to.x, 1e-6);
    EXPECT_NEAR(std::get<double>(*start->value("transform.scale")), 0.08, 1e-6);
    EXPECT_NEAR(start->opacity(), 0, 1e-6);
}

TEST(KeypadPopAnimator, NoKeysOrAnOriginOutsideAnyViewStartNothing) {
    const auto keypad = ui::make<KeypadViewController>();
    keypad->loadViewIfNeeded();
    // A button that was never added to a view, so it shares no coordinates with the keys.
    const auto loose = ui::make<CallSceneButton>(KitLook{});
    KeypadPopAnimator::animateKeyPress(keypad->keyButtons(), loose, 40, 60, 10, 14);
    KeypadPopAnimator::animateKeyPress({}, keypad->key5Button, 40, 60, 10, 14);
    for (const auto& key : keypad->keyButtons()) EXPECT_FALSE(key->layer()->hasAnimations());
}

}  // namespace
}  // namespace velkaro
