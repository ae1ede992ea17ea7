#pragma once

#include "platform/ui/controllers/navigation_controller.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

class ScreenHost;

// The stack of the new-post flow's pages. The scene sets what the composer types and whether its
// third row shows; any page ends the flow through finishPostFlow.
class InstagramPostNavigationController : public ui::NavigationController {
public:
    using ui::NavigationController::NavigationController;

    std::function<void()> action;
    QString inputText;
    bool hideSNS = true;
    // The host of the scene the flow plays in, whose scene keeps the last photo a page takes.
    std::weak_ptr<ScreenHost> sceneHost;

    // Runs the action of the flow the page is shown in; a page outside one does nothing.
    static void finishPostFlow(ui::ViewController& page);
    // The flow the page is shown in, if any.
    static std::shared_ptr<InstagramPostNavigationController> of(const ui::ViewController& page);
};

}  // namespace velkaro
