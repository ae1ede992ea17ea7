/*
 * Checks the info symbol against the appearance and the padlock against the device, each with the
 * other input held at one value or left at its default.
 */
#include "Velkaro/scenes/calls/progress/call_waiting_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(CallWaitingLookTest, TheInfoSymbolShowsFromOS17On) {
    for (const auto& [look, shown] : {std::pair{os9, false}, std::pair{os16, false}, std::pair{os17, true}, std::pair{quillon1, true}}) {
        EXPECT_EQ(CallWaitingLook::forLook(look, {}, {}).showsInfo, shown) << appearanceRawValue(look);
    }
}

TEST(CallWaitingLookTest, OnlyAPhoneWithAHomeButtonShowsThePadlockInItsBar) {
    for (const auto& [device, padlock] : {std::pair{"iPhone12,8", true}, std::pair{"iPhone14,2", false}, std::pair{"iPhone16,1", false}}) {
        // Replaces the current device for one pass of the loop, so forDevice below reads this
        // preset.
        const ui::ScopedDevice scoped(*ui::Device::preset(device));
        const auto metrics = CallWaitingLook::Metrics::forDevice(ui::Device::current());
        EXPECT_EQ(metrics.showsLockInStatusBar, padlock) << device;
        // The flag must also come through forLook unchanged.
        EXPECT_EQ(CallWaitingLook::forLook(os16, metrics, {}).showsLockInStatusBar, padlock) << device;
    }
}

}  // namespace
}  // namespace velkaro
