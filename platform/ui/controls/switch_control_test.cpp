#include "platform/ui/controls/switch_control.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(SwitchControlTest, TapFlipsAndSendsValueChangedButCodeDoesNot) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>(Rect(0, 0, 200, 200));
    auto toggle = ui::make<SwitchControl>(Rect(10, 10, 300, 300));
    root->addSubview(toggle);
    EXPECT_EQ(toggle->frame().size, SwitchControl::defaultSize);
    std::vector<bool> seen;
    toggle->addAction([&](Control& sender) { seen.push_back(static_cast<SwitchControl&>(sender).isOn()); },
                      ControlEventValueChanged);
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    fingers.tap({30, 20});
    fingers.wait(1);
    fingers.tap({30, 20});
    toggle->setOn(true);
    EXPECT_EQ(seen, (std::vector{true, false}));
    EXPECT_TRUE(toggle->isOn());
}

TEST(SwitchControlTest, DrawsItsTrackInTheOnTintAndTheThumbOnTheRight) {
    foundation::ScopedVirtualClock clock;
    auto root = ui::make<View>(Rect(0, 0, 60, 40));
    auto toggle = ui::make<SwitchControl>(Rect(0, 0, 0, 0));
    toggle->setOnTintColor(Color(1, 0, 0));
    root->addSubview(toggle);
    OffscreenHost host(root, {60, 40}, 1);
    EXPECT_EQ(host.render(Color::whiteColor()).pixelColor(14, 15), QColor(Qt::white));  // thumb on the left
    toggle->setOn(true);
    QImage on = host.render(Color::whiteColor());
    EXPECT_EQ(on.pixelColor(14, 15), QColor(Qt::red));
    EXPECT_EQ(on.pixelColor(36, 15), QColor(Qt::white));
}

}  // namespace
}  // namespace ui
