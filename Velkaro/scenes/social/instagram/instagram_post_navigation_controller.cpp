#include "Velkaro/scenes/social/instagram/instagram_post_navigation_controller.h"

namespace velkaro {

std::shared_ptr<InstagramPostNavigationController> InstagramPostNavigationController::of(const ui::ViewController& page) {
    return std::dynamic_pointer_cast<InstagramPostNavigationController>(page.navigationController());
}

void InstagramPostNavigationController::finishPostFlow(ui::ViewController& page) {
    const auto flow = of(page);
    if (flow && flow->action) flow->action();
}

}  // namespace velkaro
