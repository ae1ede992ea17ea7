/*
 * Checks that glass can be put under a segmented control, replaced and removed, that removal
 * spares a background view of another kind, and that glass evens out a striped backdrop. Where
 * glass is drawn the device's system version is set first, since an effect view shows a plain blur
 * instead where glass is unsupported.
 */
#include "platform/ui/effects/segmented_control_glass.h"

#include "platform/ui/controls/segmented_control.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <QVersionNumber>

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

std::shared_ptr<SegmentedControl> twoSegments() {
    auto control = ui::make<SegmentedControl>(std::vector<SegmentedControl::Item>{QString(), QString()});
    control->setFrame({10, 14, 180, 32});
    return control;
}

TEST(SegmentedControlGlassTest, GlassGoesUnderTheSegmentsAsACapsuleAndComesOffAgain) {
    ScopedDevice device(Device::current().profile());
    Device::current().setSystemVersion(QVersionNumber(26));
    auto control = twoSegments();
    EXPECT_EQ(glassEffect(*control), nullptr);
    setGlassEffect(*control, GlassEffectStyle::Clear);
    control->layoutIfNeeded();
    const auto glass = glassEffect(*control);
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->style(), GlassEffectStyle::Clear);
    const auto view = std::dynamic_pointer_cast<VisualEffectView>(control->backgroundView());
    ASSERT_TRUE(view);
    // First among the subviews, the glass is drawn beneath the segments.
    EXPECT_EQ(control->subviews().front(), view);
    EXPECT_EQ(view->backdropFilters().front().type, backdrop_filter::glass);
    EXPECT_TRUE(control->isCapsuleShaped());
    // The capsule's radius is half the shorter side: a height of 32 points gives 16.
    EXPECT_DOUBLE_EQ(control->layer()->cornerRadius(), 16);
    // A second style replaces the first rather than stacking on it.
    setGlassEffect(*control, GlassEffectStyle::Regular);
    EXPECT_EQ(glassEffect(*control)->style(), GlassEffectStyle::Regular);
    // The view kept from the first style must have left the tree, not merely be covered by the
    // second.
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_EQ(std::ranges::count_if(control->subviews(), [](const auto& sub) { return std::dynamic_pointer_cast<VisualEffectView>(sub) != nullptr; }), 1);
    setGlassEffect(*control, std::nullopt);
    EXPECT_EQ(glassEffect(*control), nullptr);
    EXPECT_EQ(control->backgroundView(), nullptr);
    EXPECT_FALSE(control->isCapsuleShaped());
}

TEST(SegmentedControlGlassTest, NoGlassLeavesAnotherBackgroundViewInPlace) {
    auto control = twoSegments();
    auto plain = ui::make<View>();
    control->setBackgroundView(plain);
    setGlassEffect(*control, std::nullopt);
    EXPECT_EQ(control->backgroundView(), plain);
}

// Over black and white stripes the bare control's faint track lets them show; glass frosts them.
TEST(SegmentedControlGlassTest, RegularGlassFrostsWhatLiesBehindTheControl) {
    ScopedDevice device(Device::current().profile());
    Device::current().setSystemVersion(QVersionNumber(26));
    const auto spreadBehind = [](bool glass) {
        auto root = ui::make<View>(Rect(0, 0, 200, 60));
        root->setBackgroundColor(Color::whiteColor());
        // Stripes 6 points wide, one every 12, make 12 pixels of black and 12 of white at scale 2,
        // so the cut below holds both many times.
        for (int x = 0; x < 200; x += 12) {
            auto stripe = ui::make<View>(Rect(x, 0, 6, 60));
            stripe->setBackgroundColor(Color::black());
            root->addSubview(stripe);
        }
        auto control = twoSegments();
        if (glass) setGlassEffect(*control, GlassEffectStyle::Regular);
        root->addSubview(control);
        // At scale 2 the control covers pixels 20 to 380 across and 28 to 92 down. The cut takes
        // 60 to 340 and 40 to 64, inside the track and clear of the capsule's ends, which curve
        // over 32 pixels.
        const QImage image = OffscreenHost(root, {200, 60}, 2).render(Color::whiteColor()).copy(60, 40, 280, 24);
        // Each starts at the far end of the range, so the first pixel sets both.
        int lightest = 0, darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
        return lightest - darkest;
    };
    EXPECT_GT(spreadBehind(false), 150);
    EXPECT_LT(spreadBehind(true), 60);
}

}  // namespace
}  // namespace ui
