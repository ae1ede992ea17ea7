/*
 * Forwards rotation questions to whichever screen is on show and remembers the latest loaded
 * instance for code that has no reference to it. A presented controller takes precedence over the
 * top of the stack.
 */
#include "Velkaro/library/root_navigation_view_controller.h"

#include "platform/ui/controllers/alert_controller.h"

namespace velkaro {

namespace {

// Weak, so the global access doesn't keep a closed navigation controller alive; callers get null
// once it is gone.
std::weak_ptr<RootNavigationViewController>& lastLoaded() {
    static std::weak_ptr<RootNavigationViewController> navigation;
    return navigation;
}

const ui::Color barGray = ui::Color::white(0.5);

}  // namespace

std::shared_ptr<RootNavigationViewController> RootNavigationViewController::rootNavigationController() {
    return lastLoaded().lock();
}

void RootNavigationViewController::viewDidLoad() {
    NavigationController::viewDidLoad();
    lastLoaded() = std::static_pointer_cast<RootNavigationViewController>(shared_from_this());
    navigationBar()->setBarTintColor(barGray);
}

std::shared_ptr<ui::ViewController> RootNavigationViewController::shownController() const {
    // What the library presents goes up on this controller itself.
    return presentedViewController() ? presentedViewController() : visibleViewController();
}

// An alert is asked here like any other screen; only the orientation mask below treats it apart.
bool RootNavigationViewController::shouldAutorotate() const {
    const auto visible = shownController();
    return visible ? visible->shouldAutorotate() : true;
}

unsigned RootNavigationViewController::supportedInterfaceOrientations() const {
    const auto visible = shownController();
    // With an alert up, enableRotation decides: true gives all orientations, false portrait only.
    if (visible && !std::dynamic_pointer_cast<ui::AlertController>(visible)) return visible->supportedInterfaceOrientations();
    return enableRotation ? ui::InterfaceOrientationMaskAll : ui::InterfaceOrientationMaskPortrait;
}

}  // namespace velkaro
