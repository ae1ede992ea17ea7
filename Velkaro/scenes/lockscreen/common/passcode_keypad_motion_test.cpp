/*
 * Checks the animations by sampling a layer's presentation at chosen times, without moving the
 * clock, and the dots by reading the stack back after it was rebuilt and filled. The key zoom is
 * checked through the duration of the animation found on each button.
 */
#include "Velkaro/scenes/lockscreen/common/passcode_keypad_motion.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The layers used here are new and rest at x = 0, so an additive offset reads directly as the
// position.
double xAt(const ui::Layer& layer, double time) { return std::get<double>(*layer.presentationLayer(time)->value("position.x")); }

TEST(PasscodeKeypadMotion, TheDotsShakeThroughAllSixValuesAndComeBackToRest) {
    foundation::ScopedVirtualClock clock;
    const auto dots = ui::make<ui::Layer>();
    dots->addAnimation(PasscodeKeypadMotion::dotsShake(), PasscodeKeypadMotion::shakeKey);
    const double t0 = clock.clock().now();
    const double values[] = {0, -40, 30, -20, 10, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(xAt(*dots, t0 + 0.3 * i / 5), values[i], 1e-6) << i;
    // Just before the end the last stretch, 10 to 0 over 0.06 s, has about 0.017 left, hence the
    // wider tolerance.
    EXPECT_NEAR(xAt(*dots, t0 + 0.2999), 0, 0.1);
    // The padlock's lists match, so its key times hold: -10 at a quarter, +10 at 0.6.
    const auto padlock = ui::make<ui::Layer>();
    padlock->addAnimation(PasscodeKeypadMotion::padlockShake(), PasscodeKeypadMotion::shakeKey);
    // A quarter of 0.2 s is 0.05 s, and 0.6 of it is 0.12 s.
    EXPECT_NEAR(xAt(*padlock, t0 + 0.05), -10, 1e-6);
    EXPECT_NEAR(xAt(*padlock, t0 + 0.12), 10, 1e-6);
}

TEST(PasscodeKeypadMotion, DotsAreRebuiltSpacedAndFilledFromTheLeft) {
    // (390 - 40) * 0.6 = 210, less 6 * 13 = 78, shared by 5 gaps.
    EXPECT_DOUBLE_EQ(PasscodeKeypadMotion::dotSpacing(390, 13, 6), 26.4);
    EXPECT_DOUBLE_EQ(PasscodeKeypadMotion::dotSpacing(390, 0, 4), 70);  // no dot picture: w = 0
    EXPECT_DOUBLE_EQ(PasscodeKeypadMotion::dotSpacing(390, 13, 1), 0);
    QImage pixels(39, 39, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::white);
    // 39 pixels at scale 3 make a 13 point dot. The deep copy has a cache key of its own, which
    // tells the filled picture from the empty one although their pixels are equal.
    const ui::Image off(pixels, 3), on(pixels.copy(), 3);
    const auto stack = ui::make<ui::StackView>();
    PasscodeKeypadMotion::rebuildDots(*stack, 6, 390, off, off);
    // Going from six dots to four shows that the old ones are removed, not added to.
    PasscodeKeypadMotion::rebuildDots(*stack, 4, 390, off, off);
    ASSERT_EQ(stack->arrangedSubviews().size(), 4u);
    EXPECT_EQ(stack->subviews().size(), 4u);
    EXPECT_DOUBLE_EQ(stack->spacing(), (350 * 0.6 - 52) / 3);
    PasscodeKeypadMotion::showFilledDots(*stack, 2, on, off);
    std::vector<bool> lit;
    for (const auto& view : stack->arrangedSubviews()) lit.push_back(std::static_pointer_cast<ui::ImageView>(view)->image().pixels().cacheKey() == on.pixels().cacheKey());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false}));
}

TEST(PasscodeKeypadMotion, KeysZoomInRowByRowFromTheBottom) {
    const auto keypad = ui::make<KeypadViewController>();
    // The buttons have to exist before the zoom, since zoomKeys passes over null ones without a
    // word.
    keypad->loadViewIfNeeded();
    // The second pass uses the same keypad, so its longer zoom must replace the first: key 0 goes
    // from 0.2 s to 0.4 s.
    for (const bool faceID : {false, true}) {
        const double d = PasscodeKeypadMotion::entranceDuration(faceID);
        PasscodeKeypadMotion::zoomKeys(*keypad, d);
        const std::pair<std::shared_ptr<CallSceneButton>, double> rows[] = {
            {keypad->key0Button, d}, {keypad->key8Button, d + 0.05}, {keypad->key4Button, d + 0.1}, {keypad->key3Button, d + 0.15}};
        for (const auto& [key, seconds] : rows) {
            const auto zoom = key->layer()->animation(PasscodeKeypadMotion::zoomKey);
            ASSERT_TRUE(zoom);
            EXPECT_DOUBLE_EQ(zoom->duration, seconds);
        }
        EXPECT_FALSE(keypad->starKeyButton->layer()->animation(PasscodeKeypadMotion::zoomKey));
    }
    EXPECT_DOUBLE_EQ(std::get<double>(PasscodeKeypadMotion::dropIn(true)->values.front()), -500);
    EXPECT_DOUBLE_EQ(std::get<double>(PasscodeKeypadMotion::dropIn(false)->values.front()), -100);
}

}  // namespace
}  // namespace velkaro
