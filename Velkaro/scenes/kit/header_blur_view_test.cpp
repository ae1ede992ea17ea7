/*
 * Lays a band with the conversation's stops out in a 393 x 852 screen and reads back the mask's
 * pixels, the veil's colours and locations, and the filter's revision. The revision grows when a
 * layout pass sets a new mask, which is how the tests tell a rebuild from a skipped pass. One test
 * calls the mask builder directly with its own stops.
 */
#include "Velkaro/scenes/kit/header_blur_view.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

std::shared_ptr<HeaderBlurView> conversationBand() {
    return ui::make<HeaderBlurView>(HeaderBlurView::conversationBlurStops(),
                                            HeaderBlurView::conversationVeilStops(),
                                            HeaderBlurView::conversationRadius);
}

// A band laid out as the conversation header sizes it: scale from the header height, 220 x scale high.
std::shared_ptr<ui::View> screenWith(const std::shared_ptr<HeaderBlurView>& band, double headerHeight) {
    // The scale is set before the frame because the frame's height is computed from it, and before
    // layout because setting it does not ask for one. A 148 point header gives scale 1 and a 220
    // point band.
    auto screen = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    screen->addSubview(band);
    band->setScale(headerHeight / 148);
    band->setFrame({0, 0, 393, 220 * band->scale()});
    screen->layoutIfNeeded();
    return screen;
}

// Puts the shared switch back to its earlier value on leaving the scope, so one test cannot change
// the bands of the next.
class ScopedVariableBlur {
public:
    explicit ScopedVariableBlur(bool enabled) : before_(HeaderBlurView::isVariableBlurEnabled()) {
        HeaderBlurView::setVariableBlurEnabled(enabled);
    }
    ~ScopedVariableBlur() { HeaderBlurView::setVariableBlurEnabled(before_); }

private:
    bool before_;
};

// The scale is 116 / 148 = 0.784, which moves the full-strength stops from 93 and 113 to 72.9 and
// 88.6 points.
TEST(HeaderBlurViewTest, ABandForA116PointHeaderHasItsStrongestBlurBetween73And89Points) {
    auto band = conversationBand();
    const auto screen = screenWith(band, 116);
    EXPECT_NEAR(band->scale(), 0.784, 0.001);
    EXPECT_NEAR(band->bounds().size.height, 172.4, 0.1);
    ASSERT_TRUE(band->filter());
    const QImage mask = band->filter()->mask();
    ASSERT_EQ(mask.height(), 173);
    // The gradient only runs downwards, so one column stands for the whole width.
    const auto strength = [&](int y) { return qAlpha(mask.pixel(100, y)); };
    // 0.67 x 255 = 170.85, rounded to 171.
    EXPECT_EQ(strength(20), 171);   // 0.67 over the top
    EXPECT_EQ(strength(74), 255);   // the full band, 72.9...88.6
    EXPECT_EQ(strength(88), 255);
    // Row 71 is still on the rise that ends at 72.9, and row 90 is already on the fall that starts
    // at 88.6.
    EXPECT_LT(strength(71), 255);
    EXPECT_LT(strength(90), 255);
    EXPECT_EQ(strength(140), 0);    // past the last stop, 137.2
    const auto& locations = band->veil()->locations();
    ASSERT_EQ(locations.size(), 7u);
    EXPECT_NEAR(locations[2], 93 * band->scale() / band->bounds().size.height, 1e-9);
    // Index 3 is the stop at 113 points, just past the veil's peak of 0.29.
    EXPECT_EQ(band->veil()->colors()[3], ui::Color::white(1, 0.28));
}

TEST(HeaderBlurViewTest, LayoutRebuildsVeilAndMaskOnlyWhenSizeScaleOrColourChanged) {
    auto band = conversationBand();
    const auto screen = screenWith(band, 148);
    const auto revision = band->filter()->revision();
    // Layout runs again with nothing changed, so the pass must stop before it touches the mask.
    band->setNeedsLayout();
    screen->layoutIfNeeded();
    EXPECT_EQ(band->filter()->revision(), revision);

    band->setVeilColor(ui::Color::black());
    band->setNeedsLayout();
    screen->layoutIfNeeded();
    // The mask does not depend on the colour, but one check guards veil and mask together, so a
    // new colour renews both.
    EXPECT_GT(band->filter()->revision(), revision);
    EXPECT_EQ(band->veil()->colors()[0], ui::Color::black().withAlpha(0.16));

    const auto recoloured = band->filter()->revision();
    // The frame stays as it was, so the scale alone has to trigger the rebuild.
    band->setScale(0.5);
    band->setNeedsLayout();
    screen->layoutIfNeeded();
    EXPECT_GT(band->filter()->revision(), recoloured);
}

TEST(HeaderBlurViewTest, TheBlurStaysOnTheBackdropAndTheMaterialsColourStaysOffAfterATraitChange) {
    auto band = conversationBand();
    const auto screen = screenWith(band, 148);
    band->setOverrideUserInterfaceStyle(ui::UserInterfaceStyle::Dark);
    screen->layoutIfNeeded();
    const auto& parts = band->effectView()->subviews();
    // With fewer than two subviews the loop below would pass without checking anything.
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[0]->layer()->backdropEffect(), band->filter());
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_EQ(parts[i]->alpha(), 0) << i;
    EXPECT_FALSE(band->effectView()->isHidden());
}

TEST(HeaderBlurViewTest, WithTheMaskedBlurOffOnlyTheVeilIsDrawnAndTouchesPassThrough) {
    // Must come before the band is made, since the switch is read while the band is set up.
    ScopedVariableBlur off(false);
    auto band = conversationBand();
    const auto screen = screenWith(band, 148);
    EXPECT_FALSE(band->filter());
    EXPECT_TRUE(band->effectView()->isHidden());
    EXPECT_EQ(band->veil()->colors().size(), 7u);
    // The point lies inside the band, yet the screen behind it is hit.
    EXPECT_EQ(screen->hitTest({100, 50}), screen);
}

TEST(HeaderBlurViewTest, AZeroSizedBandLaysNothingOut) {
    auto band = conversationBand();
    auto screen = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    screen->addSubview(band);
    screen->layoutIfNeeded();
    // Layout returns before giving the veil colours or the filter a mask, so both are still in
    // their initial state.
    EXPECT_TRUE(band->veil()->colors().empty());
    EXPECT_TRUE(band->filter()->mask().isNull());
}

TEST(HeaderBlurViewTest, MaskImageLeavesRowsOutsideTheStopsTransparent) {
    // Both stops have full strength, so the gradient is solid from 20 to 40, and the clear rows at
    // 10 and 50 show that it is not extended past its ends.
    const QImage mask = HeaderBlurView::makeMaskImage({{20, 1}, {40, 1}}, {10, 60}, 1);
    EXPECT_EQ(qAlpha(mask.pixel(5, 10)), 0);
    EXPECT_EQ(qAlpha(mask.pixel(5, 30)), 255);
    EXPECT_EQ(qAlpha(mask.pixel(5, 50)), 0);
}

}  // namespace
}  // namespace velkaro
