#pragma once

#include "platform/ui/controllers/navigation_controller.h"

namespace velkaro {

// A navigation controller whose bar is black in dark mode and white otherwise, uncalibrated.
class DarkModeAwareNavigationController : public ui::NavigationController {
public:
    using ui::NavigationController::NavigationController;

    void viewDidLoad() override;
    // Follows the current interface style; the screen calls it again when a step changes the mode.
    virtual void applyBarTint();
};

}  // namespace velkaro
