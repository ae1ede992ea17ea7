/*
 * Switches the torch of a pattern camera on and off, then checks two cases where it must stay off:
 * a device that refuses its configuration lock, and a rig given a single lens.
 */
#include "Velkaro/camera/camera_torch.h"

#include "Velkaro/camera/camera_test_rig.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(CameraTorchTest, SwitchesTheBackCamerasTorchAndStaysOffWhenItCannot) {
    CameraTestRig rig;
    CameraTorch torch(rig.front->captureManager());
    torch.setOn(true);
    EXPECT_TRUE(torch.isOn());
    EXPECT_TRUE(rig.manager().backCamera()->isTorchOn());
    torch.setOn(false);
    EXPECT_FALSE(torch.isOn());
    // The torch is off here, so a refused switch must leave it off.
    rig.system->setLockFailure(QStringLiteral("in use"));
    torch.setOn(true);
    EXPECT_FALSE(torch.isOn()) << "a device that cannot be configured keeps its torch";

    CameraTestRig frontOnly({media::PatternCameraSystem::phoneLenses()[3]});
    CameraTorch none(frontOnly.front->captureManager());
    none.setOn(true);
    EXPECT_FALSE(none.isOn());
}

}  // namespace
}  // namespace velkaro
