#pragma once

#include "platform/ui/controllers/navigation_controller.h"

#include <QString>

#include <functional>

namespace velkaro {

// The stack the camera is presented in from a conversation. A photo that no shot action takes is saved and
// its file reported through didFinishCallback; the stack then closes.
class MessagesCameraNavigationController : public ui::NavigationController {
public:
    using ui::NavigationController::NavigationController;

    std::function<void(const QString& file)> didFinishCallback;

    bool prefersStatusBarHidden() const override { return true; }
};

}  // namespace velkaro
