/*
 * Keeps a window at the screen's size while the device turns, within what the top controller
 * supports. The constructor registers an observer that calls update() on a turn and then runs
 * update() once itself. update() looks up the top controller, turns the device if its orientation
 * is not supported, and then sizes the window. Window and root are held weakly, so update() does
 * nothing once either is gone.
 */
#include "platform/ui/controllers/interface_rotation.h"

#include "platform/ui/views/window.h"

#include <array>
#include <utility>

namespace ui {

namespace {

struct OrientationPair {
    DeviceOrientation device;
    InterfaceOrientation interface;
    InterfaceOrientationMask mask;
};

// In the order a controller's first supported orientation is chosen.
constexpr std::array<OrientationPair, 4> orientationPairs{{
    {DeviceOrientation::Portrait, InterfaceOrientation::Portrait, InterfaceOrientationMaskPortrait},
    {DeviceOrientation::PortraitUpsideDown, InterfaceOrientation::PortraitUpsideDown, InterfaceOrientationMaskPortraitUpsideDown},
    {DeviceOrientation::LandscapeRight, InterfaceOrientation::LandscapeLeft, InterfaceOrientationMaskLandscapeLeft},
    {DeviceOrientation::LandscapeLeft, InterfaceOrientation::LandscapeRight, InterfaceOrientationMaskLandscapeRight},
}};

const OrientationPair& pairFor(DeviceOrientation device) {
    for (const auto& pair : orientationPairs)
        if (pair.device == device) return pair;
    // An orientation that has no row in the table counts as portrait.
    return orientationPairs.front();
}

std::shared_ptr<ViewController> topController(std::shared_ptr<ViewController> controller) {
    // Bounded: a presentation loop must not hang the rotation.
    for (int depth = 0; controller && depth < 64; ++depth) {
        auto presented = controller->presentedViewController();
        // A controller on its way out no longer decides, so the one that presented it is asked
        // even before the dismissal has ended.
        if (!presented || presented->isBeingDismissed() || presented->modalPresentationStyle() != ModalPresentationStyle::FullScreen) break;
        controller = std::move(presented);
    }
    return controller;
}

}  // namespace

InterfaceOrientation interfaceOrientationFor(DeviceOrientation device) { return pairFor(device).interface; }

InterfaceRotation::InterfaceRotation(std::shared_ptr<Window> window, std::shared_ptr<ViewController> root)
    : window_(std::move(window)), root_(std::move(root)) {
    // The callback holds a bare this, which is why the destructor has to take the observer away.
    observerToken_ = Device::current().addOrientationObserver([this](DeviceOrientation) { update(); });
    update();
}

InterfaceRotation::~InterfaceRotation() { Device::current().removeOrientationObserver(observerToken_); }

void InterfaceRotation::update() {
    const auto window = window_.lock();
    const auto top = topController(root_.lock());
    // Turning the device below notifies the observer and so comes back here. updating_ makes that
    // inner call return, and the outer one goes on to size the window.
    if (!window || !top || updating_) return;
    updating_ = true;
    Device& device = Device::current();
    const unsigned supported = top->supportedInterfaceOrientations();
    // Held in portrait with only landscape left supported, the portrait bit is missing; the loop
    // skips two rows and the third turns the device to LandscapeRight. A mask without any of the
    // four bits leaves the device as it is.
    if (!(supported & pairFor(device.orientation()).mask)) {
        for (const auto& pair : orientationPairs) {
            if (!(supported & pair.mask)) continue;
            device.setOrientation(pair.device);
            break;
        }
    }
    // Read after the turn, since the screen's width and height change places with the orientation.
    const Size screen = device.screenSize();
    if (window->bounds().size != screen) {
        View::performWithoutAnimation([&] { window->setFrame(Rect(Point{}, screen)); });
        window->setNeedsLayout();
    }
    updating_ = false;
}

}  // namespace ui
