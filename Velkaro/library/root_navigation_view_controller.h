#pragma once

#include "platform/ui/controllers/navigation_controller.h"

#include <memory>

namespace velkaro {

// The app's navigation controller: the screen it shows decides the rotation, unless that is an alert;
// then enableRotation does (the call screens turn it off while they are shown).
class RootNavigationViewController : public ui::NavigationController {
public:
    using NavigationController::NavigationController;

    bool enableRotation = true;

    void viewDidLoad() override;
    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;

    // The navigation controller whose view loaded last.
    static std::shared_ptr<RootNavigationViewController> rootNavigationController();

private:
    std::shared_ptr<ui::ViewController> shownController() const;
};

}  // namespace velkaro
