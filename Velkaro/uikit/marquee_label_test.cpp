/*
 * Checks the marquee through its layout results and its presentation layer. Each test starts from
 * a fresh label 120 wide and 30 high, sets a text, forces a layout and then reads the strip, the
 * repeat, the mask and the animation. The label's default gap, rate and fade, 20 each, are the
 * source of the expected numbers.
 */
#include "Velkaro/uikit/marquee_label.h"

#include "Velkaro/cues/cue_test_support.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkaro {
namespace {

class MarqueeLabelTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<MarqueeLabel> label = ui::make<MarqueeLabel>();

    void SetUp() override { label->setFrame({0, 0, 120, 30}); }

    // Measures at the fixture's height of 30 with no width limit, as layoutSubviews does.
    double textWidth() const {
        return label->label()->sizeThatFits({std::numeric_limits<double>::infinity(), 30}).width;
    }
    // Asks the presentation layer for a moment ahead of the clock, so no test has to wait.
    double stripX(double later) const {
        return label->scrollView()->layer()->presentationLayer(foundation::Clock::shared().now() + later)->position().x;
    }
};

TEST_F(MarqueeLabelTest, TextThatFitsStaysStillAndUnfaded) {
    label->setText(QStringLiteral("Mom"));
    label->layoutIfNeeded();
    EXPECT_FALSE(label->isScrolling());
    EXPECT_TRUE(label->repeatLabel()->isHidden());
    EXPECT_FALSE(label->scrollView()->layer()->animation(MarqueeLabel::scrollKey));
    EXPECT_EQ(label->layer()->mask(), nullptr);
    EXPECT_EQ(label->label()->frame(), label->bounds());
}

TEST_F(MarqueeLabelTest, LongTextScrollsAtTheRateAndComesRoundAfterTheGap) {
    label->setText(QStringLiteral("A caller name far too long for the label"));
    label->layoutIfNeeded();
    const double width = textWidth();
    ASSERT_GT(width, 120);
    EXPECT_TRUE(label->isScrolling());
    EXPECT_FALSE(label->repeatLabel()->isHidden());
    // The repeat begins one gap after the end of the text.
    EXPECT_EQ(label->repeatLabel()->frame().x(), width + 20);
    const auto animation = label->scrollView()->layer()->animation(MarqueeLabel::scrollKey);
    ASSERT_TRUE(animation);
    EXPECT_DOUBLE_EQ(animation->duration, (width + 20) / 20);

    const double start = stripX(0);
    EXPECT_NEAR(stripX(1) - start, -20, 1e-6);
    // Three seconds at 20 points a second move the strip 60 points to the left.
    EXPECT_NEAR(stripX(3) - start, -60, 1e-6);
    // One cycle on, the repeat stands where the text began: the strip is back at its start.
    EXPECT_NEAR(stripX((width + 20) / 20 + 0.5) - start, -10, 1e-6);

    ASSERT_EQ(label->layer()->mask(), label->fadeMask());
    // A fade of 20 on a width of 120 covers one sixth at each side.
    EXPECT_EQ(label->fadeMask()->locations(), (std::vector<double>{0, 20.0 / 120, 1 - 20.0 / 120, 1}));
}

// The second layout has to undo what the first one set up.
TEST_F(MarqueeLabelTest, ShorteningTheTextStopsTheScroll) {
    label->setText(QStringLiteral("A caller name far too long for the label"));
    label->layoutIfNeeded();
    ASSERT_TRUE(label->isScrolling());
    label->setText(QStringLiteral("Dad"));
    label->layoutIfNeeded();
    EXPECT_FALSE(label->isScrolling());
    EXPECT_FALSE(label->scrollView()->layer()->animation(MarqueeLabel::scrollKey));
    EXPECT_TRUE(label->repeatLabel()->isHidden());
}

TEST_F(MarqueeLabelTest, TheCalibrationWalkStopsAtIt) {
    testing::RecordingPlayer player;
    const auto root = ui::make<ui::View>();
    root->addSubview(label);
    std::vector<const ui::View*> asked;
    calibrateViews(*root, player, [&asked](const ui::View& child) {
        asked.push_back(&child);
        return true;
    });
    // Only the label itself was asked about, not the strip or the two labels inside it.
    EXPECT_EQ(asked, std::vector<const ui::View*>{label.get()});
}

}  // namespace
}  // namespace velkaro
