#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/values/device.h"

#include <memory>

namespace ui {

class Window;

// The interface orientation shown while the device is held in the given orientation: the two
// landscape orientations are mirror images of each other.
InterfaceOrientation interfaceOrientationFor(DeviceOrientation device);

// Turns a window with the device as far as the controller on top allows, as the system does for an
// app: the window takes the screen's size in that orientation and the device's safe area there. The
// device's orientation stands for the interface's throughout the toolkit, so where the top controller
// does not support it the device is turned to the first orientation that controller supports.
// The top controller is the root, or what it presents full screen.
class InterfaceRotation {
public:
    InterfaceRotation(std::shared_ptr<Window> window, std::shared_ptr<ViewController> root);
    ~InterfaceRotation();
    InterfaceRotation(const InterfaceRotation&) = delete;
    InterfaceRotation& operator=(const InterfaceRotation&) = delete;

    // Asks the top controller again; runs by itself whenever the device turns.
    void update();

private:
    std::weak_ptr<Window> window_;
    std::weak_ptr<ViewController> root_;
    int observerToken_ = 0;
    bool updating_ = false;
};

}  // namespace ui
