/*
 * Checks the preset table, the order in which the device identifier is chosen, and how orientation
 * and scopes act on the shared device. The last test expects that device to start in portrait at
 * system version 26, so a test that changes it has to put it back.
 */
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(DeviceTest, PresetsAreConsistent) {
    struct Case {
        const char* id;
        Size points;
        double scale;
        bool island;
        double top;
    } cases[] = {
        {"iPhone8,1", {375, 667}, 2, false, 20},
        {"iPhone10,3", {375, 812}, 3, false, 44},
        {"iPhone15,2", {393, 852}, 3, true, 59},
        {"iPhone15,3", {430, 932}, 3, true, 59},
        {"iPhone19,3", {440, 956}, 3, true, 62},
    };
    for (const auto& c : cases) {
        auto profile = Device::preset(c.id);
        // Stops the test here, because the lines below dereference the optional.
        ASSERT_TRUE(profile) << c.id;
        EXPECT_EQ(profile->screenSize(), c.points) << c.id;
        EXPECT_EQ(profile->scale, c.scale) << c.id;
        EXPECT_EQ(profile->dynamicIsland, c.island) << c.id;
        EXPECT_EQ(profile->safeAreaInsets.top, c.top) << c.id;
    }
    // 812 points at scale 3 are 2436 pixels.
    EXPECT_EQ(Device::preset("iPhone10,3")->nativeSize.height, 2436);
    for (const auto& profile : Device::presets())
        if (profile.dynamicIsland) {
            EXPECT_GE(profile.safeAreaInsets.top, 51) << profile.modelIdentifier.toStdString();
        }
    EXPECT_EQ(Device::preset("iPad13,4")->idiom, UserInterfaceIdiom::Pad);
}

TEST(DeviceTest, ChoosesFromArgumentPreferenceOrEnvironment) {
    QProcessEnvironment environment;
    environment.insert("SIMULATOR_MODEL_IDENTIFIER", "iPhone10,3");
    EXPECT_EQ(Device::chosenIdentifier({"app", "--device", "iPhone8,1"}, "iPhone15,2", environment), "iPhone8,1");
    EXPECT_EQ(Device::chosenIdentifier({"app", "--device=iPhone8,1"}, {}, environment), "iPhone8,1");
    EXPECT_EQ(Device::chosenIdentifier({"app"}, "iPhone15,2", environment), "iPhone15,2");
    EXPECT_EQ(Device::chosenIdentifier({"app"}, {}, environment), "iPhone10,3");
    // The flag has no value after it and the other sources are empty, so no identifier is found.
    EXPECT_EQ(Device::chosenIdentifier({"app", "--device"}, {}, QProcessEnvironment()), "");
    // Unknown or empty identifiers are tolerated.
    EXPECT_EQ(Device::profileFor("").modelIdentifier, "iPhone19,3");
    DeviceProfile unknown = Device::profileFor("iPhone99,9");
    EXPECT_EQ(unknown.modelIdentifier, "iPhone99,9");
    EXPECT_EQ(unknown.screenSize(), Device::defaultProfile().screenSize());
    // Only the "iPad" prefix is known here, and it is enough to select tablet geometry.
    EXPECT_EQ(Device::profileFor("iPad99,1").idiom, UserInterfaceIdiom::Pad);
}

TEST(DeviceTest, OrientationTurnsSizeAndInsetsAndScopesRestore) {
    Device& device = Device::current();
    DeviceProfile before = device.profile();
    {
        ScopedDevice scoped(*Device::preset("iPhone15,2"));
        std::vector<DeviceOrientation> seen;
        int token = device.addOrientationObserver([&](DeviceOrientation o) { seen.push_back(o); });
        device.setOrientation(DeviceOrientation::LandscapeLeft);
        // Repeats the same orientation on purpose: the observer must not be called a second time.
        device.setOrientation(DeviceOrientation::LandscapeLeft);
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(device.screenSize(), (Size{852, 393}));
        // The portrait top inset of 59 moves to both sides, and the bottom becomes 21.
        EXPECT_EQ(device.safeAreaInsets(), (EdgeInsets{0, 59, 21, 59}));
        // Must happen inside the scope. seen is destroyed before scoped, whose destructor turns
        // the device back to portrait and would call the observer with a dangling reference.
        device.removeOrientationObserver(token);
        device.setSystemVersion(QVersionNumber(27));
        EXPECT_TRUE(device.isSystemVersionAtLeast(27));
    }
    // These checks come after the closing brace because the restoring is done by the destructor.
    EXPECT_EQ(device.profile(), before);
    EXPECT_EQ(device.orientation(), DeviceOrientation::Portrait);
    EXPECT_FALSE(device.isSystemVersionAtLeast(27));
    EXPECT_TRUE(device.isSystemVersionAtLeast(26));
}

}  // namespace
}  // namespace ui
