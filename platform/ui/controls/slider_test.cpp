#include "platform/ui/controls/slider.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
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

// On a white row the default thumb still shows: a white disc whose rim stands out from the row.
TEST(SliderTest, DefaultThumbShowsOnAWhiteRow) {
    auto row = make<View>(Rect(0, 0, 200, 40));
    row->setBackgroundColor(Color::whiteColor());
    auto slider = make<Slider>(Rect(10, 4.5, 180, Slider::thumbDiameter + 3));
    slider->setValue(0.5);
    row->addSubview(slider);
    const QImage picture = OffscreenHost(row, {200, 40}, 2).render();
    const Rect thumb = slider->thumbRect(slider->bounds(), slider->trackRect(slider->bounds()), 0.5);
    const double centreX = 10 + thumb.midX(), centreY = 4.5 + thumb.midY();
    auto grayAt = [&](double x, double y) { return qGray(picture.pixel(int(x * 2), int(y * 2))); };
    EXPECT_GT(grayAt(centreX, centreY - 8), 245);
    EXPECT_LT(grayAt(centreX, 4.5 + thumb.maxY() + 0.4), 245);
    EXPECT_LT(grayAt(10 + thumb.minX() - 0.4, centreY + 2), 250);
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
