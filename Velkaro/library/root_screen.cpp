/*
 * Climbs parent links until a controller has none; null gives null, and a parentless screen gives
 * itself.
 */
#include "Velkaro/library/root_screen.h"

#include "platform/ui/controllers/view_controller.h"

namespace velkaro {

std::shared_ptr<ui::ViewController> rootScreenOf(const std::shared_ptr<ui::ViewController>& screen) {
    auto top = screen;
    while (top && top->parent()) top = top->parent();
    return top;
}

}  // namespace velkaro
