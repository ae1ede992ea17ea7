#include "platform/ui/controls/segmented_control.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(SegmentedControlTest, ATapSelectsTheTouchedSegmentOnceAndThePlateFollows) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>(Rect(0, 0, 400, 100));
    auto control = ui::make<SegmentedControl>(std::vector<SegmentedControl::Item>{QStringLiteral("All"), QStringLiteral("Missed"), QStringLiteral("Other")});
    control->setFrame({0, 0, 300, 32});
    root->addSubview(control);
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
    control->setSelectedSegmentIndex(7);
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
    control->setSelectedSegmentIndex(0);
    control->setTitleColor(Color::black(), ControlStateNormal);
    control->setTitleColor(Color::whiteColor(), ControlStateSelected);
    int changes = 0;
    control->addAction([&](Control&) { ++changes; }, ControlEventValueChanged);
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    fingers.tap({150, 16});
    fingers.wait(1);
    fingers.tap({150, 16});  // already selected
    fingers.wait(1);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_EQ(changes, 1);
    control->layoutIfNeeded();
    EXPECT_EQ(control->selectedPlate()->frame(), Rect(102, 2, 96, 28));
    EXPECT_EQ(control->segmentLabels()[1]->textColor(), Color::whiteColor());
    EXPECT_EQ(control->segmentLabels()[0]->textColor(), Color::black());
    EXPECT_EQ(control->titleForSegment(2), "Other");
    EXPECT_EQ(control->titleForSegment(3), "");
}

TEST(SegmentedControlTest, TheTracksComeFirstAmongItsSubviewsOnePerSegment) {
    auto control = ui::make<SegmentedControl>(std::vector<SegmentedControl::Item>{QStringLiteral("A"), QStringLiteral("B")});
    const auto& views = control->subviews();
    ASSERT_GE(views.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageView>(views[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageView>(views[1]));
    EXPECT_EQ(views[2], control->selectedPlate());
    // Fewer items leave a shorter row, and a selection past them is dropped.
    control->setSelectedSegmentIndex(1);
    control->setItems({QStringLiteral("A")});
    EXPECT_EQ(control->numberOfSegments(), 1);
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
    EXPECT_TRUE(control->selectedPlate()->isHidden());
}

TEST(SegmentedControlTest, ABackgroundViewFillsTheControlUnderItsTrack) {
    auto control = ui::make<SegmentedControl>(std::vector<SegmentedControl::Item>{QStringLiteral("All"), QStringLiteral("Missed")});
    control->setFrame({0, 0, 180, 32});
    control->setSelectedSegmentIndex(0);
    auto material = ui::make<View>();
    control->setBackgroundView(material);
    control->layoutIfNeeded();
    ASSERT_GE(control->subviews().size(), 4u);
    EXPECT_EQ(control->subviews().front(), material);
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageView>(control->subviews()[1]));
    EXPECT_EQ(control->subviews()[3], control->selectedPlate());
    EXPECT_EQ(material->frame(), control->bounds());
    EXPECT_FALSE(material->isUserInteractionEnabled());
    // New items keep the background under their new tracks; a bigger control stretches it.
    control->setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    control->setFrame({0, 0, 270, 40});
    control->layoutIfNeeded();
    EXPECT_EQ(control->subviews().front(), material);
    EXPECT_EQ(material->frame(), control->bounds());
    control->setBackgroundView(nullptr);
    EXPECT_EQ(material->superview(), nullptr);
    EXPECT_EQ(control->backgroundView(), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageView>(control->subviews().front()));
}

TEST(SegmentedControlTest, ACapsuleRoundsTheControlAndItsPlateToHalfTheirHeight) {
    const struct {
        bool capsule;
        double control, plate;
    } cases[] = {{false, SegmentedControl::cornerRadius, SegmentedControl::cornerRadius - SegmentedControl::plateInset / 2}, {true, 20, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capsule);
        auto control = ui::make<SegmentedControl>(std::vector<SegmentedControl::Item>{QStringLiteral("All"), QStringLiteral("Missed")});
        control->setFrame({0, 0, 180, 40});
        control->setSelectedSegmentIndex(1);
        control->setCapsuleShaped(c.capsule);
        control->layoutIfNeeded();
        EXPECT_EQ(control->isCapsuleShaped(), c.capsule);
        EXPECT_DOUBLE_EQ(control->layer()->cornerRadius(), c.control);
        EXPECT_DOUBLE_EQ(control->selectedPlate()->layer()->cornerRadius(), c.plate);
    }
}

}  // namespace
}  // namespace ui
