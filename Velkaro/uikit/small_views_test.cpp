/*
 * Tests small views through real layout passes and hit tests: corner radii that follow a side,
 * image views whose free side follows the picture's ratio, and a button's widened touch area. The
 * ratio tests share a fixture with a 400 by 400 root, which pins each view at the top left and
 * fixes one side, leaving the other to the view's own constraint.
 */
#include "Velkaro/uikit/aspect_ratio_image_view.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "Velkaro/uikit/small_controls.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

// Only the picture's size matters to these tests; the single red pixel is just something to draw.
ui::Image picture(double width, double height) {
    return ui::Image::drawn({width, height}, 1, true, [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 1, 1), Qt::red); });
}

TEST(CircleImageViewTest, RadiusFollowsTheWidthOnEveryLayout) {
    auto view = ui::make<CircleImageView>(Rect(0, 0, 40, 40));
    EXPECT_EQ(view->contentMode(), ui::ContentMode::ScaleAspectFill);
    EXPECT_TRUE(view->clipsToBounds());
    view->layoutIfNeeded();
    EXPECT_EQ(view->layer()->cornerRadius(), 20);
    // The 100 by 40 frame tells width from height: half the width is 50, half the height would be
    // 20.
    for (auto [frame, radius] : {std::pair{Rect(0, 0, 60, 60), 30.0}, std::pair{Rect(0, 0, 100, 40), 50.0}}) {
        view->setFrame(frame);
        view->layoutIfNeeded();
        EXPECT_EQ(view->layer()->cornerRadius(), radius);
    }
}

class RatioImageViewTest : public ::testing::Test {
protected:
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 400, 400));

    // A width or height of 0 leaves that side without a constraint, for the view under test to
    // determine.
    template <class View>
    std::shared_ptr<View> placed(double width, double height) {
        auto view = ui::make<View>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(view);
        auto a = ui::anchors(view);
        auto r = ui::anchors(root);
        std::vector<ui::LayoutConstraintPtr> constraints{a.top.constraintEqualTo(r.top), a.left.constraintEqualTo(r.left)};
        if (width > 0) constraints.push_back(a.width.constraintEqualToConstant(width));
        if (height > 0) constraints.push_back(a.height.constraintEqualToConstant(height));
        ui::LayoutConstraint::activate(constraints);
        return view;
    }
};

TEST_F(RatioImageViewTest, HeightFollowsWidthAndOneConstraintReplacesTheLast) {
    auto view = placed<AspectRatioImageView>(120, 0);
    view->setImage(picture(60, 20));
    root->layoutIfNeeded();
    // 60 by 20 is a ratio of 3, so the fixed width of 120 gives a height of 40.
    EXPECT_EQ(view->frame().size, ui::Size(120, 40));
    auto first = view->ratioLayout();
    view->setImage(picture(10, 10));
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().size, ui::Size(120, 120));
    // An old ratio left active would conflict with the new one, as both would set the height from
    // the same width.
    EXPECT_FALSE(first->isActive());
    // No picture, or one without a finite ratio, keeps the last ratio.
    view->setImage({});
    view->setImage(picture(0, 10));
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().size, ui::Size(120, 120));
    EXPECT_TRUE(view->ratioLayout()->isActive());
}

TEST_F(RatioImageViewTest, WidthFollowsHeight) {
    auto view = placed<HeightBasedAspectRatioImageView>(0, 17);
    view->setImage(picture(34, 17));
    root->layoutIfNeeded();
    // The ratio of 2 turns the fixed height of 17 into a width of 34.
    EXPECT_EQ(view->frame().size, ui::Size(34, 17));
}

TEST(SmallControlsTest, ExtendedButtonTakesTouchesTwelvePointsOut) {
    auto superview = ui::make<ui::View>(Rect(0, 0, 300, 300));
    auto button = ui::make<ExtendedButton>(Rect(100, 100, 44, 44));
    superview->addSubview(button);
    // The button spans 100 to 144 on both axes: 89 and 155 lie 11 points outside and hit, while 87
    // lies 13 outside and misses.
    EXPECT_EQ(superview->hitTest({89, 100}), button);
    EXPECT_EQ(superview->hitTest({155, 155}), button);
    EXPECT_NE(superview->hitTest({87, 100}), button);
    button->setHidden(true);
    // This point hit while the button was visible, so hiding must switch off the margin too.
    EXPECT_NE(superview->hitTest({89, 100}), button);
}

TEST(SmallControlsTest, RoundLabelCornersFollowItsHeight) {
    auto label = ui::make<RoundLabel>();
    for (auto [height, radius] : {std::pair{20.0, 10.0}, std::pair{30.0, 15.0}}) {
        label->setFrame(Rect(0, 0, 50, height));
        label->layoutIfNeeded();
        EXPECT_EQ(label->layer()->cornerRadius(), radius);
        EXPECT_TRUE(label->clipsToBounds());
    }
}

}  // namespace
}  // namespace velkaro
