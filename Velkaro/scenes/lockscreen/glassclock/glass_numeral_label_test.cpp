/*
 * Checks when the companion label is attached, where it lands among its host's subviews and which
 * frame and alpha it gets. Both tests build a small view tree and call syncBackdropGainLabel
 * themselves instead of waiting for a layout pass.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_numeral_label.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(GlassNumeralLabelTest, TheCompanionFollowsOnlyWhileAskedTo) {
    const auto screen = ui::make<ui::View>();
    const auto label = ui::make<GlassNumeralLabel>();
    screen->addSubview(label);
    label->setFrame({20, 100, 200, 80});
    // With the flag still off, even an explicit sync must attach nothing.
    label->syncBackdropGainLabel();
    EXPECT_FALSE(label->backdropGainLabel->superview());

    label->usesBackdropGain = true;
    label->setAlpha(0.4);
    label->syncBackdropGainLabel();
    ASSERT_EQ(label->backdropGainLabel->superview(), screen);
    EXPECT_EQ(screen->subviews().front(), label->backdropGainLabel);  // just below the label
    EXPECT_EQ(label->backdropGainLabel->frame(), label->frame());
    EXPECT_DOUBLE_EQ(label->backdropGainLabel->alpha(), 0.4);
    // No sync follows this change: setAlpha alone has to reach the companion.
    label->setAlpha(0.7);
    EXPECT_DOUBLE_EQ(label->backdropGainLabel->alpha(), 0.7);

    label->removeFromSuperview();
    EXPECT_FALSE(label->backdropGainLabel->superview());
}

TEST(GlassNumeralLabelTest, AHostViewTakesTheCompanionAboveTheNamedView) {
    const auto screen = ui::make<ui::View>();
    const auto wallpaper = ui::make<ui::View>();
    const auto overlay = ui::make<ui::View>();
    const auto holder = ui::make<ui::View>();
    screen->addSubview(wallpaper);
    screen->addSubview(overlay);
    screen->addSubview(holder);
    holder->setFrame({0, 50, 390, 300});
    const auto label = ui::make<GlassNumeralLabel>();
    holder->addSubview(label);
    label->setFrame({10, 10, 100, 40});
    // The host is the label's grandparent, so the frame must be converted between views.
    label->backdropGainHostView = screen;
    label->backdropGainAboveView = wallpaper;
    label->usesBackdropGain = true;
    label->syncBackdropGainLabel();
    ASSERT_EQ(label->backdropGainLabel->superview(), screen);
    // The order is now wallpaper, companion, overlay, holder.
    EXPECT_EQ(screen->subviews().at(1), label->backdropGainLabel);
    // The label's (10, 10) inside a holder at (0, 50) becomes (10, 60) on the screen.
    EXPECT_EQ(label->backdropGainLabel->frame(), ui::Rect(10, 60, 100, 40));
}

}  // namespace
}  // namespace velkaro
