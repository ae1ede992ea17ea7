#include "platform/ui/controls/slider.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

TEST(SliderTest, ValueIsClampedToItsRange) {
    Slider slider;
    slider.setMaximumValue(10);
    slider.setValue(12);
    EXPECT_EQ(slider.value(), 10);
    slider.setValue(std::nan(""));
    EXPECT_EQ(slider.value(), 10);
    slider.setMaximumValue(4);
    EXPECT_EQ(slider.value(), 4);
    slider.setMinimumValue(6);
    EXPECT_EQ(slider.minimumValue(), 6);
    EXPECT_EQ(slider.maximumValue(), 6);
    EXPECT_EQ(slider.value(), 6);
}

TEST(SliderTest, DraggingTheThumbChangesTheValueContinuouslyOrOnce) {
    for (bool continuous : {true, false}) {
        foundation::ScopedVirtualClock clock;
        auto root = ui::make<View>(Rect(0, 0, 400, 100));
        auto slider = ui::make<Slider>(Rect(0, 0, 228, 40));  // 200 points of travel
        slider->setContinuous(continuous);
        root->addSubview(slider);
        int changes = 0;
        slider->addAction([&](Control&) { ++changes; }, ControlEventValueChanged);
        TouchInjector fingers(EventDispatcher::create(root), clock.clock());
        fingers.pan({14, 20}, {114, 20}, 0.4, 4);
        EXPECT_DOUBLE_EQ(slider->value(), 0.5);
        EXPECT_EQ(changes, continuous ? 4 : 1);
        fingers.pan({200, 20}, {300, 20}, 0.4, 4);  // away from the thumb: nothing moves
        EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    }
}

}  // namespace
}  // namespace ui
