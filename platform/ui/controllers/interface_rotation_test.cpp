/*
 * Checks the size, orientation and safe area that a window and its root end up with under
 * InterfaceRotation. Controllers with a fixed mask of supported orientations stand in for real
 * screens, and a scoped device preset supplies the screen. The tests cover the first update made
 * by the constructor, turns while the rotation lives and after it is gone, and a controller
 * presented full screen.
 */
#include "platform/ui/controllers/interface_rotation.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A screen that supports the orientations it is given.
class TurningController : public ViewController {
public:
    explicit TurningController(unsigned supported) : supported(supported) {}
    unsigned supportedInterfaceOrientations() const override { return supported; }
    unsigned supported;
};

// Owns the window and the root for the length of a test; the rotation holds both weakly and would
// do nothing without an owner.
struct Shown {
    std::shared_ptr<Window> window = make<Window>();
    std::shared_ptr<TurningController> root;
    explicit Shown(unsigned supported) : root(make<TurningController>(supported)) { root->showAsRoot(window); }
};

TEST(InterfaceRotationTest, TheWindowTakesTheDevicesOrientationWhereTheTopControllerSupportsItElseItsFirstOwn) {
    // held is set before the rotation exists, shown is where the device must end. In the second
    // row the device is held in LandscapeRight but only portrait is supported, so it is turned
    // back and the window measures 390 by 844 instead of 844 by 390.
    struct Case {
        const char* device;
        unsigned supported;
        DeviceOrientation held;
        DeviceOrientation shown;
        Size size;
        EdgeInsets safeArea;
    };
    const Case cases[] = {
        // The notch goes to the side: both sides keep clear of it and the status bar goes away.
        {"iPhone14,2", InterfaceOrientationMaskAll, DeviceOrientation::LandscapeRight, DeviceOrientation::LandscapeRight,
         {844, 390}, {0, 47, 21, 47}},
        {"iPhone14,2", InterfaceOrientationMaskPortrait, DeviceOrientation::LandscapeRight, DeviceOrientation::Portrait,
         {390, 844}, {47, 0, 34, 0}},
        // Interface landscape left is the device turned to landscape right.
        {"iPhone14,2", InterfaceOrientationMaskLandscapeLeft, DeviceOrientation::Portrait, DeviceOrientation::LandscapeRight,
         {844, 390}, {0, 47, 21, 47}},
        {"iPhone14,2", InterfaceOrientationMaskLandscapeRight, DeviceOrientation::LandscapeRight, DeviceOrientation::LandscapeLeft,
         {844, 390}, {0, 47, 21, 47}},
        {"iPhone12,8", InterfaceOrientationMaskLandscape, DeviceOrientation::Portrait, DeviceOrientation::LandscapeRight,
         {667, 375}, {}},
        {"iPhone12,8", InterfaceOrientationMaskAllButUpsideDown, DeviceOrientation::Portrait, DeviceOrientation::Portrait,
         {375, 667}, {20, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " supporting " + std::to_string(c.supported) + " held " + std::to_string(int(c.held)));
        // Declared first and so destroyed last: the rotation's destructor still goes to
        // Device::current() to remove its observer.
        ScopedDevice device(*Device::preset(c.device));
        Device::current().setOrientation(c.held);
        Shown shown(c.supported);
        // No call to update() is needed here, as the constructor makes one.
        const InterfaceRotation rotation(shown.window, shown.root);
        EXPECT_EQ(Device::current().orientation(), c.shown);
        EXPECT_EQ(shown.window->bounds().size, c.size);
        // The root's view has to follow the window's new size, not just the window itself.
        EXPECT_EQ(shown.root->view()->bounds().size, c.size);
        EXPECT_EQ(shown.root->view()->safeAreaInsets(), c.safeArea);
    }
}

TEST(InterfaceRotationTest, TurningTheDeviceTurnsTheWindowOnlyWhileTheRotationLives) {
    ScopedDevice device(*Device::preset("iPhone14,2"));
    Shown shown(InterfaceOrientationMaskAll);
    // Held by a pointer so that the test can end the rotation halfway while window and root live
    // on.
    auto rotation = std::make_unique<InterfaceRotation>(shown.window, shown.root);
    Device::current().setOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(shown.window->bounds().size, (Size{844, 390}));
    Device::current().setOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(shown.window->bounds().size, (Size{390, 844}));
    // With the observer removed, the next turn still changes the device, but the window keeps its
    // portrait size of 390 by 844.
    rotation.reset();
    Device::current().setOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(shown.window->bounds().size, (Size{390, 844}));
}

TEST(InterfaceRotationTest, AControllerPresentedFullScreenDecidesUntilItIsDismissed) {
    foundation::ScopedVirtualClock clock;
    ScopedDevice device(*Device::preset("iPhone16,1"));
    Shown shown(InterfaceOrientationMaskPortrait);
    InterfaceRotation rotation(shown.window, shown.root);
    const auto landscape = make<TurningController>(InterfaceOrientationMaskLandscape);
    shown.root->present(landscape, false);
    // The rotation listens to the device, not to presentations, so after a change of the top
    // controller it has to be asked again.
    rotation.update();
    // Both landscape sides are supported, and LandscapeRight comes first in the order of choice.
    EXPECT_EQ(Device::current().orientation(), DeviceOrientation::LandscapeRight);
    EXPECT_EQ(shown.window->bounds().size, (Size{852, 393}));
    shown.root->dismiss(false);
    // The root decides again, and its portrait mask turns the device back although nothing else
    // moved it.
    rotation.update();
    EXPECT_EQ(Device::current().orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(shown.root->view()->bounds().size, (Size{393, 852}));
}

}  // namespace
}  // namespace ui
