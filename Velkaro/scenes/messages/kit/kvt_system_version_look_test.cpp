/*
 * Sets a series of versions on the current device and checks both answers after each, which works
 * because the functions read the version when called.
 */
#include "Velkaro/scenes/messages/kit/kvt_system_version_look.h"

#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KvtSystemVersionLookTest, SystemVersionTestsCompareNumericallyTable) {
    struct Case {
        QVersionNumber version;
        bool beforeiOS8, afteriOS9;
    };
    // 8.0 and 9.0 pin the strict bounds, and 9.0.1 is already after 9.0. As text, 10.3 and 26.0
    // would sort before 9.0.
    const Case cases[] = {
        {QVersionNumber(7, 1, 2), true, false}, {QVersionNumber(8, 0), false, false}, {QVersionNumber(9, 0), false, false},
        {QVersionNumber(9, 0, 1), false, true}, {QVersionNumber(10, 3), false, true}, {QVersionNumber(26, 0), false, true},
    };
    ui::ScopedDevice device(ui::Device::current().profile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toString().toStdString());
        ui::Device::current().setSystemVersion(c.version);
        EXPECT_EQ(kvt_isCurrentDeviceBeforeiOS8(), c.beforeiOS8);
        EXPECT_EQ(kvt_isCurrentDeviceAfteriOS9(), c.afteriOS9);
    }
}

}  // namespace
}  // namespace velkaro
